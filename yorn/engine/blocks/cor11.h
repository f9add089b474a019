#pragma once
// Capacity of each inter-basin support channel: its support when nothing is planned. The
// month's demand of each demand centre, and the hydropower channel's demand per month.

#include "yorn/engine/arrays.h"

namespace yorn {

struct Cor11 {
    Array1<double> capacity;
    Array2<double> demand;                             // (demand centre, calendar month), m3/s
    Array1<double> hydroDemand = Array1<double>(13);   // calendar month
};

}  // namespace yorn
