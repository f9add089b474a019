#pragma once
// The demand pattern each demand centre uses this year: the pattern level chosen by the ratio
// of assigned to full demand, and its three monthly rows (calendar month).

#include "yorn/engine/arrays.h"

namespace yorn {

struct Dempat {
    Array1<int> level;      // per demand centre
    Array3<double> row;     // (demand centre, row 1..3, calendar month)
};

}  // namespace yorn
