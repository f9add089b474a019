#include "yorn/engine/channel_groups.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "yorn/engine/arc_network.h"
#include "yorn/engine/engine_test_support.h"
#include "yorn/engine/group_balancing.h"
#include "yorn/engine/network_solution.h"
#include "yorn/engine/network_test_support.h"
#include "yorn/engine/real4.h"
#include "yorn/engine/state.h"
#include "yorn/engine/unit_numbers.h"

namespace yorn {
namespace {

using testing::NetworkBuilder;

// Seconds in the 30-day month that the fixtures pass to finish; dividing a volume in m3 by it
// gives the flow that an arc carries.
constexpr double month = 30 * 86400.0;

// The groups as relate leaves them, before any balancing moves them.
class WithoutBalancing : public Routines {
public:
    // Doing nothing here leaves resgrp and the zone quantities exactly as relate computed them, so
    // a test can compare them after relate returns.
    void equal(EngineState&, int) override {}
};

// The 9999 rows cover a cost of 2, an arc whose bounds are both 3, and flows outside the bounds (0
// below 1, 6 above 5). The row with bounds -5 and -1 shows that a negative flow strictly inside
// counts as 0 like a positive one.
TEST(ChannelGroups, BoundaryTypeOfAChannel) {
    struct Case {
        double cost, lower, upper, q;
        int type;
    } cases[] = {
        {2, 0, 5, 1, 9999}, {0, 3, 3, 3, 9999}, {0, 0, 5, 0, 1},   {0, 0, 5, 5, -1},
        {0, 0, 5, 2, 0},    {0, 1, 5, 0, 9999}, {0, -5, -1, -3, 0}, {0, 0, 5, 6, 9999},
    };
    for (const Case& c : cases)
        EXPECT_EQ(boundaryType(c.cost, c.lower, c.upper, c.q), c.type) << c.cost << " " << c.lower << " " << c.q;
}

// The codes follow zoneCode with two positions above the reference level: 102 is the boundary 1|2,
// 203 the boundary 2|3, and 103 the reference level. A boundary code narrows to the position both
// sides share: 203 with 102 gives 2, and 103 with 1 or 3 gives 1 or 3. With the channel at a bound
// the direction matters: 2 against 102 at type 1 is refused downstream but joins upstream.
TEST(ChannelGroups, JoinOrRefuse) {
    const Travel down = Travel::downstream, up = Travel::upstream;
    const auto join = LinkDecision::join, pass = LinkDecision::pass, refused = LinkDecision::refused;
    struct Case {
        int c, c0, candidate, t;
        Travel travel;
        LinkDecision::Kind kind;
        int code;
    } cases[] = {
        {1, 1, 1, 0, down, join, 1},         {1, 1, 2, 0, down, pass, 1},         {1, 1, 102, -1, down, refused, 1},
        {1, 1, 102, 1, down, join, 1},       {2, 2, 102, 1, down, refused, 2},    {2, 2, 102, 1, up, join, 2},
        {102, 102, 1, 1, down, refused, 102}, {102, 102, 1, 0, down, join, 1},    {102, 102, 2, 0, up, join, 2},
        {102, 102, 102, 0, down, join, 102}, {203, 203, 102, 0, down, join, 2},   {102, 102, 203, 0, down, join, 2},
        {103, 103, 1, 0, down, join, 1},     {103, 103, 3, 0, down, join, 3},     {1, 1, 5, 0, down, pass, 1},
    };
    for (const Case& k : cases) {
        const LinkDecision d = linkDecision(k.c, k.c0, k.candidate, k.t, k.travel);
        EXPECT_EQ(d.kind, k.kind) << k.c << " " << k.candidate << " " << k.t;
        // The code is compared after a join only; for pass and refused rows the table's code
        // column is not tested.
        if (d.kind == LinkDecision::join) {
            EXPECT_EQ(d.code, k.code) << k.c << " " << k.candidate << " " << k.t;
        }
    }
}

// Reservoirs R1.. (100/110/120 m, 0/10/30 million m3, policy 1, priority 1.0), four zones
// split at 2 (levels 120, 110, 105, 100; costs 1000, -10, 20, 100), channels of one segment.
class Groups : public ::testing::Test {
protected:
    // Penalty structure 1 has a single segment of cost 0, and channel() uses it by default, so a
    // test has to ask for another structure to get a channel that costs something.
    Groups() { b.penalty(1, {0.0}); }
    // The index is remembered so that build can give each reservoir its zone levels and its start
    // level once the network is finished.
    int reservoir(int number, double priority = 1.0) {
        const int r = b.reservoir(number, {100, 110, 120}, {0, 10, 30});
        s.com03.storagePriority[r] = priority;
        reservoirs.push_back(r);
        return r;
    }
    // Channels are given as external (number, from, to, bound b1, cost).
    void channel(int number, int up, int down, double bound, int penalty = 1) {
        // The bound is kept aside because build applies it after finish, while the channel itself
        // has to be declared before.
        b.channel(number, up, down, penalty);
        channels.push_back({number, bound});
    }
    // Order matters: zones and finish complete the network, then levels and bounds are given, and
    // arcgeo comes last so that the arcs reflect them. Tests write flows after this call, since
    // the arc indices they use come from com04.
    void build() {
        b.zones({1000, -10, 20, 100}, 2);
        b.finish(30);
        for (int r : reservoirs) {
            b.zoneLevels(r, {120, 110, 105, 100});
            b.level(r, 115);
        }
        for (auto [number, bound] : channels) b.bounds(number, {bound});
        arcgeo(s);
    }
    // Zone arcs lie in blocks of four per reservoir, so zone 2 of reservoir 2 is reservoirBase +
    // 6. The 4 must match the number of zone costs given in build.
    int zoneArc(int r, int zone) const { return s.com04.reservoirBase + (r - 1) * 4 + zone; }
    void zoneFlow(int r, int zone, double q) { s.com02.flow[zoneArc(r, zone)] = q; }
    // firstArc holds the index just before a channel's first arc, hence the + 1. With one segment
    // per channel this arc carries the whole channel flow.
    void flow(int number, double q) { s.com02.flow[s.com04.firstArc[b.internal(number)] + 1] = q; }
    int groupOf(int r) const { return s.com21.resgrp[r]; }

