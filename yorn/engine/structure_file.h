#pragma once
// f04.dat: control structures that limit a channel's flow by the levels at its ends.

namespace yorn {

struct EngineState;

// The system's `struct` (a reserved word here).
void struct_(EngineState& s);

}  // namespace yorn
