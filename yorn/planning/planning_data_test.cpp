/*
 * Runs ecodata over a scratch copy of a small planning data set and checks what it leaves behind:
 * values in the engine state, report files on disk, console lines, or the lines carried by a
 * RunStop. A test changes single lines of the copied files through the fixture's helpers, calls
 * ecodata, and then reads the state or the console. Tests that go through several variants call
 * TearDown and SetUp themselves, so that each variant starts from unedited files. The state object
 * lives through those restarts, and SetUp gives fresh values only to the parts it assigns.
 */
#include "yorn/planning/planning_data.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "yorn/engine/state.h"
#include "yorn/io/run_stop.h"
#include "yorn/planning/planning.h"
#include "yorn/planning/planning_test_network.h"

namespace yorn {
namespace {

namespace fs = std::filesystem;

using testing::listLine;

// Pads with blanks or cuts, since resize does both: padded("10", 6) is "10" and four blanks, while
// a 73-character path at 45 keeps its first 45 characters.
std::string padded(const std::string& s, std::size_t n) {
    std::string out = s;
    out.resize(n, ' ');
    return out;
}

// The PL fixture in a scratch working folder, over a network of three nodes (reservoirs 1
// and 2), channels 1..10, pumping channel 4 and demand centres on channels 5 and 6.
class PlanningFiles : public ::testing::Test {
protected:
    // Also called by hand in the middle of a test, so it must work on a state that an earlier run
    // has filled. Each such call has to follow a TearDown; otherwise saved would become the
    // scratch folder and the old folder would be left on disk.
    void SetUp() override {
        saved = fs::current_path();
        std::string pattern = (fs::temp_directory_path() / "yorn_plan_XXXXXX").string();
        // mkdtemp creates the folder and writes its final name over the X characters in pattern,
        // so dir may only be taken from pattern afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        fs::current_path(dir);
        fs::copy(fs::path(TESTDATA_DIR) / "engine/planning/PL", dir / "in");
        fs::create_directories(dir / "out");
        const std::pair<int, const char*> slots[] = {{15, "dam"}, {16, "pmp"}, {17, "pur"}, {18, "rec"},
                                                     {19, "dbf"}, {20, "tar"}, {22, "ret"}};
        for (const auto& [slot, stem] : slots) {
            const std::string path = (dir / "in" / (std::string("T1") + stem + ".dat")).string();
            // Each slot holds two forms of the name: a display text of at most 45 characters and
            // the full path.
            state.comfiles[slot] = FileSlot{path.substr(0, 45), path};
        }
        // This is a prefix and not a folder: report names are joined straight onto it, so
        // "sys01.out" becomes out/T1sys01.out.
        state.location.path = (dir / "out" / "T1").string();

        // Node 3 is entered in the lookup but lies beyond the two reservoirs. The bad-number cases
        // rely on this: a dam, or an alternate node, at 3 must be refused although the node
        // exists.
        Com03& n = state.com03;
        n.nodeCount = 3;
        n.reservoirCount = 2;
        n.nodeLookup = Array1<int>(10);
        for (int k = 1; k <= 3; ++k) n.nodeLookup[k] = k;
        state.com04.lookup = Array1<int>(20);
        for (int k = 1; k <= 10; ++k) state.com04.lookup[k] = k;
        state.pumpsi.count = 1;
        state.pumpsi.channel = Array1<int>(2);
        state.pumpsi.channel[1] = 4;
        state.demdsi.count = 2;
        state.demdsi.channel = Array1<int>(3);
        state.demdsi.channel[1] = 5;
        state.demdsi.channel[2] = 6;
        state.genral.planningYears = 3;
        // Options set by the previous variant, such as opt(5) or deb1(3), would otherwise carry
        // over into the next one, as would its console text.
        state.opt = Opt{};
        state.deb1 = Deb1{};
        console.str("");
    }
    // The order matters: units are closed before their files are deleted, and the working folder
    // is moved back before the folder it points to is removed.
    void TearDown() override {
        state.units.closeAll();
        fs::current_path(saved);
        fs::remove_all(dir);
    }

