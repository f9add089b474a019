#pragma once
// Next hydropower rule file of the hydropower analysis.

namespace yorn {

struct Hydat {
    int next = 0;
};

}  // namespace yorn
