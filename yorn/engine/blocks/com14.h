#pragma once
// Control structures of f04.dat.

namespace yorn {

struct Com14 {
    int count = 0;
};

}  // namespace yorn
