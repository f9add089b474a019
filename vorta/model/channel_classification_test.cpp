/*
 * Checks channel classification on small models built in memory, from codes, from numbers and in
 * sequences of both. Most cases build a model, add channels with their codes, run one of the two
 * classifiers and compare lists, counters and per-channel fields. A model holding one channel of
 * every type serves both directions, so a single set of expectations shows that they agree. The
 * remaining cases cover gaps, unknown types, target drafts and channels whose type changes.
 */
#include "vorta/model/channel_classification.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "vorta/model/model.h"

namespace vorta {
namespace {

// A model of `nodes` nodes and channel numbers 1..maxChannel, each channel from node 1 to node 2.
Model makeModel(int nodes, int maxChannel) {
    Model m;
    m.NodeCount = nodes;
    m.MaxChannelNo = maxChannel;
    m.ChannelCount = maxChannel;
    Initialisedatastructure1(m, nodes);
    Initialisedatastructure2(m, maxChannel);
    return m;
}

// The row index equals the channel number, so a row that is never added keeps 0 in column 1 and
// counts as a gap. Only the code is set here; a test that reclassifies has to see to ChannelTypeNo
// itself.
void addChannel(Model& m, int c, const std::string& code, int from, int to) {
    m.ChannelRecord[c][1] = c;
    m.ChannelRecord[c][2] = from;
    m.ChannelRecord[c][3] = to;
    m.ChannelTypeCodes[c] = code;
}

// Copies slots 1..count and leaves out slot 0 and whatever lies behind the counter, neither of
// which belongs to the list.
std::vector<int> list(const Array1<int>& a, int count) {
    std::vector<int> v;
    for (int k = 1; k <= count; ++k) v.push_back(a[k]);
    return v;
}

// Channel k of type k, k = 1..22, all from node 1 to node 2.
Model everyType() {
    // Channel number and type number coincide, so the channel lists expected below can be read as
    // lists of type numbers.
    Model m = makeModel(3, 22);
    for (const ChannelType& t : channelTypes()) addChannel(m, t.number, std::string(t.code), 1, 2);
    return m;
}

void expectEveryTypeLists(const Model& m) {
    // 22 types less the seven that are not supplied (8, 9, 10, 16, 17, 20 and 21) leave 15.
    EXPECT_EQ(m.ChannelListCount, 15);
    EXPECT_EQ(list(m.ChannelList, m.ChannelListCount),
              (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 11, 12, 13, 14, 15, 18, 19, 22}));
    EXPECT_EQ(m.ReleaseChannelCount, 1);
    EXPECT_EQ(m.ReleaseChannels[1], 8);
    EXPECT_EQ(m.ReleaseOrderChannels[1], 8);
    EXPECT_EQ(m.DamReleaseChannelCount, 1);
    EXPECT_EQ(m.DamReleaseChannels[1], 16);
    EXPECT_EQ(m.DamReleaseIndex[16], 1);
    EXPECT_EQ(m.YieldChannelCount, 1);
    EXPECT_EQ(m.DiversionChannelCount, 1);
    EXPECT_EQ(m.ModelledIrrChannelCount, 1);
    EXPECT_EQ(m.ReleaseTargetNode[1], 2);
    // Channel 9 is the SPL channel; it lands in slot 8 of its from node although nothing put it in
    // an outflow slot.
    EXPECT_EQ(m.NodeOutChannels[1][8], 9);
    // Written out rather than derived from the effects column, so that an accidental change to the
    // table makes the test fail.
    const std::vector<int> series{1, 2, 3, 4, 5, 6, 12, 14, 15, 18, 19};
    const std::vector<int> toNode{6, 7, 12};
    for (int c = 1; c <= 22; ++c) {
        SCOPED_TRACE(c);
        const ChannelType* t = channelTypeByNumber(c);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(m.ChannelTypeNo[c], c);
        EXPECT_EQ(m.ChannelTypeCodes[c], std::string(t->code));
        EXPECT_EQ(m.ChannelTypeName[c], std::string(t->description));
        EXPECT_EQ(bool(m.ChannelHasSeriesFile[c]), std::find(series.begin(), series.end(), c) != series.end());
        const bool delivers = std::find(toNode.begin(), toNode.end(), c) != toNode.end();
        EXPECT_EQ(m.ChannelToNode[c], delivers ? 2 : 0);
    }
    EXPECT_EQ(m.ChannelTypeName[7], "EWR_TimeSeries");
    EXPECT_EQ(m.ChannelTypeName[13], "Undefined");
    EXPECT_EQ(m.ChannelTypeName[21], "Loss (Fixed)");
}

TEST(ChannelClassification, TableHoldsEachNumberAtItsPlace) {
    ASSERT_EQ(channelTypes().size(), 22u);
    for (const ChannelType& t : channelTypes()) {
        // Compares addresses, not contents: both lookups have to return the very row that
        // channelTypes() exposes.
        EXPECT_EQ(channelTypeByNumber(t.number), &t);
        EXPECT_EQ(channelTypeByCode(t.code), &t);
        EXPECT_EQ(t.code.size(), 3u);
        EXPECT_LE(t.description.size(), 20u);
    }
    EXPECT_EQ(channelTypeByCode("rur"), nullptr);  // codes compare exactly
    EXPECT_EQ(channelTypeByNumber(0), nullptr);
    EXPECT_EQ(channelTypeByNumber(23), nullptr);
}

TEST(ChannelClassification, EveryTypeFromCodes) {
    Model m = everyType();
    ClassifyChannels(m, m.MaxChannelNo);
    expectEveryTypeLists(m);
}

TEST(ChannelClassification, ReclassifyFromNumbersGivesTheSame) {
    Model m = everyType();
    // The codes from everyType are overwritten, which leaves the numbers as the only input; the
    // shared check then also proves that the codes are written back.
    for (int c = 1; c <= 22; ++c) {
        m.ChannelTypeNo[c] = c;
        m.ChannelTypeCodes[c] = "";
    }
    ReclassifyChannels(m);
    expectEveryTypeLists(m);
    // And again on its own output: counts start from zero every time.
    ReclassifyChannels(m);
    expectEveryTypeLists(m);
}

TEST(ChannelClassification, ReleasesSpillsAndGaps) {
    Model m = makeModel(3, 12);
    // Both releases leave node 2, channel 6 for node 3 and channel 9 for node 1, so they compete
    // for the single target of that node.
    addChannel(m, 6, "REL", 2, 3);
    addChannel(m, 9, "REL", 2, 1);
    addChannel(m, 4, "SPL", 2, 3);
    m.NodeOutChannels[2][3] = 4;  // drawn in outflow slot 3
    addChannel(m, 11, "RUR", 1, 0);
    // channels 1-3, 5, 7, 8, 10, 12 are gaps
    ClassifyChannels(m, m.MaxChannelNo);
    EXPECT_EQ(m.ReleaseTargetNode[2], 1);  // the higher channel number wins
    // List order follows the rows of ChannelRecord, hence ascending channel numbers, not the order
    // of the addChannel calls.
    EXPECT_EQ(list(m.ReleaseChannels, m.ReleaseChannelCount), (std::vector<int>{6, 9}));
    EXPECT_EQ(list(m.ReleaseOrderChannels, m.ReleaseChannelCount), (std::vector<int>{6, 9}));
    // The spill channel is entered in slot 8 even though it was drawn in slot 3.
    EXPECT_EQ(m.NodeOutChannels[2][8], 4);
    // REL and SPL are not supplied types, which leaves RUR as the only entry.
    EXPECT_EQ(list(m.ChannelList, m.ChannelListCount), (std::vector<int>{11}));
    EXPECT_EQ(m.ChannelTypeNo[5], 0);
}

TEST(ChannelClassification, UnknownCodeChangesNothing) {
    Model m = makeModel(2, 3);
    addChannel(m, 1, "RUR", 1, 0);
    addChannel(m, 2, "XYZ", 1, 0);
    // Values that classification would not produce for this channel, so that a field left alone
    // can be told from one that was reset.
    m.ChannelTypeNo[2] = 4;
    m.ChannelTypeName[2] = "kept";
    ClassifyChannels(m, m.MaxChannelNo);
    EXPECT_EQ(m.ChannelTypeNo[2], 4);
    EXPECT_EQ(m.ChannelTypeName[2], "kept");
    EXPECT_EQ(m.ChannelTypeCodes[2], "XYZ");
    EXPECT_EQ(list(m.ChannelList, m.ChannelListCount), (std::vector<int>{1}));
    EXPECT_FALSE(m.ChannelHasSeriesFile[2]);
    // An unknown type number leaves the code as it is too.
    m.ChannelTypeNo[2] = 99;
    m.ChannelTypeNo[1] = 1;
    ReclassifyChannels(m);
    EXPECT_EQ(m.ChannelTypeCodes[2], "XYZ");
    // 99 lies outside 1..22, so channel 2 is passed over and only channel 1 is counted again.
    EXPECT_EQ(m.ChannelListCount, 1);
}

TEST(ChannelClassification, TargetDraftKeptOnlyByReclassify) {
    Model m = makeModel(2, 5);
    addChannel(m, 5, "YLD", 1, 0);
    m.ChannelScenario[5] = 12.0;
    ClassifyChannels(m, m.MaxChannelNo);
    EXPECT_EQ(m.ChannelTargetDraft[5], 12.0);
    EXPECT_EQ(m.YieldChannelCount, 1);

    m.ChannelTypeNo[5] = 1;  // retyped RUR by the channel editor
    ReclassifyChannels(m);
    EXPECT_EQ(m.ChannelTypeCodes[5], "RUR");
    // applyType touches the draft only for YLD, so 12.0 outlives the change to RUR, while the
    // yield counter restarts at zero and finds no channel to count.
    EXPECT_EQ(m.ChannelTargetDraft[5], 12.0);
    EXPECT_EQ(m.YieldChannelCount, 0);

    ClassifyChannels(m, m.MaxChannelNo);
    // The code is now RUR: ClassifyChannels zeroes all drafts first and no YLD channel is left to
    // fill this one.
    EXPECT_EQ(m.ChannelTargetDraft[5], 0.0);
}

TEST(ChannelClassification, RetypedChannelDropsItsOldFlags) {
    Model m = makeModel(3, 2);
    // TRA sets both the series flag and the delivery node and INP sets neither, so both have to be
    // actively cleared on the change.
    addChannel(m, 1, "TRA", 1, 2);
    ClassifyChannels(m, m.MaxChannelNo);
    EXPECT_TRUE(m.ChannelHasSeriesFile[1]);
    EXPECT_EQ(m.ChannelToNode[1], 2);
    m.ChannelTypeNo[1] = 10;  // INP
    ReclassifyChannels(m);
    EXPECT_FALSE(m.ChannelHasSeriesFile[1]);
    EXPECT_EQ(m.ChannelToNode[1], 0);
    EXPECT_EQ(m.ChannelListCount, 0);
}

}  // namespace
}  // namespace vorta
