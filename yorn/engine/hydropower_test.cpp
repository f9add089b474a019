/*
 * Checks the hydropower functions against values worked out by hand for one plant on a small
 * network. The direct tests fix levels, flows and the pass number in the engine state, call a
 * function and read back bounds, plant results, arcs or message text. The demand tests follow the
 * control channel's flow from one trial to the next, and the month tests let the real solver run
 * its passes, so that bounds, energy and adjustments act on one another. The pass number has to be
 * in place before a call, since later passes reuse remembered values and apply stricter checks.
 */
#include "yorn/engine/hydropower.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "yorn/engine/engine_test_support.h"
#include "yorn/engine/hydropower_test_support.h"
#include "yorn/engine/network_solution.h"
#include "yorn/engine/real4.h"
#include "yorn/engine/state.h"
#include "yorn/engine/unit_numbers.h"
#include "yorn/io/run_stop.h"

namespace yorn {
namespace {

using testing::PlantFixture;
using testing::RulePlanning;

// On P1's flat curve A(h) is h x 0.9 x 9.812 x 0.001. The last two factors are single-precision
// values, which is why A(100) is 0.88308007 and not exactly 0.88308.
constexpr double kA = 0.8830800666632888;       // A(100) of P1
constexpr double kQr = 10.191600036621093;      // its reference discharge
// Equal to 9 / A(100), about 1.3E-6 above kQr, so a tolerance of 1E-9 tells the two apart.
constexpr double kQmax = 10.191601350494107;    // its largest flow at head 100
constexpr double kQlow = 9.115644192549643;     // sqrt(80 / 100) x Qr

// An engine state with dbg.out open in a scratch folder.
class WithDbg : public testing::DbgStateTest {
protected:
    WithDbg() : DbgStateTest(-3) {}
    static bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
};

// Takes P1's channel and its reservoir's levels from the engine state at the moment of the call,
// so a test can change the state and simply call again.
class Hydropower : public WithDbg {
protected:
    void powcon() {
        const int ch = f.channel(1);
        // The qualified name is needed because this member function hides the free one.
        yorn::powcon(s, f.r, 1, ch, s.com17.startLevel[f.r], s.com17.level[f.r]);
    }
    // head may raise the two levels it is given, so it works on copies here and the state keeps
    // its own.
    double headAt(double q) {
        double l1 = s.com17.startLevel[f.r], l2 = s.com17.level[f.r];
        return head(s, f.r, 1, l1, l2, q);
    }

