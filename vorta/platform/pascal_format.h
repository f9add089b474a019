#pragma once
// Texts of Pascal's Write: x:w:d, i:w, s:w. A value that needs more than w characters takes
// the room it needs; nothing is ever cut or starred.

#include <string>
#include <string_view>

namespace vorta {

// x:w:d: fixed notation, d decimals, rounded half away from zero, right-aligned in w.
std::string formatReal(double x, int width, int decimals);
// x:w: scientific notation as Write gives it, " 1.00000000000000E+0002" for w = 23:
// sign or blank, one digit, the point, w - 9 decimals, E, the exponent's sign, four digits.
std::string formatRealSci(double x, int width = 23);
// i:w
std::string formatInt(long long i, int width = 0);
// s:w: right-aligned; a string without a width is written with its own length.
std::string formatStr(std::string_view s, int width = 0);

}  // namespace vorta
