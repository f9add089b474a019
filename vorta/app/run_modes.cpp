// The four run modes of the main window and the run-description boxes.

#include <stdexcept>
#include <string>
#include <vector>

#include "vorta/app/main_form.h"

namespace vorta {

namespace {

using Path = std::vector<std::string>;
using Paths = std::vector<Path>;

// What a mode shows and hides; items it does not name keep their state.
struct ModeItems {
    // Each path lists captions from the top menu down, such as {"Edit", "Demands", "Current"}.
    // Naming a child does not touch its parent, so a parent that must change needs a path of its
    // own.
    Paths shown, hidden;
    bool ruleSelection;  // the channel editor's restriction-rule selection
};

// The left list is taken by value, so a chain of + keeps appending to one list. Duplicates stay
// in, which is harmless because the same flag is only set again.
Paths operator+(Paths a, const Paths& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// With parent {"Edit"} and children "Dams" and "Hydrology" this gives {"Edit", "Dams"} and
// {"Edit", "Hydrology"}. The parent itself is not in the result.
Paths under(const Path& parent, const std::vector<std::string>& children) {
    Paths out;
    for (const std::string& child : children) {
        Path p = parent;
        p.push_back(child);
        out.push_back(p);
    }
    return out;
}

const Path kEdit = {"Edit"};
const Path kRestore = {"File", "Restore Defaults"};
const Path kWaterUse = {"Edit", "Water Use database"};
const Path kPlots = {"Output", "Plot flows"};

// Gives the "Restore Defaults" item, its eight children common to the callers and the extra ones
// of a mode. Captions must match exactly, including the space at the end of "Historical growth ".
Paths restoreItems(const std::vector<std::string>& extra) {
    std::vector<std::string> names = {"All", "WR2005 hydrology", "WR2005 Rainfall", "Afforestation",
                                      "Dryland Sugar", "Diffuse Irrigation", "Diffuse Rural use", "Alien vegetation"};
    names.insert(names.end(), extra.begin(), extra.end());
    return Paths{kRestore} + under(kRestore, names);
}

// The Edit items of System Analysis, which the other analysis modes show as well.
Paths systemAnalysisEdit() {
    // The captions are lookup keys, odd spellings such as "Monthly distrubition" included: itemAt
    // compares them whole and throws when one is not in the menu, so a caption has to change here
    // and in the menu together.
    return Paths{kEdit} +
           under(kEdit, {"Stochastic analyses", "System Configuration", "Demands"}) +
           under({"Edit", "Demands"}, {"Current", "Historical growth", "Future growth"}) + Paths{kWaterUse} +
           under(kWaterUse, {"Irrigation"}) + under({"Edit", "Water Use database", "Irrigation"}, {"Crop Areas", "Crop Factors"}) +
           under(kWaterUse, {"Other water use", "Monthly distrubition"}) +
           under({"Edit", "Water Use database", "Monthly distrubition"},
                 {"All", "Rural", "Strategic", "Industrial", "Mining", "Urban", "Exports", "Imports"}) +
           under(kWaterUse, {"Return flows"}) +
           under(kEdit, {"Ecological Requirements", "Other diffuse use", "Hydrology", "Dams", "Evaporation",
                         "Yield Configuration", "Diffuse scenarios", "Releases from dams"});
}

// "Water Use database" is shown without its children being named, so those keep the state that the
// mode before left.
ModeItems reconnaissance() {
    return ModeItems{
        Paths{kEdit} +
            under(kEdit, {"System Configuration", "Water Use database", "Ecological Requirements", "Hydrology", "Dams"}) +
            Paths{{"Run"}} + restoreItems({}) + under(kEdit, {"Stochastic analyses"}),
        Paths{{"Run", "Stochastic simulation"}} +
            under(kEdit, {"Planning Run", "Demands", "Other diffuse use", "Evaporation", "Yield Configuration",
                          "Diffuse scenarios", "Releases from dams", "Multiple source definition"}) +
            under({"Edit", "Assurance"}, {"Priority Classification", "Restriction tables"}) + under(kEdit, {"Assurance"}) +
            under(kRestore, {"Historical growth ", "Future Growth", "Curtailment Rules"}),
        false};
}

// "Assurance" under Edit is in neither list: it stays visible when coming from reservoirOperation
// and hidden when coming from reconnaissance.
ModeItems systemAnalysis() {
    return ModeItems{
        systemAnalysisEdit() + Paths{{"Run"}, {"Run", "Stochastic simulation"}} +
            under({"Output"}, {"Summary of requirements", "Summary of inflows", "Summary of supply",
                               "Annual historic yields", "Assurance of supply", "Means", "Cumulative flows",
                               "Plot flows"}) +
            under(kPlots, {"Historic time series", "Duration curves", "Monthly distribution", "Operating rules",
                           "Stochastic plots"}) +
            under({"Output", "Plot flows", "Stochastic plots"},
                  {"Yield curves", "Probability Trajectories", "Curtailment frequencies"}) +
            under(kPlots, {"Ground water", "Water quality", "Forestry"}) +
            restoreItems({"Historical growth ", "Curtailment Rules"}),
        under(kEdit, {"Planning Run", "Starting Storages"}) + under(kRestore, {"Future Growth"}), false};
}

// No Run or Output item is named here, so those menus stay as the earlier mode set them.
ModeItems reservoirOperation() {
    return ModeItems{
        systemAnalysisEdit() + under(kEdit, {"Multiple source definition", "Starting Storages", "Assurance"}) +
            under({"Edit", "Assurance"}, {"Priority Classification", "Restriction tables"}) +
            under(kRestore, {"Curtailment Rules"}),
        under(kRestore, {"Future Growth"}), true};
}

// Hides nothing and only adds to what is visible. "Future Growth", which the three other modes
// hide, is shown here.
ModeItems futureScenarios() {
    return ModeItems{
        under(kEdit, {"Planning Run"}) + systemAnalysisEdit() +
            under(kEdit, {"Multiple source definition", "Starting Storages"}) + under(kRestore, {"Future Growth"}),
        {}, true};
}

// Goes down one menu level per caption and returns the last match; for {"Run", "Stochastic
// simulation"} it searches the top menus, then the items of "Run". Among equal captions on a level
// the first wins. The path must hold at least one caption, or there is no item to return.
MenuItem& itemAt(MenuTree& menu, const Path& path) {
    std::vector<MenuItem>* level = &menu.menus();
    MenuItem* hit = nullptr;
    for (const std::string& caption : path) {
        hit = nullptr;
        for (MenuItem& item : *level)
            if (item.caption == caption) {
                hit = &item;
                break;
            }
        // A caption that is not found means that the lists above and the menu disagree. The throw
        // leaves the items that apply handled before this one already changed.
        if (!hit) throw std::logic_error("no menu item " + caption);
        level = &hit->items;
    }
    return *hit;
}

// Hiding comes second, so a path in both lists would end up hidden.
void apply(MenuTree& menu, Model& m, const ModeItems& items) {
    for (const Path& p : items.shown) itemAt(menu, p).visible = true;
    for (const Path& p : items.hidden) itemAt(menu, p).visible = false;
    m.RuleSelectionVisible = items.ruleSelection;
}

}  // namespace

// A mode's handler colours the window; when its box is on, the other boxes go off (each of
// their handlers runs and colours the window again) and the mode's items are set.
void TMainForm::SetRecce() {
    Color = "clMoneyGreen";
    // This return also keeps the handlers from undoing each other: a box switched off by another
    // mode gets no further than the colour and leaves the newly ticked box alone.
    if (!cbRecce.checked()) return;
    for (CheckBox* other : {&cbSysAnalysis, &cbResOp, &cbPlanning}) other->setChecked(false);
    apply(Menu, m_, reconnaissance());
}

void TMainForm::SetSysAnalysis() {
    Color = "clSkyBlue";
    if (!cbSysAnalysis.checked()) return;
    for (CheckBox* other : {&cbRecce, &cbResOp, &cbPlanning}) other->setChecked(false);
    apply(Menu, m_, systemAnalysis());
}

void TMainForm::SetResOps() {
    Color = "clInactiveCaption";
    if (!cbResOp.checked()) return;
    for (CheckBox* other : {&cbRecce, &cbSysAnalysis, &cbPlanning}) other->setChecked(false);
    apply(Menu, m_, reservoirOperation());
}

// Besides its menu items this mode sets a planning end 25 years after the start: a StartYear of
// 2000 gives 2025. The sum is made when the handler runs with the box on, so a later change of
// StartYear does not move it by itself.
void TMainForm::SetPlanning() {
    Color = "clBlue";
    if (!cbPlanning.checked()) return;
    for (CheckBox* other : {&cbRecce, &cbSysAnalysis, &cbResOp}) other->setChecked(false);
    apply(Menu, m_, futureScenarios());
    // The run's own end year; input.txt keeps the scenario's.
    m_.PlanningEndYear = m_.StartYear + 25;
}

// The index k goes to RunTitles unchecked, and a negative one would turn into a huge value in the
// cast, so the caller must pass a valid position.
void TMainForm::editdescr(int k, const EditBox& box) { m_.RunTitles[static_cast<std::size_t>(k)] = box.text; }

}  // namespace vorta
