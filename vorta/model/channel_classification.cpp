/*
 * Turns the type of each channel, given as a code or as a number, into the per-channel fields,
 * counters and 1-based channel lists of the Model. Both entry points zero the counters, walk the
 * rows of ChannelRecord and hand each channel of a known type to applyType, which takes its
 * instructions from one constant table. Lists are refilled from slot 1 without clearing what lies
 * behind, so a list is valid only up to its counter.
 */
#include "vorta/model/channel_classification.h"

#include <array>
#include <string>

#include "vorta/model/model.h"

namespace vorta {

namespace {

constexpr unsigned kSeries = HasSeriesFile;

// Row order matters: channelTypeByNumber indexes by number - 1, so a new type goes at the end with
// the next number. The fourth column alone decides entry into ChannelList; ECO is listed there
// though it has no series file.
constexpr std::array<ChannelType, 22> kTypes{{
    {"RUR", 1, "Rural", true, kSeries},
    {"STR", 2, "Strategic", true, kSeries},
    {"IND", 3, "Industrial", true, kSeries},
    {"URB", 4, "Urban", true, kSeries},
    {"IRR", 5, "Irrigation TS", true, kSeries},
    {"TRA", 6, "Transfer", true, kSeries | ToNode},
    {"ECO", 7, "EWR_TimeSeries", true, ToNode},
    {"REL", 8, "Release to Demand", false, ReleaseToDemand},
    {"SPL", 9, "Spill channel", false, Spill},
    {"INP", 10, "Transfer in/Decant", false, NoEffect},
    {"YLD", 11, "Yield", true, Yield},
    {"COM", 12, "Compensation", true, kSeries | ToNode},
    {"NEW", 13, "Undefined", true, NoEffect},
    {"MIN", 14, "Mining", true, kSeries},
    {"PMP", 15, "Pumping", true, kSeries},
    {"RL2", 16, "Release to Dams", false, DamRelease},
    {"RL3", 17, "Release to Reserve", false, NoEffect},
    {"DIV", 18, "Diversion", true, kSeries | Diversion},
    {"IR2", 19, "Irr Modeled", true, kSeries | ModelledIrrigation},
    {"LO1", 20, "Loss (%)", false, NoEffect},
    {"LO2", 21, "Loss (Fixed)", false, NoEffect},
    {"PRO", 22, "Proportional Div", true, NoEffect},
}};

// Has to run before the first applyType of a pass, which appends behind the current counts;
// otherwise a second pass would list the channels twice.
void resetCounts(Model& m) {
    m.ChannelListCount = 0;
    m.ReleaseChannelCount = 0;
    m.DamReleaseChannelCount = 0;
    m.YieldChannelCount = 0;
    m.ModelledIrrChannelCount = 0;
    m.DiversionChannelCount = 0;
}

// Number, description, lists and further effects of one channel of a known type.
void applyType(Model& m, int c, const ChannelType& type) {
    const int from = m.ChannelRecord[c][2];
    const int to = m.ChannelRecord[c][3];
    m.ChannelTypeNo[c] = type.number;
    m.ChannelTypeName[c] = std::string(type.description);
    // The flags follow the type: a channel retyped away from a demand type must not
    // keep asking for a series file or delivering to its old node.
    m.ChannelHasSeriesFile[c] = (type.effects & HasSeriesFile) != 0;
    m.ChannelToNode[c] = (type.effects & ToNode) != 0 ? to : 0;
    if (type.supplied) m.ChannelList[++m.ChannelListCount] = c;
    if (type.effects & ReleaseToDemand) {
        ++m.ReleaseChannelCount;
        m.ReleaseChannels[m.ReleaseChannelCount] = c;
        m.ReleaseOrderChannels[m.ReleaseChannelCount] = c;
        // One target per from node: of several release channels leaving a node, the one classified
        // last stays.
        m.ReleaseTargetNode[from] = to;
    }
    if (type.effects & Spill) m.NodeOutChannels[from][8] = c;
    if (type.effects & Yield) {
        // This runs on both paths, so reclassifying also refreshes the draft of a channel that is
        // YLD; only other types keep theirs.
        m.ChannelTargetDraft[c] = m.ChannelScenario[c];
        ++m.YieldChannelCount;
    }
    if (type.effects & DamRelease) {
        ++m.DamReleaseChannelCount;
        m.DamReleaseChannels[m.DamReleaseChannelCount] = c;
        // The way back from channel to list position: DamReleaseChannels[DamReleaseIndex[c]] is c.
        m.DamReleaseIndex[c] = m.DamReleaseChannelCount;
    }
    if (type.effects & Diversion) ++m.DiversionChannelCount;
    if (type.effects & ModelledIrrigation) ++m.ModelledIrrChannelCount;
}

}  // namespace

std::span<const ChannelType> channelTypes() { return kTypes; }

const ChannelType* channelTypeByCode(std::string_view code) {
    for (const ChannelType& t : kTypes)
        if (t.code == code) return &t;
    return nullptr;
}

const ChannelType* channelTypeByNumber(int number) {
    if (number < 1 || number > static_cast<int>(kTypes.size())) return nullptr;
    return &kTypes[static_cast<std::size_t>(number - 1)];
}

void ClassifyChannels(Model& m, int Bound) {
    resetCounts(m);
    // Has to come before the loop, where applyType fills in the drafts of the YLD channels.
    for (int c = 1; c <= m.MaxChannelNo; ++c) m.ChannelTargetDraft[c] = 0.0;
    for (int j = 1; j <= Bound; ++j) {
        const int c = m.ChannelRecord[j][1];
        if (c == 0) continue;  // a gap in the numbering
        // A channel with an unknown code keeps its number, name and flags and enters no list.
        if (const ChannelType* type = channelTypeByCode(m.ChannelTypeCodes[c])) applyType(m, c, *type);
    }
}

void ReclassifyChannels(Model& m) {
    resetCounts(m);
    for (int j = 1; j <= m.MaxChannelNo; ++j) {
        const int c = m.ChannelRecord[j][1];
        if (c == 0) continue;
        if (const ChannelType* type = channelTypeByNumber(m.ChannelTypeNo[c])) {
            // Written back so that a later ClassifyChannels, which reads only codes, arrives at
            // the same type.
            m.ChannelTypeCodes[c] = std::string(type->code);
            applyType(m, c, *type);
        }
    }
}

}  // namespace vorta
