/*
 * Checks the reachability matrix on small networks by comparing, for each node, the set of nodes
 * marked as downstream. Networks are given as links or taken from the mini3 fixture, built into a
 * model, and read back as sets after BuildDownstreamNodes. Stale marks and a removed channel show
 * that each build starts afresh.
 */
#include "vorta/model/downstream_nodes.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "vorta/model/mini3_fixture.h"
#include "vorta/model/model.h"

namespace vorta {
namespace {

using Rows = std::vector<std::set<int>>;  // rows 1..N, index 0 unused

// A network of n nodes whose channel c runs from -> to, sitting in the given outflow slot.
struct Link {
    int channel, from, slot, to;
};
// The highest channel number is needed first, because the channel arrays are sized by it before
// the second loop fills them.
void buildNetwork(Model& m, int n, const std::vector<Link>& links) {
    m.NodeCount = n;
    Initialisedatastructure1(m, n);
    int maxChannel = 0;
    for (const Link& l : links) maxChannel = std::max(maxChannel, l.channel);
    m.MaxChannelNo = maxChannel;
    Initialisedatastructure2(m, maxChannel);
    for (const Link& l : links) {
        m.ChannelRecord[l.channel][1] = l.channel;
        m.ChannelRecord[l.channel][2] = l.from;
        m.ChannelRecord[l.channel][3] = l.to;
        m.NodeOutChannels[l.from][l.slot] = l.channel;
    }
}

// Turns each matrix row into a set of columns and checks on the way that a marked cell holds its
// own column number. Column 0 is scanned as well, so a stray mark there would show up in the set.
Rows marked(const Model& m) {
    Rows rows(static_cast<std::size_t>(m.NodeCount) + 1);
    for (int j = 1; j <= m.NodeCount; ++j)
        for (int k = 0; k < static_cast<int>(m.DownstreamNodes.cols()); ++k)
            if (m.DownstreamNodes[j][k] != 0) {
                EXPECT_EQ(m.DownstreamNodes[j][k], k) << j;
                rows[static_cast<std::size_t>(j)].insert(k);
            }
    return rows;
}

TEST(BuildDownstreamNodes, ReachableNodesOverEverySlot) {
    struct Case {
        std::string name;
        std::function<void(Model&)> build;
        Rows expected;
    };
    // In the second case node 1 reaches 3 by slot 1, 3 reaches 2 by slot 2, and 2 reaches 4 by
    // slot 1, which gives {2, 3, 4}. In the cycle each node also reaches itself through the other.
    const std::vector<Case> cases = {
        {"mini3", [](Model& m) { testing::buildMini3(m); }, {{}, {3}, {3}, {}}},
        // The same-slot walk with one closure pass finds {2, 3} for node 1; 4 lies beyond 2.
        {"slots differ along the way",
         [](Model& m) { buildNetwork(m, 4, {{1, 1, 1, 3}, {2, 3, 2, 2}, {3, 2, 1, 4}}); },
         {{}, {2, 3, 4}, {4}, {2, 4}, {}}},
        {"two-node cycle", [](Model& m) { buildNetwork(m, 2, {{1, 1, 1, 2}, {2, 2, 1, 1}}); }, {{}, {1, 2}, {1, 2}}},
        {"leaving the network reaches nothing", [](Model& m) { buildNetwork(m, 2, {{1, 1, 8, 0}, {2, 2, 3, 0}}); },
         {{}, {}, {}}},
        {"spill slot and a branch", [](Model& m) { buildNetwork(m, 4, {{1, 1, 8, 2}, {2, 1, 5, 3}, {3, 3, 8, 4}}); },
         {{}, {2, 3, 4}, {}, {4}, {}}},
    };
    for (const Case& c : cases) {
        Model m;
        c.build(m);
        // Outside the cycle case node 1 does not reach itself, so this mark has to be gone after
        // the build.
        m.DownstreamNodes[1][1] = 1;  // a stale mark of an earlier build
        m.ChannelRecord[0][3] = 2;    // channel 0 leads nowhere, whatever it held
        BuildDownstreamNodes(m);
        EXPECT_EQ(marked(m), c.expected) << c.name;
        EXPECT_EQ(m.ChannelRecord[0][3], 0) << c.name;
    }
}

TEST(BuildDownstreamNodes, RebuildAfterRemovingAChannelUnmarks) {
    Model m;
    testing::buildMini3(m);
    BuildDownstreamNodes(m);
    ASSERT_EQ(m.DownstreamNodes[2][3], 3);
    m.NodeOutChannels[2][8] = 0;
    BuildDownstreamNodes(m);
    EXPECT_EQ(m.DownstreamNodes[2][3], 0);
    // Node 1 reaches node 3 without passing through node 2, so its mark stays.
    EXPECT_EQ(m.DownstreamNodes[1][3], 3);
}

}  // namespace
}  // namespace vorta
