/*
 * Shares the storage of a zone among grouped reservoirs by fixing their zone arcs and re-solving
 * the network. equal saves the arc bounds and takes the groups in turn: balanc builds a chain of
 * ties with setup, shares the sum along it and fixes the members' arcs, then kilter solves the
 * network again. When that gives no answer, regrp splits a group at channels that sit at a bound
 * and equal scans the groups again. After a full round reschk reopens groups whose members changed
 * area. State passes through com21; the saved bounds must be there before balanc runs.
 */
#include "yorn/engine/group_balancing.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "yorn/engine/arc_network.h"
#include "yorn/engine/real4.h"
#include "yorn/engine/reservoir_volume.h"
#include "yorn/engine/smooth.h"
#include "yorn/engine/state.h"
#include "yorn/engine/trace.h"
#include "yorn/engine/unit_numbers.h"
#include "yorn/io/run_stop.h"

namespace yorn {

namespace {

// The single-precision value widened to double, 9.999999974752427E-7, not the double 1.0E-6; the
// area check test compares it exactly.
const double areaFloor = real4(1.0E-6f);

// dbg.out at debug 6 and above, else null.
OutputFile* trace6(EngineState& s) {
    return s.debug.level >= 6 && s.units.isOpen(unit::dbg) ? &s.units.out(unit::dbg) : nullptr;
}
OutputFile* dbgFile(EngineState& s) { return s.units.isOpen(unit::dbg) ? &s.units.out(unit::dbg) : nullptr; }

// equal reads resgrp and chbound straight after this call, so sizing must keep entries that are
// already filled. The last size is the larger of the two node counts.
void sizeForNetwork(EngineState& s) {
    s.com21.size(static_cast<std::size_t>(s.com03.reservoirCount),
                 static_cast<std::size_t>(s.com04.channelCount), static_cast<std::size_t>(s.com02.arcCount),
                 static_cast<std::size_t>(std::max(s.com04.solverNodeCount, s.com02.nodeCount)));
}

// Equal bounds leave the solver one possible flow for the arc. savlow and savupp are not touched:
// they keep the limits that ckafb tests against and equal puts back.
void fix(EngineState& s, int arc, double value) {
    s.com02.lower[arc] = value;
    s.com02.upper[arc] = value;
}

// The range test must come first: the searches also pass nodes numbered above reservoirCount, for
// which present and resgrp must not be read.
bool isMember(const EngineState& s, int node, int group) {
    return node >= 1 && node <= s.com03.reservoirCount && s.com03.present[node] != 0 &&
           s.com21.resgrp[node] == group;
}

int referenceArc(EngineState& s, int channel) {
    int a = 0;
    zroarc(s, channel, a);
    return a;
}

// A node a search may enter: not 0, the sink or the source.
bool enterable(const EngineState& s, int node) {
    return node > 0 && node != s.com04.sinkNode && node != s.com04.sourceNode;
}

// Depth-first search over the node channel table from `start`: a node is marked when visited
// and its slots are scanned downwards (out slots 2000..1001, then, unless outOnly, in slots
// 1000..1); (node, slot) is pushed before the channel of that slot is followed and popped to
// resume below it. visit(node) sees each visited node; step(node, slot, channel) returns the far
// node to visit, 0 to skip the channel, or -1 to end the search.
template <class Visit, class Step>
void depthFirst(EngineState& s, int start, bool outOnly, Visit visit, Step step) {
    Com21::SplitWork& w = s.com21.split;
    const Com17& t = s.com17;
    constexpr int half = 1000;
    // With 2 out channels and 3 in channels the slots come as 1002, 1001, 3, 2, 1. A node without
    // out channels starts at its in slots, which is why an outOnly search has to reset such a
    // start to 0.
    auto firstSlot = [&](int node) {
        return t.outCount[node] > 0 ? half + t.outCount[node] : t.inCount[node];
    };
    auto nextSlot = [&](int node, int m) {
        if (m > half + 1) return m - 1;
        if (m == half + 1) return outOnly ? 0 : t.inCount[node];
        return m - 1;
    };
    int depth = 0;
    // Marks of an earlier search are not cleared here and would hide nodes from this one, so
    // callers run clearMarks first.
    w.visited[start] = 1;
    visit(start);
    int node = start, m = firstSlot(start);
    if (outOnly && m <= half) m = 0;
    for (;;) {
        while (m > 0) {
            const int channel = t.slot(node, m);
            const int far = channel > 0 ? step(node, m, channel) : 0;
            if (far < 0) return;
            // step has run before this test, so it also sees channels that lead to visited nodes,
            // and its side effects must allow for that.
            if (far > 0 && w.visited[far] == 0) {
                const int resume = nextSlot(node, m);
                // A node with no slots left is not pushed. Each push goes with the first visit of
                // another node, so the depth stays below the number of nodes even when the
                // channels form loops.
                if (resume > 0) {
                    ++depth;
                    w.stackNode[depth] = node;
                    w.stackSlot[depth] = resume;
                }
                w.visited[far] = 1;
                visit(far);
                node = far;
                m = firstSlot(far);
                if (outOnly && m <= half) m = 0;
                continue;
            }
            m = nextSlot(node, m);
        }
        if (depth == 0) return;
        node = w.stackNode[depth];
        m = w.stackSlot[depth];
        --depth;
    }
}

void clearMarks(EngineState& s) {
    Com21::SplitWork& w = s.com21.split;
    for (std::size_t i = 0; i < w.visited.size(); ++i) {
        w.visited[static_cast<int>(i)] = 0;
        w.upstream[static_cast<int>(i)] = 0;
    }
}

// Adding 1 to the denominator keeps a bound of 0 usable. With a bound of 100, a flow of 100 gives
// 0 and a flow of 1 about -0.98. regrp compares the result with exactly 0, so the smoothing
// decides what still counts as at the bound.
double relativeGap(double x, double bound) { return smooth12((x - bound) / (std::fabs(bound) + 1.0)); }

[[noreturn]] void regrpStop(const std::string& line) {
    throw RunStop(std::vector<std::string>{" ", "** ERROR, SUBROUTINE REGRP **,  " + line}, {unit::dbg});
}

// The five lines of the failing arc and the solver's state.
void failedArcLines(EngineState& s, int r0, int j) {
    OutputFile* out = dbgFile(s);
    if (!out) return;
    const Com02& g = s.com02;
    out->write("(5X,' RES   = ',I10)", {r0});
    out->write("(5X,' JARC  = ',I10)", {j});
    out->write("(5X,' ARCLB = ',E12.6)", {g.lower[j]});
    out->write("(5X,' ARCUB = ',E12.6)", {g.upper[j]});
    out->write("(5X,' AFLOW = ',E12.6)", {g.flow[j]});
    status(s);
}

void splitTables(EngineState& s, int listed, int ngroups) {
    OutputFile* out = dbgFile(s);
    if (!out) return;
    const Com21& c = s.com21;
    const Com21::SplitWork& w = c.split;
    for (int k = 1; k <= listed; ++k)
        out->write("(1X,3I5,E20.10)", {w.listChannel[k], w.listSign[k], w.listActive[k], w.listTotal[k]});
    out->writeLine(" Channel Boundaries ");
    for (int ch = 1; ch <= s.com04.channelCount; ++ch) out->write("(1X,2I5)", {ch, c.chbound[ch]});
    out->writeLine(" Node Groups ");
    for (int r = 1; r <= s.com03.reservoirCount; ++r)
        if (s.com03.present[r] != 0) out->write("(1X,3I5)", {r, c.resgrp[r], w.visited[r]});
    out->writeLine(" Group Definitions ");
    for (int g = 1; g <= ngroups; ++g) out->write("(1X,2I5)", {g, c.grpzone[g]});
}

}  // namespace

// Zone arcs lie in blocks of zoneCount after reservoirBase, one block per reservoir. With base 10,
// 4 zones and zone 2 at position 1, reservoir 2 has arc 10 + 4 + 2 = 16.
int zoneArcAt(const EngineState& s, int reservoir, int position) {
    const int zones = s.com15.zoneCount;
    return s.com04.reservoirBase + (reservoir - 1) * zones + s.com15.sequence[position];
}

// Walks positions, not zone numbers. Position 1 gives 0; 3 stored at one earlier position and 2
// drawn at another give 1.
double storageBefore(const EngineState& s, int reservoir, int position) {
    double total = 0.0;
    for (int j = 1; j < position; ++j) {
        const double f = s.com02.flow[zoneArcAt(s, reservoir, j)];
        total += s.com15.sequence[j] > s.com15.splitZone ? -f : f;
    }
    return total;
}

// The scan covers the whole table and keeps the last match, so elevations must rise with the
// index. With points at 100, 110, 115 and 120, a level of 116 gives point 3, and 99 gives point 0.
double areaAtLevel(const EngineState& s, int reservoir, double level, int& point) {
    const Com03& c = s.com03;
    point = 0;
    for (int i = 1; i <= c.points[reservoir]; ++i)
        if (c.elevation(reservoir, i) <= level) point = i;
    return point > 0 ? c.area(reservoir, point) : c.firstArea[reservoir];
}

// Takes the storage before this position off the volume between the month's level 1 and its split
// level, then adds the area correction xstor, turned from millions into a flow. Zones up to
// splitZone are counted with the opposite sign. With 25 to the limit, nothing before and xstor 5,
// such a zone gets -25 + 5 = -20. Limit 2 starts from a volume of 0, and limit 1 leaves just the
// correction.
double chainOffset(EngineState& s, int reservoir, int position) {
    const Com15& z = s.com15;
    const int limit = z.zoneLimit[position];
    const double seconds = s.com17.seconds;
    double top = 0.0;
    if (limit != 2)
        ftvol(s, s.cor15.month(reservoir, 1), s.cor15.month(reservoir, z.splitZone), reservoir, seconds, top);
    double p = top - storageBefore(s, reservoir, position);
    double u = -(1.0E6 * s.com21.xstor[reservoir] / seconds);
    if (z.sequence[position] <= z.splitZone) {
        p = -p;
        u = -u;
    }
    if (limit == 1) p = 0.0;
    return p + u;
}

// With range 2 the area plays no part, which is why reschk skips those zones. Otherwise an area of
// 2 gives the weight 2, or 20 with type 2 and a level range of 10.
double chainWeight(const EngineState& s, int reservoir, int position) {
    const Com21& c = s.com21;
    if (s.com15.zoneRange[position] == 2) return c.volrange[reservoir];
    return s.com15.zoneType[position] == 2 ? c.zonearea[reservoir] * c.lvlrange[reservoir]
                                           : c.zonearea[reservoir];
}

// ngroups is a copy that regrp raises during the call. balanceAll captures it by reference and so
// goes on to the new groups, while the caller's count stays as it was.
void equal(EngineState& s, int ngroups) {
    track(s, "EQUAL");
    sizeForNetwork(s);
    Com02& g = s.com02;
    Com21& c = s.com21;
    for (int k = 1; k <= g.arcCount; ++k) {
        c.savlow[k] = g.lower[k];
        c.savupp[k] = g.upper[k];
        // Arcs with a cost are held at their flow: only arcs of zero or negative cost move.
        if (g.cost[k] > 0.0) fix(s, k, g.flow[k]);
    }
    for (int ch = 1; ch <= s.com04.channelCount; ++ch)
        if (c.chbound[ch] != 0) {
            const int a = referenceArc(s, ch);
            fix(s, a, g.flow[a]);
        }
    // Cleared up to maxGroups rather than ngroups, so that a group regrp adds later starts as not
    // balanced.
    for (int k = 1; k <= Com21::maxGroups; ++k) c.gpfl[k] = 0;

    auto balanceAll = [&] {
        int group = 1;
        while (group <= ngroups) {
            if (c.gpfl[group] == 1) {
                ++group;
                continue;
            }
            balanc(s, group);
            s.call().kilter(s);
            // The flag of this group is still 0 here. After the split the scan restarts at 1,
            // passes over the flagged groups and balances the parts that are left, each with a
            // chain of its own.
            if (g.solved <= 0) {
                regrp(s, ngroups);
                group = 1;
                continue;
            }
            c.gpfl[group] = 1;
            ++group;
        }
    };
    balanceAll();
    // A member flipping between two segments of its area table would repeat this for ever.
    for (int repeats = 0;; ++repeats) {
        int ok = 1;
        reschk(s, ok);
        if (ok != 0) break;
        // reschk has stored the new areas by the time the cap is tested, so zonearea keeps them
        // even when no further round follows. A cap of 0 allows the first round alone.
        if (repeats >= c.maxRebalances) {
            if (OutputFile* out = dbgFile(s)) {
                out->writeLine(" *** WARNING *** : SUBR. EQUAL ");
                out->writeLine(" BALANCING REPEATED " + std::to_string(c.maxRebalances) +
                               " TIMES AFTER AREA CHANGES - LAST BALANCE KEPT ");
            }
            break;
        }
        balanceAll();
    }
    for (int k = 1; k <= g.arcCount; ++k) {
        g.lower[k] = c.savlow[k];
        g.upper[k] = c.savupp[k];
    }
}

void balanc(EngineState& s, int group) {
    track(s, "BALANC");
    sizeForNetwork(s);
    Com21& c = s.com21;
    int n = 0;
    double sum = 0.0;
    setup(s, group, n, sum, c.split.entryFlow);
    if (OutputFile* out = trace6(s)) {
        out->write("(2X,' GROUP NO. = ',I5,'   NODE  ARC  ALPHA  DEV')", {group});
        out->writeLine("");
        if (n > 0) {
            for (int k = 1; k <= n; ++k)
                out->write("(5X,2I5,5X,2E20.12)",
                           {c.chainres[k], c.chainarc[k], c.chaina[k], c.split.entryFlow[k]});
            out->writeLine("  ");
            std::string line = "  TOTAL STORAGE DEVIATION ( SUM ) = " + listRecord({sum});
            line.pop_back();
            out->writeLine(line);
        }
    }
    if (n == 0) return;
    if (sum != 0.0) {
        // Entries fixed at a bound leave the chain, and the rest share what remains. A sum of 12
        // over three equal members gives 4 each; if the first may hold at most 2, it is fixed
        // there and the others get 5 each. Every repeat has removed at least one entry, so the
        // loop ends.
        while (n > 0) {
            solve(s, n, sum);
            int flag = 0;
            double excess = 0.0;
            ckafb(s, n, flag, excess);
            if (flag == 0) break;
            sum -= excess;
        }
        for (int k = 1; k <= n; ++k) fix(s, c.chainarc[k], c.chainx[k]);
    } else {
        // With a sum of 0 the chain is not solved, since its offsets could still give members
        // non-zero shares of opposite sign.
        for (int k = 1; k <= n; ++k) fix(s, c.chainarc[k], s.com02.flow[c.chainarc[k]]);
    }
}

void setup(EngineState& s, int group, int& n, double& sum, Array1<double>& w) {
    Com21& c = s.com21;
    const Com15& z = s.com15;
    n = 0;
    sum = 0.0;
    c.chaina[1] = 1.0;
    c.chainb[1] = 0.0;
    const int v = c.grpzone[group];
    // Groups on a zone boundary are not balanced.
    if (v < 1 || v > z.zoneCount) return;
    const int type = z.zoneType[v], range = z.zoneRange[v];
    int k = 0;
    double previousF = 0.0, previousD = 0.0;
    // Members enter in ascending reservoir number, and k is their common index in the chain arrays
    // and w. An n of 0 tells balanc to leave the bounds alone.
    for (int r = 1; r <= s.com03.reservoirCount; ++r) {
        if (c.resgrp[r] != group) continue;
        ++k;
        const int a = zoneArcAt(s, r, v);
        c.chainarc[k] = a;
        c.chainres[k] = r;
        sum += s.com02.flow[a];
        w[k] = s.com02.flow[a];
        const double d = chainOffset(s, r, v), weight = chainWeight(s, r, v);
        if (k > 1) {
            // Setting (x' + D') / F' of the previous entry equal to (x + D) / F gives A = F' / F
            // and B = A D - D'. Weights of 10 and 20 give A = 0.5. Range 2 with type 1 asks for
            // equal volumes, so the weights drop out and A is 1.
            c.chaina[k] = range == 2 && type == 1 ? 1.0 : previousF / weight;
            c.chainb[k] = d * c.chaina[k] - previousD;
        }
        previousF = weight;
        previousD = d;
    }
    n = k;
    // balanc compares the sum with exactly 0 to choose its branch, so it is smoothed before it
    // gets there.
    sum = smooth12(sum);
}

// The total of entries 1..k is P(k) x(k) plus a constant. Taking the constants off sum leaves P(n)
// x(n), and the ties then give the other entries backwards. With A(2) = 2, B(2) = 0 and a sum of
// 9, P(2) is 3, x(2) is 3 and x(1) is 6. Weights above 0 keep P(n) at 1 or more, so the division
// holds.
void solve(EngineState& s, int n, double sum) {
    Com21& c = s.com21;
    if (n < 1) return;
    // P(k): the sum of the coefficients that tie entries 1..k to entry k.
    Array1<double>& p = c.split.tie;
    p[1] = 1.0;
    double shared = sum;
    for (int k = 2; k <= n; ++k) {
        p[k] = c.chaina[k] * p[k - 1] + 1.0;
        shared -= c.chainb[k] * p[k - 1];
    }
    c.chainx[n] = shared / p[n];
    for (int k = n; k >= 2; --k) c.chainx[k - 1] = c.chaina[k] * c.chainx[k] + c.chainb[k];
}

// Tests against savlow and savupp because the arcs' current bounds may come from an earlier fix.
// excess adds up the bound values of the fixed entries, not the size of their violations, since
// balanc takes it off the sum still to be shared.
void ckafb(EngineState& s, int& n, int& flag, double& excess) {
    Com21& c = s.com21;
    flag = 0;
    excess = 0.0;
    double below = 0.0, above = 0.0;
    for (int k = 1; k <= n; ++k) {
        const int a = c.chainarc[k];
        if (c.chainx[k] < c.savlow[a]) {
            below += c.savlow[a] - c.chainx[k];
            ++flag;
        }
        if (c.chainx[k] > c.savupp[a]) {
            above += c.chainx[k] - c.savupp[a];
            ++flag;
        }
    }
    if (flag == 0) return;
    const double e = smooth12(above - below);
    // The side that is missing more water is fixed at its bounds; when both sides balance, both.
    const bool fixBelow = e <= 0.0, fixAbove = e >= 0.0;
    int k = 1;
    while (k <= n) {
        const int a = c.chainarc[k];
        double at = 0.0;
        bool hit = false;
        if (fixBelow && c.chainx[k] < c.savlow[a]) {
            at = c.savlow[a];
            hit = true;
        } else if (fixAbove && c.chainx[k] > c.savupp[a]) {
            at = c.savupp[a];
            hit = true;
        }
        if (!hit) {
            ++k;
            continue;
        }
        excess += at;
        fix(s, a, at);
        // remove moves the next entry to place k, so k must not advance here or that entry would
        // go untested.
        remove(s, n, k);
    }
    // When the two sides cancel, the bounds fixed add up to what those entries had been given. The
    // other shares still fit the sum, so balanc can stop without solving again.
    if (e == 0.0) flag = 0;
}

// Putting x(i) = A(i+1) x(i+1) + B(i+1) into the tie of entry i links i-1 to i+1 directly. Ties
// (2, 4) and (3, 5) become A = 2 x 3 = 6 and B = 2 x 5 + 4 = 14. Taking out the head makes entry 2
// the new head with the neutral tie (1, 0), and the last entry can go without any change to the
// others.
void remove(EngineState& s, int& n, int i) {
    Com21& c = s.com21;
    if (i > n) {
        std::vector<std::string> lines{"0***ERROR*** SUBROUTINE REMOVE -", format("(' I=',I6)", {i}),
                                       format("(' NUM=',I6)", {n})};
        throw RunStop(std::move(lines), {unit::dat});
    }
    if (i == n) {
        n = n - 1;
        return;
    }
    if (i == 1) {
        c.chaina[2] = 1.0;
        c.chainb[2] = 0.0;
    } else {
        c.chainb[i + 1] = c.chaina[i] * c.chainb[i + 1] + c.chainb[i];
        c.chaina[i + 1] = c.chaina[i] * c.chaina[i + 1];
    }
    n = n - 1;
    // chainx moves along because ckafb is still comparing the shares of the entries behind the
    // removed one.
    for (int k = i; k <= n; ++k) {
        c.chainres[k] = c.chainres[k + 1];
        c.chaina[k] = c.chaina[k + 1];
        c.chainarc[k] = c.chainarc[k + 1];
        c.chainb[k] = c.chainb[k + 1];
        c.chainx[k] = c.chainx[k + 1];
    }
}

// Finds the failing arc's group, lists the channels at a bound below its members, keeps as cuts
// those that explain the failure and labels the parts between them. ngroups rises by one per cut.
// The run stops when the arc leads to no group at a zone position, no cut is left, the group has
// fewer than two members or the group numbers run out.
void regrp(EngineState& s, int& ngroups) {
    track(s, "REGRP");
    sizeForNetwork(s);
    Com02& g = s.com02;
    Com21& c = s.com21;
    Com21::SplitWork& w = c.split;
    const Com04& ch = s.com04;
    const int zones = s.com15.zoneCount, base = ch.reservoirBase, reservoirs = s.com03.reservoirCount;

    // The current arc must be a zone arc of a grouped reservoir whose group holds a zone position.
    const int j = s.com22.currentArc;
    // Undoes zoneArcAt: with base 10 and 4 zones, arc 16 gives (16 - 10 - 1) / 4 + 1 = 2. An arc
    // outside the zone arcs ends with v = 0 and so in the stop below.
    const int r0 = zones > 0 && j > base ? (j - base - 1) / zones + 1 : 0;
    const int group = r0 >= 1 && r0 <= reservoirs && j <= base + reservoirs * zones ? c.resgrp[r0] : 0;
    const int v = group >= 1 && group <= ngroups ? c.grpzone[group] : 0;
    if (v < 1 || v > zones) regrpStop(format("('JARC=',I6)", {j}));
    if (trace6(s)) failedArcLines(s, r0, j);

    // Members and the channels at a bound downstream of them.
    int members = 0, listed = 0;
    for (int k = 1; k <= ch.channelCount; ++k) w.heldAt[k] = 0;
    for (int m = 1; m <= reservoirs; ++m) w.memberMark[m] = isMember(s, m, group) ? 1 : 0;
    auto listIndex = [&](int channel) {
        for (int i = 1; i <= listed; ++i)
            if (w.listChannel[i] == channel) return i;
        return 0;
    };
    for (int m = 1; m <= reservoirs; ++m) {
        if (w.memberMark[m] == 0) continue;
        ++members;
        clearMarks(s);
        depthFirst(
            s, m, true, [](int) {},
            [&](int, int, int channel) {
                // equal holds channels with chbound set at their flow, so the searches of this
                // function treat them as walls.
                if (c.chbound[channel] != 0) return 0;
                const int far = ch.downstream[channel];
                if (!enterable(s, far)) return 0;
                const int a = referenceArc(s, channel);
                int sign = 0;
                // An arc whose two bounds are equal passes both tests and keeps -1, the later
                // result.
                if (relativeGap(g.flow[a], g.upper[a]) == 0.0) sign = 1;
                if (relativeGap(g.flow[a], g.lower[a]) == 0.0) sign = -1;
                if (OutputFile* out = trace6(s))
                    out->write("(3I5,4E15.6)", {channel, a, sign, relativeGap(g.flow[a], g.lower[a]),
                                                g.lower[a], g.upper[a], g.flow[a]});
                if (sign != 0 && listIndex(channel) == 0) {
                    ++listed;
                    w.listChannel[listed] = channel;
                    w.listSign[listed] = sign;
                    w.listActive[listed] = 1;
                    w.listTotal[listed] = 0.0;
                    if (OutputFile* out = trace6(s)) out->write("(2I5)", {channel, sign});
                }
                // The walk ends at another member, whose own search covers what lies below it; the
                // channel leading there has already been tested.
                return isMember(s, far, group) ? 0 : far;
            });
    }

    // A listed channel stays active only when the storage its upstream side cannot pass on
    // points the way of its bound; a channel the network joins around is dropped.
    const int dir = s.com15.sequence[v] > s.com15.splitZone ? 1 : -1;
    for (int k = 1; k <= listed; ++k) {
        bool again = true;
        w.heldAt[w.listChannel[k]] = k;
        while (again) {
            again = false;
            clearMarks(s);
            const int channel = w.listChannel[k];
            const int from = ch.upstream[channel], target = ch.downstream[channel];
            double total = 0.0;
            bool joined = false;
            int followed = channel;
            w.upstream[from] = 1;
            auto visit = [&](int node) {
                if (!isMember(s, node, group)) return;
                const int a = zoneArcAt(s, node, v);
                const double before = total, room = g.upper[a] - g.flow[a];
                total += dir * room;
                if (OutputFile* out = trace6(s)) {
                    out->write("(' LCHAN NCH ARCNO NODI ARCNO = ',5I5)",
                               {channel, followed, referenceArc(s, followed), node, a});
                    out->write("(' PD DEL D = ',3F15.6)", {before, room, total});
                }
            };
            depthFirst(s, from, false, visit, [&](int node, int m, int w2) {
                if (c.chbound[w2] != 0) return 0;
                const bool entering = m <= 1000;
                const bool up = entering && w.upstream[node] != 0;
                const int i = listIndex(w2);
                if (i > 0 && w.listActive[i] != 0) {
                    // An active channel lying upstream and later in the list is handled first: it
                    // takes place k and the search starts again. heldAt remembers that a channel
                    // has already had place k, so two channels upstream of each other change
                    // places once instead of for ever. listTotal needs no swap, as neither place
                    // has its total yet.
                    if (i > k && up && w.heldAt[w2] != k) {
                        std::swap(w.listChannel[k], w.listChannel[i]);
                        std::swap(w.listSign[k], w.listSign[i]);
                        std::swap(w.listActive[k], w.listActive[i]);
                        w.heldAt[w2] = k;
                        again = true;
                        return -1;
                    }
                    return 0;
                }
                const int far = entering ? ch.upstream[w2] : ch.downstream[w2];
                // visited is tested here as well as in depthFirst so that the upstream flag of a
                // node already reached is not overwritten.
                if (!enterable(s, far) || w.visited[far] != 0) return 0;
                w.upstream[far] = up ? 1 : 0;
                // The lower end was reached without crossing the channel, so cutting there would
                // not separate the two sides.
                if (far == target) {
                    joined = true;
                    return -1;
                }
                followed = w2;
                return far;
            });
            if (again) continue;
            if (joined) {
                w.listActive[k] = 0;
            } else {
                total = smooth12(total);
                // A total of 0 or of the other sign drops the channel, which then no longer stops
                // the searches for the channels after it.
                if (!(total * w.listSign[k] > 0.0)) w.listActive[k] = 0;
            }
            w.listTotal[k] = total;
        }
    }

    int active = 0;
    for (int k = 1; k <= listed; ++k) active += w.listActive[k];
    if (trace6(s)) {
        splitTables(s, listed, ngroups);
    } else if (active == 0 && dbgFile(s)) {
        failedArcLines(s, r0, j);
        splitTables(s, listed, ngroups);
    }
    if (active < 1) regrpStop(format("('NCMAX=',I3)", {active}));
    if (members < 2) regrpStop(format("('NRMAX=',I3)", {members}));

    // New groups: the group keeps its number for one part, each active channel adds one more.
    for (int m = 1; m <= reservoirs; ++m)
        if (w.memberMark[m] != 0) c.resgrp[m] = 9999;
    w.newGroup[1] = group;
    int a = 0;
    for (int k = 1; k <= listed; ++k) {
        if (w.listActive[k] == 0) continue;
        ++a;
        ++ngroups;
        if (ngroups > Com21::maxGroups)
            throw RunStop(
                std::vector<std::string>{" NUMBER OF EQUAL FUNCTION BALANCING GROUPS",
                                         format("(' EXCEEDS THE DIMENSION OF ',I6)", {Com21::maxGroups}),
                                         " IN ROUTINE \"REGRP OF QUELT14\" ",
                                         format("(' IN ITERATION NUMBER ',I6)", {s.time.monthCounter})});
        w.newGroup[a + 1] = ngroups;
        c.grpzone[ngroups] = c.grpzone[group];
    }
    a = 0;
    for (int k = 1; k <= listed; ++k) {
        if (w.listActive[k] == 0) continue;
        ++a;
        clearMarks(s);
        int label = w.newGroup[a];
        // A member reached that already carries another label passes it on to the current part.
        auto visit = [&](int node) {
            if (w.memberMark[node] == 0) return;
            const int held = c.resgrp[node];
            if (held == 9999) {
                c.resgrp[node] = label;
            } else if (held != label) {
                // No active channel lies between this walk and the part it has met, so the two are
                // one. Members with the current label take the one found, and a group number left
                // without members does no harm: setup returns n = 0 for it.
                for (int m = 1; m <= reservoirs; ++m)
                    if (w.memberMark[m] != 0 && c.resgrp[m] == label) c.resgrp[m] = held;
                label = held;
            }
        };
        depthFirst(s, ch.upstream[w.listChannel[k]], false, visit, [&](int, int m, int w2) {
            if (c.chbound[w2] != 0) return 0;
            const int i = listIndex(w2);
            if (i > 0 && w.listActive[i] != 0) return 0;
            const int far = m <= 1000 ? ch.upstream[w2] : ch.downstream[w2];
            return enterable(s, far) ? far : 0;
        });
    }
    for (int m = 1; m <= reservoirs; ++m)
        if (w.memberMark[m] != 0 && c.resgrp[m] == 9999) c.resgrp[m] = w.newGroup[active + 1];

    if (OutputFile* out = trace6(s)) {
        out->writeLine("1");
        out->writeLine(" RESERVOIR NUMBERS AND GROUP NUMBERS (REGRP)");
        for (int r = 1; r <= reservoirs; ++r)
            if (s.com03.present[r] != 0) out->write("(5X,3I5)", {r, s.com03.nodeNumber[r], c.resgrp[r]});
        out->write("('MAX NUMBER OF GROUPS (REGRP) = ',I5)", {active + 1});
        out->writeLine("GRP NO.");
        out->write("(20I5)", OutList().add(w.newGroup, 1, active + 1));
        failedArcLines(s, r0, j);
    }
    // equal balances the parts one at a time. Until a member's turn comes, its arc is held at its
    // present flow instead of the share from the failed pass.
    for (int m = 1; m <= reservoirs; ++m)
        if (w.memberMark[m] != 0) {
            const int arc = zoneArcAt(s, m, v);
            fix(s, arc, g.flow[arc]);
        }
}

// The level after all zones, end, picks the area that becomes the member's new weight. top is the
// level the zone's function is measured from, by its limit. An unchanged area leaves xstor and the
// flag alone, which lets the repeats in equal come to an end.
void reschk(EngineState& s, int& ok) {
    track(s, "RESCHK");
    sizeForNetwork(s);
    Com21& c = s.com21;
    const Com15& z = s.com15;
    const Com03& res = s.com03;
    const double seconds = s.com17.seconds;
    ok = 1;
    OutputFile* out = trace6(s);
    if (out) {
        out->writeLine("     RES #      AREA          XSTOR          ELTOP           ELEV");
        out->writeLine("");
    }
    for (int r = 1; r <= res.reservoirCount; ++r) {
        const int group = c.resgrp[r];
        if (res.present[r] == 0 || group < 1 || group > Com21::maxGroups) continue;
        int v = c.grpzone[group];
        // A boundary code lies beyond the zone tables, so such groups are checked with the
        // settings of position 1.
        if (v < 1 || v > z.zoneCount) v = 1;
        if (z.zoneRange[v] == 2) continue;
        const int limit = z.zoneLimit[v];
        double q0 = 0.0;
        ftcfs(s, s.cor15.month(r, z.splitZone), q0, r, seconds);
        double top = 0.0;
        cfsft(s, q0 + storageBefore(s, r, v), top, r, seconds);
        if (limit == 2) top = s.cor15.month(r, z.splitZone);
        if (limit == 3) top = s.cor15.month(r, 1);
        double held = 0.0;
        for (int zone = 1; zone <= z.zoneCount; ++zone) {
            const double f = s.com02.flow[s.com04.reservoirBase + (r - 1) * z.zoneCount + zone];
            held += zone > z.splitZone ? -f : f;
        }
        double end = 0.0;
        cfsft(s, q0 + held, end, r, seconds);
        if (out) out->write("(4X,I6,4(3X,E12.6))", {res.nodeNumber[r], c.zonearea[r], c.xstor[r], top, end});
        if (res.points[r] < 1) continue;
        int ie = 0, it = 0;
        const double ae = areaAtLevel(s, r, end, ie), at = areaAtLevel(s, r, top, it);
        if (smooth7(ae - c.zonearea[r]) == 0.0) continue;
        // The floor keeps the chain's weights away from 0.
        c.zonearea[r] = std::max(ae, areaFloor);
        int sign = 0, lo = 0, hi = 0;
        double previous = 0.0;
        if (ie > it) {
            sign = -1;
            lo = it;
            hi = ie;
            previous = at;
        } else if (ie < it) {
            sign = 1;
            lo = ie;
            hi = it;
            previous = ae;
        }
        double correction = 0.0;
        // Adds one term for each table point between the two levels. With areas 2, 3 and 4 from
        // 110, 115 and 120 m, top 110 and end 120 give -5 - 10 = -15, stored as 15 by the sign.
        // Levels in the same segment give 0.
        for (int k = lo + 1; k <= hi && sign != 0; ++k) {
            correction += (top - res.elevation(r, k)) * (res.area(r, k) - previous);
            previous = res.area(r, k);
        }
        c.xstor[r] = sign * correction;
        if (out) out->write("(4X,I6,4(3X,E12.6),5X,I5)", {res.nodeNumber[r], ae, c.xstor[r], at, ae, sign});
        c.gpfl[group] = 0;
        ok = 0;
    }
}

}  // namespace yorn
