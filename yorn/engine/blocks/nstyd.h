#pragma once
// Next short-term set to load; while a set loads, the set whose family files grpread reads.

namespace yorn {

struct Nstyd {
    int nextSet = 0;
};

}  // namespace yorn
