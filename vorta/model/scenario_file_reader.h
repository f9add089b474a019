#pragma once
// Loading a scenario: input.txt section by section into the model, the arrays sized for it, the
// channels classified, node data taken over from the scenario's tables, the Channels table
// rebuilt, the run's result paths set and the other table readers called in their fixed order.

#include <functional>

namespace vorta {

struct Model;
struct TformOpsError;
class DataModule;
class ScenarioReaders;
class Ui;

struct ScenarioReadServices {
    DataModule& tables;
    Ui& ui;
    TformOpsError& opsError;  // the supply check lists the slots it empties here
    ScenarioReaders& readers;
    // Shows the titles and years in the main window once they are read.
    std::function<void()> showRunDescription;
};

// Reads the scenario of InputFilePath (ScenarioFolder, OutputFolder, FutureFilePath, DataDrive
// and DataFolder set, the scenario tables pointed at ScenarioFolder).
// Returns false when input.txt did not read completely: the reason was shown in one box, the red
// log says "<path>: reading stopped at line <n>", nothing after input.txt was read, and
// ScenarioReadFailed stays set, so the half-read scenario is never written back. A table error
// reaches the caller as an exception, also with ScenarioReadFailed set. A good read clears it.
bool Readdata1(Model& m, ScenarioReadServices& services);

}  // namespace vorta
