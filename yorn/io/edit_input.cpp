/*
 * Reads number fields by Fortran's input rules: an empty field is zero, and a real without a
 * decimal point takes d implied decimals. Reals are first rewritten as plain decimal text, so that
 * from_chars rounds just once to float or double; integers are built up digit by digit. When a
 * reader returns false, the caller's value is unchanged.
 */
#include "yorn/io/edit_input.h"

#include <cctype>
#include <charconv>
#include <limits>
#include <string>

namespace yorn {

namespace {

std::string squeeze(std::string_view field) {
    std::string s;
    // Blanks are dropped between digits too, so "1 2" reads as 12; upper case leaves one form of
    // each exponent letter.
    for (char c : field)
        if (c != ' ' && c != '\t') s += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The field as a decimal text that from_chars reads exactly: [-]digits e exponent.
bool canonicalReal(std::string_view field, int d, std::string& out, bool& zeroField) {
    std::string s = squeeze(field);
    zeroField = s.empty();
    // out is not set here, so the caller must look at zeroField before using the text.
    if (zeroField) return true;
    std::size_t p = 0;
    bool neg = false;
    if (s[p] == '+' || s[p] == '-') neg = s[p++] == '-';
    std::string digits;
    bool point = false;
    int fraction = 0;
    while (p < s.size() && (isDigit(s[p]) || (s[p] == '.' && !point))) {
        if (s[p] == '.') {
            point = true;
        } else {
            digits += s[p];
            if (point) ++fraction;
        }
        ++p;
    }
    // A sign or point without digits is refused, unlike an empty field.
    if (digits.empty()) return false;
    long exp = 0;
    if (p < s.size()) {
        // The letter may be missing if a sign is there: "1.5+3" is 1500.
        if (s[p] == 'E' || s[p] == 'D' || s[p] == 'Q') ++p;
        else if (s[p] != '+' && s[p] != '-') return false;
        bool eneg = false;
        if (p < s.size() && (s[p] == '+' || s[p] == '-')) eneg = s[p++] == '-';
        if (p == s.size()) return false;
        for (; p < s.size(); ++p) {
            if (!isDigit(s[p])) return false;
            // Further digits are dropped to keep exp from overflowing; the number is far out of
            // range by then.
            if (exp < 100000) exp = exp * 10 + (s[p] - '0');
        }
        if (eneg) exp = -exp;
    }
    // A written point overrides d. With d = 2, "125" becomes 125e-2, or 1.25, while "12.5" becomes
    // 125e-1.
    if (!point) fraction = d;
    out = (neg ? "-" : "") + digits + "e" + std::to_string(exp - fraction);
    return true;
}

template <class T>
bool readReal(std::string_view field, int d, T& value) {
    std::string text;
    bool zero = false;
    if (!canonicalReal(field, d, text, zero)) return false;
    if (zero) {
        value = 0;
        return true;
    }
    T v{};
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec == std::errc::result_out_of_range) {
        // As gfortran: underflow reads as zero, overflow as infinity.
        std::size_t e = text.find('e');
        // from_chars reports both directions with the same code, so the exponent's sign tells them
        // apart.
        T mag = text[e + 1] == '-' ? T(0) : std::numeric_limits<T>::infinity();
        v = text[0] == '-' ? -mag : mag;
    } else if (ec != std::errc() || ptr != text.data() + text.size()) {
        return false;
    }
    value = v;
    return true;
}

}  // namespace

bool readIntegerField(std::string_view field, int& value) {
    std::string s = squeeze(field);
    if (s.empty()) {
        value = 0;
        return true;
    }
    std::size_t p = 0;
    bool neg = false;
    if (s[p] == '+' || s[p] == '-') neg = s[p++] == '-';
    if (p == s.size()) return false;
    long long v = 0;
    for (; p < s.size(); ++p) {
        if (!isDigit(s[p])) return false;
        v = v * 10 + (s[p] - '0');
        // One above the maximum passes for now, so that -2147483648 can be read; the check after
        // negation refuses it when positive. Stopping here also keeps v from overflowing on long
        // fields.
        if (v > static_cast<long long>(std::numeric_limits<int>::max()) + 1) return false;
    }
    if (neg) v = -v;
    if (v > std::numeric_limits<int>::max() || v < std::numeric_limits<int>::min()) return false;
    value = static_cast<int>(v);
    return true;
}

bool readRealField(std::string_view field, int d, float& value) { return readReal(field, d, value); }
bool readRealField(std::string_view field, int d, double& value) { return readReal(field, d, value); }

}  // namespace yorn
