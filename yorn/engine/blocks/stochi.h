#pragma once
// Hydrology option digit, passed to the hydrology routines.

namespace yorn {

struct Stochi {
    int option = 0;
};

}  // namespace yorn
