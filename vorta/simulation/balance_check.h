#pragma once
// Test check shared by the simulation tests: the water balance of every node and month of the
// last pass.

#include <gtest/gtest.h>

#include <set>

#include "vorta/model/model.h"

namespace vorta {

// S[i-1] + inflow = S[i] + the flows of the eight slots + reserve release - net evaporation.
inline void expectBalance(const Model& m, const char* variant) {
    for (int j = 1; j <= m.NodeCount; ++j) {
        for (int i = 1; i <= m.MonthCount; ++i) {
            std::set<int> channels;
            for (int k = 1; k <= 8; ++k)
                if (m.NodeOutChannels(j, k) > 0) channels.insert(m.NodeOutChannels(j, k));
            double out = 0.0;
            for (int c : channels) out += m.ChannelFlow(c, i);
            // a dam that starts this month starts from its start storage
            const bool starts = (m.ResOp || m.Planning) && i == m.NodeStartMonthIndex[j];
            const double before = starts ? m.NodeStartStorage[j] : m.NodeStorage(j, i - 1);
            const double in = before + m.NodeTotalInflow(j, i);
            const double kept = m.NodeStorage(j, i) + out + m.EcoRelease(j, i) - m.NodeNetEvaporation(j, i);
            ASSERT_NEAR(in, kept, 1e-9) << variant << ": node " << j << ", month " << i;
        }
    }
}

}  // namespace vorta
