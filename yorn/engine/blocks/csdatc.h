#pragma once
// Real data of the water-quality constraints and the support capacities they may pull.

#include "yorn/engine/arrays.h"

namespace yorn {

struct Csdatc {
    double cell = 0;            // one value, overwritten by every constraint of type 2 or 3
    Array2<double> abscissa;    // (constraint, 1..10)
    Array2<double> ordinate;
    Array1<double> support;     // copy of cor11
};

}  // namespace yorn
