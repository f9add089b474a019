#pragma once
// Text files of duration curves and per-node summaries: the demand duration files written as a
// demand series is read, the Gush forestry files of the monthly loop, the set written after a
// historic run, the cumulative natural runoff files and the afforestation runoff-model inputs.
// Every file is written to a temporary file and put in place when complete.
//
// A monthly duration file is a title and NumYears rows; row r holds MonthlyDurTable[month][r]
// for October..September, each in 10 columns with 3 decimals.

namespace vorta {

struct Model;
class DataModule;
class Ui;

// <ScenarioOutputFolder>\Demand<channel>.DUR, after MonthlyDurCurves on the scaled demand.
void WriteDemandDurFile(Model& m, int channel);
// <ScenarioOutputFolder>\<node>GUSH.AFF (NodeAffReduction by year) and <node>GUSH.DUR; the
// caller has run MonthlyDurCurves on the node's reduction.
void WriteGushReduction(Model& m, int node);
// <ScenarioOutputFolder>\<node>GUSH_Ann.DUR: DurCurve101 after AnnualDurCurves.
void WriteGushAnnualDur(Model& m, int node);
// <OutputFolder>\<node>AFF.DUR, <ScenarioOutputFolder>\<node>ECO.DUR: MonthlyDurTable.
void WriteScottReductionDur(Model& m, int node);
void WriteEcoRequirementDur(Model& m, int node);
// <ScenarioOutputFolder>\<node>.PRES: spill + the last release-to-demand outflow + the
// ecological release, by year.
void WritePresentDayDur(Model& m, int node);
// After a historic run: every node's .PRES, ECO.DUR and AFF.DUR, then <OutputFolder>MinFlows.out.
void WriteMonthlyDurCurves(Model& m);

// <HydroFolder><node>tot.mrv: each node's cascaded natural flow by year with the year's total,
// then the monthly means (kept in NodeMonthlyMeanFlow) and NodeNaturalMAR.
void WriteNodeRunoffMRV(Model& m, DataModule& tables, Ui& ui);
// <HydroFolder><stem>.inp for a node with plantations in affdata.dat, <stem>.sss for one with
// sugar cane; evaporations from evt.dat (zeros for a node it does not list).
void WriteRunoffModelInput(Model& m, DataModule& tables, Ui& ui);

}  // namespace vorta
