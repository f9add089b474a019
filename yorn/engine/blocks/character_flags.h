#pragma once
// A row of one-character run settings, numbered from 1 as the run file numbers them.

#include "yorn/engine/arrays.h"

namespace yorn {

template <int N>
struct CharacterFlags {
    Array1<char> flag = Array1<char>(N + 1);
    CharacterFlags() { flag.fill(' '); }
    char& operator()(int i) { return flag[i]; }
    char operator()(int i) const { return flag[i]; }
};

}  // namespace yorn
