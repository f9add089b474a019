#include "vorta/simulation/demand_supply.h"

#include "vorta/model/model.h"
#include "vorta/simulation/simulation.h"
#include "vorta/simulation/supply_step.h"

namespace vorta {

void SupplyRuralChannel(Simulation& sim, int node, int month, double& available) {
    Model& m = sim.model();
    const int c = m.CurrentChannel;
    const double demand =
        m.ChannelDemandSeries(c, month) * m.ChannelScenario[c] * m.CategoryFactor[kRuralDirectFactor];
    SupplySettings s;
    s.demandSlot = 1;
    s.supplySlot = 1;
    s.failureSlot = 1;
    s.failure = FailureRule::AboveOnePercent;
    s.returnFlow = true;
    supplyDemand(sim, node, month, available, demand, s);
}

}  // namespace vorta
