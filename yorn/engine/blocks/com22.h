#pragma once
// com22: kilter's work record. predecessorNode 0 means unlabelled; predecessorArc +k means
// labelled along arc k (its flow to rise), -k against it (its flow to fall); capacity is the
// flow the label path can bring. state per arc: 0 in kilter, 1 flow must rise, -1 must fall.
// currentArc is the arc being repaired, left there when a solve stops.
// scanEntry is where a labelled node's next scan resumes: entries before it cannot label a node
// until prices change, so skipping them gives the same labels as a scan from the first entry.
// roundFactor caps one solve at roundFactor x (arcs + nodes) labelling rounds (breakthroughs
// plus price changes); a solve that reaches it ends unsolved.

#include "yorn/engine/arrays.h"

#include <cstddef>
#include <cstdint>

namespace yorn {

struct Com22 {
    Array1<int> predecessorNode;
    Array1<int> predecessorArc;
    Array1<double> capacity;
    Array1<int> scanEntry;
    Array1<int> state;
    int targetNode = 0;
    int currentArc = 0;
    std::int64_t roundFactor = 1000;

    void size(std::size_t nodes, std::size_t arcs) {
        nodes = (nodes < 1000 ? 1000 : nodes) + 1;
        arcs = (arcs < 6000 ? 6000 : arcs) + 1;
        predecessorNode.resize(nodes);
        predecessorArc.resize(nodes);
        capacity.resize(nodes);
        scanEntry.resize(nodes);
        state.resize(arcs);
    }
};

}  // namespace yorn
