#pragma once
// Decision months of the planning year.

#include "yorn/engine/arrays.h"

namespace yorn {

struct Decis {
    int count = 0;
    Array1<int> month;      // calendar months
    Array1<char> type;      // "M" marks a major decision month
    Array1<char> hydroType; // per decision month, for the hydropower analysis
    int major = 0;          // the major decision month
    int current = 0;        // index of the decision month last met
};

}  // namespace yorn
