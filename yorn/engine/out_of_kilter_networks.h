#pragma once
// Networks for the solver's tests and benchmarks, laid out the way the engine lays out its
// month's network: channel arcs (one per penalty segment), then each storage reservoir's
// zone arcs to and from the sink, then the closure arc from the sink to the source; the
// adjacency lists by channel in internal order, then the reservoir and closure entries.
// Also the comparison solve by LEMON's network simplex on the same arcs.

#include "yorn/engine/blocks/com02.h"
#include "yorn/engine/blocks/com22.h"
#include "yorn/engine/real4.h"

#include <lemon/network_simplex.h>
#include <lemon/smart_graph.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <random>
#include <vector>

namespace yorn::networks {

// 1.0E15 as the engine holds it.
inline constexpr double kBig = real4(1.0E15f);

struct Segment {
    double lower = 0, upper = 0, cost = 0;
    bool forward = true;  // channel: upstream -> downstream; zone: reservoir -> sink
};

struct Channel {
    int upstream = 0, downstream = 0;
    std::vector<Segment> segments;
};

struct Network {
    int internalNodes = 0;  // the sink and the source follow them
    std::vector<Channel> channels;
    int zoneCount = 0;
    std::vector<std::vector<Segment>> reservoirs;  // reservoir r is node r; zoneCount zones each

    int sink() const { return internalNodes + 1; }
    int source() const { return internalNodes + 2; }
    int nodeCount() const { return internalNodes + 2; }
    int arcCount() const {
        int n = 1 + zoneCount * static_cast<int>(reservoirs.size());
        for (const auto& c : channels) n += static_cast<int>(c.segments.size());
        return n;
    }
};

// Arcs in network order: bounds, cost, tail and head.
struct FlatArc {
    double lower, upper, cost;
    int tail, head;
};

inline std::vector<FlatArc> flatArcs(const Network& n) {
    std::vector<FlatArc> arcs;
    for (const auto& c : n.channels)
        for (const auto& s : c.segments)
            arcs.push_back({s.lower, s.upper, s.cost, s.forward ? c.upstream : c.downstream,
                            s.forward ? c.downstream : c.upstream});
    for (std::size_t r = 0; r < n.reservoirs.size(); ++r)
        for (const auto& z : n.reservoirs[r]) {
            const int res = static_cast<int>(r) + 1;
            arcs.push_back({z.lower, z.upper, z.cost, z.forward ? res : n.sink(), z.forward ? n.sink() : res});
        }
    arcs.push_back({-kBig, kBig, 0.0, n.sink(), n.source()});
    return arcs;
}

// Bounds and costs only, as a solution pass changes them between solves.
inline void setBounds(const Network& n, Com02& net) {
    const auto arcs = flatArcs(n);
    for (std::size_t a = 0; a < arcs.size(); ++a) {
        const int k = static_cast<int>(a) + 1;
        net.lower[k] = arcs[a].lower;
        net.upper[k] = arcs[a].upper;
        net.cost[k] = arcs[a].cost;
    }
}

// The whole layout: arcs, elements and adjacency; flows and prices are left as they are.
inline void layout(const Network& n, Com02& net, Com22& work) {
    const auto arcs = flatArcs(n);
    const int channels = static_cast<int>(n.channels.size());
    const int reservoirs = static_cast<int>(n.reservoirs.size());
    const int elements = channels + reservoirs + 1;
    const int entries = 2 * elements;
    net.size(n.nodeCount(), arcs.size(), entries, elements);
    work.size(n.nodeCount(), arcs.size());
    net.nodeCount = n.nodeCount();
    net.arcCount = static_cast<int>(arcs.size());
    for (std::size_t a = 0; a < arcs.size(); ++a) {
        const int k = static_cast<int>(a) + 1;
        net.tail[k] = arcs[a].tail;
        net.head[k] = arcs[a].head;
    }
    setBounds(n, net);

    int arc = 0;
    for (int e = 1; e <= channels; ++e) {
        net.elementFirstArc[e] = arc;
        net.elementArcCount[e] = static_cast<int>(n.channels[e - 1].segments.size());
        arc += net.elementArcCount[e];
    }
    for (int r = 1; r <= reservoirs; ++r) {
        net.elementFirstArc[channels + r] = arc;
        net.elementArcCount[channels + r] = n.zoneCount;
        arc += n.zoneCount;
    }
    const int closure = channels + reservoirs + 1;
    net.elementFirstArc[closure] = arc;
    net.elementArcCount[closure] = 1;

    int p = 0;
    auto add = [&](int element, int neighbour) {
        ++p;
        net.element[p] = element;
        net.neighbour[p] = neighbour;
    };
    for (int j = 1; j <= n.nodeCount(); ++j) {
        net.nodeFirst[j] = p + 1;
        for (int k = 1; k <= channels; ++k) {
            const auto& c = n.channels[k - 1];
            if (j == c.upstream)
                add(k, c.downstream);
            else if (j == c.downstream)
                add(k, c.upstream);
        }
        if (j == n.sink()) {
            for (int r = 1; r <= reservoirs; ++r) add(channels + r, r);
            add(closure, n.source());
        } else if (j == n.source()) {
            add(closure, n.sink());
        } else if (j <= reservoirs) {
            add(channels + j, n.sink());
        }
        net.nodeLast[j] = p;
    }
}

inline void clearFlowsAndPrices(Com02& net) {
    for (int k = 1; k <= net.arcCount; ++k) net.flow[k] = 0.0;
    for (int i = 1; i <= net.nodeCount; ++i) net.price[i] = 0.0;
}

inline double totalCost(const Com02& net) {
    double sum = 0.0;
    for (int k = 1; k <= net.arcCount; ++k) sum += net.cost[k] * net.flow[k];
    return sum;
}

// LEMON's answer on the same arcs (integer data): the optimal cost, or nothing when infeasible.
class Simplex {
public:
    explicit Simplex(const Network& n) : lower_(graph_), upper_(graph_), cost_(graph_) {
        for (int i = 0; i < n.nodeCount(); ++i) nodes_.push_back(graph_.addNode());
        for (const auto& a : flatArcs(n)) {
            const auto arc = graph_.addArc(nodes_[a.tail - 1], nodes_[a.head - 1]);
            arcs_.push_back(arc);
            lower_[arc] = static_cast<std::int64_t>(a.lower);
            upper_[arc] = static_cast<std::int64_t>(a.upper);
            cost_[arc] = static_cast<std::int64_t>(a.cost);
        }
        simplex_.emplace(graph_);
        // No supplies: every node balances, a circulation like kilter's.
        simplex_->lowerMap(lower_).upperMap(upper_).costMap(cost_);
    }
    Simplex(const Simplex&) = delete;
    Simplex& operator=(const Simplex&) = delete;

