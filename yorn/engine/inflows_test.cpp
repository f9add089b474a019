#include "yorn/engine/inflows.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "yorn/engine/engine_test_support.h"
#include "yorn/engine/fixed_text.h"
#include "yorn/engine/rule_step.h"
#include "yorn/engine/specified_inflows.h"
#include "yorn/io/run_stop.h"

namespace yorn {
namespace {

namespace fs = std::filesystem;
using testing::findLine;

// Historic draws stood in for: draw k loads INC 10 k, AFF, IRR and URB as set.
class Draws : public Routines {
public:
    // The count multiplies INC and is added to the rainfall, so a value found later names its
    // draw: INC 20 can only come from the second draw, rainfall 101 only from the first.
    void anhist(EngineState& s, int, int) override {
        ++count;
        HydrologyYear& y = s.stoq.loaded;
        for (int m = 1; m <= 12; ++m) {
            y.inc(1, m) = inc * count;
            y.aff(1, m) = aff;
            y.irr(1, m) = irr;
            y.urb(1, m) = urb;
            y.ran(1, m) = 100.0 + count;
        }
    }
    int count = 0;
    // Million m3 a month. A test changes these before its first month call, because a year already
    // drawn keeps the old values.
    double inc = 10.0, aff = 8.0, irr = 8.0, urb = 2.0;
};

// One node on gauge 1 with p1 = 1, p2 = p3 = 0.5, p4 = 1, in million m3 a month.
void oneNode(EngineState& s) {
    // Arrays are indexed from 1, so one node needs size 2 and entry 0 stays unused.
    Com03& c = s.com03;
    c.nodeCount = 1;
    c.reservoirCount = 1;
    c.unitsCode = "MCM";
    for (Array1<double>* a : {&c.drainageArea, &c.afforestationFraction, &c.irrigationFraction, &c.surfaceArea,
                              &c.fixedArea, &c.fullSupplyLevel})
        *a = Array1<double>(2);
    c.drainageArea[1] = 1.0;
    c.afforestationFraction[1] = 0.5;
    c.irrigationFraction[1] = 0.5;
    c.surfaceArea[1] = 1.0;
    s.stochi.gauge = Array1<int>(2);
    s.stochi.gauge[1] = 1;
    s.stoq.loaded.resize(1, 0);
    // Type 'H' sends the draw to anhist, which the Inflows fixture replaces with Draws.
    s.stochc.type = 'H';
    // With 31 days in each month, one million m3 is 1.0E6 / 2678400 = 0.3734 m3/s whatever the
    // month, so expected values do not depend on the calendar.
    for (int m = 1; m <= 12; ++m) s.com23.days[m] = 31;
    s.genral.planningYears = 2;
    s.date.startMonth = 10;
}

// Runs flowin month by month on the one-node state. The fixture and the state share the same Draws
// object, so a test can alter the next draw and read how many were made.
class Inflows : public testing::EngineRunTest {
protected:
    void SetUp() override {
        EngineRunTest::SetUp();
        draws = std::make_shared<Draws>();
        state.services.routines = draws;
        oneNode(state);
    }
    // Sets the clock fields flowin works from, then calls it. The year switch depends on earlier
    // calls, so a test that crosses January steps through the counters in order.
    void month(int counter) {
        state.time.monthCounter = counter;
        // Counter 1 gives the start month itself: start 10 gives (10 + 1 - 2) % 12 + 1 = 10. With
        // start 5, counter 9 gives 12 % 12 + 1 = 1, January.
        state.time.calendarMonth = (state.date.startMonth + counter - 2) % 12 + 1;
        // The planning year changes every 12 counters from the start month, not in January:
        // counter 12 is still year 1 and counter 13 is year 2.
        state.genral.yearIndex = (counter - 1) / 12 + 1;
        flowin(state);
    }
    std::shared_ptr<Draws> draws;
};

// Developed inflow is 10 - 0.5 * 8 - 0.5 * 8 + 2 = 4 million m3, and natural inflow is the full 10
// million; both are then divided by the 2678400 seconds of the month.
TEST_F(Inflows, DevelopedAndNaturalInflowInCubicMetresASecond) {
    month(1);
    EXPECT_DOUBLE_EQ(state.com16.inflow[1], 1.4934289127837514);
    EXPECT_DOUBLE_EQ(state.com16.naturalInflow[1], 3.7335722819593786);
    EXPECT_EQ(state.com16.reportInflow[1], state.com16.inflow[1]);
}

// Runoff less abstractions is 10 - 0.5 * 30 - 0.5 * 8 = -9, which is held at zero before the urban
// 2 million m3 is added, so the shortfall does not eat into the urban runoff.
TEST_F(Inflows, AbstractionsBeyondTheRunoffLeaveTheUrbanRunoff) {
    draws->aff = 30.0;
    month(1);
    EXPECT_DOUBLE_EQ(state.com16.inflow[1], 2.0E6 / (31 * 24 * 3600.0));
}

TEST_F(Inflows, NodeWithoutGaugeHasNoInflow) {
    state.stochi.gauge[1] = 0;
    month(1);
    EXPECT_EQ(state.com16.inflow[1], 0.0);
    EXPECT_EQ(state.com16.naturalInflow[1], 0.0);
}

TEST_F(Inflows, YearsSwitchInJanuaryWhateverTheStartMonth) {
    state.date.startMonth = 5;
    // The first call fills both the current year and the look-ahead year, hence two draws while
    // current still holds draw 1.
    month(1);  // May: two years drawn
    EXPECT_EQ(draws->count, 2);
    EXPECT_EQ(state.stoq.current.inc(1, 5), 10.0);
    for (int c = 2; c <= 8; ++c) month(c);  // June .. December
    EXPECT_EQ(draws->count, 2);
    month(9);  // January of planning year 1: the look-ahead year comes in
    EXPECT_EQ(draws->count, 3);
    EXPECT_EQ(state.stoq.current.inc(1, 1), 20.0);
    for (int c = 10; c <= 20; ++c) month(c);
    // Counter 21 is planning year 2 of 2. The look-ahead year, draw 3, becomes current, and no
    // further year is needed behind it.
    month(21);  // January of the last planning year: no new draw
    EXPECT_EQ(draws->count, 3);
    EXPECT_EQ(state.stoq.current.inc(1, 1), 30.0);
}

TEST_F(Inflows, UnknownHydrologyTypeStops) {
    state.stochc.type = 'X';
    try {
        month(1);
        ADD_FAILURE();
    } catch (const RunStop& stop) {
        EXPECT_EQ(stop.lines(), (std::vector<std::string>{" NO HYDRO OPTION DEFINITION ( H / S ) "}));
    }
    EXPECT_NE(findLine(consoleLines(), "ERROR IN SPECIFICATION OF HYDROLOGICAL SEQUENCE"), -1);
}

// Two years may be drawn by now, but 101 = 100 + 1 shows that the rainfall comes from the current
// year and not from the look-ahead one.
TEST_F(Inflows, ReservoirRainfallFromItsGauge) {
    month(1);
    rainfl(state);
    EXPECT_EQ(state.cor19.rainfall[1], 101.0);
}

TEST(AnnualRequirements, ClassByThresholdThenTableOrProportion) {
    std::istringstream in;
    std::ostringstream out;
    EngineState s(in, out);
    oneNode(s);
    // Month counter 1 makes anlifr compute although October is not January; the last part of the
    // test relies on the opposite.
    s.time.monthCounter = 1;
    s.time.calendarMonth = 10;
    s.stoq.current.resize(1, 0);
    Anlifri1& a = s.anlifri1;
    a.count = 1;
    a.channel = Array1<int>(2);
    a.nodeCount = Array1<int>(2);
    a.nodeCount[1] = 1;
    a.node = Array2<int>(2, 2);
    a.node(1, 1) = 1;
    a.classCount = Array1<int>(2);
    a.classCount[1] = 2;
    Anlifrr1& r = s.anlifrr1;
    r.scale = Array1<double>(2);
    r.threshold = Array2<double>(2, 3);
    // Thresholds fall from class to class: 120 reaches 100 and takes class 1, 70 reaches only 50
    // and takes class 2, and 30 reaches neither and takes the last class.
    r.threshold(1, 1) = 100.0;
    r.threshold(1, 2) = 50.0;
    r.table = Array3<double>(2, 3, 13);
    for (int m = 1; m <= 12; ++m) {
        r.table(1, 1, m) = 1.0;
        r.table(1, 2, m) = 0.01 * m;
    }
    struct Case {
        double volume, scale;
        int month;
        // Scale 0 takes the table value as it stands, 0.03 for class 2 in March. Any other scale
        // here makes it a proportion of the year's volume: 70 * 0.04 * 2 = 5.6.
        double expected;
    } cases[] = {{120, 0, 3, 1.0}, {70, 0, 3, 0.03}, {30, 0, 3, 0.03}, {70, 2, 4, 70 * 0.04 * 2}, {120, 2, 1, 240}};
    for (const Case& c : cases) {
        // The class is chosen on the year's total, so the volume is spread evenly over the twelve
        // months.
        for (int m = 1; m <= 12; ++m) s.stoq.current.inc(1, m) = c.volume / 12.0;
        r.scale[1] = c.scale;
        anlifr(s);
        EXPECT_NEAR(s.anlifrr1.requirement(1, c.month), c.expected, 1.0E-9) << c.volume << " " << c.scale;
    }
    // Outside the first month and January nothing changes.
    s.time.monthCounter = 2;
    s.time.calendarMonth = 11;
    // With scale 0 a recalculation would give 1.0 for January, so the 240 left from the last case
    // proves that the step was skipped.
    r.scale[1] = 0.0;
    anlifr(s);
    EXPECT_NEAR(s.anlifrr1.requirement(1, 1), 240, 1.0E-9);
}

// A reservoir whose volume is the level, 0..100, and whose evaporating area is 2 km2.
void flatReservoir(EngineState& s) {
    // Volume rises by 1 for each metre above level 10, so level 60 holds 50 of the 100 at full
    // supply; the area runs from 2 to 4 over the same range.
    Com03& c = s.com03;
    c.points = Array1<int>(2);
    c.points[1] = 2;
    c.elevation = Array2<double>(2, 16);
    c.volume = Array2<double>(2, 16);
    c.evaporatingArea = Array2<double>(2, 16);
    c.evaporation = Array2<double>(2, 13);
    c.elevation(1, 1) = 10.0;
    c.elevation(1, 2) = 110.0;
    c.volume(1, 2) = 100.0;
    c.evaporatingArea(1, 1) = 2.0;
    c.evaporatingArea(1, 2) = 4.0;
    c.fullSupplyLevel[1] = 110.0;
    s.cor19.rainfall = Array1<double>(2);
    s.cor19.runoffRatio = Array1<double>(2);
}

// Evaporation is 120 mm * 2 km2 * 1000 = 240000 m3 in the month. Rain is 2 * 50 * 1000 = 100000 m3
// on the water plus (5 - 2) * 50 * 0.2 * 1000 = 30000 m3 from the dry rest of the fixed area.
TEST(RuleStep, EvaporationAndRainfallAtALevel) {
    std::istringstream in;
    std::ostringstream out;
    EngineState s(in, out);
    oneNode(s);
    flatReservoir(s);
    s.time.calendarMonth = 7;
    s.com03.evaporation(1, 7) = 120.0;
    s.com03.fixedArea[1] = 5.0;
    s.cor19.rainfall[1] = 50.0;
    s.cor19.runoffRatio[1] = 0.2;
    const double seconds = 31 * 86400.0;
    double e = 0.0, r = 0.0;
    // A level below the curve takes its first area, 2 km2.
    evapor(s, 5.0, 1, seconds, e);
    EXPECT_DOUBLE_EQ(e, 0.08960573476702509);
    rainvl(s, 5.0, 1, seconds, r);
    EXPECT_DOUBLE_EQ(r, 0.04853643966547193);
    // A surface larger than the fixed area takes rain off the rest, as computed.
    s.com03.fixedArea[1] = 1.0;
    rainvl(s, 10.0, 1, seconds, r);
    EXPECT_LT(r, 2.0 * 50.0 * 1000.0 / seconds);
}

TEST(RuleStep, CopiesTheMonthsWorkingLevels) {
    std::istringstream in;
    std::ostringstream out;
    EngineState s(in, out);
    s.com03.reservoirCount = 2;
    s.com15.zoneCount = 3;
    s.cor15.working = Array3<double>(3, 13, 4);
    // Hundreds, tens and units carry reservoir, zone and month, so a mixed-up index shows in the
    // result: 234 is reservoir 2, zone 3, month 4.
    for (int r = 1; r <= 2; ++r)
        for (int m = 1; m <= 12; ++m)
            for (int z = 1; z <= 3; ++z) s.cor15.working(r, m, z) = 100 * r + 10 * z + m;
    s.time.calendarMonth = 4;
    rsrule(s);
    EXPECT_EQ(s.cor15.month(1, 1), 114.0);
    EXPECT_EQ(s.cor15.month(2, 3), 234.0);
}

// Drives rdspqi from files. Channel 7 leads through lookup to internal channel 1, whose downstream
// node 1 lies on gauge 1, and the gauge's name G1 begins the file names.
class SpecifiedInflows : public testing::EngineRunTest {
protected:
    void SetUp() override {
        EngineRunTest::SetUp();
        oneNode(state);
        flatReservoir(state);
        state.parm.gaugeCount = 1;
        state.parm.gaugeName = Array1<std::string>(2);
        state.parm.gaugeName[1] = fixedWidth("G1 the gauge", 40);
        state.parm.commonYears = 3;
        state.com04.lookup = Array1<int>(8);
        state.com04.lookup[7] = 1;
        state.com04.downstream = Array1<int>(2);
        state.com04.downstream[1] = 1;
        state.sds02.count = 1;
        state.sds02.channel = Array1<int>(2);
        state.sds02.channel[1] = 7;
        state.com17.initialLevel = Array1<double>(2);
        for (const char* name : {"G1H.INF", "G1SL.INF", "G1s5.INF"})
            fs::copy_file(fs::path(TESTDATA_DIR) / "engine/hydro" / name, work_ / name);
    }
    // January inflow of the year taken.
    double january(int sequence, int last = 1) {
        rdspqi(state, sequence, last);
        return state.sds02.inflow(1, 1);
    }
    std::vector<std::string> stop(int sequence, int last) {
        try {
            rdspqi(state, sequence, last);
        } catch (const RunStop& s) {
            return s.lines();
        }
        // An empty list means that the run was not stopped, and it fails the comparison with the
        // expected lines.
        return {};
    }
};

// Sequence 3 starts at the third of three common years; the next year wraps to the first, giving
// 301, 101, 201.
TEST_F(SpecifiedInflows, HistoricSequenceStartsAtItsYearAndWraps) {
    EXPECT_EQ(gauge(state, 1), 1);
    state.sds02.newSequence = true;
    EXPECT_EQ(january(3), 301.0);
    EXPECT_EQ(january(3), 101.0);
    EXPECT_EQ(january(3), 201.0);
    EXPECT_NE(findLine(consoleLines(), "READ FILE G1H.INF"), -1) << console.str();
}

TEST_F(SpecifiedInflows, StochasticBlocksFollowTheSequence) {
    state.stochc.type = 'S';
    state.genral.planningYears = 1;  // two records a block
    EXPECT_EQ(january(1, 41), 1101.0);
    EXPECT_EQ(january(1, 41), 1201.0);
    EXPECT_EQ(january(1, 41), 1101.0);  // wraps within the block
    state.sds02.newSequence = true;
    EXPECT_EQ(january(2, 41), 2101.0);
    state.sds02.newSequence = true;
    EXPECT_EQ(january(1, 41), 1101.0);  // back: the file is read again from its start
    EXPECT_NE(findLine(consoleLines(), " OPEN FILE G1SL.INF"), -1) << console.str();
}

// The last sequence number and the storage ratio both take part in the file name. Level 60 gives
// (60 - 10) / 100 = 0.5, and level 105 gives 0.95.
TEST_F(SpecifiedInflows, FileNameByLastSequenceAndStorageRatio) {
    state.stochc.type = 'S';
    EXPECT_EQ(stop(1, 42), (std::vector<std::string>{" ERROR IN OPENING INPUT FILE G1GS.INF"}));

    // A fresh Sds02 drops the read position and opened file of the step before, and the emptied
    // console makes lines[0] the first line of the new read.
    auto reset = [&](double level) {
        state.sds02 = Sds02{};
        state.sds02.count = 1;
        state.sds02.channel = Array1<int>(2);
        state.sds02.channel[1] = 7;
        state.genral.planningYears = 5;
        state.com17.initialLevel[1] = level;
        console.str("");
    };
    reset(60.0);  // ratio 0.5
    EXPECT_EQ(january(1, 1), 5101.0);
    const auto lines = consoleLines();
    EXPECT_EQ(lines[0].substr(0, 8), "RATIO = ");
    EXPECT_DOUBLE_EQ(std::stod(lines[0].substr(8)), 0.5);
    EXPECT_EQ(lines[1], " OPEN FILE G1s5.INF");
    reset(105.0);  // ratio 0.95
    EXPECT_EQ(stop(1, 1), (std::vector<std::string>{" ERROR IN OPENING INPUT FILE G1sS.INF"}));
}

}  // namespace
}  // namespace yorn
