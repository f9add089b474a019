#include "yorn/engine/correction_passes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "yorn/engine/arc_network.h"
#include "yorn/engine/network_solution.h"
#include "yorn/engine/network_test_support.h"
#include "yorn/engine/out_of_kilter.h"
#include "yorn/engine/real4.h"
#include "yorn/engine/reservoir_volume.h"
#include "yorn/engine/routines.h"
#include "yorn/engine/state.h"
#include "yorn/engine/structure_flow.h"
#include "yorn/io/run_stop.h"

namespace yorn {
namespace {

using testing::NetworkBuilder;

class Names : public Routines {
public:
    void clock(EngineState&, std::string_view name) override { names.emplace_back(name); }
    long count(const std::string& name) const { return std::count(names.begin(), names.end(), name); }
    std::vector<std::string> names;
};

class Corrections : public ::testing::Test {
protected:
    void SetUp() override {
        s.services.routines = names;
        s.debug.level = 0;
        s.time.calendarMonth = 3;
        b.penalty(1, {0.0});
    }
    // Loss channel `channel` of the given type measured at external node `ref`.
    void lossChannel(int channel, int type, int ref, std::vector<double> row1, std::vector<double> row2) {
        Com08& l = s.com08;
        l.lossCount = 1;
        l.loss = Array1<int>(2);
        l.lossType = Array1<int>(2);
        l.lossRefNode = Array1<int>(2);
        l.loss[1] = channel;
        l.lossType[1] = type;
        l.lossRefNode[1] = ref;
        sizeMonthArrays(s);
        for (int j = 1; j <= 12; ++j) {
            l.lossRow1(1, j) = row1[static_cast<std::size_t>(j - 1)];
            l.lossRow2(1, j) = row2[static_cast<std::size_t>(j - 1)];
        }
    }
    std::string stop() { return testing::solutionStop(s); }

