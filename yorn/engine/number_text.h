#pragma once
// Integer to text.

#include <string>

namespace yorn {

// The digits of n left-aligned in `length` characters, blank padded; a longer number keeps
// its first digits.
void ntoa(int n, std::string& text, int length);

// The value as `width` decimal digits with leading zeros (3 in 2 gives "03"); the last digits
// of a longer number.
void aexn(std::string& text, int value, int width);

}  // namespace yorn
