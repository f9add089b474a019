#pragma once
// Hydrology option digit, passed to the hydrology routines.

#include "yorn/engine/arrays.h"

namespace yorn {

struct Stochi {
    int option = 0;
    Array1<int> gauge;  // per internal node: inflow series index (0 = none)
};

}  // namespace yorn
