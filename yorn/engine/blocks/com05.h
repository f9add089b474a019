#pragma once
// Power channels of f03.dat: each with its companion channel and a short list of integers.

#include "yorn/engine/arrays.h"

namespace yorn {

struct Com05 {
    int count = 0;
    Array1<int> channel;
    Array1<int> companion;
    Array1<int> listCount;
    Array2<int> list;  // (power channel, 1..5)
};

}  // namespace yorn
