#pragma once
// Natural inflow channel of each node (external channel number, 0 = none) and its net inflow.

#include "yorn/engine/arrays.h"

namespace yorn {

struct Natchn {
    Array1<int> channel;       // per internal node
    Array1<double> netInflow;  // m3/s, this month
};

}  // namespace yorn
