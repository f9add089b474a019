#pragma once
// Decimal digits of a double, rounded half away from zero on its exact binary value, as the
// Pascal and Delphi number texts round (2.5 -> 3, 0.125 -> 0.13).

#include <string>

namespace vorta {

// |x| rounded to `decimals` places: the integer digits (at least "0") and exactly
// `decimals` fraction digits.
struct FixedDigits {
    std::string integer;
    std::string fraction;
    bool isZero() const;
};
FixedDigits roundFixed(double x, int decimals);

// |x| rounded to `count` significant digits: value = d1.d2d3... x 10^exponent.
// Zero gives all zero digits and exponent 0.
struct SignificantDigits {
    std::string digits;
    int exponent = 0;
};
SignificantDigits roundSignificant(double x, int count);

// "NAN", "INF" or "-INF", as the number texts show a value that is not finite.
std::string nonFiniteText(double x);

}  // namespace vorta
