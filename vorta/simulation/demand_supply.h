#pragma once
// Supply routines of the demand channel types. Each computes the channel's demand for the month
// (its series x its scenario factor x the type's category factor, grown in a planning run),
// restricts it, takes it from the node's water by the shared supply step and records it; the
// types differ only in the settings of one table (demand_supply.cpp). Yield channels are told
// apart by their own demand and shortfall rule.

namespace vorta {

struct Model;
class Simulation;

void SupplyRuralChannel(Simulation& sim, int node, int month, double& available);         // RUR
void SupplyStrategicChannel(Simulation& sim, int node, int month, double& available);     // STR
void SupplyIndustrialChannel(Simulation& sim, int node, int month, double& available);    // IND
void SupplyMiningChannel(Simulation& sim, int node, int month, double& available);        // MIN
void SupplyUrbanChannel(Simulation& sim, int node, int month, double& available);         // URB
void SupplyIrrigationChannel(Simulation& sim, int node, int month, double& available);    // IRR
void SupplyTransferChannel(Simulation& sim, int node, int month, double& available);      // TRA
void SupplyCompensationChannel(Simulation& sim, int node, int month, double& available);  // COM
void SupplyYieldChannel(Simulation& sim, int node, int month, double& available);         // YLD

// Growth of a demand in a planning run: "Future scenarios" ticked and the option exactly
// "Fixed" or "User Defined"; anything else grows nothing.
enum class GrowthOption { None, Fixed, UserDefined };
GrowthOption growthOption(const Model& m);

}  // namespace vorta
