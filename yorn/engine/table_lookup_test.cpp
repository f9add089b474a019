/*
 * Checks the lookups on small tables with hand-computed results: one point, both sides of the
 * range, the end tolerance, repeated x, the console trace and the grid. The trace test compares
 * the console text exactly, so a change in number formatting fails it as well.
 */
#include "yorn/engine/table_lookup.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "yorn/engine/state.h"
#include <vector>

namespace yorn {
namespace {

// 1-based tables: element 0 unused.
std::vector<double> t(std::initializer_list<double> v) {
    std::vector<double> out{0.0};
    out.insert(out.end(), v);
    return out;
}

TEST(Find, OnePointGivesItsY) {
    auto xs = t({4.0}), ys = t({9.0});
    for (double x : {-100.0, 4.0, 1.0e9}) EXPECT_EQ(find(x, xs.data(), ys.data(), 1), 9.0);
}

TEST(Find, InsideBelowAndAboveTwoPoints) {
    auto xs = t({0.0, 10.0}), ys = t({0.0, 100.0});
    // The slope is 10, so 15 is carried on to 150, while -5 is held at the first y.
    struct Case { double x, y; } cases[] = {{15.0, 150.0}, {-5.0, 0.0}, {5.0, 50.0}, {10.0, 100.0}, {0.0, 0.0}};
    for (auto c : cases) EXPECT_DOUBLE_EQ(find(c.x, xs.data(), ys.data(), 2), c.y) << c.x;
}

TEST(Find, EndWithinTinyToleranceGivesItsY) {
    auto xs = t({0.0, 1.0, 2.0}), ys = t({3.0, 5.0, 11.0});
    // The offset is under the 1e-15 tolerance, so the end's y comes back exactly instead of an
    // extrapolated value slightly above it.
    EXPECT_EQ(find(2.0 + 5.0e-16, xs.data(), ys.data(), 3), 11.0);
    EXPECT_EQ(find(-5.0e-16, xs.data(), ys.data(), 3), 3.0);
}

TEST(Find, RepeatedXTakesTheUpperY) {
    auto xs = t({0.0, 1.0, 1.0}), ys = t({0.0, 5.0, 7.0});
    EXPECT_EQ(find(3.0, xs.data(), ys.data(), 3), 7.0);  // above: last segment has no width
    auto xs2 = t({0.0, 1.0, 1.0, 2.0}), ys2 = t({0.0, 5.0, 7.0, 9.0});
    // The scan stops at k = 2, where x equals xs[2], and interpolates 0..5 to its end; the 7 is
    // never reached.
    EXPECT_EQ(find(1.0, xs2.data(), ys2.data(), 4), 5.0);  // first bracketing segment wins
    // Only the last segment brackets 1.5: 7 + 0.5 * 2 = 8.
    EXPECT_DOUBLE_EQ(find(1.5, xs2.data(), ys2.data(), 4), 8.0);
}

TEST(Find, TracesOutsideTheTableOnTheConsoleAtDebugThree) {
    auto xs = t({0.0, 10.0}), ys = t({0.0, 100.0});
    std::istringstream in;
    std::ostringstream console;
    EngineState s(in, console);
    s.debug.level = 2;
    // Level 2 still extrapolates but writes nothing.
    EXPECT_EQ(find(s, 15.0, xs.data(), ys.data(), 2), 150.0);
    s.debug.level = 3;
    // At level 3 an x inside the table is silent too, so the console must still be empty here.
    find(s, 5.0, xs.data(), ys.data(), 2);
    EXPECT_EQ(console.str(), "");
    EXPECT_EQ(find(s, -1.0, xs.data(), ys.data(), 2), 0.0);
    EXPECT_EQ(console.str(),
              " SUBROUTINE FIND-XSPEC IS OUTSIDE RANGE OF ARRAY\n"
              " XSPEC =   -1.0000000000000000     \n"
              " XMIN  =    0.0000000000000000        0.0000000000000000     \n"
              " XMAX  =    10.000000000000000        100.00000000000000     \n");
}

TEST(FindM, GridOfTenRowsPerColumn) {
    // Two columns (levels 100, 110), three flows each; z(row, col) = level/10 + flow.
    auto xa = t({100.0, 110.0}), xb = t({0.0, 1.0, 2.0});
    // A lookup that strayed into an unfilled row would pick up -999 and miss the expected value.
    std::vector<double> z(1 + 20, -999.0);
    for (int i = 1; i <= 2; ++i)
        for (int j = 1; j <= 3; ++j) z[static_cast<std::size_t>((i - 1) * 10 + j)] = xa[i] / 10.0 + xb[j];
    // At flow 1.5 the columns give 11.5 and 12.5; 105 is halfway between them.
    EXPECT_DOUBLE_EQ(findm(105.0, 1.5, xa.data(), xb.data(), z.data(), 2, 3), 12.0);
    EXPECT_DOUBLE_EQ(findm(110.0, 0.0, xa.data(), xb.data(), z.data(), 2, 3), 11.0);
    // Flow 3 carries the columns on to 13 and 14; level 90 is below the first column, so its 13 is
    // returned.
    EXPECT_DOUBLE_EQ(findm(90.0, 3.0, xa.data(), xb.data(), z.data(), 2, 3), 13.0);  // clamped, extrapolated
}

}  // namespace
}  // namespace yorn
