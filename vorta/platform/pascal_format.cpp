/*
 * Builds the text of a number in fixed or scientific form and pads it on the left to a field
 * width. The number functions all end in formatStr, so a text wider than its field comes out whole
 * and is not cut.
 */
#include "vorta/platform/pascal_format.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "vorta/platform/decimal_digits.h"

namespace vorta {

std::string formatStr(std::string_view s, int width) {
    std::string out;
    if (width > 0 && static_cast<std::size_t>(width) > s.size())
        out.assign(static_cast<std::size_t>(width) - s.size(), ' ');
    out.append(s);
    return out;
}

std::string formatInt(long long i, int width) {
    return formatStr(std::to_string(i), width);
}

std::string formatReal(double x, int width, int decimals) {
    if (!std::isfinite(x)) return formatStr(nonFiniteText(x), width);
    FixedDigits d = roundFixed(x, std::max(decimals, 0));
    std::string text;
    // A value that rounds to zero carries no sign.
    if (std::signbit(x) && !d.isZero()) text += '-';
    text += d.integer;
    if (decimals > 0) {
        text += '.';
        text += d.fraction;
    }
    return formatStr(text, width);
}

std::string formatRealSci(double x, int width) {
    if (!std::isfinite(x)) return formatStr(nonFiniteText(x), width);
    // An extended real carries 18 significant digits; more would print the double's noise.
    int decimals = std::clamp(width - 9, 1, 17);
    SignificantDigits d = roundSignificant(x, decimals + 1);
    std::string text;
    text += (std::signbit(x) && x != 0.0) ? '-' : ' ';
    text += d.digits[0];
    text += '.';
    text.append(d.digits, 1, std::string::npos);
    text += 'E';
    text += d.exponent < 0 ? '-' : '+';
    char exp[16];
    std::snprintf(exp, sizeof exp, "%04d", std::abs(d.exponent));
    text += exp;
    return formatStr(text, width);
}

}  // namespace vorta
