/*
 * Owns the table objects and finds them by name or by group. Each sits behind its own unique_ptr,
 * so pointers and references handed out survive a move of the module, but not its destruction or
 * an assignment to it.
 */
#include "vorta/model/data_module.h"

#include "common/paths.h"
#include "vorta/platform/schema_catalogue.h"

namespace vorta {

DataModule::DataModule() {
    for (TableDef& def : allTableDefs()) tables_.push_back(std::make_unique<Table>(std::move(def)));
}

DataModule::DataModule(const DataModule& other) {
    for (const auto& t : other.tables_) {
        // Only definition and folder are carried over, so the copy never shares an open table with
        // its source.
        tables_.push_back(std::make_unique<Table>(t->def()));
        tables_.back()->setFolder(t->folder());
    }
}

DataModule& DataModule::operator=(const DataModule& other) {
    // The temporary is complete before the move assignment replaces the old tables, so a copy that
    // throws leaves this module unchanged.
    if (this != &other) *this = DataModule(other);
    return *this;
}

Table& DataModule::table(std::string_view component) {
    for (auto& t : tables_)
        if (common::iequals(t->name(), component)) return *t;
    throw TableError("There is no table " + std::string(component));
}

std::vector<Table*> DataModule::scenarioTables() {
    std::vector<Table*> out;
    for (auto& t : tables_)
        if (!t->def().national) out.push_back(t.get());
    return out;
}

std::vector<Table*> DataModule::nationalTables() {
    std::vector<Table*> out;
    for (auto& t : tables_)
        if (t->def().national) out.push_back(t.get());
    return out;
}

std::vector<Table*> DataModule::allTables() {
    std::vector<Table*> out;
    for (auto& t : tables_) out.push_back(t.get());
    return out;
}

}  // namespace vorta
