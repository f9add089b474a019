// Stand-ins for routines whose subjects are not built yet: each does nothing.
// A routine's own file replaces its line here.

#include "yorn/engine/run_steps.h"

namespace yorn {

void rssqin(EngineState&) {}
void dcdef(EngineState&) {}
void rsmth(EngineState&) {}
void rsgroup(EngineState&) {}
void rssum(EngineState&) {}
void rsfin(EngineState&) {}
void acread(EngineState&) {}
void accalrm(EngineState&) {}

}  // namespace yorn
