#pragma once
// Zone levels per reservoir, calendar month and zone: as defined, and as worked with.

#include "yorn/engine/arrays.h"

namespace yorn {

struct Cor15 {
    Array3<double> defined;  // (reservoir, calendar month, zone)
    Array3<double> working;
    Array2<double> month;    // (reservoir, zone): the month's levels, set by the rule step
};

}  // namespace yorn
