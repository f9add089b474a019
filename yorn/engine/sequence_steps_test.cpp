/*
 * Runs the engine's month-start, sequence-start, allocation, planning, summary and control-list
 * routines on a small two-channel network and checks the state, calls and text they leave. The
 * tests write straight into the shared engine state, call one routine, and read the result back
 * from that state, from the recorded call names, from the console or from an output file. Arrays
 * are numbered from 1, so they are sized one larger than their count. Fields are often filled
 * beforehand with a value the routine must replace, so that a routine that did nothing would fail.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "yorn/engine/engine_test_support.h"
#include "yorn/engine/run_steps.h"
#include "yorn/engine/step_test_support.h"
#include "yorn/engine/unit_numbers.h"
#include "yorn/io/run_stop.h"

namespace yorn {
namespace {

using testing::StepNetwork;

// Records the routines reached; the stochastic hydrology is only recorded.
class Calls : public testing::RecordingRoutines {
public:
    // Drops the three integers and logs only the name, so tests can count how often the routine is
    // reached but not with what arguments.
    void ansmk(EngineState& s, int, int, int) override { entered(s, "ansmk"); }
};

// Fixture for the step tests. The base SetUp has to run first; the recorder and the network are
// then put into the same state object that the tests reach through the short name s. A derived
// fixture that replaces services must do so after this SetUp.
class Steps : public testing::EngineRunTest {
protected:
    void SetUp() override {
        EngineRunTest::SetUp();
        s.services.routines = calls;
        net.channel(1, 10, 30, 1);
        net.channel(2, 30, 0, 1);
        net.finish(30, 1);
    }
    // Gives centre k channel k and a factor of 1. With n = 0 the arrays still hold their unused
    // slot 0 and the loop does nothing, which the support channel test relies on.
    void centres(int n) {
        Demdsi& d = s.demdsi;
        d.count = n;
        d.channel = Array1<int>(n + 1);
        d.factor = Array1<double>(n + 1);
        d.minFactor = Array1<double>(n + 1);
        for (int k = 1; k <= n; ++k) {
            d.channel[k] = k;
            d.factor[k] = 1.0;
        }
    }

    // Alias of the base fixture's state, not a copy: what the network builder sets through state
    // is seen here at once.
    EngineState& s = state;
    StepNetwork net{state};
    std::shared_ptr<Calls> calls = std::make_shared<Calls>();
};

TEST_F(Steps, MonthStartCalendarAndDebugWindow) {
    s.date.startMonth = 10;
    for (int m = 1; m <= 12; ++m) s.com23.days[m] = m == 2 ? 28 : 30;
    for (int m = 1; m <= 12; ++m) s.kchar.monthLabel[m] = "MON " + std::to_string(m);
    // The debug window covers counters 13 to 24, the second planning year, so both sides of its
    // lower edge are exercised by the loop over 24 months below.
    s.com23.debugFirst = 13;
    s.com23.debugLast = 24;
    s.com23.runDebug = 0;
    s.time.sequenceNumber = 3;
    s.genral.calendarYear = 2001;
    // Slot 0 is a filler so that the counter can be the index. With start month 10, counter 1 is
    // October, counter 4 wraps to January and counter 15 is December of the second year.
    const int expected[] = {0, 10, 11, 12, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    for (int counter = 1; counter <= 15; ++counter) {
        s.time.monthCounter = counter;
        rsmth(s);
        EXPECT_EQ(s.time.calendarMonth, expected[counter]) << counter;
    }
    EXPECT_EQ(s.date.label, "MON 12");
    // The last counter was 15, a December of 30 days, so the month lasts 2,592,000 seconds.
    EXPECT_EQ(s.com17.seconds, 30 * 86400.0);
    EXPECT_EQ(s.debug.level, 0);

    // Over two planning years the lines and timings come in months 13..24 only.
    console.str("");
    // The first loop already reached counters 13 to 15 inside the window, so its output and its
    // recorded calls are dropped before anything is counted.
    calls->calls.clear();
    // Non-zero prices make a clearing visible. They are refilled after each one, so a second
    // clearing is counted separately.
    s.com02.price.fill(1.0);
    int priceResets = 0;
    for (int counter = 1; counter <= 24; ++counter) {
        s.time.monthCounter = counter;
        // A different level each month shows that the start level is taken anew at every month
        // start and is not left over from the month before.
        s.com17.level[1] = 100.0 + counter;
        rsmth(s);
        EXPECT_EQ(s.debug.level, counter >= 13 ? 0 : -3) << counter;
        EXPECT_EQ(s.com17.startLevel[1], 100.0 + counter);
        if (s.com02.price[1] == 0.0) {
            ++priceResets;
            EXPECT_EQ(s.time.calendarMonth, 12);
            s.com02.price.fill(1.0);
        }
    }
    // Twenty-four months from October hold two Decembers, at counters 3 and 15.
    EXPECT_EQ(priceResets, 2);
    EXPECT_EQ(calls->count("clock"), 24);  // two lines in each of the 12 months of the window
    const auto lines = consoleLines();
    // Six heading lines and two timing lines for each of the 12 months in the window: 72 + 24 =
    // 96. The months before the window must print nothing.
    ASSERT_EQ(lines.size(), 12u * 6u + 24u);
    EXPECT_EQ(lines[0], " " + std::string(40, '-'));
    EXPECT_EQ(lines[1], " HYDRO SEQ # =   3  PLANNING YEAR =  2001");
    // The first lines belong to counter 13, which is October again: twelve months after counter 1.
    EXPECT_EQ(lines[2], " ITERATION =  13  MONTH =   10");
    EXPECT_EQ(lines[3], " " + std::string(40, '-'));
    EXPECT_EQ(lines[4], "");
    EXPECT_EQ(lines[5], "");
}

TEST_F(Steps, MonthStartClearsTheSegmentBounds) {
    // Filled with 3 so that the zeros expected below can only come from the month start.
    s.comr4.bound.fill(3.0);
    s.time.monthCounter = 1;
    s.date.startMonth = 1;
    rsmth(s);
    EXPECT_EQ(net.bounds(1), (std::vector<double>{0, 0, 0, 0, 0}));
}

TEST_F(Steps, SequenceStartRestoresTheRunsStartingPoint) {
    s.com12.sequenceCount = 2;
    s.com12.sequence = Array1<int>(3);
    s.com12.sequence[1] = 4;
    s.com12.sequence[2] = 9;
    // Index 2 selects the second entry of the sequence list, so the sequence number becomes 9, not
    // 2.
    s.time.sequenceIndex = 2;
    s.stochc.type = 'H';
    s.genral.startYear = 1990;
    s.date.startMonth = 10;
    s.com17.initialLevel = Array1<double>(3);
    s.com17.initialLevel[1] = 115.0;
    s.com17.initialLevel[2] = 105.0;
    // The current level differs from the initial 115, as it would after an earlier sequence, so
    // the test fails if the level is merely kept.
    s.com17.level[1] = 101.0;
    s.com02.flow.fill(2.0);
    s.com02.price.fill(2.0);
    s.comr4.bound.fill(2.0);
    s.com09.bound = Array3<double>(2, 6, 13);
    // The input bound of 4.5 has to replace the working value of 1.0 set below; the working array
    // is what a sequence may change.
    s.com09.bound(1, 2, 7) = 4.5;
    s.com09.working = Array3<double>(2, 6, 13);
    s.com09.working(1, 2, 7) = 1.0;
    s.nodsum.upstreamInflow = Array1<double>(4);
    s.nodsum.upstreamInflow.fill(7.0);
    // Holds only slots 0 and 1, while the check below reads nodes 1 to 3, so the sequence start
    // has to give the array its full size as well as clear it.
    s.nodsum.outflow = Array1<double>(2);
    s.stdat.historicStart = 0;
    // Must come back true: the inflow reader uses this flag on its next call to restart its year
    // pointer, then clears it.
    s.sds02.newSequence = false;

    rssqin(s);
    EXPECT_EQ(s.time.sequenceNumber, 9);
    EXPECT_EQ(s.com17.level[1], 115.0);
    EXPECT_EQ(s.com17.startLevel[2], 105.0);
    EXPECT_EQ(s.com02.flow[1], 0.0);
    EXPECT_EQ(s.com02.price[1], 0.0);
    EXPECT_EQ(net.bound(1, 1), 0.0);
    EXPECT_EQ(s.com09.working(1, 2, 7), 4.5);
    for (int n = 1; n <= 3; ++n) {
        EXPECT_EQ(s.nodsum.upstreamInflow[n], 0.0);
        EXPECT_EQ(s.nodsum.outflow[n], 0.0);
    }
    EXPECT_EQ(s.stdat.historicStart, 1);
    EXPECT_TRUE(s.sds02.newSequence);
    EXPECT_EQ(s.pdate.year, 1990);
    EXPECT_EQ(s.pdate.month, 10);
    EXPECT_EQ(s.time.calendarMonth, 10);
    // Compares the whole list, so the order counts and an extra recorded call fails the test.
    EXPECT_EQ(calls->calls, (std::vector<std::string>{"clearSequenceStatistics", "inital", "systm"}));
}

TEST_F(Steps, AllocationStepMonths) {
    s.decis.count = 2;
    s.decis.month = Array1<int>(3);
    s.decis.type = Array1<char>(3);
    s.decis.month[1] = 5;
    s.decis.type[1] = 'M';
    s.decis.month[2] = 11;
    s.decis.type[2] = 'm';
    s.decis.major = 5;
    // Two groups, so in a decision month the three group calls are expected twice in a row.
    class Groups : public PlanningServices {
    public:
        int groupCount(const EngineState&) const override { return 2; }
    };
    s.services.planning = std::make_shared<Groups>();
    centres(1);
    // Support channel 1 also appears in the com09 list below, so the match succeeds and no
    // mismatch message is printed.
    s.com11.supportCount = 1;
    s.com11.supportChannel = Array1<int>(2);
    s.com11.supportChannel[1] = 1;
    s.cor11.capacity = Array1<double>(2);
    s.com09.count = 1;
    s.com09.channel = Array1<int>(2);
    s.com09.channel[1] = 1;
    s.deb1(1) = 'N';
    s.com23.yearDays = 365;

    // Sets counter and calendar month directly instead of going through rsmth, runs the step and
    // returns the calls it made. The systm calls are filtered out because the checks concern only
    // the history and group calls.
    auto month = [&](int counter, int calendar) {
        calls->calls.clear();
        s.time.monthCounter = counter;
        s.time.calendarMonth = calendar;
        rsgroup(s);
        std::vector<std::string> out;
        for (const auto& c : calls->calls)
            if (c != "systm") out.push_back(c);
        return out;
    };
    // Start month 10, major decision month 5: the first month takes the history file.
    EXPECT_EQ(month(1, 10), (std::vector<std::string>{"histry"}));
    // November is entry 2 of the decision list, so both groups are planned and the current
    // decision becomes 2.
    EXPECT_EQ(month(2, 11), (std::vector<std::string>{"grpdata", "refsto", "rsplan", "grpdata", "refsto", "rsplan"}));
    EXPECT_EQ(s.decis.current, 2);
    // December is neither the first month nor in the decision list, so nothing is called.
    EXPECT_EQ(month(3, 12), (std::vector<std::string>{}));
    // Start month 5: the first month is the major decision month.
    s.assign.annual[1] = 9.0;
    // A first month that is also the major decision month plans the groups and does not take the
    // history file.
    EXPECT_EQ(month(1, 5), (std::vector<std::string>{"grpdata", "refsto", "rsplan", "grpdata", "refsto", "rsplan"}));
    EXPECT_EQ(s.decis.current, 1);
    EXPECT_EQ(s.assign.annual[1], 0.0);  // cleared, then the base demand of the null planning
    // Storage above the dead level, million m3: reservoir 1 at 110 holds 10; reservoir 2 is not in service.
    EXPECT_EQ(s.pcfull.storage(1, 1), 10.0);
    EXPECT_EQ(s.pcfull.storage(2, 1), 0.0);
}

// Base demand 100 a year for every centre; pattern thresholds 0.5 and 0.9 with rows that name
// their level.
class Plans : public PlanningServices {
public:
    double baseDemand(const EngineState&, int, int) const override { return 100.0; }
    int patternLevels(const EngineState&, int) const override { return 2; }
    double patternThreshold(const EngineState&, int, int level) const override { return level == 1 ? 0.5 : 0.9; }
    // The value spells out its own origin: level 2, row 1, month 7 gives 2.107. January adds no
    // month part, so checks on month 1 can use plain numbers such as 1.1.
    double patternValue(const EngineState&, int, int level, int row, int month) const override {
        return level + 0.1 * row + (month == 1 ? 0.0 : 0.001 * month);
    }
    int groupCount(const EngineState&) const override { return 1; }
    std::vector<int> groupCentres(const EngineState&, int) const override { return {1}; }
    std::vector<int> groupSupports(const EngineState&, int) const override { return {}; }
    // Stands in for the planning calculation: each test sets the proposed figure and then sees
    // what rsplan makes of it.
    void stplan(EngineState& s) override { s.assign.annual[1] = proposed; }
    double proposed = 0.0;
};

// Shares are taken of the base demand of 100. 40 gives 0.4, below the first threshold, so level 1;
// 50 lies exactly on 0.5 and already belongs to level 2; 89.95 gives 0.8995 and is still expected
// at level 3, so the comparison with 0.9 has to allow a small margin.
TEST_F(Steps, PatternLevelByAssignedShare) {
    auto plans = std::make_shared<Plans>();
    s.services.planning = plans;
    centres(1);
    s.assign.annual = Array1<double>(2);
    struct Case {
        double assigned;
        int level;
    } cases[] = {{50.0, 2}, {40.0, 1}, {95.0, 3}, {89.95, 3}};
    for (const Case& c : cases) {
        s.assign.annual[1] = c.assigned;
        fixpat(s);
        EXPECT_EQ(s.dempat.level[1], c.level) << c.assigned;
        // Row 2 in January is the level plus 0.2, which shows that the values were taken from the
        // chosen level and not just its number.
        EXPECT_EQ(s.dempat.row(1, 2, 1), c.level + 0.2);
    }
}

TEST_F(Steps, PlanAssignsAndAtMinorDecisionsOnlyGrows) {
    auto plans = std::make_shared<Plans>();
    s.services.planning = plans;
    centres(1);
    // The least assignment is this share of the base demand: 0.3 x 100 = 30.
    s.demdsi.minFactor[1] = 0.3;
    s.com23.yearDays = 360;
    s.decis.count = 1;
    s.decis.type = Array1<char>(2);
    s.decis.current = 1;
    s.decis.type[1] = 'M';
    s.deb1(1) = 'Y';
    s.alogrp.group = 1;
    s.retfli.count = 1;
    s.retfli.record = Array1<ReturnFlow>(2);
    s.retfli.record[1].demandCentre = 1;

    plans->proposed = 20.0;  // below the least assignment, 30
    rsplan(s);
    EXPECT_EQ(s.assign.annual[1], 30.0);
    // Turns million m3 a year into m3/s for a year of 360 days, about 0.03215.
    const double perYear = 1.0E6 / (360 * 86400.0);
    EXPECT_DOUBLE_EQ(s.assign.demand(1, 1), perYear * 1.1 * 30.0);  // level 1: 0.3 < 0.5
    // The full demand uses the same January pattern value, 1.1, but the base demand of 100 in
    // place of the 30 assigned.
    EXPECT_DOUBLE_EQ(s.cor11.demand(1, 1), perYear * 1.1 * 100.0);
    // The flag is Y while only 30 of the 100 are assigned, and N at the end of the test, when the
    // whole base demand is.
    EXPECT_EQ(s.retfli.record[1].flag, 'Y');

    // From here on the decision is a minor one, where a new figure counts only if it exceeds the
    // assignment already held.
    s.decis.type[1] = 'm';
    plans->proposed = 25.0;  // raised to 30 again, not above the 30 kept: kept
    rsplan(s);
    EXPECT_EQ(s.assign.annual[1], 30.0);
    plans->proposed = 100.0;
    rsplan(s);
    EXPECT_EQ(s.assign.annual[1], 100.0);
    EXPECT_EQ(s.retfli.record[1].flag, 'N');
}

TEST_F(Steps, UnmatchedSupportChannelIsReportedAndTheRunGoesOn) {
    centres(0);
    s.com11.supportCount = 2;
    s.com11.supportChannel = Array1<int>(3);
    s.com11.supportChannel[1] = 1;
    s.com11.supportChannel[2] = 2;
    s.cor11.capacity = Array1<double>(3);
    // This capacity is the figure expected as the assigned support, although the channel has no
    // match in the com09 list.
    s.cor11.capacity[2] = 6.0;
    s.com09.count = 1;
    s.com09.channel = Array1<int>(2);
    s.com09.channel[1] = 1;
    s.deb1(1) = 'N';
    s.com23.yearDays = 365;
    rsplan(s);
    EXPECT_EQ(s.assign.support[2], 6.0);
    const std::string stars = " ******************************************";
    // The whole console is compared: support 2 is reported once, and support 1, which has its
    // match, prints nothing.
    EXPECT_EQ(consoleLines(), (std::vector<std::string>{stars, " ERROR IN MATCHING INTER-BASIN CONNECTOR IBCN(K) = ",
                                                        " IBCN(K) =            2", "   K =            2",
                                                        " TO MIN/MAX CHANNEL DEFINITIONS",
                                                        " MINIMUM FLOW CONSTRAINT ASSUMED AS INPUT", stars}));
}

// The group tables of rssum without the month summary that runs before them.
class WithoutMonthSummary : public MonthServices {
public:
    void sumary(EngineState&) override {}
};

// Fixture for the group table. It replaces the planning and month services after the base SetUp
// and opens the group's output unit, which rssum writes to.
class Summary : public Steps {
protected:
    void SetUp() override {
        Steps::SetUp();
        s.services.planning = std::make_shared<Plans>();
        s.services.month = std::make_shared<WithoutMonthSummary>();
        centres(1);
        s.assign.demand = Array2<double>(2, 13);
        s.cor11.demand = Array2<double>(2, 13);
        s.com11.reportedSupportCount = 1;
        s.com11.reportedSupport = Array1<int>(2);
        s.com11.reportedSupport[1] = 2;
        s.units.openNew(202, "group1.out");
        s.stochc.type = 'S';
        s.time.sequenceNumber = 7;
        // Counter 24 is the last month of the run, which closes a row even when the major month is
        // not next.
        s.com23.maxIterations = 24;
        // With a month of one million seconds a flow of 1 m3/s is 1 million m3, so the table shows
        // plain sums of the monthly figures.
        s.com17.seconds = 1.0E6;  // v = 1
        s.com17.channelFlow[net.builder().internal(1)] = 0.0;
    }
    // One month: demand 2, allocation 1.5, flow of the centre's channel 1 and of the reported channel 0.5.
    void month(int counter, int calendar, int year) {
        s.time.monthCounter = counter;
        s.time.calendarMonth = calendar;
        s.time.monthIndex = (counter - 1) % 12 + 1;
        s.genral.yearIndex = year;
        s.genral.calendarYear = 2000 + year;
        s.cor11.demand(1, calendar) = 2.0;
        s.assign.demand(1, calendar) = 1.5;
        setFlow(1, 1.0);
        setFlow(2, 0.5);
        rssum(s);
    }
    // Takes the channel's external number, translates it to the internal one and sets the arc
    // after the channel's first.
    void setFlow(int channel, double flow) {
        const int ch = net.builder().internal(channel);
        s.com02.flow[s.com04.firstArc[ch] + 1] = flow;
    }
    // Closes the unit before reading so that all output is in the file; call it once, after the
    // last month.
    std::vector<std::string> lines() {
        s.units.close(202);
        std::vector<std::string> out;
        std::istringstream in(readFile("group1.out"));
        for (std::string line; std::getline(in, line);) out.push_back(line);
        // The page heading (six lines) comes first; the lines after it are the table's.
        EXPECT_GE(out.size(), 6u);
        // The check above does not end the function, so this return keeps the erase below from
        // running past the end of a short file.
        if (out.size() < 6) return out;
        EXPECT_EQ(out[0].rfind("1Tollen LIMITED", 0), 0u);
        out.erase(out.begin(), out.begin() + 6);
        return out;
    }
};

TEST_F(Summary, HeadingOncePerSequenceAndRowsBeforeTheMajorMonth) {
    s.decis.major = 3;
    s.date.startMonth = 1;
    for (int counter = 1; counter <= 24; ++counter) month(counter, (counter - 1) % 12 + 1, (counter - 1) / 12 + 1);
    const auto out = lines();
    // Six heading lines and three rows; a heading repeated in the second year would raise the
    // count.
    ASSERT_EQ(out.size(), 9u);
    EXPECT_EQ(out[0], "  " + std::string(13, ' ') + " STOCHASTIC ECONOMIC PLANNING RESULTS" + std::string(19, ' ') +
                          " DEMAND - SUPPLY STATISTICS" + std::string(10, ' ') + "SEQUENCE S  7");
    EXPECT_EQ(out[1], "");
    EXPECT_EQ(out[2], std::string(10, ' ') + "    DEMANDALLOCATION    SUPPLY         2");
    EXPECT_EQ(out[3], "");
    EXPECT_EQ(out[4], "      YEAR");
    EXPECT_EQ(out[5], "");
    // Rows close with February: months 1-2 of 2001, then 3-14 and 15-24 (the run's last month)
    // under the year of their January.
    EXPECT_EQ(out[6], "      2001    4.0000    3.0000    2.0000     1.000");
    // Twelve months at 2, 1.5, 1 and 0.5 give 24, 18, 12 and 6.
    EXPECT_EQ(out[7], "      2002   24.0000   18.0000   12.0000     6.000");
    EXPECT_EQ(out[8], "      2002   20.0000   15.0000   10.0000     5.000");
}

TEST_F(Summary, MajorMonthJanuaryClosesRowsInDecember) {
    s.decis.major = 1;
    s.date.startMonth = 10;
    // Counter 1 gives month 10, counter 4 month 1 and counter 12 month 9.
    for (int counter = 1; counter <= 12; ++counter) month(counter, (counter + 8) % 12 + 1, 1);
    const auto out = lines();
    // Only one row: January to September stay open, since neither a December nor the run's last
    // month, 24, is reached.
    ASSERT_EQ(out.size(), 7u);
    EXPECT_EQ(out[6], "      2001    6.0000    4.5000    3.0000     1.500");  // October to December
}

TEST_F(Steps, AllowancesOfTheControlList) {
    const std::filesystem::path list = std::filesystem::path(TESTDATA_DIR) / "engine/steps/T1ACL.DAT";
    s.aca.name = list.string();
    acread(s);
    ASSERT_EQ(s.aci.count, 2);
    EXPECT_DOUBLE_EQ(s.acr.inverseScale, 0.25);
    EXPECT_EQ(s.aci.subsystemCount[1], 2);
    EXPECT_EQ(s.aci.subsystem(1, 2), 3);
    EXPECT_EQ(s.aci.channel[2], 1);

    class Excess : public PlanningServices {
    public:
        // Subsystem 3 returns a negative excess, which has to count as 0 and not reduce the share
        // of subsystem 1.
        double excess(const EngineState&, int k) const override { return k == 3 ? -1.0 : 2.0 * k; }
    };
    s.services.planning = std::make_shared<Excess>();
    accalc(s);
    EXPECT_EQ(s.acr.allowance[1], 2.0);  // subsystems 1 and 3: 2 + 0
    EXPECT_EQ(s.acr.allowance[2], 0.0);  // no subsystems

    // 5 million m3 less 3 m3/s over 31 days leaves nothing; 2 m3/s over 30 days from 6 leaves 0.816.
    s.acr.allowance[1] = 5.0;
    s.acr.allowance[2] = 6.0;
    s.aci.channel[1] = 2;
    const int ch1 = net.builder().internal(1), ch2 = net.builder().internal(2);
    s.com02.flow[s.com04.firstArc[ch2] + 1] = 3.0;
    s.com02.flow[s.com04.firstArc[ch1] + 1] = 2.0;
    s.com23.monthDays = 31;
    accalrm(s);
    EXPECT_EQ(s.acr.allowance[1], 0.0);
    s.com23.monthDays = 30;
    // Set back to 6 so that the 30-day result does not depend on what the 31-day call took off.
    s.acr.allowance[2] = 6.0;
    s.aci.channel[1] = 1;
    accalrm(s);
    EXPECT_NEAR(s.acr.allowance[2], 6.0 - 2.0 * 30 * 86400 / 1.0E6, 1.0E-12);
}

TEST_F(Steps, ControlListLimits) {
    // Writes the text as a control list, reads it and tells whether the read ended the run.
    // Another kind of exception is not caught and fails the test.
    auto stop = [&](const std::string& text) {
        writeFile("ACL.DAT", text);
        s.aca.name = "ACL.DAT";
        try {
            acread(s);
        } catch (const RunStop&) {
            return true;
        }
        return false;
    };
    EXPECT_TRUE(stop("11 1.0\n"));
    EXPECT_TRUE(stop("1 1.0\n11\n1 2 3 4 5 6 7 8 9 10 11\n5\n"));
    // Ten subsystems are still accepted and eleven are not, so the limit itself is a valid count.
    EXPECT_FALSE(stop("1 1.0\n10\n1 2 3 4 5 6 7 8 9 10\n5\n"));
}

TEST_F(Steps, SequenceEndSkipsTheYearsNotDrawn) {
    s.opt(1) = 'N';
    s.stochc.type = 'H';
    s.genral.planningYears = 20;
    rsfin(s);
    EXPECT_EQ(calls->count("ansmk"), 0);
    s.stochc.type = 'S';
    s.date.startMonth = 10;
    rsfin(s);
    // The recorder is not cleared between the two runs, so this single call belongs to the
    // stochastic run.
    EXPECT_EQ(calls->count("ansmk"), 1);
}

}  // namespace
}  // namespace yorn
