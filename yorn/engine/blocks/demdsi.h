#pragma once
// Demand centres of the run file.

#include "yorn/engine/arrays.h"

namespace yorn {

// In-service window and cost functions of a demand centre, from dbf.dat and tar.dat.
struct DemandCosts {
    int startYear = 0, startMonth = 0, endYear = 0, endMonth = 0;
    Array1<double> disbenefit = Array1<double>(5);  // four coefficients
    Array1<double> escalation1;                      // cumulative factors per planning year
    double unused = 0.0;                              // read, not used
    Array1<double> cost2 = Array1<double>(5);       // the second cost function
    Array1<double> escalation2;
    double tariff = 0.0;
    Array1<double> tariffEscalation;
};

struct Demdsi {
    int count = 0;
    Array1<char> code;
    Array1<int> channel;       // the demand centre's number
    Array1<double> factor;     // scales the base demand
    Array1<double> minFactor;  // base demand x this is the least assigned demand
    Array1<DemandCosts> costs;  // dbf.dat and tar.dat
};

}  // namespace yorn
