/*
 * Checks penaltyShape against a table of cost lists, among them a list that never turns, a single
 * segment and a pair of equal costs.
 */
#include "yorn/engine/channel_file.h"

#include <gtest/gtest.h>

#include <vector>

namespace yorn {
namespace {

TEST(PenaltyShape, ZeroCostSegmentAndDirectionsFromTheCosts) {
    struct Case {
        std::vector<double> costs;  // 1-based
        int zeroArc;
        std::vector<int> direction;
    } cases[] = {
        {{0, 50, 10, 0, 20}, 3, {0, 1, 1, 1, -1}},
        {{0, 10, 20}, 1, {0, 1, -1}},
        {{0, 30, 20, 10}, 1, {0, 1, 1, 1}},
        {{0, 0}, 1, {0, 1}},
        {{0, 5, 5}, 1, {0, 1, -1}},  // an equal cost does not fall
    };
    for (const Case& c : cases) {
        // The leading 0 of each list fills the unused index 0, so the segment count is one less
        // than the size.
        const int n = static_cast<int>(c.costs.size()) - 1;
        int zero = 0, direction[6] = {};
        penaltyShape(c.costs.data(), n, zero, direction);
        EXPECT_EQ(zero, c.zeroArc);
        for (int k = 1; k <= n; ++k) EXPECT_EQ(direction[k], c.direction[static_cast<std::size_t>(k)]) << k;
    }
}

}  // namespace
}  // namespace yorn
