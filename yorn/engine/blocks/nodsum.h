#pragma once
// Per-node sums of the sequence for the summary file (days x flow): the channels entering the
// node (its own inflow channel excepted) and those leaving it. Cleared at every sequence start.

#include "yorn/engine/arrays.h"

namespace yorn {

struct Nodsum {
    Array1<double> upstreamInflow;
    Array1<double> outflow;
};

}  // namespace yorn
