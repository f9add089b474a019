/*
 * Checks single names, long spellings and non-months, then a whole table heading at once.
 */
#include "vorta/model/month_order.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace vorta {
namespace {

TEST(DistributionMonths, CalendarColumnsMapToTheHydrologicalMonth) {
    // "Node" is the near miss: its "nod" must not pass for "nov".
    const struct {
        const char* column;
        int month;
    } cases[] = {{"Oct", 1}, {"Nov", 2}, {"Dec", 3}, {"Jan", 4}, {"Jun", 9}, {"June", 9},
                 {"July", 10}, {"Sep", 12}, {"SEP", 12}, {"Sept", 12}, {"", 0}, {"Se", 0}, {"Node", 0}};
    for (const auto& c : cases) EXPECT_EQ(hydroMonthOfColumn(c.column), c.month) << c.column;
}

TEST(DistributionMonths, TheTwelveColumnsOfADistributionTableFillEveryMonthOnce) {
    const char* columns[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // A set drops duplicates, so 12 entries between 1 and 12 mean that no month is missing or hit
    // twice.
    std::set<int> months;
    for (const char* c : columns) months.insert(hydroMonthOfColumn(c));
    EXPECT_EQ(months.size(), 12u);
    EXPECT_EQ(*months.begin(), 1);
    EXPECT_EQ(*months.rbegin(), 12);
}

}  // namespace
}  // namespace vorta