    PlantFixture f{s};
};

TEST_F(Hydropower, PlantOneAtHeadHundred) {
    EXPECT_NEAR(f.p1().Qr(), kQr, 1e-9);
    EXPECT_NEAR(f.p1().A(100.0), kA, 1e-9);
    // The tailwater line goes on beyond its last point (101, 1) at the same slope: level 115 gives
    // tailwater 15 and level 120 gives 20, so the net head stays 100.
    for (double level : {101.0, 115.0, 120.0}) {
        f.b.level(f.r, level);
        EXPECT_DOUBLE_EQ(headAt(5.0), 100.0) << level;
    }
    double qmax = 0.0;
    evqmax(s, qmax, 1, 100.0, 115.0, 115.0);
    EXPECT_NEAR(qmax, kQmax, 1e-9);
}

TEST_F(Hydropower, BoundsOfThePowerChannel) {
    // Index 10 is the calendar month that the fixture sets; a value stored under another month
    // would have no effect here.
    f.p1().minRelease[10] = 1.0;
    f.p1().a1 = 0.0;  // not generating
    f.pass(0);
    powcon();
    // With no generation there is no turbine limit, and the upper bound is the single-precision
    // value nearest to 1.0E15. The minimum release alone then sets bounds 2 and 3.
    EXPECT_EQ(f.bound(1, 1), 999999986991104.0);
    EXPECT_EQ(f.bound(1, 2), 1.0);
    EXPECT_EQ(f.bound(1, 3), 1.0);
    EXPECT_EQ(f.bound(1, 4), 0.0);

    f.p1().a1 = 10.0;
    f.p1().minRelease[10] = 0.0;
    powcon();
    EXPECT_NEAR(f.bound(1, 1), kQmax, 1e-9);
    EXPECT_EQ(f.bound(1, 2), 0.0);

    f.p1().minPower[10] = 2.0;
    f.p1().minRelease[10] = 1.0;
    powcon();
    // The firm flow is 2 / A(100) = 2.2648, more than the minimum release of 1, so it sets bound 2
    // while bound 3 stays at the release.
    EXPECT_NEAR(f.bound(1, 2), 2.2648003001098016, 1e-9);
    EXPECT_EQ(f.bound(1, 3), 1.0);
    EXPECT_EQ(f.bound(1, 4), 0.0);
    EXPECT_EQ(console.str(), "");
}

TEST_F(Hydropower, FirmFlowInALaterPassFollowsTheLevelItLeaves) {
    f.tailwater(3, {0, 1}, {0, 0});  // head = mean level
    f.p1().minPower[10] = 50.0;
    // A later pass takes this remembered flow as bound 1. It is far above what the plant could use
    // at head 115, so a freshly computed limit would fail the last check.
    f.p1().qmax = 100.0;
    f.pass(2);
    powcon();
    // Releasing Qd over 30 days takes the level to 115 - 0.01296 Qd, the mean to 115 - 0.00648 Qd,
    // and Qd = 50 / A(mean): the root of 0.00648 k Qd^2 - 115 k Qd + 50 = 0, k = A(h) / h.
    const double k = 0.9 * real4(9.812f) * real4(0.001f);
    // The reservoir holds 200 million m3 per metre here and 1 m3/s over 30 days is 2.592 million
    // m3, hence the 0.01296 m. The smaller root, about 49.37, is the one wanted; the start level
    // alone would give about 49.23.
    const double root = (115 * k - std::sqrt(115 * k * 115 * k - 4 * 0.00648 * k * 50)) / (2 * 0.00648 * k);
    EXPECT_NEAR(f.bound(1, 2), root, 1e-5);
    EXPECT_GT(std::fabs(f.bound(1, 2) - 50.0 / (115 * k)), 0.1);  // not the start level's flow
    EXPECT_EQ(f.bound(1, 1), 100.0);  // the remembered largest flow
}

TEST_F(Hydropower, RoundsOnDbgAboveDebugOne) {
    s.debug.level = 2;
    powcon();
    const std::string text = dbg();
    EXPECT_TRUE(has(text, " RESERVOIR # :    1 CHANNEL # :    1 QMAX :   10.1916     HEAD :   100.000    ")) << text;
}

TEST_F(Hydropower, HeadBelowTheLowestGivesNoGeneration) {
    f.tailwater(1, {0, 100}, {40, 40});  // head 115 - 40 = 75, below 80
    powcon();
    // powcon still leaves the channel the reference discharge scaled to the lowest head, although
    // hydpot credits no generation at head 75.
    EXPECT_NEAR(f.bound(1, 1), kQlow, 1e-9);
    f.flow(1) = 5.0;
    int c = 1;
    // Both outputs start at -1 so that the checks below show hydpot has written them. The largest
    // flow at this head is 0, so a flow of 5 already counts as running over it.
    double e = -1.0, over = -1.0;
    hydpot(s, c, e, over);
    EXPECT_EQ(f.p1().energy, 0.0);
    EXPECT_EQ(f.p1().capacity, 0.0);
    EXPECT_EQ(f.p1().qmax, 0.0);
    EXPECT_EQ(e, 0.0);
    EXPECT_EQ(over, 1.0);
}

TEST_F(Hydropower, LevelsAreRaisedForTheHeadOnly) {
    // The start and current levels below both lie under this one, so the head is taken at 105 for
    // each of them. Writing the raised levels back would change the month's storage, which the
    // last checks rule out.
    s.com03.deadLevel[f.r] = 105.0;
    s.com17.startLevel[f.r] = 95.0;
    s.com17.level[f.r] = 98.0;
    f.pass(1);
    powcon();
    EXPECT_NEAR(f.bound(1, 1), kQmax, 1e-9);  // at mean level 105, head 100
    int c = 1;
    double e = 0.0, over = 0.0;
    hydpot(s, c, e, over);
    adjbds(s);
    EXPECT_EQ(s.com17.startLevel[f.r], 95.0);
    EXPECT_EQ(s.com17.level[f.r], 98.0);
    EXPECT_NEAR(f.bound(1, 1), kQmax, 1e-9);
}

TEST_F(Hydropower, TailwaterKinds) {
    f.tailwater(1, {0, 100}, {10, 20});
    f.flow(2) = 10.0;  // the companion
    f.pass(1);
    // The plant's flow of 50 gives a tailwater of 10 + 50 x 10 / 100 = 15. From the second pass on
    // the companion's 10 is added, and 60 gives 16.
    EXPECT_DOUBLE_EQ(headAt(50.0), 115.0 - 15.0);
    f.pass(2);
    EXPECT_DOUBLE_EQ(headAt(50.0), 115.0 - 16.0);
    f.p1().b1 = 200.0;
    // The head stops at a small positive floor, 1.0E-6 in single precision, instead of going
    // negative.
    EXPECT_EQ(headAt(50.0), 9.999999974752427E-7);
}

TEST(HydropowerHead, KindTwoReadsTheDownstreamReservoirsStartLevel) {
    std::istringstream in;
    std::ostringstream out;
    EngineState s(in, out);
    testing::NetworkBuilder b(s);
    b.penalty(1, {0.0});
    const int up = b.reservoir(1, {100, 120}, {0, 100});
    const int down = b.reservoir(2, {50, 100}, {0, 100});
    b.channel(1, 1, 2, 1);
    b.finish(30);
    b.level(up, 115);
    b.level(down, 90);
    s.com17.level[down] = 60;  // not the current level
    s.com05.count = 1;
    s.com05.channel = Array1<int>(2);
    s.com05.channel[1] = 1;
    s.com05.companion = Array1<int>(2);
    s.comr5.plant = Array1<PowerPlant>(2);
    PowerPlant& p = s.comr5.plant[1];
    p.tailwaterKind = 2;
    p.tailwaterPoints = 2;
    p.tailwaterX[1] = 0;
    p.tailwaterX[2] = 200;
    p.tailwaterY[1] = 0;
    p.tailwaterY[2] = 100;
    double l1 = 115, l2 = 115;
    // Start level 90 on the line from (0, 0) to (200, 100) gives 45. The downstream reservoir's
    // current level of 60 would give 30, and the flow of 5 only 2.5.
    EXPECT_DOUBLE_EQ(head(s, up, 1, l1, l2, 5.0), 115.0 - 45.0);
}

TEST_F(Hydropower, InvalidPlantDataStop) {
    struct Case {
        const char* what;
        int kind;
        int from;  // the power channel's from-node, internal
    } cases[] = {{"tailwater kind 0", 0, 1}, {"tailwater kind 4", 4, 1}, {"kind 2 into a junction", 2, 1},
                 {"from a junction", 3, 2}};
    // Node 2 is the junction J. It is where channel 1 ends, which makes kind 2 invalid, and as a
    // from-node it is no reservoir for a plant to draw on.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        f.p1().tailwaterKind = c.kind;
        try {
            yorn::powcon(s, c.from, 1, f.channel(1), 115.0, 115.0);
            ADD_FAILURE() << "the run went on";
        } catch (const RunStop& stop) {
            ASSERT_EQ(stop.lines().size(), 3u);
            EXPECT_EQ(stop.lines()[0], " *** ERROR *** : SUBR. POWCON ");
            EXPECT_EQ(stop.lines()[1], " POWER CHANNEL DATA ARE NOT VALID ");
            EXPECT_EQ(stop.lines()[2], " CHANNEL NO. =            1");
        }
    }
}

TEST_F(Hydropower, AnIterationThatFlipsStopsAfterAHundredRounds) {
    // Any flow above 9.2 backs the tailwater up over the head; at Qlow the head is 115.
    f.tailwater(1, {9.2, 9.3}, {0, 100});
    // Each round takes the head from the last flow and a new flow from that head. At head 115 the
    // flow is above 9.2, which drowns the head; the flow then drops to Qlow, which restores head
    // 115, so the two alternate without settling.
    f.pass(0);
    powcon();
    // Three limits compete at head 115: 1.15^1.5 = 1.233 and 10 / 9 = 1.111 as factors on the 9,
    // and sqrt(1.2) x Qr = 11.16 as a flow. The 10 / 9 wins and gives 10 / 1.01554, about 9.85.
    const double atHead115 = std::min(std::min(std::pow(1.15, 1.5), 10.0 / 9.0) * 9.0 / (115 * 0.9 * real4(9.812f) * real4(0.001f)),
                                      std::sqrt(1.2) * kQr);
    EXPECT_NEAR(f.bound(1, 1), atHead115, 1e-9);  // round 100 is an even one
    const std::string text = console.str();
    EXPECT_TRUE(has(text, " *** WARNING *** : SUBR. POWCON \n ITERATION STOPPED AFTER 100 ROUNDS \n CHANNEL NO. =     1\n"))
        << text;
    EXPECT_TRUE(has(dbg(), " ITERATION STOPPED AFTER 100 ROUNDS "));
}

TEST_F(Hydropower, NoEnergyPerUnitFlowGeneratesNothing) {
    // A curve of 0 makes A zero at every head, so a demand divided by A or an energy summed from
    // it could turn infinite or NaN.
    f.plant(10.0, 0.0);
    // Set after plant(), which replaces the whole plant record.
    f.p1().minPower[10] = 2.0;
    powcon();
    EXPECT_NEAR(f.bound(1, 1), kQlow, 1e-9);
    // The demand of 2 asks for no firm flow, since no flow could meet it.
    EXPECT_EQ(f.bound(1, 2), 0.0);
    f.flow(1) = 5.0;
    int c = 1;
    double e = 0.0, over = 0.0;
    f.pass(2);
    hydpot(s, c, e, over);
    EXPECT_EQ(f.p1().qmax, 0.0);
    EXPECT_EQ(f.p1().energy, 0.0);
    EXPECT_FALSE(std::isnan(e));
    EXPECT_EQ(e, 0.0);
}

// Both checks depend on the pass: in the first one the flag stays up and only over reports the
// excess flow. A plant exactly at its demand, 5 x A, is not short.
TEST_F(Hydropower, EnergyChecksClearTheFlagInLaterPassesOnly) {
    struct Case {
        const char* what;
        double flow, demand;
        int pass, c;
        double over;
    } cases[] = {{"over its largest flow, first pass", 12.0, 0.0, 1, 1, 1.0},
                 {"over its largest flow, later pass", 12.0, 0.0, 2, 0, 1.0},
                 {"short of its demand, first pass", 1.0, 2.0, 1, 1, 0.0},
                 {"short of its demand, later pass", 1.0, 2.0, 2, 0, 0.0},
                 {"within both", 5.0, 5.0 * kA, 2, 1, 0.0}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        f.pass(0);
        powcon();
        f.p1().minPower[10] = k.demand;
        f.flow(1) = k.flow;
        f.pass(k.pass);
        int c = 1;
        double e = 0.0, over = 0.0;
        hydpot(s, c, e, over);
        EXPECT_EQ(c, k.c);
        EXPECT_EQ(over, k.over);
        // Flow above the largest turbine flow earns nothing: 12 is credited as 10.1916, an energy
        // of 9.
        EXPECT_NEAR(e, std::min(k.flow, kQmax) * kA, 1e-9);
        EXPECT_NEAR(s.comr5.totalA, kA, 1e-12);
    }
}

TEST_F(Hydropower, TotalsOnDbgAtDebugOne) {
    s.debug.level = 1;
    s.com11.powerDemand[10] = 3.0;
    f.pass(0);
    powcon();
    f.flow(1) = 2.0;
    int c = 1;
    double e = 0.0, over = 0.0;
    hydpot(s, c, e, over);
    const std::string text = dbg();
    for (const char* part : {" HYDPOT  MONTH COUNT :", "RES", "QMAX", "ENER", "CF", "CAP", " TOTAL ENERGY PRODUCTION = ",
                             " CAPACITY = ", " TOTAL DEMAND =    3.00000    "})
        EXPECT_TRUE(has(text, part)) << part << "\n" << text;
    EXPECT_NEAR(s.comr5.totalCapacity, 9.0, 1e-12);  // capacity factor 1 at the reference head
}

// Channel 3 controls a system demand of 8. adjust() sets c to 1 before the call, so c at 0
// afterwards means that demadju moved the bounds and wants another solver pass.
class DemandAdjustment : public Hydropower {
protected:
    void SetUp() override {
        Hydropower::SetUp();
        s.com11.powerControlChannel = 3;
        s.com11.powerDemand[10] = 8.0;
        // The planning object is shared with the tests, which can add rules and read the requests
        // it recorded after the call.
        s.services.planning = planning;
    }
    void adjust(double qc, double e, int pass, int firstCall) {
        f.flow(3) = qc;
        f.pass(pass);
        c = 1;
        first = firstCall;
        demadju(s, c, e, first);
    }
    std::shared_ptr<RulePlanning> planning = std::make_shared<RulePlanning>();
    int c = 1, first = 1;
};

TEST_F(DemandAdjustment, FirstCallStepsByTheEnergyPerUnitFlow) {
    s.comr5.totalA = kA;
    adjust(0.0, 0.0, 1, 1);
    // With no earlier point to draw a line through, the step is the shortfall over the total
    // energy per unit flow: 0 + (8 - 0) / 0.88308 = 9.0592. Bounds 2 and 3 move together.
    EXPECT_NEAR(f.bound(3, 2), 9.059201200439206, 1e-9);
    EXPECT_NEAR(f.bound(3, 3), 9.059201200439206, 1e-9);
    EXPECT_EQ(c, 0);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(s.comr5.previousFlow, 0.0);

    s.comr5.totalA = 1.0E-7;  // 0 by smooth: stay at the flow
    adjust(3.0, 0.0, 1, 1);
    EXPECT_EQ(f.bound(3, 2), 3.0);
}

// With best energy 7, the line through (10, 5) and the best short point (20, 7) rises 5 flow per
// unit energy, so Qt = 10 + 3 x 5 = 25. With best energy 5, no better than the current one, the
// previous point (12, 6) serves: slope 2, Qt = 10 + 3 x 2 = 16.
TEST_F(DemandAdjustment, LaterCallsStepAlongTheSecant) {
    struct Case {
        double bestEnergy, qt;
    } cases[] = {{7.0, 25.0}, {5.0, 16.0}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.bestEnergy);
        s.comr5.previousFlow = 12.0;
        s.comr5.previousEnergy = 6.0;
        s.comr5.bestShortFlow = 20.0;
        s.comr5.bestShortEnergy = k.bestEnergy;
        adjust(10.0, 5.0, 2, 0);
        EXPECT_NEAR(f.bound(3, 2), k.qt, 1e-12);
        EXPECT_NEAR(f.bound(3, 3), k.qt, 1e-12);
        EXPECT_EQ(s.comr5.previousFlow, 10.0);
        EXPECT_EQ(s.comr5.previousEnergy, 5.0);
        EXPECT_EQ(c, 0);
    }
}

