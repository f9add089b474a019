/*
 * Moves text to and from the variable behind an InItem, a single char or a std::string.
 */
#include "yorn/io/items.h"

namespace yorn {

void InItem::setText(std::string_view s) const {
    if (isChar()) {
        *static_cast<char*>(target) = s.empty() ? ' ' : s[0];
        return;
    }
    auto& t = *static_cast<std::string*>(target);
    t.assign(s);
    // A length of -1 leaves the string as wide as s.
    if (length >= 0) t.resize(static_cast<std::size_t>(length), ' ');
}

std::string InItem::text() const {
    if (isChar()) return std::string(1, *static_cast<char*>(target));
    return *static_cast<std::string*>(target);
}

}  // namespace yorn
