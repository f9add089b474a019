/*
 * Checks the formatters against literal expectations and, for fixed notation, against printf on
 * random values. The literal cases pin padding, sign and tie behaviour; the random one spans
 * magnitudes up to 1e12 with 0 to 6 decimals.
 */
#include "vorta/platform/pascal_format.h"

#include <gtest/gtest.h>

#include <cmath>

#include <cstdio>
#include <limits>
#include <random>
#include <string>

namespace vorta {
namespace {

struct RealCase {
    double x;
    int w, d;
    const char* text;
};

TEST(PascalFormat, RealWidthDecimals) {
    // 2.5 and 0.125 are exact in binary, so they are true ties and go away from zero, while 1.005
    // lies just under its tie and goes down. A result that rounds to zero loses its sign: -0.001
    // with two decimals gives 0.00.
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

// glibc's printf rounds the exact binary value half to even; away from exact ties the two agree.
TEST(PascalFormat, AgreesWithPrintfAwayFromTies) {
    // The fixed seed repeats the engine's sequence on each run, so a failing value can be met
    // again.
    std::mt19937_64 rng(7);
    std::uniform_real_distribution<double> mantissa(-1.0, 1.0);
    std::uniform_int_distribution<int> scale(-6, 12), places(0, 6);
    for (int i = 0; i < 20000; ++i) {
        double x = mantissa(rng) * std::pow(10.0, scale(rng));
        int d = places(rng);
        char exact[512], expected[512];
        // Forty decimals beyond the rounding position show what the rounding would drop.
        std::snprintf(exact, sizeof exact, "%.*f", d + 40, x);
        std::string tail = std::string(exact).substr(std::string(exact).find('.') + 1 + d);
        // The tail begins with the first dropped digit, so a tie is a 5 followed by zeros alone.
        // For 0.125 and d = 2 printf gives 0.12 and formatReal 0.13, hence the skip.
        if (tail.find_first_not_of('0', 1) == std::string::npos && tail[0] == '5') continue;  // a tie
        std::snprintf(expected, sizeof expected, "%.*f", d, x);
        std::string want = expected;
        // printf keeps the minus of a value that rounds to zero, "-0.00", and formatReal does not.
        if (want.find_first_not_of("-0.") == std::string::npos && want[0] == '-') want.erase(0, 1);
        ASSERT_EQ(formatReal(x, 0, d), want) << exact << " d=" << d;
    }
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
