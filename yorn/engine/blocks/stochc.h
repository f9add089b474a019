#pragma once
// Hydrology type: "H" historic, "S" stochastic.

namespace yorn {

struct Stochc {
    char type = ' ';
};

}  // namespace yorn
