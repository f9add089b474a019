#pragma once
// Network numbers as the planning files give them, and the planning readers' stop.

#include <string>

namespace yorn {

struct EngineState;

// Reservoir index of an external node number, 0 when the node is no reservoir.
int reservoirOf(const EngineState& s, int node);
// Internal index of an external channel number, 0 when the network has no such channel.
int channelIndex(const EngineState& s, int channel);
// Demand centre whose channel this is, 0 for none.
int demandCentreOf(const EngineState& s, int channel);

// The three lines of a bad planning number (heading, reason, label with the number), then the stop.
[[noreturn]] void planningStop(const std::string& heading, const std::string& reason, const std::string& label,
                               int number);

}  // namespace yorn
