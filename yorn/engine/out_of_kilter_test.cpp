#include "yorn/engine/out_of_kilter.h"

#include "yorn/engine/out_of_kilter_networks.h"
#include "yorn/engine/state.h"
#include "yorn/engine/unit_numbers.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <vector>

namespace yorn {
namespace {

using networks::kBig;
using networks::Network;
using networks::Segment;

// n1 = 1, sink T = 2, source S = 3; one arc per channel, then the closure arc.
constexpr int n1 = 1, T = 2, S = 3;

struct Solver {
    Com02 net;
    Com22 work;
    explicit Solver(const Network& n) {
        networks::layout(n, net, work);
        networks::clearFlowsAndPrices(net);
    }
    std::vector<double> flows() const {
        std::vector<double> f;
        for (int k = 1; k <= net.arcCount; ++k) f.push_back(net.flow[k]);
        return f;
    }
    std::vector<double> prices() const {
        std::vector<double> p;
        for (int i = 1; i <= net.nodeCount; ++i) p.push_back(net.price[i]);
        return p;
    }
};

Network handNetwork(std::vector<std::pair<std::pair<int, int>, Segment>> arcs) {
    Network n;
    n.internalNodes = 1;
    for (const auto& [ends, seg] : arcs) n.channels.push_back({ends.first, ends.second, {seg}});
    return n;
}

struct HandCase {
    const char* name;
    Network network;
    int solved;
    std::vector<double> flows;
    std::vector<double> prices;
    double cost;
};

TEST(OutOfKilter, HandSolvedCases) {
    const std::vector<HandCase> cases = {
        {"fixed inflow, cheap and dear outlet",
         handNetwork({{{S, n1}, {10, 10, 0}}, {{n1, T}, {0, 6, -5}}, {{n1, T}, {0, 100, 0}}}),
         1, {10, 6, 4, 10}, {0, 0, 0}, -30},
        {"two equal outlets: the first listed takes all",
         handNetwork({{{S, n1}, {10, 10, 0}}, {{n1, T}, {0, 100, 0}}, {{n1, T}, {0, 100, 0}}}),
         1, {10, 10, 0, 10}, {0, 0, 0}, 0},
        {"one price step of 3",
         handNetwork({{{S, n1}, {10, 10, 0}}, {{n1, T}, {0, 100, 3}}}), 1, {10, 10, 10}, {0, 3, 3}, 30},
        {"outlet too small: no arc crosses the cut",
         handNetwork({{{S, n1}, {5, 5, 0}}, {{n1, T}, {0, 3, 0}}}), 0, {3, 3, 3}, {0, 0, 0}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Solver s(c.network);
        kilter(s.net, s.work);
        EXPECT_EQ(s.net.solved, c.solved);
        EXPECT_EQ(s.flows(), c.flows);
        EXPECT_EQ(s.prices(), c.prices);
        EXPECT_EQ(networks::totalCost(s.net), c.cost);
    }
}

TEST(OutOfKilter, EveryArcInKilterAtEntryIsLeftAlone) {
    Solver s(handNetwork({{{S, n1}, {4, 4, 0}}, {{n1, T}, {0, 10, 0}}, {{n1, T}, {0, 10, 7}}}));
    for (int k : {1, 2, 4}) s.net.flow[k] = 4;
    for (int i = 1; i <= 3; ++i) s.net.price[i] = 5;
    kilter(s.net, s.work);
    EXPECT_EQ(s.net.solved, 1);
    EXPECT_EQ(s.flows(), (std::vector<double>{4, 4, 0, 4}));
    EXPECT_EQ(s.prices(), (std::vector<double>{5, 5, 5}));
}

TEST(OutOfKilter, KstatsAndEcost) {
    struct Row {
        double cost, lower, upper, flow;
        int state;
    };
    const Row rows[] = {
        {0, 2, 8, 2, 0},   {0, 2, 8, 8, 0},  {0, 2, 8, 1, 1},         {0, 2, 8, 9, -1},
        {0, 0, 8, -1e-13, 0},                 // bound 0: denominator 1, inside the tolerance
        {0, 0, 8, -1e-11, 1}, {5, 0, 8, 1e-13, 0}, {5, 0, 8, 1e-11, -1},
        {-3, 2, 8, 8, 0},  {-3, 2, 8, 5, 1}, {-3, 2, 8, 9, -1},
        {4, 2, 8, 2, 0},   {4, 2, 8, 1, 1},  {4, 2, 8, 5, -1},
        {1e-13, 2, 8, 5, 0},                  // a reduced cost below 1.0E-12 counts as 0
    };
    Com02 net;
    net.size(2, 1, 2, 1);
    net.arcCount = 1;
    net.nodeCount = 2;
    net.tail[1] = 1;
    net.head[1] = 2;
    for (const auto& r : rows) {
        net.cost[1] = r.cost;
        net.lower[1] = r.lower;
        net.upper[1] = r.upper;
        net.flow[1] = r.flow;
        EXPECT_EQ(kstats(net, 1), r.state) << r.cost << " " << r.lower << " " << r.upper << " " << r.flow;
    }
    net.cost[1] = 2;
    net.price[1] = 1.5;
    net.price[2] = 0.5;
    EXPECT_EQ(ecost(net, 1), 3.0);
    net.price[2] = 3.5 - 1e-13;
    EXPECT_EQ(ecost(net, 1), 0.0);
    pimin(net);
    EXPECT_EQ(net.price[1], 0.0);
    EXPECT_EQ(net.price[2], 0.0);
}

TEST(OutOfKilter, LabelDump) {
    Solver s(handNetwork({{{S, n1}, {10, 10, 0}}, {{n1, T}, {0, 100, 3}}}));
    for (int k = 1; k <= s.net.arcCount; ++k) s.work.state[k] = kstats(s.net, k);
    s.work.currentArc = 1;
    const int node = start(s.net, s.work);
    EXPECT_EQ(labelDump(s.net, s.work, node),
              "STNODE =     1  LBNODE =     3\n"
              "         1    2    3    4    5    6    7    8    9   10\n"
              "LNODE    3    0    0\n");
}

TEST(OutOfKilter, EngineEntryTracesAndSolves) {
    for (int level : {1, 2}) {
        EngineState st;
        const auto dbgPath = std::filesystem::temp_directory_path() /
                             ("kilter_dbg_" + std::to_string(level) + "_" + std::to_string(::getpid()) + ".out");
        st.units.openNew(unit::dbg, dbgPath);
        auto dbgText = [&] {
            st.units.out(unit::dbg).flush();
            std::ifstream in(dbgPath, std::ios::binary);
            std::stringstream ss;
            ss << in.rdbuf();
            return ss.str();
        };
        st.debug.level = level;
        Com22 unsized;
        networks::layout(handNetwork({{{S, n1}, {10, 10, 0}}, {{n1, T}, {0, 100, 3}}}), st.com02, unsized);
        kilter(st);  // sizes its own work record when the network builder left it empty
        EXPECT_EQ(st.com02.solved, 1);
        EXPECT_EQ(st.com02.flow[2], 10.0);
        EXPECT_EQ(dbgText(), level > 1 ? " ENTER -KILTER-\n" : "") << level;
        label(st, 1);
        EXPECT_NE(dbgText().find("STNODE = "), std::string::npos);
        st.units.close(unit::dbg);
        std::filesystem::remove(dbgPath);
    }
}

// The optimality certificate with kilter's own prices.
void expectOptimal(const Com02& net) {
    std::vector<double> balance(net.nodeCount + 1, 0.0);
    for (int k = 1; k <= net.arcCount; ++k) {
        const double x = net.flow[k];
        balance[net.tail[k]] -= x;
        balance[net.head[k]] += x;
        const double c = ecost(net, k);
        const double tl = 1e-9 * (1 + std::fabs(net.lower[k]));
        const double tu = 1e-9 * (1 + std::fabs(net.upper[k]));
        EXPECT_GE(x, net.lower[k] - tl) << "arc " << k;
        EXPECT_LE(x, net.upper[k] + tu) << "arc " << k;
        if (c > 0) {
            EXPECT_NEAR(x, net.lower[k], tl) << "arc " << k;
        } else if (c < 0) {
            EXPECT_NEAR(x, net.upper[k], tu) << "arc " << k;
        }
    }
    for (int i = 1; i <= net.nodeCount; ++i) EXPECT_NEAR(balance[i], 0.0, 1e-6) << "node " << i;
}

// Bound changes of the kind a month's passes make: segment bounds of some channels, zone limits.
void changeBounds(Network& n, std::mt19937& rng) {
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    for (auto& c : n.channels) {
        if (pick(0, 2) != 0) continue;
        for (auto& s : c.segments) {
            if (s.lower == s.upper) {
                s.lower = s.upper = pick(-5, 15);
            } else {
                s.lower = std::max(s.lower + pick(-3, 3), std::min(s.lower, 0.0));
                s.upper = std::max(s.lower, s.upper + pick(-8, 8));
            }
        }
    }
    for (auto& zones : n.reservoirs)
        for (auto& z : zones)
            if (z.upper != kBig && pick(0, 1) == 0) z.upper = pick(0, 40);
}

TEST(OutOfKilter, RandomNetworksAgainstNetworkSimplex) {
    int infeasible = 0, warmSolves = 0;
    for (unsigned seed = 1; seed <= 300; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 rng(seed);
        Network n = networks::randomNetwork(rng);
        Solver s(n);
        kilter(s.net, s.work);
        networks::Simplex oracle(n);
        const auto best = oracle.run();
        ASSERT_EQ(s.net.solved == 1, best.has_value());
        if (!best) {
            ++infeasible;
            continue;
        }
        expectOptimal(s.net);
        EXPECT_EQ(networks::totalCost(s.net), static_cast<double>(*best));

        // A solved network is left as it is.
        const auto flows = s.flows();
        const auto prices = s.prices();
        kilter(s.net, s.work);
        EXPECT_EQ(s.net.solved, 1);
        EXPECT_EQ(s.flows(), flows);
        EXPECT_EQ(s.prices(), prices);

        // Warm start from the last solution after the bounds move, against a cold solve.
        for (int pass = 0; pass < 3 && s.net.solved == 1; ++pass) {
            changeBounds(n, rng);
            networks::setBounds(n, s.net);
            kilter(s.net, s.work);
            Solver cold(n);
            kilter(cold.net, cold.work);
            ASSERT_EQ(s.net.solved, cold.net.solved) << "pass " << pass;
            networks::Simplex again(n);
            const auto warmBest = again.run();
            ASSERT_EQ(s.net.solved == 1, warmBest.has_value()) << "pass " << pass;
            if (s.net.solved != 1) break;
            ++warmSolves;
            expectOptimal(s.net);
            EXPECT_EQ(networks::totalCost(s.net), networks::totalCost(cold.net)) << "pass " << pass;
            EXPECT_EQ(networks::totalCost(s.net), static_cast<double>(*warmBest)) << "pass " << pass;
        }
    }
    // Both answers must be well represented for the comparison to mean anything.
    EXPECT_GT(infeasible, 30);
    EXPECT_LT(infeasible, 200);
    EXPECT_GT(warmSolves, 150);
}

// Bounds in tenths: flows then sum with rounding, and an arc can be at its bound by kstats'
// tolerance while a few units of the last place below it.
Network inTenths(Network n) {
    for (auto& c : n.channels)
        for (auto& s : c.segments) {
            s.lower /= 10;
            s.upper /= 10;
        }
    for (auto& zones : n.reservoirs)
        for (auto& z : zones)
            if (z.upper != kBig) z.upper /= 10;
    return n;
}

Network timesTen(Network n) {
    for (auto& c : n.channels)
        for (auto& s : c.segments) {
            s.lower = std::round(s.lower * 10);
            s.upper = std::round(s.upper * 10);
        }
    for (auto& zones : n.reservoirs)
        for (auto& z : zones)
            if (z.upper != kBig) z.upper = std::round(z.upper * 10);
    return n;
}

TEST(OutOfKilter, FractionalBoundsAgainstNetworkSimplex) {
    for (unsigned seed = 1; seed <= 2000; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 rng(seed);
        const Network n = inTenths(networks::randomNetwork(rng));
        Solver s(n);
        kilter(s.net, s.work);
        const auto best = networks::Simplex(timesTen(n)).run();
        ASSERT_EQ(s.net.solved == 1, best.has_value());
        if (!best) continue;
        expectOptimal(s.net);
        EXPECT_NEAR(networks::totalCost(s.net), static_cast<double>(*best) / 10, 1e-9 * (1 + std::fabs(*best)));
    }
}

TEST(OutOfKilter, ArcAtItsBoundByToleranceSetsNoStep) {
    // Reservoir R's one zone arc has nowhere to go and is repaired by a price step alone.
    // Later the flow on n -> T comes to rest a unit of the last place below its upper bound
    // (in kilter by kstats); read as room to rise it would give a negative price step that
    // leaves arcs already passed out of kilter, and the solve would end as solved but dear.
    constexpr int R = 1, n = 2, sink = 3, source = 4;
    Network net;
    net.internalNodes = 2;
    net.zoneCount = 1;
    net.channels.push_back({n, sink, {{0, 0.8, -4, false}, {0, 2.4, -32, true}}});
    net.channels.push_back({source, n, {{0, 1.6, -4, true}, {0, 0.8, 0, false}}});
    net.reservoirs.push_back({{0, 1.8, -20, true}});
    Solver s(net);
    kilter(s.net, s.work);
    ASSERT_EQ(s.net.solved, 1);
    expectOptimal(s.net);
    const std::vector<double> flows{0.8, 2.4, 1.6, 0, 0, 1.6};
    for (int k = 1; k <= 6; ++k) EXPECT_NEAR(s.net.flow[k], flows[k - 1], 1e-12) << "arc " << k;
    EXPECT_NEAR(networks::totalCost(s.net), -86.4, 1e-9);
    EXPECT_EQ(s.net.head[5], sink);
    EXPECT_EQ(s.net.tail[5], R);
}

TEST(OutOfKilter, RoundingResidueAtAZeroBoundIsNotOutsideIt) {
    // A warm start can leave -5.55E-17 on an arc whose lower bound is 0. The arc wants its upper
    // bound, nothing else can move, and the step that brings it into kilter is its own reduced
    // cost; taken for a flow outside its bounds it would end the solve as infeasible.
    Solver s(handNetwork({{{S, n1}, {0, 1.9, -1}}, {{n1, T}, {0, 0, 0}}}));
    const double residue = -5.5511151231257827e-17;
    s.net.flow[1] = residue;
    kilter(s.net, s.work);
    EXPECT_EQ(s.net.solved, 1);
    EXPECT_EQ(s.prices(), (std::vector<double>{0, 1, 1}));
    EXPECT_EQ(s.flows(), (std::vector<double>{residue, 0, 0}));
}

TEST(OutOfKilter, RoundCapEndsUnsolved) {
    const Network n = handNetwork({{{S, n1}, {10, 10, 0}}, {{n1, T}, {0, 100, 3}}});
    for (std::int64_t factor : {0, 1000}) {
        Solver s(n);
        s.work.roundFactor = factor;
        kilter(s.net, s.work);
        EXPECT_EQ(s.net.solved, factor == 0 ? 0 : 1) << factor;
    }
}

TEST(OutOfKilter, StartJudgesEachArcAsItIsNow) {
    // Arc 2's stored state says its flow must rise, but a price change has left it in kilter
    // at its lower bound; the repair must go to arc 3, the one really out of kilter.
    Solver s(handNetwork({{{S, n1}, {0, 10, 0}}, {{n1, T}, {0, 10, -2}}, {{n1, T}, {0, 10, -5}}}));
    s.net.price[T] = -4;
    s.net.price[S] = -4;
    s.work.state[2] = 1;
    s.work.currentArc = 2;
    EXPECT_EQ(start(s.net, s.work), T);
    EXPECT_EQ(s.work.currentArc, 3);
    EXPECT_EQ(s.work.state[2], 0);
    EXPECT_EQ(s.work.targetNode, n1);
}

}  // namespace
}  // namespace yorn
