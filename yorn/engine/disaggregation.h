#pragma once
// Annual-to-monthly disaggregation: a generated annual flow borrows the monthly pattern of a
// historical year; the series that go with the streamflow follow it through the bracketing
// years inside the record and through regression lines outside it. And the regression fit.

#include <vector>

#include "yorn/engine/blocks/indic.h"
#include "yorn/engine/blocks/linrg.h"
#include "yorn/engine/hydro_record.h"

namespace yorn {

// Least-squares line through (x(i), y(i)), i = 1..n (1-based pointers).
void linreg(const double* x, const double* y, int n, double& intercept, double& slope);

// A related series of a gauge to disaggregate beside its streamflow.
struct RelatedSeries {
    const HydroRecord* record = nullptr;  // record order, same years as the streamflow
    int kind = 0;                         // 3 .RAN, 4 .AFF, 5 .IRR, 6 .URB
    double* out = nullptr;                // out[1..12]
};

// A specified demand that rides along with the gauge's year.
struct SpecifiedDemandSeries {
    char indicator = 'S';                 // 'S' stochastic, 'H' historic profile
    const HydroRecord* record = nullptr;  // its record as gauge 1
    RegressionLine line;
    double* out = nullptr;                // out[1..12]
};

struct DisaggInput {
    const HydroRecord* ranked = nullptr;  // streamflow sorted ascending by annual total
    const HydroRecord* stream = nullptr;  // streamflow in record order
    const Linrg01* linrg01 = nullptr;
    const Linrg02* linrg02 = nullptr;
    RelatedSeries related[2];
    std::vector<SpecifiedDemandSeries> demands;
};

// Disaggregates the generated annual flow q of gauge g with the borrowed year already in
// indic.borrowed (a sorted position). Writes indic and out[1..12]. Mode 2 sets the weights
// of the bracketing years. Throws RunStop as the record or a demand indicator demands.
void disagg(Indic& indic, const DisaggInput& in, int g, double q, double* out, int mode);

// One related series of kind `kind` of gauge g, its record in record order; the lines come from
// linrg02 for irrigation (kind 5, where a negative factor becomes 0), else from linrg01.
void disag2(const Indic& indic, const Linrg01& linrg01, const Linrg02& linrg02, const HydroRecord& record,
            double* out, int g, int kind, double q);

// The same with the series' own regression line.
void disag2(const Indic& indic, const HydroRecord& record, int g, const RegressionLine& line, bool clipNegative,
            double q, double* out);

}  // namespace yorn
