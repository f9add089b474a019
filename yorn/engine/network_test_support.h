#pragma once
// Test fixture: a network built in code, block by block as the network readers leave it, so
// an engine test can name its reservoirs, zones, channels and structures and call any step.
//
//   NetworkBuilder b(state);
//   b.penalty(1, {0.0});
//   int r = b.reservoir(1, {100, 110, 120}, {0, 10, 30});
//   b.channel(1, 0, 1, 1);            // from the source into node 1
//   b.finish(30);                      // numbering, adjacency, month arrays
//   b.bounds(1, {5, 5});

#include <initializer_list>
#include <string>
#include <vector>

#include "yorn/engine/arc_network.h"
#include "yorn/engine/channel_file.h"
#include "yorn/engine/network_numbering.h"
#include "yorn/engine/network_solution.h"
#include "yorn/engine/node_geometry.h"
#include "yorn/engine/real4.h"
#include "yorn/engine/reservoir_file.h"
#include "yorn/engine/state.h"
#include "yorn/io/run_stop.h"

namespace yorn::testing {

// The first line of the stop the month's solution raises, or "no stop".
inline std::string solutionStop(EngineState& s) {
    try {
        rssolv(s);
    } catch (const RunStop& e) {
        return e.lines().front();
    }
    return "no stop";
}

class NetworkBuilder {
public:
    static constexpr int rows = 21;  // nodes and channels a fixture may use

    explicit NetworkBuilder(EngineState& s) : s_(s) {
        Com03& c = s.com03;
        for (Array1<int>* a : {&c.present, &c.policy, &c.points, &c.zoneArcActive, &c.zoneInteger, &c.reportFlag})
            *a = Array1<int>(rows);
        for (Array1<double>* a : {&c.fullSupplyLevel, &c.deadLevel, &c.zeroLevel, &c.storagePriority, &c.firstArea})
            *a = Array1<double>(rows);
        c.name = Array1<std::string>(rows);
        c.nodeNumber = Array1<int>(rows);
        c.nodeLookup = Array1<int>(maxNodeNumber + 1);
        for (Array2<double>* a : {&c.elevation, &c.volume, &c.area}) *a = Array2<double>(rows, 16);
        s.com15.zoneCount = 0;
        s.com21.balmode = 1;
        s.com14 = Com14{};
        s.com14.curvePoints = Array1<int>(31);
        s.com14.curveElevation = Array2<double>(31, 11);
        s.com14.curveDischarge = Array2<double>(31, 11);
        s.div12.headDifference = Array2<double>(31, 11);
        s.div12.inflow = Array2<double>(31, 11);
        s.div12.flow = Array3<double>(31, 11, 11);
    }

    // A storage reservoir (they come first), zone 1 active, full supply at its top point, its
    // areas derived from the curve as the reservoir reader derives them.
    int reservoir(int number, std::vector<double> elevations, std::vector<double> volumes) {
        const int i = node(number);
        Com03& c = s_.com03;
        ++c.reservoirCount;
        c.points[i] = static_cast<int>(elevations.size());
        for (std::size_t j = 0; j < elevations.size(); ++j) {
            c.elevation(i, static_cast<int>(j) + 1) = elevations[j];
            c.volume(i, static_cast<int>(j) + 1) = volumes[j];
        }
        c.policy[i] = 1;
        c.zoneArcActive[i] = 1;
        c.present[i] = 1;
        c.fullSupplyLevel[i] = elevations.back();
        c.deadLevel[i] = elevations.front();
        c.zeroLevel[i] = elevations.front();
        surfaceAreas(s_, i);
        return i;
    }
    // A node of f02.dat without a curve.
    int node(int number) {
        Com03& c = s_.com03;
        const int i = ++c.nodeCount;
        c.nodeLookup[number] = i;
        c.nodeNumber[i] = number;
        c.name[i] = "NODE " + std::to_string(number);
        return i;
    }
    void penalty(int number, std::vector<double> costs) {
        Com04& c = s_.com04;
        const auto n = static_cast<std::size_t>(number) + 1;
        if (c.segmentCount.size() < n) {
            c.segmentCount.resize(n);
            c.zeroArc.resize(n);
            c.direction.resize(n, 6);
            s_.comr4.cost.resize(n, 6);
        }
        double cost[6] = {};
        for (std::size_t j = 0; j < costs.size(); ++j) cost[j + 1] = costs[j];
        int direction[6] = {};
        c.segmentCount[number] = static_cast<int>(costs.size());
        penaltyShape(cost, c.segmentCount[number], c.zeroArc[number], direction);
        for (int j = 1; j <= 5; ++j) {
            c.direction(number, j) = direction[j];
            s_.comr4.cost(number, j) = cost[j];
        }
        ++c.structureCount;
    }
    // External numbers; node 0 is the source upstream and the sink downstream.
    void channel(int number, int up, int down, int penalty) { enterChannel(s_, number, up, down, penalty); }

