/*
 * Builds the table definitions in code: a component name, a file name, an ordered list of fields
 * and a flag that parts national tables from scenario ones. Small helpers make single fields,
 * numbered runs of fields and the twelve months; two functions list the tables, and the lookups
 * search both lists by component name. Nothing is cached, so each call builds fresh definitions
 * that the caller owns. Table uses the field names as column names in its SQL, so changing a name
 * or its spelling here cuts the link to files that already exist.
 */
#include "vorta/platform/schema_catalogue.h"

#include <string>

#include "common/paths.h"
#include "vorta/platform/table.h"

namespace vorta {

namespace {

using Fields = std::vector<FieldDef>;

constexpr int textSize = 255;  // "(text)" fields without a given length

// The size stays 0 here and for integers, since only text is cut to a length.
FieldDef F(std::string name) { return {std::move(name), FieldKind::Float, 0}; }
FieldDef I(std::string name) { return {std::move(name), FieldKind::Integer, 0}; }
// A size left out becomes 255 at this point, so the definition carries an explicit length.
FieldDef T(std::string name, int size = textSize) { return {std::move(name), FieldKind::Text, size}; }

// prefix + first..last + suffix, each of one kind: "IN1".."IN10", "Crop Area 1".."Crop Area 10".
void range(Fields& f, FieldKind kind, const std::string& prefix, int firstN, int lastN,
           const std::string& suffix = "", int size = 0) {
    // Both ends are included: prefix "St", 1 to 4 and suffix "_SD" give St1_SD, St2_SD, St3_SD and
    // St4_SD. A text run without a size gets 255, as a single text field does.
    for (int i = firstN; i <= lastN; ++i)
        f.push_back({prefix + std::to_string(i) + suffix, kind, kind == FieldKind::Text && size == 0 ? textSize : size});
}

// Takes the leading key fields by value and appends the months behind them; the array must hold
// twelve names.
Fields monthFields(Fields f, const char* const* months) {
    for (int m = 0; m < 12; ++m) f.push_back(F(months[m]));
    return f;
}

// Differs from the scenario list below in June and July, which that one writes Jun and Jul. These
// are column names, and lookup forgives case but not spelling, so the two lists cannot be merged.
const char* const calendarMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "June",
                                        "July", "Aug", "Sep", "Oct", "Nov", "Dec"};
const char* const scenarioDistrMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                             "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// The final false marks the table as a scenario table. The field list must not be empty, because
// Table refuses such a definition; a table nobody reads by field still needs one.
TableDef scenario(std::string component, std::string file, Fields fields) {
    return {std::move(component), std::move(file), std::move(fields), false};
}
TableDef national(std::string component, std::string file, Fields fields) {
    return {std::move(component), std::move(file), std::move(fields), true};
}

}  // namespace

