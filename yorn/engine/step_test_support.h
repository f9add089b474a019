#pragma once
// Test fixture for the sequence and month steps: a small network built in code.
//
//   node 10  storage reservoir, present: elevations 100, 110, 120; volumes 0, 10, 30 million m3;
//            evaporating areas 1, 2, 4 km2
//   node 20  storage reservoir whose dam is not built (present flag 0), same curves
//   node 30  junction
//
// Channels are added by the test (external numbers; node 0 is the source upstream and the
// sink downstream); penalty structure k has k segments. finish() numbers the network and
// sizes the month's tables for a month of `days` in calendar month `month`.

#include <initializer_list>
#include <vector>

#include "yorn/engine/network_test_support.h"
#include "yorn/engine/state.h"

namespace yorn::testing {

class StepNetwork {
public:
    explicit StepNetwork(EngineState& s) : s_(s), b_(s) {
        for (int k = 1; k <= 5; ++k) b_.penalty(k, std::vector<double>(static_cast<std::size_t>(k), 0.0));
        for (int number : {10, 20}) b_.reservoir(number, {100, 110, 120}, {0, 10, 30});
        b_.node(30);
        Com03& c = s.com03;
        c.present[2] = 0;
        c.evaporatingArea = Array2<double>(NetworkBuilder::rows, 16);
        c.evaporation = Array2<double>(NetworkBuilder::rows, 13);
        c.fixedArea = Array1<double>(NetworkBuilder::rows);
        for (int r = 1; r <= 2; ++r)
            for (int j = 1; j <= 3; ++j) c.evaporatingArea(r, j) = j == 3 ? 4.0 : j;
        s.cor19.rainfall = Array1<double>(NetworkBuilder::rows);
        s.cor19.runoffRatio = Array1<double>(NetworkBuilder::rows);
        s.natchn.channel = Array1<int>(NetworkBuilder::rows);
        s.com16.naturalInflow = Array1<double>(NetworkBuilder::rows);
    }

    void channel(int number, int up, int down, int segments = 1) { b_.channel(number, up, down, segments); }

    void finish(double days = 30, int month = 1) {
        b_.zones({0, 0, 0}, 2);
        b_.finish(days);
        s_.time.calendarMonth = month;
        s_.com23.days.fill(30.0);
        s_.com23.days[month] = days;
        s_.com23.monthDays = days;
        s_.com17.seconds = days * 24 * 3600;
        s_.time.monthCounter = 1;
        s_.genral.yearIndex = 1;
        s_.genral.planningYears = 2;
        for (int r = 1; r <= 2; ++r) {
            b_.level(r, 110.0);
            b_.zoneLevels(r, {120, 110, 100});
        }
    }

    NetworkBuilder& builder() { return b_; }
    double bound(int channel, int k) const { return s_.comr4.bound(b_.internal(channel), k); }
    std::vector<double> bounds(int channel) const {
        std::vector<double> out;
        for (int k = 1; k <= 5; ++k) out.push_back(bound(channel, k));
        return out;
    }
    static double unlimited() { return NetworkBuilder::unlimited(); }

private:
    EngineState& s_;
    NetworkBuilder b_;
};

}  // namespace yorn::testing
