#pragma once
// Growth factors of gth.dat per planning year: demand centres, and three cumulative series per
// hydrological gauge (1 streamflow, 2 rainfall, 3 afforestation).

#include "yorn/engine/arrays.h"

namespace yorn {

struct Growth {
    Array2<double> demand;  // (demand centre, planning year)
    Array2<double> gauge1;  // (gauge, planning year)
    Array2<double> gauge2;
    Array2<double> gauge3;
};

}  // namespace yorn