// The slope is flow change over energy change. From (0, 4.9999) to (10, 5) it is 100000, and from
// (0, 5.0001) it is -100000; equal energies would divide by zero and equal flows would not move. A
// step not taken leaves the bounds, the flag and the previous point as they were.
TEST_F(DemandAdjustment, StepsItDoesNotTake) {
    struct Case {
        const char* what;
        double previousFlow, previousEnergy;
    } cases[] = {{"slope above 10000", 0.0, 4.9999}, {"negative slope while short", 0.0, 5.0001},
                 {"energy unchanged", 0.0, 5.0}, {"flow unchanged", 10.0, 4.0}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        s.comr4.bound(f.channel(3), 2) = 7.0;
        s.comr5.previousFlow = k.previousFlow;
        s.comr5.previousEnergy = k.previousEnergy;
        adjust(10.0, 5.0, 2, 0);
        EXPECT_EQ(f.bound(3, 2), 7.0);
        EXPECT_EQ(c, 1);
        EXPECT_EQ(s.comr5.previousFlow, k.previousFlow);
    }
}

TEST_F(DemandAdjustment, RuleReleasesShareTheFlowBeyondTheBase) {
    planning->rules = {{4, 5, 1}};
    struct Case {
        double qt, base, bound;
    } cases[] = {{4.0, 2.0, 2.0}, {1.5, 2.0, 0.0}, {4.0, 0.0, 0.0}};
    s.comr5.totalA = 1.0;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.qt);
        s.hydcr.hqbase = k.base;
        s.hydcr.hqref[1] = 1.0;
        // A value that no case expects, so that a bound left unwritten shows up.
        s.comr4.bound(f.channel(4), 1) = -1.0;
        // Pass 2 keeps the base and reference flows set above, which a first pass would replace
        // with the current ones.
        adjust(k.qt, 8.0, 2, 1);  // energy at the demand: Qt is the flow
        EXPECT_EQ(f.bound(3, 2), k.qt);
        // A flow of 4 against a base of 2 opens the release channel. A flow of 1.5, below the
        // base, closes it, and so does a base of 0.
        EXPECT_EQ(f.bound(4, 1), k.bound);
    }
    ASSERT_FALSE(planning->asked.empty());
    // The curve factor is looked up by rule number and by the level of the rule's reservoir, 115
    // here.
    EXPECT_EQ(planning->asked.front(), (std::pair<int, double>{1, 115.0}));
}

