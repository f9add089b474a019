#include "vorta/model/downstream_nodes.h"

#include <vector>

#include "vorta/model/model.h"

namespace vorta {

namespace {

// The node a channel leads to, 0 when it leads out of the network or is no channel.
int toNode(const Model& m, int channel) {
    if (channel <= 0 || channel >= static_cast<int>(m.ChannelRecord.rows())) return 0;
    const int to = m.ChannelRecord[channel][3];
    return to >= 1 && to <= m.NodeCount ? to : 0;
}

}  // namespace

void BuildDownstreamNodes(Model& m) {
    // An empty slot holds channel 0, which leads nowhere.
    for (std::size_t k = 0; k < m.ChannelRecord.cols(); ++k) m.ChannelRecord[0][static_cast<std::ptrdiff_t>(k)] = 0;
    m.DownstreamNodes.fill(0);

    std::vector<int> queue;
    for (int j = 1; j <= m.NodeCount; ++j) {
        // Breadth first over every outflow slot: each node is visited once, so cycles end.
        queue.assign(1, j);
        for (std::size_t head = 0; head < queue.size(); ++head) {
            const int from = queue[head];
            for (int slot = 1; slot <= 8; ++slot) {
                const int t = toNode(m, m.NodeOutChannels[from][slot]);
                if (t == 0 || m.DownstreamNodes[j][t] != 0) continue;
                m.DownstreamNodes[j][t] = t;
                queue.push_back(t);
            }
        }
    }
}

}  // namespace vorta
