/*
 * Chooses the output for engine messages at the time of each call, so the same routine writes to
 * the console while dat.out is closed and to the file once it is open.
 */
#include "yorn/engine/console.h"

#include "yorn/engine/state.h"
#include "yorn/engine/unit_numbers.h"

namespace yorn {

OutputFile& datOrConsole(EngineState& s) {
    return s.units.isOpen(unit::dat) ? s.units.out(unit::dat) : s.units.console();
}

void toDatOrConsole(EngineState& s, const std::vector<std::string>& lines) {
    OutputFile& out = datOrConsole(s);
    for (const auto& line : lines) out.writeLine(line);
}

void writeSequenceLine(EngineState& s, int sequenceNumber, int year) {
    s.units.console().write("(1X,40('-'),/,' HYDRO SEQ # = ',I3,'  PLANNING YEAR = ',I5)", {sequenceNumber, year});
}

}  // namespace yorn
