/*
 * Checks the month summary and the printed reports against small hand-made states, without running
 * the engine. The base fixture opens sum.out and utl.out in a scratch folder and fixes the clock,
 * the calendar and a network of two nodes. utl.out links the two halves: the month summary puts
 * one value per month into numbered blocks, and the table routines read the blocks back and print
 * them on sum.out. Table tests fill the blocks themselves, while summary tests step through the
 * months in order. Text reports are closed before they are read back.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "yorn/engine/fixed_text.h"
#include "yorn/engine/monthly_tables.h"
#include "yorn/engine/report_header.h"
#include "yorn/engine/run_summary.h"
#include "yorn/engine/state.h"
#include "yorn/engine/unit_numbers.h"
#include "yorn/engine/wall_clock.h"

namespace yorn {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// A run of two planning years from October 2001 with one reservoir (node 1) and a junction
// (node 2), sum.out and utl.out open in a scratch folder.
class Reports : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X in place and creates the folder, so it needs a writable
        // string, and the folder's name is known only afterwards.
        std::string pattern = (fs::temp_directory_path() / "yorn_reports_XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        state.units.openNew(unit::sum, dir / "sum.out");
        // A record is 8 bytes, the size of one double, so each monthly value is reached by its
        // record number alone.
        state.units.openDirect(unit::utl, dir / "utl.out", 8);

        // The fixed clock has to be in place before stampRun, which takes the date and time for
        // the page headings from it. In the other order the expected headings would not match.
        state.services.clock = std::make_shared<FixedClock>("20261231  ", "120000.000");
        stampRun(state);
        state.kchar.title[1] = "FIRST TITLE";
        state.kchar.title[2] = "SECOND TITLE";
        state.kchar.title[3] = "THIRD TITLE";
        const char* names[] = {"", "JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
        const double days[] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        for (int m = 1; m <= 12; ++m) {
            state.kchar.monthLabel[m] = fixedWidth(std::string("   ") + names[m], 6);
            state.com23.days[m] = days[m];
        }
        state.com23.yearDays = 365.0;
        // Planning years begin in October, so month 1 of a year is calendar month 10 and month 4
        // is January.
        state.date.startMonth = 10;
        state.genral.planningYears = 2;
        state.com23.tableA = 2001;
        state.com23.tableB = 1423;
        state.opt(1) = 'Y';

        Com03& n = state.com03;
        n.nodeCount = 2;
        n.reservoirCount = 1;
        // Nodes count from 1, so the arrays for two nodes have three slots and slot 0 stays
        // unused.
        n.present = Array1<int>(3);
        n.present[1] = 1;
        n.reportFlag = Array1<int>(3);
        n.reportFlag[1] = n.reportFlag[2] = 1;
        n.name = Array1<std::string>(3);
        n.name[1] = fixedWidth("DAM A", 36);
        n.name[2] = fixedWidth("JUNCTION C", 36);
        // DAM A holds 10 million m3 per metre.
        n.points = Array1<int>(3);
        n.points[1] = 2;
        n.elevation = Array2<double>(3, 16);
        n.volume = Array2<double>(3, 16);
        // The first point is left at zero, so the curve runs from 0 m and no volume to 100 m and
        // 1000 million m3. A level of 42 m thus gives 420.
        n.elevation(1, 2) = 100.0;
        n.volume(1, 2) = 1000.0;
    }
    void TearDown() override {
        // The units are closed before their files are removed with the folder.
        state.units.closeAll();
        fs::remove_all(dir);
    }

    // Month k of year y of block b in utl.out, as the month summary would have put it.
    void put(int block, int y, int k, double v) {
        // Months count through the whole run: month 3 of year 2 is 12 x 1 + 3 = 15. The counter
        // keeps this value after the call, so a test that depends on it has to set it again.
        state.time.monthCounter = 12 * (y - 1) + k;
        putMonthValue(state, block, v);
    }
    // Every month of a block, v(k, y).
    template <class F>
    void fill(int block, F v) {
        // The last value written is month 12 of year 2, which leaves the month counter at 24.
        for (int y = 1; y <= 2; ++y)
            for (int k = 1; k <= 12; ++k) put(block, y, k, v(k, y));
    }
    Lines sumLines() {
        // Closing the unit makes sure that its text has reached the file. The unit is not opened
        // again, so this belongs after the last report of a test.
        state.units.close(unit::sum);
        std::ifstream in(dir / "sum.out");
        Lines all;
        for (std::string l; std::getline(in, l);) all.push_back(l);
        return all;
    }
    std::string sumText() {
        state.units.close(unit::sum);
        std::ifstream in(dir / "sum.out", std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    static std::string golden(const std::string& name) {
        // A missing golden file gives an empty text, which then fails the comparison with any
        // printed table.
        std::ifstream in(fs::path(TESTDATA_DIR) / "engine/tables" / name, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    static long countOf(const Lines& lines, const std::string& text) {
        long n = 0;
        // Counts lines, not occurrences: a line that holds the text twice adds one.
        for (const auto& l : lines) n += l.find(text) != std::string::npos;
        return n;
    }

    fs::path dir;
    std::istringstream consoleIn;
    std::ostringstream console;
    EngineState state{consoleIn, console};
};

TEST_F(Reports, PageHeadingCountsPagesPerUnit) {
    header(state, unit::sum);
    header(state, unit::sum);
    state.units.openNew(unit::dat, dir / "dat.out");
    // sum.out has reached page 2 by now, but dat.out begins at page 1 because each unit has its
    // own count.
    header(state, unit::dat);
    state.units.close(unit::dat);

    const std::string first =
        "1Tollen LIMITED       MULTI-PURPOSE/MULTI-RESERVOIR SIMULATION PROGRAM       20261231      120000.00          PAGE   ";
    const auto title = [](const std::string& t, int blanks) { return std::string(blanks, ' ') + fixedWidth(t, 80); };
    // With the heading line this makes six lines per page. Titles are set in by 28 columns and
    // padded to 80, so trailing blanks are compared as well.
    const Lines page = {"", title("FIRST TITLE", 28), title("SECOND TITLE", 28), title("THIRD TITLE", 28), ""};
    Lines expected = {first + "1"};
    expected.insert(expected.end(), page.begin(), page.end());
    expected.push_back(first + "2");
    expected.insert(expected.end(), page.begin(), page.end());
    EXPECT_EQ(sumLines(), expected);

    std::ifstream in(dir / "dat.out");
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, first + "1");
}

TEST_F(Reports, ReaderModes) {
    state.genral.planningYears = 1;
    for (int k = 1; k <= 12; ++k) put(1, 1, k, k);
    // Mode M is the plain mean, 78 / 12 = 6.5, and N the plain sum of 1 to 12, which is 78. D
    // weights each month by its days and so differs slightly from M.
    struct Case {
        char mode;
        double annual;
    };
    // Day-weighted: sum of k x days(October + k - 1) = 2373 over 365 days.
    for (const Case& c : {Case{'D', 6.501369863013698}, Case{'M', 6.5}, Case{'N', 78.0}}) {
        // reader starts at this record and moves it on by one per month. It has to go back to 1
        // for each mode, and stands at 13 after twelve months.
        state.prtab.record = 1;
        reader(state, unit::utl, 1, c.mode);
        EXPECT_DOUBLE_EQ(state.prtab.annual[1], c.annual) << c.mode;
        // One year: the average line is the row.
        EXPECT_DOUBLE_EQ(state.prtab.overall, c.annual) << c.mode;
        for (int k = 1; k <= 12; ++k) EXPECT_EQ(state.prtab.average[k], k) << c.mode;
        EXPECT_EQ(state.prtab.record, 13);
    }
}

TEST_F(Reports, TwoYearTableMatchesItsGoldenText) {
    // Values that print exactly: k + y / 8.
    fill(1, [](int k, int y) { return k + y / 8.0; });
    // Each row is labelled with a year in two calendars, and the labels are given here directly.
    state.prtab.gregorianYear[1] = 2001;
    state.prtab.gregorianYear[2] = 2002;
    state.prtab.otherYear[1] = 1423;
    state.prtab.otherYear[2] = 1424;
    state.prtab.record = 1;
    reader(state, unit::utl, 2, 'M');
    printer(state, " MONTHLY AVERAGE CHANNEL FLOW ( M3/S ):", "OUTLET", unit::sum, 2, 3);
    // The whole text is compared, so spacing, rounding and line ends count as well as the values.
    EXPECT_EQ(sumText(), golden("two_year_table.out"));
}

class Printout : public Reports {
protected:
    // Storage 100 + k, level 50 + k / 4, inflow 2, rainfall 0.5, evaporation 1.25 at DAM A;
    // inflow 4 at JUNCTION C; nothing else.
    void fillNodes() {
        // Block numbers come from utlBlocks, so the tests do not depend on the layout. The second
        // argument, 1 to 5, selects volume, level, inflow, rainfall and evaporation. The junction
        // gets only the last three, as no volume or level table is expected for it.
        const UtlBlocks b = utlBlocks(state);
        fill(b.node(1, 1), [](int k, int) { return 100.0 + k; });
        fill(b.node(1, 2), [](int k, int) { return 50.0 + k / 4.0; });
        fill(b.node(1, 3), [](int, int) { return 2.0; });
        fill(b.node(1, 4), [](int, int) { return 0.5; });
        fill(b.node(1, 5), [](int, int) { return 1.25; });
        fill(b.node(2, 3), [](int, int) { return 4.0; });
        fill(b.node(2, 4), [](int, int) { return 0.0; });
        fill(b.node(2, 5), [](int, int) { return 0.0; });
        fill(b.pumpTotal(), [](int, int) { return 0.0; });
        // Stands at the last month of the second year, as after a full run.
        state.time.monthCounter = 24;
    }
    // Picks the title of each table. A page heading takes six lines and ends in a blank, so a
    // blank line five below a heading has the title right after it. The test i >= 5 comes first,
    // because i - 5 would wrap around for smaller i.
    Lines titles(const Lines& lines) {
        Lines out;
        for (std::size_t i = 0; i + 1 < lines.size(); ++i)
            if (lines[i].empty() && i >= 5 && lines[i - 5].rfind("1Tollen", 0) == 0)
                out.push_back(trimRight(lines[i + 1]));
        return out;
    }
};

TEST_F(Printout, TablesOfTheSequence) {
    fillNodes();
    printout(state);
    const Lines lines = sumLines();
    const auto title = [](const char* t, const char* name) {
        return trimRight("  " + fixedWidth(t, 50) + std::string(10, ' ') + name);
    };
    // Five tables for the reservoir, three for the junction and one for the system. The list is
    // compared whole, so an extra table or a changed order fails.
    EXPECT_EQ(titles(lines), (Lines{
                                 title(" MONTH-END RESERVOIR VOLUME ( MCM ):", "DAM A"),
                                 title(" MONTH-END RESERVOIR ELEVATION ( M ):", "DAM A"),
                                 title(" NET BASIN RUNOFF INTO RES AREA( M3/S ):", "DAM A"),
                                 title(" RAINFALL ON RESERVOIR SURFACE AREA( M3/S ):", "DAM A"),
                                 title(" GROSS EVAPORATION LOSS FROM RESERVOIR ( M3/S ):", "DAM A"),
                                 title(" NET BASIN RUNOFF INTO RES AREA( M3/S ):", "JUNCTION C"),
                                 title(" RAINFALL ON RESERVOIR SURFACE AREA( M3/S ):", "JUNCTION C"),
                                 title(" GROSS EVAPORATION LOSS FROM RESERVOIR ( M3/S ):", "JUNCTION C"),
                                 title(" MONTHLY PUMPING ENERGY ( GWH ):", "TOTAL SYSTEM SUMMARY"),
                             }));
    EXPECT_EQ(countOf(lines, " NUMBER OF STORAGE VIOLATIONS =    0"), 1);
    EXPECT_EQ(countOf(lines, "TOTAL INTEGRATED POWER SYSTEM"), 0);
    EXPECT_DOUBLE_EQ(state.prtab.nodeInflow[1], 2.0);
    // Net evaporation is evaporation less rainfall: 1.25 - 0.5 = 0.75. The monthly values are
    // constant, so each average equals the value put in.
    EXPECT_DOUBLE_EQ(state.prtab.nodeNetEvaporation[1], 0.75);
    EXPECT_DOUBLE_EQ(state.prtab.nodeInflow[2], 4.0);
}

TEST_F(Printout, StorageViolationsCountEmptyMonths) {
    fillNodes();
    // Overwrites the volumes of DAM A. Only months 10, 11 and 12 of year 2 are zero, which gives
    // the three violations.
    fill(utlBlocks(state).node(1, 1), [](int k, int y) { return y == 2 && k > 9 ? 0.0 : 10.0; });
    printout(state);
    EXPECT_EQ(countOf(sumLines(), " NUMBER OF STORAGE VIOLATIONS =    3"), 1);
}

TEST_F(Printout, UnprintedNodesStillKeepTheirAverages) {
    fillNodes();
    // Clearing the flag drops the tables and the violation count of DAM A. Its averages are still
    // needed, because the water balance takes inflow and net evaporation from them.
    state.com03.reportFlag[1] = 0;
    printout(state);
    const Lines lines = sumLines();
    EXPECT_EQ(countOf(lines, "DAM A"), 0);
    EXPECT_EQ(countOf(lines, "STORAGE VIOLATIONS"), 0);
    EXPECT_EQ(countOf(lines, "JUNCTION C"), 3);
    EXPECT_DOUBLE_EQ(state.prtab.nodeNetEvaporation[1], 0.75);
}

TEST_F(Printout, OptionSPrintsOnlyTheDemandCentres) {
    state.demdsi.count = 1;
    state.demdsi.channel = Array1<int>(2);
    state.demdsi.channel[1] = 7;
    // The master entry with the same channel number, 7, supplies the name printed for the centre.
    state.com11.masterCount = 1;
    state.com11.master = Array1<int>(2);
    state.com11.master[1] = 7;
    state.com11.masterName = Array1<std::string>(2);
    state.com11.masterName[1] = fixedWidth("TOWN", 36);
    // The centre is entered in the state before utlBlocks is asked for its block, so this call and
    // printout work from the same counts.
    fill(utlBlocks(state).centre(1), [](int, int) { return 1.0; });
    state.time.monthCounter = 24;
    state.opt(1) = 'S';
    printout(state);
    const Lines lines = sumLines();
    EXPECT_EQ(countOf(lines, "1Tollen"), 1);
    EXPECT_EQ(countOf(lines, " MONTHLY AVERAGE CHANNEL FLOW ( M3/S ):"), 1);
    EXPECT_EQ(countOf(lines, "TOWN"), 1);
}

// The month summary over a network of one demand centre on channel 7 (from the reservoir) and
// a pumping channel 8 from the reservoir to the junction.
class MonthSummary : public Reports {
protected:
    void SetUp() override {
        Reports::SetUp();
        Com04& c = state.com04;
        c.channelCount = 2;
        // lookup turns a channel number into its position, 7 into 1 and 8 into 2, and number turns
        // it back. Flows and upstream nodes are indexed by position, so channelFlow[1] belongs to
        // channel 7.
        c.lookup = Array1<int>(10);
        c.lookup[7] = 1;
        c.lookup[8] = 2;
        c.number = Array1<int>(3);
        c.number[1] = 7;
        c.number[2] = 8;
        c.upstream = Array1<int>(3);
        c.upstream[1] = 1;
        c.upstream[2] = 1;
        state.com17.channelFlow = Array1<double>(3);
        state.com17.level = Array1<double>(2);
        state.com17.initialLevel = Array1<double>(2);
        state.com03.fullSupplyLevel = Array1<double>(2);

        Demdsi& d = state.demdsi;
        d.count = 1;
        d.channel = Array1<int>(2);
        d.channel[1] = 7;
        d.costs = Array1<DemandCosts>(2);
        d.costs[1].disbenefit[2] = 1.0;  // the cost is the deficit ratio x the deficit
        state.cor11.demand = Array2<double>(2, 13);
        state.assign.demand = Array2<double>(2, 13);
        state.genral.yearIndex = 1;
        // Keeps the summary from writing to utl.out until a test asks for it.
        state.opt(1) = 'N';
    }
    // Month mm of the first planning year (October first) with the centre's demand and supply.
    void month(int mm, double demand, double supply) {
        state.time.monthCounter = mm;
        // Turns the planning month into the calendar month: 1 gives 9 + 1 = 10, October, and 4
        // gives 0 + 1 = 1, January. Demand is stored by calendar month, so this has to be set
        // before the demand.
        state.time.calendarMonth = (mm + 8) % 12 + 1;
        state.cor11.demand(1, state.time.calendarMonth) = demand;
        state.com17.channelFlow[1] = supply;
        sumary(state);
    }
    double seconds(int mm) const { return state.com23.days[(mm + 8) % 12 + 1] * 86400.0; }
};

TEST_F(MonthSummary, DeficitCostsAtThePeriodEnds) {
    struct Case {
        int periods;
        std::vector<int> costMonths;
    };
    // Four periods end every third month, a single one only in month 12. The shortfall is always a
    // quarter of the demand, so October to December cost 0.25 x 3.9744 = 0.9936.
    for (const Case& c : {Case{4, {3, 6, 9, 12}}, Case{1, {12}}}) {
        state.com23.summaryMonth = c.periods;
        state.sumwrk.periodIndex = 1;
        std::vector<int> months;
        double expected = 0.0, deficit = 0.0, demand = 0.0;
        for (int mm = 1; mm <= 12; ++mm) {
            // Before month 1 the table is either not there yet or still holds the previous case,
            // so it is not read. The totals have to start afresh in that month, as the second case
            // expects a single year's supply.
            const double before = mm == 1 ? 0.0 : state.sumwrk.deficitCost(1, 1);
            month(mm, 2.0, 1.5);
            deficit += 0.5 * seconds(mm) / 1.0e6;
            demand += 2.0 * seconds(mm) / 1.0e6;
            // A change in the cost shows that a period has ended. The test's own sums are then
            // priced and cleared, to be ready for the next period.
            if (state.sumwrk.deficitCost(1, 1) != before) {
                months.push_back(mm);
                expected += deficit / demand * deficit;
                deficit = demand = 0.0;
            }
        }
        EXPECT_EQ(months, c.costMonths) << c.periods;
        EXPECT_NEAR(state.sumwrk.deficitCost(1, 1), expected, 1e-12) << c.periods;
        EXPECT_NEAR(state.sumwrk.supplyVolume(1, 1), 1.5 * 365 * 86400.0 / 1.0e6, 1e-9);
    }
}

TEST_F(MonthSummary, NoDeficitAboveDemandOutsideTheWindowOrBelowTheThreshold) {
    // With twelve periods every month ends one, so each call below is a case of its own.
    state.com23.summaryMonth = 12;
    month(1, 2.0, 3.0);
    EXPECT_EQ(state.sumwrk.deficitCost(1, 1), 0.0);
    EXPECT_EQ(state.sumwrk.periodDeficit[1], 0.0);
    // A period demand of 1.0E-3 million m3 or less takes no ratio.
    const double tiny = 0.9e-3 * 1.0e6 / seconds(2);
    month(2, tiny, 0.0);
    EXPECT_EQ(state.sumwrk.deficitCost(1, 1), 0.0);
    EXPECT_EQ(state.sumwrk.periodDeficit[1], 0.0);  // the period ended all the same

    // Outside its window (the real date tests): nothing is added.
    class Dated : public PlanningServices {
        // Puts every date outside the window, so even a complete shortfall of 2.0 m3/s counts for
        // nothing.
        bool exstt(const EngineState&, int, int, int, int) const override { return false; }
    };
    state.services.planning = std::make_shared<Dated>();
    month(3, 2.0, 0.0);
    EXPECT_EQ(state.sumwrk.deficitCost(1, 1), 0.0);
    EXPECT_EQ(state.sumwrk.periodDemand[1], 0.0);
}

TEST_F(MonthSummary, PumpingEnergy) {
    state.pumpsi.count = 1;
    state.pumpsi.channel = Array1<int>(2);
    state.pumpsi.channel[1] = 8;
    state.pumpsi.head = Array1<double>(2);
    state.pumpsi.head[1] = 20.0;
    state.pumpsi.efficiency = Array1<double>(2);
    state.pumpsi.efficiency[1] = 0.8;
    state.com03.fullSupplyLevel[1] = 100.0;
    state.com17.level[1] = 90.0;
    state.com17.channelFlow[2] = 2.0;
    state.time.calendarMonth = 10;  // 31 days
    // pmcost is called directly here, not through the month summary, so the table it adds to is
    // made by the test.
    state.sumwrk.pumpEnergy = Array2<double>(3, 2);
    pmcost(state);
    // (100 + 20 - 90) x 2 x 2.35488E-4 (single precision) x 31 / 0.8.
    EXPECT_DOUBLE_EQ(state.sumwrk.monthEnergy[1], 0.5475095953443088);
    // With a single pump, entry 21 holds the same energy as entry 1.
    EXPECT_DOUBLE_EQ(state.sumwrk.monthEnergy[21], 0.5475095953443088);
    EXPECT_DOUBLE_EQ(state.sumwrk.pumpEnergy(1, 1), 0.5475095953443088);
}

TEST_F(MonthSummary, UtlOutGetsTheMonthsValuesByOption) {
    state.com16.reportInflow = Array1<double>(3);
    state.com16.reportInflow[1] = 3.0;
    state.cor19.rainfallRate = Array1<double>(3);
    state.cor19.evaporationRate = Array1<double>(3);
    state.com17.level[1] = 42.0;
    const UtlBlocks b = utlBlocks(state);
    const auto record = [&](int block, int m) {
        double v = -1.0;
        // A record never written reads as 0, or as the end of the file.
        return state.units.direct(unit::utl).read((block - 1) * 24 + m, {v}).ok() ? v : 0.0;
    };
    // Option S stores the demand centre's supply and leaves the node blocks alone; Y stores both.
    state.opt(1) = 'S';
    month(1, 2.0, 1.25);
    EXPECT_EQ(record(b.centre(1), 1), 1.25);
    EXPECT_EQ(record(b.node(1, 2), 1), 0.0);  // never written
    state.opt(1) = 'Y';
    month(2, 2.0, 1.5);
    EXPECT_EQ(record(b.centre(1), 2), 1.5);
    EXPECT_EQ(record(b.node(1, 2), 2), 42.0);
    // The level of 42 m is turned into a volume by the curve of DAM A, 10 million m3 per metre.
    EXPECT_DOUBLE_EQ(record(b.node(1, 1), 2), 420.0);
    EXPECT_EQ(record(b.node(1, 3), 2), 3.0);
    // Option "N" writes nothing, with utl.out not even open.
    state.units.close(unit::utl);
    state.opt(1) = 'N';
    month(3, 2.0, 1.0);
}

TEST_F(MonthSummary, PlotFilesAndTheConsoleStorageSummary) {
    state.deb1(1) = 'M';
    state.deb1(2) = 'Y';
    state.units.openNew(unit::plt, dir / "plt.out");
    state.com03.reportCount = 2;
    state.com03.reportList = Array1<int>(3);
    state.com03.reportList[1] = 1;
    state.com03.reportList[2] = 2;
    state.prtopt.count = 1;
    state.prtopt.centre = Array1<int>(2);
    state.prtopt.centre[1] = 1;
    // Month 1 is October, so the allocation is stored under calendar month 10.
    state.assign.demand(1, 10) = 1.75;
    state.deb2.fullSupplyVolume = Array1<double>(2);
    state.deb2.deadVolume = Array1<double>(2);
    state.deb2.fullSupplyVolume[1] = 2000.0;
    state.sumwrk.entryCount = 1;
    state.sumwrk.entry = Array1<AllocationEntry>(2);
    // The storage printed is 400 x 0.5 = 200, or 50 percent full. The name is cut to its first ten
    // characters, NORTHERN S.
    state.sumwrk.entry[1] = AllocationEntry{"NORTHERN SUBSYSTEM", 120.0, 100.0, 400.0, 0.5};
    month(1, 2.0, 1.5);
    state.units.close(unit::plt);

    std::ifstream in(dir / "plt.out");
    Lines plt;
    for (std::string l; std::getline(in, l);) plt.push_back(l);
    // Storage groups (none), the plotted reservoir (ftcfs gives 0 here), demand, allocation, flow.
    EXPECT_EQ(plt, (Lines{"", "    0.0000", "    2.0000", "    1.7500", "    1.5000"}));

    Lines con;
    std::istringstream text(console.str());
    for (std::string l; std::getline(text, l);) con.push_back(l);
    // Fifty nearly blank lines come first, then the title with a blank, three heading lines, one
    // subsystem, three lines with the total in the middle, and one reservoir.
    ASSERT_EQ(con.size(), 50u + 2u + 3u + 1u + 3u + 1u);
    EXPECT_EQ(con[0], "  ");
    EXPECT_EQ(con[50], " STORAGE SUMMARY FOR  YEAR  1        OCT MONTH-END ");
    EXPECT_EQ(con[51], "");
    EXPECT_EQ(con[52], "      SUBSYSTEM         ANNUAL         SUPPLY        STORAGE        PERCENT");
    EXPECT_EQ(con[53], "        NAME            DEMAND         TARGET        ( MCM )         FULL  ");
    EXPECT_EQ(con[54], "");
    EXPECT_EQ(con[55], "     NORTHERN S         120.00         100.00         200.00        50.0000");
    EXPECT_EQ(con[57], "          TOTAL         120.00         100.00");
    EXPECT_EQ(con[59], "     " + fixedWidth("DAM A", 20) + std::string(25, ' ') + "      0.00" + "     " + "    0.0000");
}

TEST_F(MonthSummary, WaterBalanceWithoutPowerChannels) {
    state.prtab.nodeInflow = Array1<double>(3);
    state.prtab.nodeNetEvaporation = Array1<double>(3);
    state.prtab.nodeInflow[1] = 2.0;
    state.prtab.nodeNetEvaporation[1] = 0.5;
    state.prtab.nodeInflow[2] = 1.0;
    // Over two years: 1.5 m3/s from DAM A to JUNCTION C, 2.5 m3/s out of the junction.
    state.nodsum.upstreamInflow = Array1<double>(3);
    state.nodsum.outflow = Array1<double>(3);
    // The sums are daily flows over 2 x 365 = 730 days, so the report divides 1095 by 730 to get
    // 1.5 m3/s back.
    state.nodsum.outflow[1] = 1.5 * 730;
    state.nodsum.upstreamInflow[2] = 1.5 * 730;
    state.nodsum.outflow[2] = 2.5 * 730;
    sumout(state);
    const Lines lines = sumLines();
    // Six lines of page heading, four of column headings, two nodes, then a blank and the total.
    ASSERT_EQ(lines.size(), 6u + 4u + 2u + 2u);
    EXPECT_EQ(lines[6], std::string(16, ' ') +
                            "UPSTREAM   LOCAL  EVAP0-   POWER  SPILL   OTHER      WATER INSTALLED AVERAGE    ENERGY   "
                            "STORAGE    ADJUSTED");
    EXPECT_EQ(lines[9], "");
    // Name, then U L E Q X F W in 8 columns; 2 blanks, C and AE; 2 blanks, K; 2 blanks, A; 3
    // blanks and the adjusted energy, which other nodes leave empty.
    const std::string zeros2 = "   0.000   0.000";
    // In each row upstream and local inflow equal evaporation plus outflow: here 0 + 2.0 = 0.5 +
    // 1.5, and at the junction 1.5 + 1.0 = 2.5.
    EXPECT_EQ(lines[10], " DAM A          " + std::string("   0.000   2.000   0.500   0.000   0.000   1.500   0.000") +
                             "  " + zeros2 + "  " + "   0.000" + "  " + "   0.000");
    EXPECT_EQ(lines[11], " JUNCTION C     " + std::string("   1.500   1.000   0.000   0.000   0.000   2.500   0.000") +
                             "  " + zeros2 + "  " + "   0.000" + "  " + "   0.000");
    EXPECT_EQ(lines[12], "");
    // The total adds up the columns, so the 1.5 passed from DAM A to the junction counts both as
    // inflow and as outflow: 1.5 + 3.0 = 0.5 + 4.0.
    EXPECT_EQ(lines[13], " TOTAL SYSTEM   " + std::string("   1.500   3.000   0.500   0.000   0.000   4.000   0.000") +
                             "  " + zeros2 + "  " + "   0.000" + "  " + "   0.000" + "   " + "   0.000");
}

}  // namespace
}  // namespace yorn
