#pragma once
// Full supply, dead and zero storage volumes of each reservoir (million m3).

#include "yorn/engine/arrays.h"

namespace yorn {

struct Deb2 {
    Array1<double> fullSupplyVolume;
    Array1<double> deadVolume;
    Array1<double> zeroVolume;
};

}  // namespace yorn
