#pragma once
// Storage zones and policies of f05.dat, and the channel service flags of the month.

#include <string>

#include "yorn/engine/arrays.h"

namespace yorn {

struct Com15 {
    int zoneCount = 0;
    int splitZone = 0;    // the zone splitting the two directions of the zone arcs
    Array1<int> inService;  // per internal channel: 1 in service this month, else 0

    int policyCount = 0;
    Array1<std::string> zoneName;  // 6 characters
    Array1<int> zoneType;          // 1 equal, 2 equal percentage, 3 priority
    Array1<int> zoneRange;         // 1 elevation, 2 storage
    Array1<int> zoneLimit;         // 1 zone limits, 2 rule curve, 3 upper elevation limit
    Array2<double> cost;           // (zone, policy)
    Array1<int> sequence;          // ZS(p)
};

}  // namespace yorn
