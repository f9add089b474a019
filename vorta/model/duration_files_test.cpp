/*
 * Runs the file writers on a small three-year model kept on disk and compares the files line by
 * line with the expected text. The tests set a few model arrays, call a writer and read the result
 * back from the scenario, output or hydro folder. Where a writer prints a shared duration array,
 * the test first runs the curve routine, as a caller must. Column widths, titles and blank lines
 * are compared too, so a change of format fails here.
 */
#include "vorta/model/duration_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "vorta/model/data_module.h"
#include "vorta/model/duration_curves.h"
#include "vorta/model/model.h"
#include "vorta/model/series_fixture.h"
#include "vorta/platform/recording_ui.h"

namespace vorta {
namespace {

namespace fs = std::filesystem;
using testing::Mini3OnDisk;
using testing::readLines;
using testing::repeat;

// Gives each test its own model and folders. The reference m is bound to a member of disk, so disk
// has to be declared first.
class DurationFiles : public ::testing::Test {
protected:
    Mini3OnDisk disk{"duration_files"};
    Model& m = disk.m;
    DataModule tables;
    RecordingUi ui;

    // Builds the rows for 1920 to 1922 with the same value in all twelve months; value must carry
    // its own padding to 8 columns.
    std::vector<std::string> yearRows(const std::string& value) const {
        return {"    1920" + repeat(value, 12), "    1921" + repeat(value, 12), "    1922" + repeat(value, 12)};
    }
};

TEST_F(DurationFiles, SetAfterAHistoricRun) {
    for (int k = 1; k <= 3; ++k) {
        for (int mo = 1; mo <= 12; ++mo) {
            const int at = (k - 1) * 12 + mo;
            m.ChannelFlow[1][at] = 1.25;  // Dam A's spill
            m.ChannelFlow[5][at] = 9.0;   // a yield channel is no release
            m.EcoRelease[1][at] = 0.5;
            // Gives 2.5, 5 and 7.5 over the years, so the duration file must list them in reverse.
            m.EcoRequirement[1][at] = 2.5 * k;
            // Lies above the start value of 1000 used for the minimum.
            m.EcoRequirement[2][at] = 1500.0;
            m.NodeAffReduction[1][at] = 0.1 * k;
        }
    }
    m.NodeCatchmentArea[1] = 10.0;
    m.ForestArea[1] = 1.5;
    m.NodeAffMean[1] = 0.25;
    WriteMonthlyDurCurves(m);

    std::vector<std::string> pres{"Present Day flow out of node Dam A Units: million m3", "", ""};
    // 1.25 of spill plus 0.5 of ecological release; the 9.0 of channel 5 must not be added.
    for (const auto& row : yearRows("    1.75")) pres.push_back(row);
    EXPECT_EQ(readLines(disk.scenarioOutput() / "Dam A.PRES"), pres);

    EXPECT_EQ(readLines(disk.scenarioOutput() / "Dam AECO.DUR"),
              (std::vector<std::string>{"Ecologcial requirements at node Dam A Units: million m3",
                                        repeat("     7.500", 12), repeat("     5.000", 12),
                                        repeat("     2.500", 12)}));
    EXPECT_EQ(readLines(disk.output() / "Dam AAFF.DUR"),
              (std::vector<std::string>{"Reduction in runoff due to forestry using Scott curves at Dam A Units: million m3",
                                        repeat("     0.300", 12), repeat("     0.200", 12),
                                        repeat("     0.100", 12)}));
    // The reduction curves belong in the output folder only.
    EXPECT_FALSE(fs::exists(disk.scenarioOutput() / "Dam AAFF.DUR"));
    // A node without any requirement set here gets its file as well.
    EXPECT_TRUE(fs::exists(disk.scenarioOutput() / "OutletECO.DUR"));

    // Weir B shows 1000.000 instead of its 1500. That number fills all 8 columns, so it touches
    // the 0.000 before it.
    EXPECT_EQ(readLines(disk.output() / "MinFlows.out"),
              (std::vector<std::string>{"      CA(km2)  MinNat MinEco MinCurr  Forest_Area  SFRA",
                                        "    10.0   0.000   2.500   0.000     1.500   0.250  Dam A",
                                        "     0.0   0.0001000.000   0.000     0.000   0.000  Weir B",
                                        "     0.0   0.000   0.000   0.000     0.000   0.000  Outlet"}));
}

TEST_F(DurationFiles, PresentDayFlowTakesTheLastReleaseOutflow) {
    // Slot 2 of node 1 is emptied, and channel 5 becomes a REL outflow in slot 1 of node 2.
    m.NodeOutChannels[1][2] = 0;
    m.ChannelTypeCodes[5] = "REL";
    m.NodeOutChannels[2][1] = 5;
    for (int mo = 1; mo <= 36; ++mo) {
        m.ChannelFlow[2][mo] = 1.0;
        m.ChannelFlow[5][mo] = 0.25;
    }
    WritePresentDayDur(m, 2);
    const auto lines = readLines(disk.scenarioOutput() / "Weir B.PRES");
    // Skips the title and the two blank lines. Each month is 1.0 of spill plus 0.25 of release.
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 3, lines.end()), yearRows("    1.25"));
}

