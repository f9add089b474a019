/*
 * Runs intbds on small hand-built networks and compares the segment bounds it leaves in the state
 * with values worked out by hand. The fixtures wrap one shared EngineState: a test adds channels
 * through net, calls net.finish with the days and the calendar month, fills the tables of the step
 * under test and then calls intbds. Tables count from 1, so they are allocated one larger than
 * their content. Several tests call intbds again on the same state after changing one input, which
 * also checks that a month's bounds replace those of the call before. Input errors are expected as
 * a RunStop, whose lines are compared as text.
 */
#include "yorn/engine/arc_bounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "yorn/engine/engine_test_support.h"
#include "yorn/engine/step_test_support.h"
#include "yorn/engine/unit_numbers.h"
#include "yorn/io/run_stop.h"

namespace yorn {
namespace {

using testing::StepNetwork;
// This is 1.0E15 rounded to single precision and widened again, so exact comparison works only
// with this value and not with 1.0E15 itself.
constexpr double U = 999999986991104.0;  // the unlimited bound

// Base fixture whose helpers fill the tables that several tests need. Each helper replaces its
// arrays outright, so values such as demands have to be set after the helper has run.
class ArcBounds : public testing::EngineRunTest {
protected:
    // Runs the month and hands back the text of the stop. A run that ends normally is recorded as
    // a test failure, and the empty list then lets the caller's comparison fail as well.
    std::vector<std::string> stopLines() {
        try {
            intbds(s);
        } catch (const RunStop& stop) {
            return stop.lines();
        }
        ADD_FAILURE() << "no stop";
        return {};
    }
    // Demand centres whose channels are their numbers.
    void centres(std::initializer_list<int> channels) {
        // The two demand tables differ: cor11.demand holds the month's demand and assign.demand
        // the allocation, each by centre and month. A "W" master takes bound 1 from the first and
        // bound 2 from the second.
        Demdsi& d = s.demdsi;
        d.count = static_cast<int>(channels.size());
        d.channel = Array1<int>(channels.size() + 1);
        d.factor = Array1<double>(channels.size() + 1);
        d.minFactor = Array1<double>(channels.size() + 1);
        int k = 0;
        for (int c : channels) d.channel[++k] = c;
        s.assign.demand = Array2<double>(channels.size() + 1, 13);
        s.cor11.demand = Array2<double>(channels.size() + 1, 13);
    }

    // One min-max channel whose working bounds in month `month` are `bounds`, bound 1 first.
    void minMax(int channel, int month, std::initializer_list<double> bounds) {
        // Bounds beyond those given stay zero. The first index is the row in the min-max list, not
        // the channel number, so a test with two rows has to fill the table itself.
        Com09& c9 = s.com09;
        c9.count = 1;
        c9.channel = Array1<int>(2);
        c9.channel[1] = channel;
        c9.working = Array3<double>(2, 6, 13);
        int k = 0;
        for (double v : bounds) c9.working(1, ++k, month) = v;
    }

    // Channel `channel` on curtailment row 1, the factors and sequences tables zeroed.
    Curtr& curtailment(int channel, int sequenceRows) {
        // The returned reference lets the test enter factors and listed sequences afterwards;
        // until then no sequence number is listed.
        Curtr& c = s.curtr;
        c.channelCount = 1;
        c.channel = Array1<int>(2);
        c.row = Array1<int>(2);
        c.channel[1] = channel;
        c.row[1] = 1;
        c.factor = Array2<double>(2, Curtr::columns + 1);
        c.sequences = Array2<int>(sequenceRows, Curtr::columns + 1);
        return c;
    }

