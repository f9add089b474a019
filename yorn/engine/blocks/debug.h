#pragma once
// The debug level in force.

namespace yorn {

struct Debug {
    int level = 0;
};

}  // namespace yorn
