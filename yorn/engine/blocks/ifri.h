#pragma once
// Instream flow requirement structures of f14.dat and the run's inflow kind. A structure fixes
// its channel at the requirement its table gives for the reference flow of its nodes over a
// window of months.

#include "yorn/engine/arrays.h"

namespace yorn {

struct IfrStructure {
    int channel = 0;
    int nodeCount = 0;
    Array1<int> node = Array1<int>(6);  // reference nodes (external numbers), at most 5
    int window = 0;                     // signed months: negative takes the current month in
    int rowCount = 0;                   // table points, at most 15
    Array2<double> flow = Array2<double>(16, 13);         // (point, calendar month), reference flow
    Array2<double> requirement = Array2<double>(16, 13);  // (point, calendar month)
};

struct Ifri {
    int inflowKind = 1;  // 1 natural inflow, 2 developed inflow (natural without f14.dat)
    int count = 0;
    Array1<IfrStructure> structure;  // 1..count
};

}  // namespace yorn
