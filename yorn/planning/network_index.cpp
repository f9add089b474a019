/*
 * Turns the node and channel numbers of the planning files into indexes of the network tables,
 * with 0 standing for no match.
 */
#include "yorn/planning/network_index.h"

#include "yorn/engine/network_messages.h"
#include "yorn/engine/state.h"
#include "yorn/io/run_stop.h"

namespace yorn {

int reservoirOf(const EngineState& s, int node) {
    const Com03& c = s.com03;
    if (node <= 0 || static_cast<std::size_t>(node) >= c.nodeLookup.size()) return 0;
    const int internal = c.nodeLookup[node];
    // A node can have an internal index and still be no reservoir; an index above reservoirCount
    // gives 0.
    return internal >= 1 && internal <= c.reservoirCount ? internal : 0;
}

int channelIndex(const EngineState& s, int channel) {
    const Array1<int>& lookup = s.com04.lookup;
    if (channel <= 0 || static_cast<std::size_t>(channel) >= lookup.size()) return 0;
    const int k = lookup[channel];
    return k >= 1 && k <= s.com04.channelCount ? k : 0;
}

int demandCentreOf(const EngineState& s, int channel) {
    // If two centres share a channel, the lower-numbered one is returned.
    for (int k = 1; k <= s.demdsi.count; ++k)
        if (s.demdsi.channel[k] == channel) return k;
    return 0;
}

void planningStop(const std::string& heading, const std::string& reason, const std::string& label, int number) {
    std::string last = msg({label, number});
    last.pop_back();
    throw RunStop({heading, reason, last});
}

}  // namespace yorn
