// The monthly loop on FX-CORE3 and its variants, against values derived by hand, and the water
// balance of every node and month of the last pass.

#include "vorta/simulation/simulation.h"

#include <gtest/gtest.h>

#include <cmath>

#include "vorta/model/model.h"
#include "vorta/platform/recording_ui.h"
#include "vorta/simulation/balance_check.h"
#include "vorta/simulation/scenario_builder.h"

namespace vorta {
namespace {

// Absolute tolerance: the expected values are exact by hand, while the run accumulates rounding in
// double arithmetic.
constexpr double kTight = 1e-9;

// Copies the array row by row into a flat vector. SameRunTwiceGivesTheSameResults needs real
// copies, because its second run writes into the same model arrays.
std::vector<double> cells(const Array2<double>& a) {
    std::vector<double> v;
    for (std::size_t i = 0; i < a.rows(); ++i)
        for (std::size_t k = 0; k < a.cols(); ++k)
            v.push_back(a(static_cast<std::ptrdiff_t>(i), static_cast<std::ptrdiff_t>(k)));
    return v;
}

// GoogleTest constructs the fixture anew for each test, so no model state carries over. Each
// Simulation is a local that refers to m and ui, and it is destroyed before them.
class SimulationTest : public ::testing::Test {
protected:
    Model m;
    RecordingUi ui;
};

// In the first 24 months 10 flows in, the demand takes 5 and the full dam evaporates the month's
// pan factor, so month 1 spills 10 - 5 - 0.81 = 4.19 and storage stays at 100.
TEST_F(SimulationTest, Core3FollowsTheHandDerivedMonths) {
    ScenarioBuilder::core3(m);
    m.RunCount = 7;
    Simulation sim(m, ui);
    sim.Simulate(1);

    const double spill3[12] = {4.19, 4.18, 4.17, 4.16, 4.12, 4.12, 4.12, 4.13, 4.15, 4.17, 4.19, 4.19};
    for (int i = 1; i <= 24; ++i) {
        SCOPED_TRACE(i);
        // Maps a month of the record to an index from 1 to 12: month 12 gives 12 and month 13
        // gives 1 again.
        const double pan = m.EvapPanFactor[(i - 1) % 12 + 1];
        EXPECT_NEAR(m.NodeStorage(2, i), 100.0, kTight);
        EXPECT_NEAR(m.NodeNetEvaporation(2, i), -pan, kTight);
        EXPECT_NEAR(m.ChannelFlow(3, i), spill3[(i - 1) % 12], kTight);
        EXPECT_NEAR(m.ChannelFlow(4, i), m.ChannelFlow(3, i) + 0.5, kTight);
        EXPECT_NEAR(m.ChannelFlow(2, i), 5.0, kTight);
        EXPECT_NEAR(m.ChannelFlow(1, i), 10.0, kTight);
    }
    // The third year brings an inflow of 2 instead of 10: 100 + 2 - 5 - 0.81 = 96.19, which is
    // below full supply, so the spill channel is dry.
    EXPECT_NEAR(m.NodeStorage(2, 25), 96.19, kTight);
    EXPECT_NEAR(m.NodeNetEvaporation(2, 25), -0.81, kTight);
    EXPECT_NEAR(m.ChannelFlow(3, 25), 0.0, kTight);
    // Evaporation follows the storage at the start of the month: 0.82 x 96.19 / 100 = 0.788758.
    // The storage is then 96.19 + 2 - 5 - 0.788758 = 92.401242.
    EXPECT_NEAR(m.NodeStorage(2, 26), 92.401242, kTight);
    EXPECT_NEAR(m.NodeNetEvaporation(2, 26), -0.788758, kTight);

    EXPECT_EQ(m.RestrictionMonths(2, 0), 36);
    for (int j = 1; j <= 3; ++j)
        for (int s = 0; s <= 11; ++s) EXPECT_EQ(m.NodeFailures(j, s), 0) << j << " " << s;
    EXPECT_EQ(m.RunCount, 8);
    EXPECT_EQ(m.PassCount, 5);
    // The calendar is left one month past the end of the 36-month record, not on its last month.
    EXPECT_EQ(m.CurrentYear, 1993);
    EXPECT_EQ(m.MonthOfYear, 1);
    // 36 months at 5 make 180, and supply equals demand because storage covers the weak third
    // year.
    EXPECT_NEAR(m.DemandByType(2, 1), 180.0, kTight);
    EXPECT_NEAR(m.SupplyByType(2, 1), 180.0, kTight);
    EXPECT_TRUE(ui.calls().empty());  // the loop has no messages of its own
}

// Nodes are worked in number order. With the dam as node 1, its first pass sees no upstream water:
// 100 - 5 - 0.81 = 94.19. A later pass finds the inflow of 10 from the pass before, and the dam is
// full again.
TEST_F(SimulationTest, ReversedNumberingFillsTheDamOnePassLater) {
    ScenarioBuilder::core3(m, true);
    Simulation sim(m, ui);
    sim.Simulate(1);
    // In pass 1 the spill of node 2 has not reached node 1 yet.
    EXPECT_NEAR(m.NodeStoragePass1(1, 1), 94.19, kTight);
    EXPECT_NEAR(m.NodeStorage(1, 1), 100.0, kTight);
    EXPECT_NEAR(m.NodeStorage(1, 24), 100.0, kTight);
}

// Before month 13 the dam holds nothing and evaporates nothing, so the spill channel passes 10 - 5
// = 5.
TEST_F(SimulationTest, ReservoirOperationBuildsTheDamAtItsStartMonth) {
    ScenarioBuilder::core3(m);
    m.ResOp = true;
    m.NodeStartMonthIndex[2] = 13;
    m.NodeStartStorage[2] = 50.0;
    Simulation sim(m, ui);
    sim.Simulate(1);
    for (int i = 1; i <= 12; ++i) {
        EXPECT_NEAR(m.ChannelFlow(3, i), 5.0, kTight) << i;
        EXPECT_NEAR(m.NodeStorage(2, i), 0.0, kTight) << i;
    }
    // The dam starts half full, which halves the evaporation to 0.81 x 0.5 = 0.405. Month 13 then
    // ends at 50 + 10 - 5 - 0.405 = 54.595.
    EXPECT_NEAR(m.NodeNetEvaporation(2, 13), -0.405, kTight);
    EXPECT_NEAR(m.NodeStorage(2, 13), 54.595, kTight);
    expectBalance(m, "reservoir operation");
}

// Reconnaissance makes a single pass where the ordinary run makes five.
TEST_F(SimulationTest, ReconnaissanceRunsOncePerRecord) {
    ScenarioBuilder::core3(m);
    m.Recce = true;
    Simulation sim(m, ui);
    sim.Simulate(1);
    EXPECT_EQ(m.PassCount, 1);
    EXPECT_EQ(m.PassNumber, 1);
    // Inflow channels do not count: the dam's own inflow is 0.
    for (int i = 1; i <= m.MonthCount; ++i) EXPECT_EQ(m.NodeTotalInflow(2, i), 0.0) << i;
    EXPECT_NEAR(m.NodeTotalInflow(1, 1), 10.0, kTight);
}

TEST_F(SimulationTest, MoreThan99YearsIsRefusedBeforeAnyPass) {
    // Both end years count, so 1900 to 1999 is 100 years, one more than kMaxYears.
    ScenarioBuilder b(m, 1900, 1999);
    const int n = b.node("Only");
    b.channel(1, "SPL", n, 0);
    b.build();
    b.inflow(n, 3.0);
    m.RunCount = 2;
    Simulation sim(m, ui);
    try {
        sim.Simulate(1);
        FAIL() << "no error";
    } catch (const RunError& e) {
        EXPECT_STREQ(e.what(), "The run has 100 years; at most 99 years can be simulated.");
    }
    // An untouched run counter, pass number and channel flow show that the refusal comes before
    // the run changes these results.
    EXPECT_EQ(m.RunCount, 2);
    EXPECT_EQ(m.PassNumber, 0);
    for (int i = 1; i <= m.MonthCount; ++i) ASSERT_EQ(m.ChannelFlow(1, i), 0.0);
}

// Reuses one Simulation and one model, so anything the first run left behind that feeds into the
// second would show. The comparison is exact, without a tolerance, because identical arithmetic
// must give identical doubles.
TEST_F(SimulationTest, SameRunTwiceGivesTheSameResults) {
    ScenarioBuilder::core3(m);
    Simulation sim(m, ui);
    sim.Simulate(1);
    const std::vector<double> first = cells(m.ChannelFlow);
    const std::vector<double> storage = cells(m.NodeStorage);
    sim.Simulate(1);
    EXPECT_EQ(cells(m.ChannelFlow), first);
    EXPECT_EQ(cells(m.NodeStorage), storage);
}

// One dam (FSC 100, FSA 10, power 1) spilling out of the network, October 2000, pan factor 1.
struct NodeCase {
    const char* name;
    // Applied after the network is built and before the run, so a case can override what the
    // builder set.
    void (*setUp)(Model&);
    double spill, storage, netEvaporation, urbanRunoff, developedInflow;
};

// A run-of-river node with 2 km2 of town, 25 % of it impervious.
void urbanNode(Model& m, double rain) {
    m.NodeFSC[1] = 0.0;
    m.NodeUrbanArea[1] = 2.0;
    m.NodeImperviousPct[1] = 25.0;
    m.NodeRainfall(1, 1) = rain;
}

// Depths are in mm and areas in km2, so depth x area / 1000 gives million m3. On the full dam of
// 10 km2, 30 mm evaporates 0.3, leaving 0.7 of an inflow of 1.0 to spill.
const NodeCase kNodeCases[] = {
    {"spill 1.0, E -0.3",
     [](Model& m) {
         m.NodeNaturalInc(1, 1) = 1.0;
         m.NodeEvaporation(1, 1) = 30.0;
     },
     0.7, 100.0, -0.3, 0.0, 1.0},
    {"spill 1.0, E -1.5 returns the spill",
     [](Model& m) {
         m.NodeNaturalInc(1, 1) = 1.0;
         m.NodeEvaporation(1, 1) = 150.0;
     },
     0.0, 99.5, -1.5, 0.0, 1.0},
    {"rain on a full dam spills", [](Model& m) { m.NodeRainfall(1, 1) = 30.0; }, 0.3, 100.0, 0.3, 0.0, 0.0},
    {"urban runoff 50 mm on 2 km2 at 25 %", [](Model& m) { urbanNode(m, 50.0); }, 0.015, 0.0, 0.0, 0.015,
     0.0},
    {"urban runoff 20 mm", [](Model& m) { urbanNode(m, 20.0); }, 0.0, 0.0, 0.0, 0.0, 0.0},
    {"zero start storage evaporates nothing",
     [](Model& m) {
         m.ResOp = true;
         m.NodeStartMonthIndex[1] = 1;
         m.NodeNaturalInc(1, 1) = 10.0;
         m.NodeEvaporation(1, 1) = 100.0;
     },
     0.0, 10.0, 0.0, 0.0, 10.0},
    {"negative developed inflow",
     [](Model& m) {
         m.GushForestry = false;
         m.NodeDiffuseScenario(1, 1) = 1.0;
         m.NodeHydroParams(1, 2) = 1.0;
         m.NodeAffReduction(1, 1) = 5.0;
         m.NodeNaturalInc(1, 1) = 2.0;
     },
     0.0, 100.0, 0.0, 0.0, 0.0},
    {"evaporation beyond the water held",
     [](Model& m) {
         m.ResOp = true;
         m.NodeStartMonthIndex[1] = 1;
         m.NodeStartStorage[1] = 1.0;
         m.NodeEvaporation(1, 1) = 20000.0;
     },
     0.0, 0.0, -1.0, 0.0, 0.0},
};

TEST_F(SimulationTest, NodeStepCases) {
    for (const NodeCase& c : kNodeCases) {
        SCOPED_TRACE(c.name);
        // A new model for each case keeps one case's settings out of the next; the fixture's m is
        // not used here.
        Model model;
        ScenarioBuilder b(model, 2000, 2000);
        b.node("Dam");
        b.dam(1, 100.0, 10.0, 0.0, 1.0);
        b.channel(1, "SPL", 1, 0);
        b.build();
        // With a pan factor of 1 the evaporation depths in the table apply unscaled, which keeps
        // the hand arithmetic simple.
        model.EvapPanFactor[1] = 1.0;
        c.setUp(model);
        Simulation sim(model, ui);
        sim.Simulate(1);
        // The spill channel is the dam's sole outflow, so the node's spill and the channel's flow
        // must agree.
        EXPECT_NEAR(model.NodeSpill(1, 1), c.spill, 1e-12);
        EXPECT_NEAR(model.ChannelFlow(1, 1), c.spill, 1e-12);
        EXPECT_NEAR(model.NodeStorage(1, 1), c.storage, 1e-12);
        EXPECT_NEAR(model.NodeNetEvaporation(1, 1), c.netEvaporation, 1e-12);
        EXPECT_NEAR(model.UrbanRunoffGain(1, 1), c.urbanRunoff, 1e-12);
        EXPECT_NEAR(model.NodeCurrentInflow(1, 1), c.developedInflow, 1e-12);
        expectBalance(model, c.name);
    }
}

// Variants on which the balance must close to the last digit.
struct BalanceCase {
    const char* name;
    void (*change)(Model&);
    // Swaps the node numbers, so the dam becomes node 1. The change functions that address the dam
    // as node 2 fit the normal numbering and leave this false.
    bool reversed = false;
};

const BalanceCase kBalanceCases[] = {
    {"core3", [](Model&) {}},
    {"drought shortfall",
     [](Model& m) {
         // The demand of 12 exceeds the normal inflow of 10 throughout, so the dam is already
         // drawn down when the inflow stops in month 25.
         for (int i = 25; i <= 36; ++i) m.NodeNaturalInc(1, i) = 0.0;
         for (int i = 1; i <= 36; ++i) m.ChannelDemandSeries(2, i) = 12.0;
     }},
    {"reversed", [](Model&) {}, true},
    {"reservoir operation",
     [](Model& m) {
         m.ResOp = true;
         m.NodeStartMonthIndex[2] = 13;
         m.NodeStartStorage[2] = 50.0;
     }},
    {"dams 1.2", [](Model& m) { m.CategoryFactor[kDamsFactor] = 1.2; }},
    {"rain on a full dam that is not spilling",
     [](Model& m) {
         // An inflow of 5 just meets the demand of 5, so nothing would spill without rain. 300 mm
         // on 10 km2 adds 3.0, well above the evaporation, and this surplus has to leave a full
         // dam.
         for (int i = 1; i <= 36; ++i) {
             m.NodeNaturalInc(1, i) = 5.0;
             m.NodeRainfall(2, i) = 300.0;
         }
     }},
    {"losses",
     [](Model& m) {
         // LO1 (10 %) and LO2 (3.0, more than is left in 1992) take from the dam after the demand
         m.ChannelTypeNo[5] = 20;
         m.ChannelScenario[5] = 10.0;
         m.NodeOutChannels(2, 2) = 5;
         m.ChannelTypeNo[6] = 21;
         m.ChannelScenario[6] = 1.0;
         m.NodeOutChannels(2, 3) = 6;
         for (int i = 1; i <= 36; ++i) m.ChannelDemandSeries(6, i) = 3.0;
     }},
    {"evaporation beyond the water held",
     [](Model& m) {
         for (int i = 25; i <= 36; ++i) m.NodeNaturalInc(1, i) = 0.0;
         // Evaporation is indexed by month of the year, 1 to 12, unlike the inflow series, which
         // runs over the months of the record.
         for (int k = 1; k <= 12; ++k) m.NodeEvaporation(2, k) = 4000.0;
     }},
};

TEST_F(SimulationTest, WaterBalanceClosesAtEveryNodeAndMonth) {
    for (const BalanceCase& c : kBalanceCases) {
        Model model;
        ScenarioBuilder::core3(model, c.reversed);
        // The match is on the case's name, so renaming that table entry without this string would
        // skip the step its change function depends on.
        if (std::string(c.name) == "losses") {
            // two more channels at the dam
            model.MaxChannelNo = 6;
            // Must precede c.change, which writes entries for channels 5 and 6.
            Initialisedatastructure2(model, 6);
            model.ChannelRecord(5, 1) = 5;
            model.ChannelRecord(6, 1) = 6;
        }
        c.change(model);
        Simulation sim(model, ui);
        sim.Simulate(1);
        expectBalance(model, c.name);
        // The balance could also close with a negative storage, so that is ruled out separately.
        // The loop starts at index 0 to include the value before month 1.
        for (int j = 1; j <= model.NodeCount; ++j)
            for (int i = 0; i <= model.MonthCount; ++i) ASSERT_GE(model.NodeStorage(j, i), 0.0) << c.name;
    }
}

// In the first 24 months the dam loses 2 a month plus at most 0.88 of evaporation, so at least 100
// - 24 x 2.88 = 30.9 is left, above the floor of 10. The third year asks for 144 without any
// inflow, so it must fail, while the first year must not.
TEST_F(SimulationTest, DroughtStopsSupplyAtTheFloor) {
    ScenarioBuilder::core3(m);
    for (int i = 25; i <= 36; ++i) m.NodeNaturalInc(1, i) = 0.0;
    for (int i = 1; i <= 36; ++i) m.ChannelDemandSeries(2, i) = 12.0;
    Simulation sim(m, ui);
    sim.Simulate(1);
    // Withdrawals stop at dead storage; evaporation may take the dam below it.
    double lowest = 100.0;
    for (int i = 25; i <= 36; ++i) lowest = std::min(lowest, m.NodeStorage(2, i));
    EXPECT_LT(lowest, 10.0);
    EXPECT_GT(m.NodeFailures(2, 1), 0);
    EXPECT_GT(m.YearFailures(2, 3, 1), 0);
    EXPECT_EQ(m.YearFailures(2, 1, 1), 0);
    for (int i = 25; i <= 36; ++i) {
        // A short month's deficit is what the supply lacks; below the floor the lack is larger.
        const double supply = m.ChannelFlow(2, i), deficit = m.ChannelDeficit(2, i);
        EXPECT_GE(supply, 0.0) << i;
        EXPECT_GE(supply + deficit, 12.0 - kTight) << i;
        // The exact sum is checked where something was supplied. With no supply the deficit may
        // exceed 12, because it then also counts the water needed to get back to the floor.
        if (supply > 0.0) {
            EXPECT_NEAR(supply + deficit, 12.0, kTight) << i;
        }
    }
}

}  // namespace
}  // namespace vorta

