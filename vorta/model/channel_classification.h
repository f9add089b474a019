#pragma once
// Channel types and the lists of channels by type that readers, editors and the
// simulation walk. One table serves both directions: from the codes of the scenario
// file (ClassifyChannels) and from the type numbers the channel editor sets
// (ReclassifyChannels).

#include <span>
#include <string_view>

namespace vorta {

struct Model;

// What classifying a channel of a type does beyond setting its number and description.
enum ChannelEffect : unsigned {
    NoEffect = 0,
    HasSeriesFile = 1u << 0,  // ChannelHasSeriesFile set
    ToNode = 1u << 1,         // ChannelToNode = to node
    ReleaseToDemand = 1u << 2,
    Spill = 1u << 3,
    Yield = 1u << 4,
    DamRelease = 1u << 5,
    Diversion = 1u << 6,
    ModelledIrrigation = 1u << 7,
};

struct ChannelType {
    std::string_view code;
    int number;
    std::string_view description;
    bool supplied;  // appended to ChannelList
    unsigned effects;
};

// The 22 types in table order (number k at position k - 1).
std::span<const ChannelType> channelTypes();
// nullptr when no row has this code (codes compare exactly) or this number.
const ChannelType* channelTypeByCode(std::string_view code);
const ChannelType* channelTypeByNumber(int number);

// Classifies the channels ChannelRecord[j][1], j = 1..Bound, from their type codes.
void ClassifyChannels(Model& m, int Bound);
// The same from ChannelTypeNo for j = 1..MaxChannelNo; target drafts are kept.
void ReclassifyChannels(Model& m);

}  // namespace vorta
