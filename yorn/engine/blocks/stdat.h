#pragma once
// Generator state: the seeds of the hydrology's uniform stream, the stochastic year pointer,
// the historic year pointers and the last sequence the stream was advanced for.

#include "yorn/engine/random_stream.h"

namespace yorn {

struct Stdat : WichmannHill {
    int yearPointer = 1;     // 1 at a sequence start: ansmk then sets up the initial state
    int historicYear = 0;    // record position of the historic year last loaded
    int historicStart = 1;   // 1 at a sequence start: the next load starts the sequence
    int lastSequence = 0;    // sequence number the stream last ran (0 before the first)
};

}  // namespace yorn
