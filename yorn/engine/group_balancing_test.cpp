/*
 * Tests the balancing on a two-reservoir month, first function by function and then as a whole.
 * Chain sets group data and flows by hand and calls single functions, with results worked out from
 * small numbers. Where equal needs a solver there and in Split, FakeSolver answers as told and
 * leaves the flows alone, so a split depends on the flows the test has set. BalancedMonth runs
 * rssolv with the real solver and records what equal is given and what it writes. Chain and Split
 * size com21 after arcgeo, because they need the arc count.
 */
#include "yorn/engine/group_balancing.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "yorn/engine/arc_network.h"
#include "yorn/engine/engine_test_support.h"
#include "yorn/engine/group_test_support.h"
#include "yorn/engine/network_solution.h"
#include "yorn/engine/state.h"
#include "yorn/engine/unit_numbers.h"
#include "yorn/io/run_stop.h"

namespace yorn {
namespace {

using testing::TwoReservoirMonth;

// Volumes in the tests are in million m3 while arcs carry flows, so expected values are written as
// rate(v) or as v x 1.0E6 / T.
constexpr double T = TwoReservoirMonth::seconds;
double rate(double millionM3) { return TwoReservoirMonth::rate(millionM3); }

// A solver that reports what the test chooses and leaves the flows alone: no solution for its
// first `failures` calls, then `solved`.
class FakeSolver : public Routines {
public:
    // calls counts failed passes too, so with failures = 1 a count of 3 means one failure and two
    // solutions. currentArc is set each time because regrp reads the failing arc from com22.
    void kilter(EngineState& s) override {
        s.com02.solved = calls++ < failures ? 0 : solved;
        s.com22.currentArc = currentArc;
    }
    int solved = 1, currentArc = 0, calls = 0, failures = 0;
};

// State with dbg.out open in a folder of its own.
class GroupTest : public testing::DbgStateTest {
protected:
    GroupTest() : DbgStateTest(0) {}
    static std::vector<std::string> lines(const std::string& text) {
        std::vector<std::string> out;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) out.push_back(line);
        return out;
    }
};

// The 4-point table (100/110/115/120 m, 0/10/20/35 million m3, areas 1, 2, 3, 4) for both
// reservoirs, arcs built, flows set by hand; group 1 = {R1, R2} at position 1.
class Chain : public GroupTest {
protected:
    // The area 2 belongs to the 110 m point, so reschk sees no change until a flow lifts a
    // reservoir to 115 m or more. Position 1 stands for zone 2 here, which is why the tests set
    // and check zoneArc(r, 2).
    void SetUp() override {
        GroupTest::SetUp();
        arcgeo(s);
        s.com21.size(2, 4, static_cast<std::size_t>(s.com02.arcCount), 6);
        group({1, 1}, 1);
        for (int r : {m.r1, m.r2}) s.com21.zonearea[r] = 2.0;
    }
    // A 0 in groups takes that reservoir out of the balancing. code goes to grpzone and may be a
    // position or a value that is not balanced.
    void group(std::vector<int> groups, int code) {
        s.com21.resgrp[m.r1] = groups[0];
        s.com21.resgrp[m.r2] = groups[1];
        s.com21.grpzone[1] = code;
    }
    // All four positions get the same settings, so a case can pick any position without changing
    // the rest.
    void row(int type, int range, int limit) {
        for (int j = 1; j <= 4; ++j) {
            s.com15.zoneType[j] = type;
            s.com15.zoneRange[j] = range;
            s.com15.zoneLimit[j] = limit;
        }
    }
    // Saved bounds as equal finds them.
    void save() {
        // Needed before a direct call of balanc, whose ckafb would otherwise compare the shares
        // with bounds that were never saved.
        for (int k = 1; k <= s.com02.arcCount; ++k) {
            s.com21.savlow[k] = s.com02.lower[k];
            s.com21.savupp[k] = s.com02.upper[k];
        }
    }
    // Node numbers start at 11, arcs at 1 and shares at 31, so an entry that has moved can be
    // recognised in each array, and its arc + 10 and share - 20 must both equal its node number.
    void chain(std::vector<double> a, std::vector<double> b) {
        for (std::size_t k = 0; k < a.size(); ++k) {
            s.com21.chaina[static_cast<int>(k) + 1] = a[k];
            s.com21.chainb[static_cast<int>(k) + 1] = b[k];
            s.com21.chainres[static_cast<int>(k) + 1] = 11 + static_cast<int>(k);
            s.com21.chainarc[static_cast<int>(k) + 1] = 1 + static_cast<int>(k);
            s.com21.chainx[static_cast<int>(k) + 1] = 31 + static_cast<double>(k);
        }
    }

