#pragma once
// Reclamation plants of rec.dat (the old recdi and recdr): the plant record and the second
// record of the channels it ties together.

#include "yorn/engine/arrays.h"
#include "yorn/engine/blocks/plant_record.h"

namespace yorn {

struct Reclamation {
    PlantRecord plant;
    int consumptive = 0;   // a demand centre's channel
    int demandCentre = 0;  // index of that demand centre
    int second = 0, third = 0, fourth = 0;  // channels
    Array1<double> value = Array1<double>(6);  // the five reals
};

struct Recdi {
    int count = 0;  // at most 5
    Array1<Reclamation> plant;
};

}  // namespace yorn
