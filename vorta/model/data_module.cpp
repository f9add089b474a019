#include "vorta/model/data_module.h"

#include <string>

#include "common/paths.h"
#include "vorta/platform/schema_catalogue.h"

namespace vorta {

DataModule::DataModule() {
    for (TableDef& def : scenarioTableDefs()) scenarioTables.push_back(std::make_unique<Table>(std::move(def)));
    for (TableDef& def : nationalTableDefs()) nationalTables.push_back(std::make_unique<Table>(std::move(def)));
}

Table& DataModule::table(std::string_view component) {
    for (auto* group : {&scenarioTables, &nationalTables})
        for (auto& t : *group)
            if (common::iequals(t->name(), component)) return *t;
    throw TableError("The data module has no table " + std::string(component));
}

}  // namespace vorta
