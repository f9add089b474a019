#include "yorn/engine/trace.h"

#include "yorn/engine/console.h"
#include "yorn/engine/state.h"

namespace yorn {

void track(EngineState& s, std::string_view name) {
    if (s.debug.level <= 1 || !s.units.dbg.isOpen()) return;
    writeLine(s.units.dbg.out(), " ENTER -" + std::string(name) + "-");
}

}  // namespace yorn
