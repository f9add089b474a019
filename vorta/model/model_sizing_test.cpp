/*
 * Builds small models through the two sizing calls and checks the extents they give, which cells
 * survive a second call and which are cleared. The helper sets the counts and the mode before it
 * sizes, because the sizing code reads them from the model. The shape table is run for both modes
 * on the same network, so a change to one of the size formulas shows up under the array's name.
 * The other tests cover channel numbering, longer runs and arrays that exist whether or not their
 * option is on.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "vorta/model/model.h"

namespace vorta {
namespace {

// Sizes a model as the scenario reader does: years first, then nodes, then channels.
Model sized(int nodes, int bound, bool recce, int years = 3) {
    Model m;
    m.Recce = recce;
    m.NumYears = years;
    m.MonthCount = years * 12;
    m.NodeCount = nodes;
    m.MaxChannelNo = bound;
    Initialisedatastructure1(m, nodes);
    // Reconnaissance passes 9 x nodes, less than the sizing needs, so the tests depend on it being
    // raised to 10 x NodeCount: for 10 nodes, 90 becomes 100.
    Initialisedatastructure2(m, recce ? 9 * nodes : bound);
    return m;
}

struct Shape {
    const char* name;
    std::size_t rows;
    // Expected extents for the two modes; the name selects the array in rowsOf.
    std::size_t systemAnalysis;
    std::size_t reconnaissance;
};

TEST(ModelSizing, TenNodesThirtySevenChannels) {
    const Model sa = sized(10, 37, false);
    const Model rc = sized(10, 37, true);
    // Maps a table name to one extent of the model. A name ending in "cols" asks for the second
    // dimension, and an unknown name fails the test instead of passing quietly as 0.
    auto rowsOf = [](const Model& m, const std::string& name) -> std::size_t {
        if (name == "NodeNames") return m.NodeNames.size();
        if (name == "NodeFSC") return m.NodeFSC.size();
        if (name == "NodeNaturalInc") return m.NodeNaturalInc.rows();
        if (name == "NodeInChannels") return m.NodeInChannels.rows();
        if (name == "NodeInChannels cols") return m.NodeInChannels.cols();
        if (name == "ChannelMaxFlow") return m.ChannelMaxFlow.size();
        if (name == "SupplyNode") return m.SupplyNode.rows();
        // For a three-dimensional array size() is the first extent, so 42 is expected here and not
        // 42 x 13 x 6.
        if (name == "CurtailmentFactors") return m.CurtailmentFactors.size();
        if (name == "ChannelDemandSeries") return m.ChannelDemandSeries.rows();
        if (name == "ChannelTypeCodes") return m.ChannelTypeCodes.size();
        if (name == "ChannelRecord") return m.ChannelRecord.rows();
        if (name == "YieldChannels") return m.YieldChannels.size();
        if (name == "ChannelFlow") return m.ChannelFlow.rows();
        if (name == "ChannelFlow cols") return m.ChannelFlow.cols();
        if (name == "DownstreamNode") return m.DownstreamNode.size();
        if (name == "ReleaseSupplyChannels") return m.ReleaseSupplyChannels.rows();
        if (name == "EcoRequirement") return m.EcoRequirement.rows();
        if (name == "GushReductionEucs") return m.GushReductionEucs.rows();
        if (name == "TargetDrafts cols") return m.TargetDrafts.cols();
        if (name == "NodeStorage cols") return m.NodeStorage.cols();
        ADD_FAILURE() << "no shape " << name;
        return 0;
    };
    // The numbers follow from 10 nodes, 37 channels and 36 months: 10 + 5 = 15 node rows, 37 + 5 =
    // 42 channel rows, and 100 + 5 = 105 in reconnaissance, where the bound is 10 x 10.
    // ChannelFlow there has 10 x 10 + 50 = 150 rows.
    const std::vector<Shape> shapes = {
        {"NodeNames", 0, 15, 15},
        {"NodeFSC", 0, 15, 15},
        {"NodeNaturalInc", 0, 15, 15},
        {"NodeInChannels", 0, 20, 20},
        {"NodeInChannels cols", 0, 11, 11},
        {"ChannelMaxFlow", 0, 42, 105},
        {"SupplyNode", 0, 42, 105},
        {"CurtailmentFactors", 0, 42, 105},
        {"ChannelDemandSeries", 0, 42, 105},
        {"ChannelTypeCodes", 0, 47, 110},
        {"ChannelRecord", 0, 57, 120},
        {"YieldChannels", 0, 38, 101},
        {"ChannelFlow", 0, 42, 150},
        {"ChannelFlow cols", 0, 37, 37},
        // indexed by node and by channel or position: the larger of the two
        {"DownstreamNode", 0, 42, 105},
        {"ReleaseSupplyChannels", 0, 42, 105},
        {"EcoRequirement", 0, 42, 105},
        {"GushReductionEucs", 0, 35, 35},
        {"TargetDrafts cols", 0, 21, 21},
        {"NodeStorage cols", 0, 38, 38},
    };
    for (const Shape& s : shapes) {
        EXPECT_EQ(rowsOf(sa, s.name), s.systemAnalysis) << s.name << " (system analysis)";
        EXPECT_EQ(rowsOf(rc, s.name), s.reconnaissance) << s.name << " (reconnaissance)";
    }
}

TEST(ModelSizing, ReconnaissanceChannelNumbersStayInside) {
    // node count + 9 (p - 1) + k for p = N and k = 8 is the highest reconnaissance number
    const int n = 10;
    Model m = sized(n, 37, true);
    // For 10 nodes this is 10 + 81 + 8 = 99, which must fit although MaxChannelNo is only 37.
    const int highest = n + 9 * (n - 1) + 8;
    EXPECT_EQ(highest, 10 * n - 1);
    EXPECT_LT(static_cast<std::size_t>(highest), m.ChannelMaxFlow.size());
    EXPECT_LT(static_cast<std::size_t>(highest), m.ChannelFlow.rows());
    // Touches the last month of the highest channel, the far corner that a bound one too small
    // would miss.
    m.ChannelFlow[highest][m.MonthCount] = 1.5;
    EXPECT_EQ(m.ChannelFlow[highest][m.MonthCount], 1.5);
}

TEST(ModelSizing, MoreMonthsKeepOldCellsAndZeroNewOnes) {
    Model m = sized(2, 4, false, 3);
    // Seven rows are 2 nodes plus 5 spare. Months stay below 100, so each value names its own
    // cell: 312 is row 3, month 12. A resize that shifted rows would be caught.
    for (int node = 0; node < 7; ++node)
        for (int month = 0; month <= 36; ++month) m.NodeNaturalInc[node][month] = node * 100 + month;
    m.NumYears = 4;
    m.MonthCount = 48;
    // Only the node arrays are sized again; the channel arrays still have their 37 columns.
    Initialisedatastructure1(m, 2);
    ASSERT_EQ(m.NodeNaturalInc.cols(), 49u);
    for (int node = 0; node < 7; ++node) {
        for (int month = 1; month <= 36; ++month) EXPECT_EQ(m.NodeNaturalInc[node][month], node * 100 + month);
        for (int month = 37; month <= 48; ++month) EXPECT_EQ(m.NodeNaturalInc[node][month], 0.0);
    }
}

TEST(ModelSizing, ReleaseTargetsClearedAndDiversionsZeroed) {
    Model m = sized(4, 6, false);
    // Fills the whole extent, 4 + 5 rows here and 6 + 5 in the next loop, so that the checks can
    // tell cleared cells from kept ones.
    for (int i = 0; i < 9; ++i) m.ReleaseTargetNode[i] = 7;
    for (int c = 0; c < 11; ++c) m.DiversionChannel[c] = 3;
    m.NodeNames[2] = "Dam B";
    Initialisedatastructure1(m, 4);
    Initialisedatastructure2(m, 6);
    for (int i = 0; i <= 5; ++i) EXPECT_EQ(m.ReleaseTargetNode[i], 0) << i;
    // Clearing stops at node count + 1 = 5; rows 6 to 8 must keep their 7.
    for (int i = 6; i < 9; ++i) EXPECT_EQ(m.ReleaseTargetNode[i], 7) << i;
    for (int c = 0; c < 11; ++c) EXPECT_EQ(m.DiversionChannel[c], 0) << c;
    EXPECT_EQ(m.NodeNames[2], "Dam B");
}

TEST(ModelSizing, OptionalArraysAreAlwaysSized) {
    const Model m = sized(3, 5, false, 2);
    EXPECT_EQ(m.AlluviumVolume.size(), 13u);
    EXPECT_EQ(m.UserGrowthYield.rows(), 8u);
    EXPECT_EQ(m.UserGrowthYield.cols(), 25u);
    // Row 7 and month 24 are the last cell of 8 rows by 25 columns. New user growth cells start at
    // 100, not at zero.
    EXPECT_EQ(m.UserGrowthYield(7, 24), 100.0);
    EXPECT_EQ(m.HistGrowthSeries[8].cols(), 3u);
    EXPECT_EQ(m.AcruTableWattle.dim2(), 100u);
    // Two years are far below the minimum of 100.
    EXPECT_EQ(m.YearFailures.dim2(), 100u);
}

TEST(ModelSizing, LongRunsWidenYearFailuresAndReturnChannels) {
    const Model m = sized(3, 40, false, 120);
    EXPECT_EQ(m.YearFailures.dim2(), 121u);
    // 40 + 1 columns, above the minimum of 15, so a node can list every channel of the network.
    EXPECT_GE(m.NodeReturnChannels.cols(), 41u);
}

}  // namespace
}  // namespace vorta
