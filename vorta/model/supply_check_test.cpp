/*
 * Runs CheckSupplyConnectivity on the mini3 model and on a hand-built four-node chain, and checks
 * which slots are emptied, what the error window lists and that Releases is rewritten. The fixture
 * builds the model, its tables and DownstreamNodes before each test. A recording Ui takes the
 * place of the screen, so the tests can see whether a window was run modally.
 */
#include "vorta/model/supply_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vorta/model/data_module.h"
#include "vorta/model/downstream_nodes.h"
#include "vorta/model/mini3_fixture.h"
#include "vorta/model/mini3_tables_fixture.h"
#include "vorta/model/model.h"
#include "vorta/platform/recording_ui.h"
#include "vorta/platform/table.h"
#include "vorta/platform/test_folder.h"

namespace vorta {
namespace {

class SupplyCheck : public ::testing::Test {
protected:
    void SetUp() override {
        testing::buildMini3(m_);
        testing::buildMini3Tables(m_, tables_, folder_.path());
        // A stale row shows whether Releases was rewritten (mini3 has no release channels).
        Table& t = tables_.table("Releases");
        t.open();
        testing::appendRow(t, {{"From node", 9.0}});
        t.close();
        // Has to follow buildMini3, because the check reads this table and not the channels
        // themselves.
        BuildDownstreamNodes(m_);
    }
    int releaseRows() {
        Table& t = tables_.table("Releases");
        t.open();
        const int n = t.recordCount();
        t.close();
        return n;
    }
    std::vector<std::string> modals() const {
        std::vector<std::string> out;
        for (const UiCall& c : ui_.calls())
            if (c.kind == UiCall::Kind::RunModal) out.push_back(c.text);
        return out;
    }

    TestFolder folder_{"supply_check"};
    Model m_;
    DataModule tables_;
    RecordingUi ui_;
    TformOpsError window_;
};

TEST_F(SupplyCheck, NodeNotUpstreamIsClearedAndListed) {
    m_.SupplyNode[4][2] = 3;
    m_.SupplyControlNode[4][2] = 3;
    // Set to 1 so the test can show that emptying the slot leaves its type alone.
    m_.SupplyNodeType[4][2] = 1;
    TformOpsError seen;
    // The callback copies the window at the moment it is shown, so the asserts on seen prove that
    // the rows were filled before the modal run and not after it.
    ui_.onModal("TformOpsError", [&] {
        seen = window_;
        return true;
    });
    CheckSupplyConnectivity(m_, tables_, ui_, window_);
    EXPECT_EQ(modals(), std::vector<std::string>{"TformOpsError"});
    EXPECT_EQ(seen.Caption, "Operational Data Error Screen");
    EXPECT_EQ(seen.Headings, (std::vector<std::string>{"Channel", "Node from which channel CANNOT be supplied"}));
    ASSERT_EQ(seen.Rows.size(), 1u);
    EXPECT_EQ(seen.Rows[0].channel, 4);
    EXPECT_EQ(seen.Rows[0].node, 3);
    EXPECT_EQ(m_.SupplyNode[4][2], 0);
    EXPECT_EQ(m_.SupplyControlNode[4][2], 0);
    EXPECT_EQ(m_.SupplyNode[4][1], 1);  // the other slots stay
    EXPECT_EQ(m_.SupplyNodeType[4][2], 1);
    EXPECT_FALSE(m_.ScenarioModified);
    EXPECT_EQ(releaseRows(), 0);
}

TEST_F(SupplyCheck, OwnFromNodeOrNoNodePasses) {
    for (int n : {1, 0}) {
        m_.SupplyNode[5][3] = n;
        m_.SupplyControlNode[5][3] = n;
        // True here and expected false in the test above: together they show that the check
        // neither sets nor clears the flag.
        m_.ScenarioModified = true;
        CheckSupplyConnectivity(m_, tables_, ui_, window_);
        EXPECT_EQ(m_.SupplyNode[5][3], n);
        EXPECT_EQ(m_.SupplyControlNode[5][3], n);
        EXPECT_TRUE(window_.Rows.empty());
        EXPECT_TRUE(m_.ScenarioModified);
    }
    EXPECT_TRUE(modals().empty());
    // The stale row is gone although no slot failed, since the rewrite does not depend on the
    // result.
    EXPECT_EQ(releaseRows(), 0);
}

TEST_F(SupplyCheck, UpstreamNodeOfAFourNodeNetworkPasses) {
    // 1 -> 2 -> 3 -> 4 by spill channels 1..3; channel 5 is a rural demand leaving node 4.
    m_.NodeCount = 4;
    Initialisedatastructure1(m_, 4);
    Initialisedatastructure2(m_, 5);
    m_.MaxChannelNo = 5;
    m_.NodeOutChannels.fill(0);
    m_.ChannelRecord.fill(0);
    for (int c = 1; c <= 3; ++c) {
        m_.ChannelRecord[c][2] = c;
        m_.ChannelRecord[c][3] = c + 1;
        m_.NodeOutChannels[c][8] = c;
    }
    m_.ChannelRecord[5][2] = 4;
    m_.ChannelRecord[5][3] = 0;
    m_.NodeOutChannels[4][1] = 5;
    m_.ChannelListCount = 1;
    m_.ChannelList[1] = 5;
    m_.SupplyNode.fill(0);
    // Node 1 reaches node 4 by way of 2 and 3, and node 3 reaches it directly. Node 4 is the
    // channel's own from node and passes without a look at DownstreamNodes.
    m_.SupplyNode[5][1] = 1;
    m_.SupplyNode[5][2] = 3;
    m_.SupplyNode[5][3] = 4;
    m_.SupplyNode[5][4] = 5;  // no such node
    // SetUp filled the table for the mini3 network, so it has to be built again once the chain is
    // in place.
    BuildDownstreamNodes(m_);
    CheckSupplyConnectivity(m_, tables_, ui_, window_);
    EXPECT_EQ(m_.SupplyNode[5][1], 1);
    EXPECT_EQ(m_.SupplyNode[5][2], 3);
    EXPECT_EQ(m_.SupplyNode[5][3], 4);
    EXPECT_EQ(m_.SupplyNode[5][4], 0);
    ASSERT_EQ(window_.Rows.size(), 1u);
    EXPECT_EQ(window_.Rows[0].node, 5);
}

}  // namespace
}  // namespace vorta
