#pragma once
// Irrigation projects of f03.dat.

#include <string>

#include "yorn/engine/arrays.h"

namespace yorn {

struct Com06 {
    int count = 0;
    Array1<int> node;         // irrigation node (external)
    Array1<int> source;       // source node (external)
    Array1<int> abstraction;  // channel numbers
    Array1<int> returnNode;
    Array1<int> returnChannel;
    Array1<int> consumptive;
    Array1<int> returnType;   // 1 or 2, 0 for none
    // f09.dat, by calendar month.
    Array1<std::string> name;          // 36 characters
    Array2<double> abstractionFactor;  // (project, calendar month)
    Array2<double> returnFactor;
};

}  // namespace yorn
