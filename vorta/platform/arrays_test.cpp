/*
 * Checks that resizing keeps the cells common to both shapes and fills the new ones with empty
 * values, and that a bad index aborts where index checking is compiled in.
 */
#include "vorta/platform/arrays.h"

#include <gtest/gtest.h>

#include <string>

namespace vorta {
namespace {

TEST(Arrays, ResizeKeepsCellsAndZeroesNew) {
    Array2<double> a(3, 12);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 12; ++j) a[i][j] = i * 100 + j;
    a.resize(5, 24);
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 24; ++j) EXPECT_EQ(a(i, j), (i < 3 && j < 12) ? i * 100 + j : 0.0) << i << "," << j;
    // Shrinking packs the rows closer, from 24 columns to 4, and 1 * 100 + 3 must still be found.
    a.resize(2, 4);
    EXPECT_EQ(a(1, 3), 103.0);

    Array1<std::string> s(3);
    s[2] = "Dam";
    s.resize(6);
    EXPECT_EQ(s[2], "Dam");
    EXPECT_EQ(s[5], "");

    Array3<int> t(2, 13, 3);
    t(1, 12, 2) = 7;
    t.resize(4, 13, 5);
    EXPECT_EQ(t(1, 12, 2), 7);
    EXPECT_EQ(t(3, 12, 4), 0);
}

#ifdef VORTA_CHECKED_INDEX
TEST(ArraysDeathTest, OutOfRangeAborts) {
    Array1<int> a(4);
    EXPECT_DEATH(a[4] = 1, "out of range");
    Array2<int> b(2, 3);
    EXPECT_DEATH(b[1][3] = 1, "out of range");
    EXPECT_DEATH(b(2, 0) = 1, "out of range");
}
#endif

}  // namespace
}  // namespace vorta
