/*
 * Formats doubles as text and parses text into numbers. floatToStrF settles non-finite values and
 * the precision, then passes to general, exponentForm or fixed, which lay out digits already
 * rounded by roundSignificant and roundFixed; fixed hands over to general when the integer part
 * needs more digits than the precision. The try functions write their output argument only on
 * success, and strToFloat and strToInt turn their failure into a ConvertError.
 */
#include "vorta/platform/float_text.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "vorta/platform/decimal_digits.h"

namespace vorta {

namespace {

// Pads the digits with zeros but not the sign: exponent 3 with minDigits 2 and plusSign gives
// "+03".
std::string exponentText(int exponent, int minDigits, bool plusSign) {
    std::string text = exponent < 0 ? "-" : (plusSign ? "+" : "");
    std::string digits = std::to_string(std::abs(exponent));
    if (static_cast<int>(digits.size()) < minDigits)
        digits.insert(0, static_cast<std::size_t>(minDigits) - digits.size(), '0');
    return text + digits;
}

std::string general(double x, int precision, int digits) {
    if (x == 0.0) return "0";
    SignificantDigits d = roundSignificant(x, precision);
    std::string s = d.digits;
    while (s.size() > 1 && s.back() == '0') s.pop_back();
    std::string text = std::signbit(x) ? "-" : "";
    int e = d.exponent;
    // e + 1 is the number of integer digits, taken after rounding. At precision 15, 1e20 has 21 of
    // them and becomes "1E20"; 0.0001 has e = -4 and stays plain, while 0.00001 becomes "1E-5".
    if (e + 1 > precision || e < -4) {
        text += s[0];
        if (s.size() > 1) text.append(".").append(s, 1);
        return text.append("E").append(exponentText(e, std::clamp(digits, 0, 4), false));
    }
    if (e >= 0) {
        std::size_t intLen = static_cast<std::size_t>(e) + 1;
        // The trailing zeros were stripped above, so integer places have to be filled again: 100
        // arrives as "1" with e = 2 and gets two zeros back.
        if (s.size() < intLen) s.append(intLen - s.size(), '0');
        text += s.substr(0, intLen);
        if (s.size() > intLen) text.append(".").append(s, intLen);
    } else {
        // 0.083 has digits "83" and e = -2, so one zero goes between the point and the digits.
        text.append("0.").append(static_cast<std::size_t>(-e - 1), '0').append(s);
    }
    return text;
}

// Unlike general, this keeps trailing zeros: -0.000987 at precision 4 with four exponent digits
// gives "-9.870E-0004".
std::string exponentForm(double x, int precision, int digits) {
    SignificantDigits d = roundSignificant(x, precision);
    std::string text = (std::signbit(x) && x != 0.0) ? "-" : "";
    text += d.digits[0];
    if (d.digits.size() > 1) text.append(".").append(d.digits, 1);
    return text.append("E").append(exponentText(d.exponent, std::clamp(digits, 0, 4), true));
}

std::string fixed(double x, int precision, int digits) {
    digits = std::clamp(digits, 0, 18);
    if (x == 0.0) return digits > 0 ? std::string("0.").append(static_cast<std::size_t>(digits), '0') : "0";
    // The exponent is that of the rounded value. 9999.6 at precision 4 rounds to 10000, so e = 4
    // and general writes it as "1E4".
    int e = roundSignificant(x, precision).exponent;
    if (e + 1 > precision) return general(x, precision, digits);
    // Decimals that the precision still covers; the rest are filled with zeros below. 0.000123456
    // at precision 2 has e = -4, which leaves 2 - 1 + 4 = 5 decimals, so with digits 8 the text is
    // "0.00012" and three zeros.
    int decimals = std::min(digits, precision - 1 - e);
    FixedDigits d = roundFixed(x, decimals);
    if (d.integer != "0" && static_cast<int>(d.integer.size()) > precision) return general(x, precision, digits);
    // A value that rounds away to nothing loses its sign: -0.001 with two decimals reads "0.00".
    std::string text = (std::signbit(x) && !d.isZero()) ? "-" : "";
    text += d.integer;
    if (digits > 0) text.append(".").append(d.fraction).append(static_cast<std::size_t>(digits - decimals), '0');
    return text;
}

std::string_view trimBlanks(std::string_view t) {
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
    return t;
}

// Exactly the number syntax: [sign] digits [. digits] [E [sign] digits], at least one mantissa digit.
bool numberSyntax(std::string_view t) {
    std::size_t i = 0, n = t.size();
    if (i < n && (t[i] == '+' || t[i] == '-')) ++i;
    std::size_t mantissa = 0;
    while (i < n && t[i] >= '0' && t[i] <= '9') ++i, ++mantissa;
    if (i < n && t[i] == '.') {
        ++i;
        while (i < n && t[i] >= '0' && t[i] <= '9') ++i, ++mantissa;
    }
    // Digits on either side of the point count, so "5." and ".5" pass and a lone "." does not.
    if (mantissa == 0) return false;
    if (i < n && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < n && (t[i] == '+' || t[i] == '-')) ++i;
        std::size_t expDigits = 0;
        while (i < n && t[i] >= '0' && t[i] <= '9') ++i, ++expDigits;
        if (expDigits == 0) return false;
    }
    // Unread text is a failure: "1 2" stops at the blank and "0x10" at the x.
    return i == n;
}

}  // namespace

