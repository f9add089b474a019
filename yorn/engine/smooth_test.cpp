/*
 * Checks the exact edge of the clearing for each function, on both signs, and that NaN survives.
 */
#include "yorn/engine/smooth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace yorn {
namespace {

TEST(Smooth, ClearsBelowTolerance) {
    EXPECT_EQ(smooth12(1.0E-13), 0.0);
    EXPECT_EQ(smooth12(-2.0E-12), -2.0E-12);
    // This is the float 1.0E-6 widened to double. It lies just under the double 1.0E-6, so a
    // tolerance written as a double would clear it.
    EXPECT_EQ(smooth(9.999999974752427E-7), 9.999999974752427E-7);
    EXPECT_EQ(smooth(9.99999997475242E-7), 0.0);
    EXPECT_TRUE(std::isnan(smooth12(std::numeric_limits<double>::quiet_NaN())));
}

TEST(Smooth, EachMemberUsesItsWidenedTolerance) {
    struct Case { double (*f)(double); double tolerance; } cases[] = {
        {smooth, 9.999999974752427E-7},   {smooth5, 9.999999747378752E-6},
        {smooth6, 9.999999974752427E-7},  {smooth7, 1.0000000116860974E-7},
        {smooth11, 9.999999960041972E-12}, {smooth12, 9.999999960041972E-13},
        {smooth13, 9.9999998245167E-14},
    };
    for (auto c : cases) {
        EXPECT_EQ(c.f(c.tolerance), c.tolerance);
        EXPECT_EQ(c.f(-c.tolerance), -c.tolerance);
        // The nearest double towards zero is the largest magnitude that must be cleared.
        EXPECT_EQ(c.f(std::nextafter(c.tolerance, 0.0)), 0.0);
        EXPECT_EQ(c.f(-std::nextafter(c.tolerance, 0.0)), 0.0);
    }
}

}  // namespace
}  // namespace yorn
