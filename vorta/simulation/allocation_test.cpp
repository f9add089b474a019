// The dispatchers, the shared supply step and the node-level routines, case by case.

#include <gtest/gtest.h>

#include <vector>

#include "vorta/model/model.h"
#include "vorta/platform/recording_ui.h"
#include "vorta/simulation/channel_losses.h"
#include "vorta/simulation/demand_supply.h"
#include "vorta/simulation/node_outflows.h"
#include "vorta/simulation/scenario_builder.h"
#include "vorta/simulation/simulation.h"
#include "vorta/simulation/supply_step.h"

namespace vorta {
namespace {

// Absorbs the rounding of a few floating-point steps; results that must come out exactly are
// compared with EXPECT_EQ instead.
constexpr double kTight = 1e-12;

// One node with a dam of capacity 100 and one channel of each kind the cases need:
// 1 RUR, 2 LO1, 3 LO2, 4 SPL to node 2.
class AllocationTest : public ::testing::Test {
protected:
    // The run is a single year and starts in pass 1 of 5, so a test of what happens in the last
    // pass must raise PassNumber itself.
    void SetUp() override {
        ScenarioBuilder b(m, 2000, 2000);
        b.node("Dam");
        b.node("Below");
        b.dam(1, 100.0, 10.0, 0.0, 1.0);
        b.channel(1, "RUR", 1, 0);
        b.channel(2, "LO1", 1, 0, 0);
        b.channel(3, "LO2", 1, 0, 0);
        b.channel(4, "SPL", 1, 2);
        b.build();
        m.CurrentYear = 2000;
        m.MonthOfYear = 1;
        m.PassNumber = 1;
        m.PassCount = 5;
    }
    Model m;
    RecordingUi ui;
};

// The first three numbers go in, the next three are expected. The deficit is how far the water
// would fall below the floor if all were supplied: 8 held, 5 asked and a floor of 10 give 10 - (8
// - 5) = 7, more than was asked.
struct ShortCase {
    const char* name;
    double available, supply, floor;
    double supplied, left, deficit;
    bool failed;
};

TEST_F(AllocationTest, SupplyStepCases) {
    const ShortCase cases[] = {
        {"enough", 50.0, 10.0, 0.0, 10.0, 40.0, 0.0, false},
        {"shortfall exactly 1 %", 99.0, 100.0, 0.0, 99.0, 0.0, 1.0, false},
        {"shortfall 1.01 %", 98.99, 100.0, 0.0, 98.99, 0.0, 1.01, true},
        {"below the floor", 8.0, 5.0, 10.0, 0.0, 8.0, 7.0, true},
        {"above the floor, short", 12.0, 5.0, 10.0, 2.0, 10.0, 3.0, true},
        {"nothing asked below the floor", 8.0, 0.0, 10.0, 0.0, 8.0, 2.0, false},
    };
    for (const ShortCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one model and the failure counters add up, so both are reset to let each
        // case expect exactly 0 or 1.
        m.NodeDeadStorage[1] = c.floor;
        m.NodeFailures(1, 1) = 0;
        m.YearFailures(1, 1, 1) = 0;
        m.CurrentChannel = 1;
        Simulation sim(m, ui);
        // takeSupply lowers this variable through a reference, so it needs a copy of the constant
        // case value.
        double available = c.available;
        const SupplyOutcome out = takeSupply(sim, 1, 1, available, c.supply, 1, FailureRule::AboveOnePercent);
        EXPECT_NEAR(out.supply, c.supplied, 1e-9);
        EXPECT_NEAR(available, c.left, 1e-9);
        EXPECT_NEAR(m.ChannelDeficit(1, 1), c.deficit, 1e-9);
        EXPECT_EQ(out.failed, c.failed);
        EXPECT_EQ(m.NodeFailures(1, 1), c.failed ? 1 : 0);
        EXPECT_EQ(m.YearFailures(1, 1, 1), c.failed ? 1 : 0);
    }
}

TEST_F(AllocationTest, AnyShortfallFailsButNothingAskedDoesNot) {
    Simulation sim(m, ui);
    m.CurrentChannel = 1;
    double available = 99.9;
    // 0.1 short of 100 is well within one percent, but this rule fails on it.
    EXPECT_TRUE(takeSupply(sim, 1, 1, available, 100.0, 6, FailureRule::AnyShortfall).failed);
    m.NodeDeadStorage[1] = 10.0;
    available = 5.0;
    EXPECT_FALSE(takeSupply(sim, 1, 1, available, 0.0, 6, FailureRule::AnyShortfall).failed);
    // Still 1 from the first call: the second left the water 5 below the floor of 10, but a demand
    // of zero cannot fail.
    EXPECT_EQ(m.NodeFailures(1, 6), 1);
}

TEST_F(AllocationTest, RuralChannelRecordsSupplyReturnFlowAndTotals) {
    Simulation sim(m, ui);
    // The demand is series x scenario x category factor, 4.0 x 1.5 x 0.5 = 3.0. It leaves 7.0 of
    // the 10.0 held, and 20 % of the supply, 0.6, returns.
    m.ChannelDemandSeries(1, 1) = 4.0;
    m.ChannelScenario[1] = 1.5;
    m.CategoryFactor[kRuralDirectFactor] = 0.5;
    m.ChannelReturnPct[1] = 20.0;
    // Restriction months are counted in the last pass only; in an earlier pass the count checked
    // at the end would stay 0.
    m.PassNumber = 5;
    m.CurrentChannel = 1;
    // The reader leaves CurtailFactor at 0; the null restriction step supplies in full.
    ASSERT_EQ(m.CurtailFactor(1, 1), 0.0);
    double available = 10.0;
    SupplyRuralChannel(sim, 1, 1, available);
    EXPECT_NEAR(m.ChannelFlow(1, 1), 3.0, kTight);
    EXPECT_NEAR(available, 7.0, kTight);
    EXPECT_NEAR(m.ChannelReturnFlow(1, 1), 0.6, kTight);
    EXPECT_NEAR(m.DemandByType(1, 1), 3.0, kTight);
    EXPECT_NEAR(m.SupplyByType(1, 1), 3.0, kTight);
    EXPECT_NEAR(m.NodeSupplied(1, 1), 3.0, kTight);
    EXPECT_EQ(m.CurtailFactor(1, 1), 1.0);
    EXPECT_EQ(m.RestrictionMonths(1, 0), 1);
}

// A restriction rule that halves the supply at level 3.
class HalfRestriction : public RestrictionRule {
public:
    // The rule answers in two ways: the factor goes into the model for this channel and month, the
    // level is the return value. The slots are kept so that a test can check which demand slot
    // each call was made for.
    int DemandCurtail(Model& m, int, int month, int slot, int, int, int, int channel, double) override {
        slots.push_back(slot);
        m.CurtailFactor(channel, month) = 0.5;
        return 3;
    }
    std::vector<int> slots;
};

TEST_F(AllocationTest, RestrictionIsAppliedAndCountedOnTheLastPassOnly) {
    Simulation sim(m, ui);
    auto rule = std::make_unique<HalfRestriction>();
    // Taken before the move, because the simulation then owns the rule and the unique_ptr is
    // empty. The reference stays good as long as sim keeps the rule.
    HalfRestriction& r = *rule;
    sim.setRestriction(std::move(rule));
    m.ChannelDemandSeries(1, 1) = 4.0;
    // Five passes with the same demand of 4.0, halved to 2.0 each time. The requirement adds up
    // over all of them, 5 x 4.0 = 20.0, while the restricted month is counted once, in pass 5.
    for (int pass = 1; pass <= 5; ++pass) {
        m.PassNumber = pass;
        m.CurrentChannel = 1;
        double available = 10.0;
        SupplyRuralChannel(sim, 1, 1, available);
        EXPECT_NEAR(m.ChannelFlow(1, 1), 2.0, kTight);
    }
    // Level 3 is counted in column 2.
    EXPECT_EQ(m.RestrictionMonths(1, 2), 1);
    // Five entries of value 1, the demand slot of rural channels.
    EXPECT_EQ(r.slots, std::vector<int>(5, 1));
    // the requirement is summed before the restriction
    EXPECT_NEAR(m.DemandByType(1, 1), 20.0, kTight);
}

TEST_F(AllocationTest, UnrestrictedTypesGetTheirDemandInSystemAnalysis) {
    Simulation sim(m, ui);
    sim.setRestriction(std::make_unique<HalfRestriction>());
    // Slot 4 for demand, supply and failures; returnFlow keeps its default, so no return flow may
    // be recorded below.
    SupplySettings s;
    s.demandSlot = 4;
    s.supplySlot = 4;
    s.failureSlot = 4;
    s.restrictedInSystemAnalysis = false;
    // The rule is installed in both rounds. Only the flag decides whether its factor of 0.5
    // reaches the supply, 4.0 in the analysis and 2.0 outside it.
    for (bool analysis : {true, false}) {
        m.SysAnalysis = analysis;
        m.CurrentChannel = 1;
        double available = 10.0;
        const SupplyOutcome out = supplyDemand(sim, 1, 1, available, 4.0, s);
        EXPECT_NEAR(out.supply, analysis ? 4.0 : 2.0, kTight) << analysis;
    }
    // The supply sums 4.0 + 2.0 over the two rounds, the demand 4.0 + 4.0, as the demand is taken
    // before any restriction.
    EXPECT_NEAR(m.SupplyByType(1, 4), 6.0, kTight);
    EXPECT_NEAR(m.DemandByType(1, 4), 8.0, kTight);
    EXPECT_NEAR(m.ChannelReturnFlow(1, 1), 0.0, kTight);
}

// The scenario value is a percentage of the water held for LO1 and a multiplier of the series for
// LO2, which is why the LO1 cases leave the series at 0.
struct LossCase {
    const char* name;
    int channel;
    double scenario, series, available;
    double loss, left;
};

TEST_F(AllocationTest, LossesTakeAtMostTheWaterHeld) {
    const LossCase cases[] = {
        {"LO1 10 %", 2, 10.0, 0.0, 50.0, 5.0, 45.0},   {"LO1 100 %", 2, 100.0, 0.0, 0.7, 0.7, 0.0},
        {"LO1 150 %", 2, 150.0, 0.0, 0.7, 0.7, 0.0},   {"LO1 on nothing", 2, 50.0, 0.0, 0.0, 0.0, 0.0},
        {"LO2 within", 3, 1.0, 3.0, 5.0, 3.0, 2.0},    {"LO2 of 7 with 5", 3, 1.0, 7.0, 5.0, 5.0, 0.0},
        {"LO2 negative", 3, 1.0, -2.0, 5.0, 0.0, 5.0},
    };
    Simulation sim(m, ui);
    for (const LossCase& c : cases) {
        SCOPED_TRACE(c.name);
        m.CurrentChannel = c.channel;
        m.ChannelScenario[c.channel] = c.scenario;
        m.ChannelDemandSeries(c.channel, 1) = c.series;
        // A stale deficit, to show that a loss sets it to 0 even when the water falls short of the
        // loss.
        m.ChannelDeficit(c.channel, 1) = 9.0;
        double available = c.available;
        // Called through the table by the channel's type number, so the entries for both loss
        // types are tested along with the routines.
        sim.supplyRoutine(m.ChannelTypeNo[c.channel])(sim, 1, 1, available);
        // Compared exactly: the percentage becomes a fraction first, so 100 % of 0.7 is 0.7 x 1.0
        // and leaves a true zero. At 150 % the loss is cut back to the 0.7 held, and a negative
        // series takes nothing.
        EXPECT_EQ(m.ChannelFlow(c.channel, 1), c.loss);
        EXPECT_EQ(available, c.left);
        EXPECT_EQ(m.ChannelDeficit(c.channel, 1), 0.0);
    }
}

TEST_F(AllocationTest, SpillTakesWhatLiesAboveCapacityTimesDams) {
    Simulation sim(m, ui);
    // The spill level is 100 x 1.2 = 120, so 130 spills 10. The spill starts at -1 to show that
    // the routine sets it rather than adding to it.
    m.CategoryFactor[kDamsFactor] = 1.2;
    double available = 130.0, spill = -1.0;
    SpillNode(sim, 1, 1, available, spill);
    EXPECT_NEAR(spill, 10.0, 1e-12);
    EXPECT_NEAR(available, 120.0, 1e-12);
    EXPECT_NEAR(m.ChannelFlow(4, 1), 10.0, 1e-12);
    // Below the level the routine must also clear the 10 that the first call left in the spill and
    // in the channel's flow.
    available = 90.0;
    SpillNode(sim, 1, 1, available, spill);
    EXPECT_EQ(spill, 0.0);
    EXPECT_EQ(available, 90.0);
    EXPECT_EQ(m.ChannelFlow(4, 1), 0.0);
    // a run-of-river node spills everything
    m.NodeCapacity[1] = 0.0;
    available = 3.5;
    SpillNode(sim, 1, 1, available, spill);
    EXPECT_EQ(spill, 3.5);
    EXPECT_EQ(available, 0.0);
}

TEST_F(AllocationTest, RiparianAliensTakeNoMoreThanThereIs) {
    Simulation sim(m, ui);
    m.AcocksCropFactor(1, 1) = 0.0;
    m.NodeEvaporation(1, 1) = 100.0;
    m.AlienRiparianArea[1] = 50.0;  // a use of 5
    m.NodeDeadStorage[1] = 2.0;     // the floor does not hold here
    double available = 3.0, taken = 0.0;
    RiparianAlienAbstraction(sim, 1, 1, available, taken);
    EXPECT_EQ(taken, 3.0);
    EXPECT_EQ(available, 0.0);
    EXPECT_EQ(m.AlienRiparianUse(1, 1), 3.0);
    EXPECT_EQ(m.NodeFailures(1, 7), 1);
    // With 8.0 held the full use of 5 is met, so the failure count stays at the 1 that the short
    // first call left.
    available = 8.0;
    RiparianAlienAbstraction(sim, 1, 1, available, taken);
    EXPECT_NEAR(taken, 5.0, kTight);
    EXPECT_NEAR(available, 3.0, kTight);
    EXPECT_EQ(m.NodeFailures(1, 7), 1);
}

// A reserve rule that asks a fixed amount.
class FixedReserve : public ReserveRequirementRule {
public:
    explicit FixedReserve(double amount) : amount_(amount) {}
    // The high-flow method asks the whole amount and the low-flow method half of it, so the
    // release shows which one was called: 4.0 for flow type 1, 2.0 for type 2.
    void ReserveOTFHIGH(Model& m, int, int, double) override { m.ReserveRequirement = amount_; }
    void ReserveOTFLOW(Model& m, int, int, double) override { m.ReserveRequirement = amount_ / 2; }

private:
    double amount_;
};

// The deficit is reckoned as in ShortCase, with the reserve as the demand: 8 held, 4 asked and a
// floor of 10 are 6 short. Flow type 0 asks nothing, so being 2 below the floor is a deficit but
// no failure.
struct ReserveCase {
    const char* name;
    int flowType;
    double available, floor;
    double release, left, deficit;
    bool failed;
};

TEST_F(AllocationTest, ReserveReleaseCases) {
    const ReserveCase cases[] = {
        {"high flows, enough", 1, 50.0, 0.0, 4.0, 46.0, 0.0, false},
        {"low flows, enough", 2, 50.0, 0.0, 2.0, 48.0, 0.0, false},
        {"any shortfall fails", 1, 13.99, 10.0, 3.99, 10.0, 0.01, true},
        {"below the floor", 1, 8.0, 10.0, 0.0, 8.0, 6.0, true},
        {"no rule asks nothing", 0, 8.0, 10.0, 0.0, 8.0, 2.0, false},
    };
    for (const ReserveCase& c : cases) {
        SCOPED_TRACE(c.name);
        Simulation sim(m, ui);
        sim.setReserveRequirement(std::make_unique<FixedReserve>(4.0));
        m.ReserveFlowType[1] = c.flowType;
        m.ReserveProportion[1] = 1.0;
        m.NodeDeadStorage[1] = c.floor;
        m.ReserveRequirement = 99.0;  // what the node before left
        m.NodeFailures(1, 7) = 0;
        // Starts at 1.0 to show that the release is added to what node 2 already receives, not
        // written over it.
        m.EcoInflow(2, 1) = 1.0;
        m.NodeSupplied(1, 1) = 0.0;
        double available = c.available;
        sim.releaseReserve(1, 1, available);
        EXPECT_NEAR(m.EcoRelease(1, 1), c.release, 1e-9);
        EXPECT_NEAR(available, c.left, 1e-9);
        EXPECT_NEAR(m.EcoDeficit(1, 1), c.deficit, 1e-9);
        EXPECT_EQ(m.NodeFailures(1, 7), c.failed ? 1 : 0);
        EXPECT_NEAR(m.EcoInflow(2, 1), 1.0 + c.release, 1e-9);
        EXPECT_NEAR(m.NodeSupplied(1, 1), c.release, 1e-9);
    }
}

// Records the channels it is called for.
std::vector<int>* gCalls = nullptr;
// Routines in the dispatch table are plain functions and cannot capture a list, so the recorder
// reaches it through gCalls, which must be set before a node is allocated. It takes no water.
void recordCall(Simulation& sim, int, int, double&) { gCalls->push_back(sim.model().CurrentChannel); }

TEST_F(AllocationTest, DispatchSkipsTypesWithoutRoutinesAndReleasesInPassOneOnly) {
    // slots: 1 ECO, 2 REL, 3 INP, 4 NEW, 5 RL3, 6 STR (no routine yet), 7 RUR twice
    ScenarioBuilder b(m, 2000, 2000);
    b.node("Dam");
    b.dam(1, 100.0, 10.0, 0.0, 1.0);
    const char* codes[] = {"ECO", "REL", "INP", "NEW", "RL3", "STR", "RUR"};
    for (int k = 0; k < 7; ++k) b.channel(k + 1, codes[k], 1, 0);
    b.build();
    // Set after build, which fills the slots itself. A channel standing in two slots must still be
    // served once.
    m.NodeOutChannels(1, 8) = 7;
    std::vector<int> calls;
    gCalls = &calls;
    Simulation sim(m, ui);
    for (int type = 1; type <= kChannelTypeCount; ++type) sim.setSupplyRoutine(type, recordCall);
    // Channel 6, the STR channel, now has no routine and must be passed over without ending the
    // walk: channel 7 behind it is still called.
    sim.setSupplyRoutine(2, nullptr);
    m.NodeSpill(1, 1) = 3.0;
    double available = 50.0;
    sim.AllocateNode(1, 1, available);
    EXPECT_EQ(calls, std::vector<int>({7}));
    calls.clear();
    sim.AllocateNode2(1, 1, available);
    // Channel 2, the REL channel, is the one difference between the two dispatchers: AllocateNode
    // passes it over, AllocateNode2 calls it.
    EXPECT_EQ(calls, std::vector<int>({2, 7}));
    EXPECT_EQ(m.NodeSpill(1, 1), 0.0);
    gCalls = nullptr;
}

TEST_F(AllocationTest, EightEmptySlotsReleaseTheReserveAndSpillNothing) {
    ScenarioBuilder b(m, 2000, 2000);
    b.node("Alone");
    b.node("Below");
    b.build();
    // No channel joins the two nodes here, so the link that carries the release to node 2 is set
    // by hand.
    m.DownstreamNode[1] = 2;
    m.ReserveFlowType[1] = 1;
    m.ReserveProportion[1] = 1.0;
    Simulation sim(m, ui);
    sim.setReserveRequirement(std::make_unique<FixedReserve>(4.0));
    m.NodeSpill(1, 1) = 3.0;
    double available = 10.0;
    sim.AllocateNode(1, 1, available);
    // With no spill channel to work it out anew, the 3.0 set above must still be cleared.
    EXPECT_EQ(m.NodeSpill(1, 1), 0.0);
    EXPECT_EQ(m.EcoRelease(1, 1), 4.0);
    EXPECT_EQ(m.EcoInflow(2, 1), 4.0);
    EXPECT_EQ(available, 6.0);
}

TEST_F(AllocationTest, ASpillBeforeOtherChannelsLeavesThemTheWaterAtTheSpillLevel) {
    // slot 1 the spill channel (also slot 8), slot 2 the rural channel
    ScenarioBuilder b(m, 2000, 2000);
    b.node("Dam");
    b.node("Below");
    b.dam(1, 100.0, 10.0, 0.0, 1.0);
    b.channel(1, "SPL", 1, 2, 1);
    b.channel(2, "RUR", 1, 0, 2);
    b.build();
    m.ChannelDemandSeries(2, 1) = 5.0;
    Simulation sim(m, ui);
    double available = 110.0;
    sim.AllocateNode(1, 1, available);
    // 110 spills down to 100, then the rural channel takes 5 and 95 is left. The spill channel
    // comes up again in slot 8; a second spill run at 95 would put its flow back to 0, so the 10
    // also shows that it ran once.
    EXPECT_EQ(m.ChannelFlow(1, 1), 10.0);
    EXPECT_EQ(m.NodeSpill(1, 1), 10.0);
    EXPECT_EQ(m.ChannelFlow(2, 1), 5.0);
    EXPECT_EQ(available, 95.0);
}

TEST_F(AllocationTest, TwoSpillChannelsSpillOnceIntoSlotEight) {
    ScenarioBuilder b(m, 2000, 2000);
    b.node("Dam");
    b.node("Below");
    b.dam(1, 100.0, 10.0, 0.0, 1.0);
    b.channel(1, "SPL", 1, 2, 3);
    b.channel(2, "SPL", 1, 2);  // the higher number is the node's slot 8
    b.build();
    ASSERT_EQ(m.NodeOutChannels(1, 8), 2);
    Simulation sim(m, ui);
    double available = 104.0;
    sim.AllocateNode(1, 1, available);
    // The spill of 104 - 100 = 4 is booked to the channel in slot 8, although channel 1 comes
    // first in slot 3 and is a spill channel too.
    EXPECT_EQ(m.ChannelFlow(2, 1), 4.0);
    EXPECT_EQ(m.ChannelFlow(1, 1), 0.0);
    EXPECT_EQ(m.NodeSpill(1, 1), 4.0);
    EXPECT_EQ(available, 100.0);
}

TEST_F(AllocationTest, ReserveStepsRunInLaterPassesOnlyWithTheEcologicalFactor) {
    Simulation sim(m, ui);
    sim.setReserveRequirement(std::make_unique<FixedReserve>(4.0));
    m.ReserveFlowType[1] = 1;
    m.ReserveProportion[1] = 1.0;
    m.CategoryFactor[kEcoReserveFactor] = 0.0;
    // With all slots empty, only the reserve step can change the water or the deficit.
    for (int k = 1; k <= 8; ++k) m.NodeOutChannels(1, k) = 0;
    // A marker: the reserve step overwrites the deficit, so a 7.0 that survives a call shows that
    // the step was skipped.
    m.EcoDeficit(1, 1) = 7.0;
    double available = 10.0;
    sim.AllocateNode2(1, 1, available);
    EXPECT_EQ(m.EcoDeficit(1, 1), 7.0);  // not run
    sim.AllocateNode(1, 1, available);
    EXPECT_EQ(m.EcoDeficit(1, 1), 0.0);  // run, releasing 4 x 0
    EXPECT_EQ(m.EcoRelease(1, 1), 0.0);
    EXPECT_EQ(available, 10.0);
}

}  // namespace
}  // namespace vorta
