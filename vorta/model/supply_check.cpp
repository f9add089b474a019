/*
 * Walks the listed channels and their five supply slots, empties each slot whose node is neither
 * the channel's from node nor upstream of it, and lists those slots in the error window. The
 * upstream test only reads DownstreamNodes, so that table must match the current network before
 * the call.
 */
#include "vorta/model/supply_check.h"

#include "vorta/model/model.h"
#include "vorta/model/scenario_tables.h"
#include "vorta/platform/ui.h"

namespace vorta {

namespace {

// Whether node n lies upstream of node a; a node outside the network lies upstream of nothing.
bool upstreamOf(const Model& m, int n, int a) {
    // Nodes count from 1. Node 5 in a four-node network fails here, so its slot is emptied as
    // well.
    if (n < 1 || n > m.NodeCount || a < 1 || a > m.NodeCount) return false;
    return m.DownstreamNodes[n][a] != 0;
}

}  // namespace

void CheckSupplyConnectivity(Model& m, DataModule& tables, Ui& ui, TformOpsError& window) {
    window.Headings = {"Channel", "Node from which channel CANNOT be supplied"};
    window.Rows.clear();
    for (int p = 1; p <= m.ChannelListCount; ++p) {
        const int c = m.ChannelList[p];
        const int a = m.ChannelRecord[c][2];
        for (int s = 1; s <= 5; ++s) {
            const int n = m.SupplyNode[c][s];
            if (n == 0 || n == a || upstreamOf(m, n, a)) continue;
            window.Rows.push_back({c, n});
            // Only the two node numbers are zeroed; the slot's SupplyNodeType keeps its value.
            m.SupplyNode[c][s] = 0;
            m.SupplyControlNode[c][s] = 0;
        }
    }
    if (!window.Rows.empty()) ui.runModal(TformOpsError::WindowName);
    WriteReleasesDB(m, tables);
}

}  // namespace vorta
