#pragma once
// First part of each release-control definition file: two lists of (integer, real, real).

#include <vector>

#include "yorn/engine/arrays.h"

namespace yorn {

struct ControlLine {
    int id = 0;
    double x = 0;
    double y = 0;
};

struct Contrel2 {
    Array1<std::vector<ControlLine>> first;   // per sub-system, its a lines
    Array1<std::vector<ControlLine>> second;  // its b lines
};

}  // namespace yorn
