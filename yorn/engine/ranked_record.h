#pragma once
// Ordering of the historic record by annual flow, and the choice of the historic year nearest
// to a generated one.

#include "yorn/engine/hydro_record.h"

namespace yorn {

struct EngineState;

// Shell sort of a[1..n] ascending.
void ssort(double* a, int n);

// Ranked copy of every gauge's record: years sorted ascending by annual flow, each with its
// year number and months.
void rank(const HydroRecord& stream, HydroRecord& ranked);

// The common year (record position) whose key-gauge annual flows lie nearest to q[1..]; a
// later year wins a tie. Its chosen count goes up by one.
int mindq(EngineState& s, const double* q);

}  // namespace yorn
