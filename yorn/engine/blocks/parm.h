#pragma once
// Stochastic parameter file and the planning years the hydrology is drawn for.

#include <string>

namespace yorn {

struct Parm {
    std::string file;  // 40 characters
    int planningYears = 0;
};

}  // namespace yorn
