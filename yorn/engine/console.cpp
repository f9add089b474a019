#include "yorn/engine/console.h"

#include "yorn/engine/state.h"

namespace yorn {

void toDatOrConsole(EngineState& s, const std::vector<std::string>& lines) {
    std::ostream& out = s.units.dat.isOpen() ? s.units.dat.out() : s.units.console();
    for (const auto& line : lines) writeLine(out, line);
}

}  // namespace yorn
