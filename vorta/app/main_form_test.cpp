/*
 * Drives the main window's controller through a recording Ui, without Qt, and checks what reaches
 * the model, the controls, the log and the disk. Start-up and settings tests map c: to a test
 * folder, then call startUp or ProgramSetup; reading tests write a scenario, point the model at it
 * and call Readdata1. Handlers are lambdas registered under a command's id or set on a control. A
 * dialog is answered by the callback given to onModal, which must be in place before the code that
 * opens it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "vorta/app/drive_c_fixture.h"
#include "vorta/app/main_form.h"
#include "vorta/app/main_form_fixture.h"
#include "vorta/app/start_up.h"
#include "vorta/model/mini3_tables_fixture.h"
#include "vorta/platform/recording_ui.h"
#include "vorta/platform/test_files.h"
#include "vorta/platform/test_folder.h"
#include "vorta/platform/table.h"

namespace vorta {
namespace {

namespace fs = std::filesystem;

using testing::DriveC;

struct Fixture : ::testing::Test, testing::MainFormParts {
    // The FX-MINI3 scenario in a folder, its tables and input.txt, pointed at for reading.
    void mini3Scenario(const TestFolder& scenario) {
        testing::writeMini3Scenario(tables, scenario.path(), testing::mini3InputText());
        m.ScenarioFolder = scenario.path().string();
        m.InputFilePath = (scenario / "input.txt").string();
    }
};

using MainForm = Fixture;

TEST_F(MainForm, StartState) {
    DriveC c;
    startUp(m, form, tables);
    EXPECT_EQ(form.Caption, "Vorta Home Page");
    EXPECT_EQ(memo.lines, std::vector<std::string>{"Vorta Vesion 3.4, Dec 2012"});
    EXPECT_FALSE(memo.red);
    struct Box {
        CheckBox* box;
        const char* caption;
        bool checked, enabled, visible;
    };
    const Box boxes[] = {
        {&form.cbRecce, "Reconnaissance", false, true, true},
        {&form.cbSysAnalysis, "System Analysis", true, true, true},
        {&form.cbResOp, "Reservoir Operation", false, true, true},
        {&form.cbPlanning, "Future scenarios", false, true, true},
        {&form.cbGush, "Gush Forestry", true, true, true},
        {&form.cbGroundWater, "Ground water", false, true, true},
        {&form.cbWaterQuality, "Water quality", false, true, true},
        {&form.cbSaveDurCurves, "Save duration curves", true, true, true},
        {&form.cbHistGrowth, "Historical growth", false, true, true},
        {&form.cbAcruAff, "Acru Forestry (2009", false, false, true},
        {&form.cbAlienVeg, "Alien Veg", true, true, true},
        {&form.cbAlluviumOption, "Alluvium Option", false, true, false},
    };
    for (const Box& b : boxes) {
        EXPECT_EQ(b.box->caption, b.caption);
        EXPECT_EQ(b.box->checked(), b.checked) << b.caption;
        EXPECT_EQ(b.box->enabled, b.enabled) << b.caption;
        EXPECT_EQ(b.box->visible, b.visible) << b.caption;
    }
    EXPECT_FALSE(form.RunOptions.visible);
    EXPECT_EQ(form.RunOptions.caption, "Run Options");
    EXPECT_EQ(form.SimulationMode.caption, "Simulation Mode");
    EXPECT_EQ(form.RunDescription.caption, "Run Description");
    for (EditBox* e : {&form.Edit7, &form.Edit8, &form.Edit9, &form.Edit10, &form.Edit11, &form.Edit12}) {
        EXPECT_TRUE(e->text.empty());
        EXPECT_TRUE(e->visible);
    }
    EXPECT_FALSE(form.btnGlobalScenarios.visible);
    EXPECT_EQ(form.NewPrjName.hint, "Press enter to capture");
    for (Control* c : std::initializer_list<Control*>{&form.NewPrjName, &form.Edit1, &form.Edit5, &form.lbAreas,
                                                      &form.ListBox1, &form.CheckListBox1, &form.CheckListBox2,
                                                      &form.DirectoryListBox1, &form.FileListBox1})
        EXPECT_FALSE(c->visible);
    EXPECT_FALSE(m.OutputVisible);
}

TEST_F(MainForm, StartUpFillsTablesAndFoldersAndReadsNothing) {
    DriveC c;
    m.RunCount = 4;
    // These fields first get values that startUp must not keep, so the checks below fail if it
    // skips one of them.
    m.ScenarioModified = m.NewProjectFlag = m.NewProjectDefaults = m.HydrologyRead = true;
    m.EcoAltOption[0] = m.DailyMode = true;
    m.MonthVolumeFactor[7] = 0;
    startUp(m, form, tables);
    EXPECT_EQ(m.DataDrive, "c:\\");
    EXPECT_EQ(m.DataFolder, "vorta\\data");
    EXPECT_EQ(m.NationalHydroFolder, "c:\\wr2005");
    EXPECT_EQ(m.NationalReserveFolder, "c:\\ReserveSA");
    EXPECT_EQ(m.NationalTablePath, "c:\\vorta\\data");
    EXPECT_EQ(m.RunCount, 0);
    EXPECT_EQ(m.MonthVolumeFactor[7], 2.592);
    for (bool f : {m.ScenarioModified, m.NewProjectFlag, m.NewProjectDefaults, m.HydrologyRead, m.EcoAltOption[0],
                   m.DailyMode})
        EXPECT_FALSE(f);
    // Start-up points the national tables at c:\vorta\data but opens none. The folder is compared
    // with its real place under c.root(), so the mapping of c: is checked too.
    for (Table* t : tables.nationalTables()) {
        EXPECT_FALSE(t->isOpen()) << t->name();
        EXPECT_EQ(t->folder(), c.root() / "vorta" / "data") << t->name();
    }
    // the scenario tables are untouched
    for (Table* t : tables.scenarioTables()) EXPECT_TRUE(t->folder().empty()) << t->name();
    EXPECT_TRUE(fs::is_empty(c.root()));
}

// The handler leaves two things behind: a busy count raised without its end call, and
// StochasticRun set. runCommand must catch the exception, show its text once, bring the count from
// 1 back to 0 and clear the flag.
TEST_F(MainForm, FailingHandlerShowsOneBoxAndTheNextCommandRuns) {
    form.registerCommand("Boom1", [&] {
        ui.beginBusy();
        m.StochasticRun = true;
        throw std::runtime_error("I/O error 103");
    });
    int ran = 0;
    form.registerCommand("Fine1", [&] { ++ran; });
    EXPECT_FALSE(form.runCommand("Boom1"));
    EXPECT_EQ(ui.messages(), std::vector<std::string>{"I/O error 103"});
    EXPECT_EQ(ui.busyDepth(), 0);
    EXPECT_FALSE(m.StochasticRun);
    EXPECT_TRUE(form.runCommand("Fine1"));
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.busyDepth(), 0);
    // a command with no handler does nothing
    EXPECT_FALSE(form.runCommand("Unknown1"));
    EXPECT_FALSE(form.commandAvailable("Createnewnetwork1"));
    EXPECT_TRUE(form.commandAvailable("Exit1"));
}

TEST_F(MainForm, CheckBoxSignalsEveryChangeFromCodeOrClick) {
    std::vector<bool> seen;
    // Any handler set before is replaced, so this list records the signals. False to true adds
    // true, the repeat adds nothing, and the click flips the box back and adds false.
    form.cbGroundWater.onClick = [&] { seen.push_back(form.cbGroundWater.checked()); };
    form.cbGroundWater.setChecked(true);
    form.cbGroundWater.setChecked(true);  // no change, no signal
    form.click(form.cbGroundWater);
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    EXPECT_FALSE(m.GroundWater);
    form.cbRecce.setChecked(true);
    EXPECT_TRUE(m.Recce);
}

TEST_F(MainForm, KeyPressAndListClickReachTheirHandlers) {
    std::string seen;
    // The handler runs before the key joins the text: with "ab" in the box and 'c' pressed, it
    // gets the two apart. The view's event filter keeps the same order.
    form.Edit7.onKeyPress = [&](char key) { seen = form.Edit7.text + "|" + key; };
    form.Edit7.text = "ab";
    form.keyPress(form.Edit7, 'c');
    EXPECT_EQ(seen, "ab|c");
    form.ListBox1.items = {"Base", "Dry"};
    int clicked = -1;
    form.ListBox1.onClick = [&] { clicked = form.ListBox1.itemIndex; };
    form.listClick(form.ListBox1, 1);
    EXPECT_EQ(clicked, 1);
}

TEST_F(MainForm, ExitClosesTheWindowAndCloseRunsSaveDialog) {
    bool closed = false, saved = false;
    // The view fills this hook with its own close(); here a flag takes its place. The test calls
    // FormClose itself, as the view's close event does, and FormClose finds SaveDialog by its
    // command id.
    form.closeWindow = [&] { closed = true; };
    form.registerCommand("SaveDialog", [&] { saved = true; });
    EXPECT_TRUE(form.runCommand("Exit1"));
    EXPECT_TRUE(closed);
    form.FormClose();
    EXPECT_TRUE(saved);
}

TEST_F(MainForm, Error11TurnsTheLogRed) {
    // The node comes first and the channel second, while the log names the channel first; the text
    // argument appears in no line.
    form.Error11(3, 17, "ignored");
    EXPECT_TRUE(ui.logIsRed());
    EXPECT_TRUE(m.ErrorShown);
    EXPECT_EQ(ui.log(), (std::vector<std::string>{"Error at channel 17", "Cannot supply this channel from node 3",
                                                  "Check system connectivity"}));
}

// Clean-up belongs to the outermost command. Inner1 fails inside Outer1 and its message is shown,
// but the busy count stays at 1 and StochasticRun stays true until Outer1 ends. If Inner1 cleaned
// up too, the rest of Outer1 would run without its hourglass and with the flag lost. afterCommand
// follows the same rule, so two commands give one call.
TEST_F(MainForm, NestedCommandsLeaveTheOuterHourglassAlone) {
    int after = 0;
    form.boundary().afterCommand = [&] { ++after; };
    form.registerCommand("Inner1", [&] { throw std::runtime_error("inner"); });
    form.registerCommand("Outer1", [&] {
        BusyCursor busy(ui);
        m.StochasticRun = true;
        EXPECT_FALSE(form.runCommand("Inner1"));
        EXPECT_EQ(ui.busyDepth(), 1);
        EXPECT_TRUE(m.StochasticRun);
    });
    EXPECT_TRUE(form.runCommand("Outer1"));
    EXPECT_EQ(after, 1);
    EXPECT_EQ(ui.busyDepth(), 0);
    EXPECT_FALSE(m.StochasticRun);
    EXPECT_EQ(ui.messages(), std::vector<std::string>{"inner"});
}

TEST_F(MainForm, ProgramSetupReadsEditsAndWritesTheSettingsFile) {
    DriveC c;
    const fs::path dir = c.root() / "Program Files" / "Vorta";
    // The four lines are drive, data folder, hydrology folder and reserve folder, in that order;
    // their boxes are Edit2, Edit1, Edit3 and Edit4.
    testing::writeText(dir / "Vorta_V3.INI", "d:\\\r\nvorta\\projects\r\nd:\\wr90\r\nd:\\reserve\r\n");
    ui.onModal("frmPrgmSetup", [&] {
        EXPECT_EQ(form.frmPrgmSetup.Edit2.text, "d:\\");
        EXPECT_EQ(form.frmPrgmSetup.Edit1.text, "vorta\\projects");
        EXPECT_EQ(form.frmPrgmSetup.Edit4.text, "d:\\reserve");
        // The file's third line goes from d:\wr90 to e:\wr2005; the other three must be written
        // back as they were read.
        form.frmPrgmSetup.Edit3.text = "e:\\wr2005";
        return true;
    });
    form.ProgramSetup();
    EXPECT_EQ(ui.transcript(), std::vector<std::string>{"modal: frmPrgmSetup -> OK"});
    EXPECT_EQ(m.NationalHydroFolder, "e:\\wr2005");
    EXPECT_EQ(testing::readLines(dir / "Vorta_V3.INI"),
              (std::vector<std::string>{"d:\\", "vorta\\projects", "e:\\wr2005", "d:\\reserve"}));
    EXPECT_TRUE(ui.messages().empty());
}

TEST_F(MainForm, ProgramSetupStopsWhenTheSettingsFileIsMissing) {
    DriveC c;
    startUp(m, form, tables);
    // No settings file exists on the mapped drive, so ProgramSetup throws before its dialog opens.
    // runGuarded turns the exception into one message and false, and the folder startUp chose
    // stays in force.
    EXPECT_FALSE(form.runGuarded([&] { form.ProgramSetup(); }));
    for (const UiCall& call : ui.calls()) EXPECT_NE(call.kind, UiCall::Kind::RunModal);
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_NE(ui.messages()[0].find("Vorta_V3.INI"), std::string::npos);
    EXPECT_EQ(m.DataFolder, "vorta\\data");
}

TEST_F(MainForm, ProgramSetupThatCannotWriteFallsBack) {
    DriveC c;
    const fs::path dir = c.root() / "Program Files" / "Vorta";
    testing::writeText(dir / "Vorta_V3.INI", "d:\\\nx\ny\nz\n");
    // the rename over the settings file fails when the file is a folder's stand-in
    ui.onModal("frmPrgmSetup", [&] {
        // The callback runs between the read and the write, so the read succeeds and the write
        // meets a non-empty folder at the file's path.
        fs::remove(dir / "Vorta_V3.INI");
        fs::create_directories(dir / "Vorta_V3.INI" / "busy");
        return true;
    });
    form.ProgramSetup();
    EXPECT_EQ(ui.messages(),
              std::vector<std::string>{"The file c:\\Program Files\\Vorta\\Vorta_V3.INI could not be written."});
    EXPECT_EQ(m.DataDrive, "c:\\");
    EXPECT_EQ(m.DataFolder, "vorta\\data");
    EXPECT_EQ(m.NationalHydroFolder, "wr2005");
    EXPECT_EQ(m.NationalReserveFolder, "ReserveSA");
}

TEST_F(MainForm, ReadingAScenarioShowsItsTitlesAndYears) {
    TestFolder scenario("main_form_read");
    mini3Scenario(scenario);
    ASSERT_TRUE(form.Readdata1());
    EXPECT_EQ(form.Edit7.text, "Mini three-node scenario");
    EXPECT_EQ(form.Edit10.text, "End year = 1922");
    EXPECT_EQ(form.Edit11.text, "1920");
    EXPECT_EQ(form.Edit12.text, "1922");
    EXPECT_EQ(m.SysDefChannelCount, 5);
}

// "Future scenarios" ticked, option "Fixed": the read loads the fixed rates itself (row 2 of
// FutureDemands, "Urban" 5.0) and the growth files, though the planning window never opened.
TEST_F(MainForm, ReadingAPlanningScenarioLoadsItsGrowth) {
    TestFolder scenario("main_form_growth");
    mini3Scenario(scenario);
    std::ofstream(scenario / "Future.txt") << "3\nFixed\n";
    Table& rates = tables.table("FutureDemands");
    rates.open();
    // Two different rates show that the row number becomes the index: row 1 gives
    // FutureGrowthUrban[1] = 1.0, row 2 gives FutureGrowthUrban[2] = 5.0.
    for (double urban : {1.0, 5.0}) {
        rates.append();
        rates.field("Urban").setFloat(urban);
        rates.post();
    }
    rates.close();
    m.FutureFilePath = (scenario / "Future.txt").string();
    m.Planning = true;
    ASSERT_TRUE(form.Readdata1());
    EXPECT_EQ(m.PlanningOption, "Fixed");
    EXPECT_EQ(m.FutureGrowthUrban[2], 5.0);
    EXPECT_EQ(m.FutureGrowthUrban[1], 1.0);
    // no growth files: every node is named once and grows nothing
    std::vector<std::string> missing;
    // NodeCount and the names come from the read, so this list is built after it. A missing file
    // costs one message and leaves the factor at 100.0, which means no growth; the comparison
    // below also fails on a repeated, extra or reordered message.
    for (int k = 1; k <= m.NodeCount; ++k) {
        missing.push_back(m.ScenarioFolder + "\\Future\\" + m.NodeNames[k] + ".FGR is missing");
        EXPECT_EQ(m.UserGrowthUrban(k, 1), 100.0);
    }
    EXPECT_EQ(ui.messages(), missing);
    for (const UiCall& c : ui.calls()) EXPECT_NE(c.kind, UiCall::Kind::RunModal);
}

}  // namespace
}  // namespace vorta
