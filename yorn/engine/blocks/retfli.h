#pragma once
// Demand centres with return flows, ret.dat (the old retfli and retflw).

#include "yorn/engine/arrays.h"

namespace yorn {

struct ReturnFlow {
    int channel = 0;       // the centre's demand (consumptive) channel
    int demandCentre = 0;  // its index
    int gauge = 0;         // the centre's hydrology gauge
    char flag = 'N';       // "Y" (set by the planning step) applies the factor
    double factor = 0.0;   // f
    double a = 0.0, b = 0.0, e = 0.0, h = 0.0;
    double lag = 0.0;      // G; 100.0 means no lag
    Array1<double> c = Array1<double>(13);  // by calendar month
    int linkCount = 0;     // at most 5
    Array1<int> linkChannel = Array1<int>(6);  // the destination centre's channel
    Array1<int> linkCentre = Array1<int>(6);   // its index
    Array1<int> linkSecond = Array1<int>(6);   // 0 = none
    Array1<double> linkShare = Array1<double>(6);
};

struct Retfli {
    int count = 0;  // at most 10
    Array1<ReturnFlow> record;
};

}  // namespace yorn
