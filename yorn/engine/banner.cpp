#include "yorn/engine/banner.h"

#include "yorn/engine/console.h"
#include "yorn/engine/state.h"
#include "yorn/engine/step_clock.h"

namespace yorn {

void copyright(EngineState& s) {
    std::ostream& out = s.units.console();
    writeLine(out, " ");
    writeLine(out, " ***********************************************************");
    writeLine(out, " *                                                         *");
    writeLine(out, " *   YORN - NADRI    monthly water resources planning      *");
    writeLine(out, " *                   model engine                          *");
    writeLine(out, " *                                                         *");
    writeLine(out, " ***********************************************************");
    writeLine(out, " ");
    delay(5);
}

}  // namespace yorn
