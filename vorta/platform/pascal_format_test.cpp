#include "vorta/platform/pascal_format.h"

#include <gtest/gtest.h>

#include <limits>

namespace vorta {
namespace {

struct RealCase {
    double x;
    int w, d;
    const char* text;
};

TEST(PascalFormat, RealWidthDecimals) {
    const RealCase cases[] = {
        {1.5, 8, 2, "    1.50"},       {10000.0, 8, 3, "10000.000"}, {0.5, 6, 3, " 0.500"},
        {2.5, 0, 0, "3"},              {-2.5, 4, 0, "  -3"},         {0.125, 5, 2, " 0.13"},
        {-0.125, 0, 2, "-0.13"},       {1.005, 0, 2, "1.00"},  // 1.005 is 1.00499999... in binary
        {0.0, 6, 2, "  0.00"},         {-0.001, 6, 2, "  0.00"},     {999.996, 6, 2, "1000.00"},
        {123456789012.0, 4, 1, "123456789012.0"},                   {4.19, 8, 2, "    4.19"},
        {1e-300, 0, 3, "0.000"},       {5e-4, 0, 3, "0.001"},
    };
    for (const auto& c : cases) EXPECT_EQ(formatReal(c.x, c.w, c.d), c.text) << c.x << ":" << c.w << ":" << c.d;
    EXPECT_EQ(formatReal(std::numeric_limits<double>::quiet_NaN(), 5, 2), "  NAN");
}

TEST(PascalFormat, IntegersAndStrings) {
    EXPECT_EQ(formatInt(1920, 4), "1920");
    EXPECT_EQ(formatInt(7, 4), "   7");
    EXPECT_EQ(formatInt(-12345, 3), "-12345");
    EXPECT_EQ(formatInt(0), "0");
    EXPECT_EQ(formatStr("Dam A"), "Dam A");
    EXPECT_EQ(formatStr("Dam A", 8), "   Dam A");
    EXPECT_EQ(formatStr("Dam A", 3), "Dam A");
}

TEST(PascalFormat, Scientific) {
    EXPECT_EQ(formatRealSci(100.0), " 1.00000000000000E+0002");
    EXPECT_EQ(formatRealSci(-0.015), "-1.50000000000000E-0002");
    EXPECT_EQ(formatRealSci(0.0), " 0.00000000000000E+0000");
    EXPECT_EQ(formatRealSci(2.5, 11), " 2.50E+0000");
    EXPECT_EQ(formatRealSci(-2.5, 14), "-2.50000E+0000");
}

}  // namespace
}  // namespace vorta
