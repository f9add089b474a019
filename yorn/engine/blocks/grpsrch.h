#pragma once
// Work lists of the channel-group search, sized once from the network: policy class and zone
// code per reservoir, visit marks per node and the search's stack of (node, slot) pairs.

#include <cstddef>

#include "yorn/engine/arrays.h"

namespace yorn {

struct Grpsrch {
    Array1<int> policyClass;  // per reservoir, 0 when absent
    Array1<int> zoneCode;     // per reservoir
    Array1<int> visited;      // per solver node
    Array1<int> stackNode;
    Array1<int> stackSlot;

    // Grows only, so a month's searches never allocate.
    void size(std::size_t reservoirs, std::size_t nodes) {
        for (Array1<int>* a : {&policyClass, &zoneCode})
            if (a->size() < reservoirs + 1) a->resize(reservoirs + 1);
        for (Array1<int>* a : {&visited, &stackNode, &stackSlot})
            if (a->size() < nodes + 1) a->resize(nodes + 1);
    }
};

}  // namespace yorn
