/*
 * Checks the menu made by buildMainMenu() against tables written out by hand. The first test
 * compares structure: the top-level captions, then the children of each listed parent, reached by
 * findPath(). The second compares ids, captions and enabled flags through find(), then the hint
 * text, the uniqueness of the ids and the exception for an unknown id. Each test builds its own
 * tree, so neither depends on the other. A change to a caption, its place or its start state in
 * the menu table has to be made here as well.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vorta/app/menu_tree.h"

namespace vorta {
namespace {

// Each row: the parent's caption and the captions that must stand under it, in order.
struct Under {
    // A full path from the top, because a caption alone can be ambiguous: "Irrigation" and
    // "Forestry" are told apart by what stands above them.
    std::vector<std::string> parent;
    std::vector<std::string> captions;
};

// Takes the direct children only; deeper levels are compared through rows of their own.
std::vector<std::string> captionsOf(const MenuItem& item) {
    std::vector<std::string> out;
    for (const MenuItem& child : item.items) out.push_back(child.caption);
    return out;
}

TEST(MenuTree, EveryCaptionUnderItsParent) {
    MenuTree tree = buildMainMenu();
    // Captions are compared to the letter, including "&", spelling and trailing blanks:
    // "Historical growth " under "Restore Defaults" ends in a blank, "Historical growth" under
    // "Demands" does not. An item without a row is not checked for children, so a new submenu
    // needs a new row.
    const std::vector<Under> table = {
        {{"File"}, {"Create new project", "Select exisiting project", "Save as", "&Save Data", "Restore Defaults",
                    "System Admin", "E&xit"}},
        {{"File", "Restore Defaults"}, {"All", "WR2005 hydrology", "WR2005 Rainfall", "Afforestation", "Dryland Sugar",
                                        "Diffuse Irrigation", "Diffuse Rural use", "Alien vegetation",
                                        "Historical growth ", "Future Growth", "Curtailment Rules"}},
        {{"File", "System Admin"}, {"Capture Dams Data", "Capture Forestry Data", "Capture Alien veg data",
                                    "Capture Reserve Data", "Create curtailment database", "Node Areas",
                                    "Capture Wateruse Database", "Capture Water Use Data", "Capture Irrigation Data",
                                    "Daily flows", "Month to Daily", "Capture Acru Forestry T/S",
                                    "Conver to Reserve Database"}},
        {{"Edit"}, {"Stochastic analyses", "System Configuration", "Demands", "Water Use database",
                    "Ecological Requirements", "Other diffuse use", "Hydrology", "Dams", "Evaporation",
                    "Yield Configuration", "Diffuse scenarios", "Releases from dams", "Multiple source definition",
                    "Starting Storages", "Assurance", "Planning Run", "Equal drawdown", "Streamflow Reduction",
                    "Urban drainage"}},
        {{"Edit", "Demands"}, {"Current", "Historical growth", "Future growth"}},
        {{"Edit", "Water Use database"}, {"Irrigation", "Other water use", "Monthly distrubition", "Return flows"}},
        {{"Edit", "Water Use database", "Irrigation"}, {"Irrigation channel info", "Crop Areas", "Crop Factors"}},
        {{"Edit", "Water Use database", "Monthly distrubition"},
         {"All", "Rural", "Strategic", "Industrial", "Mining", "Urban", "Exports", "Imports"}},
        {{"Edit", "Releases from dams"}, {"To demand centres", "To other dams", "To meet the Reserve"}},
        {{"Edit", "Assurance"}, {"Priority Classification", "Restriction tables"}},
        {{"Edit", "Streamflow Reduction"}, {"Forestry", "Aliens"}},
        {{"Run"}, {"Historic simulation", "Stochastic simulation", "Solve "}},
        {{"Output"}, {"Summary of requirements", "Summary of inflows", "Summary of supply", "Annual historic yields",
                      "Assurance of supply", "Means", "Cumulative flows", "Plot flows"}},
        {{"Output", "Plot flows"}, {"Historic time series", "Duration curves", "Monthly distribution",
                                    "Operating rules", "Stochastic plots", "Ground water", "Water quality", "Forestry"}},
        {{"Output", "Plot flows", "Stochastic plots"}, {"Yield curves", "Probability Trajectories",
                                                        "Storage trajectories", "Curtailment frequencies",
                                                        "Storage duration curves"}},
        {{"Utilities"}, {"Create new network", "Zivizav Ezovoze", "Quon (Version 6)", "Palvex", "Time series manager",
                         "Export EWRs to Quon format", "Export SFRA unit runoff files", "Orange Cum Flows",
                         "Quon Cumulative Flows", "Capture WR90 flow", "Capture WR90 rainfall",
                         "Generate cumulative Natural flows", "Affdem", "NkomatiFlows", "Tovin Ensembles",
                         "Table to column", "Column to table", "Sector water use t/s", "Flood analysis",
                         "Create ECO time series from RULE curve", "Create water demand t/s", "Classification Tool",
                         "Daily Flow by Disagregation", "Convert format", "Write flow to file"}},
        {{"Utilities", "Convert format"}, {"Daily to Monthly"}},
    };
    // The top-level menus have no parent item that findPath() could return, so they are compared
    // separately.
    std::vector<std::string> tops;
    for (const MenuItem& m : tree.menus()) tops.push_back(m.caption);
    EXPECT_EQ(tops, (std::vector<std::string>{"File", "Edit", "Run", "Output", "Utilities"}));
    for (const Under& row : table) {
        const MenuItem* parent = nullptr;
        // findPath() takes an initializer list, whose length is fixed where it is written, so a
        // vector cannot be passed and each path length has its own case. A path longer than three
        // captions would leave parent null and fail the assertion below.
        switch (row.parent.size()) {
            case 1: parent = tree.findPath({row.parent[0]}); break;
            case 2: parent = tree.findPath({row.parent[0], row.parent[1]}); break;
            case 3: parent = tree.findPath({row.parent[0], row.parent[1], row.parent[2]}); break;
        }
        // Ends the test before a null parent is used and names the last caption of the path that
        // was not found.
        ASSERT_NE(parent, nullptr) << row.parent.back();
        // Vector equality covers the number, the order and the text of the children at once.
        EXPECT_EQ(captionsOf(*parent), row.captions) << row.parent.back();
    }
}

TEST(MenuTree, StartStateAndNames) {
    MenuTree tree = buildMainMenu();
    struct State {
        const char* id;
        const char* caption;
        bool enabled;
    };
    // The rows cover ids given in the menu table, such as "Setupdatafiles1", and derived ones. In
    // the derived ones blanks and signs vanish, so "Create water demand t/s" gives
    // "Createwaterdemandts1", and a leading "T" is dropped. Repeated captions are numbered in menu
    // order: "Forestry1" stands under "Streamflow Reduction", "Forestry2" under "Plot flows".
    // Enabled is each item's own flag: "All2" is true although it lies under the disabled "Edit1".
    const State states[] = {
        {"File1", "File", true},
        {"Edit1", "Edit", false},
        {"Run1", "Run", false},
        {"Output1", "Output", false},
        {"Utilities1", "Utilities", true},
        {"NewProject1", "Create new project", true},
        {"Selectexisitingproject1", "Select exisiting project", true},
        {"Saveas1", "Save as", false},
        {"SaveData1", "&Save Data", false},
        {"Setupdatafiles1", "Restore Defaults", false},
        {"Exit1", "E&xit", true},
        {"Solve1", "Solve ", false},
        {"Summaryofrequirements1", "Summary of requirements", false},
        {"Summaryofinflows1", "Summary of inflows", false},
        {"Annualhistoricyields1", "Annual historic yields", false},
        {"Assuranceofsupply2", "Assurance of supply", false},
        {"Means2", "Means", false},
        {"Plotflows2", "Plot flows", false},
        {"Createwaterdemandts1", "Create water demand t/s", true},
        {"abletocolumn1", "Table to column", true},
        {"imeseriesmanager1", "Time series manager", true},
        {"Writeflowtofile1", "Write flow to file", true},
        {"All1", "All", true},
        {"All2", "All", true},
        {"Historicalgrowth1", "Historical growth ", true},
        {"Historicalgrowth2", "Historical growth", true},
        {"Forestry1", "Forestry", true},
        {"Forestry2", "Forestry", true},
    };
    for (const State& s : states) {
        const MenuItem* item = tree.find(s.id);
        // An id that is not found stops the test here, since the checks below read through the
        // pointer.
        ASSERT_NE(item, nullptr) << s.id;
        EXPECT_EQ(item->caption, s.caption) << s.id;
        // The streamed id tells which row failed, as the loop uses the same line for all of them.
        EXPECT_EQ(item->enabled, s.enabled) << s.id;
    }
    // The id is derived from the caption, while the hint comes from the last field of the table
    // line.
    EXPECT_EQ(tree.find("QuonCumulativeFlows1")->hint,
              "This utility sums the natural flows time series referenced by the Quon Param.dat file");
    // ids are unique
    std::vector<std::string> ids;
    // forEach() reaches every depth, so submenu items are collected too; the parent argument is
    // not needed.
    tree.forEach([&](const MenuItem& item, const MenuItem*) { ids.push_back(item.id); });
    // Compares each pair once. With a duplicate, find() would return the first item and the second
    // could not be reached by its id.
    for (std::size_t i = 0; i < ids.size(); ++i)
        for (std::size_t j = i + 1; j < ids.size(); ++j) EXPECT_NE(ids[i], ids[j]);
    // The id must be one that no menu line yields, or the call would switch an item on instead of
    // throwing.
    EXPECT_THROW(tree.setEnabled("NoSuchItem1", true), std::logic_error);
}

}  // namespace
}  // namespace vorta
