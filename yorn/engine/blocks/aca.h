#pragma once
// The allocation-control list file named in dam.dat.

#include <string>

namespace yorn {

struct Aca {
    std::string name;  // 40 characters
};

}  // namespace yorn