    std::vector<std::string> lines(const std::string& stem) {
        std::ifstream in(dir / "in" / ("T1" + stem + ".dat"));
        std::vector<std::string> all;
        for (std::string l; std::getline(in, l);) all.push_back(l);
        return all;
    }
    void put(const std::string& stem, const std::vector<std::string>& all) {
        std::ofstream out(dir / "in" / ("T1" + stem + ".dat"));
        for (const auto& l : all) out << l << '\n';
    }
    // Line n (1-based) of a file replaced.
    void edit(const std::string& stem, int n, const std::string& text) {
        // n must name a line that exists, because the index is not checked. The file is rewritten
        // whole, so the other lines keep their numbers.
        auto all = lines(stem);
        all[static_cast<std::size_t>(n - 1)] = text;
        put(stem, all);
    }
    // Used for the entries that dam.dat needs at its end when a deb1 flag asks for them.
    void append(const std::string& stem, const std::vector<std::string>& more) {
        auto all = lines(stem);
        all.insert(all.end(), more.begin(), more.end());
        put(stem, all);
    }

    std::vector<std::string> consoleLines() const {
        std::vector<std::string> all;
        std::istringstream in(console.str());
        for (std::string l; std::getline(in, l);) all.push_back(l);
        return all;
    }
    // Compares whole lines, so leading blanks and padding count.
    bool saw(const std::string& line) const {
        const auto all = consoleLines();
        return std::find(all.begin(), all.end(), line) != all.end();
    }
    // The console and then the stop's lines, or a failure when the run goes on.
    std::vector<std::string> stopLines() {
        try {
            ecodata(state);
        } catch (const RunStop& stop) {
            // Console output comes first and the stop's own lines last, which lets tests find the
            // message by counting back from the end.
            auto all = consoleLines();
            all.insert(all.end(), stop.lines().begin(), stop.lines().end());
            return all;
        }
        // Reached only when ecodata returns normally. The failure is recorded but does not end the
        // test, and the caller gets an empty list, hence the size checks before indexing from the
        // end.
        ADD_FAILURE() << "the run went on";
        return {};
    }
    // The stop's lines in a fresh folder whose file has line n replaced.
    std::vector<std::string> stopAfterEdit(const std::string& stem, int n, const std::string& text) {
        // The framework, or the previous case, has already run SetUp, so that folder is dropped
        // before a new one is made.
        TearDown();
        SetUp();
        edit(stem, n, text);
        return stopLines();
    }
    bool exists(const std::string& name) const { return fs::exists(dir / "out" / name); }

