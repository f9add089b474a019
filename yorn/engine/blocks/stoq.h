#pragma once
// The hydrology year the month reads and the one after it: every gauge's series by calendar
// month (January first) and the year's specified demands.

#include "yorn/engine/arrays.h"

namespace yorn {

struct HydrologyYear {
    Array2<double> inc, aff, irr, ran, urb;  // (gauge, calendar month)
    Array2<double> demand;                   // (specified demand channel, calendar month)

    void resize(int gauges, int demands) {
        for (Array2<double>* a : {&inc, &aff, &irr, &ran, &urb})
            *a = Array2<double>(static_cast<std::size_t>(gauges) + 1, 13);
        demand = Array2<double>(static_cast<std::size_t>(demands) + 1, 13);
    }
};

struct Stoq {
    HydrologyYear loaded;   // what anhist or ansmk last drew
    HydrologyYear current;  // the year the month reads
    HydrologyYear ahead;    // the next one
};

}  // namespace yorn
