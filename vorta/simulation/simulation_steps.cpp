/*
 * Supplies neutral answers for steps of the monthly loop: a zero reserve requirement, demands left
 * uncut at level 1, and a reconnaissance allocation made of just the reserve release and the
 * spill.
 */
#include "vorta/simulation/simulation_steps.h"

#include "vorta/model/model.h"
#include "vorta/simulation/node_outflows.h"
#include "vorta/simulation/simulation.h"

namespace vorta {

void NoReserveRequirement::ReserveOTFHIGH(Model& m, int, int, double) { m.ReserveRequirement = 0.0; }
void NoReserveRequirement::ReserveOTFLOW(Model& m, int, int, double) { m.ReserveRequirement = 0.0; }

int NoRestriction::DemandCurtail(Model& m, int, int month, int, int, int, int, int channel, double) {
    m.CurtailFactor(channel, month) = 1.0;
    return 1;
}

void ReconnaissanceStandIn::AllocateNodeRecce(Simulation& sim, int node, int month, double& available) {
    Model& m = sim.model();
    m.CurrentChannel = 0;
    // The same available goes by reference through both calls, so SpillNode sees what the release
    // leaves.
    if (m.CategoryFactor[kEcoReserveFactor] > 0.0) sim.releaseReserve(node, month, available);
    double spill = 0.0;
    SpillNode(sim, node, month, available, spill);
}

}  // namespace vorta
