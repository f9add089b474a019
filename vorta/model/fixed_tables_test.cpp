/*
 * Checks that a newly constructed Model already holds its fixed tables, and that SafePower gives 0
 * where a logarithm has no value. The expected lists are written out again here, so a change to a
 * table has to be made in both places. They count from 0 while the model's month tables count from
 * 1, hence the k - 1.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "vorta/model/model.h"

namespace vorta {
namespace {

TEST(FixedTables, MonthTables) {
    const Model m;
    const double factor[] = {2.678, 2.592, 2.678, 2.678, 2.441, 2.678, 2.592, 2.678, 2.592, 2.678, 2.678, 2.592};
    const int days[] = {31, 30, 31, 31, 28, 31, 30, 31, 30, 31, 31, 30};
    for (int k = 1; k <= 12; ++k) {
        EXPECT_EQ(m.MonthVolumeFactor[k], factor[k - 1]) << k;
        EXPECT_EQ(m.DaysInMonth[k], days[k - 1]) << k;
        // the factor is the month's days x 0.0864, February taken as 28.25 days
        const double d = k == 5 ? 28.25 : days[k - 1];
        // The tolerance is half a unit of the third decimal: 31 x 0.0864 = 2.6784 differs from
        // 2.678 by 0.0004 and passes.
        EXPECT_NEAR(m.MonthVolumeFactor[k], d * 0.0864, 5e-4) << k;
    }
    // April, June, September and November are all 30-day months
    EXPECT_EQ(m.MonthVolumeFactor[7], m.MonthVolumeFactor[9]);
    EXPECT_EQ(m.MonthVolumeFactor[7], m.MonthVolumeFactor[12]);
    EXPECT_EQ(m.MonthVolumeFactor[7], m.MonthVolumeFactor[2]);
    EXPECT_EQ(m.MonthNames[1], "OCT");
    EXPECT_EQ(m.MonthNames[12], "SEP");
    EXPECT_EQ(m.EvapPanFactor[5], 0.88);
}

TEST(FixedTables, ClassTables) {
    const Model m;
    const int gush[] = {0, 10, 20, 50, 80, 90, 100};
    for (int k = 0; k <= 6; ++k) EXPECT_EQ(m.GushExceedance[k], gush[k]) << k;
    for (int row = 1; row <= 10; ++row)
        for (int col = 1; col <= 10; ++col)
            EXPECT_EQ(m.AssuranceClassLimit[row][col], col <= 2 ? 100.0 : 0.0) << row << "," << col;
    EXPECT_EQ(m.ReturnPeriodMonths[1], 60);
    EXPECT_EQ(m.ReturnPeriodMonths[6], 2400);
    EXPECT_EQ(m.ReservePercentClasses[10], 99.0);
    EXPECT_EQ(m.ReservePercentClasses[11], 100.0);
}

// A base of 0 gives 0 even for exponent 0, where std::pow would give 1. The cube root of 8 goes
// through exp and log, so results are compared within 1e-12.
TEST(SafePower, Cases) {
    struct Case {
        double base, exponent, result;
    };
    const Case cases[] = {{0, 2.5, 0}, {-3, 0.5, 0}, {8, 1.0 / 3.0, 2}, {0, 0, 0}, {2, 10, 1024}};
    for (const Case& c : cases)
        EXPECT_NEAR(SafePower(c.base, c.exponent), c.result, 1e-12) << c.base << "^" << c.exponent;
}

}  // namespace
}  // namespace vorta
