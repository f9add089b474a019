#pragma once
// Parameters and running state of the multi-site annual flow model, per gauge.

#include "yorn/engine/arrays.h"

namespace yorn {

struct Stpar {
    Array1<int> johnsonType;  // 0: not generated, the record's year is taken as it is
    Array1<double> gamma, delta, lambda, xi;
    Array1<double> a1, a2, b1, b2;
    Array1<double> p0;        // probability of a zero annual flow
    Array1<int> zeroSwitch;   // not 0: the zero-flow treatment applies
    Array2<double> lineA;     // (gauge, 1..4): kept for the reports
    Array2<double> lineC;     // (gauge, 1..2)
    Array2<double> lineD;     // (gauge, 1..4)
    Array3<double> matrix;    // (1..5, row, column): M1 the noise matrix, M2..M5 the initial-state ones

    // The recursion's two previous years, and the state options 1 and 2 start from.
    Array1<double> x1, x2, e1, e2;
    Array1<double> storedX1, storedX2, storedE1, storedE2;
};

}  // namespace yorn
