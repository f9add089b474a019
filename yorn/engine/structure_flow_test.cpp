/*
 * Checks the flow limits on a two-reservoir network, with expected values that can be worked by
 * hand. OneChannel sets up the reservoirs, a test adds structures to channel 1, and the first call
 * of limits completes the network before physfl runs. Tests that need flows in other channels must
 * therefore call limits once before they write to channelFlow. The pass number chooses between the
 * first build, 0, and a later pass.
 */
#include "yorn/engine/structure_flow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>

#include "yorn/engine/network_test_support.h"
#include "yorn/engine/real4.h"
#include "yorn/engine/state.h"
#include "yorn/io/run_stop.h"

namespace yorn {
namespace {

using testing::NetworkBuilder;

// Channel 1 from reservoir 1 to reservoir 2 with the structures a case adds; channel 2 from
// the source into reservoir 2.
struct OneChannel {
    OneChannel() {
        b.penalty(1, {0.0});
        b.reservoir(1, {100, 120}, {0, 20});
        b.reservoir(2, {90, 110}, {0, 20});
    }
    // Returns the structure's number, with which a test reaches its entries in com14.
    int add(int type, double sill, double stopLog, double coefficient, double length, std::vector<double> xs = {},
            std::vector<double> ys = {}) {
        return b.structure(1, 1, 2, type, sill, stopLog, coefficient, length, xs, ys);
    }
    std::pair<double, double> limits(double up, double down, int pass = 0) {
        // The network is completed once, on the first call, so structures must be added before it.
        // Later calls keep any flows a test has put in place.
        if (!finished) {
            b.channel(1, 1, 2, 1);
            b.channel(2, 0, 2, 1);
            b.finish(30);
            finished = true;
        }
        s.com23.passCount = pass;
        double lim[2];
        physfl(s, up, down, b.internal(1), lim);
        return {lim[0], lim[1]};
    }
    // Joins the lines of a RunStop with line ends, or says that none was thrown. It works in the
    // first build, as limits defaults to pass 0.
    std::string stop(double up, double down) {
        try {
            limits(up, down);
        } catch (const RunStop& e) {
            std::string text;
            for (const auto& l : e.lines()) text += l + "\n";
            return text;
        }
        return "no stop";
    }

