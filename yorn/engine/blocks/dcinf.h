#pragma once
// Totals of the yearly demand-supply table per short-term set and per reported channel.

#include "yorn/engine/arrays.h"

namespace yorn {

struct Dcinf {
    Array1<double> demand = Array1<double>(11);
    Array1<double> allocation = Array1<double>(11);
    Array1<double> supply = Array1<double>(11);
    int reportedCount = 0;
    Array1<int> reportedChannel;
    Array1<double> reportedTotal;
    int year = 0;       // calendar year of the row being summed
    int firstCall = 0;  // heading of the table written this sequence
};

}  // namespace yorn
