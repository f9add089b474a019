/*
 * Runs the whole program on small fixture folders and checks what the initialisation reads from
 * the run file, prints, opens and leaves in the engine state. A test starts from a fixture copied
 * into a scratch folder, may rewrite single run-file lines by number, runs the engine and compares
 * the exit code, console lines, report files and state. A recording set of routines stands in for
 * the reading of the network and the month's solution, so the order of calls can be checked
 * without real network files. Tests that need several runs build a new state for each further one.
 */
#include "yorn/engine/run_file.h"

#include <functional>
#include <tuple>

#include "yorn/engine/control_file.h"
#include "yorn/engine/engine_test_support.h"
#include "yorn/engine/fixed_text.h"
#include "yorn/engine/random_stream.h"

namespace yorn {
namespace {

using testing::EngineRunTest;
using testing::findLine;

// Records the routines reached; `cdataStub` stands in for the network files.
class Recorder : public testing::RecordingRoutines {
public:
    Recorder() : RecordingRoutines({"anorm"}) {}
    // The month's solution has tests of its own; the month steps before it are still stand-ins.
    void rssolv(EngineState& s) override { entered(s, "rssolv"); }
    // Empty unless a test sets it; cdata then records its call and leaves the network counts as
    // they were. A test that needs counts has to fill them here.
    std::function<void(EngineState&)> cdataStub;
    std::vector<std::pair<int, int>> anhistArgs;
    void cdata(EngineState& s) override {
        entered(s, "cdata");
        if (cdataStub) cdataStub(s);
    }
    // The arguments are kept before the real routine is entered, so they can be looked at even
    // when that routine is switched off.
    void anhist(EngineState& s, int nodeCount, int sequence) override {
        anhistArgs.emplace_back(nodeCount, sequence);
        if (realHydrology) Routines::anhist(s, nodeCount, sequence);
    }
    // False ends anhist once its arguments are noted, for runs whose parameter file does not
    // exist.
    bool realHydrology = true;
};

// Line numbers in these tests are lines of in/A1Af01.dat counted from 1. A1A is the run code,
// which also begins the names of the reports in the output folder.
class RunFileTest : public EngineRunTest {
protected:
    // The base set-up goes first because the fixture is copied into its work folder. The recorder
    // is shared with the state, so its calls can still be read after the run.
    void SetUp() override {
        EngineRunTest::SetUp();
        useFixture("run");
        recorder = std::make_shared<Recorder>();
        state.services.routines = recorder;
    }
    // Lays a fixture over what the work folder already holds: files of the same name are
    // overwritten, others stay. A second call with the same name therefore undoes edits to the run
    // file and brings a removed file back, while reports of an earlier run remain.
    void useFixture(const std::string& name) {
        std::filesystem::copy(std::filesystem::path(TESTDATA_DIR) / "engine" / name, work_,
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
        std::filesystem::create_directories(work_ / "out");
    }
    // Replaces line n (1-based) of the run file; extra lines are appended after the last.
    void editRunFile(int n, const std::string& text) {
        auto lines = runFileLines();
        if (n > static_cast<int>(lines.size())) lines.resize(static_cast<std::size_t>(n));
        lines[static_cast<std::size_t>(n - 1)] = text;
        writeRunFile(lines);
    }
    // The run takes the answers to its questions from the lines that follow its data, so tests
    // supply them here.
    void appendRunFile(const std::vector<std::string>& extra) {
        auto lines = runFileLines();
        lines.insert(lines.end(), extra.begin(), extra.end());
        writeRunFile(lines);
    }
    std::vector<std::string> runFileLines() const {
        std::vector<std::string> lines;
        std::istringstream in(readFile("in/A1Af01.dat"));
        for (std::string l; std::getline(in, l);) lines.push_back(l);
        return lines;
    }
    void writeRunFile(const std::vector<std::string>& lines) {
        std::string text;
        // The last line gets its line end too.
        for (const auto& l : lines) text += l + "\n";
        writeFile("in/A1Af01.dat", text);
    }
    long count(const std::string& name) const { return recorder->count(name); }
    // Each expected line appears, in this order.
    void expectInOrder(const std::vector<std::string>& expected) {
        auto lines = consoleLines();
        int at = 0;
        for (const auto& e : expected) {
            int found = findLine(lines, e, at);
            EXPECT_NE(found, -1) << "missing after line " << at << ": [" << e << "]";
            // The search goes on behind the line just found, so a line expected twice has to be
            // printed twice. After a miss the position stays, and the remaining lines are still
            // looked for.
            if (found != -1) at = found + 1;
        }
    }

    std::shared_ptr<Recorder> recorder;
};

TEST_F(RunFileTest, BaseRun) {
    ASSERT_EQ(run(), 0) << console.str();
    std::vector<std::string> expected;
    // Names of the statistics files are padded to 40 columns, those of the numbered reports to 45.
    // The console shows a backslash, while the files themselves are looked for below as out/.
    for (const char* name : {"ANNALL", "CHNFLW", "PMPGWH", "ANNSUP", "SYSVOL", "SYSCST", "SUBMIN"})
        expected.push_back(std::string(" OPEN FILE ") + name + " " +
                           fixedWidth(std::string("out\\") + name + ".STA", 40));
    expected.push_back(" OPEN FILE FILE92 " + fixedWidth("out\\A1Adbg.out", 45));
    expected.push_back(" OPEN FILE FILE93 " + fixedWidth("out\\A1Asum.out", 45));
    expected.push_back("  FILE NAME = " + fixedWidth("PARAM.DAT", 40));
    expected.push_back(" " + std::string(40, '-'));
    expected.push_back(" HYDRO SEQ # =   1  PLANNING YEAR =  2001");
    const std::string seq = " TIME    DT =     0.01   ET =     0.01    ROUTINE SEQ1  ";
    const std::string exit = " TIME    DT =     0.02   ET =     0.01    ROUTINE EXIT  ";
    expected.insert(expected.end(), {seq, " SIMULATION COMPLETE", exit, kFarewell});
    expectInOrder(expected);
    auto lines = consoleLines();
    EXPECT_NE(console.str().find(kRunCodePrompt), std::string::npos);
    EXPECT_LT(console.str().find(kInputPrompt), console.str().find(kOutputPrompt));
    EXPECT_EQ(lines.back(), kFarewell);
    EXPECT_EQ(findLine(lines, " OPEN FILE FILE91 " + fixedWidth("out\\A1Adat.out", 45)), -1);
    // The whole text is compared, so anything besides the two timing lines in the debug report
    // fails the test.
    EXPECT_EQ(readFile("out/A1Adbg.out"), seq + "\n" + exit + "\n");
    EXPECT_TRUE(exists("out/A1Asum.out"));
    EXPECT_FALSE(exists("out/A1Autl.out"));

    // Seeded, then 5000 warm-up deviates of one uniform each; a historic run draws no more.
    EXPECT_EQ(state.stdat.draws, 5000);
    // The oracle repeats the draws from its own three seeds. Comparing all three parts of the
    // generator's state shows a wrong seed as well as a draw too many or too few.
    WichmannHill oracle;
    oracle.seed(26, 162534, 793);
    for (int k = 0; k < 5000; ++k) oracle.whrand();
    EXPECT_EQ(std::make_tuple(state.stdat.ix, state.stdat.iy, state.stdat.iz),
              std::make_tuple(oracle.ix, oracle.iy, oracle.iz));
    EXPECT_EQ(state.kchar.title[3], fixedWidth("TEST FIXTURE", 80));
    EXPECT_EQ(state.kchar.monthLabel[1], "   JAN");
    EXPECT_EQ(state.com23.days[2], 28.0);
    EXPECT_EQ(state.com23.yearDays, 365.0);
    EXPECT_EQ(state.com23.maxIterations, 12);
    EXPECT_EQ(state.genral.startYear, 2001);
    EXPECT_EQ(state.date.startMonth, 10);
    EXPECT_EQ(state.decis.major, 10);
    EXPECT_EQ(state.stochc.type, 'H');
    EXPECT_EQ(state.com12.sequence[1], 1);
    // The initialisation call, then two years drawn in the first month.
    ASSERT_EQ(recorder->anhistArgs.size(), 3u);
    // Sequence 0 marks the call made by the initialisation; real sequences count from 1.
    EXPECT_EQ(recorder->anhistArgs[0].second, 0);
}

TEST_F(RunFileTest, InitialisationOrder) {
    ASSERT_EQ(run(), 0);
    std::vector<std::string> init;
    // What comes before the first rssqin is the initialisation. The list is compared whole, so a
    // routine added, dropped or moved is noticed.
    for (const auto& c : recorder->calls) {
        if (c == "rssqin") break;
        init.push_back(c);
    }
    EXPECT_EQ(init, (std::vector<std::string>{"copyright", "rsinit", "clock", "cdata", "ecodata", "anhist",
                                              "gthdata", "clearYearStatistics", "inital", "systm"}));
}

TEST_F(RunFileTest, OptionSevenBlankStops) {
    // Fields are six columns wide. Six numbers and six options fill columns 1 to 72, so option
    // seven, in columns 73 to 78, is blank. The stop comes before the reports are opened, hence no
    // A1Adbg.out.
    editRunFile(4, "   100     0     0     1    12    -3     N     N     N     N     N     N");
    EXPECT_EQ(run(), 1);
    auto lines = consoleLines();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(lines.end() - 3, lines.end()),
              (std::vector<std::string>{" OPTWQ NOT DEFINED - PROGRAM TERMINATED ",
                                        " OPTWQ IS WATER QUALITY CONSTRAINT OPTION",
                                        " OPTWQ IS SPECIFIED IN FILE ---F01.DAT "}));
    EXPECT_FALSE(exists("out/A1Adbg.out"));
}

TEST_F(RunFileTest, NoMajorDecisionMonthStopsAfterTheReportsOpen) {
    editRunFile(9, "           N");
    EXPECT_EQ(run(), 1);
    expectInOrder({" OPEN FILE FILE92 " + fixedWidth("out\\A1Adbg.out", 45),
                   " OPEN FILE FILE93 " + fixedWidth("out\\A1Asum.out", 45),
                   " ** MAJOR DECISION MONTH HAS NOT BEEN DEFINED **"});
    EXPECT_EQ(consoleLines().back(), " ** MAJOR DECISION MONTH HAS NOT BEEN DEFINED **");
    EXPECT_TRUE(exists("out/A1Adbg.out"));
}

TEST_F(RunFileTest, LaterMajorMonthWins) {
    editRunFile(8, "     2     4    10");
    editRunFile(9, "           M     M");
    ASSERT_EQ(run(), 0);
    EXPECT_EQ(state.decis.count, 2);
    EXPECT_EQ(state.decis.month[1], 4);
    EXPECT_EQ(state.decis.major, 10);
}

TEST_F(RunFileTest, SequenceQuestionRepeatsUntilAnswered) {
    editRunFile(12, "     0");
    editRunFile(13, "    11    12    13    14    15");
    appendRunFile({"X", "H", "7", "2"});
    ASSERT_EQ(run(), 0) << console.str();
    EXPECT_EQ(state.com12.sequence[1], 12);
    auto lines = consoleLines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), " HISTORIC OR STOCHASTIC SEQUENCE ( H/S ) ? "), 2);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), " SELECTED A HYDROLOGIC INFLOW SEQUENCE ( 1-5 ) ? "), 2);
    EXPECT_NE(findLine(lines, " HYDRO SEQ # =  12  PLANNING YEAR =  2001"), -1);
}

