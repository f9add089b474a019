// The month's allocation step: reservoir storage at the major decision month, and at each
// decision month the assigned demands and supports of every allocation group.

#include <vector>

#include "yorn/engine/network_messages.h"
#include "yorn/engine/real4.h"
#include "yorn/engine/reservoir_volume.h"
#include "yorn/engine/run_steps.h"
#include "yorn/engine/state.h"

namespace yorn {

namespace {

int centreCount(const EngineState& s) { return s.demdsi.count; }

// Room for every demand centre and support channel in the assignment tables.
void sizeAssignments(EngineState& s) {
    // Centres, supports and months are numbered from 1, so each size has one extra place and slot
    // 0 stays unused.
    const auto centres = static_cast<std::size_t>(centreCount(s)) + 1;
    const auto supports = static_cast<std::size_t>(s.com11.supportCount) + 1;
    Assign& a = s.assign;
    if (a.annual.size() < centres) a.annual.resize(centres);
    if (a.support.size() < supports) a.support.resize(supports);
    if (a.demand.rows() < centres || a.demand.cols() < 13) a.demand.resize(centres, 13);
    if (s.cor11.demand.rows() < centres || s.cor11.demand.cols() < 13) s.cor11.demand.resize(centres, 13);
}

double fullDemand(EngineState& s, int centre) {
    return s.planning().baseDemand(s, centre, s.genral.yearIndex) * s.demdsi.factor[centre];
}

// Writes this year's column for every node. Plain nodes and reservoirs that are not present get 0,
// so no earlier value remains in the column.
void reservoirStorage(EngineState& s) {
    Pcfull& p = s.pcfull;
    const auto nodes = static_cast<std::size_t>(s.com03.nodeCount) + 1;
    const auto years = static_cast<std::size_t>(s.genral.planningYears) + 1;
    if (p.storage.rows() < nodes || p.storage.cols() < years) p.storage.resize(nodes, years);
    const int y = s.genral.yearIndex;
    for (int n = 1; n <= s.com03.nodeCount; ++n) {
        double v = 0.0;
        if (n <= s.com03.reservoirCount && s.com03.present[n] != 0)
            ftvol(s, s.com17.level[n], s.com03.deadLevel[n], n, 1.0E6, v);
        p.storage(n, y) = v;
    }
}

}  // namespace

// Runs systm first, then returns early in two cases: a sequence that starts outside the major
// decision month goes to histry instead, and a month without a decision assigns nothing.
void rsgroup(EngineState& s) {
    int flag = 0;
    s.call().systm(s, flag);
    const int month = s.time.calendarMonth;
    if (s.time.monthCounter == 1 && month != s.decis.major) {
        s.call().histry(s);
        return;
    }
    if (month == s.decis.major) reservoirStorage(s);

    int decision = 0;
    for (int k = 1; k <= s.decis.count; ++k)
        if (s.decis.month[k] == month) decision = k;
    if (decision == 0) return;
    s.decis.current = decision;

    sizeAssignments(s);
    // Cleared once before the loop and not per group, so what one group assigns is still there
    // when the next group is planned.
    s.assign.annual.fill(0.0);
    s.assign.support.fill(0.0);
    const int groups = s.planning().groupCount(s);
    for (int g = 1; g <= groups; ++g) {
        s.alogrp.group = g;
        s.call().grpdata(s, g);
        s.call().refsto(s);
        s.call().rsplan(s);
    }
}

// Settles the annual assignment of each centre, picks the monthly patterns that go with it, then
// spreads the assignment over twelve months as flow rates.
void rsplan(EngineState& s) {
    sizeAssignments(s);
    Assign& a = s.assign;
    const PlanningServices& plan = s.planning();
    const int centres = centreCount(s);
    const int year = s.genral.yearIndex;
    // Turns an annual volume in millions into a rate per second. For 365 days it is about 0.0317,
    // so 100 a year becomes 3.17.
    const double perYear = 1.0E6 / (s.com23.yearDays * 24.0 * 3600.0);

    // Without planning, each centre gets its minimum share of the base demand and each support its
    // full capacity.
    if (s.deb1(1) == 'N') {
        for (int d = 1; d <= centres; ++d) a.annual[d] = plan.baseDemand(s, d, year) * s.demdsi.minFactor[d];
        for (int k = 1; k <= s.com11.supportCount; ++k) a.support[k] = s.cor11.capacity[k];
    } else {
        const bool major = s.decis.type[s.decis.current] == 'M';
        const int g = s.alogrp.group;
        const std::vector<int> centresOfGroup = plan.groupCentres(s, g);
        const std::vector<int> supportsOfGroup = plan.groupSupports(s, g);
        std::vector<double> savedDemand, savedSupport;
        double savedTotal = 0.0;
        // The old values must be copied before stplan, which works on the same assignment tables.
        if (!major) {
            for (int d : centresOfGroup) {
                savedDemand.push_back(a.annual[d]);
                savedTotal += a.annual[d];
            }
            for (int k : supportsOfGroup) savedSupport.push_back(a.support[k]);
        }
        s.call().stplan(s);
        // The minimum is applied to every centre, not only to those of the current group.
        for (int d = 1; d <= centres; ++d) {
            const double least = plan.baseDemand(s, d, year) * s.demdsi.minFactor[d];
            if (a.annual[d] < least) a.annual[d] = least;
        }
        if (!major) {
            // Between major decisions an assignment only grows.
            double total = 0.0;
            for (int d : centresOfGroup) total += a.annual[d];
            // The group's total decides, not the single centre. Saved values of 60 and 40 come
            // back if the new ones are 70 and 25, but 80 and 25 are kept although the second fell.
            // The supports are put back together with the demands.
            if (total <= savedTotal) {
                for (std::size_t i = 0; i < centresOfGroup.size(); ++i) a.annual[centresOfGroup[i]] = savedDemand[i];
                for (std::size_t i = 0; i < supportsOfGroup.size(); ++i) a.support[supportsOfGroup[i]] = savedSupport[i];
            }
        }
    }

    // Has to come after the annual assignment is final and before the loop below, which reads the
    // pattern rows it fills.
    fixpat(s);
    for (int m = 1; m <= 12; ++m)
        for (int d = 1; d <= centres; ++d) {
            const double pattern = s.dempat.row(d, 1, m);
            a.demand(d, m) = perYear * pattern * a.annual[d];
            s.cor11.demand(d, m) = perYear * pattern * fullDemand(s, d);
        }

    for (int k = 1; k <= s.com11.supportCount; ++k) {
        bool matched = false;
        for (int j = 1; j <= s.com09.count; ++j)
            if (s.com09.channel[j] == s.com11.supportChannel[k]) matched = true;
        // An unmatched connector is only reported on the console; the run goes on.
        if (!matched) {
            const std::string stars = " ******************************************\n";
            consoleLines(s, stars + " ERROR IN MATCHING INTER-BASIN CONNECTOR IBCN(K) = \n" +
                                msg({" IBCN(K) = ", s.com11.supportChannel[k]}) + msg({"   K = ", k}) +
                                " TO MIN/MAX CHANNEL DEFINITIONS\n MINIMUM FLOW CONSTRAINT ASSUMED AS INPUT\n" + stars);
        }
    }

    for (int i = 1; i <= s.retfli.count; ++i) {
        ReturnFlow& r = s.retfli.record[i];
        const int d = r.demandCentre;
        // The flag marks a centre assigned less than its full demand. The small tolerance keeps
        // rounding differences from setting it.
        r.flag = fullDemand(s, d) - a.annual[d] > real4(1.0E-4f) ? 'Y' : 'N';
    }

    if (s.deb1(4) == 'Y') s.call().accalc(s);
}

// Chooses a pattern level for each centre from the ratio of assigned to full demand, and copies
// that level's three rows of monthly values into the state.
void fixpat(EngineState& s) {
    const PlanningServices& plan = s.planning();
    const int centres = centreCount(s);
    Dempat& p = s.dempat;
    const auto rooms = static_cast<std::size_t>(centres) + 1;
    if (p.level.size() < rooms) p.level.resize(rooms);
    if (p.row.size() < rooms || p.row.dim2() < 4 || p.row.dim3() < 13) p.row.resize(rooms, 4, 13);
    for (int d = 1; d <= centres; ++d) {
        const double full = fullDemand(s, d);
        // A centre with no demand counts as fully supplied, which also avoids dividing by zero.
        const double r = full > 0.0 ? s.assign.annual[d] / full : 1.0;
        const int levels = plan.patternLevels(s, d);
        int level = levels + 1;
        // The first threshold that reaches the ratio plus 0.001 wins. With thresholds 0.5 and 0.8,
        // a ratio of 0.7 gives level 2; a ratio of 0.8 passes both and gives level 3, the one
        // after the last threshold.
        for (int k = 1; k <= levels; ++k)
            if (plan.patternThreshold(s, d, k) >= r + real4(0.001f)) {
                level = k;
                break;
            }
        p.level[d] = level;
        for (int row = 1; row <= 3; ++row)
            for (int m = 1; m <= 12; ++m) p.row(d, row, m) = plan.patternValue(s, d, level, row, m);
    }
}

}  // namespace yorn
