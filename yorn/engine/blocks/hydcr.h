#pragma once
// Hydropower rule flows of the month's first solver pass: the hydropower channel's flow and
// each release rule's reference channel flow, m3/s.

#include "yorn/engine/arrays.h"

namespace yorn {

struct Hydcr {
    double hqbase = 0.0;
    Array1<double> hqref = Array1<double>(11);  // per rule 1..10
};

}  // namespace yorn
