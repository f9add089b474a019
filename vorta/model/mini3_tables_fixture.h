#pragma once
// The tables of FX-MINI3 in a folder of the test's own: every scenario table of the catalogue,
// empty, with Hydrology and NODES holding the three nodes of input.txt and StartStorage three
// rows (1920, month 1, storages 100, 0, 0). The model's ScenarioFolder points at the folder and
// the scenario tables of the data module at it. For tests only.

#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>
#include <variant>

#include "vorta/model/data_module.h"
#include "vorta/model/mini3_fixture.h"
#include "vorta/model/model.h"
#include "vorta/model/scenario_tables.h"
#include "vorta/platform/schema_catalogue.h"
#include "vorta/platform/table.h"
#include "vorta/platform/test_files.h"

namespace vorta::testing {

using FieldValue = std::variant<double, std::string>;

// Appends and posts one row; fields not named stay empty.
inline void appendRow(Table& t, std::initializer_list<std::pair<std::string, FieldValue>> fields) {
    t.append();
    for (const auto& [name, value] : fields) {
        if (auto x = std::get_if<double>(&value)) t.field(name).setFloat(*x);
        else t.field(name).setString(std::get<std::string>(value));
    }
    t.post();
}

inline void buildMini3Tables(Model& m, DataModule& tables, const std::filesystem::path& folder) {
    createEmptyTables(scenarioTableDefs(), folder);
    m.ScenarioFolder = folder.string();
    AssignScenarioTables(m, tables);

    Table& hydrology = tables.table("Hydrology");
    hydrology.open();
    Table& nodes = tables.table("Nodes");
    nodes.open();
    Table& start = tables.table("StartStorage");
    start.open();
    for (int k = 1; k <= m.NodeCount; ++k) {
        appendRow(hydrology, {{"Node Name", m.NodeNames[k]},
                              {"Flow File", m.NodeFlowFile[k]},
                              {"Proportion", m.NodeHydroParams[k][1]},
                              {"MAP (mm)", m.NodeMAP[k]},
                              {"Rain Zone", m.NodeRainZone[k]},
                              {"MAE (mm)", m.NodeMAE[k]},
                              {"Evaporation Zone", m.NodeEvapZone[k]}});
        nodes.append();
        nodes.field("ID").setFloat(k);
        nodes.field("NODE").setString(m.NodeNames[k]);
        for (int s = 1; s <= 10; ++s) {
            nodes.field("IN" + std::to_string(s)).setFloat(m.NodeInChannels[k][s]);
            nodes.field("OUT" + std::to_string(s)).setFloat(m.NodeOutChannels[k][s]);
        }
        nodes.field("HYDRO").setString(m.NodeFlowFile[k]);
        nodes.field("FSC").setFloat(m.NodeFSC[k]);
        nodes.post();
        appendRow(start, {{"Node Name", m.NodeNames[k]},
                          {"Start Year", 1920.0},
                          {"Start Month", 1.0},
                          {"Start Storage", m.NodeFSC[k]},
                          {"FSC", m.NodeFSC[k]}});
    }
    hydrology.close();
    nodes.close();
    start.close();
}

// testdata/scenarios/mini3/input.txt as it is on disk.
inline std::string mini3InputText() {
    return readText(std::filesystem::path(TESTDATA_DIR) / "scenarios/mini3/input.txt");
}

// FX-MINI3 as a scenario folder: the tables above (from a model of their own), `input` as
// input.txt and an empty MetaData.MD.
inline void writeMini3Scenario(DataModule& tables, const std::filesystem::path& folder, const std::string& input) {
    std::filesystem::create_directories(folder);
    Model built;
    buildMini3(built);
    buildMini3Tables(built, tables, folder);
    writeText(folder / "input.txt", input);
    writeText(folder / "MetaData.MD", "");
}

}  // namespace vorta::testing
