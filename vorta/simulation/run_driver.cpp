/*
 * Runs the historic simulation from reset to result files and turns an exception into a message
 * and a false return. SendToSimulate wraps historicRun in a scope object that restores the cursor
 * and run flag. The order inside matters: inputs are loaded before input.txt is written, and the
 * month count is recomputed before the flow arrays are cleared, because it bounds that clearing.
 * The yield step and duration curves follow the simulation, and menu items come last.
 */
#include "vorta/simulation/run_driver.h"

#include <algorithm>
#include <exception>
#include <memory>

#include "vorta/model/duration_files.h"
#include "vorta/model/model.h"
#include "vorta/model/node_series.h"
#include "vorta/model/scenario_file_writer.h"
#include "vorta/platform/ui.h"
#include "vorta/simulation/run_results.h"
#include "vorta/simulation/simulation.h"

namespace vorta {

namespace {

// The hourglass and the run flag, put back however the run ends.
class RunScope {
public:
    RunScope(Model& m, Ui& ui) : m_(m), busy_(ui) {}
    // The flag is cleared first; busy_ is destroyed after this body, which ends the busy cursor.
    ~RunScope() { m_.StochasticRun = false; }
    RunScope(const RunScope&) = delete;
    RunScope& operator=(const RunScope&) = delete;

private:
    Model& m_;
    BusyCursor busy_;
};

void clearRestrictionMonths(Model& m, int from) {
    // Bounded by the array as well as the channel count, so a table not yet sized for the channels
    // is not overrun.
    const int last = std::min<int>(m.MaxChannelNo, static_cast<int>(m.RestrictionMonths.rows()) - 1);
    for (int c = from; c <= last; ++c)
        for (int level = 0; level <= 5 && level < static_cast<int>(m.RestrictionMonths.cols()); ++level)
            m.RestrictionMonths(c, level) = 0;
}

void historicRun(Model& m, DataModule& tables, Ui& ui, RunDriverSteps& steps) {
    clearRestrictionMonths(m, 0);
    m.WriteFlowToFile = false;
    steps.enableMenuItem("Createwaterdemandts1");
    if (m.GushForestry) steps.ReadGushTables(m, tables, ui);
    if (m.AcruForestry) steps.ReadAcruAfforestation(m, tables, ui);

    ui.logLine("Reading data");
    // The series are loaded once per scenario read; a later run uses them as they are.
    if (!m.SimInputsLoaded) LoadSimulationInputs(m, tables, ui, steps);
    WriteInputFile(m);
    m.HydrologyRead = true;

    ui.logClear();
    ui.logLine("Starting Network simulation");
    clearRestrictionMonths(m, 1);

    // An earlier stochastic run may have left its own length.
    m.NumYears = m.EndYear - m.StartYear + 1;
    // A record of 1990 to 1992 gives 3 years and 36 months.
    m.MonthCount = m.NumYears * 12;
    for (int c = 1; c <= m.MaxChannelNo; ++c) {
        for (int mo = 0; mo <= m.MonthCount; ++mo) {
            m.ChannelDeficit(c, mo) = 0.0;
            m.ChannelFlow(c, mo) = 0.0;
            m.ChannelRelease(c, mo) = 0.0;
        }
    }
    for (int n = 0; n <= m.NodeCount; ++n)
        for (int mo = 0; mo <= m.MonthCount; ++mo) m.EcoDeficit(n, mo) = 0.0;

    Simulation sim(m, ui);
    sim.setRunResults(std::make_unique<RunResultFiles>());
    // Called after the result files are installed, so a step may still replace them.
    steps.prepareSimulation(sim);
    sim.Simulate(1);

    ui.logLine("Finished Network Simulation");
    steps.HistYield(m, ui);
    if (m.SaveDurationCurves) WriteMonthlyDurCurves(m);
}

}  // namespace

bool SendToSimulate(Model& m, DataModule& tables, Ui& ui, RunDriverSteps& steps) {
    std::string error;
    {
        // Lives in its own block so that the cursor is back to normal before an error box opens.
        RunScope scope(m, ui);
        try {
            historicRun(m, tables, ui, steps);
        } catch (const std::exception& e) {
            error = e.what();
        }
    }
    if (!error.empty()) {
        ui.message(error);
        return false;
    }
    for (const char* id : kRunOutputItems) steps.enableMenuItem(id);
    return true;
}

}  // namespace vorta
