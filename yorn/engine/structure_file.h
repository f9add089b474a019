#pragma once
// f04.dat: control structures that limit a channel's flow by the levels at its ends.

namespace yorn {

struct EngineState;

// The system's `struct` (a reserved word here).
void struct_(EngineState& s);

// The next elevation-discharge curve number; more than 30 curves stop the run.
int takeCurve(EngineState& s);

}  // namespace yorn
