#pragma once
// General flow channels of f03.dat.

#include "yorn/engine/arrays.h"

namespace yorn {

struct Com10 {
    int count = 0;
    Array1<int> channel;
};

}  // namespace yorn
