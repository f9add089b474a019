#pragma once
// Instream flow requirements of f14.dat: the run's inflow kind.

namespace yorn {

struct Ifri {
    int inflowKind = 1;  // 1 natural, 2 developed
};

}  // namespace yorn
