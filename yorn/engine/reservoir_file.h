#pragma once
// f02.dat: the nodes and storage reservoirs of the network.

namespace yorn {

struct EngineState;

void resdata(EngineState& s);

// Surface-area relation of reservoir i from its volume-elevation points.
void surfaceAreas(EngineState& s, int i);

}  // namespace yorn
