#pragma once
// The engine's banner.

namespace yorn {

struct EngineState;

void copyright(EngineState& s);

}  // namespace yorn