// The first pass stores the control channel's flow and each rule's reference flow. Later short
// passes keep them although the flows have changed, and energy above the demand of 8 sets them
// back to 0.
TEST_F(DemandAdjustment, BaseFlowsComeFromTheFirstPass) {
    planning->rules = {{4, 5, 1}};
    s.comr5.totalA = 1.0;
    f.flow(5) = 7.0;
    s.comr5.bestShortFlow = 9.0;
    adjust(3.0, 2.0, 1, 1);
    EXPECT_EQ(s.hydcr.hqbase, 3.0);
    EXPECT_EQ(s.hydcr.hqref[1], 7.0);
    EXPECT_EQ(s.comr5.bestShortFlow, 3.0);  // cleared, then this short flow
    EXPECT_EQ(s.comr5.bestShortEnergy, 2.0);

    f.flow(5) = 1.0;
    adjust(4.0, 3.0, 2, 0);
    EXPECT_EQ(s.hydcr.hqbase, 3.0);
    EXPECT_EQ(s.hydcr.hqref[1], 7.0);

    adjust(5.0, 9.0, 2, 0);  // over the demand
    EXPECT_EQ(s.hydcr.hqbase, 0.0);
    EXPECT_EQ(s.hydcr.hqref[1], 0.0);
}

TEST_F(DemandAdjustment, OverTheDemandInTheFirstPassStepsOnlyWhileTheFirstArcIsEmpty) {
    s.comr5.totalA = 1.0;
    // This is the first segment of the control channel, the one with cost 5. While it carries
    // flow, an excess of energy is left alone; once it is empty the step is 10 + (8 - 9) / 1 = 9.
    s.com02.flow[s.com04.firstArc[f.channel(3)] + 1] = 0.5;
    adjust(10.0, 9.0, 1, 1);
    EXPECT_EQ(c, 1);
    s.com02.flow[s.com04.firstArc[f.channel(3)] + 1] = 0.0;
    adjust(10.0, 9.0, 1, 1);
    EXPECT_EQ(f.bound(3, 2), 9.0);
    EXPECT_EQ(c, 0);
}

