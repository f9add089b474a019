#pragma once
// Volumes of a storage reservoir as flows over a period, and back: the volume at a level is
// read from the reservoir's elevation-volume points (million m3), a flow is that volume
// x 1.0E6 / seconds (m3/s). Reservoirs are internal nodes 1..storage-reservoir count.

namespace yorn {

struct EngineState;

// (volume at level1 - volume at level2) x 1.0E6 / seconds.
void ftvol(EngineState& s, double level1, double level2, int reservoir, double seconds, double& flow);
// Volume at level x 1.0E6 / seconds.
void ftcfs(EngineState& s, double level, double& flow, int reservoir, double seconds);
// The level whose volume is flow x seconds / 1.0E6.
void cfsft(EngineState& s, double flow, double& level, int reservoir, double seconds);

// The same as values.
double volumeFlow(EngineState& s, double level, int reservoir, double seconds);
double levelOfFlow(EngineState& s, double flow, int reservoir, double seconds);

}  // namespace yorn
