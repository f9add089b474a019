#pragma once
// The run's character record: title lines, month labels, and the run's date and time texts.

#include <string>

#include "yorn/engine/arrays.h"

namespace yorn {

struct Kchar {
    Array1<std::string> title = Array1<std::string>(4);        // three lines of 80
    Array1<std::string> monthLabel = Array1<std::string>(13);  // 6 characters, by calendar month
    std::string runDate = std::string(10, ' ');  // "yyyymmdd  "
    std::string runTime = std::string(10, ' ');  // "hhmmss.sss"
};

}  // namespace yorn
