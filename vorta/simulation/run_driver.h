#pragma once
// Run > "Historic simulation": the run-start resets, the run's inputs (loaded once per scenario
// read), input.txt rewritten, one network simulation over the historic record with its result
// files, the yield analysis and the duration files; then the Output menu's result items.
// An error ends the run with one box of its text; the cursor and StochasticRun are put back on
// every exit, and the Output items are enabled only by a run that completed.

#include <string>

#include "vorta/model/run_input_steps.h"

namespace vorta {

struct Model;
class DataModule;
class Simulation;
class Ui;

// The parts of a run that other parts of the program supply; each does nothing here.
class RunDriverSteps : public RunInputSteps {
public:
    virtual void ReadGushTables(Model&, DataModule&, Ui&) {}
    virtual void ReadAcruAfforestation(Model&, DataModule&, Ui&) {}
    // TMainForm.HistYield
    virtual void HistYield(Model&, Ui&) {}
    // Installs the simulation's replaceable steps before it runs.
    virtual void prepareSimulation(Simulation&) {}
};

// The Output items a completed run enables.
inline constexpr const char* kRunOutputItems[] = {"Summaryofinflows1", "Summaryofsupply1", "Annualhistoricyields1",
                                                  "Assuranceofsupply2", "Means2", "Cumulativeflows1", "Plotflows2"};

// TMainForm.SendToSimulate; true when the run completed.
bool SendToSimulate(Model& m, DataModule& tables, Ui& ui, RunDriverSteps& steps);

}  // namespace vorta
