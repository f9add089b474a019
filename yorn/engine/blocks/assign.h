#pragma once
// What the allocation assigns: per demand centre and calendar month its demand, per
// inter-basin support channel (list position) its support.

#include "yorn/engine/arrays.h"

namespace yorn {

struct Assign {
    Array1<double> annual;  // per demand centre: assigned demand of the year, million m3
    Array2<double> demand;  // (demand centre, calendar month), m3/s
    Array1<double> support;
};

}  // namespace yorn
