#pragma once
// The seven one-character run options of the run file.

#include "yorn/engine/arrays.h"

namespace yorn {

struct Opt {
    Array1<char> flag = Array1<char>(8);
    Opt() { flag.fill(' '); }
    char& operator()(int i) { return flag[i]; }
    char operator()(int i) const { return flag[i]; }
};

}  // namespace yorn
