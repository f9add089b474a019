#pragma once
// Supply routines of the demand channel types.

namespace vorta {

class Simulation;

// RUR: the channel's demand series x its scenario factor x "Rural (direct)".
void SupplyRuralChannel(Simulation& sim, int node, int month, double& available);

}  // namespace vorta
