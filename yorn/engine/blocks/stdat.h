#pragma once
// Seeds of the uniform generator.

namespace yorn {

struct Stdat {
    int ix = 0;
    int iy = 0;
    int iz = 0;
};

}  // namespace yorn
