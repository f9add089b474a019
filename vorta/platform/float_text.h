#pragma once
// Delphi-style number texts of the windows and exports, independent of the host's locale:
// the decimal point is always ".".

#include <stdexcept>
#include <string>
#include <string_view>

namespace vorta {

// A text that does not convert; the message is the platform's conversion message.
class ConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class FloatFormat { General, Exponent, Fixed };

// General: the shortest text of `precision` significant digits, scientific ("1.5E-7", "1E20")
// when the value has more integer digits than the precision or is below 0.00001; `digits` is
// the least number of exponent digits.
// Exponent: "d.dddE+dd" with `precision` significant digits and at least `digits` exponent digits.
// Fixed: `digits` decimals within `precision` significant digits; a value with more integer
// digits than the precision falls back to General.
std::string floatToStrF(double x, FloatFormat format, int precision, int digits);
// The shortest general form (precision 15): 100.0 -> "100", 0.083 -> "0.083".
std::string floatToStr(double x);

// Blanks around the number are allowed; a sign, digits with an optional point, an optional exponent.
bool tryStrToFloat(std::string_view text, double& value);
double strToFloat(std::string_view text);  // throws ConvertError
bool tryStrToInt(std::string_view text, int& value);
int strToInt(std::string_view text);  // throws ConvertError

std::string floatConversionMessage(std::string_view text);
std::string intConversionMessage(std::string_view text);

}  // namespace vorta
