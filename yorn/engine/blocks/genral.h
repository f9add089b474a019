#pragma once
// Planning period and the economic values of the run file.

#include "yorn/engine/arrays.h"

namespace yorn {

struct Genral {
    int startYear = 0;
    int planningYears = 0;
    int yearIndex = 0;     // 1-based
    int calendarYear = 0;
    int rateCount = 0;     // economic values of the run file (discount rates)
    Array1<double> rate;   // rate[1..rateCount]
};

}  // namespace yorn
