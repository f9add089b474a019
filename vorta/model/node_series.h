#pragma once
// The node and channel series of a run, read from the project's hydro folder, and the climate
// files of the data folder. LoadSimulationInputs is what a run calls to have them all in memory.
// Series files hold one line per hydrological year: the year, then October..September; line k
// is year k of the run whatever year it names, and a short file leaves zeros.
// A missing node or climate file is a box of its path + " is missing" and the load goes on; a
// missing demand or transfer-in file ends the load with an error naming it.

#include "vorta/model/run_input_steps.h"

namespace vorta {

struct Model;
class DataModule;
class TextReader;
class Ui;

inline constexpr const char* kRainfallWarning =
    "Monthly rainfall in excess of 1 000 mm. Possible error. Please check rainfall records.";

// Every series of a run; then SimInputsLoaded and the "Output" and "Summary of requirements"
// items of the main menu.
void LoadSimulationInputs(Model& m, DataModule& tables, Ui& ui, RunInputSteps& steps);

// Per node the .inc (and with "Historical growth" the .HGR of the hydro folder's historical
// folder); then the cascade, transfer-in flows, sorted totals, HydrologyRead and diversion curves.
void ReadNodeHydrology(Model& m, DataModule& tables, Ui& ui);
// NumYears lines of one node's .inc into NodeNaturalInc, and NodeIncFileMAR.
void ReadNodeIncFlows(Model& m, int node, TextReader& file);
// Natural flow of every node and month: its own share plus what the nodes spilling into it
// carry. Only spill channels carry flow, so nodes must be numbered upstream first.
void CascadeNaturalFlows(Model& m);
void ReadTransferInFlows(Model& m);
// The Diversions table: one row per diversion channel, and a 13th point at a flow of 9999.
void ReadDiversionCurves(Model& m, DataModule& tables);

// Every channel's demand series, with a demand duration file per channel read.
void ReadDemandTimeSeries(Model& m, Ui& ui);
// The channel's file, plain (first three characters blank) or labelled.
void ReadDemandFile(Model& m, int channel, Ui& ui);
void ReadDemandFilePlain(Model& m, int channel, TextReader file);
// A month label "JAN".."DEC" and a year, then values month after month. The label is the
// hydrological month: "OCT <StartYear>" is month 1. Values outside the run's months are
// dropped with one log line; an unknown label reads nothing.
void ReadDemandFileLabelled(Model& m, int channel, TextReader file, Ui& ui);

void ReadNodeRainfall(Model& m, Ui& ui);
// evt.dat of the data folder: each node's irrigation evaporation, by quaternary code.
void ReadEvtFile(Model& m, Ui& ui);
// evaporation.dat of the data folder: the zone table, then each node's monthly evaporation
// from its zone (row 62 when the zone is not among the first 62) and its MAE.
void ReadEvaporationFile(Model& m, Ui& ui);

}  // namespace vorta