TEST_F(DemandAdjustment, NoDemandOrNoMasterChannelDoesNothing) {
    s.com11.powerDemand[10] = 0.0;
    s.comr5.totalA = 1.0;
    adjust(3.0, 0.0, 1, 1);
    EXPECT_EQ(c, 1);
    // The early return leaves the first-call flag up, so the next month with a demand still gets
    // its first step.
    EXPECT_EQ(first, 1);
    s.com11.powerDemand[10] = 8.0;
    s.com11.powerControlChannel = 0;
    adjust(3.0, 0.0, 1, 1);
    EXPECT_EQ(c, 1);
}

TEST_F(DemandAdjustment, EnstaAcceptsADemandMetOrNone) {
    f.pass(0);
    powcon();
    f.flow(1) = 5.0;
    f.pass(1);
    s.com11.powerDemand[10] = 0.0;
    c = 1;
    first = 1;
    ensta(s, c, first);
    EXPECT_EQ(c, 1);
    EXPECT_EQ(first, 1);

    // The energy is 5 x A, about 4.4154, and the demand exceeds it by 5 parts in a million, or
    // 2.2E-5. That counts as met, and bound 2 keeps the 7 set below because no adjustment runs.
    s.com11.powerDemand[10] = 5.0 * kA * (1.0 + 5.0E-6);
    s.comr4.bound(f.channel(3), 2) = 7.0;
    ensta(s, c, first);
    EXPECT_EQ(c, 1);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(f.bound(3, 2), 7.0);
    EXPECT_EQ(console.str(), "");
}

