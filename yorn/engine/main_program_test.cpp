/*
 * Runs the main program on a small setup and checks which routines it reaches, in what order, and
 * what it prints. A recorder stands in for the engine's routines, the month's inflow steps are
 * emptied, and the fixture's fields are copied into the engine state when the recorded rsinit
 * runs. A test therefore assigns those fields first, calls run, and then reads the recorded calls
 * and the console lines.
 */
#include "yorn/engine/main_program.h"

#include <functional>

#include "yorn/engine/engine_test_support.h"
#include "yorn/io/run_stop.h"

namespace yorn {
namespace {

using testing::EngineRunTest;
using testing::findLine;

// Records every routine the main program reaches; rsinit is stood in for by `setup`.
class Recorder : public testing::RecordingRoutines {
public:
    Recorder() : RecordingRoutines({"clock"}) {}
    std::function<void(EngineState&)> setup;
    void rsinit(EngineState& s) override {
        entered(s, "rsinit");
        if (setup) setup(s);
    }
    // The sequence and month steps have tests of their own; here they only mark their place.
    void rssqin(EngineState& s) override { entered(s, "rssqin"); }
    void rsmth(EngineState& s) override { entered(s, "rsmth"); }
    void rsgroup(EngineState& s) override { entered(s, "rsgroup"); }
    void rssolv(EngineState& s) override { entered(s, "rssolv"); }
    void rssum(EngineState& s) override { entered(s, "rssum"); }
    void rsfin(EngineState& s) override { entered(s, "rsfin"); }
    void accalrm(EngineState& s) override { entered(s, "accalrm"); }
};

// No hydrology behind the month's inflow steps.
class QuietMonth : public MonthServices {
public:
    // The bodies are empty, yet flowin, rainfl, rsrule and intbds still stand in the expected
    // lists: the recorder logs those names apart from the month services.
    void flowin(EngineState&) override {}
    void rainfl(EngineState&) override {}
    void rsrule(EngineState&) override {}
    void intbds(EngineState&) override {}
};

// A water-quality model whose routing never converges.
class NeverConverges : public QualityServices {
public:
    // A flag held at 0 keeps the month iterating until its limit of ten cycles.
    void wqrout(EngineState&, int& f, int) override { f = 0; }
};

class MainProgramTest : public EngineRunTest {
protected:
    void SetUp() override {
        EngineRunTest::SetUp();
        writeFile("yorn.dat", "A1A\nin\nout\n");
        recorder = std::make_shared<Recorder>();
        state.services.routines = recorder;
        state.services.month = std::make_shared<QuietMonth>();
        // The lambda captures the fixture and not its values, so whatever a test assigns to
        // sequences, years, options, switches or debug before run is what the engine sees.
        recorder->setup = [this](EngineState& s) {
            s.com12.sequenceCount = sequences;
            // One slot more than the count, since sequence is filled from subscript 1; zero
            // sequences still give a vector of one.
            s.com12.sequence.resize(static_cast<std::size_t>(sequences + 1));
            for (int k = 1; k <= sequences; ++k) s.com12.sequence[k] = k;
            s.genral.startYear = 2001;
            s.genral.planningYears = years;
            s.date.startMonth = 10;
            // The strings count from 0 and the engine from 1, so options needs seven characters
            // and switches, in the next loop, four.
            for (int k = 1; k <= 7; ++k) s.opt(k) = options[static_cast<std::size_t>(k - 1)];
            for (int k = 1; k <= 4; ++k) s.deb1(k) = switches[static_cast<std::size_t>(k - 1)];
            s.debug.level = debug;
        };
    }
    // Calls between two markers, the first `from` after `start`.
    std::vector<std::string> callsFrom(const std::string& from, std::size_t count) const {
        auto& c = recorder->calls;
        // The result starts with the first match and stops after `count` entries or at the last
        // recorded call. A name that was not called gives an empty list.
        auto it = std::find(c.begin(), c.end(), from);
        std::vector<std::string> out;
        for (; it != c.end() && out.size() < count; ++it) out.push_back(*it);
        return out;
    }
    std::vector<std::string> timingNames() const {
        std::vector<std::string> names;
        // The six-character routine name starts at position 50 of a timing line, and its padding
        // blanks are kept for the comparison.
        for (const auto& l : consoleLines())
            if (l.rfind(" TIME    DT = ", 0) == 0) names.push_back(l.substr(50));
        return names;
    }
    long count(const std::string& name) const { return recorder->count(name); }

