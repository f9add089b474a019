#pragma once
// Diversion channels of f03.dat and their diversion type (layout of their f10.dat record).

#include <string>

#include "yorn/engine/arrays.h"

namespace yorn {

struct Com07 {
    int count = 0;
    Array1<int> channel;
    Array1<int> type;  // 0..3

    // f10.dat. Types 0 and 1: monthly maxima and proportions by calendar month. Type 2: one
    // table of reference flows (x) and proportions (y), file order, with its point count.
    // Type 3: reference reservoir node, n flows and m levels, proportions laid out for findm
    // (level i, flow j at grid[(i - 1) * 10 + j]).
    Array1<std::string> name;      // 36 characters
    Array1<double> value;          // the record's F6.2
    Array2<double> maximum;        // (diversion, calendar month)
    Array2<double> proportion;
    Array2<double> tableX;         // (diversion, 1..12), type 2
    Array2<double> tableY;
    Array1<int> points;            // type 2: whole number of the F6.2
    Array1<int> referenceNode;     // type 3
    Array1<int> flowCount;
    Array1<int> levelCount;
    Array2<double> flows;          // (diversion, 1..10)
    Array2<double> levels;
    Array2<double> grid;           // (diversion, 1..100)
};

}  // namespace yorn
