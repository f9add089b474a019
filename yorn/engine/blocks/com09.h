#pragma once
// Min-max channels of f03.dat; the pumping channels are appended as the last entries.

#include <string>

#include "yorn/engine/arrays.h"

namespace yorn {

struct Com09 {
    int count = 0;
    Array1<int> channel;

    // f12.dat: one record per segment of the channel's penalty structure.
    Array1<std::string> name;   // 36 characters
    Array1<int> boundCount;     // records read per channel
    Array3<double> bound;       // (min-max channel, segment 1..5, calendar month)
    // The limits a sequence works with: the ones read, copied at every sequence start.
    Array3<double> working;
};

}  // namespace yorn
