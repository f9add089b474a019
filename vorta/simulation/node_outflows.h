#pragma once
// Water leaving a node other than to a demand: the ecological reserve release, the riparian
// alien vegetation and the spill over the node's capacity.

namespace vorta {

class Simulation;

// Releases the reserve target above the node's floor; the release reaches the downstream node.
void ReleaseEcoReserve(Simulation& sim, int node, int month, double& available, double& requirement);

// Takes the riparian aliens' use from the node (never more than it holds) into AlienRiparianUse.
void RiparianAlienAbstraction(Simulation& sim, int node, int month, double& available, double& abstraction);

// Everything above capacity x "Dams" into the node's spill channel (slot 8).
void SpillNode(Simulation& sim, int node, int month, double& available, double& spill);

// SpillNode as a supply routine: the dispatcher keeps the spill for NodeSpill.
void SpillChannel(Simulation& sim, int node, int month, double& available);

}  // namespace vorta
