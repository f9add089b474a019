#pragma once
// Page counter of every report unit: 0 at program start, never reset.

#include "yorn/engine/arrays.h"

namespace yorn {

struct Pages {
    Array1<int> count = Array1<int>(301);  // by unit number
};

}  // namespace yorn
