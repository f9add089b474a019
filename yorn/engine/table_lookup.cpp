#include "yorn/engine/table_lookup.h"

#include <cmath>
#include <ostream>
#include <vector>

#include "yorn/engine/real4.h"

namespace yorn {

namespace {
void writeOutsideTrace(std::ostream& out, double x, const double* xs, const double* ys, int n) {
    out << " SUBROUTINE FIND-XSPEC IS OUTSIDE RANGE OF ARRAY\n";
    out << " XSPEC = " << x << "\n";
    out << " XMIN  = " << xs[1] << ' ' << ys[1] << "\n";
    out << " XMAX  = " << xs[n] << ' ' << ys[n] << "\n";
}
}  // namespace

double find(double x, const double* xs, const double* ys, int n, std::ostream* trace) {
    if (n <= 1) return ys[1];
    const double near = real4(1.0E-15f);
    if (std::fabs(xs[1] - x) < near) return ys[1];
    if (std::fabs(xs[n] - x) < near) return ys[n];
    const double below = xs[1] - x, above = xs[n] - x;
    int k = n;
    if (below * above <= 0.0) {
        for (k = 2; k < n; ++k)
            if ((xs[k - 1] - x) * (xs[k] - x) <= 0.0) break;
    } else {
        if (trace) writeOutsideTrace(*trace, x, xs, ys, n);
        if (below >= 0.0) return ys[1];
    }
    if (xs[k] == xs[k - 1]) return ys[k];
    return ys[k - 1] + (x - xs[k - 1]) * (ys[k] - ys[k - 1]) / (xs[k] - xs[k - 1]);
}

double findm(double a, double b, const double* xa, const double* xb, const double* z, int na, int nb,
             std::ostream* trace) {
    std::vector<double> w(static_cast<std::size_t>(na > 0 ? na : 0) + 1, 0.0);
    for (int i = 1; i <= na; ++i) w[static_cast<std::size_t>(i)] = find(b, xb, z + (i - 1) * 10, nb, trace);
    return find(a, xa, w.data(), na, trace);
}

}  // namespace yorn