    // Runs the simplex; the optimal cost, or nothing when no feasible flow exists.
    std::optional<std::int64_t> run() {
        const auto status = simplex_->run();
        if (status == Solver::INFEASIBLE) return std::nullopt;
        if (status != Solver::OPTIMAL) throw std::logic_error("unbounded test network");
        return simplex_->totalCost<std::int64_t>();
    }

private:
    using Graph = lemon::SmartDigraph;
    using Solver = lemon::NetworkSimplex<Graph, std::int64_t, std::int64_t>;
    Graph graph_;
    std::vector<Graph::Node> nodes_;
    std::vector<Graph::Arc> arcs_;
    Graph::ArcMap<std::int64_t> lower_, upper_, cost_;
    std::optional<Solver> simplex_;
};

// Random integer networks of 5-30 nodes and at most 100 arcs: channels of 1-5 segments with one
// zero-cost segment, storage reservoirs with zone arcs to and from the sink, some negative lower
// bounds, some fixed flows, costs in [-50, 50]; big bounds only on the closure and on zone
// arcs of cost >= 0. Most are feasible; a share is made infeasible.
inline Network randomNetwork(std::mt19937& rng) {
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    Network n;
    n.internalNodes = pick(3, 28);
    const int reservoirs = pick(0, std::min(4, n.internalNodes));
    n.zoneCount = reservoirs > 0 ? pick(1, 4) : 0;
    const int split = n.zoneCount > 1 ? pick(1, n.zoneCount - 1) : 1;
    for (int r = 0; r < reservoirs; ++r) {
        std::vector<Segment> zones;
        for (int z = 1; z <= n.zoneCount; ++z) {
            Segment s;
            s.forward = z <= split;
            if (pick(0, 3) == 0) {
                s.upper = kBig;
                s.cost = pick(0, 50);
            } else {
                s.upper = pick(0, 40);
                s.cost = pick(-50, 50);
            }
            zones.push_back(s);
        }
        n.reservoirs.push_back(zones);
    }
    int arcs = 1 + reservoirs * n.zoneCount;
    const int target = pick(arcs + 1, 100);
    while (arcs < target) {
        Channel c;
        const int kind = pick(0, 9);
        const int nodes = n.internalNodes;
        if (kind == 0) {
            c.upstream = n.source();
            c.downstream = pick(1, nodes);
        } else if (kind == 1) {
            c.upstream = pick(1, nodes);
            c.downstream = n.sink();
        } else {
            c.upstream = pick(1, nodes);
            do c.downstream = pick(1, nodes);
            while (nodes > 1 && c.downstream == c.upstream);
            if (c.downstream == c.upstream) c.downstream = n.sink();
        }
        const int segments = std::min(pick(1, 5), 100 - arcs);
        const int zero = pick(0, segments - 1);
        for (int s = 0; s < segments; ++s) {
            Segment g;
            g.forward = pick(0, 4) != 0;
            g.cost = s == zero ? 0 : pick(-50, 50);
            const int shape = s == zero ? pick(0, 35) : 9;
            if (shape == 0) {
                g.lower = g.upper = pick(-5, 15);
            } else if (shape == 1) {
                g.lower = pick(-20, -1);
                g.upper = g.lower + pick(0, 30);
            } else if (shape == 2) {
                g.lower = pick(1, 10);
                g.upper = g.lower + pick(0, 20);
            } else {
                g.upper = pick(0, 30);
            }
            c.segments.push_back(g);
        }
        arcs += segments;
        n.channels.push_back(c);
    }
    // A share gets an inflow that the network is unlikely to carry away.
    if (pick(0, 5) == 0 && !n.channels.empty()) {
        auto& c = n.channels[pick(0, static_cast<int>(n.channels.size()) - 1)];
        c.segments.front().lower = c.segments.front().upper = 500;
    }
    return n;
}

// An engine-like month: every node has an inflow channel from the source (a fixed flow), a
// river reach downstream (1-5 segments, one of them cost free, a dear spill segment last),
// most a demand channel to the sink that pays to be supplied; a quarter are storage
// reservoirs with four zone arcs (two storing to the sink, two drawing from it). The second
// month moves inflows, demands and zone limits, as consecutive months do.
struct EngineMonths {
    Network first, second;
};

inline EngineMonths engineNetwork(int nodes, unsigned seed) {
    std::mt19937 rng(seed);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    EngineMonths m;
    Network& n = m.first;
    n.internalNodes = nodes;
    n.zoneCount = 4;
    const int reservoirs = nodes / 4;
    for (int i = 1; i <= nodes; ++i) {
        const double inflow = pick(1, 50);
        n.channels.push_back({n.source(), i, {{inflow, inflow, 0}}});
        const int down = i + pick(1, 3);
        Channel reach{i, down <= nodes ? down : n.sink(), {}};
        const int segments = pick(1, 5);
        const int zero = pick(0, std::max(0, segments - 2));
        for (int k = 0; k < segments - 1; ++k)
            reach.segments.push_back({0, double(pick(10, 200)), k == zero ? 0.0 : double(pick(1, 30))});
        reach.segments.push_back({0, 1.0E6, segments == 1 ? 0.0 : 60.0});
        n.channels.push_back(reach);
        if (pick(0, 4) < 3) {
            const double d = pick(5, 80);
            n.channels.push_back({i, n.sink(), {{0, d, double(-pick(20, 80))}, {0, 2 * d, 0}}});
        }
    }
    for (int r = 1; r <= reservoirs; ++r) {
        n.reservoirs.push_back({{0, kBig, 100, true},
                                {0, double(pick(20, 400)), double(-pick(10, 40)), true},
                                {0, double(pick(20, 400)), double(pick(1, 10)), false},
                                {0, double(pick(20, 400)), double(pick(11, 30)), false}});
    }
    m.second = n;
    for (auto& c : m.second.channels) {
        if (c.upstream == m.second.source()) {
            c.segments[0].lower = c.segments[0].upper = pick(1, 50);
        } else if (c.downstream == m.second.sink() && c.segments.size() == 2 && c.segments[0].cost < 0) {
            const double d = pick(5, 80);
            c.segments[0].upper = d;
            c.segments[1].upper = 2 * d;
        }
    }
    for (auto& zones : m.second.reservoirs)
        for (std::size_t z = 1; z < zones.size(); ++z) zones[z].upper = pick(20, 400);
    return m;
}

}  // namespace yorn::networks
