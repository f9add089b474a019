#pragma once
// Min-max channels of f03.dat; the pumping channels are appended as the last entries.

#include "yorn/engine/arrays.h"

namespace yorn {

struct Com09 {
    int count = 0;
    Array1<int> channel;
};

}  // namespace yorn
