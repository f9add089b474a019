/*
 * Replaces a magnitude strictly below a tolerance with exactly 0. The public functions share one
 * helper and differ only in the tolerance, a float constant widened to double, so the edge is the
 * float's value.
 */
#include "yorn/engine/smooth.h"

#include <cmath>

#include "yorn/engine/real4.h"

namespace yorn {

namespace {
double clearBelow(double x, double tolerance) {
    // NaN compares false and so passes through.
    return std::fabs(x) < tolerance ? 0.0 : x;
}
}  // namespace

double smooth(double x) { return clearBelow(x, real4(1.0E-6f)); }
double smooth5(double x) { return clearBelow(x, real4(1.0E-5f)); }
double smooth6(double x) { return clearBelow(x, real4(1.0E-6f)); }
double smooth7(double x) { return clearBelow(x, real4(1.0E-7f)); }
double smooth11(double x) { return clearBelow(x, real4(1.0E-11f)); }
double smooth12(double x) { return clearBelow(x, real4(1.0E-12f)); }
double smooth13(double x) { return clearBelow(x, real4(1.0E-13f)); }

}  // namespace yorn
