/*
 * Takes reserve releases, riparian use and spill out of a node's water for one month. Each routine
 * lowers the caller's `available` in place, so the order of the calls decides who goes short. The
 * release stops at the node's floor, while riparian use may draw down to zero. Monthly results are
 * mostly overwritten but the totals by type are added to, so they must be reset before a month is
 * simulated again.
 */
#include "vorta/simulation/node_outflows.h"

#include <algorithm>

#include "vorta/model/model.h"
#include "vorta/simulation/simulation.h"
#include "vorta/simulation/supply_step.h"

namespace vorta {

void ReleaseEcoReserve(Simulation& sim, int node, int month, double& available, double& requirement) {
    Model& m = sim.model();
    m.EcoDeficit(node, month) = 0.0;
    const double target = requirement * m.ReserveProportion[node] * m.CategoryFactor[kEcoReserveFactor];
    const double floor = reserveFloor(sim, node);
    const double remainder = available - target - floor;
    double release = target;
    if (remainder < 0.0) {
        if (target > 0.0) countFailure(sim, node, 7);
        release = std::max(0.0, available - floor);
        // Measured from the floor: with 12 available, a floor of 10 and a target of 5, the release
        // is 2 and the deficit 3.
        m.EcoDeficit(node, month) = -remainder;
    }
    available -= release;
    m.EcoRelease(node, month) = release;
    m.NodeSupplied(node, month) += release;
    m.SupplyByType(node, 7) += release;
    m.DemandByType(node, 7) += target;
    m.EcoShortTotal[node] += m.EcoDeficit(node, month);
    m.EcoInflow(m.DownstreamNode[node], month) += release;
}

void RiparianAlienAbstraction(Simulation& sim, int node, int month, double& available, double& abstraction) {
    Model& m = sim.model();
    const int moy = m.MonthOfYear;
    const double use = (1.0 - m.AcocksCropFactor(node, moy)) * m.NodeEvaporation(node, moy) *
                       m.AlienRiparianArea[node] / 1000.0;
    if (available - use >= 0.0) {
        abstraction = use;
    } else {
        if (use > 0.0) countFailure(sim, node, 7);
        // The aliens take what there is; they cannot make water.
        abstraction = std::max(0.0, available);
    }
    available -= abstraction;
    m.AlienRiparianUse(node, month) = abstraction;
}

void SpillNode(Simulation& sim, int node, int month, double& available, double& spill) {
    Model& m = sim.model();
    const double limit = m.NodeCapacity[node] * m.CategoryFactor[kDamsFactor];
    // With 120 held and a limit of 100, 20 spills and 100 stays.
    spill = available - limit;
    if (spill >= 0.0) {
        available = limit;
    } else {
        spill = 0.0;
    }
    const int spillChannel = m.NodeOutChannels(node, 8);
    // Written even when the spill is 0, so no earlier flow survives in the channel.
    if (spillChannel > 0) m.ChannelFlow(spillChannel, month) = spill;
}

void SpillChannel(Simulation& sim, int node, int month, double& available) {
    double spill = 0.0;
    SpillNode(sim, node, month, available, spill);
    sim.recordSpill(spill);
}

}  // namespace vorta
