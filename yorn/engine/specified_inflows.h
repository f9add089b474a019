#pragma once
// Specified inflow channels and their .INF files: one year of 12 monthly inflows per record,
// (4X,I4,12F8.0), calendar months January first.

namespace yorn {

struct EngineState;

// The gauge of the node that specified inflow channel i flows into (0: none).
int gauge(const EngineState& s, int i);
// Storage at the initial levels over storage at the full supply levels, all reservoirs.
double level(const EngineState& s);
// The month's specified inflows for sequence number `sequence`; `last` is the run's last
// sequence number.
void rdspqi(EngineState& s, int sequence, int last);

}  // namespace yorn
