#pragma once
// Channel groups: reservoirs in the same storage zone and policy class, joined by zero-cost
// channels whose flows can still move, are gathered after each solve so that their zone
// storage can be balanced. The small decisions are pure functions, shared with the balancing
// (whose helpers, group_balancing.h, give the zone arc of a position and the area lookup).

#include "yorn/engine/arrays.h"

namespace yorn {

struct EngineState;

// Boundary type of a channel whose reference arc has cost `cost` and bounds [lower, upper],
// at channel flow q: 1 at the lower bound, -1 at the upper (it wins when both), 0 strictly
// inside, 9999 when the channel cannot link reservoirs.
int boundaryType(double cost, double lower, double upper, double q);
// The same for internal channel `channel` from the solution, into com21.chbound.
void permbd(EngineState& s, int channel);

// Zone code of storage reservoir r from its zone-arc flows: a position p (1..NZ) inside its
// zone, 101 p + 1 on the boundary between p and p + 1, NB + 101 with every zone arc at its
// lower bound.
int zoneCode(const EngineState& s, int r);

// Policy classes of the present reservoirs by exactly equal storage priority, numbered from 1
// in reservoir order (0 for an absent reservoir); the number of classes.
int policyClasses(const EngineState& s, Array1<int>& classes);

enum class Travel { downstream, upstream };
struct LinkDecision {
    enum Kind { pass, refused, join } kind;
    int code;  // the group's reference code after a join, else unchanged
};
// Whether a candidate reservoir of code `candidate` reached through a channel of boundary type
// t joins a group whose reference code is c (c0 the seed's code).
LinkDecision linkDecision(int c, int c0, int candidate, int t, Travel travel);

// Signed zone sums of reservoir r for position k as rates: `above` the zone arcs of the
// positions before k (none above the reference level when k is below it), `zone` position k's.
struct ZoneSums {
    double above;
    double zone;
};
ZoneSums zoneSums(const EngineState& s, int r, int k);

// Builds the groups of the current solution (com21 resgrp, grpzone, chbound); their count.
int group(EngineState& s);

// Groups, their per-reservoir quantities, and their balancing with the channels that leave
// the system held fixed.
void relate(EngineState& s);

}  // namespace yorn
