#pragma once
// Routine entry trace on dbg.out.

#include <string_view>

namespace yorn {

struct EngineState;

// " ENTER -" name "-" on dbg.out when the debug level is above 1.
void track(EngineState& s, std::string_view name);

}  // namespace yorn
