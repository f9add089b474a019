#include "vorta/simulation/demand_supply.h"

#include <algorithm>
#include <cstddef>

#include "vorta/model/model.h"
#include "vorta/simulation/simulation.h"
#include "vorta/simulation/supply_step.h"

namespace vorta {

namespace {

// What sets one demand type apart from the others.
struct DemandType {
    int factor;                         // CategoryFactor index; 0: none
    Array1<double> Model::*fixedRate;   // % a year per node; nullptr: the type does not grow
    Array2<double> Model::*userGrowth;  // % of the base demand per node and year
    SupplySettings supply;
    bool transferOut = false;   // requirement also to the receiving node, supply to NodeTransferOutSupply
    bool compensation = false;  // requirement to NodeCompensation and to the receiving node
    bool clampAvailable = false;
};

constexpr SupplySettings municipal(int slot, int failureSlot, bool restricted) {
    return {.demandSlot = slot,
            .supplySlot = slot,
            .failureSlot = failureSlot,
            .returnFlow = true,
            .restrictedInSystemAnalysis = restricted};
}

constexpr SupplySettings kIrrigationSupply{.demandSlot = 5,
                                           .supplySlot = 5,
                                           .failureSlot = 5,
                                           .failure = FailureRule::ZeroOrAboveOnePercent,
                                           .returnFlow = true,
                                           .restrictedInSystemAnalysis = false,
                                           .unrestrictedWhenControlNodeFull = true};

// Slot 6 sums the transfer requirement only; its supply is NodeTransferOutSupply.
constexpr SupplySettings kTransferSupply{.demandSlot = 6,
                                         .failureSlot = 6,
                                         .failure = FailureRule::AnyShortfall,
                                         .restrictedInSystemAnalysis = false};

constexpr SupplySettings kCompensationSupply{
    .supplySlot = 9, .failureSlot = 6, .failure = FailureRule::AnyShortfall};

const DemandType kRural{kRuralDirectFactor, &Model::FutureGrowthRural, &Model::UserGrowthRural,
                        municipal(1, 1, true)};
const DemandType kStrategic{kStrategicFactor, &Model::FutureGrowthStrat, &Model::UserGrowthStrategic,
                            municipal(2, 2, true)};
const DemandType kIndustrial{kIndustrialFactor, &Model::FutureGrowthInd, &Model::UserGrowthIndustrial,
                             municipal(3, 3, true)};
// Mining sums in its own slot but fails as industry.
const DemandType kMining{kMiningFactor, &Model::FutureGrowthMining, &Model::UserGrowthMining,
                         municipal(10, 3, true)};
const DemandType kUrban{kUrbanFactor, &Model::FutureGrowthUrban, &Model::UserGrowthUrban,
                        municipal(4, 4, false)};
const DemandType kIrrigation{.factor = kIrrigationDirectFactor,
                             .fixedRate = &Model::FutureGrowthIrr,
                             .userGrowth = &Model::UserGrowthIrrigation,
                             .supply = kIrrigationSupply,
                             .clampAvailable = true};
const DemandType kTransfer{.factor = kTransferFactor,
                           .fixedRate = &Model::FutureGrowthImports,
                           .userGrowth = &Model::UserGrowthImports,
                           .supply = kTransferSupply,
                           .transferOut = true};
const DemandType kCompensation{.factor = 0,
                               .fixedRate = nullptr,
                               .userGrowth = nullptr,
                               .supply = kCompensationSupply,
                               .compensation = true};

// The year's growth factor of a node: 1 when nothing applies.
double growthFactor(const Model& m, const Array1<double>& fixedRate, const Array2<double>& userGrowth,
                    int node, int year) {
    switch (growthOption(m)) {
        case GrowthOption::Fixed:
            return SafePower(1.0 + fixedRate[node] / 100.0, year - 1);
        case GrowthOption::UserDefined:
            // Years beyond those the arrays hold have no growth of their own.
            if (node < 0 || static_cast<std::size_t>(node) >= userGrowth.rows() || year < 0 ||
                static_cast<std::size_t>(year) >= userGrowth.cols())
                return 1.0;
            return userGrowth(node, year) / 100.0;
        case GrowthOption::None:
            break;
    }
    return 1.0;
}

double channelDemand(const Model& m, int node, int month, const DemandType& t) {
    const int c = m.CurrentChannel;
    const double factor = t.factor > 0 ? m.CategoryFactor[t.factor] : 1.0;
    const GrowthOption option = t.fixedRate != nullptr ? growthOption(m) : GrowthOption::None;
    const int year = m.CurrentYear - m.StartYear + 1;
    // Fixed growth starts from the same month of the record's first year.
    const int from = option == GrowthOption::Fixed ? m.MonthOfYear : month;
    double demand = m.ChannelDemandSeries(c, from) * m.ChannelScenario[c] * factor;
    if (option != GrowthOption::None) demand *= growthFactor(m, m.*t.fixedRate, m.*t.userGrowth, node, year);
    return demand;
}

void supplyChannel(Simulation& sim, int node, int month, double& available, const DemandType& t) {
    Model& m = sim.model();
    const int c = m.CurrentChannel;
    const double demand = channelDemand(m, node, month, t);
    if (t.transferOut || t.compensation) m.NodeTransferReceived[m.ChannelToNode[c]] += demand;
    if (t.compensation) m.NodeCompensation[node] += demand;
    const SupplyOutcome out = supplyDemand(sim, node, month, available, demand, t.supply);
    if (t.transferOut) m.NodeTransferOutSupply[node] += out.supply;
    if (t.clampAvailable && available < 0.0) available = 0.0;
}

// The dispatch table takes plain functions: one per row of the settings above.
template <const DemandType& type>
void supplyOfType(Simulation& sim, int node, int month, double& available) {
    supplyChannel(sim, node, month, available, type);
}

}  // namespace

GrowthOption growthOption(const Model& m) {
    if (!m.Planning) return GrowthOption::None;
    if (m.PlanningOption == "Fixed") return GrowthOption::Fixed;
    if (m.PlanningOption == "User Defined") return GrowthOption::UserDefined;
    return GrowthOption::None;
}

const SupplyRoutine SupplyRuralChannel = supplyOfType<kRural>;
const SupplyRoutine SupplyStrategicChannel = supplyOfType<kStrategic>;
const SupplyRoutine SupplyIndustrialChannel = supplyOfType<kIndustrial>;
const SupplyRoutine SupplyMiningChannel = supplyOfType<kMining>;
const SupplyRoutine SupplyUrbanChannel = supplyOfType<kUrban>;
const SupplyRoutine SupplyIrrigationChannel = supplyOfType<kIrrigation>;
const SupplyRoutine SupplyTransferChannel = supplyOfType<kTransfer>;
const SupplyRoutine SupplyCompensationChannel = supplyOfType<kCompensation>;

void SupplyYieldChannel(Simulation& sim, int node, int month, double& available) {
    Model& m = sim.model();
    const int c = m.CurrentChannel;
    const int moy = m.MonthOfYear;
    // The year of the sequence, so a stochastic run grows its own years.
    const int year = (month - 1) / 12 + 1;
    const double draft = m.ChannelTargetDraft[c];
    m.ChannelDeficit(c, month) = 0.0;

    double& demand = m.YieldDemand(node, month);
    demand = draft * m.NodeYieldDistr(node, moy) / 12.0;
    demand *= growthFactor(m, m.FutureGrowthYield, m.UserGrowthYield, node, year);

    restrictionStep(sim, node, month, available);
    if (m.SysAnalysis) m.CurtailFactor(c, month) = 1.0;
    demand *= m.CurtailFactor(c, month);
    demand = std::min(demand, m.ChannelMaxFlow[c] * m.MonthVolumeFactor[moy]);

    // A shortfall within a thousandth of the draft is no shortfall: the demand is supplied as
    // far as the water goes, into the reserve if need be.
    const double floor = reserveFloor(sim, node);
    const double remainder = available - demand - floor;
    double supply;
    if (remainder < -draft / 1000.0) {
        supply = std::max(0.0, available - floor);
        m.ChannelDeficit(c, month) = -remainder;
        m.YieldFailureYears(node, year) += 1;
        m.YearFailures(node, year, 11) += 1;
    } else {
        supply = std::max(0.0, std::min(demand, available));
    }
    available -= supply;
    m.ChannelFlow(c, month) = supply;
    m.YieldSupplied(node, month) = supply;
}

}  // namespace vorta
