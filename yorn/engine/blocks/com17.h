#pragma once
// Reservoir levels: current, and the level every sequence starts from.

#include "yorn/engine/arrays.h"

namespace yorn {

struct Com17 {
    Array1<double> level;         // current water level
    Array1<double> initialLevel;  // start of every sequence

    // Node channel table: per solver node, slots 1..1000 the internal channels entering it,
    // slots 1001..2000 those leaving it (0 = empty).
    Array2<int> slot;
    Array1<int> inCount;
    Array1<int> outCount;

    // The month's network solution.
    Array1<double> startLevel;     // per reservoir: level at the start of the month
    double seconds = 0.0;          // length of the month
    Array1<double> channelFlow;    // per internal channel, m3/s, from the last solution
    Array1<double> physicalLower;  // per internal channel: flow limits from its structures,
    Array1<double> physicalUpper;  // stored at the month's first build
};

}  // namespace yorn
