/*
 * Turns a flat table of menu lines into a tree of items and offers lookup and state changes on
 * that tree. buildMainMenu() reads kMenu from top to bottom, uses each line's depth to choose the
 * parent, and takes the id from the line or derives it with menuItemName(). Lookups by id and the
 * forEach() visit go depth first, a parent before its children, which is the order of the table.
 * Ids must stay unique, because find() stops at the first match, and setEnabled() and setVisible()
 * rely on find().
 */
#include "vorta/app/menu_tree.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace vorta {

// Tries 1, 2, 3 and so on until the name is not in taken. "Historical growth " and "Historical
// growth" both reduce to "Historicalgrowth", so the first one met gets "Historicalgrowth1" and the
// second "Historicalgrowth2".
std::string menuItemName(const std::string& caption, const std::vector<std::string>& taken) {
    std::string base;
    for (char ch : caption)
        if (std::isalnum(static_cast<unsigned char>(ch))) base += ch;
    // Only a capital "T" in first place goes, and only one: "Time series manager" gives
    // "imeseriesmanager1".
    if (!base.empty() && base[0] == 'T') base.erase(0, 1);
    for (int k = 1;; ++k) {
        std::string name = base + std::to_string(k);
        if (std::find(taken.begin(), taken.end(), name) == taken.end()) return name;
    }
}

namespace {

// Depth-first search with an exact, case-sensitive match. The pointer leads into the vectors of
// the tree, so adding or removing items can invalidate it.
MenuItem* findIn(std::vector<MenuItem>& items, const std::string& id) {
    for (MenuItem& item : items) {
        if (item.id == id) return &item;
        if (MenuItem* hit = findIn(item.items, id)) return hit;
    }
    return nullptr;
}

// Calls f for an item before its children; parent is null for the top-level menus.
void walk(const std::vector<MenuItem>& items, const MenuItem* parent,
          const std::function<void(const MenuItem&, const MenuItem*)>& f) {
    for (const MenuItem& item : items) {
        f(item, parent);
        walk(item.items, &item, f);
    }
}

// One line of the menu definition: depth, caption, and where the old form renamed an item, its id.
struct Line {
    int depth;
    const char* caption;
    // Empty means that the id is derived from the caption.
    const char* id = "";
    bool enabled = true;
    const char* hint = "";
};

constexpr bool off = false;

// The lines stand in tree order, and a line may be at most one level deeper than the line before
// it, since its parent is the latest line one level up. Order also decides the derived numbers:
// "All" under "Restore Defaults" comes first and becomes "All1", the one under "Monthly
// distrubition" becomes "All2". Moving or inserting lines with equal captions therefore changes
// ids that commands may use.
const Line kMenu[] = {
    {0, "File"},
    {1, "Create new project", "NewProject1"},
    {1, "Select exisiting project"},
    {1, "Save as", "", off},
    {1, "&Save Data", "", off},
    {1, "Restore Defaults", "Setupdatafiles1", off},
    {2, "All"},
    {2, "WR2005 hydrology"},
    {2, "WR2005 Rainfall"},
    {2, "Afforestation"},
    {2, "Dryland Sugar"},
    {2, "Diffuse Irrigation"},
    {2, "Diffuse Rural use"},
    {2, "Alien vegetation"},
    {2, "Historical growth "},
    {2, "Future Growth"},
    {2, "Curtailment Rules"},
    {1, "System Admin"},
    {2, "Capture Dams Data"},
    {2, "Capture Forestry Data"},
    {2, "Capture Alien veg data"},
    {2, "Capture Reserve Data"},
    {2, "Create curtailment database"},
    {2, "Node Areas"},
    {2, "Capture Wateruse Database"},
    {2, "Capture Water Use Data"},
    {2, "Capture Irrigation Data", "Captureirrigationdemands1"},
    {2, "Daily flows"},
    {2, "Month to Daily"},
    {2, "Capture Acru Forestry T/S"},
    {2, "Conver to Reserve Database"},
    {1, "E&xit", "Exit1"},
    {0, "Edit", "", off},
    {1, "Stochastic analyses"},
    {1, "System Configuration"},
    {1, "Demands"},
    {2, "Current"},
    {2, "Historical growth"},
    {2, "Future growth"},
    {1, "Water Use database"},
    {2, "Irrigation"},
    {3, "Irrigation channel info"},
    {3, "Crop Areas"},
    {3, "Crop Factors"},
    {2, "Other water use"},
    {2, "Monthly distrubition"},
    {3, "All"},
    {3, "Rural"},
    {3, "Strategic"},
    {3, "Industrial"},
    {3, "Mining"},
    {3, "Urban"},
    {3, "Exports"},
    {3, "Imports"},
    {2, "Return flows"},
    {1, "Ecological Requirements"},
    {1, "Other diffuse use"},
    {1, "Hydrology"},
    {1, "Dams"},
    {1, "Evaporation"},
    {1, "Yield Configuration"},
    {1, "Diffuse scenarios"},
    {1, "Releases from dams"},
    {2, "To demand centres"},
    {2, "To other dams"},
    {2, "To meet the Reserve"},
    {1, "Multiple source definition"},
    {1, "Starting Storages"},
    {1, "Assurance"},
    {2, "Priority Classification"},
    {2, "Restriction tables"},
    {1, "Planning Run"},
    {1, "Equal drawdown"},
    {1, "Streamflow Reduction"},
    {2, "Forestry"},
    {2, "Aliens"},
    {1, "Urban drainage"},
    {0, "Run", "", off},
    {1, "Historic simulation"},
    {1, "Stochastic simulation"},
    {1, "Solve ", "", off},  // nothing ever enables it
    {0, "Output", "", off},
    {1, "Summary of requirements", "", off},
    {1, "Summary of inflows", "", off},
    {1, "Summary of supply", "", off},
    {1, "Annual historic yields", "", off},
    {1, "Assurance of supply", "Assuranceofsupply2", off},
    {1, "Means", "Means2", off},
    {1, "Cumulative flows", "", off},
    {1, "Plot flows", "Plotflows2", off},
    {2, "Historic time series"},
    {2, "Duration curves"},
    {2, "Monthly distribution"},
    {2, "Operating rules"},
    {2, "Stochastic plots"},
    {3, "Yield curves"},
    {3, "Probability Trajectories"},
    {3, "Storage trajectories"},
    {3, "Curtailment frequencies"},
    {3, "Storage duration curves"},
    {2, "Ground water"},
    {2, "Water quality"},
    {2, "Forestry"},
    {0, "Utilities"},
    {1, "Create new network"},
    {1, "Zivizav Ezovoze"},
    {1, "Quon (Version 6)"},
    {1, "Palvex"},
    {1, "Time series manager"},
    {1, "Export EWRs to Quon format"},
    {1, "Export SFRA unit runoff files"},
    {1, "Orange Cum Flows"},
    {1, "Quon Cumulative Flows", "", true,
     "This utility sums the natural flows time series referenced by the Quon Param.dat file"},
    {1, "Capture WR90 flow", "ImportflowrecordsfromWR901"},
    {1, "Capture WR90 rainfall", "Rainfallrecords1"},
    {1, "Generate cumulative Natural flows", "Cumulativeflow1"},
    {1, "Affdem", "Afforestationrecords1"},
    {1, "NkomatiFlows"},
    {1, "Tovin Ensembles"},
    {1, "Table to column"},
    {1, "Column to table"},
    {1, "Sector water use t/s"},
    {1, "Flood analysis"},
    {1, "Create ECO time series from RULE curve"},
    {1, "Create water demand t/s"},
    {1, "Classification Tool"},
    {1, "Daily Flow by Disagregation"},
    {1, "Convert format"},
    {2, "Daily to Monthly"},
    {1, "Write flow to file"},
};

}  // namespace

