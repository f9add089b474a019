#pragma once
// The planning data of a run: dam.dat with the per-group report files it calls for, then the
// element files pmp.dat, pur.dat, rec.dat, ret.dat, dbf.dat and tar.dat.

#include <vector>

#include "yorn/engine/arrays.h"

namespace yorn {

struct EngineState;

void ecodata(EngineState& s);

// Yearly escalation rates r(1..) as cumulative factors over `years` planning years:
// F(1) = 1 + r(1), F(y) = F(y - 1) x (1 + r(y)); a year the file gives no rate for adds nothing.
Array1<double> cumulativeFactors(const std::vector<double>& rates, int years);

}  // namespace yorn