    std::shared_ptr<Recorder> recorder;
    int sequences = 1;
    int years = 1;
    int debug = -3;
    std::string options = "NNNNNNN";
    std::string switches = "NNNN";
};

TEST_F(MainProgramTest, MonthOrderWithoutWaterQuality) {
    switches = "NNNY";
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(callsFrom("rsmth", 9), (std::vector<std::string>{"rsmth", "rsgroup", "flowin", "rainfl", "rsrule",
                                                                "intbds", "rssolv", "rssum", "accalrm"}));
    EXPECT_EQ(count("rsmth"), 12);
    EXPECT_EQ(count("accalrm"), 12);
    EXPECT_EQ(callsFrom("copyright", 5),
              (std::vector<std::string>{"copyright", "rsinit", "rssqin", "dcdef", "rsmth"}));
    // Asking for ten calls and getting one shows that rsfin is the last recorded call.
    EXPECT_EQ(callsFrom("rsfin", 10), (std::vector<std::string>{"rsfin"}));
}

TEST_F(MainProgramTest, TimingLinesAtDebugZero) {
    debug = 0;
    EXPECT_EQ(run(), 0);
    std::vector<std::string> month = {"RSMTH ", "WQMTH ", "RSGROU", "FLOWIN", "RAINFL", "RESRUL", "INTBDS"};
    auto names = timingNames();
    // Seven lines for each of 12 months, one for the sequence and one for the exit make 86.
    ASSERT_EQ(names.size(), 12 * month.size() + 2);
    for (std::size_t k = 0; k < month.size(); ++k) EXPECT_EQ(names[k], month[k]);
    EXPECT_EQ(names[names.size() - 2], "SEQ1  ");
    EXPECT_EQ(names.back(), "EXIT  ");
}

TEST_F(MainProgramTest, WaterQualityCycles) {
    struct Case {
        std::shared_ptr<QualityServices> quality;
        long cycles;
    } cases[] = {{std::make_shared<QualityServices>(), 1}, {std::make_shared<NeverConverges>(), 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cycles);
        console.str("");
        recorder->calls.clear();
        state.units.closeAll();
        state.services.quality = c.quality;
        options = "NNNNNNY";
        years = 1;
        debug = 0;
        ASSERT_EQ(run(), 0);
        EXPECT_EQ(count("rssolv"), 12 * c.cycles);
        // A converging month calls wqrout once more after its single cycle, which makes 2 calls a
        // month and 24 in the year. Without convergence the limit ends the month after its tenth
        // cycle with no further call: 10 a month, 120 in the year.
        EXPECT_EQ(count("wqrout"), 12 * std::min(c.cycles + 1, 10L));
        auto tail = callsFrom("intbds", 1000);
        auto end = std::find(tail.begin(), tail.end(), "rsmth");
        std::vector<std::string> month(tail.begin(), end);
        std::vector<std::string> expected{"intbds"};
        for (long k = 0; k < c.cycles; ++k)
            expected.insert(expected.end(), {"wqrout", "wqconv", "rssolv", "wqsoln"});
        if (c.cycles < 10) expected.push_back("wqrout");
        expected.insert(expected.end(), {"wqsolv", "wqbnds", "rssum", "wqsum"});
        EXPECT_EQ(month, expected);
        auto names = timingNames();
        std::vector<std::string> first(names.begin(), names.begin() + 11);
        EXPECT_EQ(first, (std::vector<std::string>{"RSMTH ", "WQMTH ", "RSGROU", "FLOWIN", "RAINFL", "RESRUL",
                                                   "INTBDS", "WQSOLV", "WQBNDS", "RSSUM ", "WQSUM "}));
        EXPECT_EQ(count("wqinit"), 1);
        EXPECT_EQ(count("wqsqin"), 1);
        EXPECT_EQ(count("wqans"), 1);
        EXPECT_EQ(count("wqmth"), 12);
    }
}

// With the third switch at Y each sequence calls simhyd instead of stepping through its months,
// but still ends in rsfin. The SEQ lines appear even at debug -3.
TEST_F(MainProgramTest, HydropowerAnalysisReplacesTheMonthLoop) {
    switches = "NNYN";
    sequences = 2;
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(count("simhyd"), 2);
    EXPECT_EQ(count("rsmth"), 0);
    EXPECT_EQ(count("rsfin"), 2);
    auto lines = consoleLines();
    EXPECT_NE(findLine(lines, " TIME    DT =     0.01   ET =     0.01    ROUTINE SEQ1  "), -1);
    EXPECT_NE(findLine(lines, " TIME    DT =     0.02   ET =     0.01    ROUTINE SEQ2  "), -1);
}

// A blank option is not the same as N: it still runs sumprt and inform, while stochs, evcost and
// econ stay out. With the first four options at Y all five run.
TEST_F(MainProgramTest, ClosingReportsFollowTheOptions) {
    struct Case {
        std::string options;
        std::vector<std::string> calls;
    } cases[] = {
        {"NNNNNNN", {}},
        {"YYYYNNN", {"stochs", "sumprt", "inform", "evcost", "econ"}},
        {"       ", {"sumprt", "inform"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options);
        recorder->calls.clear();
        options = c.options;
        ASSERT_EQ(run(), 0);
        std::vector<std::string> closing;
        for (const auto& name : recorder->calls)
            if (name == "stochs" || name == "sumprt" || name == "inform" || name == "evcost" || name == "econ")
                closing.push_back(name);
        EXPECT_EQ(closing, c.calls);
    }
}

// Over two planning years one HYDRO SEQ line is there in every case; debug -2 and -1 add one for
// each year, making three. M in the first switch takes those two away again.
TEST_F(MainProgramTest, YearLinesFromDebugMinusTwoUnlessQuiet) {
    struct Case {
        int debug;
        char quiet;
        int lines;
    } cases[] = {{-3, 'N', 1}, {-2, 'N', 3}, {-1, 'N', 3}, {-1, 'M', 1}};
    for (const Case& c : cases) {
        console.str("");
        debug = c.debug;
        years = 2;
        switches = std::string(1, c.quiet) + "NNN";
        ASSERT_EQ(run(), 0);
        auto lines = consoleLines();
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                [](const std::string& l) { return l.rfind(" HYDRO SEQ # =", 0) == 0; }),
                  c.lines)
            << c.debug << c.quiet;
        EXPECT_EQ(findLine(lines, " HYDRO SEQ # =   1  PLANNING YEAR =  2002") != -1, c.lines == 3);
    }
}

// With no sequence run, the exit line is the first timing line, so both its times are still 0.01.
TEST_F(MainProgramTest, ZeroSequencesStillCloses) {
    sequences = 0;
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(count("rssqin"), 0);
    auto lines = consoleLines();
    int complete = findLine(lines, " SIMULATION COMPLETE");
    ASSERT_NE(complete, -1);
    EXPECT_EQ(lines[static_cast<std::size_t>(complete) + 1], " TIME    DT =     0.01   ET =     0.01    ROUTINE EXIT  ");
    EXPECT_EQ(lines.back(), kFarewell);
}

TEST_F(MainProgramTest, PlanningDateRollsIntoTheNextYear) {
    std::vector<std::pair<int, int>> dates;
    class DateRecorder : public MonthServices {
    public:
        std::vector<std::pair<int, int>>* dates;
        void flowin(EngineState& s) override { dates->emplace_back(s.pdate.year, s.pdate.month); }
    };
    auto month = std::make_shared<DateRecorder>();
    month->dates = &dates;
    state.services.month = month;
    ASSERT_EQ(run(), 0);
    ASSERT_EQ(dates.size(), 12u);
    // The year has to change between the third and fourth months, not at the end of the planning
    // year.
    EXPECT_EQ(dates[0], std::make_pair(2001, 10));
    EXPECT_EQ(dates[2], std::make_pair(2001, 12));
    EXPECT_EQ(dates[3], std::make_pair(2002, 1));
    EXPECT_EQ(dates[11], std::make_pair(2002, 9));
}

// Unit 91 is open and 92 is not, so the stop must pass over 92 and still write to 91. Its lines
// come last on the console, so no farewell follows them.
TEST_F(MainProgramTest, StopWritesItsLinesToTheNamedOpenReports) {
    recorder->setup = [&](EngineState& s) {
        s.units.openNew(91, work_ / "dat.out");
        throw RunStop({" FIRST LINE", " SECOND LINE"}, {91, 92});
    };
    EXPECT_EQ(run(), 1);
    auto lines = consoleLines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2], " FIRST LINE");
    EXPECT_EQ(lines.back(), " SECOND LINE");
    EXPECT_EQ(readFile("dat.out"), " FIRST LINE\n SECOND LINE\n");
    EXPECT_FALSE(state.units.isOpen(91));
}

}  // namespace
}  // namespace yorn
