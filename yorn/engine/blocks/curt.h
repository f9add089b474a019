#pragma once
// Next curtailment definition file to load.

namespace yorn {

struct Curt {
    int nextFile = 0;
};

}  // namespace yorn
