/*
 * Writes one entry line per call, and drops it when the debug level is too low or dbg.out is not
 * open.
 */
#include "yorn/engine/trace.h"

#include "yorn/engine/state.h"
#include "yorn/engine/unit_numbers.h"

namespace yorn {

void track(EngineState& s, std::string_view name) {
    if (s.debug.level <= 1 || !s.units.isOpen(unit::dbg)) return;
    s.units.out(unit::dbg).writeLine(" ENTER -" + std::string(name) + "-");
}

}  // namespace yorn
