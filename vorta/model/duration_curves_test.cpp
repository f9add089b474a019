/*
 * Checks the sorting and the curve routines on small series whose results can be worked out by
 * hand. Each test fills the model's input array, calls one routine and reads the result array.
 * Several of them put other values in the result first or behind the sorted range, to show what is
 * cleared and what is left alone.
 */
#include "vorta/model/duration_curves.h"

#include <gtest/gtest.h>

#include <vector>

#include "vorta/model/mini3_fixture.h"
#include "vorta/model/model.h"

namespace vorta {
namespace {

Model withSeries(const std::vector<double>& values) {
    Model m;
    // The array is longer than the series, so the count passed to the routine decides how much is
    // used.
    m.DurSeriesIn.resize(values.size() + 10);
    for (std::size_t i = 0; i < values.size(); ++i) m.DurSeriesIn[static_cast<std::ptrdiff_t>(i + 1)] = values[i];
    return m;
}

TEST(DurationSort, EqualValuesKeepTheirOrder) {
    EXPECT_EQ(descendingOrder(std::vector<double>{2, 5, 2, 5}), (std::vector<int>{2, 4, 1, 3}));
    EXPECT_EQ(descendingOrder(std::vector<double>{}), std::vector<int>{});
    std::vector<double> v{3, 1, 4, 1, 5, 9, 2, 6};
    sortDescending(v);
    EXPECT_EQ(v, (std::vector<double>{9, 6, 5, 4, 3, 2, 1, 1}));
}

TEST(AnnualDurCurves, FourValuesFallFromLargestToSmallest) {
    Model m = withSeries({10, 40, 20, 30});
    AnnualDurCurves(m, 4);
    const struct {
        int point;
        // Points up to 25 stay at 40 because the first exceedance of four values is 25; point 99
        // is 10 + 10 * 1 / 25 = 10.4.
        double value;
    } cases[] = {{0, 40}, {10, 40}, {25, 40}, {26, 39.6}, {50, 30}, {75, 20}, {99, 10.4}, {100, 10}};
    for (const auto& c : cases) EXPECT_NEAR(m.DurCurve101[c.point], c.value, 1e-12) << "point " << c.point;
    for (int j = 1; j <= 100; ++j) EXPECT_LE(m.DurCurve101[j], m.DurCurve101[j - 1]) << "point " << j;
}

TEST(AnnualDurCurves, EmptyAndSingleSeries) {
    Model m = withSeries({});
    // Old contents must be gone even though an empty series returns early.
    m.DurCurve101.fill(7.0);
    AnnualDurCurves(m, 0);
    ASSERT_EQ(m.DurCurve101.size(), 101u);
    for (int j = 0; j <= 100; ++j) EXPECT_EQ(m.DurCurve101[j], 0.0);

    Model one = withSeries({3.5});
    AnnualDurCurves(one, 1);
    // Exact equality holds because both ends of the interpolation are 3.5 and their difference is
    // 0.
    for (int j = 0; j <= 100; ++j) EXPECT_EQ(one.DurCurve101[j], 3.5);
}

TEST(MonthlyDurCurves, ThreeYearsSortedPerMonth) {
    Model m;
    // Three years need 36 months plus the unused position 0.
    m.DurCurveInput.resize(37);
    for (int k = 1; k <= 3; ++k)
        for (int mo = 1; mo <= 12; ++mo) m.DurCurveInput[(k - 1) * 12 + mo] = 10.0 * k + mo;
    // The 9s would show up in positions 3 to 100 if the table were not cleared.
    m.MonthlyDurTable.fill(9.0);
    MonthlyDurCurves(m, 3);
    EXPECT_EQ(m.MonthlyDurTable[1][0], 31.0);
    EXPECT_EQ(m.MonthlyDurTable[1][1], 21.0);
    EXPECT_EQ(m.MonthlyDurTable[1][2], 11.0);
    EXPECT_EQ(m.MonthlyDurTable[12][0], 42.0);
    for (int mo = 1; mo <= 12; ++mo)
        for (int r = 3; r <= 100; ++r) EXPECT_EQ(m.MonthlyDurTable[mo][r], 0.0);
}

TEST(MonthlyDurCurves, MoreThanAHundredYearsKeepsEveryYear) {
    Model m;
    const int years = 120;
    m.DurCurveInput.resize(years * 12 + 1);
    for (int k = 1; k <= years; ++k) m.DurCurveInput[(k - 1) * 12 + 1] = k;
    MonthlyDurCurves(m, years);
    ASSERT_EQ(m.MonthlyDurTable.cols(), 120u);
    // Year k has the value k in October, so position 119 holds the first year's 1, past the usual
    // 101 positions.
    EXPECT_EQ(m.MonthlyDurTable[1][0], 120.0);
    EXPECT_EQ(m.MonthlyDurTable[1][119], 1.0);
}

TEST(DurCurves, SortsOnlyTheFirstN) {
    Model m;
    m.DurSeriesIn.resize(8);
    const double input[] = {1, 3, 2, 4, 0.5, 7, 6, 5};
    for (int i = 0; i < 8; ++i) m.DurSeriesIn[i] = input[i];
    DurCurves(m, 4);
    // The 7 stays at position 5 although it is the largest, since only positions 0 to 3 take part.
    const double expected[] = {4, 3, 2, 1, 0.5, 7, 6, 5};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(m.DurSeriesIn[i], expected[i]) << i;
}

TEST(NodeFlowDurCurves, CopiesEachNodesSortedTotals) {
    Model m;
    testing::buildMini3(m);
    for (int mo = 1; mo <= 36; ++mo) m.NodeTotalInflow[2][mo] = mo;
    NodeFlowDurCurves(m);
    // October of node 2 is months 1, 13 and 25, so its row reads 25, 13, 1.
    EXPECT_EQ(m.NodeSortedTotalFlow(2, 1, 0), 25.0);
    EXPECT_EQ(m.NodeSortedTotalFlow(2, 1, 2), 1.0);
    EXPECT_EQ(m.NodeSortedTotalFlow(2, 12, 0), 36.0);
    EXPECT_EQ(m.NodeSortedTotalFlow(1, 1, 0), 0.0);
}

}  // namespace
}  // namespace vorta