    // Declaration order is also construction order: the state is built on the two streams and the
    // builder on the state, so these four members must keep this sequence.
    std::ostringstream console;
    std::istringstream in;
    EngineState s{in, console};
    NetworkBuilder b{s};
    std::vector<int> reservoirs;
    std::vector<std::pair<int, double>> channels;
};

// With two positions above the reference level, a full position 1 gives 101 * 1 + 1 = 102 and no
// flow at all gives 2 + 101 = 103. In the last row positions 1 and 3 both carry flow, and the
// lower one decides the code.
TEST_F(Groups, ZoneCodes) {
    const int r = reservoir(1);
    build();
    const double room = s.com02.upper[zoneArc(r, 2)];  // position 1 holds zone 2
    // Between 110 and 120 m the reservoir holds 30 - 10 = 20 million m3, about 7.7 m3/s over the
    // month. The zone flows of 1 and 3 used in this fixture therefore lie strictly inside position
    // 1.
    ASSERT_EQ(room, 20e6 / month);
    struct Case {
        double z1, z2, z3, z4;
        int code;
    } cases[] = {
        {0, 1, 0, 0, 1},      // only position 1 strictly inside
        {0, room, 0, 0, 102},  // position 1 full: on its boundary with position 2
        {0, 0, 0, 0, 103},     // every arc at its lower bound: on the reference level
        {0, 1, 0.5, 0, 3},     // positions 1 and 3 with flow, 3 inside
    };
    // All four zone flows are written for each row, so nothing is left over from the row before.
    for (const Case& c : cases) {
        zoneFlow(r, 1, c.z1);
        zoneFlow(r, 2, c.z2);
        zoneFlow(r, 3, c.z3);
        zoneFlow(r, 4, c.z4);
        EXPECT_EQ(zoneCode(s, r), c.code) << c.z2 << " " << c.z3;
    }
}

// Reservoir 4 is marked absent, so it gets class 0 and its priority of 1.0000001 opens no class:
// the count stays 2. Reservoirs 3 and 5 take the numbers first given to 1.0 and 2.0.
TEST_F(Groups, PolicyClassesByExactPriority) {
    for (double p : {1.0, 2.0, 1.0, 1.0000001, 2.0}) reservoir(static_cast<int>(reservoirs.size()) + 1, p);
    s.com03.present[4] = 0;
    build();
    // Size 6 because classes are indexed from 1 to 5, with element 0 unused.
    Array1<int> classes(6);
    EXPECT_EQ(policyClasses(s, classes), 2);
    const int expected[] = {1, 2, 1, 0, 2};
    for (int r = 1; r <= 5; ++r) EXPECT_EQ(classes[r], expected[r - 1]) << r;
}

// R1 -> R2 by channel 3, both with storage inside position 1; spills 4 and 5 to the sink.
TEST_F(Groups, ZeroCostLinkStrictlyInsideJoins) {
    const int r1 = reservoir(1), r2 = reservoir(2);
    channel(3, 1, 2, 100);
    channel(4, 2, 0, 100);
    build();
    zoneFlow(r1, 2, 3);
    zoneFlow(r2, 2, 3);
    // A flow of 5 within bounds 0 and 100 makes the link type 0, so water can move either way, and
    // with both reservoirs at code 1 the join needs no narrowing.
    flow(3, 5);
    EXPECT_EQ(group(s), 1);
    EXPECT_EQ(groupOf(r1), 1);
    EXPECT_EQ(groupOf(r2), 1);
    EXPECT_EQ(s.com21.grpzone[1], 1);
    EXPECT_EQ(s.com21.chbound[b.internal(3)], 0);
}

// Both rows use a link flow strictly inside its bounds and equal zone flows, so the priority or
// the link cost alone keeps the reservoirs apart.
TEST_F(Groups, LinksThatDoNotJoin) {
    struct Case {
        const char* what;
        double priority2;
        int cost;
        double linkFlow;
    } cases[] = {
        {"priorities a float step apart", 1.0000001, 0, 5},
        {"a link with a cost", 1.0, 1, 5},
    };
    for (const Case& c : cases) {
        // Each row needs a network of its own, because priorities and penalty structures are fixed
        // before finish; the streams of the fixture are shared.
        EngineState state(in, console);
        NetworkBuilder n(state);
        n.penalty(1, {0.0});
        n.penalty(2, {1.0});
        const int r1 = n.reservoir(1, {100, 110, 120}, {0, 10, 30});
        const int r2 = n.reservoir(2, {100, 110, 120}, {0, 10, 30});
        state.com03.storagePriority[r1] = 1.0;
        state.com03.storagePriority[r2] = c.priority2;
        // Structure 1 costs 0 and structure 2 costs 1, so the table's cost column selects the
        // structure.
        n.channel(3, 1, 2, c.cost == 0 ? 1 : 2);
        n.zones({1000, -10, 20, 100}, 2);
        n.finish(30);
        for (int r : {r1, r2}) n.zoneLevels(r, {120, 110, 105, 100});
        n.bounds(3, {100});
        arcgeo(state);
        for (int r : {r1, r2}) state.com02.flow[state.com04.reservoirBase + (r - 1) * 4 + 2] = 3;
        state.com02.flow[state.com04.firstArc[n.internal(3)] + 1] = c.linkFlow;
        // A reservoir that does not join still seeds a group of its own, so two separate
        // reservoirs count as two groups, numbered in reservoir order.
        EXPECT_EQ(group(state), 2) << c.what;
        EXPECT_EQ(state.com21.resgrp[r1], 1) << c.what;
        EXPECT_EQ(state.com21.resgrp[r2], 2) << c.what;
    }
}

// R1 -> node 3 <- R2: the search passes through the junction, and likewise through a
// reservoir of another class.
TEST_F(Groups, SearchPassesThroughJunctionsAndOtherClasses) {
    // A negative value makes node 3 a plain junction; 5 makes it a reservoir whose priority
    // differs from the 1.0 of the other two.
    for (double middle : {-1.0, 5.0}) {
        EngineState state(in, console);
        NetworkBuilder n(state);
        n.penalty(1, {0.0});
        const int r1 = n.reservoir(1, {100, 110, 120}, {0, 10, 30});
        const int r2 = n.reservoir(2, {100, 110, 120}, {0, 10, 30});
        int r3 = 0;
        if (middle > 0) {
            r3 = n.reservoir(3, {100, 110, 120}, {0, 10, 30});
            state.com03.storagePriority[r3] = middle;
        } else {
            n.node(3);
        }
        for (int r : {r1, r2}) state.com03.storagePriority[r] = 1.0;
        // Both links point into node 3, so the search from R1 has to go downstream over channel 4
        // and then upstream over channel 5 to reach R2.
        n.channel(4, 1, 3, 1);
        n.channel(5, 2, 3, 1);
        n.channel(6, 3, 0, 1);
        n.zones({1000, -10, 20, 100}, 2);
        n.finish(30);
        for (int r = 1; r <= state.com03.reservoirCount; ++r) n.zoneLevels(r, {120, 110, 105, 100});
        for (int ch : {4, 5, 6}) n.bounds(ch, {100});
        arcgeo(state);
        for (int r = 1; r <= state.com03.reservoirCount; ++r)
            state.com02.flow[state.com04.reservoirBase + (r - 1) * 4 + 2] = 3;
        for (int ch : {4, 5, 6}) state.com02.flow[state.com04.firstArc[n.internal(ch)] + 1] = 2;
        // A reservoir in the middle is not absorbed: it seeds a second group after R1 and R2 have
        // formed the first, which is why its number is 2.
        EXPECT_EQ(group(state), middle > 0 ? 2 : 1);
        EXPECT_EQ(state.com21.resgrp[r1], 1);
        EXPECT_EQ(state.com21.resgrp[r2], 1);
        if (r3 != 0) {
            EXPECT_EQ(state.com21.resgrp[r3], 2);
        }
    }
}

// Priority, zone code and link all allow the join here, so the difference in zone costs alone has
// to separate the two.
TEST_F(Groups, MemberWithOtherZoneCostsLeavesTheSeedStays) {
    const int r1 = reservoir(1), r2 = reservoir(2);
    channel(3, 1, 2, 100);
    build();
    // One differing row is enough, even though both reservoirs store only in zone 2. The rows are
    // changed after build, so the arcs set by arcgeo are not rebuilt from them.
    s.com15.cost(1, 2) = s.com15.cost(1, 1) + 1;  // zone row 1 of policy 2
    for (int z = 2; z <= 4; ++z) s.com15.cost(z, 2) = s.com15.cost(z, 1);
    s.com03.policy[r2] = 2;
    zoneFlow(r1, 2, 3);
    zoneFlow(r2, 2, 3);
    flow(3, 5);
    EXPECT_EQ(group(s), 2);
    EXPECT_EQ(groupOf(r1), 1);
    EXPECT_EQ(groupOf(r2), 2);  // it seeds a group of its own afterwards
}

// Both channels end at node 0 with flows strictly inside their bounds, and the reservoirs match in
// priority and zone code. Were the sink searched like an ordinary junction, R1 would reach R2
// through it and one group would result.
TEST_F(Groups, NoSearchCrossesTheSink) {
    const int r1 = reservoir(1), r2 = reservoir(2);
    channel(3, 1, 0, 100);
    channel(4, 2, 0, 100);
    build();
    zoneFlow(r1, 2, 3);
    zoneFlow(r2, 2, 3);
    flow(3, 5);
    flow(4, 5);
    EXPECT_EQ(group(s), 2);
    EXPECT_NE(groupOf(r1), groupOf(r2));
}

// One reservoir of 100/110/115/120 m and 0/10/20/35 million m3 (areas 1, 2, 3, 4), dead level 105.
class Quantities : public ::testing::Test {
protected:
    // The routine without balancing is installed first, so that a later relate leaves the computed
    // quantities in place. The zone levels are a parameter because one test needs a zone of no
    // height.
    void build(std::vector<double> zoneLevels = {120, 110, 105, 100}) {
        s.services.routines = std::make_shared<WithoutBalancing>();
        b.penalty(1, {0.0});
        r = b.reservoir(1, {100, 110, 115, 120}, {0, 10, 20, 35});
        s.com03.deadLevel[r] = 105;
        s.com03.storagePriority[r] = 1;
        b.zones({1000, -10, 20, 100}, 2);
        b.finish(30);
        b.zoneLevels(r, zoneLevels);
        b.level(r, 115);
        arcgeo(s);
    }
    EngineState s;
    NetworkBuilder b{s};
    int r = 0;
};

// Storage at 105 m is 5 million m3, halfway between 0 and 10. Position 1 spans 110 to 120: volume
// 35 - 10 = 25, range 10. With limit 3 the span reaches down to 105: volume 35 - 5 = 30, range 15,
// and xstor is the 10 - 5 = 5 added below 110. Position 3 alone spans 105 to 110: volume 5, range
// 5.
TEST_F(Quantities, AreasRangesAndCorrectionStorage) {
    struct Case {
        int position, limit;
        double area, volume, range, xstor;
    } cases[] = {
        {1, 1, 2, 25, 10, 0},
        {1, 3, 2, 30, 15, 5},
        {3, 1, 2, 5, 5, 0},  // the zone below the reference level, from 110 down to 105
    };
    for (const Case& c : cases) {
        EngineState fresh;
        fresh.services.routines = std::make_shared<WithoutBalancing>();
        NetworkBuilder n(fresh);
        n.penalty(1, {0.0});
        const int res = n.reservoir(1, {100, 110, 115, 120}, {0, 10, 20, 35});
        fresh.com03.deadLevel[res] = 105;
        n.zones({1000, -10, 20, 100}, 2);
        n.finish(30);
        n.zoneLevels(res, {120, 110, 105, 100});
        arcgeo(fresh);
        EXPECT_EQ(fresh.com03.area(res, 4), 4);
        // Position 1 is the zone just above the reference level, zone 2, and position 3 the one
        // just below it, zone 3.
        const int zone = c.position == 1 ? 2 : 3;
        // With a single reservoir its block starts right after reservoirBase. A flow of 0.5 is
        // less than either zone can hold (position 3 has room for about 1.9 m3/s), so the code is
        // the position itself.
        fresh.com02.flow[fresh.com04.reservoirBase + zone] = 0.5;
        fresh.com15.zoneLimit[c.position] = c.limit;
        relate(fresh);
        // The remaining expectations mean something only for a reservoir that is still in its
        // group, so the test stops here otherwise.
        ASSERT_EQ(fresh.com21.resgrp[res], 1);
        EXPECT_EQ(fresh.com21.grpzone[1], c.position);
        EXPECT_DOUBLE_EQ(fresh.com21.zonearea[res], c.area) << c.position << " " << c.limit;
        EXPECT_DOUBLE_EQ(fresh.com21.volrange[res], c.volume) << c.position << " " << c.limit;
        EXPECT_DOUBLE_EQ(fresh.com21.lvlrange[res], c.range) << c.position << " " << c.limit;
        EXPECT_DOUBLE_EQ(fresh.com21.xstor[res], c.xstor) << c.position << " " << c.limit;
    }
}

// The two upper levels are both 110, so position 1 has neither height nor volume. The expected
// value is 1e-6 in single precision widened to double, compared exactly; the reservoir then ends
// with group 0.
TEST_F(Quantities, ZoneWithoutRangeLeavesItsGroup) {
    build({110, 110, 105, 100});
    relate(s);
    EXPECT_EQ(s.com21.lvlrange[r], 9.999999974752427E-7);
    EXPECT_EQ(s.com21.volrange[r], 9.999999974752427E-7);
    EXPECT_EQ(s.com21.resgrp[r], 0);
}

// The point returned is the last curve point at or below the level: 112 gives point 2, and exactly
// 115 already gives point 3. Below the curve the point is 0 but the area is still that of the
// first point; above it the last point holds.
TEST_F(Quantities, AreaLookupOfALevel) {
    build();
    struct Case {
        double level;
        int point;
        double area;
    } cases[] = {{99, 0, 1}, {100, 1, 1}, {112, 2, 2}, {115, 3, 3}, {130, 4, 4}};
    for (const Case& c : cases) {
        // Starting from -1 shows that the lookup sets the point itself, even when the answer is 0.
        int point = -1;
        EXPECT_EQ(areaAtLevel(s, r, c.level, point), c.area) << c.level;
        EXPECT_EQ(point, c.point) << c.level;
    }
}

// Stands in for the balancing and records what relate hands it.
class RecordingEqual : public Routines {
public:
    // Costs and types are copied during the call, because relate puts the costs back before it
    // returns and a later look would miss the held values. The com19 list is indexed from 1, and
    // zroarc supplies the arc whose cost is read.
    void equal(EngineState& s, int ngroups) override {
        groups = ngroups;
        for (int r = 1; r <= s.com03.reservoirCount; ++r) members.push_back(s.com21.resgrp[r]);
        for (int i = 1; i <= s.com19.count; ++i) {
            const int ch = s.com19.channel[i];
            int a = 0;
            zroarc(s, ch, a);
            held.push_back({s.com02.cost[a], s.com21.chbound[ch]});
        }
    }
    // Stays at -1 if relate never calls the balancing, which cannot be confused with a count of 0.
    int groups = -1;
    std::vector<int> members;
    std::vector<std::pair<double, int>> held;
};

// Channels 4 and 5 both end at the sink, one with a cost and one without. During the balancing
// both have to show cost 1 and type 9999, which keeps water from being moved out of the group
// through them; channel 3, between the members, is not held.
TEST_F(Groups, BalancingSeesTheOutflowsHeld) {
    const int r1 = reservoir(1), r2 = reservoir(2);
    b.penalty(2, {3.5});
    channel(3, 1, 2, 100);
    channel(4, 2, 0, 100, 2);  // a spill with its cost
    channel(5, 1, 0, 100);
    build();
    zoneFlow(r1, 2, 3);
    zoneFlow(r2, 2, 3);
    flow(3, 5);
    // Read before relate so that the check for the restored cost does not depend on how the
    // builder scales the penalty.
    const double before4 = s.com02.cost[s.com04.firstArc[b.internal(4)] + 1];
    auto equal = std::make_shared<RecordingEqual>();
    s.services.routines = equal;
    relate(s);
    EXPECT_EQ(equal->groups, 1);
    EXPECT_EQ(equal->members, (std::vector<int>{1, 1}));
    ASSERT_EQ(equal->held.size(), 2u);
    for (auto [cost, type] : equal->held) {
        EXPECT_EQ(cost, 1.0);
        EXPECT_EQ(type, 9999);
    }
    EXPECT_EQ(s.com02.cost[s.com04.firstArc[b.internal(4)] + 1], before4);
    EXPECT_EQ(s.com02.cost[s.com04.firstArc[b.internal(5)] + 1], 0.0);
    // Channel 5 has cost 0 and flow 0, so its own bounds would make it type 1. The loop therefore
    // fails if relate restores the types along with the costs.
    for (int ch = 1; ch <= s.com04.channelCount; ++ch)
        EXPECT_TRUE(s.com21.chbound[ch] == 0 || s.com21.chbound[ch] == 9999) << ch;
}

// The month with the real solver: R1 (0/10/30 million m3 at 100/110/120 m, start 115) and R2
// (0/20/60, start 112), inflows fixed at the storage above 110, link R1 -> R2 [0, 100], spill.
class GroupMonth : public testing::DbgStateTest {
protected:
    // The base class supplies the state and the captured debug text that dbg() returns.
    GroupMonth() : DbgStateTest(-1) {}
    // The type goes to the zones: the default leads to groups, while 3 is the priority mode in
    // which none are built.
    void build(int type = 1) {
        b.penalty(1, {0.0});
        r1 = b.reservoir(1, {100, 110, 120}, {0, 10, 30});
        r2 = b.reservoir(2, {100, 110, 120}, {0, 20, 60});
        for (int r : {r1, r2}) s.com03.storagePriority[r] = 1.0;
        b.zones({1000, -10, 20, 100}, 2, type);
        b.channel(1, 0, 1, 1);
        b.channel(2, 0, 2, 1);
        b.channel(3, 1, 2, 1);
        b.channel(4, 2, 0, 1);
        b.finish(30);
        for (int r : {r1, r2}) b.zoneLevels(r, {120, 110, 105, 100});
        b.level(r1, 115);
        b.level(r2, 112);
        // Equal lower and upper bounds fix the inflow. 10 million m3 is what R1 holds above 110 at
        // level 115 (5 m at 2 million m3 per m), and 8 million is R2's share at 112 (2 m at 4).
        b.bounds(1, {10e6 / month, 10e6 / month});
        b.bounds(2, {8e6 / month, 8e6 / month});
        b.bounds(3, {100});
        b.bounds(4, {NetworkBuilder::unlimited()});
    }