TEST_F(DemandAdjustment, EnstaReportsADemandItCannotMeet) {
    f.pass(0);
    powcon();
    f.flow(1) = 5.0;
    f.flow(3) = 5.0;
    // At 4.4154 the energy is well short of 8, but with an unchanged flow demadju has no slope to
    // step along. c therefore stays 1 in pass 3, and the shortage is reported instead of starting
    // another pass.
    s.comr5.previousFlow = 5.0;  // no step: the flow did not change
    f.pass(3);
    c = 1;
    first = 0;
    ensta(s, c, first);
    EXPECT_EQ(c, 1);
    EXPECT_EQ(console.str(), " SYSTEM FAILURE OCCURED \n");
    EXPECT_TRUE(has(dbg(), " SYSTEM FAILURE OCCURED \n"));
}

// Holds no fixture network of its own, since its tests need different structures, zones and
// splits.
class ArcAdjustment : public WithDbg {};

TEST_F(ArcAdjustment, MasterChannelArcsIgnoreItsStructure) {
    PlantFixture f(s, {}, 0, 1, [](testing::NetworkBuilder& b) { b.structure(3, 0, 0, 6, 0.0, 0.0, 0.0, 3.0); });
    s.com11.powerControlChannel = 3;
    f.b.bounds(3, {10.0, 4.0});
    f.pass(0);
    arcgeo(s);
    const int a = s.com04.firstArc[f.channel(3)];
    // Bounds 10, 4: the first segment carries [0, 6], the zero-cost one [0, 4]; the structure's 3
    // leaves the first nothing.
    EXPECT_EQ(s.com02.upper[a + 1], 0.0);
    EXPECT_EQ(s.com02.upper[a + 2], 3.0);
    // arcgeo has capped the channel at the structure's 3. adjarc now sets the same arcs from the
    // bounds alone: 10 - 4 = 6 on the first segment, 4 on the second and nothing backwards.
    f.pass(1);
    s.debug.level = 3;
    adjarc(s, 1, 0.0);
    EXPECT_EQ(s.com02.upper[a + 1], 6.0);
    EXPECT_EQ(s.com02.lower[a + 2], 0.0);
    EXPECT_EQ(s.com02.upper[a + 2], 4.0);
    EXPECT_EQ(s.com02.upper[a + 3], 0.0);
    EXPECT_TRUE(has(dbg(), " ADJARC  ARC :"));
    // The next rebuild brings the structure back.
    arcgeo(s);
    EXPECT_EQ(s.com02.upper[a + 2], 3.0);
}

