#pragma once
// Curtailment definition files of dam.dat (the old curti and curtc).

#include <string>

#include "yorn/engine/arrays.h"

namespace yorn {

struct Curti {
    int count = 0;  // at most 10
    Array1<int> startYear = Array1<int>(11);
    Array1<int> startMonth = Array1<int>(11);
    Array1<std::string> name = Array1<std::string>(11);  // 40 characters
};

}  // namespace yorn
