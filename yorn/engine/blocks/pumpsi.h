#pragma once
// Pumping channels of f03.dat with their two reals (pumping head and efficiency).

#include "yorn/engine/arrays.h"
#include "yorn/engine/blocks/plant_record.h"

namespace yorn {

struct Pumpsi {
    int count = 0;
    Array1<int> channel;
    Array1<double> head;
    Array1<double> efficiency;
    Array1<PlantRecord> plant;  // pmp.dat (the old pumpsr), by pumping channel position
};

}  // namespace yorn
