#pragma once
// The month's network for the solver: channel arcs (one per penalty segment), the zone arcs
// of every storage reservoir and the closure arc, and the way back from arc flows to channel
// flows and end-of-month levels.

namespace yorn {

struct EngineState;

// Builds the arcs of the month. Channel arcs every time; their physical limits from the
// structures at the month's first build (pass count 0), the stored ones afterwards; zone and
// closure arcs only at the first build.
void arcgeo(EngineState& s);

// Segment bounds of one channel: bounds b[1..5] (b6 = 0) clamped into the physical limits;
// the zero-cost segment carries [b(k+1), b(k)], the others [0, b(k) - b(k+1)].
void limits(const double bounds[6], const double physical[2], double lower[6], double upper[6], int segments,
            int zeroArc);
// The same for internal channel `channel` from its month bounds.
void limits(EngineState& s, int channel, const double physical[2], double lower[6], double upper[6], int segments,
            int zeroArc);

// Channel flow: the sum of its arc flows, each with its segment's direction.
void chflow(EngineState& s, int channel, double& flow);
// Arc of the channel's zero-cost segment.
void zroarc(EngineState& s, int channel, int& arc);

// Every channel's flow, and every storage reservoir's end level from its zone arc flows.
void comput(EngineState& s);

// comput, then the arc table and the reservoir levels on dbg.out.
void status(EngineState& s);

// Room for the month's working arrays (segment bounds, channel flows, limits, levels, zone
// levels, the solver's work record) for the network as numbered; contents kept.
void sizeMonthArrays(EngineState& s);

// A channel is in service unless the phasing closed it.
bool channelInService(const EngineState& s, int channel);

}  // namespace yorn
