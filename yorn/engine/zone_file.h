#pragma once
// f05.dat on one open unit: storage zones and operating policies (zpolicy), then the
// reservoirs' levels and rule curves (zones).

namespace yorn {

struct EngineState;
class InputFile;

void zpolicy(EngineState& s, InputFile& f);
void zones(EngineState& s, InputFile& f);

}  // namespace yorn
