#pragma once
// f06.dat: the reservoirs' water levels at the start of the run.

namespace yorn {

struct EngineState;

void intlev(EngineState& s);

}  // namespace yorn
