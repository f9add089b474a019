#pragma once
// The month's node inflows from the hydrology, m3/s.

#include "yorn/engine/arrays.h"

namespace yorn {

struct Com16 {
    Array1<double> inflow;         // q: developed inflow per node
    Array1<double> naturalInflow;  // n
    Array1<double> reportInflow;   // the copy of q the reports read
};

}  // namespace yorn
