#pragma once
// The hydropower side of the month's network solution: the power channels' bounds (powcon,
// with head and evqmax), the energy check after each solver pass (ensta, hydpot) and the
// adjustments that drive generation towards the month's system power demand (demadju,
// adjbds, adjarc).
//
// Plants are power channel positions p (1..com05.count, comr5.plant[p]); reservoirs are
// internal nodes 1..com03.reservoirCount; channels are internal positions. A plant's
// reservoir is its power channel's from-node.

namespace yorn {

struct EngineState;
struct PowerPlant;

// A plant generates when it has an active value and a reference discharge.
bool plantActive(const PowerPlant& p);

// Net head of plant p at flow q; raises level1 and level2 (the caller's copies) to the
// reservoir's lowest head level.
double head(EngineState& s, int r, int p, double& level1, double& level2, double q);
// The largest turbine flow at head h; 0 below the lowest head or the lowest mean level.
void evqmax(EngineState& s, double& qmax, int p, double h, double level1, double level2);
// Bounds 1..4 of power channel `channel` of plant p for the month.
void powcon(EngineState& s, int r, int p, int channel, double level1, double level2);
// Energy of every plant in the last solution; c: converged flag, cleared in later passes when
// a plant runs over its largest flow or short of its own demand; over: 1 when a plant runs
// over its largest flow.
void hydpot(EngineState& s, int& c, double& energy, double& over);
// The post-solve check of a solver pass; c: converged flag; first: first-call flag of the month.
void ensta(EngineState& s, int& c, int& first);
// Moves the master power-control channel's bounds towards the month's system demand.
void demadju(EngineState& s, int& c, double energy, int& first);
// powcon again for every plant at its reservoir's start and current level.
void adjbds(EngineState& s);
// Rebuilds the arcs after an adjustment; under: 1 when the energy is at most the demand.
void adjarc(EngineState& s, int under, double over);

}  // namespace yorn
