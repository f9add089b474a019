#pragma once
// Hydropower rule files of dam.dat (the old hydci and hydcc): the calendar year each applies
// from and its name. The count is not kept: slots after the last file hold year 0.

#include <string>

#include "yorn/engine/arrays.h"

namespace yorn {

struct Hydci {
    Array1<int> year = Array1<int>(11);
    Array1<std::string> name = Array1<std::string>(11);  // 40 characters
};

}  // namespace yorn