    std::ostringstream console;
    std::istringstream in;
    EngineState s{in, console};
    NetworkBuilder b{s};
    std::shared_ptr<Names> names = std::make_shared<Names>();
};

// Source -> node 1 (10 m3/s) -> loss channel 2 to the sink, the rest down channel 3.
TEST_F(Corrections, RatioLossSettlesOnTheSecondRound) {
    b.node(1);
    b.channel(1, 0, 1, 1);
    b.channel(2, 1, 0, 1);
    b.channel(3, 1, 0, 1);
    b.finish(30);
    b.bounds(1, {10, 10});
    b.bounds(3, {NetworkBuilder::unlimited()});
    std::vector<double> ratio(12, 0.5);
    ratio[static_cast<std::size_t>(3 - 1)] = 0.1;  // December, the third column from October
    s.time.calendarMonth = 12;
    lossChannel(2, 0, 1, ratio, std::vector<double>(12, 0.0));
    rssolv(s);
    EXPECT_EQ(b.flow(2), 1.0);
    EXPECT_EQ(b.flow(3), 9.0);
    EXPECT_EQ(names->count("CHLOSS"), 2);
    EXPECT_EQ(names->count("BFKILT"), 2);
    EXPECT_EQ(s.com23.passCount, 1);

    // Out of service the loss channel gets nothing.
    s.com15.inService[b.internal(2)] = 0;
    rssolv(s);
    EXPECT_EQ(b.flow(2), 0.0);
    EXPECT_EQ(b.flow(3), 10.0);
}

// A table loss feeding its own reference node: loss 10 - inflow never settles.
TEST_F(Corrections, OscillatingLossStopsAtTheSolverCallCap) {
    b.node(1);
    b.node(2);
    b.channel(1, 0, 1, 1);
    b.channel(2, 1, 2, 1);  // the loss channel, into its reference node 2
    b.channel(3, 2, 0, 1);
    b.finish(30);
    b.bounds(1, {NetworkBuilder::unlimited()});
    b.bounds(3, {NetworkBuilder::unlimited()});
    std::vector<double> inflow, loss;
    for (int j = 0; j < 12; ++j) {
        inflow.push_back(j);
        loss.push_back(10 - j);
    }
    lossChannel(2, 3, 2, inflow, loss);
    EXPECT_EQ(lossFlow(s, 1, 4.5), 5.5);
    EXPECT_EQ(stop(), " Error in Bounds Definition - Solution did not Converge");
    EXPECT_EQ(names->count("BFKILT"), maxSolverCalls);
    EXPECT_EQ(s.com23.passCount, 1);
    // Odd rounds saw 0 and asked for 10, even rounds the reverse; the last solve carried 10.
    EXPECT_EQ(b.flow(2), 10.0);
    EXPECT_EQ(s.comr4.bound(b.internal(2), 1), 0.0);
}

TEST_F(Corrections, TableLossIsNeverConvergedInTheFirstRound) {
    b.node(1);
    b.channel(1, 0, 1, 1);
    b.channel(2, 1, 0, 1);
    b.finish(30);
    lossChannel(2, 3, 1, {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    s.com17.channelFlow[b.internal(1)] = 25;
    s.comr4.bound(b.internal(2), 1) = 2.5;  // already the loss
    int pass = 0, c = 1;
    chloss(s, pass, c, 1);
    EXPECT_EQ(c, 0);
    c = 1;
    chloss(s, pass, c, 2);
    EXPECT_EQ(c, 1);
    EXPECT_EQ(s.comr4.bound(b.internal(2), 2), 2.5);
}

// Abstraction channel 1 into irrigation node 1, return channel 2 back to the sink.
TEST_F(Corrections, IrrigationReturnFlows) {
    b.node(1);
    b.channel(1, 0, 1, 1);
    b.channel(2, 1, 0, 1);
    b.finish(30);
    Com06& p = s.com06;
    p.count = 1;
    for (Array1<int>* a : {&p.abstraction, &p.returnChannel, &p.returnType}) *a = Array1<int>(2);
    p.abstraction[1] = 1;
    p.returnChannel[1] = 2;
    sizeMonthArrays(s);
    p.abstractionFactor(1, 3) = 4;
    p.returnFactor(1, 3) = 1;
    struct Case {
        int type;
        double abstraction, returned, expected;
        int c;
    } cases[] = {
        {1, 2, 0.5, 0.5, 1},   {2, 2, 0, 0, 1},         {2, 3.5, 0.5, 0.5, 1}, {2, 3.5, 0.49, 0.5, 0},
        {2, 3.5, 0.495, 0.5, 1}, {1, 2, 0.51, 0.5, 0}, {0, 2, 7, 7, 1},
    };
    for (const Case& k : cases) {
        p.returnType[1] = k.type;
        s.com17.channelFlow[b.internal(1)] = k.abstraction;
        s.com17.channelFlow[b.internal(2)] = k.returned;
        s.comr4.bound(b.internal(2), 1) = s.comr4.bound(b.internal(2), 2) = 7;
        int pass = 0, c = 1;
        dmrex(s, pass, c);
        EXPECT_EQ(s.comr4.bound(b.internal(2), 1), k.expected) << k.type << " " << k.abstraction;
        EXPECT_EQ(s.comr4.bound(b.internal(2), 2), k.expected) << k.type << " " << k.abstraction;
        EXPECT_EQ(c, k.c) << k.type << " " << k.returned;
    }
    // Once the feasibility round has run the returns stay as they are.
    p.returnType[1] = 1;
    int pass = 1, c = 1;
    dmrex(s, pass, c);
    EXPECT_EQ(s.comr4.bound(b.internal(2), 1), 7);
}

// Reservoir 1 (100/110/120 m, 0/10/30 million m3, start 115, split level 110) with 4 m3/s of
// inflow and an outlet over a type 3 weir (sill 110, length 0.1) solved at 0.5, far below what
// the weir passes. The inflow channel brings the 10 million m3 above 110 as well.
TEST_F(Corrections, LevelDependentOutletIsSimulatedThroughTheMonth) {
    const int r = b.reservoir(1, {100, 110, 120}, {0, 10, 30});
    b.zones({1000, -10, 20, 100}, 2);
    b.channel(1, 0, 1, 1);
    b.channel(2, 1, 0, 1);
    b.structure(2, 1, 0, 3, 110, 0, 0, 0.1);
    b.finish(30);
    b.zoneLevels(r, {120, 110, 105, 100});
    b.level(r, 115);
    const double month = 30 * 86400.0, above = 10e6 / month;
    b.bounds(1, {4 + above, 4 + above});
    b.bounds(2, {0.5, 0.5});
    auto weir = [](double h) { return real4(1.767f) * 0.1 * std::pow(h - 110, 1.5); };

    // The solve the feasibility round finds: the outlet's stored limits are not the weir's.
    arcgeo(s);
    EXPECT_EQ(s.com17.physicalUpper[b.internal(2)], weir(115));
    s.com17.physicalLower[b.internal(2)] = -NetworkBuilder::unlimited();
    s.com17.physicalUpper[b.internal(2)] = NetworkBuilder::unlimited();
    s.com23.passCount = 1;
    arcgeo(s);
    kilter(s);
    comput(s);
    ASSERT_EQ(b.flow(2), 0.5);
    EXPECT_NEAR(s.com17.level[r], 115 + 3.5 * month / 1e6 / 2, 1e-9);

    const MonthInSubSteps m = simulateSubSteps(s, r, {b.internal(2)});
    ASSERT_GE(m.steps.size(), 2u);
    ASSERT_LE(m.steps.size(), 100u);
    double seconds = 0, h = 115;
    for (const SubStep& step : m.steps) {
        EXPECT_EQ(step.startLevel, h);
        // The step's volume change is its mean net inflow over its length.
        EXPECT_NEAR(volumeFlow(s, step.endLevel, r, 1e6) - volumeFlow(s, step.startLevel, r, 1e6),
                    step.netInflow * step.seconds / 1e6, 1e-9);
        EXPECT_NEAR(step.netInflow, 4 - step.flow[0], 1e-12);
        EXPECT_LE(step.endLevel, 120);
        EXPECT_GE(step.endLevel, step.startLevel);  // inflow above the weir's flow: it fills
        seconds += step.seconds;
        h = step.endLevel;
    }
    EXPECT_NEAR(seconds, month, 1e-6);
    const double end = m.steps.back().endLevel, mean = m.meanFlow[0];
    EXPECT_LT(end, 118);  // the weir passes the inflow at 118
    EXPECT_GT(mean, weir(115));
    EXPECT_LT(mean, weir(end));

    int pass = 0, c = 1;
    feasbl(s, pass, c);
    EXPECT_EQ(pass, 1);
    EXPECT_EQ(c, 0);
    EXPECT_EQ(s.com17.physicalLower[b.internal(2)], mean);
    EXPECT_EQ(s.com17.physicalUpper[b.internal(2)], mean);
    // Re-solved with the outlet at its month's mean, and the level where the sub-steps left it.
    EXPECT_EQ(b.flow(2), mean);
    EXPECT_NEAR(s.com17.level[r], end, 1e-9);
    // The feasibility round runs once in a month's solution.
    c = 1;
    feasbl(s, pass, c);
    EXPECT_EQ(c, 1);
}

// The same outlet with dead storage at 114.9: the weir would draw it down, the sub-steps stop
// at dead storage.
TEST_F(Corrections, SubStepsKeepDeadStorage) {
    const int r = b.reservoir(1, {100, 110, 120}, {0, 10, 30});
    s.com03.deadLevel[r] = 114.9;
    b.zones({1000, -10, 20, 100}, 2);
    b.channel(1, 0, 1, 1);
    b.channel(2, 1, 0, 1);
    b.structure(2, 1, 0, 3, 110, 0, 0, 1.0);
    b.finish(30);
    b.zoneLevels(r, {120, 110, 105, 100});
    b.level(r, 115);
    s.com17.channelFlow[b.internal(1)] = 1 + 10e6 / (30 * 86400.0);
    const MonthInSubSteps m = simulateSubSteps(s, r, {b.internal(2)});
    double volume = 0;
    for (const SubStep& step : m.steps) {
        EXPECT_GE(step.endLevel, 114.9 - 1e-9);
        volume += step.netInflow * step.seconds / 1e6;
    }
    EXPECT_NEAR(volumeFlow(s, m.steps.back().endLevel, r, 1e6) - 20, volume, 1e-9);
    EXPECT_NEAR(m.steps.back().endLevel, 114.9, 1e-9);  // the weir passes only the inflow there
    EXPECT_NEAR(m.steps.back().flow[0], 1.0, 1e-9);
}

}  // namespace
}  // namespace yorn
