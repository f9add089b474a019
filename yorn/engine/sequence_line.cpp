/*
 * Prints to the console a rule of 40 dashes, then the hydrology sequence number and the planning
 * year right-aligned in fixed widths.
 */
#include "yorn/engine/sequence_line.h"

#include <cstdio>

#include "yorn/engine/console.h"
#include "yorn/engine/state.h"

namespace yorn {

void writeSequenceLine(EngineState& s, int sequenceNumber, int year) {
    char buf[80];
    std::snprintf(buf, sizeof buf, " HYDRO SEQ # = %3d  PLANNING YEAR = %5d", sequenceNumber, year);
    writeLine(s.units.console(), " " + std::string(40, '-'));
    writeLine(s.units.console(), buf);
}

}  // namespace yorn