TEST_F(RunFileTest, RunFileEndingDuringTheQuestionStops) {
    editRunFile(12, "     0");
    // Only the first question finds an answer. The second meets the end of the file, which has to
    // stop the run instead of repeating the question.
    appendRunFile({"H"});
    EXPECT_EQ(run(), 1);
    EXPECT_EQ(consoleLines().back(),
              " END OF RUN FILE - NO ANSWER TO: SELECTED A HYDROLOGIC INFLOW SEQUENCE ( 1-5 ) ? ");
}

TEST_F(RunFileTest, ManySequencesRunOnFromTheFirst) {
    editRunFile(7, "     1    10  2001    12     0     0    10     0     H     1     N     N     0     N     N");
    editRunFile(12, "     5");
    ASSERT_EQ(run(), 0);
    ASSERT_EQ(state.com12.sequenceCount, 12);
    for (int j = 1; j <= 12; ++j) EXPECT_EQ(state.com12.sequence[j], 5 + j);
    EXPECT_EQ(count("rssqin"), 12);
}

TEST_F(RunFileTest, ParameterFileWithoutCapitalParamTakesTheDefault) {
    struct Case {
        // The lower-case name gives way to the default. The second holds PARAM inside a longer
        // word, which is enough for it to be kept.
        std::string given, kept;
    } cases[] = {{"param.dat", "[WATER4.NATFLOW.BIN]PARAM.DAT"}, {"C:\\MYPARAM.DAT", "C:\\MYPARAM.DAT"}};
    for (const Case& c : cases) {
        console.str("");
        editRunFile(10, c.given);
        EngineState fresh(consoleIn, console);
        // Neither file exists: only the name is looked at here.
        auto quiet = std::make_shared<Recorder>();
        quiet->realHydrology = false;
        fresh.services.routines = quiet;
        ASSERT_EQ(yornMain(fresh), 0);
        EXPECT_NE(findLine(consoleLines(), "  FILE NAME = " + fixedWidth(c.kept, 40)), -1) << c.given;
    }
}

