#pragma once
// Per-node rainfall and evaporation record: the rainfall runoff ratio of f02.dat and the
// month's rates on the reservoir surface.

#include "yorn/engine/arrays.h"

namespace yorn {

struct Cor19 {
    Array1<double> runoffRatio;      // record 2b, second real
    Array1<double> evaporationRate;  // m3/s, this month
    Array1<double> rainfallRate;     // m3/s, this month
    Array1<double> rainfall;         // mm, this month: the rainfall of the node's gauge
};

}  // namespace yorn
