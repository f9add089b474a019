/*
 * Reads one elevation-volume table in both directions, so a level becomes a flow and a flow
 * becomes a level; ftcfs and cfsft only forward to the functions that return values.
 */
#include "yorn/engine/reservoir_volume.h"

#include "yorn/engine/state.h"
#include "yorn/engine/table_lookup.h"

namespace yorn {

namespace {
double volumeAt(EngineState& s, double level, int r) {
    const Com03& c = s.com03;
    return find(s, level, c.elevation[r].begin(), c.volume[r].begin(), c.points[r]);
}
}  // namespace

double volumeFlow(EngineState& s, double level, int r, double seconds) { return volumeAt(s, level, r) * 1.0e6 / seconds; }

double levelOfFlow(EngineState& s, double flow, int r, double seconds) {
    const Com03& c = s.com03;
    return find(s, flow * seconds / 1.0e6, c.volume[r].begin(), c.elevation[r].begin(), c.points[r]);
}

// The difference is signed: volumes of 5 and 3 over 1.0E6 seconds give 2 m3/s, and the same levels
// swapped give -2.
void ftvol(EngineState& s, double level1, double level2, int r, double seconds, double& flow) {
    flow = (volumeAt(s, level1, r) - volumeAt(s, level2, r)) * 1.0e6 / seconds;
}

void ftcfs(EngineState& s, double level, double& flow, int r, double seconds) { flow = volumeFlow(s, level, r, seconds); }

void cfsft(EngineState& s, double flow, double& level, int r, double seconds) { level = levelOfFlow(s, flow, r, seconds); }

}  // namespace yorn
