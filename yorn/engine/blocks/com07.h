#pragma once
// Diversion channels of f03.dat and their diversion type (layout of their f10.dat record).

#include "yorn/engine/arrays.h"

namespace yorn {

struct Com07 {
    int count = 0;
    Array1<int> channel;
    Array1<int> type;  // 0..3
};

}  // namespace yorn
