#pragma once
// Every table the system uses, with its fields and their kinds, defined once: the 32 scenario
// tables (their folder is the open scenario's) and the 15 national tables (the data folder's).
// It creates empty tables for new projects, templates and test fixtures.

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "vorta/platform/table_schema.h"

namespace vorta {

// In the order the data module holds them.
std::vector<TableDef> scenarioTableDefs();
std::vector<TableDef> nationalTableDefs();
std::vector<TableDef> allTableDefs();

// By component name (`Nodes`, `WR90`), whatever the case.
std::optional<TableDef> findTableDef(std::string_view component);
// Same, but an unknown name is an error naming it.
TableDef tableDef(std::string_view component);

// Creates each table empty in the folder, replacing files of the same names.
void createEmptyTables(const std::vector<TableDef>& defs, const std::filesystem::path& folder);

}  // namespace vorta