    // Zones of policy 1: their costs; the split zone; all of one type, range 1 and limit 1.
    void zones(std::vector<double> costs, int split, int type = 1) {
        Com15& z = s_.com15;
        z.zoneCount = static_cast<int>(costs.size());
        z.splitZone = split;
        z.cost = Array2<double>(costs.size() + 1, 21);
        for (Array1<int>* a : {&z.zoneType, &z.zoneRange, &z.zoneLimit, &z.sequence}) *a = Array1<int>(costs.size() + 1);
        for (int k = 1; k <= z.zoneCount; ++k) {
            z.cost(k, 1) = costs[static_cast<std::size_t>(k - 1)];
            z.zoneType[k] = type;
            z.zoneRange[k] = 1;
            z.zoneLimit[k] = 1;
            z.sequence[k] = k <= split ? split + 1 - k : k;
        }
        s_.com21.balmode = type == 3 ? 3 : 1;
    }

    // A control structure on an external channel between two external nodes (0 = none).
    int structure(int channel, int up, int down, int type, double sill, double stopLog, double coefficient,
                  double length, std::vector<double> xs = {}, std::vector<double> ys = {}) {
        Com14& c = s_.com14;
        const int k = ++c.count;
        const auto n = static_cast<std::size_t>(k) + 1;
        for (Array1<int>* a : {&c.channel, &c.upstream, &c.downstream, &c.points, &c.type, &c.curve, &c.curve2})
            a->resize(n);
        for (Array1<double>* a : {&c.sill, &c.stopLog, &c.coefficient, &c.length}) a->resize(n);
        c.channel[k] = channel;
        c.upstream[k] = up;
        c.downstream[k] = down;
        c.type[k] = type;
        c.sill[k] = sill;
        c.stopLog[k] = stopLog;
        c.coefficient[k] = coefficient;
        c.length[k] = length;
        if (!xs.empty() || type == 12) c.curve[k] = curve(xs, ys);
        c.points[k] = static_cast<int>(xs.size());
        return k;
    }
    int curve(const std::vector<double>& xs, const std::vector<double>& ys) {
        Com14& c = s_.com14;
        const int id = ++c.curveCount;
        c.curvePoints[id] = static_cast<int>(xs.size());
        for (std::size_t j = 0; j < xs.size(); ++j) {
            c.curveElevation(id, static_cast<int>(j) + 1) = xs[j];
            c.curveDischarge(id, static_cast<int>(j) + 1) = ys[j];
        }
        return id;
    }

    // Numbering, structure ends, adjacency and the month's arrays for a month of `days`.
    void finish(double days) {
        numberNetwork(s_);
        Com14& c = s_.com14;
        const auto channels = static_cast<std::size_t>(s_.com04.channelCount) + 1;
        c.channelUpstream = Array1<int>(channels);
        c.channelDownstream = Array1<int>(channels);
        c.channelLength = Array1<double>(channels);
        for (int k = 1; k <= c.count; ++k) {
            const int ch = nxtchn(s_.com04, c.channel[k]);
            c.channelUpstream[ch] = c.upstream[k] ? s_.com03.nodeLookup[c.upstream[k]] : 0;
            c.channelDownstream[ch] = c.downstream[k] ? s_.com03.nodeLookup[c.downstream[k]] : 0;
        }
        nodgeo(s_);
        elementArcs(s_);
        s_.com17.seconds = days * 24 * 3600;
        s_.com15.inService = Array1<int>(channels);
        s_.com15.inService.fill(1);
        sizeMonthArrays(s_);
    }

    // Month bounds b1.. of an external channel (the rest 0).
    void bounds(int channel, std::initializer_list<double> b) {
        const int ch = nxtchn(s_.com04, channel);
        int j = 1;
        for (int k = 1; k <= 5; ++k) s_.comr4.bound(ch, k) = 0.0;
        for (double x : b) s_.comr4.bound(ch, j++) = x;
    }
    // The month's zone levels (entry 1 full supply, downwards) of an internal reservoir.
    void zoneLevels(int r, std::vector<double> entries) {
        for (std::size_t j = 0; j < entries.size(); ++j) s_.cor15.month(r, static_cast<int>(j) + 1) = entries[j];
    }
    // Start-of-month and current level of an internal reservoir.
    void level(int r, double h) {
        s_.com17.startLevel[r] = h;
        s_.com17.level[r] = h;
    }
    int internal(int channel) const { return nxtchn(s_.com04, channel); }
    double flow(int channel) const { return s_.com17.channelFlow[internal(channel)]; }
    static double unlimited() { return real4(1.0E15f); }

private:
    EngineState& s_;
};

}  // namespace yorn::testing
