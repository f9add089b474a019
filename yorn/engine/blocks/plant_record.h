#pragma once
// The record of a plant that comes into service and leaves it by date (pumping, purification
// and reclamation plants), with its costs.

#include "yorn/engine/arrays.h"

namespace yorn {

struct PlantRecord {
    int channel = 0;
    int startYear = 0, startMonth = 0;  // first month in service
    int endYear = 0, endMonth = 0;      // first month out of service again
    int life = 0;                       // economic life, years
    double capitalCost = 0.0;
    double fixedCost = 0.0;  // per year in service
    double unitCost = 0.0;   // per unit of the plant's flow
    int constructionYears = 0;
    Array1<double> schedule = Array1<double>(11);  // share of the capital cost per construction year
    Array1<double> escalation;  // cumulative cost factor per planning year 1..NY
};

}  // namespace yorn
