#pragma once
// The month's segment bounds of every channel (m3/s), written after the month's inflows and
// rule levels and before the network solution.

namespace yorn {

struct EngineState;

void intbds(EngineState& s);

}  // namespace yorn
