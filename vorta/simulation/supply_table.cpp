// Which routine supplies each channel type. Each type's routine is registered here as it is
// built; a type without one is skipped by the dispatchers.

#include "vorta/simulation/channel_losses.h"
#include "vorta/simulation/demand_supply.h"
#include "vorta/simulation/node_outflows.h"
#include "vorta/simulation/simulation.h"

namespace vorta {

void registerSupplyRoutines(Simulation& sim) {
    sim.setSupplyRoutine(1, SupplyRuralChannel);          // RUR
    sim.setSupplyRoutine(2, SupplyStrategicChannel);      // STR
    sim.setSupplyRoutine(3, SupplyIndustrialChannel);     // IND
    sim.setSupplyRoutine(4, SupplyUrbanChannel);          // URB
    sim.setSupplyRoutine(5, SupplyIrrigationChannel);     // IRR
    sim.setSupplyRoutine(6, SupplyTransferChannel);       // TRA
    sim.setSupplyRoutine(9, SpillChannel);                // SPL
    sim.setSupplyRoutine(11, SupplyYieldChannel);         // YLD
    sim.setSupplyRoutine(12, SupplyCompensationChannel);  // COM
    sim.setSupplyRoutine(14, SupplyMiningChannel);        // MIN
    sim.setSupplyRoutine(20, ChannelLossPercent);         // LO1
    sim.setSupplyRoutine(21, ChannelLossFixed);           // LO2
}

}  // namespace vorta
