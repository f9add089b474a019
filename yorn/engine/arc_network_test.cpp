/*
 * Checks how arcgeo turns a month's penalty segments and storage zones into solver arcs, and how
 * arc flows and volumes convert back. The Limits test calls the bound arithmetic directly with
 * literal limits. The fixture tests first call build to number and fill a small network, then
 * arcgeo to create its arcs, except the conversion test, which needs only the reservoir curve.
 * Expected values are worked out by hand from that curve and a 30-day month.
 */
#include "yorn/engine/arc_network.h"

#include <gtest/gtest.h>

#include "yorn/engine/network_test_support.h"
#include "yorn/engine/out_of_kilter.h"
#include "yorn/engine/reservoir_volume.h"
#include "yorn/engine/state.h"

namespace yorn {
namespace {

using testing::NetworkBuilder;

struct Arc {
    double lower, upper;
};

// Returns the arcs 0-based, so arcs[0] is segment 1. Bounds not supplied stay 0, which also
// provides the b6 = 0 that limits expects; more than five bounds would overrun b.
std::vector<Arc> segmentArcs(double pmin, double pmax, std::vector<double> bounds, int segments, int zeroArc) {
    double b[6] = {}, phys[2] = {pmin, pmax}, lower[6] = {}, upper[6] = {};
    for (std::size_t k = 0; k < bounds.size(); ++k) b[k + 1] = bounds[k];
    limits(b, phys, lower, upper, segments, zeroArc);
    std::vector<Arc> arcs;
    for (int k = 1; k <= segments; ++k) arcs.push_back({lower[k], upper[k]});
    return arcs;
}

TEST(Limits, SegmentsOfAFourSegmentStructure) {
    const double big = NetworkBuilder::unlimited();
    // In the second case the limits 0..6 clamp the bounds 10, 8, 5, 2 to 6, 6, 5, 2: segment 1
    // gets 6 - 6 = 0, segment 2 gets 6 - 5 = 1, and zero-cost segment 3 keeps the range 2..5.
    struct Case {
        double pmin, pmax;
        std::vector<Arc> expected;
    } cases[] = {
        {-big, big, {{0, 2}, {0, 3}, {2, 5}, {0, 2}}},
        {0, 6, {{0, 0}, {0, 1}, {2, 5}, {0, 2}}},
        {3, 4, {{0, 0}, {0, 0}, {3, 4}, {0, 0}}},  // a segment above the upper limit has no room
    };
    for (const Case& c : cases) {
        const auto arcs = segmentArcs(c.pmin, c.pmax, {10, 8, 5, 2, 0}, 4, 3);
        ASSERT_EQ(arcs.size(), c.expected.size());
        for (std::size_t k = 0; k < arcs.size(); ++k) {
            EXPECT_EQ(arcs[k].lower, c.expected[k].lower) << c.pmax << " arc " << k + 1;
            EXPECT_EQ(arcs[k].upper, c.expected[k].upper) << c.pmax << " arc " << k + 1;
        }
    }
    const auto one = segmentArcs(0, 6, {9, 1}, 1, 1);
    EXPECT_EQ(one[0].lower, 1);
    EXPECT_EQ(one[0].upper, 6);  // [clamp(b2), clamp(b1)]
}

class ArcNetwork : public ::testing::Test {
protected:
    // Node 1 a reservoir (100/110/120 m, 0/10/30 million m3), node 2 a junction.
    void build(int active = 1, int type = 1) {
        b.penalty(1, {0.0});
        b.penalty(3, {50, 10, 0, 20});
        r = b.reservoir(1, {100, 110, 120}, {0, 10, 30});
        s.com03.zoneArcActive[r] = active;
        s.com03.storagePriority[r] = 7;
        // The split after zone 2 makes zone arcs 1 and 2 run from reservoir to sink, and 3 and 4
        // from sink to reservoir.
        b.zones({1000, -10, 20, 100}, 2, type);
        b.channel(1, 0, 1, 1);
        b.channel(2, 1, 2, 3);
        b.channel(3, 2, 0, 1);
        b.finish(30);
        b.zoneLevels(r, {120, 110, 105, 100});
        b.level(r, 115);
        b.bounds(2, {10, 8, 5, 2, 0});
    }
    int zoneArc(int j) const { return s.com04.reservoirBase + j; }

