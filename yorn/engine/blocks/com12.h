#pragma once
// Sequences of the run and the numbers the sequence question offers.

#include "yorn/engine/arrays.h"

namespace yorn {

struct Com12 {
    int sequenceCount = 0;
    Array1<int> sequence;                   // sequence[1..sequenceCount]
    Array1<int> historic = Array1<int>(6);  // five offered historic sequences
    Array1<int> stochastic = Array1<int>(6);
};

}  // namespace yorn
