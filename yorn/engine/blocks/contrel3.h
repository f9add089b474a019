#pragma once
// Second part of each release-control definition file: groups of rule lines.

#include <vector>

#include "yorn/engine/arrays.h"
#include "yorn/engine/blocks/contrel2.h"

namespace yorn {

struct ControlRule {
    int i1 = 0, i2 = 0, i3 = 0, i4 = 0;
    double r1 = 0;
    int i5 = 0;
    double r2 = 0;
};

struct ControlGroup {
    ControlLine head;  // the group line; head.id is its rule count
    std::vector<ControlRule> rule;
};

struct Contrel3 {
    Array1<std::vector<ControlGroup>> group;  // per sub-system
};

}  // namespace yorn
