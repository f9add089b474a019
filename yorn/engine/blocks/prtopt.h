#pragma once
// Demand centres that are printed, in reading order.

#include "yorn/engine/arrays.h"

namespace yorn {

struct Prtopt {
    int count = 0;
    Array1<int> centre;  // position in demdsi
};

}  // namespace yorn
