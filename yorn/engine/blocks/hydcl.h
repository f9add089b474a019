#pragma once
// Counter of the hydropower analysis, reset per sequence.

namespace yorn {

struct Hydcl {
    int count = 0;
};

}  // namespace yorn
