/*
 * Turns the month's channel bounds into arcs for the network solver and turns the solved flows
 * back into channel flows and reservoir levels. arcgeo writes ends, limits and costs into com02
 * before a solution; comput reads com02.flow after it, and status adds a debug listing. Arc
 * numbers are computed in several places from the same layout, channel segments first, then the
 * zones reservoir by reservoir, then one closure arc, so a change of layout has to reach all of
 * them.
 */
#include "yorn/engine/arc_network.h"

#include <algorithm>
#include <string>

#include "yorn/engine/out_of_kilter.h"
#include "yorn/engine/real4.h"
#include "yorn/engine/reservoir_volume.h"
#include "yorn/engine/state.h"
#include "yorn/engine/structure_flow.h"
#include "yorn/engine/unit_numbers.h"

namespace yorn {

namespace {

// Grows an array but never shrinks it; one that is already large enough keeps its size and values.
template <class A>
void atLeast(A& a, std::size_t n) {
    if (a.size() < n) a.resize(n);
}

// Zone arcs and the closure arc; built once a month, their arc numbers never change.
void zoneArcs(EngineState& s) {
    const Com04& c = s.com04;
    Com02& g = s.com02;
    const int zones = s.com15.zoneCount, split = s.com15.splitZone;
    const double unlimited = real4(1.0E15f);
    for (int r = 1; r <= s.com03.reservoirCount; ++r) {
        // A split zone outside 1 to zones has no level to read, so 0 is used instead of indexing
        // out of range.
        const double splitLevel = split >= 1 && split <= zones ? s.cor15.month(r, split) : 0.0;
        const int policy = s.com03.policy[r];
        for (int j = 1; j <= zones; ++j) {
            // With five zones, zone 3 of reservoir 2 is arc reservoirBase + 5 + 3. comput reads
            // the flows back with the same formula.
            const int a = c.reservoirBase + (r - 1) * zones + j;
            g.lower[a] = 0.0;
            // The first zone has no level above it, so its capacity is no volume between two
            // levels: it is either open without limit or shut.
            if (j == 1) {
                g.upper[a] = s.com03.zoneArcActive[r] != 0 ? unlimited : 0.0;
            } else {
                double high = s.cor15.month(r, j - 1), low = s.cor15.month(r, j);
                // Below the split no zone may reach above the split level. With the split at 105,
                // a zone from 107 to 103 counts only from 105 to 103.
                if (j > split) {
                    high = std::min(high, splitLevel);
                    low = std::min(low, splitLevel);
                }
                ftvol(s, high, low, r, s.com17.seconds, g.upper[a]);
            }
            // Policy 0 has no cost row, so it means zero cost. Balancing mode 3 adds the
            // reservoir's own priority to it.
            const double zoneCost = policy >= 1 ? s.com15.cost(j, policy) : 0.0;
            g.cost[a] = s.com21.balmode == 3 ? s.com03.storagePriority[r] + zoneCost : zoneCost;
            // Flow from reservoir to sink is water held above the split level; flow back from the
            // sink is water drawn from below it. The reservoir number doubles as its node number.
            if (j <= split) {
                g.tail[a] = r;
                g.head[a] = c.sinkNode;
            } else {
                g.tail[a] = c.sinkNode;
                g.head[a] = r;
            }
        }
    }
    // The out-of-kilter method solves a circulation, so whatever reaches the sink has to return to
    // the source. This arc does that free of cost and without limit in either direction.
    const int closure = c.reservoirBase + s.com03.reservoirCount * zones + 1;
    g.tail[closure] = c.sinkNode;
    g.head[closure] = c.sourceNode;
    g.lower[closure] = -unlimited;
    g.upper[closure] = unlimited;
    g.cost[closure] = 0.0;
}

// A channel beyond the end of the table has no structure, shown as 0.
int structureEnd(const Array1<int>& ends, int channel) {
    return static_cast<std::size_t>(channel) < ends.size() ? ends[channel] : 0;
}

}  // namespace

// Channels without an entry count as in service, so an empty table switches nothing off.
bool channelInService(const EngineState& s, int channel) {
    const auto& flags = s.com15.inService;
    return static_cast<std::size_t>(channel) >= flags.size() || flags[channel] != 0;
}

// Brings the month's arrays up to the size of the network, with one extra place because indices
// start at 1. Both arcgeo and comput call it first, so either can run on a state that has not been
// sized yet.
void sizeMonthArrays(EngineState& s) {
    const auto channels = static_cast<std::size_t>(s.com04.channelCount) + 1;
    const auto nodes = static_cast<std::size_t>(std::max(s.com04.solverNodeCount, s.com03.nodeCount)) + 1;
    const auto reservoirs = static_cast<std::size_t>(s.com03.reservoirCount) + 1;
    if (s.comr4.bound.rows() < channels || s.comr4.bound.cols() < 6)
        s.comr4.bound.resize(std::max(channels, s.comr4.bound.rows()), 6);
    Com17& t = s.com17;
    for (Array1<double>* a : {&t.channelFlow, &t.physicalLower, &t.physicalUpper}) atLeast(*a, channels);
    for (Array1<double>* a : {&t.level, &t.startLevel}) atLeast(*a, nodes);
    atLeast(s.com16.inflow, nodes);
    const auto zones = static_cast<std::size_t>(s.com15.zoneCount) + 1;
    if (s.cor15.month.rows() < reservoirs || s.cor15.month.cols() < zones)
        s.cor15.month.resize(std::max(reservoirs, s.cor15.month.rows()),
                            std::max(zones, s.cor15.month.cols()));
    atLeast(s.com14.switchedOn, static_cast<std::size_t>(s.com14.count) + 1);
    // Rows of the channel-limit files, zero until their reader fills them.
    auto rows = [](Array2<double>& a, int count) {
        if (a.rows() < static_cast<std::size_t>(count) + 1 || a.cols() < 13)
            a.resize(std::max(a.rows(), static_cast<std::size_t>(count) + 1), 13);
    };
    for (Array2<double>* a : {&s.com08.lossRow1, &s.com08.lossRow2}) rows(*a, s.com08.lossCount);
    for (Array2<double>* a : {&s.com06.abstractionFactor, &s.com06.returnFactor}) rows(*a, s.com06.count);
    const int arcs = s.com04.reservoirBase + s.com03.reservoirCount * s.com15.zoneCount + 1;
    // A run without network data still has its closure arc.
    if (s.com02.flow.size() < static_cast<std::size_t>(arcs) + 1)
        s.com02.size(static_cast<std::size_t>(s.com04.solverNodeCount), static_cast<std::size_t>(arcs),
                     s.com02.element.size(), s.com02.elementFirstArc.size());
    if (s.com22.state.size() < static_cast<std::size_t>(arcs) + 1 ||
        s.com22.predecessorNode.size() < static_cast<std::size_t>(s.com02.nodeCount) + 1)
        s.com22.size(static_cast<std::size_t>(std::max(s.com02.nodeCount, s.com04.solverNodeCount)),
                     static_cast<std::size_t>(arcs));
}

// Splits falling bounds into one range per segment, each reaching from the next bound up to its
// own. With bounds 10, 6, 2, physical limits 0 to 8, three segments and zeroArc 3, the uppers are
// 2, 4 and 2, together 8. Bounds must not rise with k, or an upper limit turns negative.
void limits(const double b[6], const double physical[2], double lower[6], double upper[6], int segments, int zeroArc) {
    auto clamp = [&](double x) { return std::min(std::max(x, physical[0]), physical[1]); };
    for (int k = 1; k <= segments; ++k) {
        // Segment 5 has no bound after it, so it ends at 0 before clamping; reading b[6] would
        // leave the array.
        const double u = clamp(b[k]), v = clamp(k < 5 ? b[k + 1] : 0.0);
        // The zero arc carries the true range, including a physical minimum above zero or below
        // it; the others carry only the increment.
        if (k == zeroArc) {
            lower[k] = v;
            upper[k] = u;
        } else {
            lower[k] = 0.0;
            upper[k] = u - v;
        }
    }
}

void limits(EngineState& s, int channel, const double physical[2], double lower[6], double upper[6], int segments,
            int zeroArc) {
    double b[6] = {};
    for (int k = 1; k <= 5; ++k) b[k] = s.comr4.bound(channel, k);
    limits(b, physical, lower, upper, segments, zeroArc);
}

void arcgeo(EngineState& s) {
    sizeMonthArrays(s);
    const Com04& c = s.com04;
    Com02& g = s.com02;
    Com17& t = s.com17;
    const bool first = s.com23.passCount == 0;
    for (int ch = 1; ch <= c.channelCount; ++ch) {
        // Physical limits and zone arcs are worked out on the first pass of a month and reused by
        // later ones. If passCount were not back at 0 for a new month, last month's values would
        // stay in force.
        if (first) {
            double physical[2];
            physfl(s, structureLevel(s, structureEnd(s.com14.channelUpstream, ch), true),
                   structureLevel(s, structureEnd(s.com14.channelDownstream, ch), true), ch, physical);
            t.physicalLower[ch] = physical[0];
            t.physicalUpper[ch] = physical[1];
        }
        const double physical[2] = {t.physicalLower[ch], t.physicalUpper[ch]};
        const int p = c.penalty[ch], segments = c.segmentCount[p];
        double lower[6] = {}, upper[6] = {};
        limits(s, ch, physical, lower, upper, segments, c.zeroArc[p]);
        for (int k = 1; k <= segments; ++k) {
            // firstArc is the number just before the channel's first arc, since k starts at 1.
            const int a = c.firstArc[ch] + k;
            const bool forward = c.direction(p, k) == 1;
            g.tail[a] = forward ? c.upstream[ch] : c.downstream[ch];
            g.head[a] = forward ? c.downstream[ch] : c.upstream[ch];
            g.lower[a] = lower[k];
            g.upper[a] = upper[k];
            g.cost[a] = s.comr4.cost(p, k);
        }
    }
    if (first) zoneArcs(s);
    // The closure arc is the last one, so its number is also the count.
    g.arcCount = c.reservoirBase + s.com03.reservoirCount * s.com15.zoneCount + 1;
}

// Adds the segment flows with their sign, so arcs running upstream reduce the channel's flow.
void chflow(EngineState& s, int channel, double& flow) {
    const Com04& c = s.com04;
    const int p = c.penalty[channel];
    flow = 0.0;
    for (int k = 1; k <= c.segmentCount[p]; ++k) flow += s.com02.flow[c.firstArc[channel] + k] * c.direction(p, k);
}

void zroarc(EngineState& s, int channel, int& arc) {
    arc = s.com04.firstArc[channel] + s.com04.zeroArc[s.com04.penalty[channel]];
}

// Needs the solved flows in com02.flow and the month levels that zoneArcs used.
void comput(EngineState& s) {
    sizeMonthArrays(s);
    for (int ch = 1; ch <= s.com04.channelCount; ++ch) chflow(s, ch, s.com17.channelFlow[ch]);
    const int zones = s.com15.zoneCount, split = s.com15.splitZone;
    for (int r = 1; r <= s.com03.reservoirCount; ++r) {
        const double splitLevel = split >= 1 && split <= zones ? s.cor15.month(r, split) : 0.0;
        double storage = 0.0;
        ftcfs(s, splitLevel, storage, r, s.com17.seconds);
        for (int j = 1; j <= zones; ++j) {
            const double f = s.com02.flow[s.com04.reservoirBase + (r - 1) * zones + j];
            // Starts from the storage at the split level, adds what the upper zones hold and
            // subtracts what the lower ones gave up: 5 with flows of 2 above and 0 below gives 7,
            // with 0 and 1 it gives 4.
            storage += j <= split ? f : -f;
        }
        cfsft(s, storage, s.com17.level[r], r, s.com17.seconds);
    }
}

void status(EngineState& s) {
    comput(s);
    // Flows and levels are already updated by now, so a closed debug unit suppresses only the
    // listing.
    if (!s.units.isOpen(unit::dbg)) return;
    OutputFile& out = s.units.out(unit::dbg);
    const Com02& g = s.com02;
    out.writeLine(std::string(" ARC  HEAD  TAIL   ARC           LOWER ") + "         UPPER           FLOW      ARC  ");
    for (int k = 1; k <= g.arcCount; ++k)
        out.write("(1X,I4,I5,I6,F8.1,3(3X,G12.6),2I5)",
                  {k, g.head[k], g.tail[k], g.cost[k], g.lower[k], g.upper[k], g.flow[k], s.com22.state[k], kstats(g, k)});
    out.writeLine("  RESERVOIR  STORAGE ");
    out.writeLine(" RESERVOIR     PREVIOUS        FINAL           PI");
    out.writeLine(" NUMBER       WATER LEVEL    WATER LEVEL      VALUE");
    for (int r = 1; r <= s.com03.reservoirCount; ++r)
        out.write("(1X,I4,'-',I4,7X,F10.2,5X,F10.2,5X,F10.2)",
                  {s.com03.nodeNumber[r], r, s.com17.startLevel[r], s.com17.level[r], g.price[r]});
}

}  // namespace yorn
