#pragma once
// The generated year: annual flows per gauge, the historic year chosen for each generated
// year and how often each historic year was chosen.

#include <vector>

#include "yorn/engine/arrays.h"

namespace yorn {

struct Ann {
    bool parametersRead = false;  // anread runs on the first call of ansmk
    Array1<double> annual;        // per gauge
    std::vector<int> chosen;      // historic year of each generated year, in order
    Array1<int> chosenCount;      // per historic year
    int resampledCount = 0;       // option 2: years whose related series were resampled
};

}  // namespace yorn
