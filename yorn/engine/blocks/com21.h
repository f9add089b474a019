#pragma once
// Balancing of channel groups: the mode fixed by the zone file.

namespace yorn {

struct Com21 {
    int balmode = 1;  // 3 when every zone is of priority type: no balancing
};

}  // namespace yorn
