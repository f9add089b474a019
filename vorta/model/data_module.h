#pragma once
// The data module: one table object per catalogue entry, all closed until a reader or an editor
// opens one. The scenario tables point at the open scenario's folder, the national ones at the
// data folder. A copy holds its own closed tables on the same folders.

#include <memory>
#include <string_view>
#include <vector>

#include "vorta/platform/table.h"

namespace vorta {

class DataModule {
public:
    DataModule();
    DataModule(const DataModule& other);
    DataModule& operator=(const DataModule& other);
    DataModule(DataModule&&) noexcept = default;
    DataModule& operator=(DataModule&&) noexcept = default;
    ~DataModule() = default;

    // By component name (`Nodes`, `WR90`), whatever the case; an unknown name is an error.
    Table& table(std::string_view component);
    // In catalogue order: the 32 scenario tables, and the 15 national ones in the order they are
    // pointed at the data folder.
    std::vector<Table*> scenarioTables();
    std::vector<Table*> nationalTables();
    std::vector<Table*> allTables();

private:
    std::vector<std::unique_ptr<Table>> tables_;
};

}  // namespace vorta
