/*
 * Prints the engine's framed title on the console unit, with a blank line on either side, and then
 * calls delay.
 */
#include "yorn/engine/banner.h"

#include "yorn/engine/state.h"
#include "yorn/engine/step_clock.h"

namespace yorn {

void copyright(EngineState& s) {
    OutputFile& out = s.units.console();
    out.writeLine(" ");
    out.writeLine(" ***********************************************************");
    out.writeLine(" *                                                         *");
    out.writeLine(" *   YORN - NADRI    monthly water resources planning      *");
    out.writeLine(" *                   model engine                          *");
    out.writeLine(" *                                                         *");
    out.writeLine(" ***********************************************************");
    out.writeLine(" ");
    // Comes after the last line, so the whole banner has been written before the step clock is
    // used.
    delay(5);
}

}  // namespace yorn
