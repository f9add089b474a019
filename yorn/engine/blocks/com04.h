#pragma once
// Channels and penalty structures of f03.dat, and the network's numbering.
// Channel arrays are indexed by internal channel 1..channelCount; penalty arrays by the
// structure's number.

#include "yorn/engine/arrays.h"

namespace yorn {

struct Com04 {
    int channelCount = 0;
    int structureCount = 0;  // penalty structures

    Array1<int> number;      // external channel number
    Array1<int> upNumber;    // upstream node as given (external, 0 = the source)
    Array1<int> downNumber;  // downstream node as given (external, 0 = the sink)
    Array1<int> upstream;    // internal upstream node (the source node for 0)
    Array1<int> downstream;  // internal downstream node (the sink node for 0)
    Array1<int> penalty;     // penalty structure number
    Array1<int> firstArc;    // first arc number minus one
    Array1<int> lookup;      // external channel number -> internal channel
    int reservoirBase = 0;   // number of channel arcs; the zone arcs follow

    int naturalPenalty = 0;      // structure of the natural inflow channels
    Array1<int> structureOrder;  // structure numbers in file order
    Array1<int> segmentCount;    // 1..5
    Array1<int> zeroArc;         // the zero-cost segment
    Array2<int> direction;       // (structure, segment): +1 or -1

    int sinkNode = 0, sourceNode = 0;      // internal
    int sinkNumber = 0, sourceNumber = 0;  // external numbers given to them
    int solverNodeCount = 0;               // internal nodes + 2
    int internalNodeCount = 0;             // f02.dat nodes and junctions
};

}  // namespace yorn
