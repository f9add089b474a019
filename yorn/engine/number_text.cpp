/*
 * Turns integers into text of a set width, padded with blanks or zeros; a negative width counts as
 * 0.
 */
#include "yorn/engine/number_text.h"

#include "yorn/engine/fixed_text.h"

namespace yorn {

void ntoa(int n, std::string& text, int length) {
    text = fixedWidth(std::to_string(n), static_cast<std::size_t>(length < 0 ? 0 : length));
}

void aexn(std::string& text, int value, int width) {
    // The sign is dropped: -3 in 2 gives "03".
    std::string digits = std::to_string(value < 0 ? -value : value);
    const std::size_t w = static_cast<std::size_t>(width < 0 ? 0 : width);
    if (digits.size() < w) digits.insert(0, w - digits.size(), '0');
    text = digits.substr(digits.size() - w);
}

}  // namespace yorn
