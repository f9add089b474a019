/*
 * Prints a page heading with run date, time, page number and three title lines, counting pages
 * separately for each output unit.
 */
#include "yorn/engine/report_header.h"

#include "yorn/engine/fixed_text.h"
#include "yorn/engine/state.h"

namespace yorn {

void header(EngineState& s, int unit) {
    Array1<int>& pages = s.pages.count;
    // The counters are indexed by unit number, so the array must reach it before the increment.
    if (static_cast<std::size_t>(unit) >= pages.size()) pages.resize(static_cast<std::size_t>(unit) + 1);
    pages[unit] += 1;
    OutputFile& out = s.units.out(unit);
    out.write("('1Tollen LIMITED',7X,'MULTI-PURPOSE/MULTI-RESERVOIR SIMULATION PROGRAM',7X,A9,5X,A9,10X,'PAGE ',I3,/)",
              {fixedWidth(s.kchar.runDate, 9), fixedWidth(s.kchar.runTime, 9), pages[unit]});
    out.write("(' ',27X,A80,/,2(28X,A80,/))",
              {fixedWidth(s.kchar.title[1], 80), fixedWidth(s.kchar.title[2], 80), fixedWidth(s.kchar.title[3], 80)});
}

}  // namespace yorn
