#pragma once
// Growth of the demands over the future years of a planning run: the fixed yearly rates of the
// FutureDemands table and the user-defined percentages of each node's growth file
// (scenario folder + "\Future\" + node name + ".FGR"). Missing growth is no growth: the
// user-defined percentages stand at 100 wherever nothing was read, the fixed rates at 0.

#include <array>

#include "vorta/platform/arrays.h"

namespace vorta {

struct Model;
class DataModule;
class Ui;

// The nine user-defined growth arrays in the column order of the growth file: Rural, Strat.,
// Ind., Mining, Urban, Imports, Exports, Irrigation, Yield.
std::array<Array2<double>*, 9> userGrowthArrays(Model& m);

// Sizes the user-defined arrays to n + 5 rows by max(FutureYears, NumYears, 24) + 1 years,
// keeping the cells that stay; the cells new to the shape read 100.
void sizeUserGrowth(Model& m, int n);

// Every node's growth file into the user-defined arrays, which start again at 100: skip the
// header, then per future year 1..FutureYears the year (dropped) and the nine values, the rest
// of the line skipped. A file that cannot be opened or read shows its path + " is missing" (what
// was read of it stays) and the next node follows; a file that ends early leaves 100 in the years
// it lacks.
void ReadFutureGrowth(Model& m, Ui& ui);

// The fixed rates: row i of FutureDemands ("Rural" .. "Yield") into element i of the nine
// FutureGrowth arrays, which start again at 0. A missing table shows its path + " is missing".
// Called when the planning window closes with the option "Fixed", and by the scenario read.
void SaveFutureFixedGrowth(Model& m, DataModule& tables, Ui& ui);

// The scenario read's growth step: with "Future scenarios" ticked, the growth files, and with
// the option "Fixed" the fixed rates as well, so a run right after the read needs no planning
// window.
void loadPlanningGrowth(Model& m, DataModule& tables, Ui& ui);

}  // namespace vorta
