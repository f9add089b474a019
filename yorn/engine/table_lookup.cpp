/*
 * Finds the first table segment that brackets x by a forward scan and interpolates in it; findm
 * builds the grid lookup from the same routine, reducing each column to one value at b and then
 * interpolating those values at a. The overloads taking EngineState do the same arithmetic, but
 * from debug level 3 they collect the trace in a string and copy it to the console line by line.
 */
#include "yorn/engine/table_lookup.h"

#include <cmath>
#include <sstream>
#include <vector>

#include "yorn/engine/network_messages.h"
#include "yorn/engine/real4.h"
#include "yorn/engine/state.h"

namespace yorn {

namespace {
void writeOutsideTrace(std::string& out, double x, const double* xs, const double* ys, int n) {
    out += msg({" SUBROUTINE FIND-XSPEC IS OUTSIDE RANGE OF ARRAY"});
    out += msg({" XSPEC = ", x});
    out += msg({" XMIN  = ", xs[1], ys[1]});
    out += msg({" XMAX  = ", xs[n], ys[n]});
}

void toConsole(EngineState& s, const std::string& trace) {
    std::istringstream in(trace);
    for (std::string line; std::getline(in, line);) s.units.console().writeLine(line);
}
}  // namespace

double find(double x, const double* xs, const double* ys, int n, std::string* trace) {
    if (n <= 1) return ys[1];
    const double near = real4(1.0E-15f);
    // The ends are tested first with a tolerance, so an x a rounding error past an end returns the
    // tabulated y and writes no trace.
    if (std::fabs(xs[1] - x) < near) return ys[1];
    if (std::fabs(xs[n] - x) < near) return ys[n];
    const double below = xs[1] - x, above = xs[n] - x;
    int k = n;
    // Zero or negative means x lies between the ends: 5 in 0..10 gives -5 * 5 = -25. The scan
    // leaves k at the upper end of the segment.
    if (below * above <= 0.0) {
        for (k = 2; k < n; ++k)
            if ((xs[k - 1] - x) * (xs[k] - x) <= 0.0) break;
    } else {
        if (trace) writeOutsideTrace(*trace, x, xs, ys, n);
        // An x above the table falls through with k still n, so the last segment is extended.
        if (below >= 0.0) return ys[1];
    }
    // A segment of no width would divide by zero below.
    if (xs[k] == xs[k - 1]) return ys[k];
    return ys[k - 1] + (x - xs[k - 1]) * (ys[k] - ys[k - 1]) / (xs[k] - xs[k - 1]);
}

double findm(double a, double b, const double* xa, const double* xb, const double* z, int na, int nb,
             std::string* trace) {
    std::vector<double> w(static_cast<std::size_t>(na > 0 ? na : 0) + 1, 0.0);
    // Column 2 starts at z + 10, so its row 1 is z[11]; slot 0 of w is padding.
    for (int i = 1; i <= na; ++i) w[static_cast<std::size_t>(i)] = find(b, xb, z + (i - 1) * 10, nb, trace);
    return find(a, xa, w.data(), na, trace);
}

double find(EngineState& s, double x, const double* xs, const double* ys, int n) {
    if (s.debug.level < 3) return find(x, xs, ys, n);
    std::string trace;
    const double y = find(x, xs, ys, n, &trace);
    toConsole(s, trace);
    return y;
}

double findm(EngineState& s, double a, double b, const double* xa, const double* xb, const double* z, int na, int nb) {
    if (s.debug.level < 3) return findm(a, b, xa, xb, z, na, nb);
    std::string trace;
    const double y = findm(a, b, xa, xb, z, na, nb, &trace);
    toConsole(s, trace);
    return y;
}

}  // namespace yorn
