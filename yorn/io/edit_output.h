#pragma once
// One value through one output edit descriptor, as gfortran 12 writes it: right-aligned in
// its field, w asterisks when it does not fit, rounding to nearest with ties to even on the
// exact binary value, a leading "0" before the point only when there is room, and the minus
// sign kept on a negative value that rounds to zero ("-0.00").

#include <string>

namespace yorn {

// Iw and Iw.m (m minimum digits; Iw.0 of 0 is all blanks). m < 0: not given.
std::string editInteger(long long v, int w, int m = -1);
// Fw.d.
std::string editFixed(double x, int w, int d);
// Ew.d, Ew.dEe (e > 0) and Dw.d (letter 'D'): 0.ddddE+xx. Without Ee an exponent of three
// digits drops the letter ("0.1000+201").
std::string editExponent(double x, int w, int d, int e = 0, char letter = 'E');
// Gw.d, Gw.dEe: the F form with 4 (e + 2) trailing blanks when 0.1 <= |x| < 10^d after
// rounding to d digits, else the E form. gfortran draws the bounds between the two forms
// (10^k - 0.5 x 10^(k-d)) in the precision of the value, so a REAL exactly on a bound as
// it is stored (99.95 in G10.3) goes up: the float overload keeps that.
std::string editGeneral(double x, int w, int d, int e = 0);
std::string editGeneral(float x, int w, int d, int e = 0);
// Aw: the first w characters, or right-aligned when shorter. w < 0: the text as it is.
std::string editText(const std::string& s, int w);

// List-directed values without the separator before them.
std::string listInteger(long long v);  // 11 wide
std::string listReal(float x);         // 16 wide, 9 digits, E+xx
std::string listDouble(double x);      // 25 wide, 17 digits, E+xxx

}  // namespace yorn
