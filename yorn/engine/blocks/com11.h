#pragma once
// Inter-basin support channels of the run file.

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
};

}  // namespace yorn