    TwoReservoirMonth m{s, {100, 110, 115, 120}, {0, 10, 20, 35}, {0, 10, 20, 35}, 110, 110, 100};
};

TEST_F(Chain, SolveSharesTheSumAlongTheChain) {
    struct Case {
        std::vector<double> a, b;
        double sum;
        std::vector<double> x;
    };
    // In the third case the tie's constant 2 comes off the sum first: (10 - 2) / 2 = 4 for entry
    // 2, and 4 + 2 = 6 for entry 1.
    const std::vector<Case> cases = {
        {{1, 2}, {0, 0}, 9, {6, 3}},           // weights 2 and 1
        {{1, 1, 1}, {0, 0, 0}, 9, {3, 3, 3}},  // equal weights
        {{1, 1}, {0, 2}, 10, {6, 4}},          // entry 1 held 2 above entry 2
        {{1}, {0}, 7, {7}},
    };
    for (const Case& c : cases) {
        chain(c.a, c.b);
        const int n = static_cast<int>(c.a.size());
        solve(s, n, c.sum);
        for (int k = 1; k <= n; ++k)
            EXPECT_DOUBLE_EQ(s.com21.chainx[k], c.x[static_cast<std::size_t>(k) - 1]) << k;
    }
    chain({1, 2}, {0, 0});
    solve(s, 2, 9);
    EXPECT_EQ(s.com21.split.tie[1], 1.0);
    EXPECT_EQ(s.com21.split.tie[2], 3.0);
}

TEST_F(Chain, RemoveTiesTheNeighboursTogether) {
    struct Case {
        int i;
        std::vector<double> a, b;
        std::vector<int> res;
    };
    // Taking out the head gives entry 2 the neutral tie and leaves the tie (3, 5) of entry 3 as it
    // was. Taking out the last entry changes neither of the other two.
    const std::vector<Case> cases = {
        {1, {1, 3}, {0, 5}, {12, 13}},   // entry 2 becomes the head
        {2, {1, 6}, {0, 14}, {11, 13}},  // entry 1 tied to entry 3
        {3, {1, 2}, {0, 4}, {11, 12}},
    };
    for (const Case& c : cases) {
        chain({1, 2, 3}, {0, 4, 5});
        int n = 3;
        remove(s, n, c.i);
        ASSERT_EQ(n, 2) << c.i;
        for (int k = 1; k <= 2; ++k) {
            EXPECT_EQ(s.com21.chaina[k], c.a[static_cast<std::size_t>(k) - 1]) << c.i << " " << k;
            EXPECT_EQ(s.com21.chainb[k], c.b[static_cast<std::size_t>(k) - 1]) << c.i << " " << k;
            EXPECT_EQ(s.com21.chainres[k], c.res[static_cast<std::size_t>(k) - 1]) << c.i << " " << k;
            EXPECT_EQ(s.com21.chainarc[k] + 10, c.res[static_cast<std::size_t>(k) - 1]) << c.i << " " << k;
            EXPECT_EQ(s.com21.chainx[k] - 20, c.res[static_cast<std::size_t>(k) - 1]) << c.i << " " << k;
        }
    }
}

TEST_F(Chain, RemovingBeyondTheChainStops) {
    chain({1, 2, 3}, {0, 4, 5});
    int n = 3;
    try {
        // Entry 4 of a chain of 3 is refused before anything is moved, and the stop names the dat
        // unit, unlike those of regrp.
        remove(s, n, 4);
        FAIL() << "no stop";
    } catch (const RunStop& e) {
        EXPECT_EQ(e.lines(),
                  (std::vector<std::string>{"0***ERROR*** SUBROUTINE REMOVE -", " I=     4", " NUM=     3"}));
        EXPECT_EQ(e.units(), std::vector<int>{unit::dat});
    }
}

TEST_F(Chain, BoundsFixTheSideMissingMoreWater) {
    const int a1 = m.zoneArc(m.r1, 2), a2 = m.zoneArc(m.r2, 2);
    // Equal weights, sum 10: x = (5, 5); member 1 is 1 below its lower bound, member 2 0.5 above.
    s.com02.flow[a1] = 7;
    s.com02.flow[a2] = 3;
    save();
    s.com21.savlow[a1] = 6;
    s.com21.savupp[a1] = 100;
    s.com21.savupp[a2] = 4.5;
    // The first check finds 0.5 above less 1 below, so just member 1 is fixed, at 6. The remaining
    // 4 all go to member 2, which is now within its limit of 4.5 although its first share was not.
    balanc(s, 1);
    EXPECT_EQ(s.com02.lower[a1], 6.0);
    EXPECT_EQ(s.com02.upper[a1], 6.0);
    EXPECT_EQ(s.com02.lower[a2], 4.0);
    EXPECT_EQ(s.com02.upper[a2], 4.0);

    // 1 below and 1 above: both fixed, the check reports nothing left to do.
    s.com21.chainarc[1] = a1;
    s.com21.chainarc[2] = a2;
    s.com21.chainx[1] = 5;
    s.com21.chainx[2] = 5;
    s.com21.savupp[a2] = 4;
    int n = 2, flag = -1;
    double excess = 0;
    ckafb(s, n, flag, excess);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(flag, 0);
    // The bound values 6 and 4 are added up, not the violations of 1 each.
    EXPECT_EQ(excess, 10.0);
    EXPECT_EQ(s.com02.upper[a2], 4.0);
}

TEST_F(Chain, OffsetsAndWeights) {
    s.com21.lvlrange[m.r1] = 10;
    s.com21.volrange[m.r1] = 25;
    struct Case {
        int type, range, limit, position;
        double xstor, drawn3;  // drawn3: storage drawn from zone 3, million m3
        double offset, weight;
    };
    // The first case is a storage zone, so its sign is turned: -25 + 5 = -20. The third is a zone
    // that is drawn from and keeps its sign: 25 + 2 - 5 = 22, with the weight 2 x 10. Limit 1
    // drops the volume part altogether. Limit 2 starts from 0 and leaves the correction of 5, and
    // range 2 takes the weight 25 straight from volrange.
    const std::vector<Case> cases = {
        {1, 1, 3, 1, 5, 0, -20.0E6 / T, 2},  // 25 to the upper limit, less the 5 of area correction
        {1, 1, 1, 1, 0, 0, 0, 2},
        {2, 1, 3, 4, 5, 2, rate(22), 20},  // 25 and the 2 drawn from position 3, less 5
        {1, 2, 2, 1, 5, 0, rate(5), 25},
    };
    for (const Case& c : cases) {
        row(c.type, c.range, c.limit);
        s.com21.xstor[m.r1] = c.xstor;
        s.com02.flow[m.zoneArc(m.r1, 3)] = rate(c.drawn3);
        EXPECT_DOUBLE_EQ(chainOffset(s, m.r1, c.position), c.offset) << c.limit << " " << c.position;
        EXPECT_DOUBLE_EQ(chainWeight(s, m.r1, c.position), c.weight) << c.limit << " " << c.position;
    }
    EXPECT_EQ(chainOffset(s, m.r1, 1), rate(5));  // written out: the last case
}

// Type 1 ignores the ranges and ties the volumes one to one, while type 2 divides them, 10 / 20 =
// 0.5.
TEST_F(Chain, EqualVolumesTieWithOne) {
    s.com21.volrange[m.r1] = 10;
    s.com21.volrange[m.r2] = 20;
    for (int type : {1, 2}) {
        row(type, 2, 1);
        int n = 0;
        double sum = 0;
        setup(s, 1, n, sum, s.com21.split.entryFlow);
        ASSERT_EQ(n, 2);
        EXPECT_EQ(s.com21.chaina[2], type == 1 ? 1.0 : 0.5) << type;
    }
}

TEST_F(Chain, GroupsThatAreNotBalancedOrFixedWhereTheyAre) {
    const int a1 = m.zoneArc(m.r1, 2), a2 = m.zoneArc(m.r2, 2);
    auto bounds = [&] {
        std::vector<double> b;
        for (int k = 1; k <= s.com02.arcCount; ++k) {
            b.push_back(s.com02.lower[k]);
            b.push_back(s.com02.upper[k]);
        }
        return b;
    };
    s.com02.flow[a1] = 3;
    s.com02.flow[a2] = 1;
    save();
    const std::vector<double> before = bounds();
    // Neither code is a zone position, so setup returns no entries and balanc must leave all
    // bounds as they were.
    for (int code : {102, 5}) {  // a zone boundary; a code beyond the zones
        group({1, 1}, code);
        balanc(s, 1);
        EXPECT_EQ(bounds(), before) << code;
    }
    // A chain of one gets the whole sum, which is its own flow of 3.
    group({1, 0}, 1);  // one member: its own flow
    balanc(s, 1);
    EXPECT_EQ(s.com02.lower[a1], 3.0);
    EXPECT_EQ(s.com02.upper[a1], 3.0);
    // bounds() stores a lower and an upper value per arc from index 0, so the upper bound of arc k
    // is at 2k - 1.
    EXPECT_EQ(s.com02.upper[a2], before[2 * static_cast<std::size_t>(a2) - 1]);
    s.com02.flow[a1] = 0;
    s.com02.flow[a2] = 0;
    group({1, 1}, 1);  // nothing stored in the zone: held at the flows
    balanc(s, 1);
    for (int a : {a1, a2}) {
        EXPECT_EQ(s.com02.lower[a], 0.0);
        EXPECT_EQ(s.com02.upper[a], 0.0);
    }
}

TEST_F(Chain, AreaCheckMovesAMemberToItsNewSegment) {
    s.debug.level = 6;
    group({1, 0}, 1);
    // Set to done beforehand, so that the test can see reschk clear it.
    s.com21.gpfl[1] = 1;
    // The 13 come on top of the 10 held at 110 m. The table has 20 at 115 m and 35 at 120 m, so 23
    // lies 3/15 of the way up that segment, at 116 m, where the area is 3.
    s.com02.flow[m.zoneArc(m.r1, 2)] = rate(13);  // ends at 116 m
    int ok = 1;
    reschk(s, ok);
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(s.com21.gpfl[1], 0);
    EXPECT_EQ(s.com21.zonearea[m.r1], 3.0);
    EXPECT_DOUBLE_EQ(s.com21.xstor[m.r1], 5.0);  // -((110 - 115) x (3 - 2))
    EXPECT_EQ(lines(dbg()),
              (std::vector<std::string>{
                  " ENTER -RESCHK-",
                  "     RES #      AREA          XSTOR          ELTOP           ELEV",
                  "",
                  "         1   0.200000E+01   0.000000E+00   0.110000E+03   0.116000E+03",
                  "         1   0.300000E+01   0.500000E+01   0.200000E+01   0.300000E+01        -1",
              }));
    ok = 1;
    reschk(s, ok);  // the same segment again: nothing changes
    EXPECT_EQ(ok, 1);

    s.com03.area(m.r1, 2) = 0.0;  // back to a segment without area: the weight stays above 0
    // 10 + 3 = 13 brings the level back between 110 and 115 m, to the point whose area has just
    // been set to 0.
    s.com02.flow[m.zoneArc(m.r1, 2)] = rate(3);
    reschk(s, ok);
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(s.com21.zonearea[m.r1], 9.999999974752427E-7);
}

TEST_F(Chain, RepeatsAfterAreaChangesEndAtTheCap) {
    auto solver = std::make_shared<FakeSolver>();
    s.services.routines = solver;
    group({1, 0}, 1);
    const int a1 = m.zoneArc(m.r1, 2);
    s.com02.flow[a1] = rate(13);
    const double lower = s.com02.lower[a1], upper = s.com02.upper[a1];
    // The first round still uses the area 2, reschk finds 3 and reopens the group, and the second
    // check finds no change.
    equal(s, 1);
    EXPECT_EQ(solver->calls, 2);  // balanced again once with its new area
    EXPECT_EQ(dbg().find("WARNING"), std::string::npos);

    // The old area makes the check fail again. With a cap of 0 there is one more solver call and
    // then the warning, with the new area stored all the same.
    s.com21.zonearea[m.r1] = 2.0;
    s.com21.maxRebalances = 0;
    equal(s, 1);
    EXPECT_EQ(solver->calls, 3);
    const auto text = lines(dbg());
    ASSERT_GE(text.size(), 2u);
    EXPECT_EQ(text[text.size() - 2], " *** WARNING *** : SUBR. EQUAL ");
    EXPECT_EQ(text.back(), " BALANCING REPEATED 0 TIMES AFTER AREA CHANGES - LAST BALANCE KEPT ");
    EXPECT_EQ(s.com21.zonearea[m.r1], 3.0);
    EXPECT_EQ(s.com02.lower[a1], lower);
    EXPECT_EQ(s.com02.upper[a1], upper);
    EXPECT_EQ(s.com02.flow[a1], rate(13));
}

// Stops of a re-solution without a feasible answer.
TEST_F(Chain, SplitStops) {
    auto solver = std::make_shared<FakeSolver>();
    s.services.routines = solver;
    solver->solved = 0;
    s.time.monthCounter = 7;
    // Arcs of a channel start one after firstArc, so this is the link's first arc.
    const int link = s.com04.firstArc[m.link()] + 1;
    // Runs equal up to the expected stop and hands the stop back. The "no stop" result makes the
    // comparisons fail if equal returns normally. The cases share one state and run in this order.
    auto stop = [&](int current, std::vector<int> groups, double linkFlow, int ngroups) {
        group(groups, 1);
        solver->currentArc = current;
        s.com02.flow[m.zoneArc(m.r1, 2)] = rate(10);
        s.com02.flow[link] = linkFlow;
        try {
            equal(s, ngroups);
        } catch (const RunStop& e) {
            return e;
        }
        return RunStop("no stop");
    };
    const std::string jarc = "** ERROR, SUBROUTINE REGRP **,  JARC=";
    // The first arc belongs to a channel and is no zone arc. The second is a zone arc, but its
    // reservoir R2 is in no group. Both must stop before any channel is looked at.
    for (auto [current, groups] :
         {std::pair{link, std::vector<int>{1, 1}}, std::pair{m.zoneArc(m.r2, 2), std::vector<int>{1, 0}}}) {
        const RunStop e = stop(current, groups, 100, 1);
        EXPECT_EQ(e.lines(), (std::vector<std::string>{" ", jarc + format("(I6)", {current})}));
        EXPECT_EQ(e.units(), std::vector<int>{unit::dbg});
    }
    // The link strictly inside its bounds: no channel to split at.
    RunStop e = stop(m.zoneArc(m.r1, 2), {1, 1}, 1, 1);
    EXPECT_EQ(e.lines().back(), "** ERROR, SUBROUTINE REGRP **,  NCMAX=  0");
    EXPECT_NE(dbg().find(" Channel Boundaries "), std::string::npos);
    // R1 alone behind a full link.
    e = stop(m.zoneArc(m.r1, 2), {1, 0}, 100, 1);
    EXPECT_EQ(e.lines().back(), "** ERROR, SUBROUTINE REGRP **,  NRMAX=  1");
    // R1 holds more than its share behind a full link, and there are 1000 groups already.
    e = stop(m.zoneArc(m.r1, 2), {1, 1}, 100, Com21::maxGroups);
    EXPECT_EQ(e.lines(), (std::vector<std::string>{
                             " NUMBER OF EQUAL FUNCTION BALANCING GROUPS", " EXCEEDS THE DIMENSION OF   1000",
                             " IN ROUTINE \"REGRP OF QUELT14\" ", " IN ITERATION NUMBER      7"}));
    EXPECT_TRUE(e.units().empty());
}

// Splits of {R1, R2} (4-point tables, flows of 4 and 1 million m3 above 110 m, shares of 2.5)
// after one re-solution without an answer; channels other than the inflows can link groups.
class Split : public GroupTest {
protected:
    void build(TwoReservoirMonth::Links links, int junctions) {
        month = std::make_unique<TwoReservoirMonth>(
            s, std::vector<double>{100, 110, 115, 120}, std::vector<double>{0, 10, 20, 35},
            std::vector<double>{0, 10, 20, 35}, 110, 110, 100, 1, 1, 1, std::move(links), junctions);
        arcgeo(s);
        Com21& c = s.com21;
        c.size(2, static_cast<std::size_t>(s.com04.channelCount), static_cast<std::size_t>(s.com02.arcCount),
               8);
        for (int r : {1, 2}) {
            c.resgrp[r] = 1;
            c.zonearea[r] = 2;
        }
        c.grpzone[1] = 1;
        // Channels from the source are marked as held, so regrp neither lists nor crosses them and
        // the links alone can become cuts.
        for (int ch = 1; ch <= s.com04.channelCount; ++ch)
            c.chbound[ch] = s.com04.upstream[ch] == s.com04.sourceNode ? 9999 : 0;
        s.com02.flow[month->zoneArc(1, 2)] = rate(4);
        s.com02.flow[month->zoneArc(2, 2)] = rate(1);
        // One failed pass sends equal to regrp once. The passes after it succeed, so the calls
        // left over count the groups balanced after the split.
        solver->failures = 1;
        solver->currentArc = month->zoneArc(1, 2);
        s.services.routines = solver;
    }
    // Flow of an external channel's one arc.
    double& flow(int channel) { return s.com02.flow[s.com04.firstArc[month->b.internal(channel)] + 1]; }

