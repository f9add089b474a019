// Step clock, trace, number text and the dimension report.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "yorn/engine/console.h"
#include "yorn/engine/dimension_check.h"
#include "yorn/engine/number_text.h"
#include "yorn/engine/state.h"
#include "yorn/engine/step_clock.h"
#include "yorn/engine/trace.h"
#include "yorn/io/run_stop.h"

namespace yorn {
namespace {

// The console captured and dbg.out open on a temporary file.
struct Captured {
    std::istringstream in;
    std::ostringstream console;
    // Must stay below the two streams: members are built in order of declaration, and the state is
    // constructed from both.
    EngineState s{in, console};
    std::filesystem::path dbgPath;
    Captured() {
        // The object's own address in the name keeps two captures that are alive together from
        // sharing a file.
        dbgPath = std::filesystem::temp_directory_path() /
                  ("yorn_dbg_" + std::to_string(reinterpret_cast<std::uintptr_t>(this)) + ".out");
        s.units.openNew(92, dbgPath);
    }
    ~Captured() { std::filesystem::remove(dbgPath); }
    // Closes the unit first so that everything written is on disk, which makes this a call for the
    // end of a test. Binary mode compares the line ends as written.
    std::string dbg() {
        s.units.close(92);
        std::ifstream f(dbgPath, std::ios::binary);
        std::stringstream ss;
        ss << f.rdbuf();
        return ss.str();
    }
};

TEST(StepClock, CountsCallsNotTime) {
    Captured c;
    // The blank name prints no line; the three named calls below account for all the output.
    clock(c.s, "      ");
    clock(c.s, "RSMTH");
    clock(c.s, "FLOWIN");
    // Names fill a field of six characters: this one is cut to SEQ1 and two blanks, and RSMTH gets
    // one blank.
    clock(c.s, "SEQ1  TOO LONG");
    const std::string expected =
        " TIME    DT =     0.01   ET =     0.01    ROUTINE RSMTH \n"
        " TIME    DT =     0.02   ET =     0.01    ROUTINE FLOWIN\n"
        " TIME    DT =     0.03   ET =     0.01    ROUTINE SEQ1  \n";
    EXPECT_EQ(c.console.str(), expected);
    // Every line goes to the console and to the debug file alike.
    EXPECT_EQ(c.dbg(), expected);
}

TEST(StepClock, TimerAddsOne) {
    int t = 41;
    timer(t);
    EXPECT_EQ(t, 42);
}

TEST(Trace, OnlyAboveLevelOne) {
    for (int level : {-3, 0, 1, 2, 5}) {
        // A new capture for each level, because reading the debug file closes its unit.
        Captured c;
        c.s.debug.level = level;
        track(c.s, "RSRULE");
        EXPECT_EQ(c.dbg(), level > 1 ? " ENTER -RSRULE-\n" : "") << level;
        EXPECT_EQ(c.console.str(), "");
    }
}

// A number too long for its field keeps its leading digits: 1000 in three places becomes 100.
// Length 0 gives an empty text.
TEST(NumberText, DigitsLeftAlignedPaddedOrCut) {
    struct Case {
        int n, length;
        std::string text;
    } cases[] = {{1, 3, "1  "}, {12, 3, "12 "}, {999, 3, "999"}, {1000, 3, "100"}, {7, 1, "7"}, {45, 0, ""}};
    for (const Case& c : cases) {
        // Old content that must vanish completely, even when the result is shorter.
        std::string text = "junk";
        ntoa(c.n, text, c.length);
        EXPECT_EQ(text, c.text) << c.n;
    }
}

TEST(DimensionCheck, ThirteenLinesThenStop) {
    Captured c;
    try {
        // The limit comes before the value: 1001 is reported as the variable's value and 1000 as
        // the parameter's.
        mesdim(c.s, "1000", "MNSEQ", "# OF SEQUENCES F01", 1000, 1001);
        FAIL() << "mesdim returned";
    } catch (const RunStop& stop) {
        EXPECT_EQ(stop.lines(), std::vector<std::string>{" PROGRAM STOPED "});
    }
    const std::string bar(54, '#');
    // The description is padded to 50 characters, here 18 and 32 blanks, and both names to six.
    const std::string expected = " " + bar + "\n" +
                                 "   ERROR : DIMENSIONS OF A VARIABLE EXCEEDED \n" +
                                 " " + bar + "\n" +
                                 "   \n" +
                                 "  DESCRIPTION    : # OF SEQUENCES F01" + std::string(32, ' ') + "\n" +
                                 "  VARIABLE NAME  :MNSEQ \n" +
                                 "  PARAMETER NAME :1000  \n" +
                                 "   \n" +
                                 "  VARIABLE VALUE  :        1001\n" +
                                 "  PARAMETER VALUE :        1000\n" +
                                 "  \n" +
                                 "  REDUCE THE NUMBER OF ELEMENTS DEFINED BY MNSEQ \n" +
                                 " " + bar + "\n";
    EXPECT_EQ(c.console.str(), expected);
}

TEST(DimensionCheck, LongTextsAreCut) {
    Captured c;
    EXPECT_THROW(mesdim(c.s, "PARAMETER", "VARIABLE", std::string(60, 'd'), 1, 2), RunStop);
    // The line end straight after the 50th letter shows that the text is cut there and not
    // wrapped.
    EXPECT_NE(c.console.str().find("  DESCRIPTION    : " + std::string(50, 'd') + "\n"), std::string::npos);
    EXPECT_NE(c.console.str().find("  VARIABLE NAME  :VARIAB\n"), std::string::npos);
    EXPECT_NE(c.console.str().find("  PARAMETER NAME :PARAME\n"), std::string::npos);
}

}  // namespace
}  // namespace yorn

namespace yorn {
namespace {

// The same call changes its target once unit 91 is open: the second warning goes to the file and
// no longer to the console.
TEST(DatOrConsole, ConsoleUntilDatOutOpens) {
    Captured c;
    toDatOrConsole(c.s, {" WARNING ONE"});
    const auto datPath = c.dbgPath.string() + ".dat";
    c.s.units.openNew(91, datPath);
    toDatOrConsole(c.s, {" WARNING TWO"});
    // Closed before reading so that the text has reached the file.
    c.s.units.close(91);
    std::ifstream in(datPath);
    std::string dat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The capture removes only its debug file, so the test deletes this one itself.
    std::filesystem::remove(datPath);
    EXPECT_EQ(c.console.str(), " WARNING ONE\n");
    EXPECT_EQ(dat, " WARNING TWO\n");
}

// The state is given only its counts; the null planning has to set each channel and reservoir from
// 1 up to them.
TEST(NullPlanning, InitalPutsEveryChannelInServiceAndEveryReservoirPresent) {
    EngineState s;
    s.com04.channelCount = 3;
    s.com03.reservoirCount = 2;
    NullPlanningServices planning;
    planning.inital(s);
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(s.com15.inService[k], 1);
    for (int r = 1; r <= 2; ++r) EXPECT_EQ(s.com03.present[r], 1);
    EXPECT_EQ(planning.groupCount(s), 0);
    // Without plants or a power demand the month's check accepts every pass.
    int c = 1, first = 1;
    NullMonthServices().ensta(s, c, first);
    EXPECT_EQ(c, 1);
    EXPECT_EQ(first, 1);
}

}  // namespace
}  // namespace yorn
