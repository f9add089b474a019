#pragma once
// Start month of the planning year, with the current month's counter and label beside it.

#include <string>

namespace yorn {

struct Date {
    int startMonth = 0;       // calendar month the planning year starts on
    int startMonthExtra = 0;  // the integer the run file keeps beside it
    int monthCounter = 0;
    std::string label;        // 6 characters
};

}  // namespace yorn