TEST_F(DurationFiles, GushReductionAndItsDurationCurves) {
    // Only the first year differs, so both the yearly rows and the ranked rows start with 0.4.
    for (int mo = 1; mo <= 36; ++mo) m.NodeAffReduction[2][mo] = mo <= 12 ? 0.4 : 0.2;
    for (int mo = 1; mo <= 36; ++mo) m.DurCurveInput[mo] = m.NodeAffReduction[2][mo];
    // WriteGushReduction prints the table as it stands, so the test computes it first from the
    // same node's series.
    MonthlyDurCurves(m, 3);
    WriteGushReduction(m, 2);
    const std::string title = "Reduction in runoff due to forestry using Gush tables at Weir B Units: million m3";
    EXPECT_EQ(readLines(disk.scenarioOutput() / "Weir BGUSH.AFF"),
              (std::vector<std::string>{title,
                                        "    Year     OCT     NOV     DEC     JAN     FEB     MAR     APR     MAY     "
                                        "JUN     JUL     AUG     SEP",
                                        "    1920" + repeat("    0.40", 12), "    1921" + repeat("    0.20", 12),
                                        "    1922" + repeat("    0.20", 12)}));
    EXPECT_EQ(readLines(disk.scenarioOutput() / "Weir BGUSH.DUR"),
              (std::vector<std::string>{title, repeat("     0.400", 12), repeat("     0.200", 12),
                                        repeat("     0.200", 12)}));

    m.DurSeriesIn.resize(40);
    for (int mo = 1; mo <= 36; ++mo) m.DurSeriesIn[mo] = m.NodeAffReduction[2][mo];
    // The annual curve treats all 36 months as one series: twelve values of 0.4, then twenty-four
    // of 0.2.
    AnnualDurCurves(m, 36);
    WriteGushAnnualDur(m, 2);
    const auto annual = readLines(disk.scenarioOutput() / "Weir BGUSH_Ann.DUR");
    // The title and 101 points; line index 1 is 0 percent and index 101 is 100 percent.
    ASSERT_EQ(annual.size(), 102u);
    EXPECT_EQ(annual[0],
              "Annual duration curve for reductio in runoff ue to forestry using Gush tables at Weir B Units: million m3");
    EXPECT_EQ(annual[1], "     0.400");
    EXPECT_EQ(annual[101], "     0.200");
}

