#pragma once
// Stochastic parameter file, the planning years the hydrology is drawn for, and the gauges of
// the parameter file with their common period.

#include <string>

#include "yorn/engine/arrays.h"

namespace yorn {

struct Parm {
    std::string file;  // 40 characters
    int planningYears = 0;

    int gaugeCount = 0;
    Array1<std::string> gaugeName;  // 40 characters; the stem is the text before its first blank
    Array1<int> gaugeNumber;
    Array1<int> gaugeYears;         // years the parameter file gives each gauge
    int commonYears = 0;
    int firstYear = 0;              // first year of the common period
};

}  // namespace yorn
