#pragma once
// Allocation-control list: items, each a set of allocation subsystems whose excess volume is
// allowed through one control channel (aci), and what is left of each allowance (acr).

#include "yorn/engine/arrays.h"

namespace yorn {

struct Aci {
    int count = 0;                // at most 10
    Array1<int> subsystemCount;   // per item, at most 10
    Array2<int> subsystem;        // (item, k)
    Array1<int> channel;          // control channel (external number)
};

struct Acr {
    double inverseScale = 0.0;  // 1 / the list's scale (the allocation-control risk)
    Array1<double> allowance;   // per item, million m3
};

}  // namespace yorn