TEST_F(DurationFiles, CumulativeNaturalRunoff) {
    WriteNodeRunoffMRV(m, tables, ui);
    std::vector<std::string> expected{
        "Total Runoff : REGION I  Outlet", "Ecological Managment Class ",
        "  YEAR     Oct     Nov     Dec     Jan     Feb     Mar     Apr     May     Jun     Jul     Aug     Sep     TOTAL"};
    // Twelve months of 5.00 give the year's total of 60.00.
    for (const auto& row : yearRows("    5.00")) expected.push_back(row + "     60.00");
    expected.push_back("");
    expected.push_back("   TOTAL" + repeat("    5.00", 12) + "     60.00");
    EXPECT_EQ(readLines(disk.hydro() / "Outlettot.mrv"), expected);
    // The means must also remain in the model after the files are written.
    for (int mo = 1; mo <= 12; ++mo) {
        EXPECT_DOUBLE_EQ(m.NodeMonthlyMeanFlow[3][mo], 5.0) << mo;
        EXPECT_DOUBLE_EQ(m.NodeMonthlyMeanFlow[2][mo], 1.0) << mo;
    }
    EXPECT_EQ(readLines(disk.hydro() / "Weir Btot.mrv").back(), "   TOTAL" + repeat("    1.00", 12) + "     12.00");
}

TEST_F(DurationFiles, RunoffModelInputForPlantations) {
    WriteRunoffModelInput(m, tables, ui);
    EXPECT_TRUE(ui.messages().empty());
    // The table's area of 10.0 stands in the head, while the tail has the planted 4.0. The shares
    // 25, 25 and 50 are therefore areas of 1, 1 and 2.
    EXPECT_EQ(readLines(disk.hydro() / "DAMA.inp"),
              (std::vector<std::string>{"DAMA.inc", "DAMA.aff", "    10.0    12.0", "    10.0", repeat("   150.0", 12),
                                        "3", " 25.0  20  \"P\"", " 25.0  8   \"W\"", " 50.0  12   \"E\"", "2",
                                        "1920     4.0", "1922     4.0", "100"}));
    // No sugar cane means no .sss file, and nodes without plantations get no .inp file.
    EXPECT_FALSE(fs::exists(disk.hydro() / "DAMA.sss"));
    EXPECT_FALSE(fs::exists(disk.hydro() / "WEIR.inp"));
    EXPECT_FALSE(fs::exists(disk.hydro() / "OUTL.inp"));
}

TEST_F(DurationFiles, RunoffModelInputForSugarCaneWithoutEvaporationRow) {
    const fs::path data = disk.dir / "data";
    fs::create_directories(data);
    // Only WEIR is listed, with sugar cane and no plantations. The code takes exactly the first
    // four characters of the row.
    std::ofstream(data / "affdata.dat") << "CODE   AREA      P      E      W      S\nWEIR   20.0    0.0    0.0    0.0    3.0\n";
    // Has a row for DAMA only, so WEIR must come out with twelve zeros.
    std::ofstream(data / "evt.dat") << "QUAT OCT\nDAMA  150.0  150.0  150.0  150.0  150.0  150.0  150.0  150.0  150.0  "
                                       "150.0  150.0  150.0\n";
    m.DataFolder = data.string();
    WriteRunoffModelInput(m, tables, ui);
    // The head has the full 20.0 and the tail the 3.0 of sugar cane.
    EXPECT_EQ(readLines(disk.hydro() / "WEIR.sss"),
              (std::vector<std::string>{"WEIR.inc", "WEIR.sug", "    20.0    24.0", "    20.0", repeat("     0.0", 12),
                                        "3", "100    7  \"P\"", "  0    8   \"W\"", "  0   12   \"E\"", "2",
                                        "1920     3.0", "1922     3.0", "100"}));
    EXPECT_FALSE(fs::exists(disk.hydro() / "WEIR.inp"));

    // evt.dat is still there, so the second read is the one that fails, yet the message names both
    // files.
    fs::remove(data / "affdata.dat");
    // A new recorder, so that its list holds messages of the second run only.
    RecordingUi missing;
    WriteRunoffModelInput(m, tables, missing);
    const std::string folder = data.string() + "\\";
    EXPECT_EQ(missing.messages(),
              std::vector<std::string>{"Either " + folder + "evt.dat or " + folder + "affdata.dat is missing"});
}

}  // namespace
}  // namespace vorta
