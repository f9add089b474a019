/*
 * Builds both tests on one year-and-month comparison, so with a window of 2001/10 to 2003/4,
 * 2003/3 is inside and 2003/4 outside.
 */
#include "yorn/planning/planning_date.h"

#include "yorn/engine/state.h"

namespace yorn {

bool stpdat(const EngineState& s, int year, int month) {
    return s.pdate.year > year || (s.pdate.year == year && s.pdate.month >= month);
}

bool exstt(const EngineState& s, int startYear, int startMonth, int endYear, int endMonth) {
    return stpdat(s, startYear, startMonth) && !stpdat(s, endYear, endMonth);
}

}  // namespace yorn
