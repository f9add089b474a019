#pragma once
// The step every demand routine shares: restriction, supply from the node's available water
// above its reserve floor, failure counting and recording. Routines differ only in their
// demand and in the settings below.

namespace vorta {

class Simulation;

enum class FailureRule {
    AboveOnePercent,        // a shortfall above 1 % of the supply
    AnyShortfall,
    ZeroOrAboveOnePercent,  // as AboveOnePercent, and a short month asking for nothing fails too
};

struct SupplySettings {
    int demandSlot = 0;   // DemandByType slot of the requirement (0: not summed)
    int supplySlot = 0;   // SupplyByType slot of the supply (0: not summed)
    int failureSlot = 0;  // NodeFailures / YearFailures slot
    FailureRule failure = FailureRule::AboveOnePercent;
    bool returnFlow = false;                 // ChannelReturnFlow := supply x ChannelReturnPct / 100
    bool restrictedInSystemAnalysis = true;  // else "System Analysis" supplies it unrestricted
    // Outside "System Analysis" unrestricted while the second control node is above 99 % full.
    bool unrestrictedWhenControlNodeFull = false;
};

struct SupplyOutcome {
    double supply = 0.0;
    double deficit = 0.0;
    bool failed = false;
};

// The node's reserve floor: dead storage x "Dams"; 0 while the dam has no capacity yet.
double reserveFloor(const Simulation& sim, int node);

// Counts a failure month of the node in a slot, in the run and in the year of the run.
void countFailure(Simulation& sim, int node, int slot);

// Level and factor of CurrentChannel for the month; counted on the last pass.
int restrictionStep(Simulation& sim, int node, int month, double available);

// Takes S from the available water, never below the floor and never raising it to the floor.
// Sets ChannelDeficit of CurrentChannel.
SupplyOutcome takeSupply(Simulation& sim, int node, int month, double& available, double supply,
                         int failureSlot, FailureRule rule);

// ChannelFlow, NodeSupplied, SupplyByType and the return flow of CurrentChannel.
void recordSupply(Simulation& sim, int node, int month, double supply, const SupplySettings& s);

// The whole step for a demand D of CurrentChannel.
SupplyOutcome supplyDemand(Simulation& sim, int node, int month, double& available, double demand,
                           const SupplySettings& s);

}  // namespace vorta
