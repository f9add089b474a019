#pragma once
// Minimum-flow channels and loss channels of f03.dat.

#include <string>

#include "yorn/engine/arrays.h"

namespace yorn {

struct Com08 {
    int minimumCount = 0;
    Array1<int> minimum;  // channel numbers
    int lossCount = 0;
    Array1<int> loss;          // channel numbers
    Array1<int> lossType;      // first further integer
    Array1<int> lossRefNode;   // second: the reference node (external), the upstream node when 0

    // f11.dat.
    Array1<std::string> minimumName;  // 36 characters
    Array2<double> minimumLimit;      // (supply channel, calendar month)
    Array1<std::string> lossName;
    Array2<double> lossRow1;          // (loss, 1..12): the two rows as read, October first
    Array2<double> lossRow2;
    Array2<double> lossLimit1;        // the same rows by calendar month
    Array2<double> lossLimit2;
};

}  // namespace yorn
