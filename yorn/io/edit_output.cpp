#include "yorn/io/edit_output.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace yorn {

namespace {

std::string stars(int w) { return std::string(w > 0 ? w : 0, '*'); }

std::string padLeft(const std::string& s, int w) {
    if (static_cast<int>(s.size()) >= w) return s;
    return std::string(w - s.size(), ' ') + s;
}

// printf of a non-negative finite value: glibc rounds the exact binary value to nearest,
// ties to even, which is what gfortran prints.
std::string print(const char* spec, int digits, double x) {
    int n = std::snprintf(nullptr, 0, spec, digits, x);
    std::vector<char> buf(static_cast<std::size_t>(n) + 1);
    std::snprintf(buf.data(), buf.size(), spec, digits, x);
    return std::string(buf.data(), static_cast<std::size_t>(n));
}

// Infinity and NaN in a field of w.
std::string special(double x, int w) {
    if (std::isnan(x)) return w < 3 ? stars(w) : padLeft("NaN", w);
    bool neg = std::signbit(x);
    if (neg) {
        if (w < 4) return stars(w);
        return padLeft(w >= 9 ? "-Infinity" : "-Inf", w);
    }
    if (w < 3) return stars(w);
    return padLeft(w >= 8 ? "Infinity" : "Inf", w);
}

// Digits and decimal exponent of |x| rounded to n significant digits: |x| = 0.ddd x 10^exp.
void significant(double ax, int n, std::string& digits, int& exp) {
    if (ax == 0.0) {
        digits.assign(static_cast<std::size_t>(n), '0');
        exp = 0;
        return;
    }
    std::string s = print("%.*e", n > 0 ? n - 1 : 0, ax);  // d.ddde+xx
    std::size_t epos = s.find('e');
    digits.clear();
    for (std::size_t i = 0; i < epos; ++i)
        if (s[i] != '.') digits += s[i];
    exp = std::atoi(s.c_str() + epos + 1) + 1;
    if (n == 0) digits.clear();
}

std::string fixedDigits(double ax, int d) {
    std::string s = print("%.*f", d, ax);
    if (d == 0) s += '.';
    return s;
}

}  // namespace

std::string editInteger(long long v, int w, int m) {
    if (m == 0 && v == 0) return std::string(w, ' ');
    unsigned long long a = v < 0 ? 0ULL - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
    std::string digits = std::to_string(a);
    if (m > 0 && static_cast<int>(digits.size()) < m) digits.insert(0, m - digits.size(), '0');
    if (v < 0) digits.insert(0, 1, '-');
    if (static_cast<int>(digits.size()) > w) return stars(w);
    return padLeft(digits, w);
}

std::string editFixed(double x, int w, int d) {
    if (!std::isfinite(x)) return special(x, w);
    bool neg = std::signbit(x);
    std::string s = fixedDigits(std::fabs(x), d);
    int need = static_cast<int>(s.size()) + (neg ? 1 : 0);
    if (need > w && s.size() > 1 && s[0] == '0' && s[1] == '.') {
        s.erase(0, 1);
        --need;
    }
    if (need > w) return stars(w);
    return padLeft(neg ? "-" + s : s, w);
}

std::string editExponent(double x, int w, int d, int e, char letter) {
    if (!std::isfinite(x)) return special(x, w);
    bool neg = std::signbit(x);
    std::string digits;
    int exp = 0;
    significant(std::fabs(x), d, digits, exp);
    int a = std::abs(exp);
    std::string ex;
    char sign = exp < 0 ? '-' : '+';
    if (e == 0) {
        if (a <= 99)
            ex = std::string(1, letter) + sign + (a < 10 ? "0" : "") + std::to_string(a);
        else if (a <= 999)
            ex = std::string(1, sign) + std::to_string(a);
        else
            return stars(w);
    } else {
        std::string ds = std::to_string(a);
        if (static_cast<int>(ds.size()) > e) return stars(w);
        ex = std::string(1, letter) + sign + std::string(e - ds.size(), '0') + ds;
    }
    std::string s = "0." + digits + ex;
    int need = static_cast<int>(s.size()) + (neg ? 1 : 0);
    if (need > w) {
        s.erase(0, 1);
        --need;
    }
    if (need > w) return stars(w);
    return padLeft(neg ? "-" + s : s, w);
}

namespace {

template <class T>
T powerOfTen(int n) {
    T r = 1;
    for (int i = 0; i < (n >= 0 ? n : -n); ++i) r *= 10;
    return n >= 0 ? r : T(1) / r;
}

// Digits before the point of the F form (k), or -1 for the E form, with the bounds computed
// in the arithmetic of T as gfortran does.
template <class T>
int generalDigits(T x, int d) {
    T m = x < 0 ? -x : x;
    if (m == 0) return 1;
    const T r = T(0.5);
    T expD = powerOfTen<T>(d);
    T rexpD = powerOfTen<T>(-d);
    if (m < T(0.1) - T(0.1) * r / expD || rexpD * (m + r) >= T(1)) return -1;
    for (int k = 0; k <= d; ++k) {
        T bound = powerOfTen<T>(k) * (T(1) - r * rexpD);
        if (m < bound) return k;
    }
    return -1;
}

template <class T>
std::string general(T x, int w, int d, int e) {
    if (!std::isfinite(x)) return special(x, w);
    int n = e == 0 ? 4 : e + 2;
    if (n >= w) n = w - 1;
    int k = generalDigits(x, d);
    if (k < 0) return editExponent(x, w, d, e, 'E');
    std::string f = editFixed(x, w - n, d - k);
    if (f[0] == '*') return stars(w);
    return f + std::string(static_cast<std::size_t>(n), ' ');
}

}  // namespace

std::string editGeneral(double x, int w, int d, int e) { return general(x, w, d, e); }
std::string editGeneral(float x, int w, int d, int e) { return general(x, w, d, e); }

std::string editText(const std::string& s, int w) {
    if (w < 0) return s;
    if (static_cast<int>(s.size()) >= w) return s.substr(0, w);
    return std::string(w - s.size(), ' ') + s;
}

std::string listInteger(long long v) { return padLeft(std::to_string(v), 11); }

namespace {

// gfortran's list-directed REAL: G-like with `digits` significant digits, the F form in
// width - (e + 2) followed by e + 2 blanks, else one digit before the point and e exponent digits.
std::string listValue(double x, int digits, int e, int width) {
    if (!std::isfinite(x)) return special(x, width);
    bool neg = std::signbit(x);
    double ax = std::fabs(x);
    int k = 1;
    std::string sig;
    if (ax != 0.0) significant(ax, digits, sig, k);
    if (ax == 0.0 || (k >= 0 && k <= digits)) {
        std::string s = fixedDigits(ax, digits - k);
        if (neg) s.insert(0, 1, '-');
        return padLeft(s, width - (e + 2)) + std::string(e + 2, ' ');
    }
    std::string s = sig.substr(0, 1) + "." + sig.substr(1);
    int ex = k - 1;
    std::string ds = std::to_string(std::abs(ex));
    if (static_cast<int>(ds.size()) < e) ds.insert(0, e - ds.size(), '0');
    s += std::string("E") + (ex < 0 ? '-' : '+') + ds;
    if (neg) s.insert(0, 1, '-');
    return padLeft(s, width);
}

}  // namespace

std::string listReal(float x) { return listValue(x, 9, 2, 16); }
std::string listDouble(double x) { return listValue(x, 17, 3, 25); }

}  // namespace yorn
