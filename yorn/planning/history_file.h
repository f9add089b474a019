#pragma once
// The history file hst.dat: for a sequence that starts after the start of the allocation year,
// the supplies of the months already passed.

namespace yorn {

struct EngineState;

// Months from the start of the planning year up to the major decision month.
int historyMonths(const EngineState& s);

void histry(EngineState& s);

}  // namespace yorn
