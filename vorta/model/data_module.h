#pragma once
// The program's tables (the system's DataModule1): one table object per catalogue entry, the
// scenario tables first, all closed until a reader or editor opens them, kept until the program
// ends.

#include <memory>
#include <string_view>
#include <vector>

#include "vorta/platform/table.h"

namespace vorta {

struct DataModule {
    DataModule();

    // By the data module's name of the table (`Nodes`, `WR90`), whatever the case; an unknown
    // name is an error naming it.
    Table& table(std::string_view component);

    std::vector<std::unique_ptr<Table>> scenarioTables;
    std::vector<std::unique_ptr<Table>> nationalTables;
};

}  // namespace vorta
