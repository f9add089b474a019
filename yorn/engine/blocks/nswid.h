#pragma once
// Next switch file to load.

namespace yorn {

struct Nswid {
    int nextFile = 0;
};

}  // namespace yorn
