#include <cmath>

#include "vorta/model/model.h"

namespace vorta {

double SafePower(double base, double exponent) {
    // a dam's empty storage gives no area rather than a domain error
    if (base <= 0) return 0.0;
    return std::exp(exponent * std::log(base));
}

}  // namespace vorta
