/*
 * Checks both month conversions against a written-out table, then stores a numbered October-first
 * row by calendar month.
 */
#include "yorn/engine/month_order.h"

#include <gtest/gtest.h>

namespace yorn {
namespace {

TEST(MonthOrder, OctoberFirstColumnsToCalendarMonths) {
    const int calendar[13] = {0, 10, 11, 12, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    for (int column = 1; column <= 12; ++column) {
        EXPECT_EQ(calendarMonthOfColumn(column), calendar[column]);
        EXPECT_EQ(columnOfCalendarMonth(calendar[column]), column);
    }
    // Thirteen entries, because the subscripts run from 1 to 12 and slot 0 is unused.
    double row[13] = {}, out[13] = {};
    for (int c = 1; c <= 12; ++c) row[c] = c;
    storeOctoberFirst(row, out);
    EXPECT_EQ(out[1], 4.0);   // January is the fourth column
    EXPECT_EQ(out[10], 1.0);  // October the first
}

}  // namespace
}  // namespace yorn
