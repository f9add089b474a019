#pragma once
// One input field through Iw or Fw.d (Ew.d, Dw.d and Gw.d read alike), with the rules of a
// file opened by the program: blanks anywhere in the field are ignored and an all-blank field
// reads as 0. A real without a decimal point has d implied decimals ("12345" in F7.2 is
// 123.45); a point in the field overrides d; a sign and an exponent ("E-3", "D+02", "+3"
// directly after the digits) are accepted; a value beyond the range of the kind reads as
// infinity and one below it as zero, as gfortran reads them. Anything else is bad data: the functions return
// false and leave the value alone.

#include <string_view>

namespace yorn {

bool readIntegerField(std::string_view field, int& value);
bool readRealField(std::string_view field, int d, float& value);
bool readRealField(std::string_view field, int d, double& value);

}  // namespace yorn
