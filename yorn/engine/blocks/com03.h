#pragma once
// Reservoirs and nodes of f02.dat (and their zone levels of f05.dat).

#include "yorn/engine/arrays.h"

namespace yorn {

struct Com03 {
    int nodeCount = 0;       // records of f02.dat
    int reservoirCount = 0;  // the storage reservoirs, internal nodes 1..reservoirCount
    Array1<int> present;     // 1 while the reservoir is in service
    Array1<double> fullSupplyLevel;
    Array1<double> deadLevel;
    Array1<double> zeroLevel;
};

}  // namespace yorn
