#pragma once
// The solver's adjacency lists, built once per run from the numbered network, and the arc
// range of every network element (a channel, a storage reservoir's zone arcs, the closure).

namespace yorn {

struct EngineState;

void nodgeo(EngineState& s);

// Arc ranges of the elements; the reservoirs' ranges need the zone count of f05.dat.
void elementArcs(EngineState& s);

}  // namespace yorn
