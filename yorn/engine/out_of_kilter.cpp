/*
 * Solves a minimum-cost flow problem by the out-of-kilter method. kilter classifies the arcs,
 * start picks one whose flow does not suit its reduced cost, and examin searches from one end of
 * it for a path to the other. If there is one, flowup moves flow round the closed loop; if not,
 * pibump changes node prices to open the way. Com02 holds the flows and prices, Com22 the labels
 * and arc states. Flow moves only round loops, so the starting flow must already balance at the
 * nodes. net.solved becomes 1 when start finds no arc left to repair.
 */
#include "yorn/engine/out_of_kilter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <sstream>

#include "yorn/engine/state.h"
#include "yorn/engine/trace.h"
#include "yorn/engine/unit_numbers.h"
#include "yorn/io/output_file.h"

namespace yorn {

namespace {

constexpr double kZeroCost = 1.0E-12;
constexpr double kInKilter = 1.0E-12;
constexpr double kOutsideBounds = 1.0E-10;
// Stands for "no limit found"; real costs must stay well below it, since pibump takes an unchanged
// step as failure.
constexpr double kNoStep = 1.0E30;

// Node numbers start at 1, so predecessor 0 marks an unlabelled node. scanEntry can stay as it is
// because setLabel resets it.
void clearLabels(const Com02& net, Com22& work) {
    for (int i = 1; i <= net.nodeCount; ++i) {
        work.capacity[i] = 0.0;
        work.predecessorArc[i] = 0;
        work.predecessorNode[i] = 0;
    }
}

void setLabel(const Com02& net, Com22& work, int node, int from, int arc, double capacity) {
    work.predecessorNode[node] = from;
    work.predecessorArc[node] = arc;
    work.capacity[node] = capacity;
    work.scanEntry[node] = net.nodeFirst[node];
}

// The flow is off the bound by more than kstats' tolerance of that bound.
inline bool belowUpper(double x, double u) { return (u - x) / (std::fabs(u) + 1.0) >= kInKilter; }
inline bool aboveLower(double x, double l) { return (x - l) / (std::fabs(l) + 1.0) >= kInKilter; }

// Reduced cost of arc k (ecost's rule), for the inner loops.
inline double reducedCost(const double* cost, const double* price, const int* tail, const int* head, int k) {
    const double c = cost[k] + price[tail[k]] - price[head[k]];
    // Rounding residue in the prices must not hide a zero, because an in-kilter arc can carry a
    // label only at exactly 0.
    return std::fabs(c) < kZeroCost ? 0.0 : c;
}

// One scan of node i's entries; the node it labels, or 0 when it labels none.
// The scan resumes where the last one stopped: the entries before it have labelled their node
// or could not, and neither changes until prices do.
int labelFrom(const Com02& net, Com22& work, int i) {
    const double reach = work.capacity[i];
    const double* cost = net.cost.raw().data();
    const double* price = net.price.raw().data();
    const double* flow = net.flow.raw().data();
    const double* lower = net.lower.raw().data();
    const double* upper = net.upper.raw().data();
    const int* tail = net.tail.raw().data();
    const int* head = net.head.raw().data();
    const int* state = work.state.raw().data();
    const int* predecessor = work.predecessorNode.raw().data();
    const int last = net.nodeLast[i];
    for (int p = work.scanEntry[i]; p <= last; ++p) {
        if (predecessor[net.neighbour[p]] != 0) continue;
        int first = 0, count = 0;
        intran(net, net.element[p], first, count);
        for (int k = first + 1; k <= first + count; ++k) {
            const double c = reducedCost(cost, price, tail, head, k);
            const double x = flow[k];
            int to = 0, arc = 0;
            double room = 0.0;
            // State 1 means the flow must rise, so the arc is followed from tail to head; -1 means
            // it must fall, and the arc is followed backwards and entered with a minus sign.
            if (state[k] == 1) {
                if (head[k] != i) {
                    to = head[k];
                    arc = k;
                    // At a reduced cost of 0 or less the flow may rise to the upper bound; at a
                    // positive cost it should stop at the lower one.
                    room = (c <= 0.0 ? upper[k] : lower[k]) - x;
                }
            } else if (state[k] == -1) {
                if (tail[k] != i) {
                    to = tail[k];
                    arc = -k;
                    room = x - (c < 0.0 ? upper[k] : lower[k]);
                }
            } else if (c == 0.0) {
                // An in-kilter arc may change its flow only at zero reduced cost, and only between
                // its bounds.
                if (tail[k] == i && x < upper[k]) {
                    to = head[k];
                    arc = k;
                    room = upper[k] - x;
                } else if (head[k] == i && x > lower[k]) {
                    to = tail[k];
                    arc = -k;
                    room = x - lower[k];
                }
            }
            if (to != 0) {
                work.scanEntry[i] = p;
                // The label carries the smallest room met on the path so far: a reach of 5 over an
                // arc with room 3 gives 3.
                setLabel(net, work, to, i, arc, std::min(reach, room));
                return to;
            }
        }
    }
    // Marks the node as exhausted, so a return to it ends at once until pibump resets the entry.
    work.scanEntry[i] = last + 1;
    return 0;
}

}  // namespace

void intran(const Com02& net, int element, int& firstArcLess1, int& arcCount) {
    firstArcLess1 = net.elementFirstArc[element];
    arcCount = net.elementArcCount[element];
}

double ecost(const Com02& net, int k) {
    return reducedCost(net.cost.raw().data(), net.price.raw().data(), net.tail.raw().data(),
                       net.head.raw().data(), k);
}

// Returns 0 in kilter, 1 if the flow must rise and -1 if it must fall. A negative reduced cost
// wants the flow at the upper bound, a positive one at the lower, and zero allows the range
// between. The tolerance grows with the bound: at an upper bound of 999 it is 1000 * 1e-12 = 1e-9.
int kstats(const Com02& net, int k) {
    const double c = ecost(net, k);
    const double x = net.flow[k];
    const double l = net.lower[k];
    const double u = net.upper[k];
    if (c < 0.0) {
        if (std::fabs(u - x) / (std::fabs(u) + 1.0) < kInKilter) return 0;
        return u >= x ? 1 : -1;
    }
    if (c > 0.0) {
        if (std::fabs(x - l) / (std::fabs(l) + 1.0) < kInKilter) return 0;
        return l >= x ? 1 : -1;
    }
    if ((x - l) / (std::fabs(l) + 1.0) <= -kInKilter) return 1;
    if ((u - x) / (std::fabs(u) + 1.0) > -kInKilter) return 0;
    return -1;
}

// With all prices at 0 the reduced costs equal the plain costs. kilter does not do this itself and
// goes on from the prices it finds.
void pimin(Com02& net) {
    for (int i = 1; i <= net.nodeCount; ++i) net.price[i] = 0.0;
}

int start(Com02& net, Com22& work) {
    // The search resumes at the current arc, which may need several rounds; arcs already passed
    // are not looked at again.
    for (int k = work.currentArc; k <= net.arcCount; ++k) {
        // A price change since the state was stored may have turned it round; the repair
        // must be set up from the arc as it is now.
        work.state[k] = kstats(net, k);
        if (work.state[k] == 0) continue;
        work.currentArc = k;
        const double c = ecost(net, k);
        const double x = net.flow[k];
        if (work.state[k] == 1) {
            // To raise the flow, a path is needed from the arc's head back to its tail. The first
            // label names the tail as predecessor, which closes the loop for flowup.
            const int s = net.head[k];
            work.targetNode = net.tail[k];
            setLabel(net, work, s, net.tail[k], k, c <= 0.0 ? net.upper[k] - x : net.lower[k] - x);
            return s;
        }
        const int s = net.tail[k];
        work.targetNode = net.head[k];
        setLabel(net, work, s, net.head[k], -k, c < 0.0 ? x - net.upper[k] : x - net.lower[k]);
        return s;
    }
    net.solved = 1;
    return 0;
}

// Searches depth first and steps back to the predecessor when a node is exhausted. Returns -1 when
// the target is labelled and 1 when the search has backed out past the start node.
int examin(const Com02& net, Com22& work, int node) {
    int i = node;
    while (i != work.targetNode) {
        const int next = labelFrom(net, work, i);
        if (next != 0) {
            i = next;
            continue;
        }
        i = work.predecessorNode[i];
        if (i == work.targetNode) return 1;
    }
    return -1;
}

void flowup(Com02& net, Com22& work) {
    const int target = work.targetNode;
    // The target's label holds the smallest room along the whole path, so no arc is moved past the
    // limit it was labelled with.
    const double amount = work.capacity[target];
    int node = target;
    do {
        // The sign gives the direction of travel: a negative entry was crossed from head to tail
        // and loses flow.
        const int a = work.predecessorArc[node];
        const int k = std::abs(a);
        net.flow[k] += a > 0 ? amount : -amount;
        if (work.state[k] != 0) work.state[k] = kstats(net, k);
        node = work.predecessorNode[node];
    } while (node != target);
    clearLabels(net, work);
}

int pibump(Com02& net, Com22& work, int& node) {
    const int k = work.currentArc;
    const double x = net.flow[k];
    // The allowance grows with |x| + 1, as the in-kilter tests do, so that a rounding residue
    // just below a bound of 0 still counts as at the bound.
    const bool takesPart =
        !((x - net.lower[k]) * (net.upper[k] - x) + (std::fabs(x) + 1.0) * kOutsideBounds < 0.0);
    double step = kNoStep;
    if (takesPart) {
        step = ecost(net, k);
        if (net.tail[k] == work.targetNode) step = -step;
    }

    int bestArc = 0, bestFrom = 0, bestTo = 0;
    bool exactZero = false;
    for (int i = 1; i <= net.nodeCount && !exactZero; ++i) {
        if (work.predecessorNode[i] == 0) continue;
        for (int p = net.nodeFirst[i]; p <= net.nodeLast[i] && !exactZero; ++p) {
            const int j = net.neighbour[p];
            // Only arcs between a labelled and an unlabelled node matter, since a price step
            // leaves the reduced costs of the others unchanged.
            if (work.predecessorNode[j] != 0) continue;
            int first = 0, count = 0;
            intran(net, net.element[p], first, count);
            for (int a = first + 1; a <= first + count; ++a) {
                if (a == k) continue;
                // Room to move is judged as kstats judges a bound, so an arc that counts as
                // at its bound can never ask for a step against its reduced cost.
                const bool intoCut = net.head[a] == i;
                if (net.head[a] == j) {
                    if (!belowUpper(net.flow[a], net.upper[a])) continue;
                } else if (intoCut) {
                    if (!aboveLower(net.flow[a], net.lower[a])) continue;
                } else {
                    continue;
                }
                double value = ecost(net, a);
                // Raising the unlabelled prices lowers the reduced cost of arcs leaving the
                // labelled set and raises that of arcs entering it, so the sign is turned to make
                // both a distance to 0.
                if (intoCut) value = -value;
                if (value < step) {
                    bestArc = a;
                    bestFrom = i;
                    bestTo = j;
                    // This arc can carry a label already, so no price change is needed.
                    if (value == 0.0) {
                        exactZero = true;
                        break;
                    }
                    step = value;
                }
            }
        }
    }

    if (!exactZero) {
        // Nothing limits the step, so no price change can open a path: the bounds cannot be met.
        if (step == kNoStep) return 1;
        for (int i = 1; i <= net.nodeCount; ++i) {
            if (work.predecessorNode[i] == 0)
                net.price[i] += step;
            else
                work.scanEntry[i] = net.nodeFirst[i];
        }
        if (takesPart) work.state[k] = kstats(net, k);
        // The current arc's own cost set the step and is now 0, which puts it in kilter without
        // moving flow. The labels were built for it and are dropped.
        if (bestArc == 0) {
            work.state[k] = 0;
            clearLabels(net, work);
            return 0;
        }
    }

    const double amount = net.head[bestArc] == bestFrom ? net.flow[bestArc] - net.lower[bestArc]
                                                        : net.upper[bestArc] - net.flow[bestArc];
    const int arc = net.head[bestArc] == bestFrom ? -bestArc : bestArc;
    // The arc that set the step now has zero reduced cost, so the search goes on across it with
    // the existing labels kept.
    setLabel(net, work, bestTo, bestFrom, arc, std::min(amount, work.capacity[bestFrom]));
    node = bestTo;
    return -1;
}

void kilter(Com02& net, Com22& work) {
    net.solved = 0;
    work.currentArc = 1;
    for (int k = 1; k <= net.arcCount; ++k) work.state[k] = kstats(net, k);
    for (int i = 1; i <= net.nodeCount; ++i) work.predecessorNode[i] = 0;

    // A guard against a solve that cycles: it then ends as an impossible price change does.
    const std::int64_t cap = work.roundFactor * (static_cast<std::int64_t>(net.arcCount) + net.nodeCount);
    std::int64_t rounds = 0;
    for (;;) {
        int node = start(net, work);
        if (net.solved == 1) return;
        for (;;) {
            // Returning here leaves solved at 0, as it is after an impossible price change.
            if (rounds >= cap) return;
            if (examin(net, work, node) == -1) {
                flowup(net, work);
                ++rounds;
                break;
            }
            const int result = pibump(net, work, node);
            ++rounds;
            if (result == 1) return;
            // The current arc is settled, so start must look for the next one; after -1 the search
            // goes on from the newly labelled node.
            if (result == 0) break;
        }
    }
}

void kilter(EngineState& s) {
    track(s, "KILTER");
    // The work record follows the network's size; after the first solve this changes nothing.
    if (s.com22.state.size() < s.com02.flow.size() || s.com22.predecessorNode.size() < s.com02.price.size())
        s.com22.size(s.com02.price.size() - 1, s.com02.flow.size() - 1);
    kilter(s.com02, s.com22);
}

std::string labelDump(const Com02& net, const Com22& work, int startNode) {
    std::string text = format("('STNODE = ',I5,'  LBNODE = ',I5)", {startNode, work.targetNode}) + "\n";
    text += format("(5X,10I5)", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}) + "\n";
    OutList nodes;
    // Each LNODE row lists predecessor nodes, with 0 for a node that has no label.
    nodes.add(work.predecessorNode, 1, net.nodeCount);
    if (net.nodeCount > 0) text += format("('LNODE',10I5)", nodes) + "\n";
    return text;
}

void label(EngineState& s, int startNode) {
    if (!s.units.isOpen(unit::dbg)) return;
    OutputFile& dbg = s.units.out(unit::dbg);
    std::istringstream lines(labelDump(s.com02, s.com22, startNode));
    for (std::string line; std::getline(lines, line);) dbg.writeLine(line);
}

}  // namespace yorn