// The order of fields within a table is the column order of a newly created file and the numbering
// that Table::fieldAt and textAt use. A field put in the middle shifts the index of those behind
// it.
std::vector<TableDef> scenarioTableDefs() {
    std::vector<TableDef> t;

    // The node table comes to 34 fields: 2 leading ones, 10 IN, 10 OUT and the 12 listed in the
    // loop.
    Fields nodes{F("ID"), T("NODE", 20)};
    range(nodes, FieldKind::Float, "IN", 1, 10);
    range(nodes, FieldKind::Float, "OUT", 1, 10);
    for (FieldDef f : {T("HYDRO", 20), T("WR90", 4), F("AREA"), F("PROP"), F("MAP"), T("RAIN ZONE", 4), F("MAE"),
                       T("EVAP ZONE", 3), F("FSC"), F("FSA"), F("DEAD STORAGE"), F("POWER")})
        nodes.push_back(f);  // wide enough for the node arrays: a flow-file stem of 20, a rain zone of 4
    t.push_back(scenario("Nodes", "NODES.db", nodes));

    // Names with blanks, percent signs or brackets work as columns because Table quotes each name
    // in its SQL.
    t.push_back(scenario("Channels", "Channels.db",
                         {F("ID"), F("Channel No"), T("From Node"), T("To Node"), T("Type"), F("Max Flow"),
                          F("Return Node"), F("Return %"), T("File", 25)}));
    t.push_back(scenario("Hydrology", "Hydrology.db",
                         {T("Node Name", 20), T("Flow File", 20), T("Transfer in File"), F("Transfer In Scenario"),
                          F("Proportion"), T("WR90", 4), F("Catchment Area (km^2)"), F("MAP (mm)"),
                          T("Rain Zone", 4), F("MAE (mm)"), T("Evaporation Zone", 3)}));
    // Shown by the hydrology window only: the quaternary index in the layout of `WR90`.
    t.push_back(scenario("WR90Index", "WR90Index.DB",
                         {T("Name", 4), F("Gross Area (km^2)"), F("MAP (mm)"), F("MAE (mm)"), T("Rain Zone"),
                          T("Evap Zone")}));
    t.push_back(scenario("Forestry", "Forestry.DB",
                         {F("ID"), T("NODE", 20), T("HYDRO", 10), F("AREA"), T("WR90", 4), F("EUCS"), F("PINE"),
                          F("WATTLE"), F("SUGAR"), F("ALIENS")}));

    // Eight fields stand before the crop runs, so the first crop type has index 8.
    Fields crops{F("ID"), F("Channel No"), T("From Node"), T("Node", 20), T("Hydro", 20), F("Area"), T("WR90", 4),
                 F("Distr Factor")};
    // The runs are grouped by quantity, not by crop, so the values of one crop lie ten fields
    // apart: for crop 3 the type has index 10, the area 20 and the efficiency 30.
    range(crops, FieldKind::Text, "Crop Type ", 1, 10, "", 30);
    range(crops, FieldKind::Float, "Crop Area ", 1, 10);
    range(crops, FieldKind::Float, "Crop Eff ", 1, 10);
    t.push_back(scenario("CropAreas", "CropAreas.db", crops));

    Fields cropFactors{T("Crop Description", 60)};
    // Runs from October to September and writes CFJune and CFJuly, where the national table runs
    // from January to December with CFJun and CFJul. Copying between the two by position, or by an
    // unchanged name, would go wrong.
    for (const char* m : {"CFOct", "CFNov", "CFDec", "CFJan", "CFFeb", "CFMar", "CFApr", "CFMay", "CFJune", "CFJuly",
                          "CFAug", "CFSep"})
        cropFactors.push_back(F(m));
    t.push_back(scenario("CropFactors", "CropFactors.db", cropFactors));

    // One row per node; the national capture copies its own fields in as well.
    t.push_back(scenario("WaterUse", "WaterUse.db",
                         {F("Rural demand"), F("Strategic demand"), F("Industrial demand"), F("Mining demand"),
                          F("Urban demand"), F("Transfer in"), F("Transfer out"), F("Irrigation Area"), T("Quat", 4),
                          T("Town name", 20), F("Domestic demand"), T("Industrial user", 20), T("Mine", 20),
                          T("Strategic user", 20), T("User TO", 20), T("User TI", 20)}));
    t.push_back(scenario("ReturnFlows", "ReturnFlows",
                         {F("ID"), T("Node", 20), T("Hydro", 20), T("WR90", 4), F("Rural"), F("Strategic"),
                          F("Industrial"), F("Mining"), F("Urban"), F("Irrigation")}));

    // These seven tables share one layout of 14 fields: ID, Node and the twelve months.
    const std::pair<const char*, const char*> distr[] = {
        {"RurDistr", "RuralDistr.db"}, {"StratDistr", "StratDistr.db"},   {"IndDistr", "IndDistr.db"},
        {"MinDistr", "MinDistr.db"},   {"UrbDistr", "UrbDistr.db"},       {"ExportDistr", "ExportDistr.db"},
        {"ImportDistr", "ImportDistr.db"}};
    for (auto [component, file] : distr)
        t.push_back(scenario(component, file, monthFields({F("ID"), T("Node", 20)}, scenarioDistrMonths)));

    // Nothing addresses it by field.
    t.push_back(scenario("Dams", "Dams", {F("ID")}));
    t.push_back(scenario("FutureDemands", "FutureDemands.db",
                         {T("Node", 20), F("Rural"), F("Strategic"), F("Industrial"), F("Mining"), F("Urban"),
                          F("Irrigation"), F("Imports"), F("Exports"), F("Yield")}));

    // One row per channel, with a text field for each of 25 years; a year's field holds a file
    // name, not a number.
    Fields curtail{F("Channel number")};
    range(curtail, FieldKind::Text, "Year ", 1, 25, "", 20);  // restriction-rule file names
    t.push_back(scenario("Curtailments", "Curtailments.db", curtail));

    t.push_back(scenario("EcoReserve", "EcoReserve.db",
                         {T("Node", 20), T("Class"), T("High/low"), T("Units"), T("Format"), F("Proportion"),
                          T("Approved"), T("File Name", 25)}));

    // The from node comes first here and the channel number third; ReleaseReserve below begins
    // with the channel number, so indexes do not carry over from one to the other.
    Fields releases{F("From node"), F("To node"), F("Release Channel Number"), F("Loss (%)")};
    range(releases, FieldKind::Float, "Channel ", 1, 20);
    t.push_back(scenario("Releases", "Releases.db", releases));

    t.push_back(scenario("StartStorage", "StartStorage.db",
                         {T("Node Name", 20), I("Start Year"), I("Start Month"), F("Start Storage"), F("FSC")}));

    // The component name and the file name differ for this table, DamToDam against RelToDam.db.
    // Lookups go by the component, so the file name will not find it. The runs below bring it to
    // 21 fields.
    Fields damToDam{F("Control Node")};
    range(damToDam, FieldKind::Float, "St", 1, 4, "_SD");
    range(damToDam, FieldKind::Float, "SD_Max", 1, 5);
    range(damToDam, FieldKind::Float, "St", 1, 4, "_DD1");
    range(damToDam, FieldKind::Float, "DD1_Rel", 1, 5);
    range(damToDam, FieldKind::Float, "Spill", 1, 2);
    t.push_back(scenario("DamToDam", "RelToDam.db", damToDam));

    t.push_back(scenario("UrbanArea", "UrbanArea.db", {F("Urban Area (km^2)"), F("% Impervious")}));
    t.push_back(scenario("AcruAff", "AcruAff.db", {F("Area"), T("QUIN")}));

    Fields target{F("Yield Channel")};
    range(target, FieldKind::Float, "TD", 1, 20);
    t.push_back(scenario("TargetDraft", "TargetDraft.db", target));

    t.push_back(scenario("Priority", "Priority.db",
                         {F("1 in 5"), F("1 in 10"), F("1 in 20"), F("1 in 50"), F("1 in 100"), F("1 in 200"),
                          F("Total")}));
    t.push_back(scenario("AlienVeg", "AlienVeg.db",
                         {T("Node", 20), T("Hydro", 20), F("Area"), T("WR90", 4), F("Upland"), F("Riparian")}));

    Fields diversions{F("Channel")};
    // Flow and Div alternate, which the range helper cannot produce. Pair i has its flow at index
    // 2i - 1 and its diversion at 2i, so pair 3 sits at 5 and 6.
    for (int i = 1; i <= 12; ++i) {
        diversions.push_back(F("Flow " + std::to_string(i)));
        diversions.push_back(F("Div " + std::to_string(i)));
    }
    t.push_back(scenario("Diversions", "Diversions.db", diversions));

    Fields reserveRel{F("Release channel number"), F("From node"), F("To node"), F("Loss (%)")};
    range(reserveRel, FieldKind::Float, "Node", 1, 20);
    t.push_back(scenario("ReleaseReserve", "ReleaseReserve", reserveRel));

    t.push_back(scenario("NodeArea", "NodeArea", {T("Node Name", 20), F("Area")}));
    t.push_back(scenario("GWModule", "GWModule", {T("Node Name", 20), T("GW/SW"), F("GW Volume"), F("Recharge")}));
    return t;
}

