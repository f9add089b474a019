#pragma once
// Specified inflow channels and their .INF files: the history of a historic run, the open
// files and block position of a stochastic one, the month's inflows.

#include <string>

#include "yorn/engine/arrays.h"

namespace yorn {

struct Sds02 {
    bool newSequence = true;  // set at the run start and every sequence start
    bool filesRead = false;   // the files are opened once a run

    int count = 0;
    Array1<int> channel;       // external channel numbers
    Array1<std::string> file;  // .INF file of each channel
    int historyYears = 0;
    Array3<double> history;    // (channel, year, calendar month)
    Array2<double> inflow;     // (channel, calendar month), m3/s as read

    int yearPointer = 0;       // historic year, or the year within the stochastic block
    int blockRead = 0;         // stochastic block last read (0: none)
    int blockRecords = 0;      // records per block
    Array3<double> block;      // (channel, record, calendar month) of the block last read
};

}  // namespace yorn
