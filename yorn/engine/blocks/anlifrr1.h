#pragma once
// Annual instream-flow structures: scale, class thresholds and tables, and the requirement
// of each calendar month that the year's annual volume gives (million m3).

#include "yorn/engine/arrays.h"

namespace yorn {

struct Anlifrr1 {
    Array1<double> scale;        // s: 0 takes the table as requirements, else as proportions
    Array2<double> threshold;    // (structure, class): decreasing annual volumes
    Array3<double> table;        // (structure, class, calendar month)
    Array2<double> requirement;  // (structure, calendar month)
};

}  // namespace yorn
