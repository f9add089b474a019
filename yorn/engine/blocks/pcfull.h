#pragma once
// Storage of each reservoir above its dead-storage level at the major decision month of every
// planning year, million m3 (0 for other nodes and reservoirs out of service).

#include "yorn/engine/arrays.h"

namespace yorn {

struct Pcfull {
    Array2<double> storage;  // (node, planning year)
};

}  // namespace yorn