    NetworkBuilder b{s};
    int r1 = 0, r2 = 0;
};

TEST_F(GroupMonth, OneGroupWhicheverWayTheStorageIsShared) {
    build();
    rssolv(s);
    const Com21& g = s.com21;
    EXPECT_EQ(g.resgrp[r1], 1);
    EXPECT_EQ(g.resgrp[r2], 1);
    EXPECT_EQ(g.grpzone[1], 1);
    const double area[] = {2, 4}, volume[] = {20, 40};
    for (int r : {r1, r2}) {
        EXPECT_DOUBLE_EQ(g.zonearea[r], area[r - 1]) << r;
        EXPECT_DOUBLE_EQ(g.volrange[r], volume[r - 1]) << r;
        EXPECT_DOUBLE_EQ(g.lvlrange[r], 10) << r;
        EXPECT_EQ(g.xstor[r], 0) << r;
    }
    // The month's water balance: the 18 million m3 above 110 are kept between the two.
    const auto above = [&](int r, double perMetre) { return (s.com17.level[r] - 110) * perMetre; };
    // This holds for many splits of the water, since it tests the sum alone; the two level checks
    // that follow pin down the split.
    EXPECT_NEAR(above(r1, 2) + above(r2, 4), 18, 1e-9);
    // The balancing shares the zone by equal drawdown depth: 6 and 12 million m3 above 110.
    EXPECT_NEAR(s.com17.level[r1], 113.0, 1e-9);
    // The depth is 18 / (2 + 4) = 3 m in both reservoirs, the areas being 2 and 4 million m3 per
    // m.
    EXPECT_NEAR(s.com17.level[r2], 113.0, 1e-9);
    // The spill's cost is back after the balancing.
    EXPECT_EQ(s.com02.cost[s.com04.firstArc[b.internal(4)] + 1], 0.0);

    // The debug tables of the same solution.
    s.services.routines = std::make_shared<WithoutBalancing>();
    // The level is raised only after the solve, and the text is cut at its earlier length, so the
    // comparison covers what this one relate call writes. The routine that does nothing keeps a
    // second balancing out of it.
    s.debug.level = 6;
    const std::size_t solved = dbg().size();  // what the month's passes wrote
    relate(s);
    const std::string text = dbg().substr(solved);
    EXPECT_NE(text.find("         1   0.200000E+01   0.200000E+02   0.100000E+02   0.000000E+00\n"), std::string::npos);
    std::ifstream expected(std::filesystem::path(TESTDATA_DIR) / "engine/groups/relate_debug6.txt");
    std::stringstream want;
    // If the expected file cannot be opened, this string stays empty and the comparison fails
    // instead of passing unnoticed.
    want << expected.rdbuf();
    EXPECT_EQ(text, want.str());
}

// Counting KILTER as well proves that the month was really solved, so the missing RELATE is not
// due to a run that did nothing.
TEST_F(GroupMonth, PriorityModeBuildsNoGroups) {
    build(3);
    class Names : public Routines {
    public:
        // The name arrives as a view, so it is copied into a string that outlives the call.
        void clock(EngineState&, std::string_view name) override { names.emplace_back(name); }
        std::vector<std::string> names;
    };
    auto names = std::make_shared<Names>();
    s.services.routines = names;
    s.debug.level = 0;
    rssolv(s);
    EXPECT_EQ(std::count(names->names.begin(), names->names.end(), "RELATE"), 0);
    EXPECT_EQ(std::count(names->names.begin(), names->names.end(), "KILTER"), 1);
    // Group numbers must be 0 throughout, element 0 included, which shows that nothing wrote to
    // them.
    for (std::size_t r = 0; r < s.com21.resgrp.size(); ++r) EXPECT_EQ(s.com21.resgrp[static_cast<std::ptrdiff_t>(r)], 0);
}

}  // namespace
}  // namespace yorn
