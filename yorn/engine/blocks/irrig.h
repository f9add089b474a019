#pragma once
// Irrigation-linked flow channels of f03.dat: the list (its count is in inflow).

#include "yorn/engine/arrays.h"

namespace yorn {

struct Irrig {
    Array1<int> channel;
};

struct Inflow {
    int count = 0;  // irrigation-linked flow channels
};

}  // namespace yorn