namespace vorta {
namespace {

// Fake steps that report what they were asked and give fixed answers.
struct Calls {
    // The value -1 means that no sequence was read; the other counters start at 0.
    int gush = 0, acru = 0, aliens = 0, groundwater = 0, stochastic = -1, results = 0;
    int passAtResults = 0;
};

class FakeForest : public ForestReduction {
public:
    explicit FakeForest(Calls& c) : c_(c) {}
    // The comma operator counts the call first and then returns the fixed answer.
    double GushForestReduction(Model&, int, int) override { return ++c_.gush, 0.5; }
    double AcruForestReduction(Model&, int, int) override { return ++c_.acru, 0.25; }

private:
    Calls& c_;
};

class FakeAliens : public AlienVegetation {
public:
    explicit FakeAliens(Calls& c) : c_(c) {}
    AlienReduction AlienVegReduction(Model&, int, int) override {
        ++c_.aliens;
        return {0.2, 0.1};
    }

private:
    Calls& c_;
};

class FakeGroundwater : public Groundwater {
public:
    explicit FakeGroundwater(Calls& c) : c_(c) {}
    void GroundwaterBalance(Model&, int, int, double& abstraction) override {
        ++c_.groundwater;
        // Checks the promise made to real groundwater steps that abstraction arrives at 0, so
        // nothing carries over from an earlier month or node.
        EXPECT_EQ(abstraction, 0.0);
        abstraction = 1.0;
    }

private:
    Calls& c_;
};

class FakeStochastic : public StochasticFlows {
public:
    explicit FakeStochastic(Calls& c) : c_(c) {}
    void ReadStochFlows(Model&, int sequence) override { c_.stochastic = sequence; }

private:
    Calls& c_;
};

class FakeResults : public RunResults {
public:
    explicit FakeResults(Calls& c) : c_(c) {}
    void afterPasses(Model& m) override {
        ++c_.results;
        // Records the pass number at the moment of the call, which lets a test check that the
        // results step comes after the last pass.
        c_.passAtResults = m.PassNumber;
    }

private:
    Calls& c_;
};

class SimulationStepsTest : public ::testing::Test {
protected:
    // Replaces steps the Simulation holds, so call it before Simulate. The Simulation owns the
    // fakes, but they refer to the fixture's calls, which outlives a Simulation local to the test.
    void install(Simulation& sim) {
        sim.setForestReduction(std::make_unique<FakeForest>(calls));
        sim.setAlienVegetation(std::make_unique<FakeAliens>(calls));
        sim.setGroundwater(std::make_unique<FakeGroundwater>(calls));
        sim.setStochasticFlows(std::make_unique<FakeStochastic>(calls));
        sim.setRunResults(std::make_unique<FakeResults>(calls));
    }
    Model m;
    RecordingUi ui;
    Calls calls;
};

TEST_F(SimulationStepsTest, ReductionsAndGroundwaterLowerTheUpperNodesInflow) {
    ScenarioBuilder::core3(m);
    // Node 1 alone gets a catchment area and diffuse areas, which is why the call counts below are
    // 5 passes x 36 months for one node.
    m.NodeCatchmentArea[1] = 10.0;
    m.NodeDiffuseScenario(1, 1) = 2.0;
    m.NodeDiffuseScenario(1, 4) = 1.0;
    m.NodeHydroParams(1, 5) = 1.0;
    m.CategoryFactor[kAfforestationFactor] = 0.5;
    m.CategoryFactor[kAliensFactor] = 1.0;
    m.GroundWater = true;
    m.NodeGWParam[1] = 1.0;
    Simulation sim(m, ui);
    install(sim);
    sim.Simulate(3);
    // Gush gives 0.5, stored x 2 x 0.5; aliens 0.2 upland and 0.1 riparian, x 2 x 1; groundwater 1.0
    EXPECT_NEAR(m.NodeAffReduction(1, 1), 0.5, kTight);
    EXPECT_NEAR(m.AlienUplandUse(1, 1), 0.4, kTight);
    // The total is 7.9: the inflow of 10 less 1.0 groundwater, 0.5 afforestation, 0.4 upland and
    // 0.2 riparian alien use.
    EXPECT_NEAR(m.NodeCurrentInflow(1, 1), 10.0 - 1.0 - 0.5 - 0.4 - 0.2, kTight);
    // With the fake results step installed, this holds the sum of the 36 monthly reductions, 18,
    // not their average of 0.5.
    EXPECT_NEAR(m.NodeAffMean[1], 36 * 0.5, 1e-9);
    EXPECT_EQ(calls.gush, 5 * 36);
    EXPECT_EQ(calls.acru, 0);
    EXPECT_EQ(calls.aliens, 5 * 36);
    EXPECT_EQ(calls.groundwater, 5 * 36);
    EXPECT_EQ(calls.stochastic, -1);
    EXPECT_EQ(calls.results, 1);
    EXPECT_EQ(calls.passAtResults, 5);
    expectBalance(m, "reductions");
}

// The areas and the groundwater parameter are set, so the switched-off options alone keep the
// steps from being asked. Turning Gush off does not bring in the Acru step instead.
TEST_F(SimulationStepsTest, StepsAreNotAskedWithoutTheirOptions) {
    ScenarioBuilder::core3(m);
    m.NodeCatchmentArea[1] = 10.0;
    m.NodeDiffuseScenario(1, 1) = 2.0;
    m.GushForestry = false;
    m.AlienVeg = false;
    m.StochasticRun = true;
    m.NodeGWParam[1] = 1.0;  // "Ground water" not ticked
    Simulation sim(m, ui);
    install(sim);
    sim.Simulate(4);
    EXPECT_EQ(calls.gush + calls.acru + calls.aliens + calls.groundwater, 0);
    // The sequence number given to Simulate reaches the stochastic step unchanged.
    EXPECT_EQ(calls.stochastic, 4);
    EXPECT_NEAR(m.NodeCurrentInflow(1, 1), 10.0, kTight);
}

TEST_F(SimulationStepsTest, ReturnFlowsReachTheirNodeInTheSamePassOrTheNext) {
    ScenarioBuilder b(m, 1990, 1990);
    const int top = b.node("Top");
    const int dam = b.node("Dam");
    b.dam(dam, 100.0, 10.0, 0.0, 1.0);
    b.channel(1, "SPL", top, dam);
    b.channel(2, "RUR", dam, 0);
    b.channel(3, "SPL", dam, 0);
    b.build();
    b.inflow(top, 10.0);
    b.demand(2, 5.0);
    b.returnFlow(2, 20.0, top);  // back upstream: seen one pass later
    Simulation sim(m, ui);
    sim.Simulate(1);
    // 20 % of the supplied 5 returns, which is 1.0. Top is worked before the dam, so it picks up
    // the return of the pass before, and its outflow settles at 10 + 1 = 11.
    EXPECT_NEAR(m.ChannelReturnFlow(2, 1), 1.0, kTight);
    EXPECT_NEAR(m.NodeReturnInflow(top, 1), 1.0, kTight);
    EXPECT_NEAR(m.ChannelFlow(1, 1), 11.0, kTight);
    // Twelve months at 1.0 add up to 12 for the one-year record.
    EXPECT_NEAR(m.NodeReturnMean[top], 12.0, 1e-9);
    expectBalance(m, "return flows");
}

#ifdef VORTA_CHECKED_INDEX
// Hands out one unit more than the node has and leaves -1. Flow and remainder still add up to the
// water that came in, so the negative remainder itself has to be caught.
void makesWater(Simulation& sim, int, int month, double& available) {
    sim.model().ChannelFlow(sim.model().CurrentChannel, month) = available + 1.0;
    available = -1.0;
}

TEST_F(SimulationStepsTest, CheckedBuildsStopARoutineThatLeavesTheNodeBelowZero) {
    ScenarioBuilder::core3(m);
    Simulation sim(m, ui);
    // Set after construction, because the constructor registers the regular routines and this call
    // must override the one for type 1.
    sim.setSupplyRoutine(1, makesWater);
    // EXPECT_DEATH runs the statement in a child process and matches the text against its error
    // output, so the abort does not end the test program.
    EXPECT_DEATH(sim.Simulate(1), "left available -1");
}
#endif

}  // namespace
}  // namespace vorta
