#pragma once
// Channels that leave the system (end at the sink node), internal numbers.

#include "yorn/engine/arrays.h"

namespace yorn {

struct Com19 {
    int count = 0;
    Array1<int> channel;
};

}  // namespace yorn
