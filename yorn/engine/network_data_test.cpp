/*
 * Runs cdata on a small network (one reservoir, one junction, three channels) and checks the
 * numbering, tables, stops and warnings that come out of it. The fixture holds input files 2 to 14
 * as lines of text: a test edits the lines, run writes them to a scratch folder and reads them
 * into one EngineState, and the checks look at that state, the console stream or dat.out. Several
 * tests call run more than once on the same state, so they also rely on cdata starting afresh. The
 * last class drives the whole program instead.
 */
#include "yorn/engine/network_data.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <cstdlib>
#include <functional>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "yorn/engine/engine_test_support.h"
#include "yorn/engine/state.h"
#include "yorn/engine/structure_file.h"
#include "yorn/engine/unit_numbers.h"
#include "yorn/io/run_stop.h"

namespace yorn {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> readLines(const fs::path& p) {
    std::ifstream in(p);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The network fixture copied into a scratch folder, so a test can edit one line of a file.
class NetworkFiles : public ::testing::Test {
public:
    void SetUp() override {
        // mkdtemp writes the folder's real name over the six X characters, so pattern has to be a
        // writable string and goes into dir only afterwards.
        std::string pattern = (fs::temp_directory_path() / "yorn_net_XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        // The key is the file number and the path-table slot is one less: file 2 sits in slot 1,
        // which is slotF02.
        for (int k = 2; k <= 14; ++k) {
            const std::string name = std::string(k < 10 ? "A1Af0" : "A1Af") + std::to_string(k) + ".dat";
            files[k] = readLines(fs::path(TESTDATA_DIR) / "engine/network" / name);
            state.comfiles[k - 1].path = (dir / name).string();
        }
        // The echo needs both conditions, option 6 at "Y" and dat.out open; with either one
        // missing echoOn is false and dat() would find no tables.
        state.opt(6) = 'Y';
        state.units.openNew(unit::dat, dir / "dat.out");
    }
    void TearDown() override { fs::remove_all(dir); }

    // Writes all the files again from memory, so an edit made between two runs of one test takes
    // effect. The names must match the ones SetUp put in the path table.
    void write() {
        for (auto& [k, lines] : files) {
            std::ofstream out(dir / (std::string(k < 10 ? "A1Af0" : "A1Af") + std::to_string(k) + ".dat"));
            for (const auto& l : lines) out << l << '\n';
        }
    }
    void run() {
        write();
        cdata(state);
    }
    // The stop's lines, or a failure when the run goes on.
    std::vector<std::string> stopLines() {
        try {
            run();
        } catch (const RunStop& stop) {
            // Kept aside because the return value carries only the lines. A run without a stop
            // leaves the units of the previous one here.
            stopUnits = stop.units();
            return stop.lines();
        }
        ADD_FAILURE() << "no stop";
        return {};
    }
    // Overwrites the line from column at, counted from 0, and leaves the columns behind the text
    // where they are. Short lines are first padded with blanks, because replace throws when at
    // lies beyond the end.
    static std::string cols(std::string line, std::size_t at, const std::string& text) {
        if (line.size() < at + text.size()) line.resize(at + text.size(), ' ');
        return line.replace(at, text.size(), text);
    }

    // A plain node (no curve, no gauge) appended to f02.dat.
    void addPlainNode(int number, bool first = false) {
        auto& f = files[2];
        // The first five columns of f02.dat hold the node count, which has to rise with the added
        // records. "    1" becomes "    2"; the width stays at five so that the unit code behind
        // it does not shift.
        const int count = std::stoi(f[0].substr(0, 5)) + 1;
        f[0] = cols(f[0], 0, std::string(5 - std::to_string(count).size(), ' ') + std::to_string(count));
        std::string num = std::to_string(number);
        std::vector<std::string> node = {
            cols(cols("JUNCTION " + num, 39, "N"), 40, std::string(5 - num.size(), ' ') + num + "    0    0"),
            "       0.0       0.0    0    0", "    0"};
        // With first set, the node goes behind the count line but ahead of the reservoir, an order
        // that cdata refuses; at the end of the file it is accepted.
        f.insert(first ? f.begin() + 1 : f.end(), node.begin(), node.end());
    }

    std::vector<int> stopUnits;
    fs::path dir;
    std::map<int, std::vector<std::string>> files;
    // Both streams are declared ahead of state because members are built in declaration order and
    // state is built on them; for the same reason they outlive it.
    std::istringstream consoleIn;
    std::ostringstream console;
    EngineState state{consoleIn, console};
    // What dat.out holds so far.
    std::string dat() {
        // dat.out is still open for writing here, so what is buffered must reach the file before a
        // second stream reads it.
        state.units.out(unit::dat).flush();
        std::ifstream in(dir / "dat.out");
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
};

// The reservoir becomes node 1, the junction 2, the sink 3 and the source 4. Channels 2, 3 and 1
// become internal channels 1, 2 and 3 in the order they are entered, and together they form the
// path source, reservoir, junction, sink.
TEST_F(NetworkFiles, NumbersNodesChannelsAndArcs) {
    run();
    const Com03& n = state.com03;
    const Com04& c = state.com04;
    EXPECT_EQ(n.nodeCount, 1);
    EXPECT_EQ(n.reservoirCount, 1);
    EXPECT_EQ(n.unitsCode, "MCM");
    EXPECT_EQ(n.nodeLookup[2], 2);  // the junction follows the f02.dat node
    EXPECT_EQ(c.sinkNode, 3);
    EXPECT_EQ(c.sinkNumber, 3);
    EXPECT_EQ(c.sourceNode, 4);
    EXPECT_EQ(c.sourceNumber, 4);
    ASSERT_EQ(c.channelCount, 3);
    // Index 0 is padding, as the tables count from 1. Channels with 4, 1 and 1 segments have 0, 4
    // and 5 arcs ahead of them, and the sum of 6 is the reservoir base checked below.
    const int number[] = {0, 2, 3, 1}, first[] = {0, 0, 4, 5}, up[] = {0, 1, 2, 4}, down[] = {0, 2, 3, 1};
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(c.number[k], number[k]);
        EXPECT_EQ(c.firstArc[k], first[k]);
        EXPECT_EQ(c.upstream[k], up[k]);
        EXPECT_EQ(c.downstream[k], down[k]);
        EXPECT_EQ(c.lookup[number[k]], k);
    }
    EXPECT_EQ(c.reservoirBase, 6);
    ASSERT_EQ(state.com19.count, 1);
    EXPECT_EQ(c.number[state.com19.channel[1]], 3);

    // In structure 3 segments 1 to 3 have direction 1 and segment 4 has -1, so zeroArc is 3, the
    // last segment before the sign changes. Structure 2 changes sign after segment 1.
    EXPECT_EQ(c.zeroArc[3], 3);
    const int d3[] = {0, 1, 1, 1, -1};
    for (int j = 1; j <= 4; ++j) EXPECT_EQ(c.direction(3, j), d3[j]);
    EXPECT_EQ(c.zeroArc[2], 1);
    EXPECT_EQ(c.direction(2, 1), 1);
    EXPECT_EQ(c.direction(2, 2), -1);
    EXPECT_EQ(c.zeroArc[1], 1);

    for (int j = 1; j <= 3; ++j) EXPECT_DOUBLE_EQ(n.area(1, j), j);
    EXPECT_DOUBLE_EQ(n.firstArea[1], 1.0);
    EXPECT_EQ(console.str(), "");  // no warning
}

TEST_F(NetworkFiles, AdjacencyAndElementArcs) {
    run();
    const Com02& g = state.com02;
    EXPECT_EQ(g.nodeCount, 4);
    // Each pair is an element and the node at its other end. Elements 1 to 3 are the channels, 4
    // is the reservoir, joined to the sink, and 5 closes the circle between sink and source. An
    // element is listed at both its ends: channel 1 gives node 1 the pair (1, 2) and node 2 the
    // pair (1, 1).
    const std::vector<std::vector<std::pair<int, int>>> expected = {
        {}, {{1, 2}, {3, 4}, {4, 3}}, {{1, 1}, {2, 3}}, {{2, 2}, {4, 1}, {5, 4}}, {{3, 1}, {5, 3}}};
    for (int j = 1; j <= 4; ++j) {
        std::vector<std::pair<int, int>> got;
        for (int p = g.nodeFirst[j]; p <= g.nodeLast[j]; ++p) got.emplace_back(g.element[p], g.neighbour[p]);
        EXPECT_EQ(got, expected[static_cast<std::size_t>(j)]) << "node " << j;
    }
    // Reservoir 1 owns the zone arcs 7..10, the closure arc is 11.
    EXPECT_EQ(g.elementFirstArc[4], 6);
    // The first-arc value is the number of arcs ahead of the element, not its first arc: 6 ahead
    // and 4 owned mean arcs 7 to 10.
    EXPECT_EQ(g.elementArcCount[4], 4);
    EXPECT_EQ(g.elementFirstArc[5], 10);
    EXPECT_EQ(g.elementArcCount[5], 1);
    EXPECT_EQ(g.elementFirstArc[1], 0);
    EXPECT_EQ(g.elementArcCount[1], 4);
    // Node channel table: node 1 sends channel 1 and receives channel 3.
    EXPECT_EQ(state.com17.slot(1, 1001), 1);
    // Inflow channels start at slot 1 and outflow channels at maxChannelsPerNode + 1, which is
    // 1001. Node 3 is the sink, fed by internal channel 2.
    EXPECT_EQ(state.com17.slot(1, 1), 3);
    EXPECT_EQ(state.com17.slot(3, 1), 2);
}

TEST_F(NetworkFiles, ZonesStructuresAndLevels) {
    run();
    EXPECT_EQ(state.com21.balmode, 1);
    EXPECT_EQ(state.com15.zoneCount, 4);
    EXPECT_EQ(state.com15.sequence[1], 2);
    EXPECT_EQ(state.com15.sequence[2], 1);
    EXPECT_EQ(state.com15.sequence[3], 3);
    EXPECT_DOUBLE_EQ(state.com15.cost(2, 1), -10.0);
    for (int m = 1; m <= 12; ++m) {
        EXPECT_EQ(state.cor15.defined(1, m, 1), 120.0);
        EXPECT_EQ(state.cor15.defined(1, m, 3), 100.0);
        EXPECT_EQ(state.cor15.defined(1, m, 4), 95.0);
    }
    EXPECT_EQ(state.cor15.defined(1, 10, 2), 110.0);  // October is the first column
    // Levels are stored under the calendar month although the columns start in October, so January
    // (month 1) comes from column 4 and September (month 9) from column 12.
    EXPECT_EQ(state.cor15.defined(1, 1, 2), 111.5);
    EXPECT_EQ(state.cor15.defined(1, 9, 2), 115.5);
    EXPECT_EQ(state.com03.evaporation(1, 10), 150.0);
    EXPECT_EQ(state.com03.evaporation(1, 1), 180.0);
    EXPECT_EQ(state.com17.level[1], 115.0);
    EXPECT_EQ(state.com17.initialLevel[1], 115.0);

    const Com14& st = state.com14;
    ASSERT_EQ(st.count, 2);
    EXPECT_EQ(st.type[1], 3);
    // Structure 1 takes no curve, shown by 0, and uses up no number, so structure 2 gets curve 1.
    EXPECT_EQ(st.curve[1], 0);
    EXPECT_EQ(st.curve[2], 1);
    EXPECT_EQ(st.channelUpstream[1], 1);
    EXPECT_EQ(st.channelDownstream[1], 2);
    EXPECT_EQ(st.channelUpstream[2], 2);
    EXPECT_EQ(state.div12.headDifference(1, 10), 5.0);
    EXPECT_DOUBLE_EQ(state.div12.inflow(1, 3), 3.0);
    EXPECT_DOUBLE_EQ(state.div12.flow(1, 3, 10), 3.0);
    EXPECT_DOUBLE_EQ(state.div12.flow(1, 10, 1), 1.0);
}

TEST_F(NetworkFiles, TypeElevenTakesASecondCurveOfItsRisingRun) {
    auto& f = files[4];
    // Column 15 takes the number of points of the first curve and column 43 the structure type.
    // The four curve records belong directly behind the structure's own line, hence the insert at
    // index 2.
    f[1] = cols(cols(f[1], 15, "    2"), 43, "11");
    const std::vector<std::string> curves = {
        "  100.00  101.00", "    0.00    5.00",
        "   90.00   91.00   92.00   93.00   92.00    0.00    0.00    0.00    0.00    0.00",
        "    0.00    1.00    2.00    3.00    4.00    0.00    0.00    0.00    0.00    0.00"};
    f.insert(f.begin() + 2, curves.begin(), curves.end());
    run();
    const Com14& st = state.com14;
    EXPECT_EQ(st.type[1], 11);
    EXPECT_EQ(st.curve[1], 1);
    EXPECT_EQ(st.curve2[1], 2);
    EXPECT_EQ(st.curvePoints[1], 2);
    EXPECT_EQ(st.curveDischarge(1, 2), 5.0);
    EXPECT_EQ(st.curvePoints[2], 4);  // 90, 91, 92, 93 rise; 92 does not
    EXPECT_EQ(st.curveDischarge(2, 4), 3.0);
    EXPECT_EQ(st.curve[2], 3);  // the type 12 table takes the next number
}

TEST_F(NetworkFiles, MoreThanThirtyCurvesStop) {
    // Starting from 29, the 30th curve is still handed out and the 31st stops, which pins the
    // limit without a file of that many curves.
    state.com14.curveCount = 29;
    EXPECT_EQ(takeCurve(state), 30);
    try {
        takeCurve(state);
        ADD_FAILURE();
    } catch (const RunStop& stop) {
        EXPECT_EQ(stop.lines(), std::vector<std::string>{"NUMBER OF ELEVATION-DISCHARGE CURVES > 30"});
    }
}

TEST_F(NetworkFiles, EchoMatchesTheGoldenFile) {
    run();
    const fs::path golden = fs::path(TESTDATA_DIR) / "engine/network/A1Adat.out";
    // With the variable set, the golden file is replaced by the present output before it is read
    // back, so that run compares the output with itself; only a run without it tests the echo. The
    // temporary stream closes at the end of the statement, ahead of the read.
    if (std::getenv("YORN_WRITE_GOLDEN")) std::ofstream(golden, std::ios::binary) << dat();
    std::ifstream in(golden, std::ios::binary);
    std::stringstream expected;
    expected << in.rdbuf();
    EXPECT_EQ(dat(), expected.str());
}

// With 3 at column 10 of all four zone lines the balancing mode is 3. Once the third line has 1
// instead, the mode must go back to 1, on a state that still holds 3 from the run before.
TEST_F(NetworkFiles, PriorityZonesSelectBalancingModeThree) {
    for (int z = 1; z <= 4; ++z) files[5][static_cast<std::size_t>(z)] = cols(files[5][static_cast<std::size_t>(z)], 10, "    3");
    run();
    EXPECT_EQ(state.com21.balmode, 3);
    files[5][3] = cols(files[5][3], 10, "    1");
    run();
    EXPECT_EQ(state.com21.balmode, 1);
}

// Node 5 is internal node 2, so its level lands in level[2] although it is named first. A blank or
// a comma separates the two values, and "0 0" ends the list. The second run leaves out node 1 and
// expects 0.0 there, not the 101.5 of the first run.
TEST_F(NetworkFiles, InitialLevelsInAnyOrderAndUnnamedAtZero) {
    addPlainNode(5);
    files[6] = {"5 7.0", "1, 101.5", "0 0"};
    run();
    EXPECT_EQ(state.com17.level[1], 101.5);
    EXPECT_EQ(state.com17.level[2], 7.0);
    files[6] = {"5 7.0", "0 0"};
    run();
    EXPECT_EQ(state.com17.level[1], 0.0);
    EXPECT_EQ(state.com17.level[2], 7.0);
}

// An integer as msg writes it, right-aligned in 12 columns: listed(99) is ten blanks and 99. The
// longest int has 11 characters, so at least one blank remains.
std::string listed(int v) {
    std::string s = std::to_string(v);
    return std::string(12 - s.size(), ' ') + s;
}

TEST_F(NetworkFiles, StopsWithTheirMessages) {
    using Lines = std::vector<std::string>;
    // One bad edit and the exact lines of the stop it must cause; what only labels a failed check.
    struct Case {
        const char* what;
        std::function<void(NetworkFiles&)> edit;
        Lines lines;
    };
    const std::vector<Case> cases = {
        {"NP 16", [](NetworkFiles& t) { t.files[2][1] = cols(t.files[2][1], 50, "   16"); },
         {"POINTS IN RESERVOIR VOLUME-ELEVATION CURVE >15"}},
        {"node 2001", [](NetworkFiles& t) { t.files[2][1] = cols(t.files[2][1], 40, " 2001"); },
         {" NODE NUMBER OUTSIDE 1 - 2000 IN F02.DAT = " + listed(2001)}},
        {"reservoir after a plain node", [](NetworkFiles& t) { t.addPlainNode(5, true); },
         {" STORAGE RESERVOIRS MUST BE THE FIRST RECORDS OF F02.DAT", " RECORD = " + listed(2),
          "  NODE = " + listed(1) + "DAM ONE                             "}},
        {"inflow series without inflow channel",
         [](NetworkFiles& t) {
             // The point count at column 50 goes to 0, so the elevation and volume records at
             // indices 4 and 5 have to go too. The resize keeps the count line and the node's
             // three records.
             t.files[2][1] = cols(t.files[2][1], 50, "    0");
             t.files[2][2] = cols(t.files[2][2], 25, "    0");
             t.files[2].resize(4);
         },
         {" INFLOW CHANNEL NUMBER IS ZERO FOR", " RESERVOIR = " + listed(1) + "DAM ONE                             "}},
        {"W channel not a demand centre",
         [](NetworkFiles& t) {
             // The count and the record behind it change together, so the reader meets exactly one
             // channel here: number 9, marked W, with no demand centre to match it.
             t.files[3][4] = "    1";
             t.files[3].insert(t.files[3].begin() + 5, "    9    1    2    1    W");
         },
         {" *** ERROR *** : SUBR. CHNGEO ", " UNABLE TO MATCH DEMAND CHANNEL ", " CHN NO. = " + listed(9)}},
        {"101 channels to the sink",
         [](NetworkFiles& t) {
             auto& f = t.files[3];
             // The count is raised along with the records. Channels 100 to 200 run from node 1 to
             // node 0, which numberNetwork turns into the sink; it stops at the first channel into
             // the sink that finds 100 already listed.
             f[11] = "  101";
             for (int k = 0; k < 101; ++k) f.insert(f.begin() + 12 + k, "  " + std::to_string(100 + k) + "    1    0    1");
         },
         {"MAXIMUM NUMBER OF ARCS GOING OUT OF SYSTEM > 100"}},
        {"f04 channel not in f03", [](NetworkFiles& t) { t.files[4][1] = cols(t.files[4][1], 0, "   99"); },
         {"CHANNEL NUMBER NOT DEFINED IN CONTROL STRUCTURE        DESCRIPTION FILE"}},
        {"11 points", [](NetworkFiles& t) { t.files[4][1] = cols(t.files[4][1], 15, "   11"); },
         {"NUMBER OF POINTS IN ELEVATION DISCHARGE CURVE > 10"}},
        {"f05 reservoir not a node", [](NetworkFiles& t) { t.files[5][5] = cols(t.files[5][5], 0, "    7"); },
         {"RESERVOIR NUMBER NOT DEFINED IN ZONE DEFINITIONS"}},
        {"f05 three zones", [](NetworkFiles& t) { t.files[5][0] = "    2    1    1"; },
         {" F05.DAT NEEDS AT LEAST 3 ZONES"}},
        {"f06 reservoir not a node", [](NetworkFiles& t) { t.files[6][0] = "9 100.0"; },
         {"RESERVOIR NUMBER NOT DEFINED IN INITIAL STORAGE        ELEVATION FILE"}},
        {"equal elevations", [](NetworkFiles& t) { t.files[2][4] = "     100.0     100.0     120.0"; },
         {" RESERVOIR " + listed(1) + " HAS EQUAL ELEVATIONS IN ITS VOLUME-ELEVATION CURVE"}},
    };
    for (const Case& c : cases) {
        NetworkFiles& t = *this;
        // The edits change the fixture's own files, so each case works from a saved copy that is
        // put back at the end; otherwise the faults would add up.
        const auto saved = files;
        c.edit(t);
        EXPECT_EQ(stopLines(), c.lines) << c.what;
        // Unit 91 is unit::dat, the one unit that networkStop names, which lets the program repeat
        // the lines on dat.out.
        EXPECT_EQ(stopUnits, std::vector<int>{91}) << c.what;
        files = saved;
    }
}

// The report goes to the console and the stop itself carries a single line, so the names are
// looked for in the console text. The diversion and node cases are one past their limits of 20 and
// 1000 and show the limit itself as the parameter name, while the penalty case shows the name P6.
TEST_F(NetworkFiles, LimitsStopThroughTheDimensionReport) {
    struct Case {
        std::function<void(NetworkFiles&)> edit;
        const char* variable;
        const char* parameter;
        const char* description;
    };
    const std::vector<Case> cases = {
        {[](NetworkFiles& t) { t.files[3][0] = "  201    1"; }, "MNCTYP", "P6", "# OF PENALTY TYPES F03"},
        {[](NetworkFiles& t) { t.files[3][7] = "   21"; }, "MNDIV", "20", "# OF DIVERSION CHANNELS F03"},
        {[](NetworkFiles& t) { t.files[2][0] = " 1001  MCM"; }, "MNNODE", "1000", "# OF NODES F02"},
    };
    for (const Case& c : cases) {
        const auto saved = files;
        // Emptied so that a match can only come from the present case.
        console.str("");
        c.edit(*this);
        EXPECT_EQ(stopLines(), std::vector<std::string>{" PROGRAM STOPED "});
        const std::string out = console.str();
        EXPECT_NE(out.find(c.description), std::string::npos) << c.variable;
        EXPECT_NE(out.find(std::string("VARIABLE NAME  :") + c.variable), std::string::npos) << out;
        EXPECT_NE(out.find(std::string("PARAMETER NAME :") + c.parameter), std::string::npos) << out;
        files = saved;
    }
}

TEST_F(NetworkFiles, WarningsLetTheRunGoOn) {
    // Two fields of ten columns start at column 75. With both at 0 the run takes the drainage
    // area, 100 here, for each of them and only warns.
    files[2][1] = cols(files[2][1], 75, "       0.0       0.0");
    files[2][5] = "       0.0      10.0      15.0";  // areas 1, 0.5, ... do not rise
    run();
    EXPECT_EQ(state.com03.afforestationFraction[1], 100.0);
    EXPECT_EQ(state.com03.irrigationFraction[1], 100.0);
    const std::string expected = "Reading node:" + listed(1) + "\n" + "          !!! WARNING !!!           \n" +
                                 " DFAFF AND DFIRR = 0 AT NODE NR:  " + listed(1) + "\n" +
                                 " THEY WILL BE SET EQUAL TO DRAINA(I)\n" +
                                 " !!! WARNING !!!  - CHECK VOLUME - ELEVATION CURVE \n" +
                                 " RESERVOIR DAM ONE                             \n" + "  NODE NUMBER = " + listed(1) +
                                 "\n";
    // Comparing the whole text also shows that the surface-area warning stays off the console
    // while dat.out is open.
    EXPECT_EQ(console.str(), expected);
    EXPECT_NE(dat().find("WARNING : SURFACE AREA FUNCTION FOR RESERVOIR " + listed(1) +
                             " IS NOT MONOTONICALLY INCREASING - REDEFINE ! \n"),
              std::string::npos);
    // Without dat.out the dat.out warning goes to the console.
    state.units.close(unit::dat);
    console.str("");
    // With the unit closed echoOn is false, so the echo tables are dropped, but the warning still
    // has to appear somewhere.
    run();
    EXPECT_NE(console.str().find("WARNING : SURFACE AREA FUNCTION FOR RESERVOIR "), std::string::npos);
}

}  // namespace
}  // namespace yorn

namespace yorn {
namespace {

// Through the whole program: a network stop ends the run with status 1, its lines on the
// console and, with option 6 "Y", on dat.out.
class NetworkRun : public testing::EngineRunTest {};

TEST_F(NetworkRun, AStopReachesConsoleAndDatOutAndExitsOne) {
    fs::copy(fs::path(TESTDATA_DIR) / "engine/run", work_, fs::copy_options::recursive);
    fs::create_directories(work_ / "out");
    auto f01 = readLines(work_ / "in/A1Af01.dat");
    // Column 71 of the fourth line is option 6; the check on dat.out below depends on it.
    f01[3].replace(71, 1, "Y");
    auto f02 = readLines(work_ / "in/A1Af02.dat");
    f02[1].replace(50, 5, "   16");
    for (auto& [name, lines] : {std::pair{"in/A1Af01.dat", f01}, std::pair{"in/A1Af02.dat", f02}}) {
        std::string text;
        for (const auto& l : lines) text += l + "\n";
        writeFile(name, text);
    }
    EXPECT_EQ(run(), 1);
    EXPECT_NE(testing::findLine(consoleLines(), "POINTS IN RESERVOIR VOLUME-ELEVATION CURVE >15"), -1);
    // The line ends on both sides make sure that the message fills a line of its own, with nothing
    // in front of it.
    EXPECT_NE(readFile("out/A1Adat.out").find("\nPOINTS IN RESERVOIR VOLUME-ELEVATION CURVE >15\n"), std::string::npos);
}

}  // namespace
}  // namespace yorn
