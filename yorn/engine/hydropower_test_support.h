#pragma once
// Test fixture: plant P1 on a network built in code.
//
//   reservoir R1 (node 1; 100/110/120 m, 0/1000/3000 million m3), junction J (node 2)
//   channel 1  R1 -> J     power channel of P1 (one segment, cost 0)
//   channel 2  R1 -> J     its companion (cost 5)
//   channel 3  J  -> sink  master power control "P" (segment costs 5, 0, 1000: the zero-cost
//                          segment is the second, the third runs backwards)
//   channel 4  R1 -> J     release channel of a hydropower rule
//   channel 5  J  -> sink  the rule's reference channel
//
// P1: a1 10, a2 9, a3 0.9, switch 1, heads 100 (reference), 120, 80, flat first curve, kind 3
// tailwater (100, 0), (101, 1): net head 100 at any mean level from 101.

#include <functional>
#include <vector>

#include "yorn/engine/blocks/comr5.h"
#include "yorn/engine/network_test_support.h"
#include "yorn/engine/planning_services.h"
#include "yorn/engine/power_data.h"
#include "yorn/engine/state.h"

namespace yorn::testing {

struct PlantFixture {
    // `more` adds to the network before it is numbered.
    explicit PlantFixture(EngineState& state, std::vector<double> zoneCosts = {}, int split = 0, int zoneType = 1,
                          const std::function<void(NetworkBuilder&)>& more = {})
        : s(state), b(state) {
        b.penalty(1, {0.0});
        b.penalty(2, {5.0});
        b.penalty(3, {5.0, 0.0, 1000.0});
        r = b.reservoir(1, {100, 110, 120}, {0, 1000, 3000});
        b.node(2);
        b.channel(1, 1, 2, 1);
        b.channel(2, 1, 2, 2);
        b.channel(3, 2, 0, 3);
        b.channel(4, 1, 2, 1);
        b.channel(5, 2, 0, 1);
        if (!zoneCosts.empty()) b.zones(zoneCosts, split, zoneType);
        if (more) more(b);
        b.finish(30);
        b.level(r, 115);

        Com05& c = s.com05;
        c.count = 1;
        c.channel = Array1<int>(2);
        c.channel[1] = 1;
        c.companion = Array1<int>(2);
        c.companion[1] = 2;
        s.comr5.plant = Array1<PowerPlant>(2);
        s.com11.master = Array1<int>(2);
        s.com11.master[1] = 3;
        s.com11.masterCount = 1;
        s.com11.masterType = Array1<char>(2);
        s.com11.masterType[1] = 'P';
        s.time.calendarMonth = 10;
        plant(10.0);
    }

    // P1 with another active value and first curve factor, its head table rebuilt.
    void plant(double a1, double curve = 1.0) {
        PowerPlant& p = s.comr5.plant[1];
        p = PowerPlant{};
        p.defined = true;
        p.channel = 1;
        p.a1 = a1;
        p.a2 = 9.0;
        p.a3 = 0.9;
        p.reportSwitch = 1;
        p.b2 = 100.0;
        p.b3 = 120.0;
        p.b4 = 80.0;
        p.curvePoints = 2;
        p.curveX[1] = 0.0;
        p.curveX[2] = 2.0;
        p.curveY[1] = curve;
        p.curveY[2] = curve;
        tailwater(3, {100, 101}, {0, 1});
        enercrv(s);
    }
    void tailwater(int kind, std::vector<double> xs, std::vector<double> ys) {
        PowerPlant& p = s.comr5.plant[1];
        p.tailwaterKind = kind;
        p.tailwaterPoints = static_cast<int>(xs.size());
        for (std::size_t j = 0; j < xs.size(); ++j) {
            p.tailwaterX[static_cast<int>(j) + 1] = xs[j];
            p.tailwaterY[static_cast<int>(j) + 1] = ys[j];
        }
    }
    PowerPlant& p1() { return s.comr5.plant[1]; }
    int channel(int number) const { return b.internal(number); }
    double& flow(int number) { return s.com17.channelFlow[channel(number)]; }
    double bound(int number, int k) const { return s.comr4.bound(channel(number), k); }
    // The solver's pass counter: 1 is the first pass, 2 a later one.
    void pass(int n) { s.com23.passCount = n; }

    EngineState& s;
    NetworkBuilder b;
    int r = 0;
};

// Hydropower rules and their curve factor as a planning run would give them.
struct Rule {
    int release = 0, reference = 0, reservoir = 0;
};
class RulePlanning : public PlanningServices {
public:
    int hydropowerRuleCount(const EngineState&) const override { return static_cast<int>(rules.size()); }
    int hydropowerRuleRelease(const EngineState&, int i) const override { return at(i).release; }
    int hydropowerRuleReference(const EngineState&, int i) const override { return at(i).reference; }
    int hydropowerRuleReservoir(const EngineState&, int i) const override { return at(i).reservoir; }
    double dfind(const EngineState&, int rule, double level) const override {
        asked.push_back({rule, level});
        return factor;
    }
    std::vector<Rule> rules;
    double factor = 0.5;
    mutable std::vector<std::pair<int, double>> asked;

private:
    const Rule& at(int i) const { return rules[static_cast<std::size_t>(i - 1)]; }
};

}  // namespace yorn::testing
