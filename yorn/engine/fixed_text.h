#pragma once
// Fixed-width character values as the engine holds them.

#include <string>
#include <string_view>

namespace yorn {

// Cut to `width` or padded with blanks to it.
inline std::string fixedWidth(std::string_view s, std::size_t width) {
    std::string out(s.substr(0, std::min(s.size(), width)));
    out.resize(width, ' ');
    return out;
}

// Without trailing blanks.
inline std::string trimRight(std::string_view s) {
    std::size_t n = s.find_last_not_of(' ');
    return n == std::string_view::npos ? std::string() : std::string(s.substr(0, n + 1));
}

inline bool isBlank(std::string_view s) { return s.find_first_not_of(' ') == std::string_view::npos; }

}  // namespace yorn
