/*
 * Runs a monthly water balance over a network of nodes, repeated in several passes. Simulate
 * checks the run length, prepares the Model once in setUp, and for each pass calls startPass and
 * then nodeStep for every node of every month, before handing the Model to the results object.
 * nodeStep builds a node's inflow, lets allocate share the water among the outflow channels
 * through a table of supply routines indexed by channel type, and settles evaporation, spill and
 * storage. Steps communicate through the Model's arrays, so the order of months, nodes and steps
 * is part of the result.
 */
#include "vorta/simulation/simulation.h"

#include <cstdio>
#include <cstdlib>

#include "vorta/model/model.h"
#include "vorta/simulation/node_outflows.h"

namespace vorta {

// Each collaborator pointer gets an object here, so the code below calls through them without a
// null test.
Simulation::Simulation(Model& model, Ui& ui)
    : model_(model),
      ui_(ui),
      forest_(std::make_unique<NoForestReduction>()),
      aliens_(std::make_unique<NoAlienVegetation>()),
      groundwater_(std::make_unique<NoGroundwater>()),
      reserve_(std::make_unique<NoReserveRequirement>()),
      restriction_(std::make_unique<NoRestriction>()),
      recce_(std::make_unique<ReconnaissanceStandIn>()),
      stochastic_(std::make_unique<NoStochasticFlows>()),
      results_(std::make_unique<NoRunResults>()) {
    registerSupplyRoutines(*this);
}

Simulation::~Simulation() = default;

void Simulation::setSupplyRoutine(int typeNo, SupplyRoutine routine) {
    // The table is indexed by the type number itself, from 1; a number outside the range is
    // ignored rather than written out of bounds.
    if (typeNo >= 1 && typeNo <= kChannelTypeCount) routines_[static_cast<std::size_t>(typeNo)] = routine;
}

SupplyRoutine Simulation::supplyRoutine(int typeNo) const {
    // An out-of-range type gives null, which allocate takes as nothing to supply.
    if (typeNo < 1 || typeNo > kChannelTypeCount) return nullptr;
    return routines_[static_cast<std::size_t>(typeNo)];
}

void Simulation::recordSpill(double spill) {
    // The flag is kept apart from the amount so that a recorded spill of 0.0 still counts as the
    // month's one spill and a second spill channel is skipped.
    callSpill_ = spill;
    callSpilled_ = true;
}

// ---------------------------------------------------------------------------------------------
// Allocation

namespace {

// Types with no supply routine of their own in the monthly allocation.
bool neverSupplied(int typeNo) { return typeNo == 7 || typeNo == 10 || typeNo == 13 || typeNo == 17; }

constexpr int kReleaseToDemand = 8;
constexpr int kSpill = 9;

#ifdef VORTA_CHECKED_INDEX
// Every routine leaves the node's water and its channel's flow at or above zero.
void checkContract(const Model& m, int node, int month, int channel, double available) {
    // A NaN fails either comparison, so it stops the run here as well, at the node, month and
    // channel that produced it.
    if (available >= 0.0 && m.ChannelFlow(channel, month) >= 0.0) return;
    std::fprintf(stderr, "allocation at node %d, month %d, channel %d left available %g, flow %g\n", node,
                 month, channel, available, m.ChannelFlow(channel, month));
    std::abort();
}
#endif

}  // namespace

// Works out the requirement by the node's rule, type 1 or 2, from its natural flow, and releases
// it from the available water. allocate calls this ahead of the channels, so the reserve has first
// claim.
void Simulation::releaseReserve(int node, int month, double& available) {
    Model& m = model_;
    // A node without a reserve rule asks for nothing, whatever the node before it asked.
    m.ReserveRequirement = 0.0;
    if (m.ReserveFlowType[node] == 1) {
        reserve_->ReserveOTFHIGH(m, node, month, m.NodeNaturalFlow(node, month));
    } else if (m.ReserveFlowType[node] == 2) {
        reserve_->ReserveOTFLOW(m, node, month, m.NodeNaturalFlow(node, month));
    }
    ReleaseEcoReserve(*this, node, month, available, m.ReserveRequirement);
}

// Goes through the eight slots in order, each routine working on what the one before left in
// available, so slot order is the order of priority. The first pass differs from later ones in two
// ways: the reserve is released whatever its factor, and release-to-demand channels are passed
// over.
void Simulation::allocate(int node, int month, double& available, bool firstPass) {
    Model& m = model_;
    if (firstPass || m.CategoryFactor[kEcoReserveFactor] > 0.0) releaseReserve(node, month, available);

    // Cleared for each call, so a node that records no spill gets 0.0 and not the amount of the
    // node before it.
    callSpill_ = 0.0;
    callSpilled_ = false;
    for (int slot = 1; slot <= 8; ++slot) {
        const int c = m.NodeOutChannels(node, slot);
        if (c <= 0) continue;
        // A channel listed in two slots (a spill channel is also slot 8) is supplied once.
        bool seen = false;
        // With channel 3 in slots 2 and 8, slot 2 supplies it and slot 8 finds it again and skips
        // it.
        for (int k = 1; k < slot; ++k) seen = seen || m.NodeOutChannels(node, k) == c;
        if (seen) continue;
        const int type = m.ChannelTypeNo[c];
        if (neverSupplied(type)) continue;
        // These channels take part from pass 2 on, when a whole pass of results for all nodes and
        // months is already in the Model.
        if (type == kReleaseToDemand && firstPass) continue;
        // One spill a month: a second spill channel would overwrite the first one's flow.
        if (type == kSpill && callSpilled_) continue;
        const SupplyRoutine routine = supplyRoutine(type);
        if (routine == nullptr) continue;
        // The routine's arguments do not name the channel, so this has to be set before the call.
        m.CurrentChannel = c;
        routine(*this, node, month, available);
#ifdef VORTA_CHECKED_INDEX
        checkContract(m, node, month, c, available);
#endif
    }
    // Written even when nothing spilled, replacing last pass's value; nodeStep then corrects it
    // for evaporation and for water above capacity.
    m.NodeSpill(node, month) = callSpill_;
}

void Simulation::AllocateNode(int node, int month, double& available) {
    allocate(node, month, available, true);
}

void Simulation::AllocateNode2(int node, int month, double& available) {
    allocate(node, month, available, false);
}

void Simulation::AllocateNodeRecce(int node, int month, double& available) {
    recce_->AllocateNodeRecce(*this, node, month, available);
}

// ---------------------------------------------------------------------------------------------
// The monthly loop

void Simulation::checkRunLength() const {
    const Model& m = model_;
    // Rounds a part year up: 1188 months give 99 years, 1189 give 100. Simulate calls this before
    // setUp, so a run that is refused leaves the Model unchanged.
    const int years = (m.MonthCount + 11) / 12;
    if (years > kMaxYears) {
        throw RunError("The run has " + std::to_string(years) + " years; at most 99 years can be simulated.");
    }
}

// Prepares what must be done once per run and not once per pass.
void Simulation::setUp(int sequence) {
    Model& m = model_;
    m.RunCount += 1;
    if (m.StochasticRun) stochastic_->ReadStochFlows(m, sequence);

    for (int n = 1; n <= m.NodeCount; ++n) {
        m.EcoShortTotal[n] = 0.0;
        m.NodeAffMean[n] = 0.0;
        m.NodeRuralDiffuse[n] = 0.0;
        m.NodeIrrDiffuse[n] = 0.0;
        m.NodeSugarCane[n] = 0.0;
        m.NodeMARPresent[n] = 0.0;
        double imports = 0.0;
        // Column 0 stands for the time before the first month and is cleared with the rest.
        for (int i = 0; i <= m.MonthCount; ++i) {
            imports += m.NodeTransferIn(n, i) * m.NodeTransferInScenario[n];
            m.NodeStoragePass1(n, i) = 0.0;
            m.EcoInflow(n, i) = 0.0;
            m.NodeOutflow(n, i) = 0.0;
            m.EcoDeficit(n, i) = 0.0;
            m.UrbanRunoffGain(n, i) = 0.0;
        }
        m.NodeImports[n] = imports;
    }
    // ComputeRunMeans adds its sums onto these values, so anything left from an earlier run would
    // enter the new mean.
    for (int c = 1; c <= m.MaxChannelNo; ++c) m.ChannelMeanFlow[c] = 0.0;

    const double dams = m.CategoryFactor[kDamsFactor];
    for (int n = 1; n <= m.NodeCount; ++n) {
        // Scaled values go into arrays of their own; scaling the node data in place would apply
        // the factor again at each run.
        m.ScaledAreaCoef[n] = m.NodeAreaCoef[n] * dams;
        m.ScaledDeadStorage[n] = m.NodeDeadStorage[n] * dams;
    }
    // Nodes are stepped in number order, so water from a higher-numbered node arrives one pass
    // late. If dam node 1 is fed by node 2, it reads in pass 2 the spill node 2 made in pass 1.
    // The count is fixed; there is no test for convergence.
    m.PassCount = m.Recce ? 1 : 5;
}

// Restarts the sums cleared here, so that afterPasses sees their last-pass values only.
// ChannelFlow and ChannelReturnFlow are left as they stand, because the next pass reads them for
// water coming from higher-numbered nodes.
void Simulation::startPass(int pass) {
    Model& m = model_;
    m.PassNumber = pass;
    for (int c = 1; c <= m.MaxChannelNo; ++c) m.CurtailFactor(c, 0) = 1.0;
    const double dams = m.CategoryFactor[kDamsFactor];
    for (int n = 1; n <= m.NodeCount; ++n) {
        m.NodeUplandAlienUse[n] = 0.0;
        m.NodeRiparianAlienUse[n] = 0.0;
        m.NodeMARPresent[n] = 0.0;
        m.NodeAffMean[n] = 0.0;
        m.NodeTransferReceived[n] = 0.0;
        m.NodeTransferOutSupply[n] = 0.0;
        m.NodeCompensation[n] = 0.0;
        m.NodeEvapMean[n] = 0.0;
        m.NodeReturnMean[n] = 0.0;
        m.NodeEcoMean[n] = 0.0;
        m.NodeUrbanRunoffMean[n] = 0.0;
        m.EcoShortTotal[n] = 0.0;
        for (int s = 0; s <= 11; ++s) m.NodeFailures(n, s) = 0;
        for (int y = 1; y <= m.NumYears; ++y) m.YieldFailureYears(n, y) = 0;
        for (int s = 1; s <= 10; ++s) {
            m.DemandByType(n, s) = 0.0;
            m.SupplyByType(n, s) = 0.0;
        }
        for (int i = 0; i <= m.MonthCount; ++i) {
            m.EcoInflow(n, i) = 0.0;
            m.NodeReturnInflow(n, i) = 0.0;
            m.NodeSupplied(n, i) = 0.0;
        }
        if (m.ResOp) {
            // A dam exists only from its start month.
            m.NodeCapacity[n] = 0.0;
            m.NodeStorage(n, 0) = 0.0;
        } else {
            m.NodeCapacity[n] = m.NodeFSC[n];
            // The dam starts full at its scaled capacity. NodeCapacity itself stays unscaled, and
            // nodeStep applies the dams factor again where it needs the limit.
            m.NodeStorage(n, 0) = m.NodeCapacity[n] * dams;
        }
    }
    m.YearFailures.fill(0);
    // Simulate advances the month and year as it goes, so both must return to the start for each
    // pass.
    m.MonthOfYear = 1;
    m.ShortageFlag = 0;
    m.CurrentYear = m.StartYear;
}

// Balances node j for month i. It needs the storage of month i - 1 and, for lower-numbered nodes,
// the flows already computed for this month.
void Simulation::nodeStep(int j, int i) {
    Model& m = model_;
    const int moy = m.MonthOfYear;
    const double* cf = &m.CategoryFactor[0];
    const double affFactor = cf[kAfforestationFactor];
    const double aliensFactor = cf[kAliensFactor];
    const double dams = cf[kDamsFactor];

    // 1. A dam comes into being at its start month with its start storage; the month before
    // keeps the storage it ended with.
    double start = m.NodeStorage(j, i - 1);
    if ((m.ResOp || m.Planning) && i == m.NodeStartMonthIndex[j]) {
        m.NodeCapacity[j] = m.NodeFSC[j];
        start = m.NodeStartStorage[j];
    }

    // 2. Afforestation.
    double reduction = 0.0;
    if (affFactor > 0.0 && m.NodeDiffuseScenario(j, 1) > 0.0) {
        reduction =
            m.NodeAffReduction(j, i) * m.NodeHydroParams(j, 2) * m.NodeDiffuseScenario(j, 1) * affFactor;
        if (m.GushForestry) {
            reduction = m.NodeCatchmentArea[j] > 0.0 ? forest_->GushForestReduction(m, j, i) : 0.0;
            m.NodeAffReduction(j, i) = reduction * m.NodeDiffuseScenario(j, 1) * affFactor;
        }
        // Tested after the Gush option, so with both switched on this result replaces the other.
        if (m.AcruForestry) {
            reduction = m.NodeCatchmentArea[j] > 0.0 ? forest_->AcruForestReduction(m, j, i) : 0.0;
            m.NodeAffReduction(j, i) = reduction * m.NodeDiffuseScenario(j, 1) * affFactor;
        }
    }

    // 3. Alien vegetation.
    if (aliensFactor > 0.0 && m.NodeDiffuseScenario(j, 1) > 0.0 && m.AlienVeg) {
        AlienReduction a;
        if (m.NodeCatchmentArea[j] > 0.0) a = aliens_->AlienVegReduction(m, j, i);
        m.AlienUplandUse(j, i) = a.upland * m.NodeDiffuseScenario(j, 1) * aliensFactor;
        m.AlienRiparianUse(j, i) = a.riparian * m.NodeDiffuseScenario(j, 1) * aliensFactor;
    }

    // 4. Return flows (those of higher-numbered nodes are last pass's).
    for (int k = 1; k <= 10; ++k) {
        const int c = m.NodeReturnChannels(j, k);
        // Added onto a value that startPass has cleared for every month; without that, flows would
        // pile up from pass to pass.
        if (c >= 1) m.NodeReturnInflow(j, i) += m.ChannelReturnFlow(c, i);
    }
    m.NodeReturnMean[j] += m.NodeReturnInflow(j, i);

    // 5. Groundwater.
    m.GroundwaterTake = 0.0;
    if (m.GroundWater && m.NodeGWParam[j] > 0.0) groundwater_->GroundwaterBalance(m, j, i, m.GroundwaterTake);

    // 6. Developed incremental inflow.
    const double rural = m.DiffuseRuralUse(j, i) * m.NodeHydroParams(j, 3) * m.NodeDiffuseScenario(j, 2) *
                         cf[kRuralDiffuseFactor];
    const double irrigation = m.DiffuseIrrigationUse(j, i) * m.NodeHydroParams(j, 4) *
                              m.NodeDiffuseScenario(j, 3) * cf[kIrrigationDiffuseFactor];
    const double sugar = m.DiffuseSugarUse(j, i) * m.NodeHydroParams(j, 5) * m.NodeDiffuseScenario(j, 4) *
                         cf[kSugarCaneFactor];
    const double alienDiffuse =
        m.DiffuseAlienUse(j, i) * m.NodeHydroParams(j, 5) * m.NodeDiffuseScenario(j, 4) * aliensFactor;
    double developed = m.NodeNaturalInc(j, i) * m.NodeHydroParams(j, 1) - m.GroundwaterTake - reduction -
                       m.AlienUplandUse(j, i) - m.AlienRiparianUse(j, i) - rural - irrigation - sugar -
                       alienDiffuse + m.NodeReturnInflow(j, i);
    // Uses larger than the inflow reduce it to nothing but do not draw on the storage: 2.0 of
    // inflow less 3.0 of uses gives 0, not -1.0.
    if (developed < 0.0) developed = 0.0;
    m.NodeCurrentInflow(j, i) = developed;

    // 7. Total inflow.
    if (m.Recce) {
        const double imported = m.TransferIn[j] * m.DistrImport(j, moy);
        m.NodeImports[j] += imported;
        m.NodeTotalInflow(j, i) = developed + m.ReconTransferIn(j, i) + imported;
    } else {
        double total = developed;
        for (int k = 1; k <= 8; ++k) {
            const int c = m.NodeInChannels(j, k);
            if (c > 0) total += m.ChannelFlow(c, i);
        }
        total += m.EcoInflow(j, i) + m.NodeTransferIn(j, i) * m.NodeTransferInScenario[j];
        m.NodeTotalInflow(j, i) = total;
    }

    // 8. Totals.
    m.NodeAffMean[j] += reduction;
    m.NodeRuralDiffuse[j] += rural;
    m.NodeIrrDiffuse[j] += irrigation;
    m.NodeSugarCane[j] += sugar;
    m.NodeUplandAlienUse[j] += m.AlienUplandUse(j, i) * aliensFactor;
    m.NodeRiparianAlienUse[j] += m.AlienRiparianUse(j, i) * aliensFactor;

    // 9. Urban runoff from the rain above 20 mm on the impervious area.
    double rain = m.NodeRainfall(j, i) - 20.0;
    if (rain < 0.0) rain = 0.0;
    m.UrbanRunoffGain(j, i) =
        m.NodeUrbanArea[j] * m.NodeImperviousPct[j] * rain / 100000.0 * cf[kUrbanRunoffFactor];
    m.NodeTotalInflow(j, i) += m.UrbanRunoffGain(j, i);
    m.NodeMARPresent[j] += m.NodeTotalInflow(j, i);
    m.NodeUrbanRunoffMean[j] += m.UrbanRunoffGain(j, i);

    // 10. Surface area at the start of the month; it is also the evaporating area (A2 = A1).
    const double a1 = start == 0.0 ? 0.0 : SafePower(start, m.NodePower[j]) * m.ScaledAreaCoef[j];
    const double a2 = a1;

    // 11, 12. Available water, shared out.
    double& s = m.NodeStorage(j, i);
    s = start + m.NodeTotalInflow(j, i);
    m.CurrentMonthIndex = i;
    if (m.Recce) {
        AllocateNodeRecce(j, i, s);
    } else if (m.PassNumber == 1) {
        AllocateNode(j, i, s);
    } else {
        AllocateNode2(j, i, s);
    }

    // 14. Net evaporation (negative is a loss).
    const double e =
        (m.NodeRainfall(j, i) - m.NodeEvaporation(j, moy) * m.EvapPanFactor[moy]) * (a1 + a2) / 2000.0;
    m.NodeNetEvaporation(j, i) = e;
    m.NodeEvapMean[j] += e;

    // 15. Riparian aliens.
    double& riparian = m.AlienRiparianUse(j, i);
    RiparianAlienAbstraction(*this, j, i, s, riparian);
    riparian = riparian * m.NodeHydroParams(j, 5) * m.NodeDiffuseScenario(j, 4) * aliensFactor;
    m.NodeRiparianAlienUse[j] += riparian;

    // 16. Evaporation from the spill first; a spill it exceeds returns to the storage.
    const int spillChannel = m.NodeOutChannels(j, 8);
    double& spill = m.NodeSpill(j, i);
    if (spill > 0.0) {
        // With e at -1.0, a spill of 3.0 becomes 2.0 and the storage is untouched; a spill of 0.4
        // becomes 0 and the storage loses the other 0.6. The channel's flow is changed along with
        // NodeSpill so that the two stay in step.
        if (spill + e > 0.0) {
            if (spillChannel > 0) m.ChannelFlow(spillChannel, i) += e;
            spill += e;
        } else {
            if (spillChannel > 0) m.ChannelFlow(spillChannel, i) = 0.0;
            s += spill + e;
            spill = 0.0;
        }
    } else {
        s += e;
    }

    // 17. Storage limits. A loss beyond the water held is not taken, and water above the
    // capacity spills; a dam may sink below its dead storage by evaporation and losses.
    if (s < 0.0) {
        // Takes the shortfall back out of the recorded loss: storage at -0.3 after a loss of 1.0
        // leaves a recorded -0.7, the water that was really there to lose.
        m.NodeNetEvaporation(j, i) -= s;
        m.NodeEvapMean[j] -= s;
        s = 0.0;
    }
    const double cap = m.NodeCapacity[j] * dams;
    // A node without a dam has capacity 0, so whatever the allocation left passes on as spill.
    // Without a channel in slot 8 the excess is recorded in NodeSpill alone.
    if (s > cap) {
        const double excess = s - cap;
        spill += excess;
        if (spillChannel > 0) m.ChannelFlow(spillChannel, i) += excess;
        s = cap;
    }

    // 18.
    if (m.PassNumber == 1) m.NodeStoragePass1(j, i) = s;
}

void Simulation::Simulate(int sequence) {
    checkRunLength();
    Model& m = model_;
    setUp(sequence);
    for (int pass = 1; pass <= m.PassCount; ++pass) {
        startPass(pass);
        for (int i = 1; i <= m.MonthCount; ++i) {
            for (int n = 1; n <= m.NodeCount; ++n) m.NodeReleaseCount[n] = 1;
            // All nodes finish a month before any starts the next, so water can pass down through
            // ascending node numbers within the same month.
            for (int j = 1; j <= m.NodeCount; ++j) nodeStep(j, i);
            m.MonthOfYear += 1;
            if (m.MonthOfYear > 12) {
                m.MonthOfYear = 1;
                m.CurrentYear += 1;
            }
        }
    }
    // Called once, after the last pass, because it adds to sums and divides totals in place.
    results_->afterPasses(m);
}

}  // namespace vorta
