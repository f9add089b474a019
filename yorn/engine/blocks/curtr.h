#pragma once
// The current curtailment definition (the integers of the old curti, the reals of curtr):
// curtailed channels with their factor rows, the rows, and per planning year the sequences
// curtailed in it. In planning year y of sequence s, s at position c of year y's list picks
// column c of each curtailed channel's row.

#include "yorn/engine/arrays.h"

namespace yorn {

struct Curtr {
    static constexpr int columns = 50;
    int channelCount = 0;  // NCC, at most 100
    int rowCount = 0;      // NR, at most 10
    Array1<int> channel;   // external channel number
    Array1<int> row;       // its factor row 1..rowCount
    Array2<double> factor;   // (row, column 1..50)
    Array2<int> sequences;   // (planning year, column 1..50), 0 where unused
};

}  // namespace yorn
