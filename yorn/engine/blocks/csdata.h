#pragma once
// Network channels whose flow is tied to water-quality routes.

#include <vector>

#include "yorn/engine/arrays.h"

namespace yorn {

struct Csdata {
    int count = 0;
    Array1<int> channel;
    Array1<std::vector<int>> route;  // signed route numbers of each tied channel
};

}  // namespace yorn
