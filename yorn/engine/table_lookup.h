#pragma once
// Table lookup of the engine: straight-line interpolation in a table of n points with x
// ascending. Below the table it gives the first y; above it the last segment is carried on.
// Tables are 1-based: xs[1..n], ys[1..n] (pass the address of element 0).

#include <string>

namespace yorn {

struct EngineState;

// trace: where the "outside range" lines go, or null.
double find(double x, const double* xs, const double* ys, int n, std::string* trace = nullptr);
// The engine's lookup: at debug level 3 or more the "outside range" lines go to the console.
double find(EngineState& s, double x, const double* xs, const double* ys, int n);

// Two-dimensional lookup in a grid of na columns of nb values each, 10 rows reserved per
// column: value (row j, column i) is z[(i - 1) * 10 + j]. Each column is looked up at b
// along xb, then the column results at a along xa.
double findm(double a, double b, const double* xa, const double* xb, const double* z, int na, int nb,
             std::string* trace = nullptr);
double findm(EngineState& s, double a, double b, const double* xa, const double* xb, const double* z, int na, int nb);

}  // namespace yorn
