/*
 * Copies a scenario to a new name and makes the copy the open one. CreateScenarioCopy notes the
 * source folders, points the model at the new ones, has SaveDB copy the files, then reassigns the
 * tables and writes the input file. SaveDB takes its target from the model, so the new name and
 * folders must be set before it runs.
 */
#include "vorta/model/scenario_copy.h"

#include <filesystem>
#include <system_error>

#include "common/paths.h"
#include "vorta/model/data_module.h"
#include "vorta/model/model.h"
#include "vorta/model/scenario_file_writer.h"
#include "vorta/model/scenario_tables.h"
#include "vorta/platform/table.h"

namespace vorta {

namespace fs = std::filesystem;

// The size must match the number of names: a larger one would leave null pointers at the end,
// which SaveDB would turn into strings.
const std::array<const char*, 32> kScenarioFileNames = {
    "Nodes.db",        "Channels.db",    "Forestry.db",    "WaterUse.db",     "CropAreas.db",
    "CropFactors.db",  "UrbDistr.db",    "StratDistr.db",  "RuralDistr.db",   "MinDistr.db",
    "IndDistr.db",     "ReturnFlows.db", "ImportDistr.db", "ExportDistr.db",  "FutureDemands.db",
    "Curtailments.db", "EcoReserve.db",  "ResStart.dat",   "Hydrology.db",    "Releases.db",
    "Future.txt",      "startstorage.db", "RelToDam.db",   "Metadata.MD",     "UrbanArea.db",
    "TargetDraft.db",  "f17.dat",        "Diversions.db",  "ReleaseReserve.db", "AlienVeg.db",
    "NodeArea.db",     "GWModule.db"};

namespace {

// The file as it lies on disk (found whatever its case), or nothing.
bool sourceFile(const std::string& folder, const std::string& name, fs::path& found) {
    found = common::toHost(common::joinText(folder, name));
    // With an error code, a missing or unreachable file gives false instead of an exception.
    std::error_code ec;
    return fs::is_regular_file(found, ec);
}

}  // namespace

void SaveDB(Model& m, DataModule& tables, const std::string& sourceFolder) {
    // Closed first so that no file is copied while a table has it open.
    for (Table* t : tables.scenarioTables()) t->close();
    const fs::path target = common::toHost(common::joinText(m.InputFolder, m.ScenarioName));
    for (const char* name : kScenarioFileNames) {
        fs::path from;
        if (!sourceFile(sourceFolder, name, from)) continue;
        // Keeps the name as found on disk, so a source "nodes.db" stays in lower case.
        common::copyFileOverwrite(from, target / from.filename());
    }
    if (m.SourceCurtailmentFolder.empty()) return;
    const fs::path rules = common::toHost(m.SourceCurtailmentFolder);
    const fs::path into = common::toHost(m.CurtailmentFolder);
    std::error_code ec;
    // Skips a source that is not a folder, and one that is the target itself, where files would be
    // copied onto themselves.
    if (!fs::is_directory(rules, ec) || fs::equivalent(rules, into, ec)) return;
    for (const std::string& file : common::listFolder(rules, common::EntryKind::Files))
        common::copyFileOverwrite(rules / file, into / file);
}

// Returns the text to show, or an empty string when the name can be used.
std::string newScenarioNameProblem(const Model& m, const std::string& name) {
    try {
        common::safeName(name);
    } catch (const common::NameError& e) {
        return e.what();
    }
    // Case is ignored, since "Base" and "base" are one folder on Windows.
    if (common::iequals(name, m.ScenarioName)) return "\"" + name + "\" is the scenario that is open";
    return {};
}

void CreateScenarioCopy(Model& m, DataModule& tables, const std::string& name) {
    // Saved before the lines below overwrite the same fields; SaveDB still needs the old
    // curtailment and scenario folders.
    m.SourceCurtailmentFolder = m.CurtailmentFolder;
    m.SourceFutureFolder = m.FutureFolder;
    m.SourceHistoricFolder = m.HistoricFolder;
    m.SourceScenarioFolder = m.ScenarioFolder;

    m.ScenarioName = name;
    m.ScenarioFolder = common::joinText(m.InputFolder, name);
    m.CurtailmentFolder = common::joinText(m.ScenarioFolder, "Curtailments");
    m.FutureFolder = common::joinText(m.ScenarioFolder, "Future");
    m.HistoricFolder = common::joinText(m.ScenarioFolder, "Historic");
    for (const std::string* folder : {&m.CurtailmentFolder, &m.FutureFolder, &m.HistoricFolder})
        common::createFolders(common::toHost(*folder));

    SaveDB(m, tables, m.SourceScenarioFolder);

    m.InputFilePath = common::joinText(m.ScenarioFolder, "input.txt");
    m.FutureFilePath = common::joinText(m.ScenarioFolder, "Future.txt");
    // Results of the new scenario go beside it, not into the source's folder.
    m.ScenarioOutputFolder = common::joinText(m.OutputFolder, name);
    common::createFolders(common::toHost(m.ScenarioOutputFolder));
    // Has to follow the change of ScenarioFolder and the copying, so that the tables are assigned
    // with the new scenario's files in place.
    AssignScenarioTables(m, tables);
    WriteInputFile(m);
}

}  // namespace vorta
