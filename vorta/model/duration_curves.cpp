/*
 * Sorts series largest first by insertion and builds annual and monthly exceedance curves from
 * them. Data moves through work arrays of the model: a caller fills DurSeriesIn or DurCurveInput,
 * a routine sorts the values, and the result is left in DurCurve101, MonthlyDurTable or
 * DurSeriesIn itself. The next call overwrites these arrays, so a result has to be read or copied
 * before another series is processed.
 */
#include "vorta/model/duration_curves.h"

#include <algorithm>
#include <cstddef>

#include "vorta/model/model.h"

namespace vorta {

namespace {

// Where value x goes among the first `placed` sorted values: in front of the first smaller one.
template <class Get>
std::size_t insertAt(double x, std::size_t placed, Get sortedValue) {
    std::size_t at = 0;
    while (at < placed && !(sortedValue(at) < x)) ++at;
    return at;
}

}  // namespace

void sortDescending(std::span<double> values) {
    for (std::size_t placed = 1; placed < values.size(); ++placed) {
        const double x = values[placed];
        const std::size_t at = insertAt(x, placed, [&](std::size_t i) { return values[i]; });
        // The place is found before anything moves, and x holds the value whose old slot the shift
        // overwrites.
        for (std::size_t i = placed; i > at; --i) values[i] = values[i - 1];
        values[at] = x;
    }
}

std::vector<int> descendingOrder(std::span<const double> values) {
    std::vector<int> order;
    order.reserve(values.size());
    for (std::size_t k = 0; k < values.size(); ++k) {
        const std::size_t at = insertAt(values[k], order.size(), [&](std::size_t i) {
            return values[static_cast<std::size_t>(order[i] - 1)];
        });
        // For 2, 5, 2, 5 the list grows from 1 to 2 1, then 2 1 3, then 2 4 1 3.
        order.insert(order.begin() + static_cast<std::ptrdiff_t>(at), static_cast<int>(k + 1));
    }
    return order;
}

void AnnualDurCurves(Model& m, int n) {
    m.DurCurve101.resize(101);
    m.DurCurve101.fill(0.0);
    // Position 0 is not part of the input, so an array of size 10 offers at most 9 values.
    n = std::min(n, static_cast<int>(m.DurSeriesIn.size()) - 1);
    if (n <= 0) return;

    // S[0] repeats the largest value, so the curve stays flat up to the first exceedance.
    std::vector<double> s(static_cast<std::size_t>(n) + 1);
    for (int i = 1; i <= n; ++i) s[static_cast<std::size_t>(i)] = m.DurSeriesIn[i];
    sortDescending(std::span<double>(s).subspan(1));
    s[0] = s[1];
    auto p = [n](int i) { return 100.0 * i / n; };

    m.DurCurve101[0] = s[1];
    int i = 1;
    for (int j = 1; j <= 100; ++j) {
        while (i < n && p(i) < j) ++i;
        const double upper = s[static_cast<std::size_t>(i - 1)], lower = s[static_cast<std::size_t>(i)];
        // With 40, 30, 20, 10 and j = 26, i is 2 and the result is 30 + 10 * (50 - 26) / 25 =
        // 39.6.
        m.DurCurve101[j] = lower + (upper - lower) * (p(i) - j) / (p(i) - p(i - 1));
    }
}

void MonthlyDurCurves(Model& m, int years) {
    years = std::max(years, 0);
    m.MonthlyDurTable.resize(13, std::max<std::size_t>(101, static_cast<std::size_t>(years)));
    m.MonthlyDurTable.fill(0.0);
    std::vector<double> month(static_cast<std::size_t>(years));
    for (int mo = 1; mo <= 12; ++mo) {
        for (int k = 1; k <= years; ++k) {
            const int at = (k - 1) * 12 + mo;
            // Months past the end of the input count as 0 and are sorted with the rest.
            month[static_cast<std::size_t>(k - 1)] =
                at < static_cast<int>(m.DurCurveInput.size()) ? m.DurCurveInput[at] : 0.0;
        }
        sortDescending(month);
        for (int r = 0; r < years; ++r) m.MonthlyDurTable[mo][r] = month[static_cast<std::size_t>(r)];
    }
}

void DurCurves(Model& m, int n) {
    n = std::clamp(n, 0, static_cast<int>(m.DurSeriesIn.size()));
    // The range starts at position 0, whereas AnnualDurCurves starts at 1.
    sortDescending(std::span<double>(m.DurSeriesIn.raw().data(), static_cast<std::size_t>(n)));
}

void copyMonthlyDurTable(Model& m, int node, bool totalFlow) {
    Array3<double>& table = totalFlow ? m.NodeSortedTotalFlow : m.NodeSortedMonthlyFlow;
    // The two tables may differ in width; positions of the node's rows beyond the shorter one keep
    // their old values.
    const std::size_t positions = std::min(table.dim3(), m.MonthlyDurTable.cols());
    for (int mo = 1; mo <= 12; ++mo)
        for (std::size_t r = 0; r < positions; ++r)
            table(node, mo, static_cast<std::ptrdiff_t>(r)) = m.MonthlyDurTable[mo][static_cast<std::ptrdiff_t>(r)];
}

void NodeFlowDurCurves(Model& m) {
    for (int node = 1; node <= m.NodeCount; ++node) {
        for (int k = 0; k <= m.MonthCount && k < static_cast<int>(m.DurSeriesIn.size()); ++k) m.DurSeriesIn[k] = 0.0;
        // DurCurveInput needs MonthCount + 1 positions here, since this loop does not check its
        // size.
        for (int mo = 1; mo <= m.MonthCount; ++mo) m.DurCurveInput[mo] = m.NodeTotalInflow[node][mo];
        MonthlyDurCurves(m, m.NumYears);
        copyMonthlyDurTable(m, node, true);
    }
}

}  // namespace vorta
