#pragma once
// The page heading of every engine report.

namespace yorn {

struct EngineState;

// Starts a new page on the unit: its page counter goes up by one.
void header(EngineState& s, int unit);

}  // namespace yorn
