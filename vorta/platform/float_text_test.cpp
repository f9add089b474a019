/*
 * Checks the formatted texts against a table of expected strings and against printf on random
 * values, then checks parsing with inputs that must convert and inputs that must not. The printf
 * comparison covers only the Exponent format, while the table holds cases for all three formats.
 */
#include "vorta/platform/float_text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>

namespace vorta {
namespace {

// One call of floatToStrF and its expected text. p is the precision; d means decimals for Fixed
// and the least number of exponent digits for the other formats.
struct TextCase {
    double x;
    FloatFormat f;
    int p, d;
    const char* text;
};

TEST(FloatText, FloatToStrF) {
    using F = FloatFormat;
    const TextCase cases[] = {
        {98.75, F::Fixed, 8, 0, "99"},
        {98.75, F::Fixed, 15, 1, "98.8"},
        {3.14159, F::Fixed, 8, 2, "3.14"},
        {-3.14159, F::Fixed, 8, 4, "-3.1416"},
        {0.0, F::Fixed, 8, 2, "0.00"},
        {0.000123456, F::Fixed, 2, 8, "0.00012000"},  // precision limits the digits shown
        {12345.678, F::Fixed, 4, 2, "1.235E04"},     // more integer digits than the precision
        {12.5, F::Fixed, 4, 1, "12.5"},
        {9999.6, F::Fixed, 4, 0, "1E4"},              // rounds past the precision
        {1.0E15, F::Fixed, 8, 2, "1E15"},
        {100.0, F::General, 15, 0, "100"},
        {0.083, F::General, 15, 0, "0.083"},
        {-1.5, F::General, 15, 0, "-1.5"},
        {0.1 + 0.2, F::General, 15, 0, "0.3"},
        {1.5e-7, F::General, 15, 0, "1.5E-7"},
        {0.0001, F::General, 15, 0, "0.0001"},
        {0.00001, F::General, 15, 0, "1E-5"},
        {1e20, F::General, 15, 0, "1E20"},
        {123456789012345.0, F::General, 15, 0, "123456789012345"},
        {2.0 / 3.0, F::General, 15, 0, "0.666666666666667"},
        {1234.5, F::Exponent, 3, 2, "1.23E+03"},
        {-0.000987, F::Exponent, 4, 4, "-9.870E-0004"},
    };
    for (const auto& c : cases) EXPECT_EQ(floatToStrF(c.x, c.f, c.p, c.d), c.text) << c.x;
    EXPECT_EQ(floatToStr(2.0), "2");
}

// Significant-digit rounding checked against glibc's exact printf, away from exact ties.
TEST(FloatText, ExponentFormAgreesWithPrintf) {
    // The fixed seed repeats the same values on every run with the same standard library, so a
    // failure can be reproduced.
    std::mt19937_64 rng(11);
    std::uniform_real_distribution<double> mantissa(-1.0, 1.0);
    std::uniform_int_distribution<int> scale(-30, 30), digits(1, 15);
    for (int i = 0; i < 20000; ++i) {
        double x = mantissa(rng) * std::pow(10.0, scale(rng));
        int p = digits(rng);
        char exact[512], expected[512];
        // p + 40 decimals leave 41 digits after the p that are kept, enough to tell a tie from a
        // value just beside it.
        std::snprintf(exact, sizeof exact, "%.*e", p + 40, x);
        std::string m = exact;
        // One kept digit stands before the point and p - 1 after it, so the first dropped digit is
        // p places past the point. Searching for the point also copes with a leading minus.
        std::string tail = m.substr(m.find('.') + p, 41);
        // printf rounds an exact tie to even and these texts round it away from zero: 2.5 to one
        // digit gives 2 there and 3 here.
        if (tail[0] == '5' && tail.find_first_not_of('0', 1) == std::string::npos) continue;  // a tie
        // The precision of %E leaves out the digit before the point, hence p - 1. It prints an
        // exponent sign and at least two exponent digits, which is why the call below passes 2.
        std::snprintf(expected, sizeof expected, "%.*E", p - 1, x);
        ASSERT_EQ(floatToStrF(x, FloatFormat::Exponent, p, 2), expected) << exact;
    }
}

TEST(FloatText, StrToFloatIsLocaleIndependent) {
    const char* old = std::setlocale(LC_NUMERIC, nullptr);
    // Copied before the switch, because a later setlocale call may overwrite the text that old
    // points to.
    std::string saved = old ? old : "C";
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");  // may be absent; the point stays "." either way
    EXPECT_DOUBLE_EQ(strToFloat("3.5"), 3.5);
    // The locale belongs to the whole process, so it is put back for the tests that run after this
    // one.
    std::setlocale(LC_NUMERIC, saved.c_str());

    struct Case {
        const char* text;
        bool ok;
        double v;
    };
    const Case cases[] = {{" 12 ", true, 12}, {"-0.5", true, -0.5}, {"+2", true, 2},   {".5", true, 0.5},
                          {"5.", true, 5},    {"1.5E3", true, 1500}, {"2e-2", true, 0.02}, {"abc", false, 0},
                          {"", false, 0},     {"1,5", false, 0},    {"1e", false, 0},   {"inf", false, 0},
                          {"0x10", false, 0}, {"1e999", false, 0},  {"1 2", false, 0}};
    for (const auto& c : cases) {
        double v = -1;
        EXPECT_EQ(tryStrToFloat(c.text, v), c.ok) << c.text;
        if (c.ok) {
            EXPECT_DOUBLE_EQ(v, c.v) << c.text;
        }
    }
    EXPECT_THROW(
        {
            try {
                strToFloat("abc");
            } catch (const ConvertError& e) {
                EXPECT_STREQ(e.what(), "'abc' is not a valid floating point value");
                // Thrown again so that EXPECT_THROW still sees the ConvertError once its message
                // has been checked.
                throw;
            }
        },
        ConvertError);
}

TEST(FloatText, StrToInt) {
    EXPECT_EQ(strToInt(" 42"), 42);
    EXPECT_EQ(strToInt("-7"), -7);
    EXPECT_EQ(strToInt("+3"), 3);
    int v = 0;
    // These fail for different reasons: unread text after the 4, no digits, an empty text, a value
    // beyond int and a second sign.
    for (const char* bad : {"4.0", "x", "", "99999999999", "++1"}) EXPECT_FALSE(tryStrToInt(bad, v)) << bad;
    EXPECT_THROW(strToInt("1.5"), ConvertError);
}

}  // namespace
}  // namespace vorta
