// The sample data folder of the repository, assembled under a drive root, read and run through
// the main window: the historic run's files against values derived by hand.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "vorta/app/drive_c_fixture.h"
#include "vorta/app/main_form.h"
#include "vorta/app/main_form_fixture.h"
#include "vorta/app/start_up.h"
#include "vorta/platform/recording_ui.h"
#include "vorta/platform/test_files.h"
#include "vorta/sample/sample_data.h"

namespace vorta {
namespace {

namespace fs = std::filesystem;

using testing::readLines;
using testing::readText;
using testing::repeat;

// Each test starts with a newly assembled sample, a started form and the scenario already open.
class SampleRun : public ::testing::Test, protected testing::DriveC, protected testing::MainFormParts {
protected:
    fs::path data() const { return root() / "vorta" / "data"; }
    fs::path output() const { return data() / "Sample" / "Output"; }

    void SetUp() override {
        // The files must be in place before the scenario is opened. data() has the same folder
        // names as the default data folder that startUp sets.
        assembleSample(fs::path(SOURCE_DIR) / "examples" / "project", data());
        startUp(m, form, tables);
        selectSampleScenario();
    }

    // File > "Select exisiting project", then "Sample" and "Basescenario" in the two lists.
    void selectSampleScenario() {
        // A failed ASSERT leaves only this helper, but a fatal failure during SetUp makes gtest
        // skip the test body.
        ASSERT_TRUE(openScenario("Sample", "Basescenario"));
        // The text after << is evaluated only on failure, when there is a first message to show.
        ASSERT_TRUE(ui.messages().empty()) << ui.messages().front();
        ASSERT_FALSE(m.ScenarioReadFailed);
        ASSERT_TRUE(form.commandAvailable("Historicsimulation1"));
    }

