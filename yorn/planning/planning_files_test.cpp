/*
 * Runs the curtailment, growth and history readers on small input files in a scratch folder and
 * compares what they leave in the engine state, on the console and in dat.out. The fixtures copy a
 * sample file and register it where the reader looks, by name for curtailments and by path slot
 * for the other two, so a test only has to call the reader. Stop tests overwrite that file with a
 * faulty one and compare the lines of the stop.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "yorn/engine/unit_numbers.h"
#include "yorn/planning/curtailment_file.h"
#include "yorn/planning/growth_file.h"
#include "yorn/planning/history_file.h"
#include "yorn/planning/planning.h"
#include "yorn/planning/planning_test_network.h"

namespace yorn {
namespace {

using testing::listLine;
using testing::PlanningNetwork;
using testing::repeated;

using Lines = std::vector<std::string>;

class InputFiles : public PlanningNetwork {
protected:
    void openDat() { state.units.openNew(unit::dat, dir / "dat.out"); }
    Lines datLines() {
        // The unit is closed first so that everything written is on disk before the file is read
        // back; a further echo would need openDat again.
        state.units.close(unit::dat);
        return fileLines("dat.out");
    }
};

class Curtailment : public InputFiles {
protected:
    void SetUp() override {
        InputFiles::SetUp();
        copyFixture("T1CU01.DAT");
        state.curti.count = 1;
        state.curti.name[1] = "T1CU01.DAT";
    }
};

TEST_F(Curtailment, DefinitionWithConsoleLinesAndEcho) {
    // This option, not the open unit, turns the curtailment echo on; SetUp has cleared the
    // options.
    state.opt(6) = 'Y';
    openDat();
    cread(state, 1);
    EXPECT_EQ(consoleLines(), (Lines{listLine({" Reading curtailment analysis definition file "}),
                                     listLine({" Number:   ", 1}),
                                     listLine({" Filename: ", "T1CU01.DAT" + std::string(30, ' ')})}));
    const Curtr& c = state.curtr;
    EXPECT_EQ(c.channelCount, 1);
    EXPECT_EQ(c.channel[1], 6);
    EXPECT_EQ(c.row[1], 1);
    EXPECT_EQ(c.factor(1, 1), 1.0);
    EXPECT_EQ(c.factor(1, 2), 0.5);
    EXPECT_EQ(c.factor(1, 50), 0.0);
    EXPECT_EQ(c.sequences(2, 1), 7);
    EXPECT_EQ(c.sequences(2, 2), 3);
    EXPECT_EQ(c.sequences(2, 3), 0);
    EXPECT_EQ(c.sequences(1, 1), 0);

    // Rows are echoed at their full fifty columns: two factors and 48 zeros, then 7, 3 and 48
    // zeros for sequence row 2. Rows 1 and 3 are printed although they are all zero.
    const Lines expected = {
        " Induced curtailments data",
        "           1           1",
        "           6           1",
        "     1 1.00 0.50" + repeated(" 0.00", 48),
        "     1" + repeated("    0", 50),
        "     2    7    3" + repeated("    0", 48),
        "     3" + repeated("    0", 50),
    };
    EXPECT_EQ(datLines(), expected);
}

// The unit is open here but option 6 is not set, and dat.out must stay empty.
TEST_F(Curtailment, NoEchoWithoutDatOut) {
    openDat();
    cread(state, 1);
    EXPECT_TRUE(datLines().empty());
}

TEST_F(Curtailment, BadDefinitionsStop) {
    struct Case {
        Lines file;
        Lines stop;
    };
    // Channel 11 lies just past the ten of the network, and row 2 past the single row that the
    // counts line announces. The last two files end after the first line, so their stop depends on
    // the counts alone. The substr(1) drops the first character of the laid-out list line.
    const Case cases[] = {
        {{"1 1", "11 1"},
         {" *** ERROR *** : SUBR. CREAD ", " CURTAILED CHANNEL NO. IS NOT DEFINED ",
          listLine({" CHANNEL NO. = ", 11}).substr(1)}},
        {{"1 1", "6 2"},
         {" *** ERROR *** : SUBR. CREAD ", " CURTAILMENT ROW IS NOT DEFINED ", listLine({" CHANNEL NO. = ", 6}).substr(1)}},
        {{"101 1"}, {" PROGRAM STOPED "}},
        {{"1 11"}, {" PROGRAM STOPED "}},
    };
    for (const Case& c : cases) {
        writeFile("T1CU01.DAT", c.file);
        EXPECT_EQ(stopLines([&] { cread(state, 1); }), c.stop) << c.file[0];
    }
}

class GrowthFile : public InputFiles {
protected:
    void SetUp() override {
        InputFiles::SetUp();
        copyFixture("T1gth.dat");
        slot(21, "T1gth.dat");
        state.parm.gaugeCount = 1;
    }
};

TEST_F(GrowthFile, FactorsOfDemandCentresChannelsAndGauges) {
    openDat();
    gthdata(state);
    // NY = 3 years, rates for 2 of them.
    const double demand[] = {1.05, 1.05, 1.0};
    const double channel[] = {1.1, 1.1, 1.0};
    // Gauge factors compound and then hold: 1.1, 1.1 x 1.1 = 1.21, and 1.21 again in year 3, which
    // has no rate. Demand and channel factors are year by year, so they fall back to 1.0 there.
    const double gauge[] = {1.1, 1.21, 1.21};
    for (int y = 1; y <= 3; ++y) {
        EXPECT_DOUBLE_EQ(state.growth.demand(1, y), demand[y - 1]) << y;
        EXPECT_DOUBLE_EQ(state.chngth.factor(1, y), channel[y - 1]) << y;
        EXPECT_DOUBLE_EQ(state.growth.gauge1(1, y), gauge[y - 1]) << y;
        EXPECT_DOUBLE_EQ(state.growth.gauge2(1, y), 1.0) << y;
        EXPECT_DOUBLE_EQ(state.growth.gauge3(1, y), 1.0) << y;
    }
    EXPECT_EQ(state.chngth.count, 1);
    EXPECT_EQ(state.chngth.channel[1], 6);
    EXPECT_EQ(state.chngth.bound[1], 2);
    // The gauge is echoed though its third series does not grow: its first factor is 1.
    EXPECT_EQ(datLines(), (Lines{"           6           2", "   1.1000   1.1000   1.0000", "           1",
                                 "   1.0000   1.0000   1.0000"}));

    // The hydrology reads the factors of the planning year through the planning services.
    Planning planning;
    // Year 2 is chosen because its compounded 1.21 differs from the first year's 1.1.
    state.genral.yearIndex = 2;
    EXPECT_DOUBLE_EQ(planning.gaugeFactor(state, 1, 1), 1.21);
    EXPECT_DOUBLE_EQ(planning.gaugeFactor(state, 1, 3), 1.0);
}

TEST_F(GrowthFile, EchoTenFactorsALine) {
    // Twelve years make each series wrap as ten factors and two, so the echo is two heading lines
    // plus two times two factor lines, six in all.
    state.genral.planningYears = 12;
    openDat();
    gthdata(state);
    const Lines lines = datLines();
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[1], repeated("   1.1000", 2) + repeated("   1.0000", 8));
    EXPECT_EQ(lines[2], repeated("   1.0000", 2));
}

// Unit dat is never opened here; the growth reader must still fill the state, and must not write
// to the console instead.
TEST_F(GrowthFile, NoEchoWithoutDatOut) {
    gthdata(state);
    EXPECT_TRUE(consoleLines().empty());
    EXPECT_EQ(state.chngth.count, 1);
}

TEST_F(GrowthFile, BadChannelsStop) {
    // The names count the leading blank: 1 + 43 characters here, 1 + 46 below.
    const std::string stars44 = " " + std::string(43, '*');
    const std::string stars47 = " " + std::string(46, '*');
    // A valid start, with two rates per series and demand centre channel 5, so that the reader
    // gets as far as the channel part under test.
    const std::string centres = "2\n5\n0.05 0.05\n";
    struct Case {
        std::string channels;
        Lines stop;
    };
    // Channel 6 has three bounds in the network, so 4 is one too many and 0 one too few; 3 is
    // accepted after the loop.
    const Case cases[] = {
        {"301\n", {"  ", stars44, " NO. OF SUPPLY/MIN-MAX CHANNELS WITH GROWTH ", stars44, "  "}},
        {"1\n11 2\n0.1 0.1\n", {"  ", stars44, "     ERROR : CHANNEL NO.  11 IS UNDEFINED. ", stars44, "  "}},
        {"1\n6 4\n0.1 0.1\n",
         {"  ", stars47, " ERROR : BOUND WITH GROWTH ( 4) EXCEEDS MAX NO.", "         OF BOUNDS FOR CHANNEL   6 .",
          "         MAX NO. BOUNDS =  3", stars47, "  "}},
        {"1\n6 0\n0.1 0.1\n",
         {" *** ERROR *** : SUBR. GTHDATA ", " BOUND WITH GROWTH MUST BE 1 OR MORE ",
          listLine({" CHANNEL NO. = ", 6}).substr(1)}},
    };
    for (const Case& c : cases) {
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before gthdata opens it.
        std::ofstream(dir / "T1gth.dat") << centres << c.channels << "1\n0 0\n0 0\n0 0\n";
        EXPECT_EQ(stopLines([&] { gthdata(state); }), c.stop) << c.channels;
    }

    // As many bounds as the channel has is accepted.
    std::ofstream(dir / "T1gth.dat") << centres << "1\n6 3\n0.1 0.1\n1\n0 0\n0 0\n0 0\n";
    gthdata(state);
    EXPECT_EQ(state.chngth.bound[1], 3);
}

TEST_F(GrowthFile, AnUnknownDemandCentreChannelStops) {
    // Channel 9 exists in the network but carries no demand centre; only channel 5 does, so being
    // a known channel is not enough.
    std::ofstream(dir / "T1gth.dat") << "2\n9\n0.05 0.05\n0\n1\n0 0\n0 0\n0 0\n";
    EXPECT_EQ(stopLines([&] { gthdata(state); }),
              (Lines{" *** ERROR *** : SUBR. GTHDATA ", " GROWTH CHANNEL NO. IS NOT DEFINED ",
                     listLine({" CHANNEL NO. = ", 9}).substr(1)}));
}

class History : public InputFiles {
protected:
    void SetUp() override {
        InputFiles::SetUp();
        copyFixture("T1hst.dat");
        slot(14, "T1hst.dat");
        state.decis.major = 5;
        Com11& ib = state.com11;
        ib.supportCount = 2;
        ib.supportChannel = Array1<int>(3);
        ib.supportChannel[1] = 3;
        ib.supportChannel[2] = 4;
        Com09& mm = state.com09;
        // Tables count from 1, hence sizes one above the count. The first index of bound is the
        // position in this list, not the channel number: channel 3 is row 1 and channel 4 is row
        // 2.
        mm.count = 2;
        mm.channel = Array1<int>(3);
        mm.channel[1] = 3;
        mm.channel[2] = 4;
        mm.bound = Array3<double>(3, 6, 13);
    }
};

TEST_F(History, MonthsUpToTheMajorDecisionMonth) {
    struct Case {
        int start, major, months;
    };
    // The count is major minus start, wrapped at twelve: 5 - 10 + 12 = 7. The major month itself
    // is left out, and equal months give 0, not 12.
    for (const Case& c : {Case{10, 5, 7}, Case{1, 1, 0}, Case{5, 10, 5}, Case{4, 3, 11}}) {
        state.date.startMonth = c.start;
        state.decis.major = c.major;
        EXPECT_EQ(historyMonths(state), c.months) << c.start << " " << c.major;
    }
}

TEST_F(History, SuppliesOfThePassedMonths) {
    state.deb1(3) = 'Y';
    histry(state);
    // Values 1..7 are October..April.
    const int months[] = {10, 11, 12, 1, 2, 3, 4};
    for (int j = 1; j <= 7; ++j) {
        const int m = months[j - 1];
        EXPECT_EQ(state.cor11.demand(1, m), j) << m;
        EXPECT_EQ(state.assign.demand(1, m), j) << m;
        EXPECT_EQ(state.com09.bound(2, 3, m), 1.0) << m;  // positive first value: the last bound
        EXPECT_EQ(state.com09.bound(2, 1, m), 0.0) << m;
        EXPECT_EQ(state.cor11.hydroDemand[m], 9.0) << m;
    }
    // A negative first value: bound 1, absolute values.
    const double bound1[] = {1.5, 2, 2, 2, 2, 2, 2.5};
    for (int j = 1; j <= 7; ++j) EXPECT_EQ(state.com09.bound(1, 1, months[j - 1]), bound1[j - 1]) << j;
    // May to September are not yet passed, so they must keep their zeros.
    for (int m = 5; m <= 9; ++m) {
        EXPECT_EQ(state.cor11.demand(1, m), 0.0) << m;
        EXPECT_EQ(state.com09.bound(1, 1, m), 0.0) << m;
        EXPECT_EQ(state.cor11.hydroDemand[m], 0.0) << m;
    }
}

TEST_F(History, UnknownChannelsStop) {
    struct Case {
        Lines file;
        Lines stop;
    };
    // Each line holds seven values because October to April are seven months. Channel 9 has no
    // demand centre; in the second file channel 5 passes, so the reader reaches channel 8, which
    // is not among the support channels 3 and 4.
    const Case cases[] = {
        {{"9 1 2 3 4 5 6 7"},
         {" *** ERROR *** IN SUBR. HISTRY ", " DEMAND CHANNEL IS NOT DEFINED ", listLine({" CHN NO. = ", 9}).substr(1)}},
        {{"5 1 2 3 4 5 6 7", "8 1 2 3 4 5 6 7"},
         {" *** ERROR *** IN SUBR. HISTRY ", " INTERBASIN CHANNEL IS NOT DEFINED ",
          listLine({" CHN NO. = ", 8}).substr(1)}},
    };
    for (const Case& c : cases) {
        writeFile("T1hst.dat", c.file);
        EXPECT_EQ(stopLines([&] { histry(state); }), c.stop) << c.file.back();
    }
}

}  // namespace
}  // namespace yorn