TEST_F(RunFileTest, LimitsOfTheRunFile) {
    struct Case {
        int line;
        std::string text;
        std::vector<std::string> report;
    } cases[] = {
        {8, "     7     1     2     3     4     5     6", {"  VARIABLE NAME  :MNDEC ", "  VARIABLE VALUE  :           7",
                                                         "  PARAMETER VALUE :           6"}},
        {7, "     1    10  2001  1001     0     0    10     0     H     1     N     N     0     N     N",
         {"  DESCRIPTION    : " + fixedWidth("# OF SEQUENCES F01", 50), "  VARIABLE VALUE  :        1001"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        useFixture("run");
        console.str("");
        editRunFile(c.line, c.text);
        EngineState fresh(consoleIn, console);
        EXPECT_EQ(yornMain(fresh), 1);
        auto lines = consoleLines();
        for (const auto& l : c.report) EXPECT_NE(findLine(lines, l), -1) << l;
        EXPECT_EQ(lines.back(), " PROGRAM STOPED ");
    }
}

TEST_F(RunFileTest, EconomicValues) {
    // The first field announces 12 rates but the line holds ten, so 0.25 is rate 10 and rates 11
    // and 12 stay zero. Rates count from 1, which takes 13 entries.
    editRunFile(11, "    12  0.05  0.10     1     2     3     4     5     6     7  0.25");
    ASSERT_EQ(run(), 0);
    EXPECT_EQ(state.genral.rateCount, 12);
    ASSERT_GE(state.genral.rate.size(), 13u);
    EXPECT_EQ(state.genral.rate[1], 0.05);
    EXPECT_EQ(state.genral.rate[10], 0.25);
    EXPECT_EQ(state.genral.rate[12], 0.0);
}

TEST_F(RunFileTest, PlotAndHydropowerReportHeaders) {
    editRunFile(7, "     1    10  2001     1     0     0    10     0     H     1     N     Y     0     Y     N");
    auto lines = runFileLines();
    lines.insert(lines.begin() + 9, "           Y");  // the hydropower mark of each decision month
    writeRunFile(lines);
    ASSERT_EQ(run(), 0) << console.str();
    expectInOrder({" OPEN FILE FILE93 " + fixedWidth("out\\A1Asum.out", 45),
                   " OPEN FILE FILE96 " + fixedWidth("out\\A1Aplt.out", 45),
                   " OPEN FILE FILE98 " + fixedWidth("out\\A1Apmp.out", 45),
                   " OPEN FILE FILE87 " + fixedWidth("out\\A1Ahfl.out", 45),
                   " OPEN FILE FILE88 " + fixedWidth("out\\A1Apow.out", 45),
                   " OPEN FILE FILE89 " + fixedWidth("out\\A1Ahyd.out", 45)});
    // This report is opened without a console line: its name must not be printed, yet the file
    // exists below.
    EXPECT_EQ(console.str().find("A1Adam.out"), std::string::npos);
    EXPECT_EQ(state.decis.hydroType[1], 'Y');
    // The month's solution only records its call, so these files hold their headers and nothing
    // more.
    EXPECT_EQ(readFile("out/A1Aplt.out"), "   12    1\n    1\n");
    EXPECT_EQ(readFile("out/A1Apmp.out"), "   12    1\n    1\n    0\n");
    EXPECT_EQ(readFile("out/A1Ahyd.out"), "   12    1    0\n    1\n");
    EXPECT_EQ(readFile("out/A1Apow.out"), "    1    1    0\n    1\n");
    EXPECT_EQ(readFile("out/A1Ahfl.out"), "   12    1\n    1\n");
    EXPECT_TRUE(exists("out/A1Adam.out"));
    EXPECT_EQ(count("hread"), 1);
    EXPECT_EQ(count("simhyd"), 1);
    EXPECT_EQ(state.hydat.next, 1);
}

TEST_F(RunFileTest, UnknownHydrologyTypeStops) {
    // The ninth field carries the hydrology type.
    editRunFile(7, "     1    10  2001     1     0     0    10     0     X     1     N     N     0     N     N");
    EXPECT_EQ(run(), 1);
    EXPECT_EQ(consoleLines().back(), " HISTO IS NOT \"H\" OR \"S\" ");
}

TEST_F(RunFileTest, DimensionSummaryOnDatOut) {
    editRunFile(4, "   100     0     0     1    12    -3     N     N     N     N     N     Y     N");
    recorder->cdataStub = [](EngineState& s) {
        s.com03.nodeCount = 3;
        s.com04.channelCount = 4;
        s.com14.count = 5;
        s.com15.zoneCount = 6;
        s.com15.splitZone = 2;
        s.com04.structureCount = 7;
    };
    ASSERT_EQ(run(), 0);
    expectInOrder({" OPEN FILE FILE91 " + fixedWidth("out\\A1Adat.out", 45),
                   " OPEN FILE FILE92 " + fixedWidth("out\\A1Adbg.out", 45)});
    const std::string pad(10, ' ');
    EXPECT_EQ(readFile("out/A1Adat.out"), "1\n" +
                                               pad + "MAXIMUM NUMBER OF RESERVOIRS IS     3\n" +
                                               pad + "MAXIMUM NUMBER OF CHANNELS   IS     4\n" +
                                               pad + "MAXIMUM NUMBER OF STRUCTURES IS     5\n" +
                                               pad + "MAXIMUM NUMBER OF ITERATIONS IS   100\n" +
                                               pad + "MAXIMUM NUMBER OF STORAGE ZONES IS     6\n" +
                                               pad + "RULE CURVE ZONE LEVEL NUMBER IS     2\n" +
                                               pad + "MAXIMUM NUMBER OF CHANNEL TYPES IS     7\n\n\n");
}

TEST_F(RunFileTest, LongOutputFolderCutsThePrintedNameOnly) {
    // The folder's 35 characters, a backslash and A1Adbg.out make 46, one more than the 45
    // printed, so the console loses the final t. The file is still created under its full name.
    const std::string folder = "out" + std::string(32, 'o');
    ASSERT_EQ(folder.size(), 35u);
    std::filesystem::create_directories(work_ / folder);
    // The three lines are the run code, the input folder and the output folder.
    writeFile("yorn.dat", "A1A\nin\n" + folder + "\n");
    ASSERT_EQ(run(), 0);
    const std::string text = folder + "\\A1Adbg.ou";
    ASSERT_EQ(text.size(), 45u);
    EXPECT_NE(findLine(consoleLines(), " OPEN FILE FILE92 " + text), -1);
    EXPECT_TRUE(exists(folder + "/A1Adbg.out"));
}

TEST_F(RunFileTest, WaterQualityTail) {
    useFixture("run-wq");
    ASSERT_EQ(run(), 0) << console.str();
    EXPECT_EQ(state.csdata.count, 1);
    EXPECT_EQ(state.csdata.channel[1], 5);
    // The outer arrays are indexed from 1 by entry; the lists inside them are plain vectors from
    // 0.
    EXPECT_EQ(state.csdata.route[1], (std::vector<int>{1, -2}));
    const Csdatb& b = state.csdatb;
    ASSERT_EQ(b.count, 1);
    EXPECT_EQ(b.channel[1], 7);
    EXPECT_EQ(b.limit[1], 250.0);
    EXPECT_EQ(b.type[1], 2);
    EXPECT_EQ(b.pullChannel[1], (std::vector<int>{8}));
    EXPECT_EQ(b.pullShare[1], (std::vector<double>{0.5}));
    EXPECT_EQ(state.csdatc.cell, 100.0);
    EXPECT_EQ(state.csdatc.abscissa(1, 10), 10.0);
    EXPECT_EQ(state.csdatc.ordinate(1, 1), 10.0);
    ASSERT_EQ(state.contrel1.count, 1);
    EXPECT_EQ(state.contrel1.file[1], fixedWidth("rc1.dat", 40));
    ASSERT_EQ(state.contrel2.first[1].size(), 1u);
    EXPECT_EQ(state.contrel2.first[1][0].y, 1.5);
    ASSERT_EQ(state.contrel2.second[1].size(), 1u);
    EXPECT_EQ(state.contrel2.second[1][0].id, 2);
    ASSERT_EQ(state.contrel3.group[1].size(), 1u);
    const ControlGroup& g = state.contrel3.group[1][0];
    EXPECT_EQ(g.head.x, 9.0);
    ASSERT_EQ(g.rule.size(), 2u);
    EXPECT_EQ(g.rule[1].i1, 11);
    EXPECT_EQ(g.rule[1].r2, 17.5);
    EXPECT_EQ(count("wqinit"), 1);
}

TEST_F(RunFileTest, WaterQualityLimitsAndMissingDefinitionFile) {
    useFixture("run-wq");
    std::filesystem::remove(work_ / "rc1.dat");
    EXPECT_EQ(run(), 1);
    EXPECT_NE(consoleLines().back().find("rc1.dat"), std::string::npos);

    useFixture("run-wq");
    editRunFile(18, "6");
    console.str("");
    EngineState fresh(consoleIn, console);
    EXPECT_EQ(yornMain(fresh), 1);
    EXPECT_NE(findLine(consoleLines(), "  VARIABLE NAME  :MNWQC "), -1);
    EXPECT_EQ(consoleLines().back(), " PROGRAM STOPED ");
}

}  // namespace
}  // namespace yorn
