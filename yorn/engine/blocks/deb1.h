#pragma once
// The four one-character switches of the run file.

#include "yorn/engine/arrays.h"

namespace yorn {

struct Deb1 {
    Array1<char> flag = Array1<char>(5);
    Deb1() { flag.fill(' '); }
    char& operator()(int i) { return flag[i]; }
    char operator()(int i) const { return flag[i]; }
};

}  // namespace yorn
