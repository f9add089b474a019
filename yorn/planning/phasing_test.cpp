/*
 * Checks the date phasing by running a reset on a small test network, moving the planning date and
 * looking at the reservoirs, channels, zone levels and console lines that result. The Phasing
 * fixture wraps the calls in the order the engine state needs: reset first, then a date, then the
 * phasing step. Switches builds on it with a switch file copied into place before each test. The
 * last test swaps in a planning service that records family loads instead of reading files.
 */
#include "yorn/planning/phasing.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "yorn/planning/planning.h"
#include "yorn/planning/planning_date.h"
#include "yorn/planning/planning_test_network.h"
#include "yorn/planning/switch_file.h"

namespace yorn {
namespace {

using testing::listLine;
using testing::PlanningNetwork;

// The window includes its start month and excludes its end month: 2007/3 is inside and 2007/4 is
// outside. December 2004 and January 2006 catch a test that compares months without regard to the
// year. An empty window and a reversed one hold at no date.
TEST_F(PlanningNetwork, DateTestsCompareYearAndMonthAsAPair) {
    struct Case {
        int year, month;
        bool reached, inWindow;
    };
    // stpdat(2005, 10) and exstt(2005, 10, 2007, 4).
    const Case cases[] = {{2004, 12, false, false}, {2005, 9, false, false}, {2005, 10, true, true},
                          {2006, 1, true, true},    {2006, 12, true, true},  {2007, 3, true, true},
                          {2007, 4, true, false},   {2007, 5, true, false},  {2010, 1, true, false}};
    for (const Case& c : cases) {
        at(c.year, c.month);
        EXPECT_EQ(stpdat(state, 2005, 10), c.reached) << c.year << "/" << c.month;
        EXPECT_EQ(exstt(state, 2005, 10, 2007, 4), c.inWindow) << c.year << "/" << c.month;
        EXPECT_FALSE(exstt(state, 2005, 10, 2005, 10)) << c.year << "/" << c.month;
        EXPECT_FALSE(exstt(state, 2006, 1, 2005, 10)) << c.year << "/" << c.month;
    }
}

// inital, then systm at each date in turn.
class Phasing : public PlanningNetwork {
protected:
    // The reset comes before the date is set, since it loads its first files without looking at
    // the date.
    void start() {
        inital(state);
        at(2001, 10);
        systm(state, flag);
    }
    void month(int year, int m) {
        at(year, m);
        systm(state, flag);
    }
    void expectWorkingLevels(int r, double level) {
        for (int m = 1; m <= 12; ++m)
            for (int z = 1; z <= zones; ++z) ASSERT_EQ(state.cor15.working(r, m, z), level) << m << " " << z;
    }
    // The two indexes differ for a raised dam, where one reservoir works with the levels defined
    // for another.
    void expectDefinedLevels(int r, int from) {
        for (int m = 1; m <= 12; ++m)
            for (int z = 1; z <= zones; ++z)
                ASSERT_EQ(state.cor15.working(r, m, z), state.cor15.defined(from, m, z)) << m << " " << z;
    }
    // Starts at a value that systm does not return, so a call that failed to set the flag would
    // show.
    int flag = -1;
};

// Follows R2 through its whole window, 2002/10 to 2003/4, while R1 stays in from the first call.
TEST_F(Phasing, DamsBringTheirReservoirsInAndTakeThemOut) {
    state.debug.level = 3;
    // Without reclamation plants their trace lines stay out of the console text compared at the
    // end.
    state.recdi.count = 0;
    // A level left over from earlier; the reset must replace it with the initial 7.0.
    state.com17.level[2] = 9.0;
    start();
    EXPECT_EQ(state.com03.present[1], 1);
    EXPECT_EQ(state.com03.present[2], 0);
    EXPECT_EQ(state.com17.level[2], 7.0);
    expectDefinedLevels(1, 1);
    expectWorkingLevels(2, 7.0);

    month(2002, 9);
    EXPECT_EQ(state.com03.present[2], 0);
    month(2002, 10);
    EXPECT_EQ(state.com03.present[2], 1);
    expectDefinedLevels(2, 2);

    // Out again in April 2003: the zones freeze at the level of that month, not its storage.
    state.com17.level[2] = 4.0;
    // March 2003 is the last month inside the window, so the changed level must not have any
    // effect on presence yet.
    month(2003, 3);
    EXPECT_EQ(state.com03.present[2], 1);
    month(2003, 4);
    EXPECT_EQ(state.com03.present[2], 0);
    EXPECT_EQ(state.com03.present[1], 1);
    expectWorkingLevels(2, 4.0);

    // After the switch character of inital: name and change, date and window years, months.
    const std::vector<std::string> expected = {
        " R1" + std::string(34, ' ') + " - IN ",
        "        2001          10        2001        2100",
        "          10           1",
        " R2" + std::string(34, ' ') + " - IN ",
        "        2002          10        2002        2003",
        "          10           4",
        " R2" + std::string(34, ' ') + " - OUT ",
        "        2003           4        2002        2003",
        "          10           4",
    };
    auto lines = consoleLines();
    ASSERT_FALSE(lines.empty());
    // The first line is the switch character that inital echoes, not part of the dam trace.
    lines.erase(lines.begin());
    EXPECT_EQ(lines, expected);
}

// Level 2 already traces switches, so this pins the dam and plant trace to level 3.
TEST_F(Phasing, TracesOnlyFromDebugLevelThree) {
    state.debug.level = 2;
    start();
    month(2002, 10);
    for (const std::string& line : consoleLines()) EXPECT_EQ(line.find(" - IN "), std::string::npos) << line;
}

TEST_F(Phasing, AReservoirOfNoDamStaysOutAllSequence) {
    // With one dam record left, nothing refers to R2 and its zones keep the initial level.
    state.damsdi.count = 1;
    start();
    for (int y = 2001; y <= 2004; ++y)
        for (int m = 1; m <= 12; ++m) {
            month(y, m);
            ASSERT_EQ(state.com03.present[2], 0);
        }
    expectWorkingLevels(2, 7.0);
}

TEST_F(Phasing, AnAlternateNodeSwitchesTheExistingReservoir) {
    // Dam 2 is a raising of R1: from October 2002 R1 works with dam 2's levels (those of R2).
    dam(1, 1, 0, {2001, 10, 2002, 10});
    // Dam 1 ends in the month dam 2 starts, so both passes touch R1 within one call.
    dam(2, 2, 1, {2002, 10, 2100, 1});
    start();
    EXPECT_EQ(state.com03.present[1], 1);
    expectDefinedLevels(1, 1);
    // The leaving pass freezes R1's zones at 5.5; finding R2's defined levels afterwards proves
    // that the entering pass ran second.
    state.com17.level[1] = 5.5;
    month(2002, 10);
    EXPECT_EQ(state.com03.present[1], 1);
    // The node of dam 2 is itself a reservoir, but it must stay out because the alternate is the
    // one switched.
    EXPECT_EQ(state.com03.present[2], 0);
    expectDefinedLevels(1, 2);
    expectWorkingLevels(2, 7.0);
}

// Spoils a channel, a level and the presence left by a run, then expects the reset to undo all
// three.
TEST_F(Phasing, EverySequenceStartsWithReservoirsOutAndChannelsOpen) {
    start();
    state.com15.inService[3] = 0;
    state.com17.level[1] = 2.0;
    inital(state);
    EXPECT_EQ(state.com03.present[1], 0);
    EXPECT_EQ(state.com17.level[1], 6.0);
    for (int k = 1; k <= channels; ++k) EXPECT_EQ(state.com15.inService[k], 1) << k;
    expectWorkingLevels(1, 6.0);
}

TEST_F(Phasing, PlantsAndDemandCentresFollowTheirWindows) {
    state.debug.level = 3;
    // Centre 1 has channel 5. Its window starts one month after that of the reclamation plant, so
    // the two changes can be told apart.
    window(state.demdsi.costs[1], {2002, 2, 2100, 1});
    start();
    const auto openAt = [&](int year, int m) {
        month(year, m);
        return std::vector<int>{state.com15.inService[5], state.com15.inService[7], state.com15.inService[8],
                                state.com15.inService[9], state.com15.inService[10]};
    };
    // The five values are channels 5, 7, 8, 9 and 10. The plant on 7 to 9 is in from 2002/1 and
    // out at 2003/1, its end month.
    EXPECT_EQ(openAt(2001, 12), (std::vector<int>{0, 0, 0, 0, 1}));
    EXPECT_EQ(openAt(2002, 1), (std::vector<int>{0, 1, 1, 1, 1}));
    EXPECT_EQ(openAt(2002, 2), (std::vector<int>{1, 1, 1, 1, 1}));
    EXPECT_EQ(openAt(2003, 1), (std::vector<int>{1, 0, 0, 0, 1}));

    // The plant traces its three channels and the date once per change: out at the start, in,
    // out again.
    std::vector<std::string> rec;
    for (const std::string& line : consoleLines())
        if (line.find(" *** REC ***  ") != std::string::npos) rec.push_back(line);
    const std::vector<std::string> expected = {
        listLine({" *** REC ***  ", 7, " - OUT "}), listLine({" *** REC ***  ", 8, " - OUT "}),
        listLine({" *** REC ***  ", 9, " - OUT "}), listLine({" *** REC ***  ", 7, " - IN "}),
        listLine({" *** REC ***  ", 8, " - IN "}),  listLine({" *** REC ***  ", 9, " - IN "}),
        listLine({" *** REC ***  ", 7, " - OUT "}), listLine({" *** REC ***  ", 8, " - OUT "}),
        listLine({" *** REC ***  ", 9, " - OUT "}),
    };
    EXPECT_EQ(rec, expected);
    const auto lines = consoleLines();
    // Channel 9 is the last of the plant's three, so the date line must follow its IN line
    // directly.
    const auto in = std::find(lines.begin(), lines.end(), listLine({" *** REC ***  ", 9, " - IN "}));
    ASSERT_NE(in, lines.end());
    EXPECT_EQ(*(in + 1), listLine({2002, 1, 2002, 2003}));
    // The centre stays in through several later months but is traced once, on the change.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), listLine({" *** DMD ***  ", 5, " - IN "})), 1);
}

class Switches : public Phasing {
protected:
    // The file must be in place before inital, which reads switch file 1 during the reset.
    void SetUp() override {
        Phasing::SetUp();
        copyFixture("T1SW01.DAT");
        state.swfile.count = 1;
        state.swfile.name[1] = "T1SW01.DAT";
    }
    std::vector<int> channelStates() const {
        return {state.com15.inService[1], state.com15.inService[2], state.com15.inService[3], state.com15.inService[4]};
    }
};

TEST_F(Switches, OpenAndCloseTheirChannelsByReservoirLevel) {
    // R1 starts at 6.0, above the level 5.0: the type-3 switch waits for it to fall.
    inital(state);
    EXPECT_EQ(state.com25.count, 4);
    // The file's type-3 switch has become type 4, because the starting level 6.0 is above its
    // mark.
    EXPECT_EQ((std::vector<int>{state.com25.type[1], state.com25.type[2], state.com25.type[3], state.com25.type[4]}),
              (std::vector<int>{1, 2, 4, 4}));
    EXPECT_EQ(channelStates(), (std::vector<int>{0, 0, 1, 0}));  // the states of the file

    struct Step {
        double level;
        std::vector<int> open;
    };
    // At 6.0 switch 1 opens and switch 2 closes, while 3 and 4 wait. At exactly 5.0 all four act:
    // 3 flips its channel from 1 to 0 and 4 from 0 to 1. At 4.0 and again at 6.0 only the first
    // two respond, because the others are spent.
    const Step steps[] = {{6.0, {1, 0, 1, 0}}, {5.0, {1, 1, 0, 1}}, {4.0, {0, 1, 0, 1}}, {6.0, {1, 0, 0, 1}}};
    for (const Step& step : steps) {
        state.com17.level[1] = step.level;
        systm(state, flag);
        EXPECT_EQ(channelStates(), step.open) << step.level;
    }
    // Type 0 marks a switch that has flipped and will not act again.
    EXPECT_EQ(state.com25.type[3], 0);
    EXPECT_EQ(state.com25.type[4], 0);

    // The next sequence reads the file again.
    inital(state);
    EXPECT_EQ(state.com25.type[3], 4);
}

TEST_F(Switches, TypeThreeBelowItsLevelActsWhenTheLevelIsReached) {
    // One switch of type 3 on channel 2, watching node 1 with mark 8.0 and channel state 1. The
    // start level 6.0 is below the mark, so the type stays 3.
    writeFile("T1SW01.DAT", {"1", "3 2 1 8.0 1"});
    inital(state);
    EXPECT_EQ(state.com25.type[1], 3);
    for (const double level : {7.0, 7.9}) {
        state.com17.level[1] = level;
        systm(state, flag);
        EXPECT_EQ(state.com15.inService[2], 1) << level;
    }
    // Reaching the mark exactly is enough: the channel flips from 1 to 0.
    state.com17.level[1] = 8.0;
    systm(state, flag);
    EXPECT_EQ(state.com15.inService[2], 0);
    EXPECT_EQ(state.com25.type[1], 0);
}

TEST_F(Switches, DebugLevelTwoTracesEverySwitch) {
    for (const int level : {1, 2}) {
        // Clearing the console for each pass leaves just the level-2 output for the checks after
        // the loop.
        console.str("");
        state.debug.level = level;
        inital(state);
        systm(state, flag);
        const auto lines = consoleLines();
        EXPECT_EQ(std::count(lines.begin(), lines.end(), listLine({" DEBUG SWITCH OPERATION "})), level == 2 ? 4 : 0);
    }
    const auto lines = consoleLines();
    const auto first = std::find(lines.begin(), lines.end(), listLine({" DEBUG SWITCH OPERATION "}));
    ASSERT_NE(first, lines.end());
    EXPECT_EQ(*(first + 1), listLine({" STOR(NRSWI(I))", 6.0}));
    // The values are type, channel, node, mark and the channel state given in the file.
    EXPECT_EQ(*(first + 2), listLine({1, 1, 1, 5.0, 0}));
}

TEST_F(Switches, BadSwitchesStop) {
    // Type 7 passes the reading of the file and stops the run when systm reaches switch 2.
    writeFile("T1SW01.DAT", {"2", "1 1 1 5.0 1", "7 2 1 5.0 1"});
    inital(state);
    EXPECT_EQ(stopLines([&] { systm(state, flag); }),
              (std::vector<std::string>{" !!! ERROR IN SWITCH DEFFINITION !!!", listLine({" SWITCH NUMBER=>", 2}).substr(1)}));

    struct Case {
        const char* line;
        std::vector<std::string> stop;
    };
    // Unlike a bad type, an unknown channel or a node that is no reservoir stops the run while the
    // file is read.
    const Case cases[] = {
        {"1 11 1 5.0 1",
         {" *** ERROR *** : SUBR. RDSWIT ", " SWITCH CHANNEL NO. IS NOT DEFINED ",
          listLine({" CHANNEL NO. = ", 11}).substr(1)}},
        {"1 1 3 5.0 1",
         {" *** ERROR *** : SUBR. RDSWIT ", " SWITCH NODE IS NOT A RESERVOIR ", listLine({" NODE NO. = ", 3}).substr(1)}},
    };
    for (const Case& c : cases) {
        writeFile("T1SW01.DAT", {"1", c.line});
        EXPECT_EQ(stopLines([&] { rdswit(state, 1); }), c.stop) << c.line;
    }
    // A count of 21 is too many switches; the file holds nothing else, so the refusal comes from
    // the count alone.
    writeFile("T1SW01.DAT", {"21"});
    const auto stop = stopLines([&] { rdswit(state, 1); });
    EXPECT_EQ(stop, std::vector<std::string>{" PROGRAM STOPED "});
    EXPECT_NE(console.str().find("MNSWI"), std::string::npos);
}

TEST_F(Switches, LaterSwitchFilesTakeOverAtTheirDates) {
    writeFile("T1SW02.DAT", {"1", "1 6 1 5.0 0"});
    state.swfile.count = 2;
    state.swfile.name[2] = "T1SW02.DAT";
    // File 1 needs no date because inital loads it; dates matter from file 2 on.
    state.swfile.startYear[2] = 2002;
    state.swfile.startMonth[2] = 4;
    start();
    EXPECT_EQ(state.com25.count, 4);
    month(2002, 3);
    EXPECT_EQ(state.com25.count, 4);
    month(2002, 4);
    // The new file replaces the four old switches and does not add to them.
    EXPECT_EQ(state.com25.count, 1);
    EXPECT_EQ(state.com25.channel[1], 6);
    // The counter now lies past the two files, so no further load is tried.
    EXPECT_EQ(state.nswid.nextFile, 3);
}

TEST_F(Phasing, NoSwitchFileMeansNoSwitches) {
    state.swfile.count = 0;
    // Asks for curtailment although no curtailment file is listed; the channel count must then
    // stay 0.
    state.deb1(3) = 'C';
    start();
    EXPECT_EQ(state.com25.count, 0);
    EXPECT_EQ(state.curtr.channelCount, 0);
    // Channels 7 to 9 belong to the reclamation plant, which has not started in October 2001; the
    // rest stay open as reset.
    for (int k = 1; k <= channels; ++k) EXPECT_EQ(state.com15.inService[k], k == 7 || k == 8 || k == 9 ? 0 : 1) << k;
    EXPECT_EQ(consoleLines().front(), listLine({'C'}));
}

// The planning services with the family-file loads recorded as (set, group).
class RecordingPlanning : public Planning {
public:
    // Notes the counter as it stands during the load, which shows that it is advanced afterwards.
    void grpread(EngineState& s, int g) override { loads.emplace_back(s.nstyd.nextSet, g); }
    std::vector<std::pair<int, int>> loads;
};

TEST_F(Phasing, OneShortTermSetPerCallOnceItsDateHasPassed) {
    auto planning = std::make_shared<RecordingPlanning>();
    state.services.planning = planning;
    Stfile& sets = state.stfile;
    sets.setCount = 3;
    sets.groupCount = 2;
    sets.startYear = Array1<int>(4);
    sets.startMonth = Array1<int>(4);
    for (int k = 1; k <= 3; ++k) {
        // All three dates lie before the run, so the sets are held back by the limit of one per
        // call and not by their dates.
        sets.startYear[k] = 2000;
        sets.startMonth[k] = k;
    }
    using Loads = std::vector<std::pair<int, int>>;
    inital(state);
    // Set 1 is loaded by the reset, once for each of the two groups.
    EXPECT_EQ(planning->loads, (Loads{{1, 1}, {1, 2}}));
    at(2001, 10);
    systm(state, flag);
    EXPECT_EQ(flag, 1);
    month(2001, 10);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(planning->loads, (Loads{{1, 1}, {1, 2}, {2, 1}, {2, 2}, {3, 1}, {3, 2}}));
    month(2001, 11);
    // The counter is now 4, above the 3 sets, so the flag returns to 0 and nothing is loaded.
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(planning->loads.size(), 6u);
}

}  // namespace
}  // namespace yorn
