#pragma once
// Run constants: month lengths, debug window and level, the printed-table integers, the
// solver's pass counter of the month.

#include "yorn/engine/arrays.h"

namespace yorn {

struct Com23 {
    int maxIterations = 0;  // N1: as read, then the run's month count
    int tableA = 0;         // N2, N3: kept for the printed tables
    int tableB = 0;
    int debugFirst = 0;     // debug window, month counter of the sequence
    int debugLast = 0;
    int runDebug = 0;
    int summaryMonth = 0;   // the month number the summaries use
    Array1<double> days = Array1<double>(13);  // by calendar month, January first
    double yearDays = 0;
    double monthDays = 0;
    int passCount = 0;

    // The solver pass flag the post-solve checks read: 0 in the month's first pass, else 1.
    int passFlag() const { return passCount <= 1 ? 0 : 1; }
};

}  // namespace yorn