TEST_F(ArcAdjustment, ZoneArcsHoldTheirFlowInPriorityMode) {
    PlantFixture f(s, {1000, -10, 20, 100}, 3, 3);
    s.com03.storagePriority[f.r] = 1.0;
    f.pass(0);
    arcgeo(s);
    const int base = s.com04.reservoirBase;
    Com02& g = s.com02;
    for (int j = 1; j <= 4; ++j) {
        g.flow[base + j] = 2.0;
        g.upper[base + j] = 4.0;
    }
    // Zone 4 gets no capacity, so a flow term of flow / upper would divide by zero there.
    g.upper[base + 4] = 0.0;
    // A plant over its largest flow blocks the change in a later pass, and energy above the demand
    // blocks it in the first pass. Once the first pass is over, under no longer has to be 1.
    struct Case {
        int pass, under;
        double over;
        bool changes;
    } cases[] = {{2, 0, 1.0, false}, {1, 0, 0.0, false}, {1, 1, 0.0, true}, {2, 0, 0.0, true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.pass) + " " + std::to_string(k.under) + " " + std::to_string(k.over));
        for (int j = 1; j <= 4; ++j) {
            g.cost[base + j] = -1.0;
            g.lower[base + j] = 0.0;
        }
        f.pass(k.pass);
        adjarc(s, k.under, k.over);
        if (!k.changes) {
            EXPECT_EQ(g.cost[base + 3], -1.0);
            EXPECT_EQ(g.lower[base + 1], 0.0);
            continue;
        }
        // Storage priority 1, zone cost 20 and the filled share 2 / 4 add up to 21.5.
        EXPECT_EQ(g.cost[base + 3], 1.0 + 20.0 + 2.0 / 4.0);
        EXPECT_EQ(g.cost[base + 4], 1.0 + 100.0);  // upper 0: no flow term
        EXPECT_EQ(g.lower[base + 1], 2.0);
        EXPECT_EQ(g.lower[base + 2], 2.0);
        EXPECT_EQ(g.lower[base + 3], 0.0);  // the reference zone and below keep theirs
    }
}

