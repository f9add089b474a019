#pragma once
// Balancing of channel groups. After a solved pass each group's members share the storage of
// the group's zone so that all show the same value of the zone's balancing function (equal
// depth, share of level range, volume or share of volume range); their zone arcs are fixed at
// the shares and the rest of the network is re-solved around them. A re-solution without a
// feasible answer splits the group at the channels that are at a bound; a member that ends in
// another segment of its area table gets its new area and its group is balanced again.
//
// The data live in com21 (groups, quantities, saved bounds, chain, flags). The chain of a group
// ties entry k-1 to entry k by x(k-1) = A(k) x(k) + B(k), so that (x + D) / F is the same for
// every member, F its weight and D its offset.

#include "yorn/engine/arrays.h"

namespace yorn {

struct EngineState;

// Balances groups 1..ngroups; afterwards every arc has its bounds back and the flows of the
// last solution.
void equal(EngineState& s, int ngroups);
// Balances one group and fixes its members' zone arcs.
void balanc(EngineState& s, int group);
// The group's chain: n entries, sum of their zone-arc flows, w(k) the flow of entry k.
void setup(EngineState& s, int group, int& n, double& sum, Array1<double>& w);
// Shares sum over the n entries of the chain into chainx.
void solve(EngineState& s, int n, double sum);
// Fixes entries outside their saved bounds and takes them out of the chain; flag counts the
// violations (0 when none, or when those below and above balance), excess the flows fixed.
void ckafb(EngineState& s, int& n, int& flag, double& excess);
// Takes entry i out of the chain of n entries, tying its neighbours together.
void remove(EngineState& s, int& n, int i);
// Splits the group of the solver's current arc after a re-solution without a feasible answer.
void regrp(EngineState& s, int& ngroups);
// Updates the areas of members that moved to another segment of their area table; ok = 0 when
// one did (its group's flag is cleared).
void reschk(EngineState& s, int& ok);

// Offset D and weight F of a member at a zone position: its chain keeps (x + D) / F equal.
double chainOffset(EngineState& s, int reservoir, int position);
double chainWeight(const EngineState& s, int reservoir, int position);
// Zone arc of a reservoir at a zone position, through the zone sequence.
int zoneArcAt(const EngineState& s, int reservoir, int position);
// Storage a reservoir holds in, or has drawn from, positions 1..position-1 (as flows; drawn
// storage negative).
double storageBefore(const EngineState& s, int reservoir, int position);
// Area of the last table point at or below a level (its index in point), or the first area with
// point 0 when every point lies above.
double areaAtLevel(const EngineState& s, int reservoir, double level, int& point);

}  // namespace yorn
