#pragma once
// Short-term sets of dam.dat: activation dates and the family file of each allocation group.

#include <string>

#include "yorn/engine/arrays.h"

namespace yorn {

struct Stfile {
    int setCount = 0;    // NSET, at most 10
    int groupCount = 0;  // NG, at most 10
    Array1<int> startYear;
    Array1<int> startMonth;
    Array2<std::string> family;  // (set, group), 60 characters
};

}  // namespace yorn
