/*
 * Drives the main window as a view would, through runCommand, click, keyPress, textChanged and
 * listClick, and checks the result in three places: the controls and menu, the model, and the
 * files on disk. SetUp builds the same small data root before each test, so tests may change files
 * without affecting one another. Tests that need a loaded scenario call open first. What the
 * window tells the user collects in ui, where a test can count it. Tests that must prove nothing
 * was written compare a snapshot from before with one from after.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "common/paths.h"
#include "vorta/app/drive_c_fixture.h"
#include "vorta/app/main_form.h"
#include "vorta/app/main_form_fixture.h"
#include "vorta/app/start_up.h"
#include "vorta/model/mini3_tables_fixture.h"
#include "vorta/model/scenario_copy.h"
#include "vorta/platform/recording_ui.h"
#include "vorta/platform/schema_catalogue.h"
#include "vorta/platform/test_files.h"

namespace vorta {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using testing::readText;
using testing::writeText;

// Every file under a folder with its bytes and time stamp.
std::map<std::string, std::pair<std::string, fs::file_time_type>> snapshot(const fs::path& folder) {
    // Keys are paths relative to the folder. Since the time stamp is part of the value, a file
    // rewritten with the same bytes can still show as a change. Folders get no entry, so a new
    // empty folder does not show.
    std::map<std::string, std::pair<std::string, fs::file_time_type>> out;
    for (const auto& e : fs::recursive_directory_iterator(folder))
        if (e.is_regular_file())
            out[fs::relative(e.path(), folder).string()] = {readText(e.path()), fs::last_write_time(e.path())};
    return out;
}

// A data root on "c:": the data folder with its templates, project P1 holding FX-MINI3 as S1
// (tables, metadata and two rule files), and an empty project P2.
class FileMenu : public ::testing::Test, protected testing::DriveC, protected testing::MainFormParts {
protected:
    void SetUp() override {
        startUp(m, form, tables);
        data = root() / "vorta" / "data";
        // These four files are the templates a new project draws on. The first test below follows
        // each of them to the place where its copy ends up.
        writeText(data / "StochInput.dat", "Stochastic title\n    10    50\n");
        writeText(data / "Future.txt", "25\nFixed\n");
        writeText(data / "default.txt", "default rules\n");
        writeText(data / "Unitdem.dat", "unit demands\n");
        createEmptyTables({tableDef("Releases")}, data);
        s1 = data / "P1" / "Input" / "S1";
        testing::writeMini3Scenario(tables, s1, testing::mini3InputText());
        writeText(s1 / "Curtailments" / "default.txt", "rules\n");
        writeText(s1 / "Curtailments" / "4.txt", "rules of channel 4\n");
        fs::create_directories(data / "P2" / "Input");
    }

    // For each character the key press comes first, while the box still holds the old text, and
    // the change follows with the longer text. Typing "P3" gives key 'P' on "", text "P", key '3'
    // on "P", text "P3".
    void type(EditBox& box, const std::string& text) {
        for (char ch : text) {
            form.keyPress(box, ch);
            form.textChanged(box, box.text + ch);
        }
    }
    void open(const std::string& project, const std::string& scenario) {
        // A fatal assertion in a helper ends only the helper, so the test body goes on after a
        // failed open, with the failure recorded.
        ASSERT_TRUE(openScenario(project, scenario)) << project << " " << scenario;
    }
    // The id must exist in the menu, because the result of find is dereferenced directly.
    bool enabled(const char* id) { return form.Menu.find(id)->enabled; }
    // Whether the item at this path of captions is shown; a missing item fails the test.
    bool shown(const std::vector<std::string>& path) {
        // Goes down one level per caption: level is the list being searched and item the last
        // match. The path needs at least one caption, or item would still be null at the return.
        // Only the last item's own flag is returned; a hidden parent does not make the answer
        // false.
        const std::vector<MenuItem>* level = &form.Menu.menus();
        const MenuItem* item = nullptr;
        for (const std::string& caption : path) {
            auto it = std::find_if(level->begin(), level->end(), [&](const MenuItem& i) { return i.caption == caption; });
            if (it == level->end()) {
                ADD_FAILURE() << "no menu item " << caption;
                return false;
            }
            item = &*it;
            level = &item->items;
        }
        return item->visible;
    }
    std::vector<std::string> checkedModes() {
        std::vector<std::string> out;
        // The boxes are visited in this fixed order, so the captions come out in it whatever order
        // they were clicked in.
        for (CheckBox* b : {&form.cbRecce, &form.cbSysAnalysis, &form.cbResOp, &form.cbPlanning})
            if (b->checked()) out.push_back(b->caption);
        return out;
    }

    fs::path data, s1;
};

TEST_F(FileMenu, NewProjectMakesItsTreeOnEnter) {
    ASSERT_TRUE(form.runCommand("NewProject1"));
    EXPECT_TRUE(form.lblProjectName.visible);
    EXPECT_EQ(form.lblProjectName.caption, "Enter Project name");
    EXPECT_TRUE(form.NewPrjName.visible);
    EXPECT_FALSE(enabled("Edit1"));
    EXPECT_FALSE(enabled("Saveas1"));
    type(form.NewPrjName, "P3");
    // Typing the name alone creates nothing; the folders appear on Enter, sent below as '\r'.
    EXPECT_FALSE(fs::exists(data / "P3"));

    for (int round = 0; round < 2; ++round) {  // the second Enter reuses the folders
        form.keyPress(form.NewPrjName, '\r');
        const fs::path p = data / "P3";
        for (const char* folder : {"Hydro/Historical", "Hydro/Reserves", "Hydro/Future", "Input/Basescenario/Curtailments",
                                   "Input/Basescenario/Future", "Input/Basescenario/Historical", "Output", "StHydro",
                                   "StOutput", "Plots"})
            EXPECT_TRUE(fs::is_directory(p / folder)) << folder;
        EXPECT_EQ(readText(p / "StHydro" / "StochInput.dat"), "Stochastic title\n    10    50\n");
        // Relies on a file system that tells upper from lower case: there it proves that no second
        // folder arose under the other spelling.
        EXPECT_FALSE(fs::exists(p / "Sthydro"));
        EXPECT_EQ(readText(p / "Input/Basescenario/Future.txt"), "25\nFixed\n");
        EXPECT_EQ(readText(p / "Input/Basescenario/Curtailments/default.txt"), "default rules\n");
        // Unlike the other templates, the unit demands go to a hydro folder directly under the
        // data folder, which the projects share, and not into P3.
        EXPECT_EQ(readText(data / "hydro" / "Unitdem.dat"), "unit demands\n");
        EXPECT_TRUE(form.Edit5.visible);
        EXPECT_TRUE(form.lblNodeCount.visible);
        EXPECT_EQ(form.lblNodeCount.caption, "Number of nodes");
    }
    EXPECT_EQ(m.ProjectName, "P3");
    EXPECT_TRUE(form.NewPrjName.bold);
    EXPECT_TRUE(ui.messages().empty());

    // A template that is missing is passed over without a word.
    fs::remove(data / "StochInput.dat");
    // Sets the text without typing it, which is enough because the Enter handler is handed the box
    // itself.
    form.NewPrjName.text = "P4";
    form.keyPress(form.NewPrjName, '\r');
    EXPECT_TRUE(fs::is_directory(data / "P4" / "StHydro"));
    EXPECT_FALSE(fs::exists(data / "P4" / "StHydro" / "StochInput.dat"));
    EXPECT_TRUE(ui.messages().empty());
}

TEST_F(FileMenu, RefusedProjectNamesMakeNothing) {
    ASSERT_TRUE(form.runCommand("NewProject1"));
    // Taken after the command, so that only the effect of Enter is compared. It covers the whole
    // root and not just the data folder, since a name such as "..\\x" could otherwise put files
    // beside that folder unseen.
    const auto before = snapshot(root());
    for (const char* name : {"..\\x", "a/b", "c:"}) {
        RecordingUi fresh;
        // The form keeps a reference to ui, so the recorder is emptied by assignment and not
        // replaced by another object. Without this the count below would include the messages for
        // earlier names.
        ui = fresh;
        form.NewPrjName.text = name;
        form.keyPress(form.NewPrjName, '\r');
        ASSERT_EQ(ui.messages().size(), 1u) << name;
        EXPECT_NE(ui.messages()[0].find(name), std::string::npos);
        EXPECT_FALSE(form.Edit5.visible);
    }
    EXPECT_EQ(snapshot(root()), before);
}

TEST_F(FileMenu, SelectingAProjectListsItsScenarios) {
    ASSERT_TRUE(form.runCommand("Selectexisitingproject1"));
    EXPECT_TRUE(form.lbAreas.visible);
    EXPECT_TRUE(form.lblSelectProject.visible);
    EXPECT_THAT(form.lbAreas.items, ElementsAre("P1", "P2"));
    EXPECT_FALSE(enabled("Setupdatafiles1"));
    // The list shows P1 first, so index 0 picks P1, and its single scenario S1 fills ListBox1.
    form.listClick(form.lbAreas, 0);
    EXPECT_THAT(form.ListBox1.items, ElementsAre("S1"));
    EXPECT_TRUE(form.ListBox1.visible);
    EXPECT_TRUE(enabled("Setupdatafiles1"));
    // The model keeps folders as "c:" paths with a trailing backslash, whatever the host's real
    // path is.
    EXPECT_EQ(m.InputFolder, "c:\\vorta\\data\\P1\\Input\\");
    EXPECT_EQ(m.OutputFolder, "c:\\vorta\\data\\P1\\Output\\");
}

TEST_F(FileMenu, OpeningAScenarioReadsItAndUnlocksTheMenus) {
    // Another mode is chosen before the open, so that the check on checkedModes below shows the
    // open itself going back to System Analysis.
    form.click(form.cbResOp);
    open("P1", "S1");
    EXPECT_EQ(m.NodeCount, 3);
    EXPECT_EQ(form.Edit7.text, "Mini three-node scenario");
    EXPECT_TRUE(fs::is_directory(data / "P1" / "Output" / "S1"));
    EXPECT_EQ(tables.table("Nodes").folder(), common::toHost("c:\\vorta\\data\\P1\\Input\\S1"));
    for (const char* id : {"Edit1", "Utilities1", "Run1", "SaveData1", "Saveas1"}) EXPECT_TRUE(enabled(id)) << id;
    EXPECT_TRUE(form.RunOptions.visible);
    EXPECT_TRUE(form.btnGlobalScenarios.visible);
    EXPECT_THAT(checkedModes(), ElementsAre("System Analysis"));
    // the colour of the last box unchecked
    EXPECT_EQ(form.Color, "clInactiveCaption");
}

TEST_F(FileMenu, AScenarioThatDoesNotReadStaysUnloaded) {
    const std::string text = readText(s1 / "input.txt");
    std::string damaged = text;
    // Overwrites only the four letters of "NODE" in the heading, so the text keeps its length. If
    // the heading were not in the file, find would give npos and replace would throw.
    damaged.replace(damaged.find("NODE NO  FLOW FILE"), 4, "XODE");
    testing::writeMini3Scenario(tables, data / "P1" / "Input" / "S3", damaged);
    // S1 is opened first so that the menus are unlocked; the failed read of S3 then has to lock
    // them again, not merely leave them locked.
    open("P1", "S1");
    open("P1", "S3");
    EXPECT_THAT(ui.messages(), ElementsAre("Error reading Channel data. Check number of channels"));
    for (const char* id : {"Edit1", "Utilities1", "Run1", "SaveData1", "Saveas1"}) EXPECT_FALSE(enabled(id)) << id;
    // Even with the modified flag forced on, closing must not write the model over an input file
    // that did not read, or the user's damaged but repairable text would be lost.
    m.ScenarioModified = true;
    form.FormClose();
    EXPECT_EQ(readText(data / "P1" / "Input" / "S3" / "input.txt"), damaged);
}

TEST_F(FileMenu, ClosingRewritesOnlyAModifiedScenario) {
    open("P1", "S1");
    const fs::path input = s1 / "input.txt";
    // Moves the stamp a day back, so that a rewrite during the test gives a clearly different time
    // even where the file clock is coarse.
    const auto old = fs::last_write_time(input) - std::chrono::hours(24);
    fs::last_write_time(input, old);
    const std::string text = readText(input);
    form.FormClose();
    EXPECT_EQ(readText(input), text);
    EXPECT_EQ(fs::last_write_time(input), old);

    m.RunTitles[2] = "Edited";
    m.ScenarioModified = true;
    form.FormClose();
    EXPECT_NE(readText(input).find("\nEdited\n"), std::string::npos);
    EXPECT_FALSE(m.ScenarioModified);

    // The flag is false at this point, so this shows that the save command writes regardless of
    // ScenarioModified, while closing depends on it.
    m.RunTitles[2] = "Saved";
    ASSERT_TRUE(form.runCommand("SaveData1"));
    EXPECT_NE(readText(input).find("\nSaved\n"), std::string::npos);
}

TEST_F(FileMenu, SaveAsCopiesTheScenarioAndLeavesTheSourceAlone) {
    open("P1", "S1");
    const auto source = snapshot(s1);
    // Stands in for the user while the dialog is up: it fills in the new name and title and then
    // saves. It must be registered before the command runs, because the command is what opens the
    // dialog.
    ui.onModal(TfrmRunSettings::WindowName, [this] {
        form.frmRunSettings.Edit8.text = "S2";
        form.frmRunSettings.Edit2.text = "Copied scenario";
        form.frmRunSettings.SaveRunSettings();
        return true;
    });
    ASSERT_TRUE(form.runCommand("Saveas1"));
    EXPECT_EQ(form.frmRunSettings.Edit1.text, "S1");
    const fs::path s2 = data / "P1" / "Input" / "S2";

    // The comparison includes time stamps, so the source may not even be rewritten with equal
    // content.
    EXPECT_EQ(snapshot(s1), source);
    for (const auto& e : fs::directory_iterator(s1)) {
        if (!e.is_regular_file()) continue;
        const std::string name = e.path().filename().string();
        // Names are matched without regard to case. The check works both ways: a listed file of S1
        // must arrive in S2, and a file that is neither listed nor input.txt must stay behind.
        const bool listed = std::any_of(kScenarioFileNames.begin(), kScenarioFileNames.end(),
                                        [&](const char* n) { return common::iequals(n, name); });
        EXPECT_EQ(fs::exists(s2 / name), listed || name == "input.txt") << name;
    }
    EXPECT_TRUE(fs::exists(s2 / "MetaData.MD"));
    EXPECT_FALSE(fs::exists(s2 / "WR90Index.db"));
    EXPECT_EQ(readText(s2 / "Curtailments" / "4.txt"), "rules of channel 4\n");
    EXPECT_EQ(readText(s2 / "Curtailments" / "default.txt"), "rules\n");
    EXPECT_TRUE(fs::is_directory(s2 / "Future"));
    EXPECT_TRUE(fs::is_directory(s2 / "Historic"));
    // "Copied scenario" has 15 characters, so 16 take in the line end and prove that the title is
    // the whole first line.
    EXPECT_EQ(readText(s2 / "input.txt").substr(0, 16), "Copied scenario\n");
    EXPECT_EQ(m.ScenarioName, "S2");
    // After the copy the tables must point at S2; if they stayed on S1, later edits would go into
    // the source scenario.
    EXPECT_EQ(tables.table("Nodes").folder(), common::toHost(m.ScenarioFolder));
    EXPECT_EQ(tables.table("Nodes").folder(), common::toHost("c:\\vorta\\data\\P1\\Input\\S2"));
    EXPECT_THAT(form.ListBox1.items, ElementsAre("S1", "S2"));
}

TEST_F(FileMenu, SaveAsWithoutANewScenarioChangesNothing) {
    open("P1", "S1");
    const auto before = snapshot(data);
    // Three ways to give no usable new name: empty, containing a path separator, and the name of
    // the scenario already open.
    for (const char* name : {"", "a/b", "S1"}) {
        RecordingUi fresh;
        ui = fresh;
        ui.onModal(TfrmRunSettings::WindowName, [this, name] {
            form.frmRunSettings.Edit8.text = name;
            form.frmRunSettings.Edit2.text = "Other title";
            form.frmRunSettings.Edit6.text = "1950";
            form.frmRunSettings.SaveRunSettings();
            return true;
        });
        ASSERT_TRUE(form.runCommand("Saveas1"));
        // An empty name is passed over silently, while the other two give one message each. The
        // command itself succeeds in all three cases.
        EXPECT_EQ(ui.messages().size(), *name ? 1u : 0u) << name;
        // The dialog had already been given another title and start year, so these checks show
        // that a refused save carries neither into the model.
        EXPECT_EQ(m.RunTitles[1], "Mini three-node scenario");
        EXPECT_EQ(m.StartYear, 1920);
        EXPECT_EQ(m.ScenarioName, "S1");
        EXPECT_EQ(snapshot(data), before) << name;
    }
}

TEST_F(FileMenu, RunModes) {
    open("P1", "S1");
    // One click on a mode box and what must hold after it. Menu items are given as caption paths
    // for shown.
    struct Step {
        CheckBox* box;
        std::vector<std::string> checked;
        const char* colour;
        std::vector<std::vector<std::string>> shownItems, hiddenItems;
    };
    // The steps build on each other and their order matters. Opening leaves System Analysis
    // checked; the first click replaces it with Reservoir Operation, the second unchecks that and
    // leaves no mode, and the next two each replace what was there.
    const std::vector<Step> steps = {
        {&form.cbResOp,
         {"Reservoir Operation"},
         "clSkyBlue",
         {{"Edit", "Assurance"},
          {"Edit", "Assurance", "Priority Classification"},
          {"Edit", "Assurance", "Restriction tables"},
          {"Edit", "Multiple source definition"},
          {"Edit", "Starting Storages"}},
         {{"File", "Restore Defaults", "Future Growth"}}},
        {&form.cbResOp, {}, "clInactiveCaption", {}, {}},
        {&form.cbRecce,
         {"Reconnaissance"},
         "clMoneyGreen",
         {{"Edit", "Stochastic analyses"}},
         {{"Run", "Stochastic simulation"}, {"Edit", "Demands"}, {"Edit", "Evaporation"}}},
        {&form.cbPlanning,
         {"Future scenarios"},
         "clMoneyGreen",
         {{"Edit", "Planning Run"}, {"File", "Restore Defaults", "Future Growth"}},
         {}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.box->caption);
        std::vector<bool> before;
        // forEach runs over the same menu before and after the click, so the two lists can be
        // compared position by position.
        form.Menu.forEach([&](const MenuItem& item, const MenuItem*) { before.push_back(item.visible); });
        form.click(*s.box);
        EXPECT_EQ(checkedModes(), s.checked);
        EXPECT_EQ(form.Color, s.colour);
        for (const auto& p : s.shownItems) EXPECT_TRUE(shown(p)) << p.back();
        for (const auto& p : s.hiddenItems) EXPECT_FALSE(shown(p)) << p.back();
        // Unchecking the last mode must leave the menu exactly as that mode had set it, not return
        // it to some default.
        if (s.checked.empty()) {
            std::vector<bool> after;
            form.Menu.forEach([&](const MenuItem& item, const MenuItem*) { after.push_back(item.visible); });
            EXPECT_EQ(after, before);
        }
    }
    EXPECT_TRUE(m.RuleSelectionVisible);
    EXPECT_EQ(m.PlanningEndYear, 1945);
    // Planning keeps its end year in a field of its own. EndYear stays 1922, and so the saved file
    // still holds the years 1920 and 1922.
    EXPECT_EQ(m.EndYear, 1922);
    ASSERT_TRUE(form.runCommand("SaveData1"));
    EXPECT_NE(readText(s1 / "input.txt").find("\n1920  1922\n"), std::string::npos);
}

TEST_F(FileMenu, TitlesFollowEveryKey) {
    open("P1", "S1");
    // The box is emptied first because type appends to the text that is there; otherwise the title
    // would be the old one followed by "abc".
    form.Edit7.text.clear();
    form.textChanged(form.Edit7, "");
    type(form.Edit7, "abc");
    // On the key 'c' the box still holds "ab"; only the change after it brings "abc", so a title
    // taken from key presses alone would lack the last letter.
    EXPECT_EQ(m.RunTitles[1], "abc");
    ASSERT_TRUE(form.runCommand("SaveData1"));
    EXPECT_EQ(readText(s1 / "input.txt").substr(0, 4), "abc\n");
}

}  // namespace
}  // namespace vorta
