#pragma once
// The plant channels the supply summary reports: purification plants, then reclamation
// plants, in reading order.

#include "yorn/engine/arrays.h"

namespace yorn {

struct Chnflw {
    int count = 0;
    Array1<int> channel;
};

}  // namespace yorn