    // Maps each full path to the file's content, so comparing two maps finds a missing or an extra
    // file as well as a changed one.
    std::map<std::string, std::string> resultBytes() const {
        std::map<std::string, std::string> all;
        for (const auto& dir : {output(), output() / "Basescenario"})
            for (const auto& e : fs::directory_iterator(dir))
                if (e.is_regular_file() && e.path().filename() != ".gitkeep") all[e.path().string()] = readText(e.path());
        return all;
    }
};

TEST_F(SampleRun, HistoricSimulationOfTheSample) {
    // Calls recorded while the scenario was opened lie before this position and stay out of the
    // log check.
    const std::size_t before = ui.calls().size();
    ASSERT_TRUE(form.runCommand("Historicsimulation1"));
    EXPECT_TRUE(ui.messages().empty()) << ui.messages().front();

    // Clears go into the same list as the lines, so that their order is checked too.
    std::vector<std::string> log;
    for (std::size_t i = before; i < ui.calls().size(); ++i) {
        const UiCall& c = ui.calls()[i];
        if (c.kind == UiCall::Kind::LogLine) log.push_back(c.text);
        if (c.kind == UiCall::Kind::LogClear) log.push_back("(clear)");
    }
    EXPECT_EQ(log, (std::vector<std::string>{"Reading data", "(clear)", "Starting Network simulation",
                                             "Finished Network Simulation"}));
    for (const char* id : {"Createwaterdemandts1", "Summaryofinflows1", "Summaryofsupply1", "Annualhistoricyields1",
                           "Assuranceofsupply2", "Means2", "Cumulativeflows1", "Plotflows2"})
        EXPECT_TRUE(form.Menu.find(id)->enabled) << id;
    EXPECT_EQ(ui.busyDepth(), 0);
    EXPECT_FALSE(m.StochasticRun);

    for (const char* name : {"means.out", "IFR.req", "IFR.sup", "YldStats.out", "outflows.out", "inflows.out",
                             "balance.out", "Chanflow_Tables.out", "Shortages.out", "release.out", "SFRA.out",
                             "critical.out", "deficits.out", "mar.out"}) {
        // These results belong directly in Output and must not turn up in the scenario's own
        // folder, where the files of the next loop go.
        EXPECT_TRUE(fs::is_regular_file(output() / name)) << name;
        EXPECT_FALSE(fs::exists(output() / "Basescenario" / name)) << name;
    }
    for (const char* name : {"Demand2.DUR", "Upper.PRES", "UpperGUSH.AFF"})
        EXPECT_TRUE(fs::is_regular_file(output() / "Basescenario" / name)) << name;

    const auto chanflow = readLines(output() / "Chanflow_Tables.out");
    ASSERT_EQ(chanflow.size(), 16u);
    const std::string wet = "   4.190   4.180   4.170   4.160   4.120   4.120   4.120   4.130   4.150   4.170   4.190   4.190";
    // The block of channel 3 takes four lines, indexes 8 to 11: its title and the years 1990 to
    // 1992, the last of them without flow.
    EXPECT_EQ(std::vector<std::string>(chanflow.begin() + 8, chanflow.begin() + 12),
              (std::vector<std::string>{"Flow in Channel   3", "    1990" + wet, "    1991" + wet,
                                        "    1992" + repeat("   0.000", 12)}));
    EXPECT_EQ(readLines(output() / "means.out"),
              (std::vector<std::string>{"   1  UPPER    88.0     0.0     0.0     0.0     0.0",
                                        "   2  DAM     0.0     0.0     0.0     0.0     0.0",
                                        "   3  OUTLET     6.0     0.0     0.0     0.0     0.0"}));
    const auto stats = readLines(output() / "YldStats.out");
    // Three blocks of 37 lines make 111. Index 1 is row 1 of the first block, and index 62 = 37 +
    // 25 is row 25 of the second.
    ASSERT_EQ(stats.size(), 3u * 37);
    EXPECT_EQ(stats[1], "   1   1   10.0000      0.00  0.000000    0.0000    0.0000    0.0000    0.0000    0.0000"
                        "    0.0000    0.0000   10.0000    0.0000    0.0000    0.0000");
    EXPECT_EQ(stats[62], "   2  25    2.0000      0.00 -0.810000    5.0000    0.0000    0.0000    0.0000    0.0000"
                         "    0.0000    0.0000    0.0000    0.0000    0.0000   96.1900");
    // The tolerance accepts 39.255 to 39.265, which is agreement to two decimals.
    EXPECT_NEAR(m.NodeMARPresent[3], 39.26, 0.005);
}

// Changes a hydrology file and the month count between two runs. Equal results show that the
// second run neither takes the series from disk again nor depends on the altered count.
TEST_F(SampleRun, SecondRunKeepsTheLoadedSeriesAndItsBytes) {
    ASSERT_TRUE(form.runCommand("Historicsimulation1"));
    const auto first = resultBytes();
    const std::string input = readText(data() / "Sample" / "Input" / "Basescenario" / "input.txt");
    // Opening the stream empties the file, and the temporary closes it at the end of the
    // statement, so the single new line is on disk before the second run.
    std::ofstream(data() / "Sample" / "Hydro" / "UPPER.inc") << "    1990   50.00\n";
    m.MonthCount = 24;
    ASSERT_TRUE(form.runCommand("Historicsimulation1"));
    EXPECT_EQ(resultBytes(), first);
    // the scenario file is rewritten as it was read
    EXPECT_EQ(readText(data() / "Sample" / "Input" / "Basescenario" / "input.txt"), input);
    // The text was read after the first run, so this shows that the first run, too, left the file
    // equal to the repository's copy.
    EXPECT_EQ(input, readText(fs::path(SOURCE_DIR) / "examples/project/Sample/Input/Basescenario/input.txt"));
}

TEST_F(SampleRun, AFolderInThePlaceOfAResultFile) {
    // A folder with the name of the result file makes opening that file fail without any change of
    // permissions.
    fs::create_directories(output() / "means.out");
    // The item is off before the run, so the same check at the end shows that the failed run did
    // not switch it on.
    EXPECT_FALSE(form.Menu.find("Means2")->enabled);
    EXPECT_TRUE(form.runCommand("Historicsimulation1"));
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_NE(ui.messages()[0].find("means.out"), std::string::npos) << ui.messages()[0];
    EXPECT_EQ(ui.busyDepth(), 0);
    EXPECT_FALSE(m.StochasticRun);
    EXPECT_FALSE(form.Menu.find("Means2")->enabled);
}

}  // namespace
}  // namespace vorta
