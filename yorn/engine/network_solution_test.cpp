/*
 * Runs rssolv on small networks and checks the flows, levels, printed text and stops that result.
 * Most tests build the same month with monthCase, alter a bound, a switch or a service, and then
 * solve; the last one reads its network through cdata instead. Builder, solver and assertions
 * share the fixture's state s, so bounds and service flags have to be altered after monthCase,
 * which sets them, and before the solve.
 */
#include "yorn/engine/network_solution.h"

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
#include "yorn/engine/network_data.h"
#include "yorn/engine/network_test_support.h"
#include "yorn/engine/state.h"
#include "yorn/engine/unit_numbers.h"
#include "yorn/io/run_stop.h"

namespace yorn {
namespace {

using testing::NetworkBuilder;

// Records the timing lines' names.
class RecordingRoutines : public Routines {
public:
    // Names are appended in call order, repeats included, so tests can check both the sequence and
    // the number of calls.
    void clock(EngineState&, std::string_view name) override { names.emplace_back(name); }
    std::vector<std::string> names;
};

// ensta that never accepts the month.
class RejectingChecks : public MonthServices {
public:
    void ensta(EngineState&, int& c, int& first) override {
        c = 0;
        // The value is recorded before it is cleared, so firsts shows what the caller handed in.
        firsts.push_back(first);
        first = 0;
    }
    std::vector<int> firsts;
};

class MonthSolution : public testing::DbgStateTest {
protected:
    MonthSolution() : DbgStateTest(-3) {}
    void SetUp() override {
        DbgStateTest::SetUp();
        // The fixture keeps its own pointer to the recorder, so the names can be read after the
        // solve.
        s.services.routines = routines;
    }
    std::string stop() { return testing::solutionStop(s); }
    static int count(const std::string& text, const std::string& what) {
        int n = 0;
        // The search moves on by one character, so overlapping matches would count too.
        for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
        return n;
    }

    // The month of the hand-derived case: reservoir 1 (100/110/120 m, 0/10/30 million m3), zones
    // 120, 110, 105, 100 split at 2, costs 1000, -10, 20, 100; 30 days; start level 115.
    void monthCase() {
        b.penalty(1, {0.0});
        r = b.reservoir(1, {100, 110, 120}, {0, 10, 30});
        b.zones({1000, -10, 20, 100}, 2);
        b.channel(1, 0, 1, 1);  // inflow from the source
        b.channel(2, 1, 2, 1);  // release to junction 2
        b.channel(3, 2, 0, 1);  // junction to the sink
        // finish numbers the channels and sizes the month arrays, so it must follow the network's
        // parts above and come before the levels and bounds below.
        b.finish(30);
        b.zoneLevels(r, {120, 110, 105, 100});
        b.level(r, 115);
        // Equal bounds fix the flow. 30 days are 2.592 million seconds; the 10 million m3 stored
        // between 110 and 115 make 3.858 m3/s, and the other 3.858 is the month's inflow.
        b.bounds(1, {7.716049382716049, 7.716049382716049});
        // The upper bound comes first, then the lower: the release may run from 1 to 5.
        b.bounds(2, {5, 1});
        b.bounds(3, {NetworkBuilder::unlimited()});
    }