    fs::path saved, dir;
    std::istringstream consoleIn;
    std::ostringstream console;
    // Must stay declared after the two streams: members are built in declaration order, and the
    // state is constructed from both.
    EngineState state{consoleIn, console};
};

TEST_F(PlanningFiles, DamFileAndItsConsoleLines) {
    ecodata(state);
    const auto all = consoleLines();
    const std::vector<std::string> expected = {
        listLine({" DAM.DAT", 1, 1}),
        listLine({" DAM.DAT", 2, 2}),
        listLine({" "}),
        listLine({" READ THE FAMMILY FILE NAMES FROM THE <DAM> FILE"}),
        listLine({" "}),
        listLine({"SHORT-TERM SET No:", 1}),
        listLine({"Activation date: Year: ", 2001, " Month: ", 10}),
        listLine({"Group No:", 1, " File name:", padded("T1FM01.DAT", 60)}),
    };
    ASSERT_GE(all.size(), expected.size());
    // Only the first eight lines are fixed here; the size check above keeps begin() + 8 within the
    // list.
    EXPECT_EQ(std::vector<std::string>(all.begin(), all.begin() + 8), expected);

    const Damsdi& d = state.damsdi;
    ASSERT_EQ(d.count, 2);
    EXPECT_EQ(d.dam[1].constructionYears, 2);
    EXPECT_EQ(d.dam[1].schedule[2], 0.4);
    EXPECT_EQ(d.dam[2].capitalCost, 200.0);
    EXPECT_EQ(state.com03.alternateNode[2], 1);
    EXPECT_EQ(state.com03.alternateNode[1], 0);
    EXPECT_EQ(state.stfile.family(1, 1), padded("T1FM01.DAT", 60));
    EXPECT_EQ(state.swfile.count, 1);
    EXPECT_EQ(state.swfile.name[1], padded("T1SW01.DAT", 60));
}

TEST_F(PlanningFiles, GroupReportsOpenUnderTheirFullNames) {
    ecodata(state);
    EXPECT_TRUE(exists("T1sys01.out"));
    EXPECT_TRUE(exists("T1res01.out"));
    EXPECT_TRUE(exists("T1rlx01.out"));
    EXPECT_FALSE(exists("T1pln01.out"));
    // Group 1 has its system report on unit 201 and its levels report on 204; the ten-group test
    // expects 237 for group 10, which fits four units per group: 201 + 4 x 9.
    EXPECT_EQ(state.stunit.unit(1, Stunit::system), 201);
    EXPECT_EQ(state.stunit.unit(1, Stunit::levels), 204);
    const std::string sys = state.location.path + "sys01.out";
    EXPECT_EQ(state.comfiles[24].path, sys);
    EXPECT_TRUE(saw(listLine({" OPEN FILE FILE90 ", padded(sys, 45).substr(0, 45)})));

    TearDown();
    SetUp();
    // The pln report is opened only with this option on; the first half of the test shows that it
    // is absent otherwise.
    state.opt(5) = 'Y';
    ecodata(state);
    EXPECT_TRUE(exists("T1pln01.out"));
}

TEST_F(PlanningFiles, TenGroupsAndALongOutputFolder) {
    // Sized so that the out folder, a separator and the x's make 70 characters; "/T1" then takes
    // the prefix to 73. The subtraction is unsigned, so the scratch out folder's path must be
    // shorter than 70 characters.
    const std::string folder(70 - (dir / "out").string().size() - 1, 'x');
    fs::create_directories(dir / "out" / folder);
    state.location.path = (dir / "out" / folder / "T1").string();
    ASSERT_GT(state.location.path.size(), 70u);
    auto all = lines("dam");
    all[5] = "1 10";
    // Group 1's name is at index 7, so group 2 goes in at 8 and group 10 at 16. The switch file
    // count that stood at index 8 moves down behind them.
    for (int g = 2; g <= 10; ++g) all.insert(all.begin() + 8 + (g - 2), "T1FM" + std::to_string(g) + ".DAT");
    put("dam", all);
    ecodata(state);
    EXPECT_TRUE(exists(folder + "/T1sys01.out"));
    EXPECT_TRUE(exists(folder + "/T1sys10.out"));
    EXPECT_TRUE(exists(folder + "/T1rlx10.out"));
    EXPECT_EQ(state.stunit.unit(10, Stunit::system), 237);
    // The display text stays cut at 45 characters although the files above were created under the
    // longer path.
    EXPECT_EQ(state.comfiles[33].text.size(), 45u);
    EXPECT_TRUE(saw(listLine({" OPEN FILE FILE99 ", state.comfiles[33].text})));
}

TEST_F(PlanningFiles, ElementFiles) {
    ecodata(state);
    const PlantRecord& pump = state.pumpsi.plant[1];
    EXPECT_EQ(pump.channel, 4);
    EXPECT_EQ(pump.unitCost, 0.05);
    // Escalation 0.1, 0.2 over three planning years.
    ASSERT_EQ(pump.escalation.size(), 4u);
    EXPECT_DOUBLE_EQ(pump.escalation[1], 1.1);
    EXPECT_DOUBLE_EQ(pump.escalation[2], 1.1 * 1.2);
    // Year 3 has no rate of its own, so it keeps year 2's factor of 1.32. The size of 4 is three
    // years plus the element at index 0.
    EXPECT_DOUBLE_EQ(pump.escalation[3], 1.1 * 1.2);
    EXPECT_DOUBLE_EQ(state.purdi.plant[1].escalation[3], 1.05);
    ASSERT_EQ(state.chnflw.count, 2);
    EXPECT_EQ(state.chnflw.channel[1], 7);
    EXPECT_EQ(state.chnflw.channel[2], 8);
    const Reclamation& r = state.recdi.plant[1];
    EXPECT_EQ(r.demandCentre, 1);
    EXPECT_EQ(r.second, 9);
    EXPECT_EQ(r.value[5], 0.5);
    const ReturnFlow& back = state.retfli.record[1];
    EXPECT_EQ(back.demandCentre, 1);
    EXPECT_EQ(back.gauge, 1);
    EXPECT_EQ(back.factor, 0.8);
    EXPECT_EQ(back.lag, 100.0);
    EXPECT_EQ(back.c[1], 1.0);  // January first
    EXPECT_EQ(back.c[12], 12.0);
    EXPECT_EQ(back.linkCount, 1);
    EXPECT_EQ(back.linkCentre[1], 2);
    EXPECT_EQ(back.linkShare[1], 0.5);
    // dbf.dat and tar.dat records find their centre whatever their order.
    const DemandCosts& first = state.demdsi.costs[1];
    const DemandCosts& second = state.demdsi.costs[2];
    EXPECT_EQ(second.disbenefit[1], 1.0);
    EXPECT_EQ(first.disbenefit[1], 1.5);
    EXPECT_EQ(first.cost2[4], 8.5);
    EXPECT_DOUBLE_EQ(first.escalation1[2], 1.01);  // one rate: constant after it
    EXPECT_DOUBLE_EQ(second.escalation2[1], 1.04);
    EXPECT_EQ(first.tariff, 0.75);
    EXPECT_EQ(second.tariff, 0.85);
    EXPECT_DOUBLE_EQ(second.tariffEscalation[3], 1.2);
}

TEST_F(PlanningFiles, CumulativeFactors) {
    const Array1<double> f = cumulativeFactors({0.1, 0.2}, 3);
    EXPECT_DOUBLE_EQ(f[1], 1.1);
    EXPECT_DOUBLE_EQ(f[2], 1.32);
    EXPECT_DOUBLE_EQ(f[3], 1.32);
    // With no rates at all every year's factor stays at 1.
    EXPECT_EQ(cumulativeFactors({}, 2)[2], 1.0);
}

TEST_F(PlanningFiles, BadNumbersStopWithThreeLines) {
    // The line numbers are 1-based, and text replaces that whole line. Channel 7 in the rec and
    // ret cases does exist in the network; it is refused because the demand centres are on
    // channels 5 and 6 only.
    struct Case {
        const char* file;
        int line;
        const char* text;
        const char* reason;
        std::string last;
    } cases[] = {
        {"dam", 2, "3 0 2001 10 2030 10 50 100.0 2.0", " DAM NODE NUMBER IS NOT DEFINED ", listLine({" NODE NO. = ", 3})},
        {"dam", 4, "2 3 2005 10 2030 10 40 200.0 3.0", " ALTERNATE NODE NUMBER IS NOT DEFINED ",
         listLine({" NODE NO. = ", 3})},
        {"pmp", 2, "99 2001 10 2030 10 25 10.0 1.0 0.05", " PUMP CHANNEL NUMBER IS NOT DEFINED ",
         listLine({" CHANNEL NO. = ", 99})},
        {"pur", 3, "99 2001 10 2030 10 30 20.0 2.0 0.10", " PURIFICATION PLANT CHANNEL NO. IS NOT DEFINED",
         listLine({" CHANNEL NO. = ", 99})},
        {"rec", 3, "99 2003 1 2030 10 30 15.0 1.5 0.20", " RECLAMATION PLANT CHANNEL NO. IS NOT DEFINED",
         listLine({" CHANNEL NO. = ", 99})},
        {"rec", 6, "7 9 10 0 0.1 0.2 0.3 0.4 0.5", " CONSUMPTIVE CHANNEL NO. DOES NOT MATCH DEMAND ",
         listLine({" CHANNEL NO. = ", 7})},
        {"ret", 2, "7 1 1 0.8 0.1 0.2 0.3 0.4 100.0", " DEMAND CHANNEL NO. DOES NOT MATCH DEMAND ",
         listLine({" CHANNEL NO. = ", 7})},
        {"ret", 4, "8 0 0.5", " RETURN FLOW CHANNEL NO. DOES NOT MATCH DEMAND ", listLine({" CHANNEL NO. = ", 8})},
        {"dbf", 2, "9 2001 10 2030 10 1.0 2.0 3.0 4.0", " DISBENEFIT FUNCTION CHANNEL NO. IS NOT DEFINED ",
         listLine({" CHANNEL NO. = ", 9})},
        {"tar", 4, "9 0.85", " TARIFF CHANNEL NO. IS NOT DEFINED ", listLine({" CHANNEL NO. = ", 9})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + c.text);
        const auto all = stopAfterEdit(c.file, c.line, c.text);
        ASSERT_GE(all.size(), 3u);
        // The list-directed layout's leading blank is the message's own.
        EXPECT_EQ(all[all.size() - 3], " *** ERROR *** : SUBR. ECODATA ");
        EXPECT_EQ(all[all.size() - 2], c.reason);
        // The stop's line lacks the leading blank that listLine puts in front, so it is added
        // before comparing.
        EXPECT_EQ(" " + all.back(), c.last);
    }
}

TEST_F(PlanningFiles, ReclamationPlantThatNeverStartsMayLieOutsideTheNetwork) {
    // The second field is the activation year. The same channel 99 with year 2003 stops the run in
    // the bad-number cases; with year 0 it is accepted and stored as read.
    edit("rec", 3, "99 0 1 2030 10 30 15.0 1.5 0.20");
    ecodata(state);
    EXPECT_EQ(state.recdi.plant[1].plant.channel, 99);
}

TEST_F(PlanningFiles, FileCountsBeyondTen) {
    edit("dam", 9, "11");
    auto all = stopLines();
    const std::string bar(54, '#');
    const std::vector<std::string> block = {
        listLine({bar}),
        listLine({"  ERROR : DIMENSIONS OF A VARIABLE EXCEEDED "}),
        listLine({bar}),
        listLine({"  "}),
        listLine({" DESCRIPTION    : ", padded("# OF SWITCH FILES", 50)}),
        listLine({" VARIABLE NAME  :", "MNFSWI"}),
        listLine({" PARAMETER NAME :", padded("10", 6)}),
        listLine({"  "}),
        listLine({" VARIABLE VALUE  :", 11}),
        listLine({" PARAMETER VALUE :", 10}),
        listLine({" "}),
        listLine({" REDUCE THE NUMBER OF ELEMENTS DEFINED BY ", "MNFSWI"}),
        listLine({bar}),
        " PROGRAM STOPED ",
    };
    ASSERT_GE(all.size(), block.size());
    EXPECT_EQ(std::vector<std::string>(all.end() - static_cast<long>(block.size()), all.end()), block);
    // The count is checked before it is stored, so the refused 11 never reaches the state.
    EXPECT_EQ(state.swfile.count, 0);

    TearDown();
    SetUp();
    // The same flag chooses which list is read from the end of dam.dat: 'C' curtailment files, 'Y'
    // hydropower files. The appended 11 therefore gives a different message in each half.
    state.deb1(3) = 'C';
    append("dam", {"11"});
    all = stopLines();
    EXPECT_EQ(all.back(), "Number of curtailment definition files more        than 10");

    TearDown();
    SetUp();
    state.deb1(3) = 'Y';
    append("dam", {"11"});
    all = stopLines();
    EXPECT_EQ(all.back(), "Number of hydropower definition files more than 10");
}

TEST_F(PlanningFiles, NamedFilesMustExist) {
    struct Case {
        char flag;
        int index;
        std::vector<std::string> more;
        const char* missing;
    } cases[] = {
        {'Y', 3, {"1", "2001 'HYD1.DAT  '"}, " ERROR - THE HYDRO POWER ANALYSIS FILE DOES NOT EXIST"},
        {'C', 3, {"1", "2001 10 'CUR1.DAT'"}, " ERROR - THE CURTAILMENT ANALYSIS FILE DOES NOT EXIST"},
        {'Y', 4, {"ACC.DAT"}, " ERROR - THE ALLOCATION CONTROL CHANNEL DATA FILE  DOES NOT EXIST"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.missing);
        TearDown();
        SetUp();
        // Each case runs twice, first without the named file and then with it, so the flag and the
        // extra lines must be set again after the restart.
        state.deb1(c.index) = c.flag;
        append("dam", c.more);
        const auto all = stopLines();
        ASSERT_GE(all.size(), 3u);
        EXPECT_EQ(all[all.size() - 2], c.missing);
        EXPECT_EQ(all.back(), " ENTER THE CORRECT FILENAME IN THE <DAM> FILE");

        // Present in the working folder (trailing blanks of the name ignored), it is accepted.
        TearDown();
        SetUp();
        state.deb1(c.index) = c.flag;
        append("dam", c.more);
        // The names carry no folder, so they are looked up in the working folder, which is dir
        // itself and not its "in" subfolder.
        for (const char* name : {"HYD1.DAT", "CUR1.DAT", "ACC.DAT"}) std::ofstream(dir / name) << "\n";
        ecodata(state);
    }
    // Still holds the name read in the last case, blank-filled to 40 characters.
    EXPECT_EQ(state.aca.name, padded("ACC.DAT", 40));
}

TEST_F(PlanningFiles, CapacitiesOfThePlanningTables) {
    struct Case {
        const char* file;
        int line;
        const char* text;
        const char* variable;
    } cases[] = {
        {"dam", 1, "301", "MNDAM"},
        {"dam", 3, "11 1 1 1 1 1 1 1 1 1 1 1", "MNCYR"},
        {"dam", 6, "11 1", "MNSET"},
        {"dam", 6, "1 11", "MNGRP"},
        {"pmp", 1, "201", "MNESC"},
        {"pur", 1, "101", "MNESC"},
        {"pur", 2, "121", "MNPUR"},
        {"rec", 2, "6", "MNREC"},
        {"ret", 1, "11", "MNRET"},
        {"ret", 2, "5 6 1 0.8 0.1 0.2 0.3 0.4 100.0", "MNLNK"},
    };
    // Each text puts a count over its limit, such as 11 construction years followed by 11 shares,
    // or 6 links in a ret.dat record.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + c.text);
        const auto all = stopAfterEdit(c.file, c.line, c.text);
        // Searched for in the whole output, because other lines follow it. Variable names are six
        // characters wide, so "MNDAM" has one trailing blank.
        EXPECT_NE(std::find(all.begin(), all.end(), listLine({" REDUCE THE NUMBER OF ELEMENTS DEFINED BY ",
                                                               padded(c.variable, 6)})),
                  all.end());
        EXPECT_EQ(all.back(), " PROGRAM STOPED ");
    }
}

TEST_F(PlanningFiles, TheProgramsPlanningServicesReadThePlanningData) {
    // Has to come first: the calls below reach ecodata and groupCount through the state's own
    // service tables and not by name.
    installPlanning(state);
    state.call().ecodata(state);
    EXPECT_EQ(state.damsdi.count, 2);
    EXPECT_EQ(state.planning().groupCount(state), 1);
}

}  // namespace
}  // namespace yorn