    // Must stay declared before b, which is constructed with a reference to it.
    EngineState s;
    NetworkBuilder b{s};
    int r = 0;
};

TEST_F(ArcNetwork, ChannelArcsFollowTheirDirections) {
    build();
    arcgeo(s);
    const Com02& g = s.com02;
    // firstArc holds the first arc number minus one, so segment k is arc first + k.
    const int first = s.com04.firstArc[b.internal(2)];
    const double lower[] = {0, 0, 2, 0}, upper[] = {2, 3, 5, 2};
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(g.lower[first + k], lower[k - 1]);
        EXPECT_EQ(g.upper[first + k], upper[k - 1]);
        EXPECT_EQ(g.cost[first + k], s.comr4.cost(3, k));
        const bool down = k == 4;  // the segment past the zero-cost one runs the other way
        EXPECT_EQ(g.tail[first + k], down ? 2 : 1);
        EXPECT_EQ(g.head[first + k], down ? 1 : 2);
    }
    int arc = 0;
    zroarc(s, b.internal(2), arc);
    EXPECT_EQ(arc, first + 3);
    // Flows on the segments add up with their directions.
    s.com02.flow[first + 1] = 2;
    // Segment 4 runs against the channel, so its flow is subtracted: 2 + 4 - 1 = 5.
    s.com02.flow[first + 3] = 4;
    s.com02.flow[first + 4] = 1;
    double flow = 0;
    chflow(s, b.internal(2), flow);
    EXPECT_EQ(flow, 5);
}

TEST_F(ArcNetwork, ZoneAndClosureArcs) {
    const double big = NetworkBuilder::unlimited();
    EXPECT_EQ(big, 999999986991104.0);
    build();
    arcgeo(s);
    const Com02& g = s.com02;
    EXPECT_EQ(g.upper[zoneArc(1)], big);
    const double month = 30 * 86400.0;
    // Between 120 m and 110 m the curve holds 30 - 10 = 20 million m3, spread over 2,592,000 s;
    // each of the next two zones holds 5 million.
    EXPECT_DOUBLE_EQ(g.upper[zoneArc(2)], 20e6 / month);
    EXPECT_EQ(g.upper[zoneArc(2)], 7.716049382716049);
    EXPECT_EQ(g.upper[zoneArc(3)], 1.9290123456790123);
    EXPECT_EQ(g.upper[zoneArc(4)], 1.9290123456790123);
    for (int j = 1; j <= 4; ++j) {
        EXPECT_EQ(g.lower[zoneArc(j)], 0.0);
        EXPECT_EQ(g.cost[zoneArc(j)], s.com15.cost(j, 1));
        EXPECT_EQ(g.tail[zoneArc(j)], j <= 2 ? r : s.com04.sinkNode);
        EXPECT_EQ(g.head[zoneArc(j)], j <= 2 ? s.com04.sinkNode : r);
    }
    const int closure = zoneArc(4) + 1;
    EXPECT_EQ(g.arcCount, closure);
    EXPECT_EQ(g.lower[closure], -999999986991104.0);
    EXPECT_EQ(g.upper[closure], 999999986991104.0);
    EXPECT_EQ(g.cost[closure], 0.0);
    EXPECT_EQ(g.tail[closure], s.com04.sinkNode);
    EXPECT_EQ(g.head[closure], s.com04.sourceNode);

    // Later builds of the month keep the zone arcs of the first.
    s.com23.passCount = 1;
    // Rebuilt from these levels, zone 2 would shrink to 10 million m3, about 3.86 m3/s; the
    // unchanged bound shows that a nonzero pass count skips the zone arcs.
    b.zoneLevels(r, {120, 115, 105, 100});
    arcgeo(s);
    EXPECT_EQ(g.upper[zoneArc(2)], 7.716049382716049);
}

TEST_F(ArcNetwork, ZoneOneHasNoRoomWhileItsFlagIsClear) {
    build(0);
    arcgeo(s);
    EXPECT_EQ(s.com02.upper[zoneArc(1)], 0.0);
}

TEST_F(ArcNetwork, PriorityBalancingAddsTheStoragePriority) {
    build(1, 3);
    arcgeo(s);
    for (int j = 1; j <= 4; ++j) EXPECT_EQ(s.com02.cost[zoneArc(j)], 7 + s.com15.cost(j, 1));
}

TEST_F(ArcNetwork, VolumeConversions) {
    build();
    const double month = 30 * 86400.0;
    double flow = 0, level = 0;
    ftvol(s, 120, 105, r, month, flow);
    EXPECT_DOUBLE_EQ(flow, 25e6 / month);
    ftcfs(s, 115, flow, r, 1.0e6);
    // The divisor 1.0e6 replaces the month's seconds, so the result is the volume in million m3:
    // 115 m lies midway between 10 and 30.
    EXPECT_EQ(flow, 20);
    cfsft(s, 25e6 / month, level, r, month);
    EXPECT_DOUBLE_EQ(level, 117.5);
    // The last segment rises 10 m per 20 million m3, so 10 million beyond the table adds 5 m to
    // 120.
    cfsft(s, 40e6 / month, level, r, month);  // above the table the last segment goes on
    EXPECT_DOUBLE_EQ(level, 125);
}

}  // namespace
}  // namespace yorn
