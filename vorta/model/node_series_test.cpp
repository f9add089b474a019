/*
 * Checks the loading of a run's series against a three-node project on disk with 36 months, which
 * is three hydrological years. Each test gets its own fixture, alters the model or the files
 * first, then calls either the whole load or a single reader and looks at the arrays in the model.
 * Boxes and log lines are collected by the recording Ui and the names of the outside steps by
 * RecordingSteps, so texts and order can be compared exactly. Months count from 1, month 1 being
 * October of the first year.
 */
#include "vorta/model/node_series.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/paths.h"
#include "vorta/model/data_module.h"
#include "vorta/model/mini3_tables_fixture.h"
#include "vorta/model/model.h"
#include "vorta/model/series_fixture.h"
#include "vorta/platform/io_error.h"
#include "vorta/platform/recording_ui.h"
#include "vorta/platform/text_reader.h"

namespace vorta {
namespace {

namespace fs = std::filesystem;
using testing::Mini3OnDisk;

// Overrides the empty steps so that each one leaves its name in a single list. Reads and menu
// items share that list, so a test that compares it whole also fixes their order and shows which
// steps were not called.
struct RecordingSteps : RunInputSteps {
    std::vector<std::string> calls;
    void ReadReserveRequirements(Model&, DataModule&, Ui&) override { calls.push_back("ReadReserveRequirements"); }
    void ReadCropAreas(Model&, DataModule&, Ui&) override { calls.push_back("ReadCropAreas"); }
    void ReadCropFactors(Model&, DataModule&, Ui&) override { calls.push_back("ReadCropFactors"); }
    void ReadWaterUseDB(Model&, DataModule&, Ui&) override { calls.push_back("ReadWaterUseDB"); }
    void ReadMonthlyDistributions(Model&, DataModule&, Ui&) override { calls.push_back("ReadMonthlyDistributions"); }
    void ReadGWParameters(Model&, DataModule&, Ui&) override { calls.push_back("ReadGWParameters"); }
    void ReadGWInputData(Model&, DataModule&, Ui&) override { calls.push_back("ReadGWInputData"); }
    void enableMenuItem(const std::string& id) override { calls.push_back("enable " + id); }
};

class NodeSeriesTest : public ::testing::Test {
protected:
    // Must stay declared before m, which is a reference into it; members are initialised in the
    // order of declaration.
    Mini3OnDisk disk{"node_series"};
    Model& m = disk.m;
    DataModule tables;
    RecordingUi ui;
    RecordingSteps steps;

