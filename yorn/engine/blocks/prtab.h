#pragma once
// The printed tables of a sequence: the table being printed, the utl.out record it reads next,
// and the long-term averages kept for the summary file.

#include "yorn/engine/arrays.h"

namespace yorn {

struct Prtab {
    static constexpr int maxYears = 100;
    int record = 1;  // next utl.out record that reader takes
    Array2<double> value = Array2<double>(13, maxYears + 1);  // (month of the planning year, year)
    Array1<double> annual = Array1<double>(maxYears + 1);
    Array1<int> gregorianYear = Array1<int>(maxYears + 1);
    Array1<int> otherYear = Array1<int>(maxYears + 1);
    Array1<double> average = Array1<double>(13);
    double overall = 0.0;

    // Per node: overall averages of its inflow, rainfall and evaporation tables, m3/s.
    Array1<double> nodeInflow, nodeRainfall, nodeEvaporation, nodeNetEvaporation;
    // Per power channel: overall averages of its power flow, spill flow and stacked energy.
    Array1<double> powerFlow, spillFlow, stackedEnergy;
};

}  // namespace yorn
