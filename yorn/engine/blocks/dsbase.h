#pragma once
// Key gauges: those whose annual flows choose the nearest historic year.

#include "yorn/engine/arrays.h"

namespace yorn {

struct Dsbase {
    int keyCount = 0;
    Array1<int> key;  // gauge positions
};

}  // namespace yorn
