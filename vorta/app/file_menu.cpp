// The main window's File menu: projects, scenarios, saving and closing.

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "common/paths.h"
#include "vorta/app/main_form.h"
#include "vorta/model/scenario_copy.h"
#include "vorta/model/scenario_file_writer.h"
#include "vorta/model/scenario_tables.h"
#include "vorta/platform/float_text.h"
#include "vorta/platform/text_writer.h"

namespace vorta {

namespace {

namespace fs = std::filesystem;

// The key-press handlers act on this key alone; others just leave the text being typed.
constexpr char kEnter = '\r';

// Clears columns 0 to lastColumn, cut to the width of the array. A row outside the array is
// ignored, so callers can pass counts larger than what has been allocated.
void zeroRow(Array2<double>& a, int row, int lastColumn) {
    const int last = std::min(lastColumn, static_cast<int>(a.cols()) - 1);
    if (row < 0 || static_cast<std::size_t>(row) >= a.size()) return;
    for (int i = 0; i <= last; ++i) a[row][i] = 0;
}

// Copies a template file over any file there; a missing source, or a copy that fails, is
// passed over without a word.
void copyIfPresent(const std::string& from, const std::string& to) {
    // Both paths go through toHost, so a folder already on disk in another case is reused instead
    // of a second one being made beside it.
    const fs::path source = common::toHost(from);
    const fs::path target = common::toHost(to);
    std::error_code ec;
    if (!fs::is_regular_file(source, ec)) return;
    common::createFolders(target.parent_path());
    fs::copy_file(source, target, fs::copy_options::overwrite_existing, ec);
}

std::vector<std::string> subFolders(const std::string& folder) {
    std::error_code ec;
    const fs::path host = common::toHost(folder);
    // A data folder that does not exist yet gives an empty list, not an error.
    if (!fs::is_directory(host, ec)) return {};
    return common::listFolder(host, common::EntryKind::Folders);
}

void makeFolder(const std::string& folder) { common::createFolders(common::toHost(folder)); }

// The project's name from a name box; a refused one is shown and nothing is made.
bool acceptedName(Ui& ui, const std::string& name) {
    try {
        // Called only for its exception; the returned copy of the name is not needed.
        common::safeName(name);
        return true;
    } catch (const common::NameError& e) {
        ui.message(e.what());
        return false;
    }
}

// The state the previous scenario left in the results and channel slots.
void clearScenarioState(Model& m) {
    // Sizes as int, to compare with the model's counts. The loops stop at whichever ends first, so
    // arrays that have not been sized yet are left alone.
    const auto rows = [](const auto& a) { return static_cast<int>(a.size()); };
    for (int k = 1; k <= m.NodeCount && k < rows(m.NodeNames); ++k) {
        for (Array1<double>* a : {&m.NodeMARPresent, &m.NodeEcoMean, &m.NodeNaturalIncMAR, &m.NodeIncFileMAR,
                                  &m.NodeNaturalMAR, &m.NodeReturnMean, &m.NodeUrbanRunoffMean})
            (*a)[k] = 0;
        m.NodeHasReserve[k] = false;
        // Slot 0 is not touched; the channel slots are cleared from 1 to 10.
        for (int s = 1; s <= 10; ++s) m.NodeInChannels[k][s] = m.NodeOutChannels[k][s] = 0;
        for (Array2<double>* a : {&m.NodeSpill, &m.NodeOutflow, &m.NodeAffReduction}) zeroRow(*a, k, m.MonthCount);
        zeroRow(m.DemandByType, k, 11);
        zeroRow(m.SupplyByType, k, 11);
    }
    // Starts at row 0, unlike the node and channel loops, which start at 1.
    for (int mo = 0; mo < rows(m.MonthlyDurTable); ++mo) zeroRow(m.MonthlyDurTable, mo, 100);
    for (int c = 1; c <= m.ChannelCount && c < rows(m.ChannelFileName); ++c) m.ChannelFileName[c].clear();
}

}  // namespace

std::string TMainForm::dataFolderText() const { return common::joinText(m_.DataDrive, m_.DataFolder); }

void TMainForm::NewProject1() {
    clearScenarioState(m_);
    // The casts bring the different control types to one pointer type, which the braced list needs
    // for its element type to be deduced.
    for (Control* c : {static_cast<Control*>(&CheckListBox1), static_cast<Control*>(&CheckListBox2),
                       static_cast<Control*>(&lbAreas), static_cast<Control*>(&ListBox1), &lblSelectProject,
                       &lblSelectRun, &RunOptions, &btnGlobalScenarios, static_cast<Control*>(&Memo1)})
        c->visible = false;
    for (const char* id : {"Saveas1", "Setupdatafiles1", "Edit1", "Utilities1", "Run1", "SaveData1"})
        Menu.setEnabled(id, false);
    lblProjectName.visible = true;
    NewPrjName.visible = true;
    // AssignInput reads this flag after a scenario has been read and then writes the default
    // files; SelectProject clears it again.
    m_.NewProjectDefaults = true;
}

void TMainForm::StartNewProject(EditBox& box, char key) {
    // The name follows the box on every key, while the folders are made only on Enter and only for
    // an accepted name.
    m_.ProjectName = box.text;
    if (key != kEnter) return;
    if (!acceptedName(ui_, m_.ProjectName)) return;
    box.bold = true;
    // The folder texts build on one another, project first, then Hydro and Input, then the
    // scenario, so the order of these assignments matters.
    m_.ProjectFolder = common::joinText(dataFolderText(), m_.ProjectName);
    makeFolder(m_.ProjectFolder);
    m_.HydroFolder = common::joinText(m_.ProjectFolder, "Hydro");
    // The empty entry makes the Hydro folder itself before the folders inside it.
    for (const char* sub : {"", "Historical", "Reserves", "Future"}) makeFolder(common::joinText(m_.HydroFolder, sub));
    m_.InputFolder = common::joinText(m_.ProjectFolder, "Input");
    for (const char* sub : {"Input", "Output", "StHydro", "StOutput", "Plots"})
        makeFolder(common::joinText(m_.ProjectFolder, sub));
    m_.ScenarioFolder = common::joinText(m_.InputFolder, "Basescenario");
    for (const char* sub : {"", "Curtailments", "Future", "Historical"})
        makeFolder(common::joinText(m_.ScenarioFolder, sub));

    const std::string data = dataFolderText();
    // Copied after the folders exist: "Sthydro" here is resolved to the "StHydro" made above, and
    // "curtailments" below to "Curtailments".
    copyIfPresent(common::joinText(data, "StochInput.dat"), m_.ProjectFolder + "\\Sthydro\\StochInput.dat");
    copyIfPresent(common::joinText(data, "Future.txt"), m_.ScenarioFolder + "\\Future.txt");
    // This one goes to the data folder, not to the new project, so it is common to the projects
    // there.
    copyIfPresent("c:\\vorta\\data\\Unitdem.dat", common::joinText(data, "hydro\\Unitdem.dat"));
    copyIfPresent("c:\\vorta\\data\\default.txt", m_.ScenarioFolder + "\\curtailments\\default.txt");

    Edit1.visible = false;
    // In this mode the set-up goes on by itself, so the box for the node count is not shown.
    if (m_.QuatNetworkMode) {
        projectSetUp->AutoSetUp2(*this);
        return;
    }
    Edit5.text = std::to_string(m_.NodeCount);
    Edit5.visible = true;
    lblNodeCount.visible = true;
}

void TMainForm::SelectProject() {
    CheckListBox1.visible = CheckListBox2.visible = false;
    lblProjectName.visible = false;
    NewPrjName.visible = false;
    // Undoes what NewProject1 may have set; otherwise opening an existing project would write
    // default files into its scenario.
    m_.NewProjectDefaults = false;
    lbAreas.visible = true;
    lblSelectProject.visible = true;
    // Every folder directly under the data folder is a project.
    lbAreas.items = subFolders(dataFolderText());
    lbAreas.itemIndex = -1;
}

void TMainForm::SelectInputFile() {
    // A click can arrive with nothing selected, or with an index left from a longer list; both are
    // ignored.
    if (lbAreas.itemIndex < 0 || static_cast<std::size_t>(lbAreas.itemIndex) >= lbAreas.items.size()) return;
    m_.HydrologyRead = false;
    lblSelectRun.visible = true;
    ListBox1.visible = true;
    Menu.setEnabled("Setupdatafiles1", true);
    ListBox1.items.clear();
    ListBox1.itemIndex = -1;

    m_.ProjectName = lbAreas.items[static_cast<std::size_t>(lbAreas.itemIndex)];
    m_.ProjectFolder = common::joinText(dataFolderText(), m_.ProjectName);
    // These three end in a backslash, while StartNewProject stores them without one. joinText
    // accepts either form, so later code should join through it.
    m_.InputFolder = m_.ProjectFolder + "\\Input\\";
    m_.OutputFolder = m_.ProjectFolder + "\\Output\\";
    m_.HydroFolder = m_.ProjectFolder + "\\Hydro\\";
    // Each folder directly under Input is offered as a scenario.
    ListBox1.items = subFolders(m_.InputFolder);
}

void TMainForm::AssignInput() {
    if (ListBox1.itemIndex < 0 || static_cast<std::size_t>(ListBox1.itemIndex) >= ListBox1.items.size()) return;
    RunOptions.visible = true;
    btnGlobalScenarios.visible = true;
    // Lives until the method returns, the early return after a failed read included.
    BusyCursor busy(ui_);

    m_.ScenarioName = ListBox1.items[static_cast<std::size_t>(ListBox1.itemIndex)];
    m_.ScenarioFolder = common::joinText(m_.InputFolder, m_.ScenarioName);
    m_.InputFilePath = common::joinText(m_.ScenarioFolder, "input.txt");
    m_.CurtailmentFolder = common::joinText(m_.ScenarioFolder, "Curtailments");
    m_.FutureFilePath = common::joinText(m_.ScenarioFolder, "Future.txt");
    AssignScenarioTables(m_, tables_);

    Memo1.visible = true;
    ui_.logClear();
    // Another scenario replaces the open one; nothing of it is saved on the way, and until the
    // new one has read nothing may save it or work on it.
    m_.ScenarioModified = false;
    for (const char* id : {"SaveData1", "Saveas1", "Edit1", "Utilities1", "Run1"}) Menu.setEnabled(id, false);
    // A failed read leaves all five menu entries disabled, so the partly read scenario cannot be
    // saved or run from them.
    if (!Readdata1()) return;
    Menu.setEnabled("Saveas1", true);
    Menu.setEnabled("SaveData1", true);
    if (m_.NewProjectDefaults) {
        projectSetUp->WriteDefaultFiles(*this);
        projectSetUp->WR90Capture(*this);
    }
    m_.ScenarioOutputFolder = common::joinText(m_.OutputFolder, m_.ScenarioName);
    makeFolder(m_.ScenarioOutputFolder);
    for (const char* id : {"Edit1", "Utilities1", "Run1"}) Menu.setEnabled(id, true);
    // setChecked runs nothing when the state does not change, so a box that is already ticked
    // needs the direct call. Ticking it runs its click handler instead.
    if (cbSysAnalysis.checked()) SetSysAnalysis();
    else cbSysAnalysis.setChecked(true);
}

// Writes without asking whether anything changed, unlike SaveDialog.
void TMainForm::Save() { WriteInputFile(m_); }

void TMainForm::SaveDialog() {
    // A scenario whose reading failed is not written, since the incomplete model would replace the
    // data in its file.
    if (m_.ScenarioModified && !m_.ScenarioReadFailed) WriteInputFile(m_);
}

void TMainForm::RunEdit() {
    TfrmRunSettings& d = frmRunSettings;
    d.Edit1.text = m_.ScenarioName;
    EditBox* titles[] = {&d.Edit2, &d.Edit3, &d.Edit4, &d.Edit5};
    // RunTitles is used from index 1 and the box array from 0, hence k - 1: title 1 goes to Edit2
    // and title 4 to Edit5.
    for (int k = 1; k <= 4; ++k) titles[k - 1]->text = m_.RunTitles[k];
    d.Edit6.text = std::to_string(m_.StartYear);
    d.Edit7.text = std::to_string(m_.EndYear);
    d.Edit8.text.clear();
    d.Memo1.clear();

    // The dialog's titles and years belong to the new scenario only.
    const auto keptTitles = m_.RunTitles;
    const int keptStart = m_.StartYear, keptEnd = m_.EndYear;
    // Reads newScenarioMade_ when it is called, not when it is defined, so it sees what
    // SaveRunSettings did while the dialog was open.
    const auto restoreUnlessMade = [&] {
        if (newScenarioMade_) return;
        m_.RunTitles = keptTitles;
        m_.StartYear = keptStart;
        m_.EndYear = keptEnd;
    };
    // Must be cleared before the dialog opens; a value left from an earlier run would keep the
    // edited titles and years in the open scenario.
    newScenarioMade_ = false;
    try {
        ui_.runModal(TfrmRunSettings::WindowName);
    } catch (...) {
        // The old values go back before the exception travels on, so a failure in the dialog
        // leaves the open scenario's settings as they were.
        restoreUnlessMade();
        throw;
    }
    restoreUnlessMade();
    if (!newScenarioMade_) return;
    // The list shows the new scenario.
    const int project = lbAreas.itemIndex;
    if (project >= 0) {
        // Refills the scenario list and drops its selection, so the new scenario has to be looked
        // up afterwards. If its name is not found, nothing stays selected.
        SelectInputFile();
        const auto it = std::find(ListBox1.items.begin(), ListBox1.items.end(), m_.ScenarioName);
        if (it != ListBox1.items.end()) ListBox1.itemIndex = static_cast<int>(it - ListBox1.items.begin());
    }
}

void TMainForm::SaveRunSettings() {
    TfrmRunSettings& d = frmRunSettings;
    d.Memo1.clear();
    d.Memo1.add("Saving new scenario");
    // Cut to 70 characters before it is checked, so the name checked is the name used. An empty
    // box ends the command without a message.
    const std::string name = d.Edit8.text.substr(0, 70);
    if (name.empty()) return;
    // Checked before the model is touched, so a refused name changes neither titles nor years.
    const std::string problem = newScenarioNameProblem(m_, name);
    if (!problem.empty()) {
        ui_.message(problem);
        return;
    }
    const EditBox* titles[] = {&d.Edit2, &d.Edit3, &d.Edit4, &d.Edit5};
    for (int k = 1; k <= 4; ++k) m_.RunTitles[k] = titles[k - 1]->text;
    m_.StartYear = strToInt(d.Edit6.text);
    m_.EndYear = strToInt(d.Edit7.text);
    // Set after both years are converted: if a conversion throws, the flag stays down and RunEdit
    // puts the old titles and years back.
    newScenarioMade_ = true;
    CreateScenarioCopy(m_, tables_, name);
}

void TMainForm::SelectSetUp() {
    lbAreas.color = "clRed";
    // Makes the next AssignInput write the default files, even for a project picked from the list.
    m_.NewProjectDefaults = true;
}

// Nothing here ends the busy state; the afterCommand hook that Application installs does so when
// the outermost command finishes.
void TMainForm::cbAreaCloseUp() { ui_.beginBusy(); }

void TMainForm::endyear2(char key) {
    if (key != kEnter) return;
    lblNodeCount.visible = true;
    Edit5.visible = true;
}

void TMainForm::Populate() {
    std::string scratch;
    for (int k = 1; k <= m_.NodeCount && k < static_cast<int>(m_.NodeNames.size()); ++k) scratch = m_.NodeNames[k];
}

// Takes the name from its own box and makes all the folders in one step, without copying template
// files. The check comes first, so a refused name leaves the open project's name and folder in
// place.
void TMainForm::NewProject2() {
    const std::string name = NewPrjName.text;
    if (!acceptedName(ui_, name)) return;
    m_.ProjectName = name;
    m_.ProjectFolder = common::joinText(dataFolderText(), name);
    for (const char* sub : {"", "Hydro", "Input", "Input\\Curtailments", "Output", "StHydro", "StOutput", "Plots"})
        makeFolder(common::joinText(m_.ProjectFolder, sub));
    ui_.logLine("New project created");
    m_.NodeCount = 1;
    // Runs after the folders are made, because the list is built from what is on disk.
    WriteProjectList();
}

// Rewrites both files in full from the folders found. projects.dat starts with the number of
// projects, then has one name per line; directory.dat has only the names.
void TMainForm::WriteProjectList() {
    const std::string data = dataFolderText();
    const std::vector<std::string> projects = subFolders(data);
    TextWriter list(common::toHost(common::joinText(data, "projects.dat")));
    list.writeInt(static_cast<long long>(projects.size()));
    list.writeLn();
    for (const std::string& p : projects) {
        list.write(p);
        list.writeLn();
    }
    list.close();
    TextWriter directory(common::toHost(common::joinText(data, "directory.dat")));
    for (const std::string& p : projects) {
        // Names here are cut to 25 characters, so two long names with the same beginning look
        // alike; projects.dat keeps them whole.
        directory.write(p.substr(0, 25));
        directory.writeLn();
    }
    directory.close();
}

}  // namespace vorta
