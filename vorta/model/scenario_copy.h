#pragma once
// Copying a scenario's files into another scenario folder, and the new scenario of "Save as".

#include <array>
#include <string>

namespace vorta {

struct Model;
class DataModule;

// The table and text files of a scenario that travel with it.
extern const std::array<const char*, 32> kScenarioFileNames;

// Copies the scenario files of `sourceFolder` into InputFolder + ScenarioName, overwriting; a
// file missing in the source is skipped. Each copy keeps the spelling the source file has. Then
// every file of SourceCurtailmentFolder goes into CurtailmentFolder. The scenario tables are
// closed first, so what they hold is on disk.
void SaveDB(Model& m, DataModule& tables, const std::string& sourceFolder);

// Why a name cannot be the new scenario's; empty when it can.
std::string newScenarioNameProblem(const Model& m, const std::string& name);

// Makes scenario `name` (checked with newScenarioNameProblem) as a copy of the open one: its
// folder under InputFolder with Curtailments, Future and Historic, the files copied, the model's
// folders and the scenario tables moved to it and its input.txt written from the model. The
// source scenario's folder is only read.
void CreateScenarioCopy(Model& m, DataModule& tables, const std::string& name);

}  // namespace vorta
