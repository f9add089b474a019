#pragma once
// Curtailment definition files: the channels curtailed, their factor rows, and per planning
// year the sequences curtailed in it.

namespace yorn {

struct EngineState;

// Reads curtailment definition file n of dam.dat into the current definition.
void cread(EngineState& s, int n);

}  // namespace yorn