MenuItem* MenuTree::find(const std::string& id) { return findIn(menus_, id); }

// The cast only lets both overloads share findIn(), which changes nothing; the result is const
// again.
const MenuItem* MenuTree::find(const std::string& id) const {
    return findIn(const_cast<std::vector<MenuItem>&>(menus_), id);
}

// Descends one level per caption and takes the first equal one. Captions must match exactly, with
// "&" and trailing blanks, as in "&Save Data" or "Solve ". An empty list gives null.
MenuItem* MenuTree::findPath(std::initializer_list<std::string> captions) {
    std::vector<MenuItem>* level = &menus_;
    MenuItem* hit = nullptr;
    for (const std::string& caption : captions) {
        auto it = std::find_if(level->begin(), level->end(),
                               [&](const MenuItem& m) { return m.caption == caption; });
        if (it == level->end()) return nullptr;
        hit = &*it;
        level = &hit->items;
    }
    return hit;
}

// Changes this item's own flag only; its children keep theirs.
void MenuTree::setEnabled(const std::string& id, bool on) {
    MenuItem* item = find(id);
    if (!item) throw std::logic_error("no menu item " + id);
    item->enabled = on;
}

void MenuTree::setVisible(const std::string& id, bool on) {
    MenuItem* item = find(id);
    if (!item) throw std::logic_error("no menu item " + id);
    item->visible = on;
}

void MenuTree::forEach(const std::function<void(const MenuItem&, const MenuItem*)>& f) const {
    walk(menus_, nullptr, f);
}

MenuTree buildMainMenu() {
    MenuTree tree;
    std::vector<std::string> taken;
    std::vector<MenuItem*> open;  // the item of each depth that takes the next deeper line
    for (const Line& line : kMenu) {
        MenuItem item;
        item.caption = line.caption;
        // An id given in the table is used as it stands, without a search for a free number, so
        // "Means2" needs no "Means1".
        item.id = *line.id ? std::string(line.id) : menuItemName(line.caption, taken);
        item.enabled = line.enabled;
        item.hint = line.hint;
        // Ids from the table are recorded too, so a later derived name cannot repeat one. This has
        // to precede the move of item below.
        taken.push_back(item.id);
        auto depth = static_cast<std::size_t>(line.depth);
        // After "Restore Defaults" at depth 1, the line "All" at depth 2 goes into open[1]->items.
        std::vector<MenuItem>& siblings = depth == 0 ? tree.menus_ : open[depth - 1]->items;
        siblings.push_back(std::move(item));
        // The push may have moved the siblings in memory, which makes pointers to them and their
        // children stale. Cutting the list to this depth and storing the new item's address leaves
        // only valid ones; the parents above have not moved.
        open.resize(depth + 1);
        open[depth] = &siblings.back();
    }
    return tree;
}

}  // namespace vorta
