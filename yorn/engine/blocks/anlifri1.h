#pragma once
// Annual instream-flow structures of f14.dat: channel, reference nodes and class count.

#include "yorn/engine/arrays.h"

namespace yorn {

struct Anlifri1 {
    int count = 0;
    Array1<int> channel;
    Array1<int> nodeCount;
    Array2<int> node;       // (structure, k): reference nodes (internal)
    Array1<int> classCount;
};

}  // namespace yorn
