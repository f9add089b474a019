#pragma once
// Inter-basin support channels of the run file.

#include <string>

#include "yorn/engine/arrays.h"

namespace yorn {

struct Com11 {
    int supportCount = 0;
    Array1<char> supportFlag;  // "Y": reported in the plot file
    Array1<int> supportChannel;
    Array1<int> supportInteger;  // used by the allocation step
    int reportedSupportCount = 0;
    Array1<int> reportedSupport;  // channel numbers flagged "Y"

    // Master control channels of f03.dat.
    int masterCount = 0;
    Array1<int> master;           // channel numbers
    Array1<char> masterType;      // 'P' power, 'H' hydro, 'W' demand centre
    int hydroControlChannel = 0;  // the "H" channel

    // f13.dat. A "W" channel has rows of a value and 12 monthly values (calendar month 1..12,
    // the value at 0); a "P" or "H" channel one row of the system's power demand.
    Array1<std::string> masterName;   // 36 characters
    Array1<int> masterRows;           // k (0 read as 1)
    Array1<Array2<double>> masterTable;  // per master: (row, 0..12)
    int powerControlChannel = 0;      // the one "P" or "H" channel with data, 0 = none
    Array1<double> powerDemand = Array1<double>(13);  // by calendar month
};

}  // namespace yorn