// The month solved with the real solver: R1 starts at 115 with zones 120, 110, 105, 100 (costs
// 1000, -10, 20, 100, split 2), its inflow channel 6 carries the 1000 million m3 above 110 and
// no inflow; P1 and its companion release into J, and the master "P" channel takes the month's
// system demand from there. The bounds are the month's bound step's, with the real powcon.
class PowerMonth : public WithDbg {
protected:
    void SetUp() override {
        WithDbg::SetUp();
        f.b.zoneLevels(f.r, {120, 110, 105, 100});
        s.com11.powerControlChannel = 3;
        s.time.monthCounter = 1;
        s.genral.yearIndex = 1;
        s.com23.days.fill(30.0);
        const int rows = testing::NetworkBuilder::rows;
        Com03& c = s.com03;
        c.evaporatingArea = Array2<double>(rows, 16);
        c.evaporation = Array2<double>(rows, 13);
        c.fixedArea = Array1<double>(rows);
        s.cor19.rainfall = Array1<double>(rows);
        s.cor19.runoffRatio = Array1<double>(rows);
        s.natchn.channel = Array1<int>(rows);
        s.natchn.channel[f.r] = 6;
        s.com16.naturalInflow = Array1<double>(rows);
        // The bound step below belongs to pass 0, where powcon works out the largest flow instead
        // of taking a remembered one. It comes last because it reads the tables filled above.
        s.com23.passCount = 0;
        s.month().intbds(s);
    }
    std::vector<std::string> lines(const std::string& text) {
        std::vector<std::string> all;
        std::istringstream in(text);
        for (std::string l; std::getline(in, l);) all.push_back(l);
        return all;
    }

    // Channel 6 joins through the hook, before the fixture numbers the network.
    PlantFixture f{s, {1000, -10, 20, 100}, 2, 1, [](testing::NetworkBuilder& b) { b.channel(6, 0, 1, 1); }};
};

TEST_F(PowerMonth, DemandMetInTheSecondPass) {
    s.com11.powerDemand[10] = 2.0;
    s.debug.level = 1;
    rssolv(s);
    // The first pass finds no energy, and demadju asks for 2 / A(100) = 2.2648. The second pass
    // delivers it through the plant; the companion stays empty because its arc costs 5.
    EXPECT_EQ(s.com23.passCount, 2);
    EXPECT_NEAR(f.flow(1), 2.2648003001098016, 1e-9);
    EXPECT_NEAR(f.flow(2), 0.0, 1e-9);
    EXPECT_NEAR(f.flow(3), 2.2648003001098016, 1e-9);
    EXPECT_NEAR(f.flow(6), 1000.0 * 1.0E6 / s.com17.seconds, 1e-9);
    // hydpot writes a total in each pass, so the last such line is the one for the accepted
    // solution.
    std::string last;
    for (const std::string& l : lines(dbg()))
        if (l.rfind(" TOTAL ENERGY PRODUCTION = ", 0) == 0) last = l;
    EXPECT_EQ(last, " TOTAL ENERGY PRODUCTION =    2.00000    ");
    EXPECT_FALSE(has(console.str(), "SYSTEM FAILURE"));
}

TEST_F(PowerMonth, DemandBeyondThePlantIsASystemFailure) {
    s.com11.powerDemand[10] = 20.0;
    rssolv(s);
    EXPECT_EQ(s.com23.passCount, 3);
    EXPECT_EQ(console.str(), " SYSTEM FAILURE OCCURED \n");
    EXPECT_TRUE(has(dbg(), " SYSTEM FAILURE OCCURED \n"));
    EXPECT_NEAR(f.flow(1), 10.191601350494107, 1e-9);
    // The first step asks for 20 / A(100) = 22.648, of which the plant can use 10.19 for an energy
    // of 9. The line through (0, 0) and (22.648, 9) then leads to 22.648 x 20 / 9 = 50.329. Pass 3
    // yields 9 again, so no slope is left and the month ends as a failure.
    EXPECT_NEAR(f.flow(3), 50.328895557995594, 1e-9);
    EXPECT_NEAR(f.flow(2), 50.328895557995594 - 10.191601350494107, 1e-9);
    // Storage gives what the master channel takes.
    EXPECT_NEAR(s.com17.level[f.r], 115.0 - 50.328895557995594 * s.com17.seconds / 1.0E6 / 200.0, 1e-9);
}

}  // namespace
}  // namespace yorn
