#pragma once
// Water-quality constraints: monitored channel, limit and the channels pulled to meet it.

#include <vector>

#include "yorn/engine/arrays.h"

namespace yorn {

struct Csdatb {
    int count = 0;  // at most 5
    Array1<int> channel;
    Array1<double> limit;
    Array1<int> pullCount;
    Array1<int> parameter;
    Array1<int> type;
    Array1<std::vector<int>> pullChannel;
    Array1<std::vector<double>> pullShare;
};

}  // namespace yorn
