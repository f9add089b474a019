#include "yorn/engine/number_text.h"

#include "yorn/engine/fixed_text.h"

namespace yorn {

void ntoa(int n, std::string& text, int length) {
    text = fixedWidth(std::to_string(n), static_cast<std::size_t>(length < 0 ? 0 : length));
}

}  // namespace yorn
