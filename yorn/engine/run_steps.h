#pragma once
// Sequence, month, network and hydrology routines the run driver and the run initialisation
// call. Each is defined in the file of its subject; those not yet built have stand-in bodies
// in run_steps_pending.cpp.

namespace yorn {

struct EngineState;

void cdata(EngineState& s);                                        // network files
double anorm(EngineState& s);                                      // one standard normal deviate
void anhist(EngineState& s, int nodeCount, int sequence);          // historic hydrology
void ansmk(EngineState& s, int sequence, int option, int mode);    // stochastic hydrology
void rssqin(EngineState& s);
void dcdef(EngineState& s);
void rsmth(EngineState& s);
void rsgroup(EngineState& s);
void rssolv(EngineState& s);
void rssum(EngineState& s);
void rsfin(EngineState& s);
void acread(EngineState& s);
void accalrm(EngineState& s);
void accalc(EngineState& s);
void rsplan(EngineState& s);
void fixpat(EngineState& s);
// Volume at a level as a flow over `seconds`.
void ftcfs(EngineState& s, double level, double& flow, int reservoir, double seconds);
// Balancing of the channel groups relate has built (com21), ngroups of them.
void equal(EngineState& s, int ngroups);

}  // namespace yorn
