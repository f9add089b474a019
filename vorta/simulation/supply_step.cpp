/*
 * Works out what one channel receives in a month from the water available at its node. The demand
 * is curtailed by the channel's factor, met from what lies above the node's reserve floor, and
 * written to the model's monthly and per-type tables. CurrentChannel must be set in the model
 * beforehand, because the functions read it from there. The available water is passed by reference
 * and lowered, so later calls with the same variable get only what is left.
 */
#include "vorta/simulation/supply_step.h"

#include <algorithm>

#include "vorta/model/model.h"
#include "vorta/simulation/simulation.h"

namespace vorta {

double reserveFloor(const Simulation& sim, int node) {
    const Model& m = sim.model();
    // A dam that is not built yet has no dead storage to keep.
    if (m.NodeCapacity[node] <= 0.0) return 0.0;
    return m.NodeDeadStorage[node] * m.CategoryFactor[kDamsFactor];
}

void countFailure(Simulation& sim, int node, int slot) {
    Model& m = sim.model();
    m.NodeFailures(node, slot) += 1;
    // The year index is one-based: with StartYear 1920 and CurrentYear 1922 the failure goes to
    // year 3.
    m.YearFailures(node, m.CurrentYear - m.StartYear + 1, slot) += 1;
}

int restrictionStep(Simulation& sim, int node, int month, double available) {
    Model& m = sim.model();
    const int c = m.CurrentChannel;
    const int level =
        sim.restriction().DemandCurtail(m, node, month, 1, m.SupplyNode(c, 1), m.SupplyControlNode(c, 1),
                                        m.SupplyControlNode(c, 2), c, available);
    // Levels start at 1 and the columns at 0. Counting on the last pass alone keeps repeated
    // passes from adding the same month again.
    if (m.PassNumber == m.PassCount) m.RestrictionMonths(c, level - 1) += 1;
    return level;
}

SupplyOutcome takeSupply(Simulation& sim, int node, int month, double& available, double supply,
                         int failureSlot, FailureRule rule) {
    Model& m = sim.model();
    const double floor = reserveFloor(sim, node);
    const double remainder = available - supply - floor;
    SupplyOutcome out;
    if (remainder >= 0.0) {
        available -= supply;
        out.supply = supply;
    } else {
        // Short: what lies above the floor, if anything; water below it stays where it is.
        if (supply > 0.0) {
            // With 100 available, a floor of 20 and a supply of 90, the shortfall is 10 / 90,
            // about 11 %, and fails. A supply of 80.5 is short by 0.6 %, which fails only under
            // AnyShortfall.
            out.failed = rule == FailureRule::AnyShortfall || -remainder / supply > 0.01;
        } else {
            out.failed = rule == FailureRule::ZeroOrAboveOnePercent;
        }
        if (out.failed) countFailure(sim, node, failureSlot);
        // With 15 available and a floor of 20 nothing is taken, and the 15 stays.
        out.supply = std::max(0.0, available - floor);
        available -= out.supply;
        out.deficit = -remainder;
    }
    m.ChannelDeficit(m.CurrentChannel, month) = out.deficit;
    return out;
}

void recordSupply(Simulation& sim, int node, int month, double supply, const SupplySettings& s) {
    Model& m = sim.model();
    const int c = m.CurrentChannel;
    m.ChannelFlow(c, month) = supply;
    m.NodeSupplied(node, month) += supply;
    if (s.supplySlot > 0) m.SupplyByType(node, s.supplySlot) += supply;
    if (s.returnFlow) m.ChannelReturnFlow(c, month) = supply * m.ChannelReturnPct[c] / 100.0;
}

SupplyOutcome supplyDemand(Simulation& sim, int node, int month, double& available, double demand,
                           const SupplySettings& s) {
    Model& m = sim.model();
    const int c = m.CurrentChannel;
    m.ChannelDeficit(c, month) = 0.0;
    if (s.demandSlot > 0) m.DemandByType(node, s.demandSlot) += demand;
    restrictionStep(sim, node, month, available);
    // Overrides the factor after restrictionStep, so the month still counts in RestrictionMonths.
    if (!s.restrictedInSystemAnalysis && m.SysAnalysis) {
        m.CurtailFactor(c, month) = 1.0;
    } else if (s.unrestrictedWhenControlNodeFull && !m.SysAnalysis) {
        const int control = m.SupplyControlNode(c, 2);
        if (m.NodeStorage(control, month) > 0.99 * m.NodeFSC[control]) m.CurtailFactor(c, month) = 1.0;
    }
    // Failure and deficit are measured against the curtailed demand: 100 at factor 0.8 asks for
    // 80.
    const double supply = demand * m.CurtailFactor(c, month);
    SupplyOutcome out = takeSupply(sim, node, month, available, supply, s.failureSlot, s.failure);
    recordSupply(sim, node, month, out.supply, s);
    return out;
}

}  // namespace vorta