std::string floatToStrF(double x, FloatFormat format, int precision, int digits) {
    if (!std::isfinite(x)) return nonFiniteText(x);
    precision = std::clamp(precision, 1, 18);
    switch (format) {
        case FloatFormat::General: return general(x, precision, digits);
        case FloatFormat::Exponent: return exponentForm(x, precision, digits);
        case FloatFormat::Fixed: return fixed(x, precision, digits);
    }
    return general(x, precision, digits);
}

std::string floatToStr(double x) { return floatToStrF(x, FloatFormat::General, 15, 0); }

bool tryStrToFloat(std::string_view text, double& value) {
    std::string_view t = trimBlanks(text);
    // Has to come before from_chars, which would also accept "inf" and "nan".
    if (!numberSyntax(t)) return false;
    // from_chars does not take a leading plus sign.
    if (t.front() == '+') t.remove_prefix(1);
    double v = 0;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v, std::chars_format::general);
    if (end != t.data() + t.size()) return false;
    if (ec == std::errc::result_out_of_range) {
        // Underflow reads as zero; overflow does not convert.
        double mag = std::strtod(std::string(t).c_str(), nullptr);
        if (std::isinf(mag)) return false;
        v = mag;
    } else if (ec != std::errc()) {
        return false;
    }
    value = v;
    return true;
}

double strToFloat(std::string_view text) {
    double v = 0;
    // The message quotes the text as it was passed in, with the blanks that trimming ignored.
    if (!tryStrToFloat(text, v)) throw ConvertError(floatConversionMessage(text));
    return v;
}

bool tryStrToInt(std::string_view text, int& value) {
    std::string_view t = trimBlanks(text);
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    if (t.empty() || t.front() == '+') return false;
    long long v = 0;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    // Reading into a long long lets a number such as 99999999999 be read in full and then refused
    // by the int limits. The end test refuses "4.0", where reading stops at the point.
    if (ec != std::errc() || end != t.data() + t.size() || v < INT_MIN || v > INT_MAX) return false;
    value = static_cast<int>(v);
    return true;
}

int strToInt(std::string_view text) {
    int v = 0;
    if (!tryStrToInt(text, v)) throw ConvertError(intConversionMessage(text));
    return v;
}

std::string floatConversionMessage(std::string_view text) {
    return std::string("'").append(text).append("' is not a valid floating point value");
}

std::string intConversionMessage(std::string_view text) {
    return std::string("'").append(text).append("' is not a valid integer value");
}

}  // namespace vorta
