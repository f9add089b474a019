#pragma once
// Switch files of dam.dat, each with the date it applies from.

#include <string>

#include "yorn/engine/arrays.h"

namespace yorn {

struct Swfile {
    int count = 0;  // at most 10
    Array1<int> startYear = Array1<int>(11);
    Array1<int> startMonth = Array1<int>(11);
    Array1<std::string> name = Array1<std::string>(11);  // 60 characters
};

}  // namespace yorn
