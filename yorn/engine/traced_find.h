#pragma once
// The engine's table lookup with its trace: above debug level 2 a value outside the table is
// reported on the console.

namespace yorn {

struct EngineState;

// find over xs[1..n], ys[1..n] (pass the address of element 0).
double tracedFind(EngineState& s, double x, const double* xs, const double* ys, int n);

}  // namespace yorn
