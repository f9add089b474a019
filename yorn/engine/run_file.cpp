#include "yorn/engine/run_file.h"

#include "yorn/engine/state.h"

namespace yorn {

void rsinit(EngineState& s) { (void)s; }

}  // namespace yorn