    // Members are constructed in this order: the state needs the two streams, and the builder
    // needs the state.
    std::ostringstream console;
    std::istringstream in;
    EngineState s{in, console};
    NetworkBuilder b{s};
    bool finished = false;
};

// The coefficient physfl puts in place of 0, which most of the weir cases pass.
const double C = real4(1.767f);

TEST(StructureFlow, WeirTypesOneToThree) {
    struct Case {
        int type;
        double sill, stopLog, coefficient, length, up, lower, upper;
    } cases[] = {
        {3, 100, 0, 0, 10, 104, 141.3599967956543, 141.3599967956543},
        {1, 100, 0, 0, 1, 101, 3.5906335189938545, 3.5906335189938545},
        {2, 100, 1, 0, 10, 101.5, 6.464463927041131, C * 10 * std::pow(1.5, 1.5)},
        // Stop logs under a foot: no steps, the weir term alone.
        {2, 100, 0.2, 0, 10, 100.7, C * 10 * std::pow(0.5, 1.5), C * 10 * std::pow(0.7, 1.5)},
        {3, 100, 0, 2.0, 10, 99, 0.0, 0.0},  // below the sill
    };
    // In the first case the head is 104 - 100 = 4, so both limits are 1.767 * 10 * 8, about
    // 141.36. Without stop logs the lower and upper limits agree.
    for (const Case& c : cases) {
        OneChannel n;
        n.add(c.type, c.sill, c.stopLog, c.coefficient, c.length);
        const auto [lower, upper] = n.limits(c.up, 95);
        EXPECT_NEAR(lower, c.lower, 1e-12) << c.type << " " << c.stopLog;
        EXPECT_NEAR(upper, c.upper, 1e-12) << c.type << " " << c.stopLog;
    }
    EXPECT_EQ(floq(4, C, 3, 10, 0), 141.3599967956543);
    EXPECT_EQ(floq(1, C, 1, 1, 0), 3.5906335189938545);
    // Without head, type 1 still gives its constant flow, shown here as the single-precision value
    // widened to double.
    EXPECT_EQ(floq(-1, C, 1, 10, 0), 0.0566335991024971);
    // The widened float makes this differ from 1 / 0.3048 in double from the eighth decimal on, so
    // real4 must stay.
    EXPECT_EQ(1.0 / real4(0.3048f), 3.2808398544653277);
}

TEST(StructureFlow, CurveAndTableTypes) {
    const double big = NetworkBuilder::unlimited();
    const std::vector<double> xs = {100, 110}, ys = {0, 10};  // for types 8, 9 and 14 a head difference
    struct Case {
        int type;
        double up, down;
        int pass;
        double lower, upper;
    } cases[] = {
        {4, 105, 95, 0, 0, 5},     {5, 105, 95, 0, 5, 5},   {5, 130, 95, 0, 10, 10},  // held at its end
        {6, 105, 95, 0, 0, 7.5},   {7, 105, 95, 0, -big, big}, {7, 105, 95, 1, 5, 5},
        {9, 205, 100, 0, 5, 5},    {9, 90, 100, 0, 0, 0},    // a negative head difference counts as 0
        {14, 205, 100, 0, 0, 5},   {14, 103, 100, 0, 0, 0},  // switched off: head difference not above the sill
    };
    for (const Case& c : cases) {
        OneChannel n;
        // The sill of 4 matters to type 14 alone, as its switching head, and the length of 7.5 to
        // type 6 alone, as its limit. Type 7 appears in both passes: unlimited in the first build,
        // then held at the curve.
        n.add(c.type, 4, 0, 0, 7.5, c.type == 6 ? std::vector<double>{} : xs, c.type == 6 ? std::vector<double>{} : ys);
        const auto [lower, upper] = n.limits(c.up, c.down, c.pass);
        EXPECT_EQ(lower, c.lower) << c.type << " at " << c.up;
        EXPECT_EQ(upper, c.upper) << c.type << " at " << c.up;
    }
    OneChannel none;
    EXPECT_EQ(none.limits(105, 95), std::make_pair(-big, big));
    OneChannel two;  // structures of one channel add up
    two.add(6, 0, 0, 0, 2);
    two.add(6, 0, 0, 0, 3);
    EXPECT_EQ(two.limits(105, 95), std::make_pair(0.0, 5.0));
}

TEST(StructureFlow, TypeEightNeverGoesNegative) {
    OneChannel n;
    n.add(8, 0, 0, 0, 0, {0, 10}, {-4, -2});
    // A head of 5 on the curve gives -3, which becomes 0. The exact console text below also shows
    // that the message comes once per call.
    EXPECT_EQ(n.limits(105, 100), std::make_pair(0.0, 0.0));
    EXPECT_EQ(n.console.str(), " ******************************************************\n"
                               " NEGATIVE FLOW IN TYPE 8 CONTROLLED CHANNEL SET TO ZERO\n");
}

TEST(StructureFlow, HeadLossRelation) {
    // One point on the channel itself: 2 q^2 = U - H.
    OneChannel n;
    // The curve lists channel 1 with K = 2, and the stop-log field carries H = 2.
    n.add(10, 0, 2, 0, 0, {1}, {2});
    EXPECT_EQ(n.limits(10, 0), std::make_pair(0.0, 2.0));
    EXPECT_EQ(n.limits(1, 0), std::make_pair(0.0, 0.0));  // no real root
    // Two points, the second on channel 2 carrying 1: K (q^2 + (q - 1)^2)... with d2 = F1 - F2 = -1.
    OneChannel m;
    m.add(10, 0, 0, 0, 0, {1, 2}, {1, 1});
    // This call just completes the network, so that internal(2) can be asked for and its flow set.
    m.limits(0, 0);
    m.s.com17.channelFlow[m.b.internal(2)] = 1;
    // q^2 + (q + 1)^2 = 5: q = 1.
    EXPECT_NEAR(m.limits(5, 0).second, 1.0, 1e-15);
}

TEST(StructureFlow, TailwaterAndDiversionTable) {
    OneChannel n;
    const int k = n.add(11, 0, 0, 0, 0, {0, 10}, {0, 100});
    // Replaces the second curve with the downstream one: a discharge of 20 lies halfway between 0
    // and 40, hence the level of 97.
    n.s.com14.curve2[k] = n.b.curve({95, 99}, {0, 40});  // elevation against discharge downstream
    n.limits(0, 0);
    n.s.com17.channelFlow[n.b.internal(2)] = 20;  // tailwater 97
    EXPECT_EQ(n.limits(100, 0, 0), std::make_pair(0.0, 0.0));  // first build
    // Head 100 - 97 = 3 on a curve rising by 10 per unit gives 30, as both limits.
    EXPECT_EQ(n.limits(100, 0, 1), std::make_pair(30.0, 30.0));

    OneChannel d;
    const int t = d.add(12, 0, 104, 0, 0);
    const int curve = d.s.com14.curve[t];
    // The table is linear in both directions, so interpolated results can be worked out exactly.
    for (int j = 1; j <= 10; ++j) {
        d.s.div12.headDifference(curve, j) = 0.5 * j;
        d.s.div12.inflow(curve, j) = j;
        for (int h = 1; h <= 10; ++h) d.s.div12.flow(curve, j, h) = 0.1 * j * h;
    }
    // Upstream reservoir 1 has no other inflow: the first row of the table.
    EXPECT_NEAR(d.limits(0, 102.75).second, 0.25, 1e-12);  // h = 1.25: halfway from 0.2 to 0.3
    // The head difference 104 - 110 is negative and is set to 0, which returns no flow without a
    // message.
    EXPECT_EQ(d.limits(0, 110).second, 0.0);              // h of 0
    // Here 104 - 90 = 14 is cut to the last head difference, 5, where the first row holds 0.1 * 1
    // * 10 = 1.
    EXPECT_NEAR(d.limits(0, 90).second, 1.0, 1e-12);      // above the table: its last column
    // This must stand before the next call, which is the first to print.
    EXPECT_EQ(d.console.str(), "");
    // The difference of 0.2 is raised to 0.5, where the first row holds 0.1.
    EXPECT_NEAR(d.limits(0, 103.8).second, 0.1, 1e-12);   // below: raised to the first
    EXPECT_NE(d.console.str().find(" ***** ERROR WITH TYPE 12 STRUCTURE **** \n"), std::string::npos);
    EXPECT_NE(d.console.str().find(" DELH IS SET EQ. TO DIVH(ID,1) \n *************************************** \n"),
              std::string::npos);
}

TEST(StructureFlow, PumpCurveAndItsStops) {
    OneChannel n;
    n.add(13, 0, 30, 0, 0, {5, 25}, {10, 2});
    // Halfway between heads 5 and 25, the flow is halfway between 10 and 2.
    EXPECT_EQ(n.limits(15, 0).second, 6.0);  // static head 30 - 15
    // A result of 0 from rfind with start 0 means the text begins with this message; the numbers
    // after it are left open. The head is 30 - 2 = 28, above 25.
    EXPECT_EQ(n.stop(2, 0).rfind(" ERROR WITH STRUCTURE TYPE 13 \n STATIC HEAD .GT. MAXIMUM HEAD IN INPUT TABLE\n"
                                 " STH,EL(MAX,N)", 0), 0u);
    // The head is 30 - 29 = 1, below the first table head of 5.
    EXPECT_EQ(n.stop(29, 0).rfind(" ERROR WITH STRUCTURE TYPE 13 \n STATIC HEAD .LT. MINIMUM HEAD IN INPUT TABLE\n"
                                  " STH,EL(1,N)", 0), 0u);
    OneChannel low;  // without a delivery level the head is downstream minus upstream
    low.add(13, 0, 0, 0, 0, {5, 25}, {10, 2});
    EXPECT_EQ(low.limits(10, 25).second, 6.0);
}

TEST(StructureFlow, BadStructureDataStops) {
    OneChannel unknown;
    unknown.add(99, 0, 0, 0, 0);
    EXPECT_EQ(unknown.stop(0, 0), " STRUCTURE TYPE HAS NOT EXIST =           99\n");
    OneChannel falling;
    // The level of 107 lies on the rising part of the curve, but the whole curve is checked before
    // any lookup, so the drop to 105 stops the run.
    falling.add(5, 0, 0, 0, 0, {100, 110, 105}, {0, 1, 2});
    EXPECT_EQ(falling.stop(107, 0), " ERROR IN CONTROL STRUCTURE DATA - STRUCTURE 1  CHANNEL = 1\n CURVE VALUES DO NOT RISE\n");
    OneChannel pump;
    pump.add(13, 0, 30, 0, 0, {5, 5, 25}, {10, 8, 2});
    EXPECT_NE(pump.stop(25, 0).find(" CURVE VALUES DO NOT RISE"), std::string::npos);  // head 5 on the flat step
    OneChannel zero;
    // The coefficients 1 and -1 cancel, which would leave the quadratic without its leading term.
    zero.add(10, 0, 0, 0, 0, {1, 2}, {1, -1});
    EXPECT_EQ(zero.stop(5, 0), " ERROR IN CONTROL STRUCTURE DATA - STRUCTURE 1  CHANNEL = 1\n DISCHARGE VALUES SUM TO ZERO\n");
    OneChannel table;
    const int t = table.add(12, 0, 104, 0, 0);
    // The head differences stay at 2.0 from the fourth on. The difference of about 2.1 is cut to
    // 2.0, the search runs on to the last pair, and its zero width stops the run.
    for (int j = 1; j <= 10; ++j) table.s.div12.headDifference(table.s.com14.curve[t], j) = j < 5 ? 0.5 * j : 2.0;
    EXPECT_NE(table.stop(0, 101.9).find(" CURVE VALUES DO NOT RISE"), std::string::npos);
}

}  // namespace
}  // namespace yorn
