#pragma once
// Report units of each allocation group: system, resource-allocation, planning and
// allocation-level files, 201 + 4 (g - 1) onwards.

#include "yorn/engine/arrays.h"

namespace yorn {

struct Stunit {
    static constexpr int system = 1, resources = 2, planning = 3, levels = 4;
    Array2<int> unit = Array2<int>(11, 5);  // (group 1..10, file 1..4)
};

}  // namespace yorn