    std::unique_ptr<TwoReservoirMonth> month;
    std::shared_ptr<FakeSolver> solver = std::make_shared<FakeSolver>();
};

TEST_F(Split, ALoopOfJunctionsEndsTheSearch) {
    // R1 -> 3 full, 3 <-> 4 a loop, 4 -> R2.
    build({{3, 1, 3}, {4, 3, 4}, {5, 4, 3}, {6, 4, 2}}, 2);
    // 100 puts the channel at its upper bound and the flow of 1 keeps the others inside theirs, so
    // the loop is walked through but none of its channels is listed. The visited marks end the
    // walk when it comes back to node 3.
    flow(3) = 100;
    for (int ch : {4, 5, 6}) flow(ch) = 1;
    equal(s, 1);
    const Com21& c = s.com21;
    EXPECT_EQ(c.split.listChannel[1], month->b.internal(3));
    EXPECT_EQ(c.split.listSign[1], 1);
    EXPECT_EQ(c.split.listActive[1], 1);
    EXPECT_EQ(c.resgrp[1], 1);
    EXPECT_EQ(c.resgrp[2], 2);
    EXPECT_EQ(solver->calls, 3);
}

TEST_F(Split, TwoChannelsUpstreamOfEachOtherSwapOnce) {
    // R1 -> R2 full and R2 -> R1 empty: each lies upstream of the other.
    build({{3, 1, 2}, {4, 2, 1}}, 0);
    flow(3) = 100;
    flow(4) = 0;
    // Channel 3 is listed first, from R1. Looking upstream of it meets channel 4, which takes
    // place 1, and the search restarts from R2. There it meets channel 3, which has already had
    // place 1, so nothing is swapped back. Both totals then agree with their signs and both
    // channels become cuts.
    equal(s, 1);
    const Com21& c = s.com21;
    EXPECT_EQ(c.split.listChannel[1], month->b.internal(4));
    EXPECT_EQ(c.split.listChannel[2], month->b.internal(3));
    EXPECT_EQ(c.split.listSign[1], -1);
    EXPECT_EQ(c.split.listSign[2], 1);
    EXPECT_DOUBLE_EQ(c.split.listTotal[1], -rate(1.5));  // R2 lacks 1.5 of its share
    EXPECT_DOUBLE_EQ(c.split.listTotal[2], rate(1.5));   // R1 holds 1.5 above it
    EXPECT_EQ(c.resgrp[2], 1);
    EXPECT_EQ(c.resgrp[1], 2);
    // Two cuts ask for three numbers, but R1 and R2 use up two of them. Group 3 still gets the
    // zone position and costs one solver call, without members.
    EXPECT_EQ(c.grpzone[3], 1);
    EXPECT_EQ(solver->calls, 4);  // the failed one, then groups 1, 2 and the empty 3
}

// The two-reservoir month solved with the real solver and the real group search: {R1, R2} at
// position 1. The balancing is watched: the bounds and the spill's cost it gets, what it writes.
class WatchedBalancing : public Routines {
public:
    // The bounds are copied before the real equal changes any of them, and the text length is
    // taken so that trace holds just what this call writes.
    void equal(EngineState& s, int ngroups) override {
        lower.assign(&s.com02.lower[1], &s.com02.lower[1] + s.com02.arcCount);
        upper.assign(&s.com02.upper[1], &s.com02.upper[1] + s.com02.arcCount);
        spillCost = s.com02.cost[spillArc];
        groups = ngroups;
        const std::size_t at = dbgText(s).size();
        Routines::equal(s, ngroups);
        trace = dbgText(s).substr(at);
    }
    std::string dbgText(EngineState& s) {
        // The text is read back through a stream of its own, so anything still buffered has to be
        // written out first.
        s.units.out(unit::dbg).flush();
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    std::filesystem::path path;
    int spillArc = 0, groups = 0;
    double spillCost = 0;
    std::string trace;
    std::vector<double> lower, upper;
};

class BalancedMonth : public GroupTest {
protected:
    void run(TwoReservoirMonth& m, int debug = -3) {
        watch->path = dir / "dbg.out";
        // Must be known before rssolv runs, because the watched equal reads the spill's cost
        // through it.
        zroarc(s, m.spill(), watch->spillArc);
        s.services.routines = watch;
        s.debug.level = debug;
        rssolv(s);
    }
    // The month's bounds again, the spill held while balancing and its cost back afterwards.
    void expectMonthBounds() {
        EXPECT_EQ(watch->groups, 1);
        ASSERT_EQ(watch->lower.size(), static_cast<std::size_t>(s.com02.arcCount));
        for (int k = 1; k <= s.com02.arcCount; ++k) {
            EXPECT_EQ(s.com02.lower[k], watch->lower[static_cast<std::size_t>(k) - 1]) << k;
            EXPECT_EQ(s.com02.upper[k], watch->upper[static_cast<std::size_t>(k) - 1]) << k;
        }
        EXPECT_EQ(watch->spillCost, 1.0);
        EXPECT_EQ(s.com02.cost[watch->spillArc], 0.0);
    }
    std::shared_ptr<WatchedBalancing> watch = std::make_shared<WatchedBalancing>();
};

TEST_F(BalancedMonth, EqualDepths) {
    TwoReservoirMonth m(s, {100, 110, 120}, {0, 10, 30}, {0, 20, 60}, 115, 112, 100);
    // R1 starts with 10 above 110 m and R2 with 8. Their areas there are 2 and 4, so the 18 cover
    // both to a depth of 3 m, which is 6 and 12. The link has to carry the difference of 4.
    run(m);
    EXPECT_NEAR(s.com02.flow[m.zoneArc(m.r1, 2)], rate(6), 1e-12);
    EXPECT_NEAR(s.com02.flow[m.zoneArc(m.r2, 2)], rate(12), 1e-12);
    EXPECT_NEAR(s.com17.level[m.r1], 113.0, 1e-9);
    EXPECT_NEAR(s.com17.level[m.r2], 113.0, 1e-9);
    EXPECT_NEAR(m.b.flow(3), rate(4), 1e-12);
    expectMonthBounds();
}

TEST_F(BalancedMonth, EqualVolumes) {
    TwoReservoirMonth m(s, {100, 110, 120}, {0, 10, 30}, {0, 20, 60}, 115, 112, 100, 1, 2);
    // The same 18 are now halved: 9 / 2 = 4.5 m above 110 m in R1 and 9 / 4 = 2.25 m in R2.
    run(m);
    EXPECT_NEAR(s.com17.level[m.r1], 114.5, 1e-9);
    EXPECT_NEAR(s.com17.level[m.r2], 112.25, 1e-9);
    expectMonthBounds();
}

TEST_F(BalancedMonth, ANarrowLinkSplitsTheGroup) {
    TwoReservoirMonth m(s, {100, 110, 120}, {0, 10, 30}, {0, 20, 60}, 115, 112, 0.5);
    // A flow of 0.5 moves 1.296 million m3 in the month. R1 keeps 8.704, which is 4.352 m above
    // 110 m, and R2 gets 9.296, which is 2.324 m. Each reservoir ends as a group of its own.
    run(m, 6);
    const Com21& c = s.com21;
    EXPECT_EQ(c.split.listChannel[1], m.link());
    EXPECT_EQ(c.split.listSign[1], 1);
    EXPECT_EQ(c.split.listActive[1], 1);
    EXPECT_EQ(c.resgrp[m.r1], 1);
    EXPECT_EQ(c.resgrp[m.r2], 2);
    EXPECT_NEAR(m.b.flow(3), 0.5, 1e-12);
    EXPECT_NEAR(s.com17.level[m.r1], 114.352, 1e-9);
    EXPECT_NEAR(s.com17.level[m.r2], 112.324, 1e-9);
    expectMonthBounds();
    // R1 keeps 10 less the 0.5 it passes on, 1.04321 above its share of 6.
    const auto trace = lines(watch->trace);
    EXPECT_NE(
        std::find(trace.begin(), trace.end(), " PD DEL D =        0.000000      -1.043210       1.043210"),
        trace.end());
    EXPECT_NE(std::find(trace.begin(), trace.end(), "MAX NUMBER OF GROUPS (REGRP) =     2"), trace.end());
}

TEST_F(BalancedMonth, TraceAtDebugSix) {
    TwoReservoirMonth m(s, {100, 110, 120}, {0, 10, 30}, {0, 20, 60}, 115, 112, 100);
    run(m, 6);
    std::ifstream golden(std::filesystem::path(TESTDATA_DIR) / "engine/groups/balance_debug6.txt");
    std::stringstream expected;
    expected << golden.rdbuf();
    ASSERT_GE(lines(watch->trace).size(), 3u);
    EXPECT_EQ(lines(watch->trace)[2], "   GROUP NO. =     1   NODE  ARC  ALPHA  DEV");
    // The whole trace must match the stored text, so a change to the wording, the columns or the
    // order of the debug 6 output needs the same change in that file.
    EXPECT_EQ(watch->trace, expected.str());
}

}  // namespace
}  // namespace yorn
