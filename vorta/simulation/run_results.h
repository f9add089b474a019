#pragma once
// What a simulation leaves once its last pass is done: node outflows, the ecological means, the
// minimum annual yield, the Gush forestry files, the annual and channel means, and the run's
// result files in the project's Output folder. Every result file is written whole or not at all.

#include <string>

#include "vorta/simulation/simulation_steps.h"

namespace vorta {

struct Model;
class Ui;

// Divides the run totals into annual means and sums ChannelMeanFlow over the nodes' outflow
// channels; makes an empty mar.out.
void ComputeRunMeans(Model& m);
// The thirteen result files of the run, with their rows.
void WriteRunOutputFiles(const Model& m);
// The smallest yield supplied in any year, from 100000 down.
double MinimumAnnualYield(const Model& m, int node);

// The reserve reader's report of bad data at a node: the log alone, in red.
void ErrorReserveData(const Model& m, Ui& ui, int node);

class RunResultFiles : public RunResults {
public:
    void afterPasses(Model& m) override;
};

}  // namespace vorta
