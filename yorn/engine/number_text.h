#pragma once
// Integer to text.

#include <string>

namespace yorn {

// The digits of n left-aligned in `length` characters, blank padded; a longer number keeps
// its first digits.
void ntoa(int n, std::string& text, int length);

}  // namespace yorn
