#pragma once
// Demand centres of the run file.

#include "yorn/engine/arrays.h"

namespace yorn {

struct Demdsi {
    int count = 0;
    Array1<char> code;
    Array1<int> channel;       // the demand centre's number
    Array1<double> factor;     // scales the base demand
    Array1<double> minFactor;  // base demand x this is the least assigned demand
};

}  // namespace yorn
