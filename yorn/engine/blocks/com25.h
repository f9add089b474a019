#pragma once
// Switches of the current switch file, integers: type, channel and reservoir node.

#include "yorn/engine/arrays.h"

namespace yorn {

struct Com25 {
    static constexpr int capacity = 20;
    int count = 0;  // NSWI
    // 0 inactive; 1 open at or above the level, 2 at or below; 3 invert once the level is
    // reached from below, 4 from above.
    Array1<int> type = Array1<int>(capacity + 1);
    Array1<int> channel = Array1<int>(capacity + 1);  // external channel number
    Array1<int> node = Array1<int>(capacity + 1);     // external node of the reservoir compared
};

}  // namespace yorn
