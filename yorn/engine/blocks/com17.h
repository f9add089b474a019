#pragma once
// Reservoir levels: current, and the level every sequence starts from.

#include "yorn/engine/arrays.h"

namespace yorn {

struct Com17 {
    Array1<double> level;         // current water level
    Array1<double> initialLevel;  // start of every sequence
};

}  // namespace yorn
