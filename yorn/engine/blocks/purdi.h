#pragma once
// Purification plants of pur.dat (the old purdi and purdr).

#include "yorn/engine/arrays.h"
#include "yorn/engine/blocks/plant_record.h"

namespace yorn {

struct Purdi {
    int count = 0;  // at most 120
    Array1<PlantRecord> plant;
};

}  // namespace yorn
