#pragma once
// The two date tests on the planning date (pdate), dates compared as (year, month) pairs.

namespace yorn {

struct EngineState;

// (year, month) is reached: the planning year is later, or the same with the month at least month.
bool stpdat(const EngineState& s, int year, int month);

// The planning date lies in the window from the start up to, not including, the end; a window
// whose end is not after its start is never true.
bool exstt(const EngineState& s, int startYear, int startMonth, int endYear, int endMonth);

}  // namespace yorn
