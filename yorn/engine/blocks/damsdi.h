#pragma once
// Dams of dam.dat (the old damsdi and damsdr).

#include "yorn/engine/arrays.h"

namespace yorn {

struct DamRecord {
    int node = 0;       // a reservoir node
    int alternate = 0;  // 0, or the reservoir this dam acts on
    int startYear = 0, startMonth = 0, endYear = 0, endMonth = 0;
    int life = 0;
    double capitalCost = 0.0;
    double operatingCost = 0.0;  // per year in service
    int constructionYears = 0;
    Array1<double> schedule = Array1<double>(11);
};

struct Damsdi {
    int count = 0;  // at most 300
    Array1<DamRecord> dam;
};

}  // namespace yorn