    void load() { LoadSimulationInputs(m, tables, ui, steps); }
    // Puts a series fixture into the hydro folder under the name a node reads. Without
    // overwrite_existing, copy_file fails when that name is already there.
    void useSeriesFile(const std::string& fixture, const std::string& as) {
        fs::copy_file(Mini3OnDisk::series() / fixture, disk.hydro() / as, fs::copy_options::overwrite_existing);
    }
};

TEST_F(NodeSeriesTest, Mini3LoadCascadesTheNaturalFlows) {
    load();
    EXPECT_TRUE(ui.messages().empty());
    for (int mo = 1; mo <= 36; ++mo) {
        // Node 3 adds 3 of its own to 1 from each of the other two nodes: 3 + 1 + 1 = 5 in every
        // month.
        EXPECT_DOUBLE_EQ(m.NodeNaturalFlow[3][mo], 5.0) << mo;
        EXPECT_DOUBLE_EQ(m.NodeTotalInflow[3][mo], 5.0) << mo;
        EXPECT_DOUBLE_EQ(m.ChannelFlow[3][mo], 5.0) << mo;
        EXPECT_DOUBLE_EQ(m.ChannelFlow[2][mo], 1.0) << mo;
        EXPECT_EQ(m.ChannelFlow[4][mo], 0.0) << mo;
    }
    EXPECT_DOUBLE_EQ(m.NodeNaturalMAR[3], 60.0);
    EXPECT_DOUBLE_EQ(m.NodeNaturalIncMAR[3], 36.0);
    EXPECT_DOUBLE_EQ(m.NodeIncFileMAR[2], 24.0);
    // Node 2's file averages 24 a year but only 12 counts as natural flow, so the file's MAR and
    // the natural MAR are separate figures.
    EXPECT_DOUBLE_EQ(m.NodeNaturalMAR[2], 12.0);
    // Ranks count from 0: three years give three Octobers at ranks 0 to 2, and rank 3 is still
    // zero.
    for (int r = 0; r <= 2; ++r) EXPECT_EQ(m.NodeSortedMonthlyFlow(2, 1, r), 2.0) << r;
    EXPECT_EQ(m.NodeSortedMonthlyFlow(2, 1, 3), 0.0);
    EXPECT_EQ(m.NodeSortedTotalFlow(3, 12, 2), 5.0);
    EXPECT_EQ(m.NodeRainfall[1][36], 50.0);
    EXPECT_TRUE(m.SimInputsLoaded);
    EXPECT_TRUE(m.HydrologyRead);
    EXPECT_EQ(m.ChannelHasSeriesFile[4], 1);
    // Month 13 is October of the second year.
    EXPECT_EQ(m.ChannelDemandSeries[4][13], 1.0);
    // the ecological reserve factor is on in FX-MINI3; nothing else is ticked
    EXPECT_EQ(steps.calls, (std::vector<std::string>{"ReadReserveRequirements", "enable Output1",
                                                     "enable Summaryofrequirements1"}));
}

TEST_F(NodeSeriesTest, DemandDurationFileOfThePlainForm) {
    load();
    const auto lines = testing::readLines(disk.scenarioOutput() / "Demand4.DUR");
    // A title and then one line per year of the run, 1 + 3 = 4. Each line has twelve monthly
    // columns of width 10, with the largest demand first.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "Flow duration curves for Demand in channel 4 Units: million m3");
    EXPECT_EQ(lines[1], testing::repeat("     1.500", 12));
    EXPECT_EQ(lines[2], testing::repeat("     1.000", 12));
    EXPECT_EQ(lines[3], testing::repeat("     0.500", 12));
}

TEST_F(NodeSeriesTest, StepsOfReconnaissanceAndGroundwaterInOrder) {
    m.Recce = true;
    m.GroundWater = true;
    // With this factor at zero, ReadReserveRequirements is absent from the expected calls, unlike
    // in the plain load.
    m.CategoryFactor[2] = 0.0;
    m.NodeQuaternary[1] = "X11A";
    // A marker value: node 2 has no line in evt.dat, so 7.0 must still be there after the load.
    m.IrrEvaporation[2][1] = 7.0;
    load();
    EXPECT_EQ(steps.calls,
              (std::vector<std::string>{"ReadCropAreas", "ReadCropFactors", "ReadWaterUseDB",
                                        "ReadMonthlyDistributions", "ReadGWParameters", "ReadGWInputData",
                                        "enable Output1", "enable Summaryofrequirements1"}));
    // evt.dat by quaternary code; a node it does not list keeps its values
    EXPECT_EQ(m.IrrEvaporation[1][1], 100.0);
    EXPECT_EQ(m.IrrEvaporation[1][12], 111.0);
    EXPECT_EQ(m.IrrEvaporation[2][1], 7.0);
}

TEST_F(NodeSeriesTest, LabelledDemandFiles) {
    // Each row gives the months a file fills. January is the fourth hydrological month, so
    // jan1921.txt starts at month 4. In oct1919.txt twelve values fall before the run, so month 1
    // takes the 13th and month 18 the 30th. A range of 0 to -1 matches no month, meaning nothing
    // is read.
    const struct {
        const char* file;
        int firstMonth, lastMonth;  // months filled, with values from `firstValue` on
        double firstValue;
        bool logs;
    } cases[] = {{"oct1920.txt", 1, 30, 1, false},
                 {"jan1921.txt", 4, 6, 1, false},
                 {"oct1919.txt", 1, 18, 13, true},
                 {"abc1920.txt", 0, -1, 0, true},
                 {"year1920.txt", 0, -1, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        RecordingUi log;
        const std::string path = common::joinText(Mini3OnDisk::series().string(), c.file);
        m.ChannelFileName[4] = c.file;
        m.ChannelFilePath[4] = path;
        // Cleared for each file, or values of the previous case would remain in months this one
        // does not fill.
        for (int mo = 1; mo <= 36; ++mo) m.ChannelDemandSeries[4][mo] = 0.0;
        ReadDemandFile(m, 4, log);
        for (int mo = 1; mo <= 36; ++mo) {
            const bool filled = mo >= c.firstMonth && mo <= c.lastMonth;
            EXPECT_EQ(m.ChannelDemandSeries[4][mo], filled ? c.firstValue + (mo - c.firstMonth) : 0.0) << mo;
        }
        ASSERT_EQ(log.log().size(), c.logs ? 1u : 0u);
        if (std::string(c.file) == "oct1919.txt") {
            EXPECT_EQ(log.log()[0], path + ": values outside the run's months were ignored");
        }
        if (std::string(c.file) == "abc1920.txt") {
            EXPECT_EQ(log.log()[0], path + ": unknown month label ABC");
        }
    }
}

TEST_F(NodeSeriesTest, DemandChannelWithoutAFileHasNoDemand) {
    m.ChannelFileName[4] = "";
    // A leftover demand that the load has to reset to 0 rather than keep.
    m.ChannelDemandSeries[4][5] = 3.0;
    load();
    EXPECT_TRUE(m.SimInputsLoaded);
    EXPECT_EQ(m.ChannelDemandSeries[4][5], 0.0);
    EXPECT_EQ(ui.log(), (std::vector<std::string>{"No demand file for channel 4; its demand is 0"}));
}

TEST_F(NodeSeriesTest, AYieldChannelFileIsOpenedButNotRead) {
    m.ChannelFileName[5] = "rur4.txt";
    m.ChannelDemandSeries[5][1] = 0.0;
    load();
    EXPECT_EQ(m.ChannelHasSeriesFile[5], 1);
    EXPECT_EQ(m.ChannelDemandSeries[5][1], 0.0);
    // A duration file is written just for channels whose series was read, so its absence confirms
    // that channel 5 was skipped.
    EXPECT_FALSE(fs::exists(disk.scenarioOutput() / "Demand5.DUR"));
}

TEST_F(NodeSeriesTest, AMissingDemandFileEndsTheLoad) {
    m.ChannelFileName[4] = "missing.txt";
    try {
        load();
        // FAIL only records the failure and returns, so the catch below does not see it. An
        // exception of another type is not caught here and fails the test too.
        FAIL() << "the load went on";
    } catch (const IoError& e) {
        EXPECT_NE(std::string(e.what()).find("missing.txt"), std::string::npos) << e.what();
    }
    // The flag is set only once the load gets to its end, so an aborted load leaves it false.
    EXPECT_FALSE(m.SimInputsLoaded);
}

TEST_F(NodeSeriesTest, RainfallAboveAThousandMillimetresWarnsOncePerValue) {
    // The limit is exclusive: exactly 1000 mm gives no box, and the value is stored as it stands.
    useSeriesFile("rain_1000.ran", "DAMA.ran");
    ReadNodeRainfall(m, ui);
    EXPECT_TRUE(ui.messages().empty());
    EXPECT_EQ(m.NodeRainfall[1][17], 1000.0);

    useSeriesFile("rain_1000_1.ran", "DAMA.ran");
    ReadNodeRainfall(m, ui);
    EXPECT_EQ(ui.messages(), std::vector<std::string>{kRainfallWarning});

    fs::remove(disk.hydro() / "WEIR.ran");
    // A fresh recorder, since ui still holds the earlier warning. DAMA.ran keeps its high value,
    // so the warning for node 1 comes before the box for node 2.
    RecordingUi missing;
    ReadNodeRainfall(m, missing);
    EXPECT_EQ(missing.messages(), (std::vector<std::string>{kRainfallWarning, m.HydroFolder + "WEIR.ran is missing"}));
}

TEST_F(NodeSeriesTest, EvaporationByZone) {
    // A zone not in the table falls back to row 62, whose first month is set by hand here: 5.0 *
    // 14 = 70. By the same factor node 1's 147 comes from 10.5.
    m.NodeEvapZone[2] = "E99";
    m.EvapZoneTable[62][1] = 5.0;
    ReadEvaporationFile(m, ui);
    EXPECT_TRUE(ui.messages().empty());
    EXPECT_EQ(m.EvapZoneCodes[2], "E02");
    EXPECT_DOUBLE_EQ(m.NodeEvaporation[1][1], 147.0);
    EXPECT_DOUBLE_EQ(m.NodeEvaporation[1][2], 9.5 * 14);
    EXPECT_DOUBLE_EQ(m.NodeEvaporation[2][1], 70.0);

    // Points at a folder that has no evaporation.dat. The box appears and the node values from the
    // first read stay.
    m.DataFolder = disk.dir.path().string();
    RecordingUi missing;
    ReadEvaporationFile(m, missing);
    EXPECT_EQ(missing.messages(), std::vector<std::string>{common::joinText(m.DataFolder, "evaporation.dat") + " is missing"});
    EXPECT_DOUBLE_EQ(m.NodeEvaporation[1][1], 147.0);
}

TEST_F(NodeSeriesTest, MissingAndShortIncFiles) {
    fs::remove(disk.hydro() / "WEIR.inc");
    useSeriesFile("short.inc", "DAMA.inc");
    load();
    EXPECT_EQ(ui.messages(), std::vector<std::string>{m.HydroFolder + "WEIR.inc is missing"});
    EXPECT_EQ(m.NodeNaturalInc[1][24], 1.0);
    for (int mo = 25; mo <= 36; ++mo) EXPECT_EQ(m.NodeNaturalInc[1][mo], 0.0) << mo;
    // Without WEIR.inc node 2 adds nothing: 3 + 1 = 4 in month 1. Node 1's file stops after 24
    // months, so month 30 has node 3's own 3 alone.
    EXPECT_EQ(m.NodeNaturalFlow[3][1], 4.0);
    EXPECT_EQ(m.NodeNaturalFlow[3][30], 3.0);
    EXPECT_TRUE(m.SimInputsLoaded);
}

TEST_F(NodeSeriesTest, HistoricalGrowthFiles) {
    m.HistoricalGrowth = true;
    fs::create_directories(disk.hydro() / "historical");
    // Growth files go by the node's name, "Dam A", not by the short name of its .inc file. The
    // stream is a temporary, so the file is written and closed before the reader opens it.
    std::ofstream(disk.hydro() / "historical" / "Dam A.HGR")
        << "      Rural   Strat.  Ind.    Mining  Urban   Imports Exports Irrigation\n"
        << "1920  100.00  101.00  102.00  103.00  104.00  105.00  106.00  107.00\n"
        << "1921  110.00  111.00  112.00  113.00  114.00  115.00  116.00  117.00\n";
    ReadNodeHydrology(m, tables, ui);
    EXPECT_EQ(m.HistGrowthSeries[1][1][1], 100.0);
    // Indexed by column, node and year: Irrigation is column 8, and year 2 is the 1921 line. The
    // file has no third line, so year 3 is 0.
    EXPECT_EQ(m.HistGrowthSeries[8][1][2], 117.0);
    EXPECT_EQ(m.HistGrowthSeries[8][1][3], 0.0);
    const std::string hgr = m.HydroFolder + "historical\\";
    EXPECT_EQ(ui.messages(), (std::vector<std::string>{hgr + "Weir B.HGR is missing", hgr + "Outlet.HGR is missing"}));
    // the .inc files are read all the same
    EXPECT_EQ(m.NodeNaturalInc[2][1], 2.0);
    EXPECT_EQ(m.NodeNaturalInc[3][36], 3.0);
}

TEST_F(NodeSeriesTest, SpillGoesToTheHigherSpillSlot) {
    for (int k = 1; k <= 3; ++k)
        for (int mo = 1; mo <= 36; ++mo) m.NodeNaturalInc[k][mo] = k;
    m.ChannelTypeCodes[5] = "SPL";
    // Slot 8 is emptied so that the choice falls between channel 1 in slot 6 and channel 5 in slot
    // 7. The whole flow goes to slot 7; it is not shared.
    m.NodeOutChannels[1][8] = 0;
    m.NodeOutChannels[1][6] = 1;
    m.NodeOutChannels[1][7] = 5;
    m.NodeOutChannels[2][8] = 0;
    CascadeNaturalFlows(m);
    EXPECT_EQ(m.ChannelFlow[5][1], 1.0);
    EXPECT_EQ(m.ChannelFlow[1][1], 0.0);
    EXPECT_EQ(m.ChannelFlow[2][1], 0.0);
    // Neither channel 5 nor node 2 brings anything to node 3 now, leaving its own 3 a month and 3
    // * 12 = 36 a year.
    EXPECT_EQ(m.NodeNaturalFlow[3][1], 3.0);
    EXPECT_DOUBLE_EQ(m.NodeNaturalMAR[3], 36.0);
}

TEST_F(NodeSeriesTest, TransferInFlows) {
    m.NodeTransferInFile[2] = "rur4.txt";
    ReadTransferInFlows(m);
    EXPECT_EQ(m.NodeTransferIn[2][1], 0.5);
    EXPECT_EQ(m.NodeTransferIn[2][36], 1.5);
    m.NodeTransferInFile[2] = "none.txt";
    EXPECT_THROW(ReadTransferInFlows(m), IoError);
}

TEST_F(NodeSeriesTest, DiversionCurvesFromTheTable) {
    fs::create_directories(disk.dir / "Input");
    testing::buildMini3Tables(m, tables, disk.dir / "Input");
    Table& t = tables.table("Diversions");
    t.open();
    t.append();
    t.field("Channel").setFloat(5);
    for (int p = 1; p <= 12; ++p) {
        t.field("Flow " + std::to_string(p)).setFloat(p * 10.0);
        t.field("Div " + std::to_string(p)).setFloat(p * 1.0);
    }
    t.post();
    // Closed here because ReadDiversionCurves opens the table itself and must leave it closed.
    t.close();
    m.DiversionChannelCount = 1;
    ReadDiversionCurves(m, tables);
    EXPECT_FALSE(t.isOpen());
    // Maps the channel number to its curve: channel 5 uses curve 1, the first index of the arrays
    // below.
    EXPECT_EQ(m.DiversionChannel[5], 1);
    EXPECT_EQ(m.DiversionFlow[1][3], 30.0);
    EXPECT_EQ(m.DiversionDiverted[1][12], 12.0);
    EXPECT_EQ(m.DiversionFlow[1][13], 9999.0);
    // The added 13th point repeats the diversion of the 12th, so the curve stays flat at 12 beyond
    // a flow of 120.
    EXPECT_EQ(m.DiversionDiverted[1][13], 12.0);
}

TEST_F(NodeSeriesTest, IncReaderTakesLineKAsYearK) {
    TextReader r = TextReader::fromText("1950 1 2 3 4 5 6 7 8 9 10 11 12\n1990 2 2 2 2 2 2 2 2 2 2 2 2\n", "x.inc");
    ReadNodeIncFlows(m, 1, r);
    EXPECT_EQ(m.NodeNaturalInc[1][12], 12.0);
    EXPECT_EQ(m.NodeNaturalInc[1][13], 2.0);
    // The mean is taken over the run's 36 months, not the 24 in the file: 102 * 12 / 36 = 34.
    EXPECT_DOUBLE_EQ(m.NodeIncFileMAR[1], (78.0 + 24.0) * 12 / 36);
}

}  // namespace
}  // namespace vorta
