#pragma once
// The node-to-node reachability matrix the supply check and the editors rely on.

namespace vorta {

struct Model;

// DownstreamNodes[j][m] := m when node m can be reached from node j over the channels of the
// outflow slots 1..8, else 0. Built anew each time; a node on a cycle through j reaches j.
void BuildDownstreamNodes(Model& m);

}  // namespace vorta
