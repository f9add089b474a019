#pragma once
// Test fixture: the two-reservoir month of the channel-group tests, built in code.
//
// Reservoirs R1 and R2 (internal nodes 1 and 2) on one list of levels; four zones split at 2
// (zone levels 120, 110, 105, 100; costs 1000, -10, 20, 100; priority 1.0); every zone row type,
// range and limit as given. Channels, one zero-cost segment each: 1 source -> R1 and 2 source -> R2
// fixed at each one's storage above 110 m, 3 the link R1 -> R2, 4 the spill R2 -> sink. 30 days.
// Other channels and junctions (nodes 3, 4, ...) may take the place of 3 and 4: each gets the
// link's bound, or no limit when it ends at the sink.

#include <array>
#include <vector>

#include "yorn/engine/network_test_support.h"
#include "yorn/engine/state.h"

namespace yorn::testing {

struct TwoReservoirMonth {
    static constexpr double seconds = 30.0 * 24 * 3600;
    static double rate(double millionM3) { return millionM3 * 1.0E6 / seconds; }

    using Links = std::vector<std::array<int, 3>>;  // channel, up node, down node (external)

    // Levels and the volumes of R1 and R2 at them (110 m the second level); start levels; the
    // link's month bound b1.
    TwoReservoirMonth(EngineState& state, std::vector<double> levels, std::vector<double> volume1,
                      std::vector<double> volume2, double start1, double start2, double linkBound,
                      int type = 1, int range = 1, int limit = 1, Links links = {{3, 1, 2}, {4, 2, 0}},
                      int junctions = 0)
        : s(state), b(state) {
        b.penalty(1, {0.0});
        r1 = b.reservoir(1, levels, volume1);
        r2 = b.reservoir(2, levels, volume2);
        b.zones({1000, -10, 20, 100}, 2, type);
        Com15& z = s.com15;
        z.zoneRange = Array1<int>(5);
        z.zoneLimit = Array1<int>(5);
        z.sequence = Array1<int>(5);
        for (int j = 1; j <= 4; ++j) {
            z.zoneRange[j] = range;
            z.zoneLimit[j] = limit;
            z.sequence[j] = j <= 2 ? 3 - j : j;
        }
        s.com03.firstArea = Array1<double>(NetworkBuilder::rows);
        for (int r : {r1, r2}) {
            s.com03.storagePriority[r] = 1.0;
            Com03& c = s.com03;
            // Area of a point: the rise of volume per metre to the next point, the last continued.
            const int np = c.points[r];
            auto rise = [&](int k) { return c.elevation(r, k + 1) - c.elevation(r, k); };
            for (int k = 1; k < np; ++k) c.area(r, k) = (c.volume(r, k + 1) - c.volume(r, k)) / rise(k);
            c.area(r, np) =
                c.area(r, np - 1) + (c.area(r, np - 1) - c.area(r, np - 2)) / rise(np - 2) * rise(np - 1);
            c.firstArea[r] = c.area(r, 1);
        }
        for (int j = 1; j <= junctions; ++j) b.node(2 + j);
        b.channel(1, 0, 1, 1);
        b.channel(2, 0, 2, 1);
        for (const auto& l : links) b.channel(l[0], l[1], l[2], 1);
        b.finish(30);
        b.zoneLevels(r1, {120, 110, 105, 100});
        b.zoneLevels(r2, {120, 110, 105, 100});
        b.level(r1, start1);
        b.level(r2, start2);
        const double above1 = volumeAt(r1, start1) - volume1[1], above2 = volumeAt(r2, start2) - volume2[1];
        b.bounds(1, {rate(above1), rate(above1)});
        b.bounds(2, {rate(above2), rate(above2)});
        for (const auto& l : links) b.bounds(l[0], {l[2] == 0 ? NetworkBuilder::unlimited() : linkBound});
    }

    double volumeAt(int r, double level) const {
        const Com03& c = s.com03;
        for (int k = 1; k < c.points[r]; ++k)
            if (level <= c.elevation(r, k + 1))
                return c.volume(r, k) + (level - c.elevation(r, k)) * (c.volume(r, k + 1) - c.volume(r, k)) /
                                            (c.elevation(r, k + 1) - c.elevation(r, k));
        return c.volume(r, c.points[r]);
    }
    int zoneArc(int r, int zone) const { return s.com04.reservoirBase + (r - 1) * s.com15.zoneCount + zone; }
    int link() const { return b.internal(3); }
    int spill() const { return b.internal(4); }

    EngineState& s;
    NetworkBuilder b;
    int r1 = 0, r2 = 0;
};

}  // namespace yorn::testing
