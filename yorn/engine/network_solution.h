#pragma once
// The month's network solution: solver passes with the loss, return-flow and feasibility
// corrections between them, until the post-solve checks accept the month.

namespace yorn {

struct EngineState;

void rssolv(EngineState& s);

// A month may take this many solver calls in all before it is given up.
inline constexpr int maxSolverCalls = 100;

}  // namespace yorn
