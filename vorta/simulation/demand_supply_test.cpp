// The demand channel types through the dispatch table: one table of expectations per type.

#include "vorta/simulation/demand_supply.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "vorta/model/future_growth.h"
#include "vorta/model/model.h"
#include "vorta/platform/recording_ui.h"
#include "vorta/platform/test_folder.h"
#include "vorta/simulation/balance_check.h"
#include "vorta/simulation/scenario_builder.h"
#include "vorta/simulation/simulation.h"
#include "vorta/simulation/supply_step.h"

namespace vorta {
namespace {

namespace fs = std::filesystem;
// Tight enough to absorb floating-point rounding only; a rule that moves a result by even a
// millionth fails the check.
constexpr double kTight = 1e-9;

// What each demand type is expected to do with its requirement and its supply.
struct TypeCase {
    const char* code;
    bool restrictedInSystemAnalysis;
    int demandSlot;   // DemandByType slot (0: none)
    // Differs from demandSlot for TRA alone: a transfer books its requirement under slot 6, while
    // its supply is checked through NodeTransferOutSupply instead.
    int supplySlot;   // SupplyByType slot (0: none)
    // Types can share a slot: mining counts its failures with industry in 3, and transfer and
    // compensation both count in 6. For slot 0 the tests expect the failures in YieldFailureYears
    // and in slot 11 of YearFailures.
    int failureSlot;  // NodeFailures slot (0: yield failures instead)
    bool returnFlow;
    int userColumn;   // 1-based column of the growth file (0: no growth)
};

// Row order matters. Row k - 1 describes both node k and channel k, and the tests also address
// rows by fixed number: 7 is the transfer, 8 the compensation and 9 the yield. Loops that stop at
// 8 leave out the yield, which is checked through YieldDemand. A new row must keep these
// positions, or those numbers have to change with it.
const TypeCase kTypes[] = {
    {"RUR", true, 1, 1, 1, true, 1},   {"STR", true, 2, 2, 2, true, 2},    {"IND", true, 3, 3, 3, true, 3},
    {"MIN", true, 10, 10, 3, true, 4}, {"URB", false, 4, 4, 4, true, 5},   {"IRR", false, 5, 5, 5, true, 8},
    {"TRA", false, 6, 0, 6, false, 6}, {"COM", true, 0, 9, 6, false, 0},   {"YLD", false, 0, 0, 0, false, 9},
};
// Must equal the number of rows in kTypes, since loops up to it index kTypes[k - 1].
constexpr int kTypeCount = 9;

// A level-3 restriction to half the demand.
class HalfAtLevelThree : public RestrictionRule {
public:
    // Works through two results: the factor left in CurtailFactor, which turns a demand of 10 into
    // 5, and the returned level, which the first test expects to find in column 2 of
    // RestrictionMonths, one below the level.
    int DemandCurtail(Model& m, int, int month, int, int, int, int, int channel, double) override {
        m.CurtailFactor(channel, month) = 0.5;
        return 3;
    }
};

// Node k (run of river) feeds channel k of type kTypes[k - 1]; demands of 10 a month (a yield
// draft of 120), return flows of 10 %; node 10 receives the transfer and the compensation.
class DemandTypes : public ::testing::Test {
protected:
    void build(int years, double inflow) {
        ScenarioBuilder b(m, 2000, 2000 + years - 1);
        // Nodes are created in table order so that node k gets index k; the receiver follows as
        // node 10, an index the first test uses directly.
        for (int k = 1; k <= kTypeCount; ++k) b.node(kTypes[k - 1].code + std::string("node"));
        const int receiver = b.node("Receiver");
        // transfers and compensation feed a node of their own, the others leave the system
        for (int k = 1; k <= kTypeCount; ++k) {
            const std::string code = kTypes[k - 1].code;
            b.channel(k, code, k, code == "TRA" || code == "COM" ? receiver : 0);
        }
        b.build();
        for (int k = 1; k <= kTypeCount; ++k) {
            b.inflow(k, inflow);
            b.demand(k, 10.0);
            // Set on every channel, also on transfer, compensation and yield, so that the tests
            // can show that these three ignore the percentage.
            m.ChannelReturnPct[k] = 10.0;
            // Twelve equal weights spread a yearly draft evenly: 120 a year becomes 10 a month,
            // the same size as the other demands.
            for (int mo = 1; mo <= 12; ++mo) m.NodeYieldDistr(k, mo) = 1.0;
        }
        m.ChannelTargetDraft[9] = 120.0;
    }
    Model m;
    RecordingUi ui;
};

// With 100 flowing in against a demand of 10, nothing is short, so the restriction alone explains
// a reduced supply. It is applied according to type: RUR gets 5 a month, while IRR gets its full
// 10.
TEST_F(DemandTypes, EveryTypeIsDispatchedWithItsSettings) {
    build(1, 100.0);
    Simulation sim(m, ui);
    sim.setRestriction(std::make_unique<HalfAtLevelThree>());
    // The restricted column of the table holds for system analysis only, so the expectations below
    // would mean nothing with the flag off.
    ASSERT_TRUE(m.SysAnalysis);
    sim.Simulate(0);
    for (int k = 1; k <= kTypeCount; ++k) {
        const TypeCase& t = kTypes[k - 1];
        SCOPED_TRACE(t.code);
        const double supply = t.restrictedInSystemAnalysis ? 5.0 : 10.0;
        for (int i = 1; i <= 12; ++i) {
            EXPECT_NEAR(m.ChannelFlow(k, i), supply, kTight) << i;
            EXPECT_NEAR(m.ChannelReturnFlow(k, i), t.returnFlow ? supply / 10.0 : 0.0, kTight) << i;
            EXPECT_NEAR(m.NodeSupplied(k, i), t.failureSlot == 0 ? 0.0 : supply, kTight) << i;
        }
        for (int s = 1; s <= 11; ++s) {
            // The demand is booked before the restriction and the supply after it: a rural channel
            // shows 120 asked and 60 supplied for the year. The cut of 60 is not a failure, so the
            // failure slots stay at 0.
            EXPECT_NEAR(m.DemandByType(k, s), s == t.demandSlot ? 120.0 : 0.0, kTight) << s;
            EXPECT_NEAR(m.SupplyByType(k, s), s == t.supplySlot ? 12.0 * supply : 0.0, kTight) << s;
            EXPECT_EQ(m.NodeFailures(k, s), 0) << s;
        }
        // The level is counted for every type, including those whose supply it leaves alone.
        EXPECT_EQ(m.RestrictionMonths(k, 2), 12);
        EXPECT_EQ(m.RestrictionMonths(k, 0), 0);
    }
    // The compensation total holds the requirement: channel 8 flows at 5 a month, 60 a year, yet
    // 120 is booked. The receiver's 240 is likewise the two requirements of 120 added together.
    EXPECT_NEAR(m.NodeTransferOutSupply[7], 120.0, kTight);
    EXPECT_NEAR(m.NodeCompensation[8], 120.0, kTight);
    EXPECT_NEAR(m.NodeTransferReceived[10], 240.0, kTight);
    EXPECT_NEAR(m.YieldDemand(9, 5), 10.0, kTight);
    EXPECT_NEAR(m.YieldSupplied(9, 5), 10.0, kTight);
}

// No inflow and no restriction rule, so each of the 12 months misses its full 10. Since s starts
// at 1, a yield row with slot 0 expects zeros in all of NodeFailures and has its 12 in the yield
// counters.
TEST_F(DemandTypes, AShortMonthFailsInTheTypesSlot) {
    build(1, 0.0);
    Simulation sim(m, ui);
    sim.Simulate(0);
    for (int k = 1; k <= kTypeCount; ++k) {
        const TypeCase& t = kTypes[k - 1];
        SCOPED_TRACE(t.code);
        for (int s = 1; s <= 11; ++s) EXPECT_EQ(m.NodeFailures(k, s), s == t.failureSlot ? 12 : 0) << s;
        // Counts months, not years: one simulated year without water gives 12.
        EXPECT_EQ(m.YieldFailureYears(k, 1), t.failureSlot == 0 ? 12 : 0);
        EXPECT_EQ(m.YearFailures(k, 1, 11), t.failureSlot == 0 ? 12 : 0);
        EXPECT_NEAR(m.ChannelDeficit(k, 3), 10.0, kTight);
    }
}

// Every type drawing on short water in one run: "Town" (25 a month) asks 1 .. 7 of its seven
// types in slot order, so transfer, last, gets the 4 left; "Weir" (10 a month) gives compensation
// its 8 and the yield (draft 60, 5 a month) the 2 left. Transfers, compensation and spills meet
// at "Receiver", which spills them out.
TEST_F(DemandTypes, ShortWaterIsSharedInSlotOrderAndEveryNodeBalances) {
    ScenarioBuilder b(m, 2000, 2000);
    const int town = b.node("Town");
    const int weir = b.node("Weir");
    const int receiver = b.node("Receiver");
    const char* townTypes[] = {"RUR", "STR", "IND", "MIN", "URB", "IRR", "TRA"};
    for (int c = 1; c <= 7; ++c) b.channel(c, townTypes[c - 1], town, c == 7 ? receiver : 0);
    b.channel(8, "SPL", town, receiver);
    b.channel(9, "COM", weir, receiver);
    b.channel(10, "YLD", weir, 0);
    b.channel(11, "SPL", weir, receiver);
    b.channel(12, "SPL", receiver, 0);
    b.build();
    b.inflow(town, 25.0);
    b.inflow(weir, 10.0);
    // Demand equals the channel number, which makes the shares easy to tell apart: 1 to 6 use 21
    // of the 25, leaving 4 for the transfer's 7.
    for (int c = 1; c <= 7; ++c) b.demand(c, c);
    b.demand(9, 8.0);
    m.ChannelTargetDraft[10] = 60.0;
    for (int mo = 1; mo <= 12; ++mo) m.NodeYieldDistr(weir, mo) = 1.0;
    Simulation sim(m, ui);
    sim.Simulate(0);

    // One entry per channel. Neither upper spill (8 and 11) has anything to carry, because the
    // demands empty both nodes, and channel 12 passes on 4 of transfer plus 8 of compensation.
    const double expected[] = {1, 2, 3, 4, 5, 6, 4, 0, 8, 2, 0, 12};
    for (int i = 1; i <= 12; ++i) {
        for (int c = 1; c <= 12; ++c) EXPECT_NEAR(m.ChannelFlow(c, i), expected[c - 1], kTight) << c << " " << i;
        EXPECT_NEAR(m.NodeSupplied(town, i), 25.0, kTight);
        // The 2 given to the yield is left out of NodeSupplied and shows up in YieldSupplied
        // instead.
        EXPECT_NEAR(m.NodeSupplied(weir, i), 8.0, kTight);
        EXPECT_NEAR(m.ChannelDeficit(7, i), 3.0, kTight);
        EXPECT_NEAR(m.ChannelDeficit(10, i), 3.0, kTight);
        EXPECT_NEAR(m.YieldSupplied(weir, i), 2.0, kTight);
    }
    expectBalance(m, "short water");
    // a year's requirements and supplies by slot
    const double townDemand[] = {0, 12, 24, 36, 60, 72, 84, 0, 0, 0, 48, 0};
    // Indexed by slot, with entry 0 unused. Mining's 4 a month appears as 48 in slot 10, and the
    // transfer's slot 6 stays 0 here although its demand is 84.
    const double townSupply[] = {0, 12, 24, 36, 60, 72, 0, 0, 0, 0, 48, 0};
    for (int s = 1; s <= 11; ++s) {
        EXPECT_NEAR(m.DemandByType(town, s), townDemand[s], kTight) << s;
        EXPECT_NEAR(m.SupplyByType(town, s), townSupply[s], kTight) << s;
        EXPECT_EQ(m.NodeFailures(town, s), s == 6 ? 12 : 0) << s;
        EXPECT_NEAR(m.SupplyByType(weir, s), s == 9 ? 96.0 : 0.0, kTight) << s;
        EXPECT_EQ(m.NodeFailures(weir, s), 0) << s;
    }
    // The sending side books what was supplied, 4 x 12 = 48, whereas the receiving side below
    // books the transfer's requirement, 7 x 12 = 84, plus compensation of 96.
    EXPECT_NEAR(m.NodeTransferOutSupply[town], 48.0, kTight);
    EXPECT_NEAR(m.NodeCompensation[weir], 96.0, kTight);
    EXPECT_NEAR(m.NodeTransferReceived[receiver], 84.0 + 96.0, kTight);
    EXPECT_EQ(m.YieldFailureYears(weir, 1), 12);
    EXPECT_EQ(m.YearFailures(weir, 1, 11), 12);
    EXPECT_EQ(m.YearFailures(town, 1, 6), 12);
}

// Growth over three years of a series worth 10 y + m in year y, month m.
class Growth : public DemandTypes {
protected:
    void SetUp() override {
        // The largest series value is 42, or 63 at 150 %, so an inflow of 1000 never limits a flow
        // and each flow equals the grown demand.
        build(3, 1000.0);
        for (int k = 1; k <= kTypeCount; ++k)
            for (int y = 1; y <= 3; ++y)
                for (int mo = 1; mo <= 12; ++mo) m.ChannelDemandSeries(k, (y - 1) * 12 + mo) = 10.0 * y + mo;
        // Comes after build(), which has set a draft of 120; 24 a year gives a yield demand of 2 a
        // month.
        m.ChannelTargetDraft[9] = 24.0;
        m.Planning = true;
        m.FutureYears = 3;
        sizeUserGrowth(m, m.NodeCount);
    }
    // The flow of channel k in year y, month mo, after a run.
    double flow(int k, int y, int mo) const { return m.ChannelFlow(k, (y - 1) * 12 + mo); }
    // Successive years differ by 10 in the same month (14, 24, 34 for month 4), so a flow reveals
    // which year's demand it was grown from.
    double base(int y, int mo) const { return 10.0 * y + mo; }
    void run() {
        Simulation sim(m, ui);
        sim.Simulate(0);
    }
    // The column is 1-based as in TypeCase, hence the - 1 into the list of arrays. The percentage
    // is the share of the demand that remains: 100 leaves it unchanged and 0 removes it.
    void setUser(int column, int y, double pct) {
        for (int k = 1; k <= kTypeCount; ++k) (*userGrowthArrays(m)[column - 1])(k, y) = pct;
    }
};

// Fixed growth compounds from year 1 and ignores the later years of the series. At 10 %, month 4
// runs 14, 15.4, 16.94. The rate 0 is tested too because it still repeats 14 three times, where an
// ungrown channel such as COM follows its own 14, 24, 34.
TEST_F(Growth, FixedRatesGrowTheFirstYearOfTheRecord) {
    for (double rate : {0.0, 10.0}) {
        SCOPED_TRACE(rate);
        m.PlanningOption = "Fixed";
        for (Array1<double>* a : {&m.FutureGrowthRural, &m.FutureGrowthStrat, &m.FutureGrowthInd,
                                  &m.FutureGrowthMining, &m.FutureGrowthUrban, &m.FutureGrowthIrr,
                                  &m.FutureGrowthImports, &m.FutureGrowthYield})
            a->fill(rate);
        run();
        const double g = 1.0 + rate / 100.0;
        for (int k = 1; k <= 8; ++k) {
            SCOPED_TRACE(kTypes[k - 1].code);
            const bool grows = kTypes[k - 1].userColumn > 0;
            for (int y = 1; y <= 3; ++y)
                for (int mo = 1; mo <= 12; ++mo)
                    EXPECT_NEAR(flow(k, y, mo), grows ? base(1, mo) * (y == 1 ? 1.0 : y == 2 ? g : g * g) : base(y, mo),
                                kTight);
        }
        // Month 25 opens the third year, so the yield has grown twice: 2 becomes 2.42 at 10 %.
        EXPECT_NEAR(m.YieldDemand(9, 25), 2.0 * g * g, kTight);
    }
}

// Unlike fixed growth, a user percentage applies to the same year's own demand and does not
// compound: month 4 gives 14, then 0, then 34 x 1.5 = 51. Compensation has no column and keeps 14,
// 24, 34.
TEST_F(Growth, UserPercentagesScaleEachYear) {
    m.PlanningOption = "User Defined";
    for (int column = 1; column <= 9; ++column) {
        setUser(column, 1, 100.0);
        setUser(column, 2, 0.0);
        setUser(column, 3, 150.0);
    }
    // Replaces the 0 from the loop for the yield only, so its second year has a value to check:
    // half of 2 is 1.
    setUser(9, 2, 50.0);
    run();
    for (int k = 1; k <= 8; ++k) {
        SCOPED_TRACE(kTypes[k - 1].code);
        const bool grows = kTypes[k - 1].userColumn > 0;
        EXPECT_NEAR(flow(k, 1, 4), base(1, 4), kTight);
        EXPECT_NEAR(flow(k, 2, 4), grows ? 0.0 : base(2, 4), kTight);
        EXPECT_NEAR(flow(k, 3, 4), base(3, 4) * (grows ? 1.5 : 1.0), kTight);
    }
    EXPECT_NEAR(m.YieldDemand(9, 13), 1.0, kTight);
    EXPECT_NEAR(m.YieldDemand(9, 25), 3.0, kTight);
}

// The option text is matched exactly, case included. The rural column is 0 in year 2, so if growth
// were applied by mistake the flow would be 0 instead of 21. The right text with Planning off must
// not grow either.
TEST_F(Growth, OnlyTheTwoOptionsGrow) {
    setUser(1, 2, 0.0);
    for (const char* option : {"", "fixed", "User defined"}) {
        m.PlanningOption = option;
        run();
        EXPECT_NEAR(flow(1, 2, 1), base(2, 1), kTight) << option;
    }
    m.PlanningOption = "User Defined";
    m.Planning = false;
    run();
    EXPECT_NEAR(flow(1, 2, 1), base(2, 1), kTight);
}

TEST_F(Growth, EachTypeReadsItsOwnColumnOfTheGrowthFile) {
    TestFolder folder("demand_growth");
    fs::create_directories(folder / "Future");
    // Each node reads a file carrying its own name, so the same data is copied once per node, the
    // receiver included.
    for (int k = 1; k <= m.NodeCount; ++k)
        fs::copy_file(fs::path(TESTDATA_DIR) / "growth" / "Three.FGR", folder / "Future" / (m.NodeNames[k] + ".FGR"));
    m.ScenarioFolder = folder.path().string();
    m.PlanningOption = "User Defined";
    // Shorter than the three simulated years, to reach the case of a year beyond the growth data.
    m.FutureYears = 2;
    ReadFutureGrowth(m, ui);
    run();
    EXPECT_TRUE(ui.calls().empty());
    for (int k = 1; k <= 8; ++k) {
        const TypeCase& t = kTypes[k - 1];
        SCOPED_TRACE(t.code);
        // The first year of the file holds 100 plus the column number, so reading a neighbouring
        // column shows. Rural takes 101 % and 12 becomes 12.12; the yield takes column 9 and 2
        // becomes 2.18.
        const double pct = t.userColumn > 0 ? 100.0 + t.userColumn : 100.0;
        EXPECT_NEAR(flow(k, 1, 2), base(1, 2) * pct / 100.0, kTight);
        EXPECT_NEAR(flow(k, 2, 2), t.userColumn > 0 ? 0.0 : base(2, 2), kTight);
        // beyond the future years: no growth
        EXPECT_NEAR(flow(k, 3, 2), base(3, 2), kTight);
    }
    EXPECT_NEAR(m.YieldDemand(9, 1), 2.0 * 1.09, kTight);
}

// A missing file is reported once per node, in node order, and does not stop the reading; the run
// that follows uses the demands as they stand.
TEST_F(Growth, MissingGrowthFilesLeaveTheDemands) {
    TestFolder folder("demand_growth_missing");
    m.ScenarioFolder = folder.path().string();
    m.PlanningOption = "User Defined";
    ReadFutureGrowth(m, ui);
    std::vector<std::string> expected;
    for (int k = 1; k <= m.NodeCount; ++k)
        expected.push_back(m.ScenarioFolder + "\\Future\\" + m.NodeNames[k] + ".FGR is missing");
    EXPECT_EQ(ui.messages(), expected);
    run();
    for (int k = 1; k <= 8; ++k)
        for (int y = 1; y <= 3; ++y) EXPECT_NEAR(flow(k, y, 7), base(y, 7), kTight) << kTypes[k - 1].code;
    EXPECT_NEAR(m.YieldDemand(9, 30), 2.0, kTight);
}

// One dam of capacity 100 (node 1) and a control dam (node 2), a channel of each kind from node 1.
class ShortMonths : public ::testing::Test {
protected:
    void SetUp() override {
        ScenarioBuilder b(m, 2000, 2000);
        b.node("Dam");
        b.node("Control");
        b.dam(1, 100.0, 10.0, 0.0, 1.0);
        b.dam(2, 100.0, 10.0, 0.0, 1.0);
        const char* codes[] = {"RUR", "MIN", "IRR", "TRA", "COM", "YLD"};
        for (int c = 1; c <= 6; ++c) b.channel(c, codes[c - 1], 1, 0);
        b.build();
        for (int c = 1; c <= 6; ++c) b.demand(c, 10.0);
        // Ties channel 3, the irrigation, to the control dam at node 2; the other channels have no
        // such link until a test sets one.
        m.SupplyControlNode(3, 2) = 2;
        // This fixture calls the supply routines without Simulate, so the date and the pass are
        // set by hand, with PassNumber equal to PassCount.
        m.CurrentYear = 2000;
        m.MonthOfYear = 1;
        m.PassNumber = 5;
        m.PassCount = 5;
    }
    // One call of the channel's routine; returns what it supplied.
    double supply(int channel, double available) {
        // The routine is picked by the channel's type number and called for node 1, month 1. It
        // lowers `available` in place, so what remains is kept in `left` for the tests.
        m.CurrentChannel = channel;
        sim.supplyRoutine(m.ChannelTypeNo[channel])(sim, 1, 1, available);
        left = available;
        return m.ChannelFlow(channel, 1);
    }
    Model m;
    RecordingUi ui;
    // Declared after m and ui because it is initialised from them.
    Simulation sim{m, ui};
    double left = 0.0;
};

TEST_F(ShortMonths, ThresholdsOfTheFailureRules) {
    const struct {
        int channel;
        double available;
        int slot;
        bool fails;
    } cases[] = {
        {1, 9.95, 1, false},  // RUR: 0.5 % is within 1 %
        {4, 9.95, 6, true},   // TRA: any shortfall
        {5, 9.95, 6, true},   // COM: any shortfall
        {2, 9.5, 3, true},    // MIN: 5 %, counted as industry
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.channel);
        // All cases share one model and the failure counters add up, so they are cleared before
        // each call.
        m.NodeFailures.fill(0);
        EXPECT_NEAR(supply(c.channel, c.available), c.available, kTight);
        for (int s = 1; s <= 11; ++s) EXPECT_EQ(m.NodeFailures(1, s), s == c.slot && c.fails ? 1 : 0) << s;
    }
}

// The 5 available lies under the floor of 10 and the demand is 0. Rural counts nothing, irrigation
// still counts a failure in slot 5, and neither takes any water.
TEST_F(ShortMonths, NothingAskedBelowTheFloorFailsIrrigationOnly) {
    m.NodeDeadStorage[1] = 10.0;
    for (int c : {1, 3}) m.ChannelDemandSeries(c, 1) = 0.0;
    supply(1, 5.0);
    EXPECT_EQ(m.NodeFailures(1, 1), 0);
    supply(3, 5.0);
    EXPECT_EQ(m.NodeFailures(1, 5), 1);
    EXPECT_NEAR(left, 5.0, kTight);
}

TEST_F(ShortMonths, IrrigationIsUnrestrictedWhileItsControlDamIsFull) {
    sim.setRestriction(std::make_unique<HalfAtLevelThree>());
    // Off because system analysis exempts irrigation from restriction altogether, which would hide
    // the effect of the control dam.
    m.SysAnalysis = false;
    m.ResOp = true;
    const struct {
        double controlStorage;
        // With 99.5 of 100 in the control dam irrigation gets its full 10; with 98.0 the rule
        // halves it to 5.
        double supplied;
    } cases[] = {{99.5, 10.0}, {98.0, 5.0}};
    for (const auto& c : cases) {
        m.NodeStorage(2, 1) = c.controlStorage;
        EXPECT_NEAR(supply(3, 50.0), c.supplied, kTight) << c.controlStorage;
    }
    // the rule is irrigation's own
    m.NodeStorage(2, 1) = 99.5;
    // Rural gets the same full control dam and is still halved, so the exemption follows the type
    // and not the link.
    m.SupplyControlNode(1, 2) = 2;
    EXPECT_NEAR(supply(1, 50.0), 5.0, kTight);
}

// The draft of 24 asks for 2 a month and tolerates a shortfall of 0.024. With 11.98 over a floor
// of 10, 1.98 is usable; the missing 0.02 is tolerated and the full 2 is taken, leaving 9.98, just
// under the floor. With 11.97 the shortfall is 0.03, so 1.97 is supplied and the month fails.
TEST_F(ShortMonths, YieldShortfallsWithinAThousandthOfTheDraftAreSupplied) {
    const struct {
        const char* name;
        double dead, maxFlow, available;
        double supplied, deficit, left;
        bool fails;
    } cases[] = {
        {"within the tolerance", 10.0, 10000.0, 11.98, 2.0, 0.0, 9.98, false},
        {"beyond it", 10.0, 10000.0, 11.97, 1.97, 0.03, 10.0, true},
        {"capped by the channel", 10.0, 0.5, 50.0, 1.339, 0.0, 48.661, false},
        {"no floor, not enough water", 0.0, 10000.0, 1.98, 1.98, 0.0, 0.0, false},
        {"below the floor", 10.0, 10000.0, 8.0, 0.0, 4.0, 8.0, true},
    };
    m.ChannelTargetDraft[6] = 24.0;
    for (int mo = 1; mo <= 12; ++mo) m.NodeYieldDistr(1, mo) = 1.0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m.NodeDeadStorage[1] = c.dead;
        // A cap of 0.5 lets 1.339 through in the month, so it is not in the units of the monthly
        // volumes. Water held back by the cap counts neither as deficit nor as failure.
        m.ChannelMaxFlow[6] = c.maxFlow;
        m.YieldFailureYears.fill(0);
        m.YearFailures.fill(0);
        m.NodeFailures.fill(0);
        EXPECT_NEAR(supply(6, c.available), c.supplied, kTight);
        EXPECT_NEAR(m.YieldSupplied(1, 1), c.supplied, kTight);
        // Below the floor the deficit includes the gap up to it: with 8 against a floor of 10, the
        // 2 asked and the 2 missing make 4. Without a floor, 1.98 is all there is; the shortfall
        // of 0.02 is tolerated and recorded as 0.
        EXPECT_NEAR(m.ChannelDeficit(6, 1), c.deficit, kTight);
        EXPECT_NEAR(left, c.left, kTight);
        EXPECT_EQ(m.YieldFailureYears(1, 1), c.fails ? 1 : 0);
        EXPECT_EQ(m.YearFailures(1, 1, 11), c.fails ? 1 : 0);
        for (int s = 1; s <= 11; ++s) EXPECT_EQ(m.NodeFailures(1, s), 0);
        EXPECT_NEAR(m.NodeSupplied(1, 1), 0.0, kTight);
    }
}

}  // namespace
}  // namespace vorta
