#pragma once
// Storage zones and policies of f05.dat, and the channel service flags of the month.

#include "yorn/engine/arrays.h"

namespace yorn {

struct Com15 {
    int zoneCount = 0;
    int splitZone = 0;    // the zone splitting the two directions of the zone arcs
    Array1<int> inService;  // per internal channel: 1 in service this month, else 0
};

}  // namespace yorn
