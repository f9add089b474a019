#pragma once
// Small-value clearing: a magnitude below the member's tolerance becomes exactly 0, so a
// difference can be tested for zero. A magnitude equal to the tolerance and a NaN come back
// unchanged.

namespace yorn {

double smooth(double x);
double smooth5(double x);
double smooth6(double x);
double smooth7(double x);
double smooth11(double x);
double smooth12(double x);
double smooth13(double x);

}  // namespace yorn
