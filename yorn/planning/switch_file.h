#pragma once
// Switch files: switches that open and close channels by reservoir level.

namespace yorn {

struct EngineState;

// Reads switch file n of dam.dat into the current switch file; each switch's state is applied
// to its channel at once.
void rdswit(EngineState& s, int n);

}  // namespace yorn