// Rows here are mostly keyed by a four-character text field, named Quat, QUAT, WR90, Name or Node
// depending on the table.
std::vector<TableDef> nationalTableDefs() {
    std::vector<TableDef> t;
    t.push_back(national("WR90", "WR90.DB",
                         {T("Name", 4), F("Gross Area (km^2)"), F("MAP (mm)"), F("MAE (mm)"), T("Rain Zone"),
                          T("Evap Zone")}));
    t.push_back(national("ForestrySA", "ForestrySA.db",
                         {F("ID"), T("QUAT", 4), F("EUCS"), F("PINE"), F("WATTLE"), T("SOURCE", 30), T("WR90", 4),
                          F("SUGAR"), F("ALIENS")}));

    Fields cropAreas{T("Quat", 4)};
    // The crop type is an integer here but text in the scenario's CropAreas, and there is no blank
    // before the number: "Crop Type1" against "Crop Type 1". Since lookup does not skip blanks,
    // the two tables need their own names.
    range(cropAreas, FieldKind::Integer, "Crop Type", 1, 10);
    range(cropAreas, FieldKind::Float, "Crop ARea", 1, 10);
    t.push_back(national("CropAreasSA", "CropAreasSA.db", cropAreas));
    // A function called on the spot, because the month fields need a loop and the result is wanted
    // as an argument.
    t.push_back(national("CropFactorsSA", "CropFactorsSA.db", [] {
        Fields f{I("Crop Type"), T("Crop Description", 60)};
        for (const char* m : {"CFJan", "CFFeb", "CFMar", "CFApr", "CFMay", "CFJun", "CFJul", "CFAug", "CFSep", "CFOct",
                              "CFNov", "CFDec"})
            f.push_back(F(m));
        return f;
    }()));
    t.push_back(national("WaterUseSA", "WaterUseSA.db",
                         {T("Quat", 4), T("Town name", 20), F("Domestic demand"), T("Industrial user", 20),
                          F("Industrial demand"), T("Mine", 20), F("Mining demand"), T("Strategic user", 20),
                          F("Strategic demand"), T("User TO", 20), F("Transfer out"), T("User TI", 20),
                          F("Transfer in"), F("Irrigation area")}));
    t.push_back(national("ReturnFlowsSA", "ReturnFlowsSA",
                         {T("Quat", 4), F("Rural"), F("Strategic"), F("Industrial"), F("Mining"), F("Urban"),
                          F("Irrigation")}));
    // Its key field is called Node, while the four distributions below use Quat, which keeps it
    // out of their loop.
    t.push_back(national("RurDistrSA", "RurDistrSA.db", monthFields({T("Node", 4)}, calendarMonths)));
    const std::pair<const char*, const char*> distr[] = {{"StratDistrSA", "StratDistrSA.db"},
                                                         {"IndDistrSA", "IndDistrSA.db"},
                                                         {"MiningDistrSA", "MiningDistrSA.db"},
                                                         {"UrbDistrSA", "UrbDistrSA.db"}};
    for (auto [component, file] : distr)
        t.push_back(national(component, file, monthFields({T("Quat", 4)}, calendarMonths)));
    t.push_back(national("DamsSA", "DamsSA",
                         {T("Quat", 4), T("Name", 48), F("Major Dam Capacity"), F("Major Dam Area"), F("Dead Storage"),
                          F("Major Dam factor"), F("Minor Dam Capacity"), F("Minor Dam Area"), F("Minor Dam factor"),
                          F("Farm Dam proportion")}));
    t.push_back(national("ReserveSA", "ReserveSA.db", {T("Quat", 4), T("EMC", 3)}));
    t.push_back(national("AcruAffSA", "AcruAffSA.db", {T("QUAT", 4), T("QUINARY")}));
    t.push_back(national("AlienVegSA", "AlienVegSA.db", {T("WR90", 4), F("Upland"), F("Riparian")}));
    return t;
}

// Scenario tables come before national ones, so a search meets them first. The national list is a
// temporary, and its entries can be moved out instead of copied.
std::vector<TableDef> allTableDefs() {
    std::vector<TableDef> all = scenarioTableDefs();
    for (TableDef& d : nationalTableDefs()) all.push_back(std::move(d));
    return all;
}

// Builds the whole list of 47 definitions on each call, so code that needs many of them does
// better to hold allTableDefs once. The result is the caller's own copy, and an unknown name gives
// an empty optional.
std::optional<TableDef> findTableDef(std::string_view component) {
    for (TableDef& d : allTableDefs())
        if (common::iequals(d.component, component)) return std::move(d);
    return std::nullopt;
}

// For names the program itself relies on: an unknown one throws instead of handing back an empty
// result.
TableDef tableDef(std::string_view component) {
    auto d = findTableDef(component);
    if (!d) throw TableError("No table named " + std::string(component) + " in the catalogue");
    return *d;
}

// Works through the list in order; when one table fails, the exception ends the loop and the
// tables made before it remain.
void createEmptyTables(const std::vector<TableDef>& defs, const std::filesystem::path& folder) {
    for (const TableDef& d : defs) Table::create(d, folder);
}

}  // namespace vorta
