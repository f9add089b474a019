/*
 * Gathers reservoirs into groups whose storage can be balanced together, working from the solved
 * flows of the month. relate drives the work: group gives each reservoir a zone code and a
 * priority class and rates the channels, then searches outwards from reservoirs not yet grouped.
 * relate next works out areas and ranges for the grouped reservoirs and calls equal to balance
 * them. The arc flows must therefore be solved first, and the group arrays are rebuilt on every
 * call.
 */
#include "yorn/engine/channel_groups.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "yorn/engine/arc_network.h"
#include "yorn/engine/group_balancing.h"
#include "yorn/engine/month_services.h"
#include "yorn/engine/network_numbering.h"
#include "yorn/engine/real4.h"
#include "yorn/engine/reservoir_volume.h"
#include "yorn/engine/smooth.h"
#include "yorn/engine/state.h"
#include "yorn/engine/trace.h"
#include "yorn/engine/unit_numbers.h"

namespace yorn {

namespace {

// Takes the place of a boundary type (-1, 0 or 1) on a channel the search must not cross.
constexpr int noLink = 9999;
constexpr int slotsPerNode = 2 * maxChannelsPerNode;

bool present(const EngineState& s, int r) {
    return static_cast<std::size_t>(r) < s.com03.present.size() && s.com03.present[r] != 0;
}

// Rows or policies outside the table cost 0.0, which matters because a full last zone yields a row
// one past the zones.
double zoneCost(const EngineState& s, int row, int policy) {
    const Array2<double>& c = s.com15.cost;
    if (row < 1 || static_cast<std::size_t>(row) >= c.rows() || policy < 1 || static_cast<std::size_t>(policy) >= c.cols())
        return 0.0;
    return c(row, policy);
}

double areaOfPoint(const EngineState& s, int r, int point) {
    return point >= 1 ? s.com03.area(r, point) : s.com03.firstArea[r];
}

bool tracing(const EngineState& s) { return s.debug.level >= 6 && s.units.isOpen(unit::dbg); }

// Depth-first search from reservoir `seed` for the members of group g of policy class j.
void search(EngineState& s, int seed, int g, int j) {
    Com21& grp = s.com21;
    Grpsrch& w = s.grpsrch;
    const Com04& c = s.com04;
    const int reservoirs = s.com03.reservoirCount;
    const int c0 = w.zoneCode[seed];
    int code = c0;
    for (std::size_t k = 0; k < w.visited.size(); ++k) w.visited[static_cast<std::ptrdiff_t>(k)] = 0;
    int top = 0, node = seed, m = slotsPerNode;
    w.visited[node] = 1;
    // Slots run from the highest down, so leaving channels are tried before entering ones. A step
    // to a neighbour stacks the node and slot, and a dead end resumes at the next lower slot. Slot
    // 1 is not stacked, as nothing would be left to resume.
    for (;;) {
        bool followed = false;
        for (; m >= 1; --m) {
            const int ch = s.com17.slot(node, m);
            if (ch == 0 || grp.chbound[ch] == noLink) continue;
            const bool leaving = m > maxChannelsPerNode;
            const int far = leaving ? c.downstream[ch] : c.upstream[ch];
            // The sink and the source join everything; no search crosses them.
            if (far <= 0 || far == c.sinkNode || far == c.sourceNode || w.visited[far] != 0) continue;
            // Absent reservoirs, grouped ones and those of another class are walked through like
            // ordinary nodes, so members need not be neighbours.
            if (far <= reservoirs && present(s, far) && grp.resgrp[far] == 0 && w.policyClass[far] == j) {
                const LinkDecision d = linkDecision(code, c0, w.zoneCode[far], grp.chbound[ch],
                                                    leaving ? Travel::downstream : Travel::upstream);
                // The reservoir is not marked visited, so another channel may still lead to it.
                if (d.kind == LinkDecision::refused) continue;
                if (d.kind == LinkDecision::join) {
                    grp.resgrp[far] = g;
                    // Joining can narrow a boundary code to one zone, such as 304 to 4, and later
                    // candidates are judged by the narrowed code.
                    code = d.code;
                }
            }
            if (m > 1) {
                ++top;
                w.stackNode[top] = node;
                w.stackSlot[top] = m;
            }
            node = far;
            w.visited[node] = 1;
            m = slotsPerNode;
            followed = true;
            break;
        }
        if (followed) continue;
        if (top == 0) break;
        node = w.stackNode[top];
        m = w.stackSlot[top] - 1;
        --top;
    }

    // Members whose zone costs differ from the seed's under their own structure leave.
    const int a = code / 100, b = code % 100;
    const int p0 = s.com03.policy[seed];
    // A member dropped here has a higher index than the seed, because lower ones of the class are
    // already grouped; the loop in group therefore still reaches it.
    for (int r = 1; r <= reservoirs; ++r) {
        if (r == seed || grp.resgrp[r] != g || !present(s, r)) continue;
        const int pr = s.com03.policy[r];
        if (a > 0 && smooth12(zoneCost(s, a, p0) - zoneCost(s, a, pr)) != 0.0) grp.resgrp[r] = 0;
        if (smooth12(zoneCost(s, b, p0) - zoneCost(s, b, pr)) != 0.0) grp.resgrp[r] = 0;
    }
    grp.grpzone[g] = 100 * a + b;
}

void sizeWork(EngineState& s) {
    const auto reservoirs = static_cast<std::size_t>(s.com03.reservoirCount);
    const auto nodes = static_cast<std::size_t>(std::max(s.com04.solverNodeCount, s.com03.nodeCount));
    s.com21.size(reservoirs, static_cast<std::size_t>(s.com04.channelCount),
                 static_cast<std::size_t>(std::max(s.com02.arcCount, 0)), nodes);
    s.grpsrch.size(reservoirs, nodes);
}

template <class A>
void clear(A& a) {
    for (std::size_t k = 0; k < a.size(); ++k) a[static_cast<std::ptrdiff_t>(k)] = {};
}

}  // namespace

// Tells which way the flow can still move: 1 at the lower bound, -1 at the upper, 0 between them.
// With zero cost and bounds 0 and 10, flows 0, 4 and 10 give 1, 0 and -1, while 12 gives noLink
// because d2 is negative. The added 1.0 keeps the divisors above zero.
int boundaryType(double cost, double lower, double upper, double q) {
    if (cost != 0.0) return noLink;
    if (smooth12(upper - lower) == 0.0) return noLink;
    const double d1 = smooth12((q - lower) / (std::fabs(lower) + 1.0));
    const double d2 = smooth12((upper - q) / (std::fabs(upper) + 1.0));
    if (d1 < 0.0 || d2 < 0.0) return noLink;
    if (d2 == 0.0) return -1;
    if (d1 == 0.0) return 1;
    return 0;
}

void permbd(EngineState& s, int channel) {
    int a = 0;
    zroarc(s, channel, a);
    double q = 0.0;
    chflow(s, channel, q);
    s.com21.chbound[channel] = boundaryType(s.com02.cost[a], s.com02.lower[a], s.com02.upper[a], q);
}

// The last zone whose arc carries more than its lower bound decides. With room left the code is
// the zone itself; when full it is 100 p + (p + 1), the boundary with the next zone, so a full
// zone 3 gives 304. If no zone is in use, nb + 101 is the boundary between zone 1 and zone nb + 1.
// The coding needs zone numbers below 100.
int zoneCode(const EngineState& s, int r) {
    const Com02& n = s.com02;
    const int zones = s.com15.zoneCount, nb = s.com15.splitZone;
    int p = nb + 101;
    for (int e = 1; e <= zones; ++e) {
        const int a = zoneArcAt(s, r, e);
        if (smooth12(n.flow[a] - n.lower[a]) > 0.0) p = e;
    }
    if (p == nb + 101) return p;
    const int a = zoneArcAt(s, r, p);
    return smooth12((n.upper[a] - n.flow[a]) / (std::fabs(n.upper[a]) + 1.0)) == 0.0 ? 101 * p + 1 : p;
}

// Numbers the classes in order of first appearance: priorities 5, 2, 5 give classes 1, 2, 1 and a
// count of 2. Absent reservoirs keep 0.
int policyClasses(const EngineState& s, Array1<int>& classes) {
    const int reservoirs = s.com03.reservoirCount;
    int count = 0;
    for (int r = 1; r <= reservoirs; ++r) {
        classes[r] = 0;
        if (!present(s, r)) continue;
        for (int e = 1; e < r && classes[r] == 0; ++e)
            if (present(s, e) && s.com03.storagePriority[e] == s.com03.storagePriority[r]) classes[r] = classes[e];
        if (classes[r] == 0) classes[r] = ++count;
    }
    return count;
}

// Compares the group's code c with the candidate across a channel of boundary type t. Refused
// stops the search from crossing this channel, pass lets it walk on without the reservoir joining,
// and join carries the code the group continues with.
LinkDecision linkDecision(int c, int c0, int candidate, int t, Travel travel) {
    const bool down = travel == Travel::downstream;
    const int a = c / 100, b = c % 100, a1 = candidate / 100, b1 = candidate % 100;
    // A channel at one of its bounds moves water one way only: towards the far reservoir or
    // away from it. A boundary reservoir and a plain one may not then join across it.
    const bool farGainsOnly = (t > 0 && down) || (t < 0 && !down);
    const bool farLosesOnly = (t < 0 && down) || (t > 0 && !down);
    // For example, group 304 refuses a plain 3 that can only gain water (t = 1, downstream), but
    // takes it when it can only lose (t = 1, upstream).
    if (c > 100 && candidate < 100 && ((candidate == a && farGainsOnly) || (candidate == b && farLosesOnly)))
        return {LinkDecision::refused, c};
    if (c < 100 && candidate > 100 && ((c == a1 && farLosesOnly) || (c == b1 && farGainsOnly)))
        return {LinkDecision::refused, c};
    // A plain group keeps its zone: code 3 accepts 3, 203 and 304 and stays 3.
    if (a == 0) {
        if (b1 == c || a1 == c) return {LinkDecision::join, c};
        return {LinkDecision::pass, c};
    }
    if (candidate < 100) {
        if (candidate == a || candidate == b) return {LinkDecision::join, candidate};
        return {LinkDecision::pass, c};
    }
    if (candidate == c0) return {LinkDecision::join, c};
    // Two different boundaries join on the zone they share: 304 with 203 gives 3, and 304 with 405
    // gives 4.
    if (b1 == a) return {LinkDecision::join, b1};
    if (a1 == b) return {LinkDecision::join, a1};
    return {LinkDecision::pass, c};
}

// Adds up the signed zone capacities before position k, apart from that of k itself. With nb = 2,
// k = 4 sums position 3 alone and k = 2 sums position 1. Zone 1 counts as zero and zones past nb
// as negative.
ZoneSums zoneSums(const EngineState& s, int r, int k) {
    const int nb = s.com15.splitZone;
    const Array1<int>& zs = s.com15.sequence;
    auto term = [&](int p) {
        const int z = zs[p];
        const double f = z == 1 ? 0.0 : (z > nb ? -1.0 : 1.0);
        return s.com02.upper[zoneArcAt(s, r, p)] * f;
    };
    ZoneSums sums{0.0, term(k)};
    // Drawn below the reference level, a reservoir holds nothing above it.
    for (int p = k > nb ? nb + 1 : 1; p < k; ++p) sums.above += term(p);
    return sums;
}

// Zone codes, classes and channel types must all be set before the first search reads them. Every
// present reservoir ends in a group, if need be alone.
int group(EngineState& s) {
    track(s, "GROUP");
    sizeWork(s);
    Com21& grp = s.com21;
    Grpsrch& w = s.grpsrch;
    clear(grp.resgrp);
    clear(grp.grpzone);
    clear(grp.chbound);
    clear(w.zoneCode);
    const int reservoirs = s.com03.reservoirCount;
    for (int r = 1; r <= reservoirs; ++r)
        if (present(s, r)) w.zoneCode[r] = zoneCode(s, r);
    const int classes = policyClasses(s, w.policyClass);
    for (int ch = 1; ch <= s.com04.channelCount; ++ch) permbd(s, ch);

    int groups = 0;
    for (int j = 1; j <= classes; ++j)
        for (int r = 1; r <= reservoirs; ++r)
            if (present(s, r) && grp.resgrp[r] == 0 && w.policyClass[r] == j) {
                grp.resgrp[r] = ++groups;
                search(s, r, groups, j);
            }
    // Which bound a channel sits at matters to linkDecision during the search; afterwards just
    // open or closed remains.
    for (int ch = 1; ch <= s.com04.channelCount; ++ch)
        if (grp.chbound[ch] != noLink) grp.chbound[ch] = 0;

    if (tracing(s)) {
        OutputFile& out = s.units.out(unit::dbg);
        for (int k = 0; k < 3; ++k) out.writeLine("");
        out.writeLine("     " + std::string("       I   RES #     TYP  IGRPNO   GRPNO"));
        for (int r = 1; r <= reservoirs; ++r)
            if (present(s, r))
                out.write("(5X,5I8)", {r, s.com03.nodeNumber[r], w.zoneCode[r], w.policyClass[r], grp.resgrp[r]});
    }
    return groups;
}

void relate(EngineState& s) {
    track(s, "RELATE");
    const int groups = group(s);
    Com21& grp = s.com21;
    const int reservoirs = s.com03.reservoirCount, zones = s.com15.zoneCount, nb = s.com15.splitZone;
    const double tiny = real4(1.0E-6f), seconds = s.com17.seconds;

    if (tracing(s)) {
        OutputFile& out = s.units.out(unit::dbg);
        out.writeLine("1");
        out.writeLine("");
        out.writeLine("");
        out.writeLine(" SUBROUTINE GROUP ");
        out.writeLine(" RESERVOIR AND GROUP NUMBERS");
        out.writeLine("");
        out.writeLine("");
        for (int r = 1; r <= reservoirs; ++r)
            if (present(s, r)) {
                const int g = grp.resgrp[r];
                out.write("(5X,3I5)", {s.com03.nodeNumber[r], g, g > 0 ? grp.grpzone[g] : 0});
            }
        out.writeLine("");
        out.writeLine("    GROUP AND GROUP TYPE");
        for (int g = 1; g <= groups; ++g) out.write("(5X,2I5)", {g, grp.grpzone[g]});
        out.writeLine("");
        out.writeLine("    CHANNEL AND BOUNDARY TYPE");
        for (int ch = 1; ch <= s.com04.channelCount; ++ch)
            out.write("(5X,3I5)", {ch, s.com04.number[ch], grp.chbound[ch]});
    }

    for (int r = 1; r <= reservoirs; ++r) {
        if (!present(s, r) || grp.resgrp[r] == 0) continue;
        int k = grp.grpzone[grp.resgrp[r]];
        // A boundary code such as 304 is no zone number and falls back to zone 1.
        if (k < 1 || k > zones) k = 1;
        const int lim = s.com15.zoneLimit[k];
        const ZoneSums z = zoneSums(s, r, k);
        const double q0 = volumeFlow(s, s.cor15.month(r, nb), r, seconds);
        const double ea = levelOfFlow(s, q0 + z.above, r, seconds);
        double eb = levelOfFlow(s, q0 + z.above + z.zone, r, seconds);
        double e = ea;
        // Limit 1 keeps the zone's own span from ea to eb; 2 and 3 start from a monthly level
        // instead, and the span then ends at the dead level.
        if (lim == 2) e = s.cor15.month(r, nb);
        if (lim == 3) e = s.cor15.month(r, 1);
        if (lim != 1) eb = s.com03.deadLevel[r];

        int pointE = 0, pointA = 0;
        const double areaE = areaAtLevel(s, r, e, pointE), areaA = areaAtLevel(s, r, ea, pointA);
        const int lo = std::min(pointE, pointA), hi = std::max(pointE, pointA);
        double sum = 0.0, previous = areaOfPoint(s, r, lo);
        // Sums what the area steps between ea and e add to areaA times the depth, taking the area
        // as constant between points. If it grows from 10 to 12 at elevation 100 and e is 105, the
        // step adds 5 * 2 = 10. The sign below covers the case where e has the smaller area.
        for (int p = lo + 1; p <= hi; ++p) {
            sum += (e - s.com03.elevation(r, p)) * (s.com03.area(r, p) - previous);
            previous = s.com03.area(r, p);
        }
        if (lim == 1 || areaE == areaA) sum = 0.0;
        const double sign = areaE >= areaA ? 1.0 : -1.0;
        grp.zonearea[r] = std::max(areaA, tiny);
        grp.xstor[r] = sign * sum;

        grp.volrange[r] = std::fabs(volumeFlow(s, e, r, 1.0e6) - volumeFlow(s, eb, r, 1.0e6));
        grp.lvlrange[r] = std::fabs(e - eb);
        // A zone without room cannot be shared out.
        for (double* range : {&grp.volrange[r], &grp.lvlrange[r]})
            if (*range < tiny) {
                *range = tiny;
                // The reservoir leaves its group after the groups were numbered, so a group passed
                // to equal may have no members left.
                grp.resgrp[r] = 0;
            }
    }

    if (tracing(s)) {
        OutputFile& out = s.units.out(unit::dbg);
        out.writeLine("");
        out.writeLine("");
        out.writeLine(std::string(15, ' ') + "AREAS" + std::string(8, ' ') + "VOLUMES" + std::string(9, ' ') + "RANGES" +
                      std::string(10, ' ') + "XSTOR");
        out.writeLine("");
        for (int r = 1; r <= reservoirs; ++r)
            if (present(s, r))
                out.write("(5X,I5,4(3X,E12.6))",
                          {s.com03.nodeNumber[r], grp.zonearea[r], grp.volrange[r], grp.lvlrange[r], grp.xstor[r]});
    }

    // The channels that leave the system are held where the solution left them while the
    // groups are balanced.
    const Com19& out = s.com19;
    for (int i = 1; i <= out.count; ++i) {
        int a = 0;
        zroarc(s, out.channel[i], a);
        // A nonzero cost also makes boundaryType answer noLink, in agreement with the channel type
        // set next.
        s.com02.cost[a] = 1.0;
        grp.chbound[out.channel[i]] = noLink;
    }
    s.call().equal(s, groups);
    for (int i = 1; i <= out.count; ++i) {
        const int ch = out.channel[i], p = s.com04.penalty[ch];
        int a = 0;
        zroarc(s, ch, a);
        // Restored from the penalty structure, not from a saved value; chbound stays noLink until
        // group next runs.
        s.com02.cost[a] = s.comr4.cost(p, s.com04.zeroArc[p]);
    }
}

// The yorn:: prefix is needed, since a plain relate(s) would find this member and call itself
// without end.
void MonthServices::relate(EngineState& s) { yorn::relate(s); }

}  // namespace yorn