    NetworkBuilder b{s};
    std::shared_ptr<RecordingRoutines> routines = std::make_shared<RecordingRoutines>();
    int r = 0;
};

TEST_F(MonthSolution, HandDerivedMonth) {
    monthCase();
    rssolv(s);
    const Com02& g = s.com02;
    const int zone = s.com04.reservoirBase;
    // Zone 2 costs -10 and releasing costs 0, so water is kept back until the release is at its
    // lower bound of 1; 7.716 - 1 = 6.716 stays in zone 2.
    EXPECT_EQ(b.flow(2), 1.0);
    EXPECT_NEAR(g.flow[zone + 2], 6.716049382716049, 1e-12);
    for (int j : {1, 3, 4}) EXPECT_EQ(g.flow[zone + j], 0.0) << j;
    // With one reservoir and four zones, entry 5 is the closure arc between sink and source, which
    // carries the whole circulation.
    EXPECT_NEAR(g.flow[zone + 5], 7.716049382716049, 1e-12);
    // A zone's capacity is its volume over the month's seconds: 20 / 2.592 = 7.716 for 110 to 120
    // m, and 5 / 2.592 = 1.929 for each 5 m zone below.
    EXPECT_EQ(g.upper[zone + 2], 7.716049382716049);
    EXPECT_EQ(g.upper[zone + 3], 1.9290123456790123);
    EXPECT_EQ(g.upper[zone + 4], 1.9290123456790123);
    EXPECT_NEAR(s.com17.level[r], 118.704, 5e-4);
    // Above 110 m each metre holds 2 million m3, so 6.716 * 2.592 / 2 = 8.704 m are added to 110.
    EXPECT_NEAR(s.com17.level[r], 110 + 6.716049382716049 * 2.592 / 2, 1e-9);
    EXPECT_EQ(s.com23.passCount, 1);
    // The storage change is the month's inflow less the release.
    EXPECT_NEAR((s.com17.level[r] - 115) * 2, (7.716049382716049 - 1 - 10 / 2.592) * 2.592, 1e-9);
}

TEST_F(MonthSolution, TimingLinesAndCycleAtDebugZero) {
    monthCase();
    s.debug.level = 0;
    rssolv(s);
    EXPECT_EQ(routines->names, (std::vector<std::string>{"ARCGEO", "BFKILT", "KILTER", "COMPUT", "RELATE", "COMPUT",
                                                         "CHLOSS", "DMREX", "FEASBL", "ENSTA"}));
    EXPECT_EQ(console.str(), "          CYCLE =    1\n");
}

TEST_F(MonthSolution, ChannelOutOfServiceCarriesNothing) {
    monthCase();
    b.bounds(2, {5, 1});
    // The flag must win over the lower bound of 1, which would otherwise force a release.
    s.com15.inService[b.internal(2)] = 0;
    rssolv(s);
    EXPECT_EQ(b.flow(2), 0.0);
    for (int j = 1; j <= 5; ++j) EXPECT_EQ(s.comr4.bound(b.internal(2), j), 0.0);
    // With no release the full 7.716 goes into zone 2, whose capacity is exactly that.
    EXPECT_NEAR(s.com02.flow[s.com04.reservoirBase + 2], 7.716049382716049, 1e-12);
}

TEST_F(MonthSolution, BoundsThatCannotBeMetStopAtPassThirtyOne) {
    monthCase();
    // At most 5 can reach the junction through channel 2, so a fixed 20 leaves no feasible flow.
    b.bounds(3, {20, 20});  // the junction cannot pass 20 on
    s.debug.level = 0;
    EXPECT_EQ(stop(), " Error in Bounds Definition - Solution did not Converge");
    const std::string out = console.str();
    EXPECT_EQ(count(out, " Error in Bounds in Network Solver - no solution\n Set all AFLOW to zero and try again  \n"), 30);
    EXPECT_NE(out.find("          CYCLE =    1\n"), std::string::npos);
    EXPECT_NE(out.find("          CYCLE =   30\n"), std::string::npos);
    EXPECT_NE(out.find("          CYCLE =   31\n"), std::string::npos);
    const std::string trace = dbg();
    EXPECT_EQ(count(trace, " Error in Bounds in Network Solver - no solution\n"), 30);
    // One dump a pass with the failure, two from pass 27 when full tracing is on.
    EXPECT_EQ(count(trace, "  RESERVOIR  STORAGE \n"), 26 + 2 * 4);
    // The level was set to 0 before the solve; the solution itself has raised it.
    EXPECT_EQ(s.debug.level, 3);
    // A pass whose solve fails does not get as far as the loss correction.
    EXPECT_EQ(std::count(routines->names.begin(), routines->names.end(), "CHLOSS"), 0);
}

TEST_F(MonthSolution, ChecksThatNeverAcceptStopAlikeAndCorrectionsEndAtPassFour) {
    monthCase();
    auto checks = std::make_shared<RejectingChecks>();
    s.services.month = checks;
    s.debug.level = 0;
    EXPECT_EQ(stop(), " Error in Bounds Definition - Solution did not Converge");
    // All 30 passes reach the checks, while the loss and feasibility corrections run in four of
    // them.
    EXPECT_EQ(std::count(routines->names.begin(), routines->names.end(), "ENSTA"), 30);
    EXPECT_EQ(std::count(routines->names.begin(), routines->names.end(), "CHLOSS"), 4);
    EXPECT_EQ(std::count(routines->names.begin(), routines->names.end(), "FEASBL"), 4);
    EXPECT_EQ(checks->firsts.front(), 1);
}

TEST_F(MonthSolution, DebugFourPausesForOneLine) {
    monthCase();
    in.str("go\nnext\n");
    s.debug.level = 4;
    rssolv(s);
    EXPECT_EQ(count(console.str(), " PAUSE BEFORE CALLING KILTER \n PRESS ENTER TO CONTINUE \n"), 1);
    std::string rest;
    // The pause has consumed "go", so the next line must still be waiting.
    std::getline(in, rest);
    EXPECT_EQ(rest, "next");
}

TEST_F(MonthSolution, PauseAtTheEndOfInputGoesOn) {
    monthCase();
    s.debug.level = 4;
    // The input is empty here, so the pause finds no line to read and the solve must still finish.
    rssolv(s);
    EXPECT_EQ(b.flow(2), 1.0);
}

// The fixture network read from its files: reservoir 1 behind a type 3 weir (channel 2, sill
// 105) to junction 2, which drains to the sink through a type 12 table (channel 3).
TEST_F(MonthSolution, MonthOfTheFixtureFiles) {
    // The file table counts from 0, so file k sits at k - 1.
    for (int k = 2; k <= 14; ++k)
        s.comfiles[k - 1].path = (std::filesystem::path(TESTDATA_DIR) / "engine/network" /
                                  ((k < 10 ? "A1Af0" : "A1Af") + std::to_string(k) + ".dat"))
                                     .string();
    cdata(s);
    s.time.calendarMonth = 10;
    s.com17.seconds = 31 * 86400.0;
    // The arrays are sized from the counts that cdata has read, and must exist before the levels
    // are set.
    sizeMonthArrays(s);
    const int res = 1;
    for (int z = 1; z <= s.com15.zoneCount; ++z) s.cor15.month(res, z) = s.cor15.defined(res, 10, z);
    EXPECT_EQ(s.cor15.month(res, 2), 110.0);
    // At 105 the weir is dry; the inflow channel brings the storage above the split level
    // (negative here) and 2 m3/s of inflow.
    s.com17.startLevel[res] = s.com17.level[res] = 105;
    // Storage is 5 million m3 at 105 and 10 at the split level 110, so e is -5e6 / 2678400 =
    // -1.867 and the inflow bound e + 2 is 0.133.
    const double month = 31 * 86400.0, e = (5.0 - 10.0) * 1e6 / month;
    const int inflow = nxtchn(s.com04, 1);
    s.comr4.bound(inflow, 1) = s.comr4.bound(inflow, 2) = e + 2;
    s.comr4.bound(nxtchn(s.com04, 2), 1) = NetworkBuilder::unlimited();
    s.comr4.bound(nxtchn(s.com04, 3), 1) = NetworkBuilder::unlimited();
    rssolv(s);
    EXPECT_NEAR(s.com17.channelFlow[inflow], e + 2, 1e-12);
    EXPECT_EQ(s.com17.channelFlow[nxtchn(s.com04, 2)], 0.0);
    EXPECT_EQ(s.com17.channelFlow[nxtchn(s.com04, 3)], 0.0);
    // The month's storage change is its inflow.
    EXPECT_NEAR(s.com17.level[res], 110 + (5 + 2 * month / 1e6 - 10) / 2, 1e-9);
    const double first = s.com17.level[res];
    // This call starts from the state the first one left, so equal levels show that nothing of it
    // leaks into the result.
    rssolv(s);  // the same month again gives the same result
    EXPECT_EQ(s.com17.level[res], first);
}

}  // namespace
}  // namespace yorn
