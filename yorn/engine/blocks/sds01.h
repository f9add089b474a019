#pragma once
// Specified demand channels of f03.dat.

#include <string>

#include "yorn/engine/arrays.h"

namespace yorn {

struct Sds01 {
    int count = 0;
    Array1<int> channel;
    Array1<int> value;          // the record's integer
    Array1<char> indicator;     // 'S' stochastic or 'H' historic profile
    Array1<std::string> file;   // 50 characters
};

}  // namespace yorn
