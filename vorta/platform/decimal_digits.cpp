#include "vorta/platform/decimal_digits.h"

#include <cmath>
#include <charconv>
#include <system_error>
#include <cstdlib>
#include <vector>

namespace vorta {

namespace {

// Digits past the kept ones that could hide a tie ("5000...") or sit just below one ("4999...").
constexpr int guardDigits = 20;

// Exact decimal digits (to_chars rounds correctly at any precision), much quicker than printf.
std::string printNumber(std::chars_format format, int precision, double x) {
    std::vector<char> buf(static_cast<std::size_t>(precision) + 400);
    for (;;) {
        auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), x, format, precision);
        if (ec == std::errc()) return std::string(buf.data(), end);
        buf.resize(buf.size() * 2);
    }
}

bool nearTie(const std::string& tail) {
    if (tail.empty()) return false;
    char fill = tail[0] == '5' ? '0' : tail[0] == '4' ? '9' : 'x';
    if (fill == 'x') return false;
    for (std::size_t i = 1; i < tail.size(); ++i)
        if (tail[i] != fill) return false;
    return true;
}

// Adds one to a string of decimal digits; returns true when it carried out of the top digit.
bool increment(std::string& digits) {
    for (std::size_t i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return false;
        }
        digits[i] = '0';
    }
    return true;
}

}  // namespace

std::string nonFiniteText(double x) {
    if (std::isnan(x)) return "NAN";
    return x < 0 ? "-INF" : "INF";
}

bool FixedDigits::isZero() const {
    for (char c : integer)
        if (c != '0') return false;
    for (char c : fraction)
        if (c != '0') return false;
    return true;
}

FixedDigits roundFixed(double x, int decimals) {
    double ax = std::fabs(x);
    if (decimals < 0) decimals = 0;
    std::string text = printNumber(std::chars_format::fixed, decimals + guardDigits, ax);
    auto point = text.find('.');
    if (nearTie(text.substr(point + 1 + static_cast<std::size_t>(decimals)))) {
        // Every double has at most 1074 fraction digits, so this print is exact.
        text = printNumber(std::chars_format::fixed, 1100, ax);
        point = text.find('.');
    }
    std::string kept = text.substr(0, point) + text.substr(point + 1, static_cast<std::size_t>(decimals));
    char next = text[point + 1 + static_cast<std::size_t>(decimals)];
    if (next >= '5' && increment(kept)) kept.insert(kept.begin(), '1');
    FixedDigits out;
    std::size_t intLen = kept.size() - static_cast<std::size_t>(decimals);
    out.integer = kept.substr(0, intLen);
    out.fraction = kept.substr(intLen);
    std::size_t lead = 0;
    while (lead + 1 < out.integer.size() && out.integer[lead] == '0') ++lead;
    out.integer.erase(0, lead);
    return out;
}

SignificantDigits roundSignificant(double x, int count) {
    if (count < 1) count = 1;
    SignificantDigits out;
    double ax = std::fabs(x);
    if (ax == 0.0) {
        out.digits.assign(static_cast<std::size_t>(count), '0');
        return out;
    }
    std::string text = printNumber(std::chars_format::scientific, count - 1 + guardDigits, ax);
    auto e = text.find('e');
    std::string mantissa = text.substr(0, 1) + text.substr(2, e - 2);
    if (nearTie(mantissa.substr(static_cast<std::size_t>(count)))) {
        // 800 significant digits cover the longest exact expansion of a double (767).
        text = printNumber(std::chars_format::scientific, 800, ax);
        e = text.find('e');
        mantissa = text.substr(0, 1) + text.substr(2, e - 2);
    }
    out.exponent = std::atoi(text.c_str() + e + 1);
    out.digits = mantissa.substr(0, static_cast<std::size_t>(count));
    if (mantissa[static_cast<std::size_t>(count)] >= '5' && increment(out.digits)) {
        out.digits.insert(out.digits.begin(), '1');
        out.digits.pop_back();
        ++out.exponent;
    }
    return out;
}

}  // namespace vorta
