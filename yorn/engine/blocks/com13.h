#pragma once
// Summary output channels of f03.dat.

#include <string>

#include "yorn/engine/arrays.h"

namespace yorn {

struct Com13 {
    int count = 0;
    int pumpCount = 0;  // the record's further integer: how many also go to pmp.out
    Array1<int> channel;
    Array1<int> printFlag;  // 0 for "N"/"n", else 1
    Array1<std::string> name;
};

}  // namespace yorn
