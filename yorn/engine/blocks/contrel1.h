#pragma once
// Release-control sub-systems and their definition files.

#include <string>

#include "yorn/engine/arrays.h"

namespace yorn {

struct Contrel1 {
    int count = 0;
    Array1<std::string> file;  // 40 characters, relative to the working folder
};

}  // namespace yorn
