#pragma once
// f03.dat: penalty structures and the channels of every group, entered in file order.

namespace yorn {

struct EngineState;

void chngeo(EngineState& s);

// Zero-cost segment and directions of a penalty structure from its costs[1..segments]:
// the segments run down in cost to the zero-cost one, and from the first that does not fall
// the flow runs the other way.
void penaltyShape(const double* costs, int segments, int& zeroArc, int* direction);

}  // namespace yorn
