#pragma once
// Capacity of each inter-basin support channel: its support when nothing is planned.

#include "yorn/engine/arrays.h"

namespace yorn {

struct Cor11 {
    Array1<double> capacity;
};

}  // namespace yorn
