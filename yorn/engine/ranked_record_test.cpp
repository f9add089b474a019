/*
 * Checks the sort, the ranking of a four-year record and the nearest-year choice, using 1-based
 * arrays whose element 0 is filler.
 */
#include "yorn/engine/ranked_record.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <sstream>
#include <vector>

#include "yorn/engine/state.h"

namespace yorn {
namespace {

TEST(Ssort, SortsAscending) {
    // Covers an unsorted list, a single value, duplicates and a reversed run of nine, which starts
    // with a gap of 8.
    std::vector<std::vector<double>> cases = {{3, 1, 2, 0}, {5}, {2, 2, 1}, {9, 8, 7, 6, 5, 4, 3, 2, 1}};
    for (auto c : cases) {
        std::vector<double> a(c.size() + 1);
        for (std::size_t i = 0; i < c.size(); ++i) a[i + 1] = c[i];
        ssort(a.data(), static_cast<int>(c.size()));
        std::sort(c.begin(), c.end());
        EXPECT_EQ(std::vector<double>(a.begin() + 1, a.end()), c);
    }
}

TEST(Rank, YearsFollowTheirAnnualFlows) {
    HydroRecord stream;
    stream.resize(1, 4);
    stream.yearCount[1] = 4;
    const double totals[] = {0, 30, 10, 30, 20};
    for (int p = 1; p <= 4; ++p) {
        stream.year(1, p) = 2000 + p;
        stream.total(1, p) = totals[p];
        // The month value repeats the record position, so year minus 2000 must equal it if months
        // moved along with their year.
        stream.month(1, p, 1) = p;
    }
    HydroRecord ranked;
    rank(stream, ranked);
    const int years[] = {0, 2002, 2004, 2001, 2003};  // equal flows keep record order
    for (int r = 1; r <= 4; ++r) {
        EXPECT_EQ(ranked.year(1, r), years[r]);
        EXPECT_EQ(ranked.month(1, r, 1), years[r] - 2000);
    }
    EXPECT_EQ(ranked.total(1, 1), 10.0);
    EXPECT_EQ(ranked.total(1, 4), 30.0);
}

TEST(Mindq, EquallyNearYearsGiveTheLaterOne) {
    std::istringstream in;
    std::ostringstream out;
    EngineState s(in, out);
    s.parm.commonYears = 3;
    s.dsbase.keyCount = 1;
    s.dsbase.key = Array1<int>(2);
    s.dsbase.key[1] = 1;
    s.hrec.stream.resize(1, 3);
    const double totals[] = {0, 10, 30, 50};
    for (int p = 1; p <= 3; ++p) s.hrec.stream.total(1, p) = totals[p];
    s.ann.chosenCount = Array1<int>(4);
    // 20 is 10 away from both 10 and 30, a squared distance of 100 each, so position 2 wins over
    // 1.
    const double q[] = {0, 20};
    EXPECT_EQ(mindq(s, q), 2);
    EXPECT_EQ(s.ann.chosenCount[2], 1);
    // 49 is nearest to 50 at position 3, with no tie involved.
    const double q2[] = {0, 49};
    EXPECT_EQ(mindq(s, q2), 3);
    EXPECT_EQ(s.ann.chosenCount[3], 1);
}

}  // namespace
}  // namespace yorn
