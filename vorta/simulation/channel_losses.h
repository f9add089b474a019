#pragma once
// Loss channels: a percentage of the node's water (LO1) or a fixed series (LO2).

namespace vorta {

class Simulation;

void ChannelLossPercent(Simulation& sim, int node, int month, double& available);
void ChannelLossFixed(Simulation& sim, int node, int month, double& available);

}  // namespace vorta
