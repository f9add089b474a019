#pragma once
// linrg01, linrg02: straight lines that carry a related series beyond the historical range
// of its gauge's streamflow (low end and high end). linrg02 holds the irrigation lines
// (kind 5), which are kept apart; linrg01 every other kind.

#include "vorta/platform/arrays.h"

namespace yorn {

struct RegressionLine {
    double lowIntercept = 0.0, lowSlope = 0.0;
    double highIntercept = 0.0, highSlope = 0.0;
};

struct Linrg01 {
    vorta::Array2<RegressionLine> line;  // (gauge, kind 1..6)
};

struct Linrg02 {
    vorta::Array1<RegressionLine> line;  // (gauge)
};

}  // namespace yorn
