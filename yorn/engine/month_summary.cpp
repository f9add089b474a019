// Bookkeeping after the month's solution: the yearly demand-supply table of every allocation
// group, and the allocation-control list.

#include <algorithm>
#include <string>

#include "common/paths.h"
#include "yorn/engine/arc_network.h"
#include "yorn/engine/network_messages.h"
#include "yorn/engine/run_steps.h"
#include "yorn/engine/state.h"
#include "yorn/io/input_file.h"
#include "yorn/io/output_file.h"

namespace yorn {

namespace {

constexpr int kListUnit = 15;
constexpr int kMaxItems = 10;
constexpr int kMaxSubsystems = 10;

// Takes a channel number as the network gives it, not the internal position. A number outside the
// lookup table, or one without a positive internal position, counts as zero flow.
double channelFlow(EngineState& s, int number) {
    if (number <= 0 || number >= static_cast<int>(s.com04.lookup.size())) return 0.0;
    const int internal = s.com04.lookup[number];
    if (internal <= 0) return 0.0;
    double flow = 0.0;
    chflow(s, internal, flow);
    return flow;
}

// Every fourth unit from 202 on: group 1 writes to 202, group 2 to 206 and group 10 to 238.
int groupUnit(int g) { return 202 + 4 * (g - 1); }

// The month whose end closes a row: the one before the major decision month.
bool rowDue(const EngineState& s) {
    // A major decision month of 10 closes the row in month 9, and a major month of 1 wraps to 12.
    // The last month of the run closes a row too, even a partial one.
    const int before = s.decis.major == 1 ? 12 : s.decis.major - 1;
    return s.time.calendarMonth == before || s.time.monthCounter == s.com23.maxIterations;
}

}  // namespace

void rssum(EngineState& s) {
    s.month().sumary(s);
    if (s.debug.level >= 0) s.call().clock(s, "SUMARY");

    Dcinf& d = s.dcinf;
    const int reported = s.com11.reportedSupportCount;
    if (d.reportedTotal.size() < static_cast<std::size_t>(reported) + 1) d.reportedTotal.resize(reported + 1);
    // Turns a mean flow into a monthly volume in millions: with 2,592,000 seconds (30 days) v is
    // 2.592, so a flow of 100 adds 259.2.
    const double v = s.com17.seconds * 1.0E-6;
    const int m = s.time.calendarMonth;
    const int groups = std::min(s.planning().groupCount(s), 10);
    const auto centres = static_cast<std::size_t>(s.demdsi.count) + 1;
    for (Array2<double>* a : {&s.assign.demand, &s.cor11.demand})
        if (a->rows() < centres || a->cols() < 13) a->resize(std::max(a->rows(), centres), 13);
    for (int g = 1; g <= groups; ++g)
        for (int c : s.planning().groupCentres(s, g)) {
            d.demand[g] += v * s.cor11.demand(c, m);
            d.allocation[g] += v * s.assign.demand(c, m);
            d.supply[g] += v * channelFlow(s, s.demdsi.channel[c]);
        }
    // These totals are not split by group, so the same figures end every group's row.
    for (int k = 1; k <= reported; ++k) d.reportedTotal[k] += v * channelFlow(s, s.com11.reportedSupport[k]);

    // The row is labelled with the year held in the first month, even when it closes in a later
    // one.
    if (s.time.monthIndex == 1) d.year = s.genral.calendarYear;
    if (!rowDue(s)) return;

    // firstCall keeps the headings to one set: later rows find it at 1 and go straight to the
    // figures.
    if (s.genral.yearIndex == 1 && d.firstCall == 0) {
        d.firstCall = 1;
        OutList channels;
        for (int k = 1; k <= reported; ++k) channels.add(s.com11.reportedSupport[k]);
        for (int g = 1; g <= groups; ++g) {
            const int unit = groupUnit(g);
            s.month().header(s, unit);
            OutputFile& out = s.units.out(unit);
            out.write("('  ',A50,10X,A36,10X,'SEQUENCE ',A1,I3,/)",
                      {" STOCHASTIC ECONOMIC PLANNING RESULTS", " DEMAND - SUPPLY STATISTICS",
                       std::string(1, s.stochc.type), s.time.sequenceNumber});
            OutList heading{"DEMAND", "ALLOCATION", "SUPPLY"};
            for (int k = 1; k <= reported; ++k) heading.add(s.com11.reportedSupport[k]);
            out.write("('  ',8X,3A10,20I10)", heading);
            out.write("(/,'  ',4X,'YEAR',/)");
        }
    }
    for (int g = 1; g <= groups; ++g) {
        OutList row{d.year, d.demand[g], d.allocation[g], d.supply[g]};
        for (int k = 1; k <= reported; ++k) row.add(d.reportedTotal[k]);
        s.units.out(groupUnit(g)).write("(I10,3F10.4,20F10.3)", row);
    }
    // Reached only in a month that closes a row, and only after every group's row is written from
    // the totals.
    dcdef(s);
}

void acread(EngineState& s) {
    // Cuts the trailing blanks of the fixed-width name; an all-blank name becomes empty, because
    // npos + 1 wraps to 0.
    const std::string name = s.aca.name.substr(0, s.aca.name.find_last_not_of(' ') + 1);
    InputFile& f = s.units.openOld(kListUnit, common::toHost(name));
    Aci& a = s.aci;
    double scale = 0.0;
    f.readList({a.count, scale}).orStop();
    if (a.count > kMaxItems) dimensionStop(s, "MNACI", "N", "# OF ALLOCATION CONTROL ITEMS", kMaxItems, a.count);
    s.acr.inverseScale = 1.0 / scale;
    const auto items = static_cast<std::size_t>(std::max(a.count, 0)) + 1;
    a.subsystemCount = Array1<int>(items);
    a.subsystem = Array2<int>(items, kMaxSubsystems + 1);
    a.channel = Array1<int>(items);
    s.acr.allowance = Array1<double>(items);
    for (int i = 1; i <= a.count; ++i) {
        f.readList({a.subsystemCount[i]}).orStop();
        const int m = a.subsystemCount[i];
        // Has to come before the list is built, since a row of subsystem has room for subscripts
        // up to 10.
        if (m > kMaxSubsystems)
            dimensionStop(s, "MNACS", "M", "# OF SUBSYSTEMS OF AN ALLOCATION CONTROL ITEM", kMaxSubsystems, m);
        InList subsystems;
        for (int k = 1; k <= m; ++k) subsystems.add(a.subsystem(i, k));
        f.readList(subsystems).orStop();
        f.readList({a.channel[i]}).orStop();
    }
    s.units.close(kListUnit);
}

// Only positive excess counts, so a subsystem in shortfall does not reduce the others' share: 5
// and -3 give 5, not 2.
void accalc(EngineState& s) {
    const Aci& a = s.aci;
    for (int i = 1; i <= a.count; ++i) {
        double allowance = 0.0;
        for (int k = 1; k <= a.subsystemCount[i]; ++k)
            allowance += std::max(0.0, s.planning().excess(s, a.subsystem(i, k)));
        s.acr.allowance[i] = allowance;
    }
}

// Draws the month's channel volume from what is left of the allowance that accalc set. In a 30-day
// month g is 2.592, so a flow of 100 takes 300 down to 40.8, and a flow of 200 takes it to the
// floor of 0.
void accalrm(EngineState& s) {
    const double g = s.com23.monthDays * 24.0 * 3600.0 / 1.0E6;
    for (int i = 1; i <= s.aci.count; ++i)
        s.acr.allowance[i] = std::max(0.0, s.acr.allowance[i] - g * channelFlow(s, s.aci.channel[i]));
}

}  // namespace yorn
