#pragma once
// Supply and min-max channels whose bound grows, from gth.dat.

#include "yorn/engine/arrays.h"

namespace yorn {

struct Chngth {
    int count = 0;           // at most 300
    Array1<int> channel;     // internal channel index
    Array1<int> bound;       // NB: the bound that grows, 1..the channel's segment count
    Array2<double> factor;   // (entry, planning year), 1.0 past the file's years
};

}  // namespace yorn