    // Both names refer to the state owned by the base fixture, so tables written through s and
    // channels added through net meet in the same intbds call.
    EngineState& s = state;
    StepNetwork net{state};
};

// Every step kind on its own channel, in a 31-day month 3 (values of other months differ).
TEST_F(ArcBounds, EachStepKindGivesItsBounds) {
    const int m = 3;
    for (int ch : {1, 2}) net.channel(ch, 30, 0, 1);     // diversions
    net.channel(4, 10, 30, 3);                            // supply
    net.channel(5, 10, 30, 2);                            // loss
    net.channel(6, 10, 30, 3);                            // min-max
    net.channel(7, 30, 0, 4);                             // power master
    net.channel(8, 30, 0, 3);                             // demand-centre master
    net.channel(9, 30, 0, 1);                             // specified demand
    net.channel(10, 30, 0, 2);                            // named by no step
    net.finish(31, m);
    // Index 3 is the internal number of node 30, the upstream end of both diversion channels.
    s.com16.inflow[3] = 8.0;

    Com07& d = s.com07;
    d.count = 2;
    d.channel = Array1<int>(3);
    d.channel[1] = 1;
    d.channel[2] = 2;
    d.type = Array1<int>(3);
    d.type[1] = 1;
    d.type[2] = 0;  // below 1 counts as 1
    d.maximum = Array2<double>(3, 13);
    d.proportion = Array2<double>(3, 13);
    // The other months get values that would show up if the wrong month were read: in month 4, for
    // instance, channel 1 would get min(104, 0.9 x 8) = 7.2 instead of 4.
    for (int k = 1; k <= 12; ++k) {
        d.maximum(1, k) = d.maximum(2, k) = 100.0 + k;
        d.proportion(1, k) = 0.9;
    }
    d.maximum(1, m) = 10.0;
    d.proportion(1, m) = 0.5;
    d.maximum(2, m) = 7.0;
    d.proportion(2, m) = -1.0;

    Com08& c8 = s.com08;
    c8.minimumCount = 1;
    c8.minimum = Array1<int>(2);
    c8.minimum[1] = 4;
    c8.minimumLimit = Array2<double>(2, 13);
    c8.minimumLimit(1, m) = 6.5;
    // The neighbouring month holds 99, so a month index off by one cannot pass as 6.5.
    c8.minimumLimit(1, 4) = 99.0;
    c8.lossCount = 1;
    c8.loss = Array1<int>(2);
    c8.loss[1] = 5;

    // Bounds may not rise from one segment to the next: 5 and 3 both exceed the 2 before them and
    // are cut to it, which gives 2, 2, 2.
    minMax(6, m, {2.0, 5.0, 3.0});

    centres({8});
    s.cor11.demand(1, m) = 4.5;
    s.assign.demand(1, m) = 3.5;
    Com11& c11 = s.com11;
    // The type letter decides the treatment: "P" opens two bounds without limit, while "W" looks
    // up the demand centre of the channel.
    c11.masterCount = 2;
    c11.master = Array1<int>(3);
    c11.masterType = Array1<char>(3);
    c11.master[1] = 7;
    c11.masterType[1] = 'P';
    c11.master[2] = 8;
    c11.masterType[2] = 'W';

    s.sds01.count = 1;
    s.sds01.channel = Array1<int>(2);
    s.sds01.channel[1] = 9;
    s.stoq.current.resize(1, 1);
    s.stoq.current.demand(1, m) = 3.1;
    s.stoq.current.demand(1, 1) = 50.0;

    intbds(s);

    // 3.1E6 m3 divided by 31 x 86400 = 2678400 s. A 30-day month would give about 1.196, so the
    // value also checks that the month's own length is used.
    const double demand = 1.1574074074074074;
    struct Case {
        int channel;
        std::vector<double> bounds;
    } cases[] = {
        {1, {4, 4, 0, 0, 0}},              // min(10, 0.5 x 8)
        {2, {7, 7, 0, 0, 0}},              // negative proportion: the maximum
        {4, {U, 6.5, 0, 0, 0}},            // supply
        {5, {0, 0, 0, 0, 0}},              // loss
        {6, {2, 2, 2, 0, 0}},              // min-max capped downwards
        {7, {U, U, 0, 0, 0}},              // "P"
        {8, {4.5, 3.5, 0, 0, 0}},          // "W": demand, allocation
        {9, {demand, demand, 0, 0, 0}},    // 3.1 million m3 over 31 days
        {10, {0, 0, 0, 0, 0}},
    };
    // Whole rows are compared, so a value left in an unused bound fails the case too.
    for (const Case& c : cases) EXPECT_EQ(net.bounds(c.channel), c.bounds) << "channel " << c.channel;

    // A negative proportion takes the maximum whatever the inflow.
    s.com16.inflow[3] = 0.0;
    // Channel 1 falls from 4 to min(10, 0.5 x 0) = 0, so the second call has to overwrite the
    // first call's bound and not keep the larger one.
    intbds(s);
    EXPECT_EQ(net.bound(2, 1), 7.0);
    EXPECT_EQ(net.bound(1, 1), 0.0);
}

TEST_F(ArcBounds, DiversionTypeThreeDebugLines) {
    net.channel(1, 30, 0, 1);
    net.finish(30, 1);
    s.com16.inflow[3] = 4.0;
    Com07& d = s.com07;
    d.count = 1;
    d.channel = Array1<int>(2);
    d.channel[1] = 1;
    d.type = Array1<int>(2);
    d.type[1] = 3;
    d.referenceNode = Array1<int>(2);
    d.referenceNode[1] = 10;
    d.levelCount = Array1<int>(2);
    d.flowCount = Array1<int>(2);
    d.levelCount[1] = 1;
    d.flowCount[1] = 1;
    // One level and one flow are enough here: the tables have room for ten of each and for one
    // hundred grid values, and the single proportion of 0.25 on an inflow of 4.0 gives the 1.0
    // expected below.
    d.levels = Array2<double>(2, 11);
    d.flows = Array2<double>(2, 11);
    d.grid = Array2<double>(2, 101);
    d.levels(1, 1) = 100.0;
    d.flows(1, 1) = 1.0;
    d.grid(1, 1) = 0.25;
    // The lines go to the debug unit, so it has to be open and the debug level raised before the
    // call. Closing the unit before reading ensures that buffered text has reached the file.
    s.units.openNew(unit::dbg, "dbg.out");
    s.debug.level = 4;
    intbds(s);
    s.units.close(unit::dbg);
    EXPECT_EQ(net.bound(1, 1), 1.0);
    std::vector<std::string> lines;
    std::istringstream text(readFile("dbg.out"));
    for (std::string line; std::getline(text, line);) lines.push_back(line);
    // The heading is searched for because other debug text may precede it. The size check has to
    // come first, since the loop below indexes the six lines after the heading.
    const auto at = std::find(lines.begin(), lines.end(), " *** DIVERSION TYPE 3 DEBUG ***");
    ASSERT_LE(at + 7, lines.end());
    const char* labels[] = {" CHANNEL NO.       = ", " REF RESERVOIR NO. = ", " RESERVOIR LEVEL   = ",
                            " REFERENCE FLOW    = ", " PROPORTION VALUE  = ", " DIVERSION FLOW    = "};
    // Searching backwards from position 0 can match only at the start, so this tests that the line
    // begins with its label whatever the number format after it.
    for (int k = 0; k < 6; ++k) EXPECT_EQ(at[k + 1].rfind(labels[k], 0), 0u) << at[k + 1];
    EXPECT_NE(at[6].find("1.0"), std::string::npos) << at[6];
}

TEST_F(ArcBounds, ReclamationPlantChannels) {
    for (int ch : {1, 2, 3, 4}) net.channel(ch, 30, 0, 2);
    net.finish(30, 1);
    // Only the allocation is filled in, and both bounds of channel 1 are expected to equal it; the
    // demand table stays at zero.
    centres({1});
    s.assign.demand(1, 1) = 10.0;
    s.recdi.count = 1;
    s.recdi.plant = Array1<Reclamation>(2);
    Reclamation& p = s.recdi.plant[1];
    p.consumptive = 1;
    p.demandCentre = 1;
    p.second = 2;
    p.plant.channel = 3;
    p.fourth = 4;
    p.value[1] = 0.2;  // L1
    p.value[3] = 0.5;  // L2
    // A capacity of 100 is far above the 1.25 computed for Y, so it plays no part in the first
    // run.
    p.value[4] = 100.0;
    intbds(s);
    // X = 10 / 0.8; Y = 12.5 x 0.2 x 0.5; Z = Y x 0.5 / 0.5.
    EXPECT_EQ(net.bounds(1), (std::vector<double>{10, 10, 0, 0, 0}));
    EXPECT_EQ(net.bounds(2), (std::vector<double>{12.5, 12.5, 0, 0, 0}));
    EXPECT_EQ(net.bounds(3), (std::vector<double>{1.25, 0, 0, 0, 0}));
    EXPECT_EQ(net.bounds(4), (std::vector<double>{1.25, 1.25, 0, 0, 0}));
    // Y drops from 1.25 to 1.0, and Z follows because it is computed from the limited Y: 1.0 x 0.5
    // / 0.5 = 1.0.
    p.value[4] = 1.0;  // the capacity limits Y
    intbds(s);
    EXPECT_EQ(net.bound(3, 1), 1.0);
    EXPECT_EQ(net.bound(4, 1), 1.0);
    // With L2 at 1 the divisor 1 - L2 of Z is zero, so the run stops rather than dividing. The
    // message is the second line of the stop.
    p.value[3] = 1.0;
    EXPECT_EQ(stopLines()[1], " RETURN FLOW OR RECLAMATION DATA DIVIDE BY ZERO ");
}

TEST_F(ArcBounds, FixedAndOpenChannels) {
    for (int ch : {1, 2, 3, 4, 5, 6, 7}) net.channel(ch, 30, 0, 1);
    net.finish(30, 5);
    const int m = 5;
    Com06& irr = s.com06;
    // One irrigation block spans three channels. Abstraction and return are fixed by equal bounds
    // 1 and 2, while the consumptive channel is open and takes whatever flow the solution gives
    // it.
    irr.count = 1;
    irr.abstraction = Array1<int>(2);
    irr.returnChannel = Array1<int>(2);
    irr.consumptive = Array1<int>(2);
    irr.abstraction[1] = 1;
    irr.returnChannel[1] = 2;
    irr.consumptive[1] = 3;
    irr.abstractionFactor = Array2<double>(2, 13);
    irr.returnFactor = Array2<double>(2, 13);
    irr.abstractionFactor(1, m) = 3.0;
    irr.returnFactor(1, m) = 1.0;
    s.aci.count = 1;
    s.aci.channel = Array1<int>(2);
    s.aci.channel[1] = 4;
    s.acr.allowance = Array1<double>(2);
    // The allowance has no month index and yields 2.592E6 / 2592000 = 1 on bound 1 alone, so flow
    // may range from nothing up to it. The requirement below gives 5.184E6 / 2592000 = 2 on both
    // bounds.
    s.acr.allowance[1] = 2.592;  // million m3 over 30 days: 1 m3/s
    s.anlifri1.count = 1;
    s.anlifri1.channel = Array1<int>(2);
    s.anlifri1.channel[1] = 5;
    s.anlifrr1.requirement = Array2<double>(2, 13);
    s.anlifrr1.requirement(1, m) = 5.184;
    s.sds02.count = 1;
    s.sds02.channel = Array1<int>(2);
    s.sds02.channel[1] = 6;
    s.sds02.inflow = Array2<double>(2, 13);
    // This inflow is already in m3/s and is taken over unconverted, unlike the two volumes above.
    s.sds02.inflow(1, m) = 0.75;
    s.com10.count = 1;
    s.com10.channel = Array1<int>(2);
    s.com10.channel[1] = 7;
    intbds(s);
    struct Case {
        int channel;
        double b1, b2;
    } cases[] = {{1, 3, 3}, {2, 1, 1}, {3, U, 0}, {4, 1, 0}, {5, 2, 2}, {6, 0.75, 0.75}, {7, U, 0}};
    // Values converted from volumes can differ in the last bits, hence the comparison with a few
    // units of tolerance instead of strict equality.
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(net.bound(c.channel, 1), c.b1) << c.channel;
        EXPECT_DOUBLE_EQ(net.bound(c.channel, 2), c.b2) << c.channel;
    }
}

TEST_F(ArcBounds, NodeTermsOnInflowChannels) {
    for (int n : {10, 20, 30}) net.channel(n + 1, 0, n, 1);
    net.channel(40, 10, 30, 1);
    net.finish(30, 2);
    const double t = 30 * 86400.0;
    // Every node gets its own inflow channel, numbered one above the node: 11, 21 and 31. The loop
    // relies on nodeNumber being filled, so it runs after net.finish.
    for (int n = 1; n <= 3; ++n) s.natchn.channel[n] = s.com03.nodeNumber[n] + 1;
    s.com16.inflow[1] = 2.0;
    s.com16.inflow[2] = 1.0;
    s.com16.inflow[3] = 1.5;
    net.builder().zoneLevels(1, {120, 105, 100});  // split level 105: 5 million m3 below 110
    net.builder().zoneLevels(2, {120, 110, 100});
    s.com03.evaporation(1, 2) = 60.0;
    s.com03.evaporation(2, 2) = 60.0;
    for (int r = 1; r <= 2; ++r) s.cor19.rainfall[r] = 30.0;
    s.com03.fixedArea[1] = 5.0;
    s.cor19.runoffRatio[1] = 0.2;
    s.com03.fixedArea[2] = 4.0;
    s.cor19.runoffRatio[2] = 0.5;
    intbds(s);

    // Present: area 2 km2 at 110; E = 5e6 / T, V = 2 x 60 x 1000 / T, R = (2 x 30 + 3 x 30 x 0.2) x 1000 / T.
    const double e = 5.0E6 / t, v = 120000.0 / t, r = 78000.0 / t;
    EXPECT_DOUBLE_EQ(net.bound(11, 1), e + 2.0 - v + r);
    EXPECT_DOUBLE_EQ(net.bound(11, 2), e + 2.0 - v + r);
    EXPECT_DOUBLE_EQ(s.cor19.evaporationRate[1], v);
    // The net term leaves out the node's own inflow of 2.0, so it is smaller than the channel
    // bound by exactly that amount.
    EXPECT_DOUBLE_EQ(s.natchn.netInflow[1], e - v + r);
    // Absent dam: no evaporation, rain on its fixed area only: 4 x 30 x 0.5 x 1000 / T.
    EXPECT_EQ(s.cor19.evaporationRate[2], 0.0);
    EXPECT_DOUBLE_EQ(s.cor19.rainfallRate[2], 60000.0 / t);
    EXPECT_DOUBLE_EQ(net.bound(21, 1), 1.0 + 60000.0 / t);
    // The junction after the reservoir: its own inflow only.
    EXPECT_EQ(net.bound(31, 1), 1.5);
    EXPECT_EQ(s.natchn.netInflow[3], 0.0);

    // Evaporation never takes more than the water above the lowest level.
    net.builder().level(1, 100.0);
    s.com03.evaporation(1, 2) = 1.0E6;
    intbds(s);
    EXPECT_DOUBLE_EQ(s.cor19.evaporationRate[1], 2.0 + s.cor19.rainfallRate[1]);
}

// Reference nodes with 1, 2, 3, 4, 5 million m3 in successive 30-day months; identity table.
class InstreamFlow : public ArcBounds {
protected:
    // Row 1 of the table stays at zero and row 2 pairs flow 100 with requirement 100.
    // Interpolating between them returns the reference flow itself, so the bound shows the
    // averaged inflow directly.
    void SetUp() override {
        ArcBounds::SetUp();
        net.channel(1, 30, 0, 1);
        net.finish(30, 1);
        s.ifri.inflowKind = 1;
        s.ifri.count = 1;
        s.ifri.structure = Array1<IfrStructure>(2);
        IfrStructure& f = s.ifri.structure[1];
        f.channel = 1;
        f.nodeCount = 1;
        f.node[1] = 30;
        f.rowCount = 2;
        for (int m = 1; m <= 12; ++m) {
            f.flow(2, m) = 100.0;
            f.requirement(2, m) = 100.0;
        }
    }
    // Plays five months in order and returns bound 1 of channel 1 for each, month 1 at index 0.
    // Order matters because intbds stores past inflows from call to call.
    std::vector<double> sequence(int window) {
        s.ifri.structure[1].window = window;
        std::vector<double> out;
        for (int month = 1; month <= 5; ++month) {
            s.time.monthCounter = month;
            s.time.calendarMonth = month;
            s.com16.naturalInflow[3] = month * 1.0E6 / (30 * 86400.0);
            // Cleared so that a value read back below comes from this month's call and is not left
            // over from the month before.
            for (int k = 1; k <= 5; ++k) s.comr4.bound(1, k) = 0.0;
            intbds(s);
            out.push_back(net.bound(1, 1));
        }
        return out;
    }
};

// Until three earlier months exist the bound stays zero. Month 4 then averages months 1 to 3, and
// month 5 drops month 1: (2 + 3 + 4) million m3 over 90 days, about 1.157 m3/s.
TEST_F(InstreamFlow, WindowAveragesThePreviousMonths) {
    const std::vector<double> first = sequence(3);
    EXPECT_EQ(first[0], 0.0);
    EXPECT_EQ(first[1], 0.0);
    EXPECT_EQ(first[2], 0.0);
    EXPECT_DOUBLE_EQ(first[3], 0.7716049382716049);   // 6 million m3 over 90 days
    EXPECT_DOUBLE_EQ(first[4], 9.0E6 / (90 * 86400.0));  // months 2, 3, 4
    // Month counter 1 has to discard the stored inflows; otherwise the second run would begin with
    // those of months 3, 4 and 5.
    EXPECT_EQ(sequence(3), first);                      // the next sequence starts afresh
}

// The size of the window still counts earlier months, so month 3 has too few. Month 4 averages 1 +
// 2 + 3 + 4 over four months. A window of 0 leaves the current month alone, about 0.386 m3/s.
TEST_F(InstreamFlow, NegativeWindowTakesTheCurrentMonthIn) {
    const std::vector<double> out = sequence(-3);
    EXPECT_EQ(out[2], 0.0);
    EXPECT_DOUBLE_EQ(out[3], 0.9645061728395061);  // 10 million m3 over 120 days
    EXPECT_DOUBLE_EQ(sequence(0)[0], 1.0E6 / (30 * 86400.0));
}

// Channel 1 is a demand whose return flow is split 0.6 to channel 2 and 0.4 to channel 3, the
// latter passing the same flow on to channel 4.
class ReturnFlows : public ArcBounds {
protected:
    void SetUp() override {
        ArcBounds::SetUp();
        for (int ch : {1, 2, 3, 4}) net.channel(ch, 30, 0, 2);
        net.finish(30, 1);
        centres({1, 2, 3});
        Retfli& r = s.retfli;
        r.count = 1;
        r.record = Array1<ReturnFlow>(2);
        ReturnFlow& f = r.record[1];
        f.channel = 1;
        f.demandCentre = 1;
        f.a = 0.3;
        f.h = 1.0;
        // With this lag the whole return arrives in the month in which it arises; the half-month
        // test overrides it.
        f.lag = 100.0;
        f.linkCount = 2;
        f.linkChannel[1] = 2;
        f.linkCentre[1] = 2;
        f.linkShare[1] = 0.6;
        f.linkChannel[2] = 3;
        f.linkCentre[2] = 3;
        f.linkSecond[2] = 4;
        f.linkShare[2] = 0.4;
    }
    // Both tables are entered afresh each month because intbds reduces the allocation in place:
    // after a run with 10 it holds 7, and a repeat would start from there.
    void month(int counter, double allocation, double demand) {
        s.time.monthCounter = counter;
        s.assign.demand(1, 1) = allocation;
        s.cor11.demand(1, 1) = demand;
        intbds(s);
    }
};

TEST_F(ReturnFlows, NoLagReturnsTheMonthsShare) {
    // The 3 returned is split into 0.6 x 3 = 1.8 and 0.4 x 3 = 1.2, and is taken off both the
    // demand (12 - 3 = 9) and the allocation (10 - 3 = 7).
    month(1, 10.0, 12.0);  // r = 0.3: 3 returned
    EXPECT_DOUBLE_EQ(net.bound(2, 1), 1.8);
    EXPECT_DOUBLE_EQ(net.bound(2, 2), 1.8);
    EXPECT_DOUBLE_EQ(net.bound(3, 1), 1.2);
    EXPECT_DOUBLE_EQ(net.bound(4, 1), 1.2);
    EXPECT_DOUBLE_EQ(s.assign.demand(2, 1), 1.8);
    EXPECT_DOUBLE_EQ(s.cor11.demand(3, 1), 1.2);
    EXPECT_DOUBLE_EQ(net.bound(1, 1), 9.0);
    EXPECT_DOUBLE_EQ(net.bound(1, 2), 7.0);
    EXPECT_DOUBLE_EQ(s.assign.demand(1, 1), 7.0);
    EXPECT_DOUBLE_EQ(s.bndmem.returnTotal[1], 3.0);
}

TEST_F(ReturnFlows, HalfMonthLagRoutesHalfOfThisAndLastMonth) {
    s.retfli.record[1].lag = 0.5;
    month(1, 10.0, 12.0);
    // Month 1 has no predecessor and its own return stands in for it: 0.5 x (3 + 3) = 3.0, not
    // 1.5.
    EXPECT_DOUBLE_EQ(s.bndmem.returnTotal[1], 3.0);
    month(2, 20.0, 24.0);  // 0.5 x (6 + 3)
    EXPECT_DOUBLE_EQ(s.bndmem.returnTotal[1], 4.5);
}

// No demand or allocation is entered, so the divisor is checked even when there is nothing to
// return.
TEST_F(ReturnFlows, ZeroDivisorStops) {
    s.retfli.record[1].h = 0.0;
    s.time.monthCounter = 1;
    EXPECT_EQ(stopLines(), (std::vector<std::string>{" *** ERROR *** : SUBR. INTBDS ",
                                                     " RETURN FLOW OR RECLAMATION DATA DIVIDE BY ZERO ",
                                                     " CHANNEL NO. =            1"}));
}

TEST_F(ArcBounds, GrowthOnSupplyAndMinMaxBounds) {
    net.channel(1, 10, 30, 3);
    net.channel(2, 10, 30, 3);
    net.finish(30, 1);
    Com08& c8 = s.com08;
    c8.minimumCount = 1;
    c8.minimum = Array1<int>(2);
    c8.minimum[1] = 1;
    c8.minimumLimit = Array2<double>(2, 13);
    c8.minimumLimit(1, 1) = 4.0;
    minMax(2, 1, {10.0, 6.0, 5.0});
    Chngth& g = s.chngth;
    g.count = 2;
    g.channel = Array1<int>(3);
    g.bound = Array1<int>(3);
    g.factor = Array2<double>(3, 3);
    // The growth table holds internal channel numbers, so the channel number used elsewhere in the
    // test has to be translated.
    g.channel[1] = net.builder().internal(1);
    // Bound 3 is not allowed on a supply channel. The run reports this once growth applies,
    // carries on and still grows bound 2: 4 x 1.5 = 6.
    g.bound[1] = 3;
    g.channel[2] = net.builder().internal(2);
    g.bound[2] = 2;
    g.factor(1, 1) = 1.5;
    g.factor(2, 1) = 2.0;
    s.date.startMonth = 10;
    s.decis.major = 12;
    s.time.monthIndex = 1;

    // 1 + 10 does not exceed 12, so the factors are not used yet and the wrong bound number goes
    // unreported.
    intbds(s);  // planning year 1 before the major month: y = 0
    EXPECT_EQ(net.bound(1, 2), 4.0);
    EXPECT_EQ(net.bound(2, 2), 6.0);
    EXPECT_EQ(console.str(), "");

    s.time.monthIndex = 3;  // 3 + 10 > 12: y = 1
    intbds(s);
    EXPECT_EQ(net.bound(1, 2), 6.0);
    EXPECT_EQ(net.bounds(2), (std::vector<double>{10, 10, 5, 0, 0}));  // 6 x 2, capped at 10
    const std::string stars(53, '*');
    EXPECT_EQ(consoleLines(), (std::vector<std::string>{"  ", stars, " ERROR : IN SUPPLY CHANNEL   1",
                                                        "       : ONLY BOUND 2 CAN HAVE GROWTH ", stars, "  "}));
}

TEST_F(ArcBounds, InducedCurtailmentFollowsTheSequenceNumber) {
    net.channel(1, 10, 30, 2);
    net.finish(30, 1);
    minMax(1, 1, {8.0, 4.0});
    Curtr& c = curtailment(1, 3);
    c.factor(1, 1) = 0.9;
    c.factor(1, 2) = 0.5;
    // Row 2 lists sequences 7 and 5 for year 2; row 1 stays empty, so year 1 curtails nothing.
    c.sequences(2, 1) = 7;
    c.sequences(2, 2) = 5;
    // Run list {1, 5}: in year 2 sequence 1 (index 1) is not listed, sequence 5 (index 2) is.
    s.genral.yearIndex = 2;
    s.time.sequenceIndex = 1;
    s.time.sequenceNumber = 1;
    intbds(s);
    EXPECT_EQ(net.bound(1, 1), 8.0);
    s.time.sequenceIndex = 2;
    s.time.sequenceNumber = 5;
    intbds(s);
    // The factor 0.5 applies to every bound: 8 becomes 4 and 4 becomes 2. The factor 0.9 would
    // have given 7.2 and 3.6.
    EXPECT_EQ(net.bounds(1), (std::vector<double>{4, 2, 0, 0, 0}));
    s.genral.yearIndex = 1;
    intbds(s);
    EXPECT_EQ(net.bound(1, 1), 8.0);
}

// Three stops are provoked in turn on one state. Each cause is removed before the next is set up,
// because the first stop met ends the call.
TEST_F(ArcBounds, Stops) {
    net.channel(1, 30, 0, 4);
    net.finish(30, 1);
    Com07& d = s.com07;
    d.count = 1;
    d.channel = Array1<int>(2);
    d.channel[1] = 1;
    d.type = Array1<int>(2);
    d.type[1] = 4;
    EXPECT_EQ(stopLines(), (std::vector<std::string>{" ERROR IN SPECIFIED DIVERSION TYPE =            4"}));

    d.count = 0;
    Com11& c11 = s.com11;
    c11.masterCount = 1;
    c11.master = Array1<int>(2);
    c11.masterType = Array1<char>(2);
    c11.master[1] = 1;
    c11.masterType[1] = 'P';
    Curtr& c = curtailment(1, 2);
    c.sequences(1, 1) = 1;
    s.time.sequenceNumber = 1;
    EXPECT_EQ(stopLines(),
              (std::vector<std::string>{" The induced curtailment structure cannot be  applied to Power Master Control "
                                        "or Hydro Master Control channels",
                                        " Press ok"}));

    c.channelCount = 0;
    class Rule : public PlanningServices {
    public:
        int hydropowerRuleCount(const EngineState&) const override { return 1; }
        int hydropowerRuleReservoir(const EngineState&, int) const override { return 10; }
        int hydropowerRuleChannel(const EngineState&, int) const override { return 1; }
    };
    // The rule steers channel 1, which is not in the min-max list, and that is what stops the run.
    s.services.planning = std::make_shared<Rule>();
    EXPECT_EQ(stopLines(), (std::vector<std::string>{"The demand controlle channel not a min-max channel"}));
}

TEST_F(ArcBounds, HydropowerRuleScalesOncePerListEntry) {
    net.channel(1, 10, 30, 1);
    net.finish(30, 1);
    Com09& c9 = s.com09;
    c9.count = 2;  // the channel is listed twice (a pump appended)
    c9.channel = Array1<int>(3);
    c9.channel[1] = c9.channel[2] = 1;
    c9.working = Array3<double>(3, 6, 13);
    c9.working(1, 1, 1) = 8.0;
    c9.working(2, 1, 1) = 8.0;
    class Rule : public PlanningServices {
    public:
        int hydropowerRuleCount(const EngineState&) const override { return 1; }
        int hydropowerRuleReservoir(const EngineState&, int) const override { return 10; }
        int hydropowerRuleChannel(const EngineState&, int) const override { return 1; }
        // Any level other than the reservoir's present 110 returns 9.0, which would turn the bound
        // into 8 x 9 x 9 = 648.
        double dfind(const EngineState&, int, double level) const override { return level == 110.0 ? 0.5 : 9.0; }
    };
    s.services.planning = std::make_shared<Rule>();
    intbds(s);
    // Two list entries mean two scalings of the same channel: 8 x 0.5 x 0.5 = 2.0.
    EXPECT_EQ(net.bound(1, 1), 2.0);
}

TEST_F(ArcBounds, PowerChannelWithoutPlantModelAndWaterQualityHooksLast) {
    net.channel(1, 10, 30, 4);
    net.channel(2, 10, 30, 1);
    net.finish(30, 1);
    s.com05.count = 1;
    s.com05.channel = Array1<int>(2);
    s.com05.companion = Array1<int>(2);
    s.com05.channel[1] = 1;
    s.com05.companion[1] = 2;
    s.comr5.plant = Array1<PowerPlant>(2);
    // The month's minimum release becomes bounds 2 and 3 under an unlimited bound 1; the 9.0
    // belongs to month 2 and must not appear. The companion channel is opened without limit.
    s.comr5.plant[1].minRelease[1] = 1.25;
    s.comr5.plant[1].minRelease[2] = 9.0;

    class Recording : public QualityServices {
    public:
        void wqdmd(EngineState&) override { calls.push_back("wqdmd"); }
        void wqstq(EngineState&) override { calls.push_back("wqstq"); }
        void wqrcr(EngineState&) override { calls.push_back("wqrcr"); }
        void wqrrr(EngineState&) override { calls.push_back("wqrrr"); }
        void wqrdc(EngineState&) override { calls.push_back("wqrdc"); }
        // Copies a bound at the moment of the call, so the test can check what a hook finds in the
        // table.
        void wqrmm(EngineState& s) override {
            calls.push_back("wqrmm");
            bound = s.comr4.bound(1, 1);
        }
        void bqinit(EngineState&) override { calls.push_back("bqinit"); }
        std::vector<std::string> calls;
        double bound = 0.0;
    };
    auto quality = std::make_shared<Recording>();
    s.services.quality = quality;
    intbds(s);
    // Supplying the service is not enough: the hooks stay silent until option 7 is set to Y.
    EXPECT_TRUE(quality->calls.empty());
    EXPECT_EQ(net.bounds(1), (std::vector<double>{U, 1.25, 1.25, 0, 0}));
    EXPECT_EQ(net.bound(2, 1), U);

    s.opt(7) = 'Y';
    intbds(s);
    // Comparing the whole list fixes the order of the hooks and that each runs once in a month.
    EXPECT_EQ(quality->calls, (std::vector<std::string>{"wqdmd", "wqstq", "wqrcr", "wqrrr", "wqrdc", "wqrmm", "bqinit"}));
    EXPECT_EQ(quality->bound, U);
}

}  // namespace
}  // namespace yorn
