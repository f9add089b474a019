/*
 * Runs the historic simulation command twice on one form and model, first without the Output
 * folder so that the run fails, then with it. After each run the test looks at the messages or
 * files, the result menu items and the busy depth.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "vorta/app/main_form.h"
#include "vorta/app/main_form_fixture.h"
#include "vorta/platform/recording_ui.h"
#include "vorta/platform/test_folder.h"
#include "vorta/simulation/scenario_builder.h"

namespace vorta {
namespace {

namespace fs = std::filesystem;

// The second base brings the model m, the form and the recording ui that the test body uses.
struct RunCommand : ::testing::Test, testing::MainFormParts {};

TEST_F(RunCommand, HistoricSimulationEnablesTheResultItemsOnlyWhenItCompletes) {
    TestFolder root("run_command");
    ScenarioBuilder::core3(m);
    m.OutputFolder = (root.path() / "Output").string() + "\\";
    // the duration files go to a folder of their own inside the test folder, there from the start
    m.ScenarioOutputFolder = (root.path() / "Durations").string();
    fs::create_directories(root.path() / "Durations");
    m.InputFilePath = (root.path() / "Input" / "input.txt").string();
    const std::vector<std::string> items{"Createwaterdemandts1", "Output1", "Summaryofrequirements1",
                                         "Summaryofinflows1", "Summaryofsupply1", "Annualhistoricyields1",
                                         "Assuranceofsupply2", "Means2", "Cumulativeflows1", "Plotflows2"};
    // A wrong id has to stop the test here, because the checks further down use the result of find
    // without testing it.
    for (const std::string& id : items) ASSERT_NE(form.Menu.find(id), nullptr) << id;

    // the Output folder is not there: the run ends at its first result file, mar.out
    fs::create_directories(root.path() / "Input");
    // The command returns true although the run fails; the failure shows in the last message and
    // in the item that stays disabled.
    EXPECT_TRUE(form.runCommand("Historicsimulation1"));
    ASSERT_FALSE(ui.messages().empty());
    EXPECT_NE(ui.messages().back().find("mar.out"), std::string::npos) << ui.messages().back();
    EXPECT_FALSE(form.Menu.find("Means2")->enabled);
    // A depth of 0 shows that the failed run ended its busy state too.
    EXPECT_EQ(ui.busyDepth(), 0);

    // The second run uses the same form and model, so it also shows that a failed run does not
    // block the next one.
    fs::create_directories(root.path() / "Output");
    EXPECT_TRUE(form.runCommand("Historicsimulation1"));
    EXPECT_TRUE(fs::is_regular_file(root.path() / "Output" / "means.out"));
    EXPECT_TRUE(fs::is_regular_file(root.path() / "Durations" / "Dam.PRES"));
    EXPECT_TRUE(fs::is_regular_file(root.path() / "Input" / "input.txt"));
    for (const std::string& id : items) EXPECT_TRUE(form.Menu.find(id)->enabled) << id;
    EXPECT_FALSE(m.StochasticRun);
    EXPECT_EQ(ui.busyDepth(), 0);
}

}  // namespace
}  // namespace vorta
