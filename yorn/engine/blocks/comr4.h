#pragma once
// Penalty costs per structure and segment, and the month's five segment bounds per channel.

#include "yorn/engine/arrays.h"

namespace yorn {

struct Comr4 {
    Array2<double> cost;   // (structure number, segment 1..5)
    Array2<double> bound;  // (internal channel, 1..5), m3/s; bound 1 the limit
};

}  // namespace yorn
