#pragma once
// The run's character record: title lines and month labels.

#include <string>

#include "yorn/engine/arrays.h"

namespace yorn {

struct Kchar {
    Array1<std::string> title = Array1<std::string>(4);        // three lines of 80
    Array1<std::string> monthLabel = Array1<std::string>(13);  // 6 characters, by calendar month
};

}  // namespace yorn
