#pragma once
// Type 12 diversion tables of f04.dat, by curve number: ten head differences and, for ten
// inflows, the diverted flow at each head difference.

#include "yorn/engine/arrays.h"

namespace yorn {

struct Div12 {
    Array2<double> headDifference;  // (curve, 1..10)
    Array2<double> inflow;          // (curve, row 1..10)
    Array3<double> flow;            // (curve, row, head difference 1..10)
};

}  // namespace yorn
