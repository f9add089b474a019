#pragma once
// What the monthly bounds carry from month to month: per instream-flow structure a counter and
// a ring of the last monthly reference volumes with their day counts; per demand centre with
// return flows the two lag values and the month's return-flow total.

#include "yorn/engine/arrays.h"

namespace yorn {

struct Bndmem {
    Array1<int> ifrCounter;
    Array2<double> ifrVolume;  // (structure, entry 1..100), million m3
    Array2<double> ifrDays;
    Array1<double> lagInflow;   // P1: last month's return flow before routing
    Array1<double> lagRouted;   // P2: last month's routed return flow
    Array1<double> returnTotal;
};

}  // namespace yorn
