#pragma once
// Supply routines of the demand channel types. Each computes the channel's demand for the month
// (its series x its scenario factor x the type's category factor, grown in a planning run),
// restricts it, takes it from the node's water by the shared supply step and records it; the
// types differ only in the settings of one table (demand_supply.cpp). Yield channels are told
// apart by their own demand and shortfall rule.

#include "vorta/simulation/simulation.h"

namespace vorta {

struct Model;

// One routine over a row each of the settings table.
extern const SupplyRoutine SupplyRuralChannel;         // RUR
extern const SupplyRoutine SupplyStrategicChannel;     // STR
extern const SupplyRoutine SupplyIndustrialChannel;    // IND
extern const SupplyRoutine SupplyMiningChannel;        // MIN
extern const SupplyRoutine SupplyUrbanChannel;         // URB
extern const SupplyRoutine SupplyIrrigationChannel;    // IRR
extern const SupplyRoutine SupplyTransferChannel;      // TRA
extern const SupplyRoutine SupplyCompensationChannel;  // COM

void SupplyYieldChannel(Simulation& sim, int node, int month, double& available);  // YLD

// Growth of a demand in a planning run: "Future scenarios" ticked and the option exactly
// "Fixed" or "User Defined"; anything else grows nothing.
enum class GrowthOption { None, Fixed, UserDefined };
GrowthOption growthOption(const Model& m);

}  // namespace vorta
