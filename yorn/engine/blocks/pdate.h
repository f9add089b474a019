#pragma once
// Current planning date.

namespace yorn {

struct Pdate {
    int year = 0;
    int month = 0;
};

}  // namespace yorn
