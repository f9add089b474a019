/*
 * Runs dembd and readInstreamFlows on small input files and compares the tables they leave in the
 * engine state, together with the console text. The group lists, counts and types in the state are
 * set before the call, because the readers match file records against them; a test may also
 * replace one file by its number. ChannelLimits covers the channel group files through dembd,
 * while InstreamFlows calls the f14.dat reader on its own. Tables are indexed from 1, and most
 * monthly rows start with October in the file but are looked up by calendar month.
 */
#include "yorn/engine/channel_limits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "yorn/engine/limit_files_test_support.h"
#include "yorn/engine/power_data.h"
#include "yorn/engine/table_lookup.h"

namespace yorn {
namespace {

using testing::LimitFiles;

class ChannelLimits : public LimitFiles {
protected:
    void SetUp() override {
        LimitFiles::SetUp();
        // Lists are used from index 1, so size 2 gives one usable plant, plant[1], which dembd
        // fills from the power channel's rows.
        state.comr5.plant = Array1<PowerPlant>(2);
    }
    // Builds a record header in fixed columns: the name padded to 36, the channel right-aligned in
    // the next 6, and extra from column 43 on. The blanks at the start of extra therefore count as
    // columns.
    static std::string header(const std::string& name, int channel, const std::string& extra = "") {
        char line[64];
        std::snprintf(line, sizeof line, "%-36s%6d", name.c_str(), channel);
        return line + extra + "\n";
    }
    // Matches a whole line, leading and inner blanks included.
    bool has(const std::vector<std::string>& lines, const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
};

TEST_F(ChannelLimits, MonthlyRowsAreHeldByCalendarMonth) {
    dembd(state);
    // Comparing the complete list also proves that the default f08.dat to f13.dat are read without
    // a warning.
    EXPECT_EQ(consoleLines(), (std::vector<std::string>{
                                  " The F14.DAT file does not exist, no IFR structure will be defined"}));
    const Com08& c = state.com08;
    // An October-first row 1..12: October 1, January 4, September 12.
    EXPECT_EQ(c.minimumLimit(1, 10), 1.0);
    // File column k belongs to calendar month (k + 8) % 12 + 1, so column 4 gives month 1 and
    // column 12 gives month 9.
    EXPECT_EQ(c.minimumLimit(1, 1), 4.0);
    EXPECT_EQ(c.minimumLimit(1, 9), 12.0);
    EXPECT_EQ(c.lossRow1(1, 1), 1.0);  // as read
    EXPECT_EQ(c.lossRow2(1, 12), 24.0);
    // The second loss row is held twice: lossRow2 keeps the file order, so its 24.0 is at 12,
    // while lossLimit2 has the same value under September, 9.
    EXPECT_EQ(c.lossLimit2(1, 10), 13.0);
    EXPECT_EQ(c.lossLimit2(1, 9), 24.0);
    EXPECT_EQ(state.comr5.plant[1].D(10), 1.0);
    EXPECT_EQ(state.comr5.plant[1].Qmin(1), 24.0);
    EXPECT_DOUBLE_EQ(state.com06.abstractionFactor(1, 1), 0.4);
    EXPECT_DOUBLE_EQ(state.com06.returnFactor(1, 9), 0.12);
    EXPECT_EQ(state.com07.maximum(1, 10), 1.0);
    EXPECT_EQ(state.com07.proportion(1, 10), -1.0);
    EXPECT_EQ(state.com09.boundCount[1], 2);
    EXPECT_EQ(state.com09.bound(1, 1, 3), 10.0);
    EXPECT_EQ(state.com09.bound(1, 2, 3), 5.0);
    const Com11& m = state.com11;
    EXPECT_EQ(m.masterRows[1], 2);
    // Column 0 of a master table holds the row's leading factor and columns 1 to 12 the calendar
    // months.
    EXPECT_EQ(m.masterTable[1](1, 0), 0.5);
    EXPECT_EQ(m.masterTable[1](2, 0), 0.8);
    EXPECT_EQ(m.masterTable[1](1, 10), 1.0);
    EXPECT_EQ(m.masterTable[1](2, 9), 13.0);
}

// The six empty files hold seven groups between them, hence seven warnings. None of them stops the
// run.
TEST_F(ChannelLimits, EmptyFilesWarnAndTheRunGoesOn) {
    for (int k = 8; k <= 13; ++k) write(k, "");
    dembd(state);
    for (const char* warning : {"NOT ALL POWER CHANNEL LIMITS DEFINED", "NOT ALL IRRIGATION PROJECTS LIMITS DEFINED",
                                "NOT ALL DIVERSION LIMITS DEFINED", "NOT ALL SUPPLY LIMITS DEFINED",
                                "NOT ALL LOSS CHANNEL LIMITS DEFINED", "NOT ALL MIN/MAX CONSTRAINT LIMITS DEFINED",
                                " ALL MASTER CONTROL CHANNELS ARE NOT DEFINED"})
        EXPECT_TRUE(saw(warning)) << warning;
}

// With the counts at zero, the same empty files are no longer worth a warning: reaching the end of
// a file matters only while a group still expects records.
TEST_F(ChannelLimits, EmptyGroupsReadNothing) {
    for (int k = 8; k <= 13; ++k) write(k, "");
    state.com05.count = state.com06.count = state.com07.count = state.com09.count = state.com11.masterCount = 0;
    // com08 carries two lists, supply and loss channels, each with its own count.
    state.com08.minimumCount = state.com08.lossCount = 0;
    dembd(state);
    EXPECT_EQ(consoleLines().size(), 1u);  // the missing f14.dat only
}

// Changing the listed channel to 99 leaves the file's record without a match. dembd must report
// the number from the record, not the 99 from the list, and carry on.
TEST_F(ChannelLimits, RecordOutsideItsGroupIsNamed) {
    struct Case {
        int* channel;
        const char* label;
        int number;
    } cases[] = {{&state.com05.channel[1], "POWER CHANNEL ", 5},
                 {&state.com06.node[1], "IRRIGATION DEFINITION ", 7},
                 {&state.com07.channel[1], "DIVERSION CHANNEL ", 8},
                 {&state.com08.minimum[1], "SUPPLY CHANNEL ", 9},
                 {&state.com08.loss[1], "WATER LOSS CHANNEL ", 10},
                 {&state.com09.channel[1], "MIN/MAX CONSTRAINT CHANNEL ", 11},
                 {&state.com11.master[1], "MASTER CONTROL CHANNEL ", 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Clears the previous case's messages, so that only this run can supply the line searched
        // for.
        console.str("");
        *c.channel = 99;
        dembd(state);
        *c.channel = c.number;
        const auto lines = consoleLines();
        const auto named = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) {
            // The size test comes first because substr would throw if size() - 10 wrapped around
            // on a short line. The blanks around the number keep 1 from matching inside 10 or 11.
            return l.rfind(c.label, 0) == 0 && l.size() > 10 && l.substr(l.size() - 10) == " NOT FOUND" &&
                   l.find(' ' + std::to_string(c.number) + ' ') != std::string::npos;
        });
        EXPECT_NE(named, lines.end()) << console.str();
    }
}

// A type 2 record is followed by a row of x values and a row of y values. A type 3 record is
// followed by reference node, flow count and level count, then the row of flows, then one row per
// level that starts with the level itself.
TEST_F(ChannelLimits, DiversionTablesOfTypesTwoAndThree) {
    state.com07.count = 2;
    // Size 3 makes indexes 1 and 2 usable for the two channels.
    state.com07.channel = Array1<int>(3);
    state.com07.channel[1] = 8;
    state.com07.channel[2] = 18;
    state.com07.type = Array1<int>(3);
    state.com07.type[1] = 2;
    state.com07.type[2] = 3;
    write(10, header("TYPE TWO", 8, "  3.00") + "  1.00  2.00  4.00\n  0.10  0.20  0.40\n" + header("TYPE THREE", 18) +
                  "     1     2     2\n  1.00  2.00\n100.00  0.10  0.20\n110.00  0.30  0.40\n" + header("", 0));
    dembd(state);
    const Com07& d = state.com07;
    EXPECT_EQ(d.points[1], 3);
    EXPECT_EQ(d.tableX(1, 3), 4.0);  // file order
    EXPECT_EQ(d.tableY(1, 2), 0.2);
    EXPECT_EQ(d.referenceNode[2], 1);
    EXPECT_EQ(d.flowCount[2], 2);
    EXPECT_EQ(d.levelCount[2], 2);
    EXPECT_EQ(d.levels(2, 2), 110.0);
    EXPECT_EQ(d.flows(2, 2), 2.0);
    // The grid is stored flat with ten places per level, so level 2, flow 2 is at 10 + 2.
    EXPECT_EQ(d.grid(2, 10 + 2), 0.4);
    // Halfway between both levels and both flows: the mean of the four proportions.
    EXPECT_DOUBLE_EQ(findm(105.0, 1.5, &d.levels(2, 0), &d.flows(2, 0), &d.grid(2, 0), 2, 2), 0.25);
}

TEST_F(ChannelLimits, StopsOfTheLimitFiles) {
    struct Case {
        const char* what;
        std::function<void()> setUp;
        std::vector<std::string> lines;
    } cases[] = {
        {"diversion type 5", [&] { state.com07.type[1] = 5; },
         {" ERROR IN DIVERSION TYPE SPECIFICATION", " DIVERSION TYPE IS =            5"}},
        {"second power control channel",
         [&] {
             // Types P and H both make a channel the power control channel, so the second one
             // triggers the stop.
             state.com11.masterCount = 2;
             state.com11.master = Array1<int>(3);
             state.com11.master[1] = 12;
             state.com11.master[2] = 13;
             state.com11.masterType = Array1<char>(3);
             state.com11.masterType[1] = 'P';
             state.com11.masterType[2] = 'H';
             const std::string row = "  1.00  2.00  3.00  4.00  5.00  6.00  7.00  8.00  9.00 10.00 11.00 12.00\n";
             write(13, header("POWER", 12, "     1") + row + header("HYDRO", 13, "     1") + row);
         },
         {" MORE THAN ONE POWER CONTROL CHANNEL", " HAS BEEN DEFINED            2"}},
        {"third bound of a two-segment channel",
         [&] {
             // Repeated records for one channel add bounds to it; the third finds no room left.
             const std::string row = "  1.00\n";
             write(12, header("A", 11, "  0.00") + row + header("A", 11, "  0.00") + row + header("A", 11, "  0.00") + row);
         },
         {"  REDUCE THE NUMBER OF ELEMENTS DEFINED BY MNSEG ", " PROGRAM STOPED "}},
        {"eleven diversion flows",
         [&] {
             state.com07.type[1] = 3;
             // The text ends right after the counts, so the stop has to come from checking the 11
             // against the ten places per level, before a row is read.
             write(10, header("TYPE THREE", 8) + "     1    11     1\n");
         },
         {"  REDUCE THE NUMBER OF ELEMENTS DEFINED BY MNDVN ", " PROGRAM STOPED "}},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Rebuilds the fixture for each case, since a case edits the lists and a stop leaves
        // dembd's work half done. The case's own edits must follow SetUp, which assigns state
        // again.
        TearDown();
        SetUp();
        c.setUp();
        const auto lines = stopOf(dembd);
        for (const auto& l : c.lines) EXPECT_TRUE(has(lines, l)) << l << "\n" << console.str();
    }
}

// A type H row has twelve monthly values and no leading factor. powerControlChannel holds the
// channel number, 12, not its position in the master list, and the demand is held by calendar
// month.
TEST_F(ChannelLimits, PowerControlChannelGivesTheSystemDemand) {
    state.com11.masterType[1] = 'H';
    write(13, header("HYDRO", 12, "     0") +
                  "  1.00  2.00  3.00  4.00  5.00  6.00  7.00  8.00  9.00 10.00 11.00 12.00\n" + header("", 0));
    dembd(state);
    EXPECT_EQ(state.com11.powerControlChannel, 12);
    EXPECT_EQ(state.com11.powerDemand[10], 1.0);
    EXPECT_EQ(state.com11.powerDemand[9], 12.0);
    EXPECT_EQ(state.com11.masterRows[1], 1);
}

// The row has thirteen values. Its leading 0.30 is replaced by 1.0 because no second row exists to
// share with, and the months start at the second value, which puts 4.00 in January.
TEST_F(ChannelLimits, OneWRowIsTakenAsFactorOne) {
    write(13, header("W", 12, "     0") +
                  "  0.30  1.00  2.00  3.00  4.00  5.00  6.00  7.00  8.00  9.00 10.00 11.00 12.00\n");
    dembd(state);
    EXPECT_EQ(state.com11.masterTable[1](1, 0), 1.0);
    EXPECT_EQ(state.com11.masterTable[1](1, 1), 4.0);
}

class InstreamFlows : public LimitFiles {};

TEST_F(InstreamFlows, StructuresAndAnnualStructures) {
    use(14, "f14-annual.dat");
    readInstreamFlows(state);
    EXPECT_EQ(console.str(), "");
    const Ifri& t = state.ifri;
    // 2 stands for developed inflow, 1 for natural inflow.
    EXPECT_EQ(t.inflowKind, 2);
    ASSERT_EQ(t.count, 1);
    const IfrStructure& s = t.structure[1];
    EXPECT_EQ(s.channel, 6);
    EXPECT_EQ(s.nodeCount, 1);
    EXPECT_EQ(s.node[1], 1);
    // A negative window is kept with its sign.
    EXPECT_EQ(s.window, -2);
    EXPECT_EQ(s.rowCount, 2);
    EXPECT_EQ(s.flow(1, 10), 1.0);          // October first
    EXPECT_EQ(s.flow(1, 1), 4.0);
    EXPECT_EQ(s.requirement(1, 10), 2.0);   // the second twelve values
    EXPECT_EQ(s.flow(2, 9), 112.0);
    EXPECT_EQ(s.requirement(2, 9), 136.0);
    const Anlifri1& a = state.anlifri1;
    const Anlifrr1& y = state.anlifrr1;
    ASSERT_EQ(a.count, 1);
    EXPECT_EQ(a.channel[1], 6);
    EXPECT_EQ(a.classCount[1], 2);
    EXPECT_EQ(y.scale[1], 0.0);
    EXPECT_EQ(a.nodeCount[1], 1);
    EXPECT_EQ(a.node(1, 1), 1);
    // Each class has its own threshold and its own twelve monthly values; the class is the second
    // index in both tables.
    EXPECT_EQ(y.threshold(1, 1), 500.0);
    EXPECT_EQ(y.threshold(1, 2), 100.0);
    EXPECT_EQ(y.table(1, 1, 10), 1.0);
    EXPECT_EQ(y.table(1, 2, 1), 2.0);
}

TEST_F(InstreamFlows, AnnualNodesAreHeldByInternalNumber) {
    state.com03.nodeCount = 2;
    // Node 7 of the file is internal node 2, and the reader must store the latter.
    state.com03.nodeLookup[7] = 2;
    // The text defines no monthly structure, inflow kind 1 and one annual structure: channel 6,
    // two nodes, one class and scale 2.5. Then come the node list and the class row, a threshold
    // followed by twelve values from October.
    write(14, "0 1\n1\n6 2 1 2.5\n1 7\n500 1 2 3 4 5 6 7 8 9 10 11 12\n");
    readInstreamFlows(state);
    EXPECT_EQ(state.anlifri1.node(1, 1), 1);
    EXPECT_EQ(state.anlifri1.node(1, 2), 2);
    EXPECT_EQ(state.anlifrr1.scale[1], 2.5);
    EXPECT_EQ(state.anlifrr1.table(1, 1, 9), 12.0);
}

// An absent f14.dat is not a stop. Both counts end at 0, so loops over the structures have nothing
// to do.
TEST_F(InstreamFlows, AbsentFileDefinesNone) {
    readInstreamFlows(state);
    EXPECT_TRUE(saw(" The F14.DAT file does not exist, no IFR structure will be defined"));
    EXPECT_EQ(state.ifri.count, 0);
    EXPECT_EQ(state.anlifri1.count, 0);
}

// For a bad node the message gives its position in the structure's list, 2, as well as its number,
// 4. The window message pads its 25-character description to 50 columns, so the trailing blanks
// are part of the expected line.
TEST_F(InstreamFlows, Stops) {
    struct Case {
        const char* fixture;
        std::vector<std::string> lines;
    } cases[] = {
        {"f14-indicator3.dat",
         {" IFR indicator in F14.DAT for inflow type not correct ",
          " Specify next to NIFRS: (1) for natural inflow or (2) for", " developed  inflow"}},
        {"f14-badnode.dat",
         {"THE IFR REFERENCE NODE IS NOT LINKED TO A STREAM FLOW RECORD",
          " IFR STRUCTURE NUMBER               :           1", " INCORRECT NODE LIST SEQUENCE NUMBER:           2",
          " THE INCORRECT NODE NUMBER IS       :           4"}},
        {"f14-window100.dat", {"  VARIABLE NAME  :MNIFW ", "  DESCRIPTION    : " + std::string("IFR WINDOW MONTHS F14.DAT") +
                                                                    std::string(25, ' ')}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        console.str("");
        use(14, c.fixture);
        const auto lines = stopOf(readInstreamFlows);
        for (const auto& l : c.lines) EXPECT_NE(std::find(lines.begin(), lines.end(), l), lines.end()) << l;
    }
}

}  // namespace
}  // namespace yorn
