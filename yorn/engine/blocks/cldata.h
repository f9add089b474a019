#pragma once
// The step clock: it counts calls, not time.

namespace yorn {

struct Cldata {
    int start = 0;
    int last = 0;
    int now = 0;
};

}  // namespace yorn
