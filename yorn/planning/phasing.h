#pragma once
// Date phasing: the network kept in step with the planning date. `inital` resets it at the run
// start and at every sequence start; `systm` brings elements into service and takes them out,
// applies the switches and loads the next set, switch file or curtailment file.

namespace yorn {

struct EngineState;

void inital(EngineState& s);
// flag: 1 when this call loaded a new short-term set, else 0.
void systm(EngineState& s, int& flag);

}  // namespace yorn
