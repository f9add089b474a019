#pragma once
// The main window "Vorta Home Page": its controls' state, its menu, and the handlers that act on
// the model. Later issues add their handlers with registerCommand or by setting a control's event.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "vorta/app/command_boundary.h"
#include "vorta/app/controls.h"
#include "vorta/app/menu_tree.h"
#include "vorta/app/program_readers.h"
#include "vorta/app/project_set_up_steps.h"
#include "vorta/app/run_settings.h"
#include "vorta/app/window_registry.h"
#include "vorta/model/data_module.h"
#include "vorta/model/model.h"
#include "vorta/model/ops_error_screen.h"
#include "vorta/platform/ui.h"
#include "vorta/simulation/run_driver.h"

namespace vorta {

// The settings dialog frmPrgmSetup "Program Setup".
struct TfrmPrgmSetup {
    TfrmPrgmSetup() {
        Edit2.caption = "Drive";
        Edit1.caption = "Project Files";
        Edit3.caption = "WR90 Files";
        Edit4.caption = "Reserve Files";
    }
    EditBox Edit2, Edit1, Edit3, Edit4;
};

// The run's steps as the main window supplies them: the menu items a run makes available are
// enabled in its menu; the other steps stay null until the parts that fill them override them.
class FormRunSteps : public RunDriverSteps {
public:
    explicit FormRunSteps(MenuTree& menu) : menu_(menu) {}
    void enableMenuItem(const std::string& id) override { menu_.setEnabled(id, true); }

private:
    MenuTree& menu_;
};

// Where the settings file lies; nothing in the running program reads it on its own.
inline constexpr const char* kSettingsFile = "c:\\Program Files\\Vorta\\Vorta_V3.INI";

class TMainForm {
public:
    TMainForm(Model& m, DataModule& tables, Ui& ui, LogMemo& memo, WindowRegistry& windows);
    TMainForm(const TMainForm&) = delete;
    TMainForm& operator=(const TMainForm&) = delete;

    Model& model() { return m_; }
    DataModule& tables() { return tables_; }
    Ui& ui() { return ui_; }
    WindowRegistry& windows() { return windows_; }

    // ---- controls ------------------------------------------------------------------------
    std::string Caption = "Vorta Home Page";
    std::string Color = "clBtnFace";
    LogMemo& Memo1;
    Control SimulationMode = captioned("Simulation Mode");
    CheckBox cbRecce, cbSysAnalysis, cbResOp, cbPlanning;
    Control RunDescription = captioned("Run Description");
    EditBox Edit7, Edit8, Edit9, Edit10, Edit11, Edit12;
    Control RunOptions = captioned("Run Options");
    CheckBox cbGush, cbGroundWater, cbWaterQuality, cbSaveDurCurves, cbHistGrowth, cbAcruAff,
        cbAlienVeg, cbAlluviumOption;
    Control btnGlobalScenarios = captioned("Edit Global Scenarios");
    EditBox NewPrjName, Edit1, Edit5;
    Control lblProjectName = captioned("Enter Project name");
    Control lblNodeCount = captioned("Number of nodes");
    Control lblSelectProject = captioned("Select Project");
    Control lblSelectRun = captioned("Select Run");
    ListBox lbAreas, ListBox1, CheckListBox1, CheckListBox2;
    ListBox DirectoryListBox1, FileListBox1;
    MenuTree Menu;
    TfrmPrgmSetup frmPrgmSetup;
    TfrmRunSettings frmRunSettings;
    // Filled by the supply check, shown through the Ui.
    TformOpsError formOpsError;
    // The readers of the simulation's data that reading a scenario calls: the program's set,
    // whose members not yet built do nothing.
    ScenarioReaders* scenarioReaders = &programReaders_;
    // The steps of a new project's set-up and default data; each does nothing until plugged in.
    ProjectSetUpSteps* projectSetUp = &noSetUp_;

    // ---- commands ------------------------------------------------------------------------
    void registerCommand(const std::string& id, std::function<void()> handler);
    bool hasCommand(const std::string& id) const { return commands_.count(id) != 0; }
    // Enabled in the menu and with a handler; a view greys every other item.
    bool commandAvailable(const std::string& id) const;
    // Runs a command's handler inside the command boundary; false when it failed or has none.
    bool runCommand(const std::string& id);
    // Any handler inside the command boundary (clicks, key presses, list choices).
    bool runGuarded(const std::function<void()>& handler);
    void click(CheckBox& box);
    void keyPress(EditBox& box, char key);
    // The user changed the box's text (after the key press of the change).
    void textChanged(EditBox& box, const std::string& text);
    void listClick(ListBox& list, int index);

    CommandBoundary& boundary() { return boundary_; }

    // The view's part in closing the window (set by the view).
    std::function<void()> closeWindow;

    // ---- handlers of this window ---------------------------------------------------------
    void FormCreate();
    void Exit1Click();
    // Runs when the window closes; later issues register "SaveDialog".
    void FormClose();
    // Reports a channel that its node cannot supply; nothing calls it.
    void Error11(int node, int channel, const std::string& unused);
    // The settings file and its dialog; reached by no menu item.
    void ReadINIFiles();
    void ProgramSetup();
    // Reads the scenario of InputFilePath and shows its titles and years in Edit7..Edit12;
    // false when input.txt did not read and the scenario is not loaded.
    bool Readdata1();
    // Run > "Historic simulation".
    void SendToSimulate();
    std::unique_ptr<FormRunSteps> runSteps;

    // ---- File menu: projects and scenarios -----------------------------------------------
    void NewProject1();
    void StartNewProject(EditBox& box, char key);
    void SelectProject();
    void SelectInputFile();
    void AssignInput();
    void Save();
    void RunEdit();
    void SaveRunSettings();
    void SaveDialog();
    // Bound to no control or item.
    void SelectSetUp();
    void cbAreaCloseUp();
    void endyear2(char key);
    void Populate();
    void NewProject2();
    void WriteProjectList();

    // ---- run modes and run description -----------------------------------------------------
    void SetRecce();
    void SetSysAnalysis();
    void SetResOps();
    void SetPlanning();
    void editdescr(int k, const EditBox& box);

private:
    std::string dataFolderText() const;

    ProgramReaders programReaders_;
    ProjectSetUpSteps noSetUp_;
    // While the run-settings dialog is up: whether its save made a new scenario.
    bool newScenarioMade_ = false;
    Model& m_;
    DataModule& tables_;
    Ui& ui_;
    WindowRegistry& windows_;
    CommandBoundary boundary_;
    std::map<std::string, std::function<void()>> commands_;
};

}  // namespace vorta
