/*
 * Wires the main window to the model: the constructor ties check boxes to model flags and connects
 * commands and control events to their handlers. Input enters through runCommand, click, keyPress,
 * textChanged and listClick, which all pass through runGuarded and so through one command
 * boundary. Commands are looked up by id in a map, which lets closing the window use the same
 * route as a menu item. Reading a scenario goes the other way and fills the edit boxes from the
 * model.
 */
#include "vorta/app/main_form.h"

#include <string>
#include <utility>

#include "vorta/model/scenario_file_reader.h"

namespace vorta {

namespace {

// The box keeps the address of the model's flag, so the model must outlive the window.
void bind(CheckBox& box, const char* caption, bool& flag) {
    box.caption = caption;
    box.flag = &flag;
}

void hide(Control& c) { c.visible = false; }

}  // namespace

// The handlers set here capture this, so a copied window would have handlers acting on the first
// one; the class forbids copying.
TMainForm::TMainForm(Model& m, DataModule& tables, Ui& ui, LogMemo& memo, WindowRegistry& windows)
    : Memo1(memo), Menu(buildMainMenu()), m_(m), tables_(tables), ui_(ui), windows_(windows), boundary_(m, ui) {
    Memo1.lines = {"Vorta Vesion 3.4, Dec 2012"};

    bind(cbRecce, "Reconnaissance", m.Recce);
    bind(cbSysAnalysis, "System Analysis", m.SysAnalysis);
    bind(cbResOp, "Reservoir Operation", m.ResOp);
    bind(cbPlanning, "Future scenarios", m.Planning);

    bind(cbGush, "Gush Forestry", m.GushForestry);
    bind(cbGroundWater, "Ground water", m.GroundWater);
    bind(cbWaterQuality, "Water quality", m.WaterQuality);
    bind(cbSaveDurCurves, "Save duration curves", m.SaveDurationCurves);
    bind(cbHistGrowth, "Historical growth", m.HistoricalGrowth);
    bind(cbAcruAff, "Acru Forestry (2009", m.AcruForestry);
    bind(cbAlienVeg, "Alien Veg", m.AlienVeg);
    bind(cbAlluviumOption, "Alluvium Option", m.AlluviumOption);
    cbAcruAff.enabled = false;
    hide(cbAlluviumOption);
    hide(RunOptions);

    // The boxes and lists of project, scenario and network set-up wait hidden until used.
    hide(btnGlobalScenarios);
    NewPrjName.hint = "Press enter to capture";
    for (EditBox* e : {&NewPrjName, &Edit1, &Edit5}) hide(*e);
    lbAreas.sorted = true;
    for (ListBox* l : {&lbAreas, &ListBox1, &CheckListBox1, &CheckListBox2, &DirectoryListBox1, &FileListBox1})
        hide(*l);

    // FormRunSteps holds a reference to Menu, and the simulation command dereferences runSteps
    // when it runs, so this object must stay set for the life of the window.
    runSteps = std::make_unique<FormRunSteps>(Menu);
    registerCommand("Exit1", [this] { Exit1Click(); });
    registerCommand("Historicsimulation1", [this] { SendToSimulate(); });

    for (Control* c : {&lblProjectName, &lblNodeCount, &lblSelectProject, &lblSelectRun}) hide(*c);
    registerCommand("NewProject1", [this] { NewProject1(); });
    registerCommand("Selectexisitingproject1", [this] { SelectProject(); });
    registerCommand("Saveas1", [this] { RunEdit(); });
    registerCommand("SaveData1", [this] { Save(); });
    registerCommand("SaveDialog", [this] { SaveDialog(); });
    NewPrjName.onKeyPress = [this](char key) { StartNewProject(NewPrjName, key); };
    Edit1.onKeyPress = [this](char key) { StartNewProject(Edit1, key); };
    // projectSetUp is looked up when the key arrives, so steps plugged in after construction are
    // the ones used.
    Edit5.onKeyPress = [this](char key) { projectSetUp->NewProjNN2(*this, key); };
    lbAreas.onClick = [this] { SelectInputFile(); };
    ListBox1.onClick = [this] { AssignInput(); };
    frmRunSettings.SaveRunSettings = [this] { SaveRunSettings(); };

    cbRecce.onClick = [this] { SetRecce(); };
    cbSysAnalysis.onClick = [this] { SetSysAnalysis(); };
    cbResOp.onClick = [this] { SetResOps(); };
    cbPlanning.onClick = [this] { SetPlanning(); };
    // A title follows every change of its box, so it never lacks the last key.
    EditBox* titles[] = {&Edit7, &Edit8, &Edit9, &Edit10};
    // k counts from 1 to match RunTitles, while the array counts from 0: Edit7 holds title 1 and
    // Edit10 title 4. The captured box refers to the member control, so it stays valid after this
    // local array is gone.
    for (int k = 1; k <= 4; ++k) {
        EditBox& box = *titles[k - 1];
        box.onKeyPress = [this, k, &box](char) { editdescr(k, box); };
        box.onChange = [this, k, &box] { editdescr(k, box); };
    }
}

void TMainForm::registerCommand(const std::string& id, std::function<void()> handler) {
    // Registering an id again replaces its earlier handler.
    commands_[id] = std::move(handler);
}

// runCommand does not ask this, so a greyed command still runs when it is called by id.
bool TMainForm::commandAvailable(const std::string& id) const {
    const MenuItem* item = Menu.find(id);
    return item && item->enabled && hasCommand(id);
}

bool TMainForm::runGuarded(const std::function<void()>& handler) { return boundary_.run(handler); }

bool TMainForm::runCommand(const std::string& id) {
    auto it = commands_.find(id);
    if (it == commands_.end()) return false;
    // a copy: a handler may register commands while it runs
    std::function<void()> handler = it->second;
    return runGuarded(handler);
}

void TMainForm::click(CheckBox& box) {
    runGuarded([&box] { box.setChecked(!box.checked()); });
}

void TMainForm::keyPress(EditBox& box, char key) {
    runGuarded([&box, key] {
        if (box.onKeyPress) box.onKeyPress(key);
    });
}

void TMainForm::textChanged(EditBox& box, const std::string& text) {
    runGuarded([&box, &text] {
        // The text is stored before the event fires, because the title handlers read it from the
        // box.
        box.text = text;
        if (box.onChange) box.onChange();
    });
}

void TMainForm::listClick(ListBox& list, int index) {
    runGuarded([&list, index] {
        // The index is set first, since onClick takes no argument and a handler can learn the
        // choice only from the list.
        list.itemIndex = index;
        if (list.onClick) list.onClick();
    });
}

void TMainForm::FormCreate() { m_.OutputVisible = false; }

void TMainForm::Exit1Click() {
    if (closeWindow) closeWindow();
}

void TMainForm::FormClose() {
    // The result of the command is dropped, so a save that fails does not hold up closing here.
    if (hasCommand("SaveDialog")) runCommand("SaveDialog");
}

// The qualified name picks the free function; unqualified, the name would find this member
// instead.
void TMainForm::SendToSimulate() { vorta::SendToSimulate(m_, tables_, ui_, *runSteps); }

void TMainForm::Error11(int node, int channel, const std::string&) {
    m_.ErrorShown = true;
    ui_.errorLog({"Error at channel " + std::to_string(channel),
                  "Cannot supply this channel from node " + std::to_string(node), "Check system connectivity"});
}

bool TMainForm::Readdata1() {
    // The callback copies titles and years from the model into the boxes. It sets text directly
    // and not through textChanged, so no onChange fires and nothing is written back to the model.
    ScenarioReadServices services{tables_, ui_, formOpsError, *scenarioReaders, [this] {
                                      EditBox* titles[] = {&Edit7, &Edit8, &Edit9, &Edit10};
                                      for (int k = 1; k <= 4; ++k) titles[k - 1]->text = m_.RunTitles[k];
                                      Edit11.text = std::to_string(m_.StartYear);
                                      Edit12.text = std::to_string(m_.EndYear);
                                  }};
    return vorta::Readdata1(m_, services);
}

}  // namespace vorta
