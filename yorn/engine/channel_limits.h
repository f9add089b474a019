#pragma once
// Monthly limits of the channel groups (f08.dat..f13.dat) and the instream flow requirement
// structures (f14.dat).

namespace yorn {

struct EngineState;

void dembd(EngineState& s);
// f14.dat; part of dembd.
void readInstreamFlows(EngineState& s);

}  // namespace yorn
