#pragma once
// The growth file gth.dat: yearly growth of demand centres, of a bound of supply and min-max
// channels, and three cumulative series per hydrological gauge.

namespace yorn {

struct EngineState;

void gthdata(EngineState& s);

}  // namespace yorn
