/*
 * Books each simulated month of a sequence into running accumulators and, when asked at the
 * sequence's end, prints its water balance and power table. sumary is the monthly entry: in the
 * first month it sizes the accumulators, then it adds flows and deficits, rebuilds the storage
 * groups, has pmcost work out pumping energy, and turns month-end levels into volumes before the
 * plot, console and month-value writers read them. nodeSums leaves flow times days for the nodes,
 * which sumout later divides into mean flows. The steps hand results on through the shared sumwrk
 * and nodsum blocks, so their order in sumary matters.
 */
#include "yorn/engine/run_summary.h"

#include <algorithm>
#include <vector>

#include "yorn/engine/fixed_text.h"
#include "yorn/engine/month_services.h"
#include "yorn/engine/monthly_tables.h"
#include "yorn/engine/real4.h"
#include "yorn/engine/report_header.h"
#include "yorn/engine/smooth.h"
#include "yorn/engine/state.h"
#include "yorn/engine/unit_numbers.h"

namespace yorn {

namespace {

// Makes index n valid under the 1-based numbering, which is why the size is n + 1; an array that
// is already longer keeps its size.
template <class A>
void atLeast(A& a, int n) {
    if (a.size() < static_cast<std::size_t>(n) + 1) a.resize(static_cast<std::size_t>(n) + 1);
}

// The month's flow of a channel by its number, m3/s; 0 for no such channel.
double flowOf(const EngineState& s, int channel) {
    const Array1<int>& lookup = s.com04.lookup;
    // A channel number is not a position: lookup turns it into an index of channelFlow, and an
    // entry of 0 means that no channel has the number.
    if (channel <= 0 || static_cast<std::size_t>(channel) >= lookup.size()) return 0.0;
    const int k = lookup[channel];
    if (k <= 0 || static_cast<std::size_t>(k) >= s.com17.channelFlow.size()) return 0.0;
    return s.com17.channelFlow[k];
}

// For callers that already hold the position in channelFlow, as the node slots do; going through
// lookup again would read the wrong channel.
double flowOfIndex(const EngineState& s, int k) {
    return k >= 1 && static_cast<std::size_t>(k) < s.com17.channelFlow.size() ? s.com17.channelFlow[k] : 0.0;
}

// Gives 0 when the channel number is unknown; callers must allow for node 0.
int upstreamNode(const EngineState& s, int channel) {
    const Array1<int>& lookup = s.com04.lookup;
    if (channel <= 0 || static_cast<std::size_t>(channel) >= lookup.size() || lookup[channel] <= 0) return 0;
    return s.com04.upstream[lookup[channel]];
}

// Reservoirs are the nodes 1 to reservoirCount; a node numbered above that has no level and gives
// 0.
double monthEndLevel(const EngineState& s, int node) {
    return node >= 1 && node <= s.com03.reservoirCount ? s.com17.level[node] : 0.0;
}

// ftcfs returns the volume as a flow over the given seconds. Over 1.0e6 s the number is the volume
// in million m3: 250 m3/s for 1.0e6 s is 250 million m3.
double storageAt(EngineState& s, double level, int reservoir) {
    double volume = 0.0;
    s.call().ftcfs(s, level, volume, reservoir, 1.0e6);
    return volume;
}

// Accumulators of a sequence start at zero in its first month.
void startSequence(EngineState& s) {
    Sumwrk& w = s.sumwrk;
    // At least one year is allocated, because sumary books a year index below 1 in row 1.
    const int years = std::max(s.genral.planningYears, 1);
    w.channelVolume = Array2<double>(static_cast<std::size_t>(years) + 1, static_cast<std::size_t>(s.chnflw.count) + 1);
    w.supplyVolume = Array2<double>(static_cast<std::size_t>(years) + 1, static_cast<std::size_t>(s.demdsi.count) + 1);
    // Copying the newly built supplyVolume gives the same shape and starting values, one row a
    // year and one column a demand centre.
    w.deficitCost = w.supplyVolume;
    w.assigned = w.supplyVolume;
    w.pumpEnergy = Array2<double>(static_cast<std::size_t>(years) + 1, static_cast<std::size_t>(s.pumpsi.count) + 1);
    w.minimumFill = Array2<double>(static_cast<std::size_t>(years) + 1, Sumwrk::maxGroups + 1);
    s.nodsum.upstreamInflow = Array1<double>(static_cast<std::size_t>(s.com03.nodeCount) + 1);
    s.nodsum.outflow = s.nodsum.upstreamInflow;
}

// The supply of demand centre d: its channel and the destination channels of its return-flow links.
double centreSupply(const EngineState& s, int d) {
    // With 5 m3/s in the centre's own channel and return-flow links carrying 1 and 0.5 m3/s, the
    // supply is 6.5 m3/s.
    double supply = flowOf(s, s.demdsi.channel[d]);
    for (int i = 1; i <= s.retfli.count; ++i) {
        const ReturnFlow& r = s.retfli.record[i];
        if (r.demandCentre != d) continue;
        for (int j = 1; j <= r.linkCount; ++j) supply += flowOf(s, r.linkChannel[j]);
    }
    return supply;
}

// A value of a table a reader may not have sized; 0 outside it.
double at(const Array1<double>& a, int k) { return k >= 0 && static_cast<std::size_t>(k) < a.size() ? a[k] : 0.0; }

// A negative index becomes a huge unsigned number in the cast, so it too counts as outside and
// gives 0.
double cell(const Array2<double>& a, int i, int j) {
    return static_cast<std::size_t>(i) < a.rows() && static_cast<std::size_t>(j) < a.cols() ? a(i, j) : 0.0;
}

// Deficit and demand pile up over a summary period and are priced once, in its last month, because
// the cost depends on the period's deficit ratio and not on that of a single month.
void demandCentres(EngineState& s, int year, int m, int mm, int periodEnd, double seconds) {
    Sumwrk& w = s.sumwrk;
    atLeast(w.periodDeficit, s.demdsi.count);
    atLeast(w.periodDemand, s.demdsi.count);
    for (int d = 1; d <= s.demdsi.count; ++d) {
        const double supply = centreSupply(s, d);
        w.supplyVolume(year, d) += supply * seconds / 1.0e6;
        // A centre without dbf.dat data has no window and no cost function.
        const DemandCosts c = static_cast<std::size_t>(d) < s.demdsi.costs.size() ? s.demdsi.costs[d] : DemandCosts{};
        // Supply has been booked by this point, so it counts outside the centre's window too;
        // deficit and demand count only inside it.
        if (!s.planning().exstt(s, c.startYear, c.startMonth, c.endYear, c.endMonth)) continue;
        const double demand = cell(s.cor11.demand, d, m);
        // A surplus counts as 0, so it cannot offset another month's deficit. In a 30-day month a
        // demand of 10 m3/s and a supply of 8 give 2 x 2.592 = 5.184 million m3, before smooth.
        const double deficit = std::max(smooth((demand - supply) * seconds / 1.0e6), 0.0);
        const double volume = std::max(smooth(demand * seconds / 1.0e6), 0.0);
        w.periodDeficit[d] += deficit;
        w.periodDemand[d] += volume;
        if (mm != periodEnd) continue;
        // The limit keeps a period with next to no demand from dividing by zero. A deficit of 10
        // on a demand of 40 gives 0.25; the polynomial's value there, times 10, is the cost
        // booked.
        const double ratio = w.periodDemand[d] > real4(1.0e-3f) ? w.periodDeficit[d] / w.periodDemand[d] : 0.0;
        w.deficitCost(year, d) += s.planning().poly(c.disbenefit, ratio) * w.periodDeficit[d];
        w.periodDeficit[d] = 0.0;
        w.periodDemand[d] = 0.0;
    }
}

void plotFiles(EngineState& s, int m) {
    const Sumwrk& w = s.sumwrk;
    const char* const tenPerLine = "(10F10.4)";
    OutputFile& plt = s.units.out(unit::plt);
    OutList groups, storages, demands, allocations, flows;
    for (int j = 1; j <= w.groupCount; ++j) groups.add(w.groups[j].reference * w.groups[j].fill);
    for (int k = 1; k <= s.com03.reportCount; ++k) {
        // A reported node that is not a reservoir is left out, so a storage's place in the record
        // follows the reservoirs in the list and not the list position.
        const int n = s.com03.reportList[k];
        if (n >= 1 && n <= s.com03.reservoirCount) storages.add(w.storage[n]);
    }
    for (int k = 1; k <= s.prtopt.count; ++k) {
        const int d = s.prtopt.centre[k];
        demands.add(cell(s.cor11.demand, d, m));
        allocations.add(cell(s.assign.demand, d, m));
        flows.add(flowOf(s, s.demdsi.channel[d]));
    }
    for (const OutList* g : {&groups, &storages, &demands, &allocations, &flows}) plt.write(tenPerLine, *g);
    if (s.com13.pumpCount != 0) {
        OutList first;
        // Takes the leading pumpCount channels of the list, limited to the number the list holds.
        for (int c = 1; c <= std::min(s.com13.pumpCount, s.com13.count); ++c) first.add(flowOf(s, s.com13.channel[c]));
        s.units.out(unit::pmp).write(tenPerLine, first);
    }
    if (s.deb1(3) == 'Y') {
        OutList system, energy, capacity;
        double total = 0.0;
        for (int p = 1; p <= s.com05.count; ++p) {
            total += s.comr5.plant[p].energy;
            energy.add(s.comr5.plant[p].energy);
            capacity.add(s.comr5.plant[p].capacity);
        }
        // The system record can be filled only after the loop has summed the plants' energy, yet
        // it is written ahead of the plant records.
        system.add(s.com11.powerDemand[m]).add(total);
        for (const OutList* g : {&system, &energy, &capacity}) s.units.out(unit::hyd).write(tenPerLine, *g);
    }
}

void storageSummary(EngineState& s, int m) {
    const Sumwrk& w = s.sumwrk;
    s.planning().clear(s);
    OutputFile& con = s.units.console();
    con.write("(' STORAGE SUMMARY FOR  YEAR ',I2,5X,A,' MONTH-END ',/)", {s.genral.yearIndex, s.kchar.monthLabel[m]});
    con.write("(6X,'SUBSYSTEM',9X,'ANNUAL',9X,'SUPPLY',8X,'STORAGE',8X,'PERCENT',/,6X,'  NAME   ',9X,'DEMAND',9X,"
              "'TARGET',8X,'( MCM )',8X,' FULL  ',/)");
    const char* const line = "(5X,A10,3(5X,F10.2),5X,F10.4)";
    double demand = 0.0, target = 0.0;
    for (int j = 1; j <= w.entryCount; ++j) {
        const AllocationEntry& e = w.entry[j];
        con.write(line, {fixedWidth(e.name, 10), e.annualDemand, e.supplyTarget, e.reference * e.fill, 100.0 * e.fill});
        demand += e.annualDemand;
        target += e.supplyTarget;
    }
    con.writeLine(" ");
    // Only demand and target are totalled; the storage and percent columns stay empty in this row.
    con.write(line, {"     TOTAL", demand, target});
    con.writeLine(" ");
    for (int r = 1; r <= s.com03.reservoirCount; ++r) {
        const double full = s.deb2.fullSupplyVolume[r], dead = s.deb2.deadVolume[r];
        // Absent reservoirs and those with a full volume of 1000 or less are not listed. The
        // percentage is of live storage: with dead 200, full 1200 and storage 700 it is 500 / 1000
        // = 50.
        if (s.com03.present[r] != 1 || full <= 1000.0) continue;
        con.write("(5X,A20,20X,5X,F10.2,5X,F10.4)",
                  {fixedWidth(s.com03.name[r], 20), w.storage[r], (w.storage[r] - dead) / (full - dead) * 100.0});
    }
}

// utlBlocks supplies the position of each value, and the values come from the month's solution and
// sumwrk, so storage and monthEnergy must be filled first.
void monthValues(EngineState& s, int m) {
    const UtlBlocks b = utlBlocks(s);
    for (int d = 1; d <= s.demdsi.count; ++d) putMonthValue(s, b.centre(d), flowOf(s, s.demdsi.channel[d]));
    // Option 'S' keeps the demand centre values and drops everything below.
    if (s.opt(1) == 'S') return;
    for (int n = 1; n <= s.com03.nodeCount; ++n) {
        if (n <= s.com03.reservoirCount) {
            putMonthValue(s, b.node(n, 1), s.sumwrk.storage[n]);
            putMonthValue(s, b.node(n, 2), s.com17.level[n]);
        }
        putMonthValue(s, b.node(n, 3), at(s.com16.reportInflow, n));
        putMonthValue(s, b.node(n, 4), at(s.cor19.rainfallRate, n));
        putMonthValue(s, b.node(n, 5), at(s.cor19.evaporationRate, n));
    }
    for (int p = 1; p <= s.com05.count; ++p) {
        const PowerPlant& plant = s.comr5.plant[p];
        putMonthValue(s, b.station(p, 1), flowOf(s, s.com05.channel[p]));
        putMonthValue(s, b.station(p, 2), flowOf(s, s.com05.companion[p]));
        putMonthValue(s, b.station(p, 3), plant.capacity);
        putMonthValue(s, b.station(p, 4), plant.energy);
    }
    putMonthValue(s, b.system(1), s.comr5.totalCapacity);
    putMonthValue(s, b.system(2), s.comr5.totalEnergy);
    for (int i = 1; i <= s.com06.count; ++i) {
        const Com06& irr = s.com06;
        const double need = irr.abstractionFactor(i, m) - irr.returnFactor(i, m);
        // Writes the net abstraction not met. A need of 6 - 1 = 5 against flows of 5 - 0.8 = 4.2
        // gives 0.8.
        putMonthValue(s, b.project(i), need - (flowOf(s, irr.abstraction[i]) - flowOf(s, irr.returnChannel[i])));
    }
    for (int c = 1; c <= s.com13.count; ++c)
        if (s.com13.printFlag[c] != 0) putMonthValue(s, b.channel(c), flowOf(s, s.com13.channel[c]));
    for (int q = 1; q <= s.pumpsi.count; ++q) putMonthValue(s, b.pump(q), s.sumwrk.monthEnergy[q]);
    // Slot 21 is where pmcost leaves the total, so pump numbers must stay at 20 or below.
    putMonthValue(s, b.pumpTotal(), s.sumwrk.monthEnergy[21]);
}

// Days x the flow of each channel entering (but the node's own inflow channel) and leaving
// every node; a scan ends at the first empty slot.
void nodeSums(EngineState& s, int m) {
    Nodsum& w = s.nodsum;
    for (Array1<double>* a : {&w.upstreamInflow, &w.outflow}) atLeast(*a, s.com03.nodeCount);
    const double days = s.com23.days[m];
    const Array2<int>& slot = s.com17.slot;
    for (int n = 1; n <= s.com03.nodeCount && static_cast<std::size_t>(n) < slot.rows(); ++n) {
        const int own = static_cast<std::size_t>(n) < s.natchn.channel.size() ? s.natchn.channel[n] : 0;
        // Slots 1 to 1000 hold entering channels and 1001 to 2000 leaving ones, as positions in
        // channelFlow; com04.number turns a position back into a channel number for the comparison
        // with own.
        for (int j = 1; j <= 1000; ++j) {
            const int k = slot(n, j);
            if (k == 0) break;
            // The node's own inflow is kept out because sumout adds it separately as local inflow;
            // counting it here would enter it twice in the balance.
            if (s.com04.number[k] != own) w.upstreamInflow[n] += days * flowOfIndex(s, k);
        }
        for (int j = 1001; j <= 2000; ++j) {
            const int k = slot(n, j);
            if (k == 0) break;
            w.outflow[n] += days * flowOfIndex(s, k);
        }
    }
}

}  // namespace

// Needs this month's flows and levels and a nonzero efficiency. The lift is the pump head plus the
// drop of the upstream reservoir below full: full 100, head 50 and level 90 give 60. With 2 m3/s,
// 30 days and efficiency 0.75 the energy is about 1.13 GWh.
void pmcost(EngineState& s) {
    Sumwrk& w = s.sumwrk;
    const int m = s.time.calendarMonth;
    const int year = s.genral.yearIndex;
    double total = 0.0;
    for (int q = 1; q <= s.pumpsi.count; ++q) {
        const int channel = s.pumpsi.channel[q];
        const int n = upstreamNode(s, channel);
        // Without an upstream reservoir both levels are 0, and the lift is the pump's head alone.
        const double full = n >= 1 && n <= s.com03.reservoirCount ? s.com03.fullSupplyLevel[n] : 0.0;
        const double energy = (full + s.pumpsi.head[q] - monthEndLevel(s, n)) * flowOf(s, channel) *
                              real4(2.35488e-4f) * s.com23.days[m] / s.pumpsi.efficiency[q];
        w.monthEnergy[q] = energy;
        // Only the yearly sum depends on the accumulator's size; the month's energy is stored and
        // totalled either way.
        if (static_cast<std::size_t>(year) < w.pumpEnergy.rows() && static_cast<std::size_t>(q) < w.pumpEnergy.cols())
            w.pumpEnergy(year, q) += energy;
        total += energy;
    }
    w.monthEnergy[21] = total;
}

void sumary(EngineState& s) {
    Sumwrk& w = s.sumwrk;
    const int M = s.time.monthCounter;
    const int year = std::max(s.genral.yearIndex, 1);
    const int m = s.time.calendarMonth;
    const double seconds = s.com23.days[m] * 24.0 * 3600.0;
    if (M <= 1) startSequence(s);

    // 1: month of the planning year and the period ends; a year without periods is one period.
    const int mm = (M - 1) % 12 + 1;
    // Despite its name, summaryMonth is used as the number of periods in a year.
    const int periods = s.com23.summaryMonth >= 1 ? s.com23.summaryMonth : 1;
    // With 4 periods and periodIndex 2 the period ends in month 12 / 4 x 2 = 6. The division is
    // between integers, so the number of periods must divide 12 for the last one to end in month
    // 12.
    const int periodEnd = 12 / periods * w.periodIndex;

    // The high starting value lets the first month's fill replace it, so each planning year gets
    // its own minimum.
    if (mm == 1)
        for (int j = 1; j <= Sumwrk::maxGroups; ++j) w.lowestFill[j] = real4(1.0e6f);

    for (int i = 1; i <= s.chnflw.count; ++i) w.channelVolume(year, i) += flowOf(s, s.chnflw.channel[i]) * seconds / 1.0e6;
    demandCentres(s, year, m, mm, periodEnd, seconds);

    // 4: the storage groups of this month, rebuilt from empty.
    w.groupCount = 0;
    // Groups beyond maxGroups are dropped, since lowestFill is reset and minimumFill sized for
    // that many only.
    for (int k = 1; k <= s.planning().subsystemCount(s); ++k) {
        s.call().rlevel(s, k);
        for (const StorageGroup& g : s.planning().storageGroups(s, k))
            if (w.groupCount < Sumwrk::maxGroups) w.groups[++w.groupCount] = g;
    }
    // The minimum is kept by position, so it is one group's minimum only if the groups come in the
    // same order each month.
    for (int j = 1; j <= w.groupCount; ++j) w.lowestFill[j] = std::min(w.lowestFill[j], w.groups[j].fill);

    // Weighting by days makes the twelve monthly shares add up to a yearly mean: 10 m3/s in a
    // 31-day month of a 365-day year adds 0.849.
    for (int d = 1; d <= s.demdsi.count; ++d)
        w.assigned(year, d) += cell(s.assign.demand, d, m) * s.com23.days[m] / s.com23.yearDays;
    if (mm == 12)
        for (int j = 1; j <= w.groupCount; ++j) w.minimumFill(year, j) = w.lowestFill[j];
    // Moves on after the period's last month and wraps: with 4 periods, index 4 becomes 4 % 4 + 1
    // = 1.
    if (mm == periodEnd) w.periodIndex = w.periodIndex % periods + 1;

    pmcost(s);

    // Storage is worked out here, ahead of the three writers below that read it.
    atLeast(w.storage, s.com03.reservoirCount);
    for (int r = 1; r <= s.com03.reservoirCount; ++r) w.storage[r] = storageAt(s, s.com17.level[r], r);
    if (s.deb1(2) == 'Y') plotFiles(s, m);
    if (s.deb1(1) == 'M') storageSummary(s, m);

    if (s.opt(1) != 'N') monthValues(s, m);
    // Node sums are kept under 'N' as well; only 'S' leaves them out.
    if (s.opt(1) != 'S') nodeSums(s, m);
}

void sumout(EngineState& s) {
    header(s, unit::sum);
    OutputFile& out = s.units.out(unit::sum);
    out.write("(' ',15X,'UPSTREAM   LOCAL  EVAP0-   POWER  SPILL   OTHER      WATER',1X,'INSTALLED AVERAGE',2X,"
              "'  ENERGY',2X,' STORAGE',4X,'ADJUSTED')");
    out.write("(' ',15X,'  INFLOW  INFLOW  RATION    FLOW   FLOW    FLOW    BALANCE',1X,' CAPACITY  ENERGY',2X,"
              "'    COEF',2X,' ADJUST.',4X,'  ENERGY')");
    out.write("(' ',15X,'    M3/S    M3/S    M3/S    M3/S   M3/S    M3/S       M3/S',1X,'       MW     GWH',2X,"
              "'GWH/M3/S',2X,'    M3/S',4X,'     GWH',/)");

    const Prtab& t = s.prtab;
    const int nodes = s.com03.nodeCount;
    const double years = s.genral.planningYears;
    // The node sums are m3/s times days over the whole sequence. A steady 10 m3/s for 5 years of
    // 365 days sums to 18250, which this factor turns back into 10. planningYears must be above 0.
    const double toFlow = (1.0 / s.com23.yearDays) * (1.0 / years);
    auto value = [](const Array1<double>& a, int k) {
        return k >= 1 && static_cast<std::size_t>(k) < a.size() ? a[k] : 0.0;
    };
    // Element 0 stays 0, so a station whose channel has no upstream node reads zeros.
    std::vector<double> up(static_cast<std::size_t>(nodes) + 1), down(up.size()), change(up.size());
    for (int n = 1; n <= nodes; ++n) {
        up[n] = value(s.nodsum.upstreamInflow, n) * toFlow;
        down[n] = value(s.nodsum.outflow, n) * toFlow;
        // Storage gained over the sequence as a mean flow, negative when drawn down. With 365
        // days, 1 m3/s for a year is 31.536 million m3, so a gain of 63.072 over 2 years is 1
        // m3/s. It reads the current level as the final one, so the levels must still be those of
        // the last month.
        if (n <= s.com03.reservoirCount)
            change[n] = (storageAt(s, s.com17.level[n], n) - storageAt(s, s.com17.initialLevel[n], n)) /
                        (s.com23.yearDays * 24.0 * 3600.0 / 1.0e6) / years;
    }

    const int stations = s.com05.count;
    std::vector<double> adjust(static_cast<std::size_t>(stations) + 1);
    // Marks nodes that a station row covers, so the node loop below does not print and total them
    // again.
    std::vector<bool> powerNode(static_cast<std::size_t>(nodes) + 1);
    for (int p = 1; p <= stations; ++p) {
        const int n = upstreamNode(s, s.com05.channel[p]);
        if (n >= 1 && n <= nodes) powerNode[n] = true;
    }
    for (int n = 1; n <= s.com03.reservoirCount; ++n)
        for (int j = 1; j <= 20 && static_cast<std::size_t>(n) < s.com03.powerChannel.rows(); ++j) {
            // The list of a reservoir's power channels ends at the first 0. Each listed station is
            // given the reservoir's whole storage change, and a station on several lists collects
            // them all.
            const int channel = s.com03.powerChannel(n, j);
            if (channel == 0) break;
            for (int p = 1; p <= stations; ++p)
                if (s.com05.channel[p] == channel) adjust[p] += change[n];
        }

    const char* const line = "(' ',A15,7F8.3,2X,2F8.3,2X,F8.3,2X,F8.3,3X,F8.3)";
    // Indexed by printed column from 0: 3 is power flow, 8 energy, 9 the coefficient and 11
    // adjusted energy.
    double total[12] = {};
    auto sum = [&](std::initializer_list<double> v) {
        int i = 0;
        for (double x : v) total[i++] += x;
    };
    // Turns a mean power in MW into GWh a year: 365 x 24 x 0.001 = 8.76, so 100 MW gives 876 GWh.
    const double hours = s.com23.yearDays * 24.0 * 0.001;
    for (int p = 1; p <= stations; ++p) {
        const int n = upstreamNode(s, s.com05.channel[p]);
        const double local = value(t.nodeInflow, n), evaporation = value(t.nodeNetEvaporation, n);
        const double power = value(t.powerFlow, p), spill = value(t.spillFlow, p);
        const double energy = hours * value(t.stackedEnergy, p);
        const double coefficient = power > 0.0 ? energy / power : 0.0;
        // The outflow that is neither power nor spill. The three together equal down[n], so the
        // balance matches that of the node rows: 3 local + 10 upstream - 1 evaporation - 11 out -
        // 1 stored = 0.
        const double other = down[n] - (power + spill);
        const double balance = local + up[n] - evaporation - power - spill - other - change[n];
        const double capacity = s.comr5.plant[p].a2;
        // Credits water left in storage with the energy it would yield: a coefficient of 0.5 and a
        // gain of 2 m3/s add 1 GWh, while a drawdown subtracts.
        const double adjusted = coefficient * adjust[p] + energy;
        out.write(line, {fixedWidth(s.comr5.plant[p].name, 15), up[n], local, evaporation, power, spill, other, balance,
                         capacity, energy, coefficient, adjust[p], adjusted});
        // Coefficients are ratios and do not add, so a 0 holds their column until the total is
        // formed from the summed energy and power flow.
        sum({up[n], local, evaporation, power, spill, other, balance, capacity, energy, 0.0, adjust[p], adjusted});
    }
    for (int n = 1; n <= nodes; ++n) {
        if (powerNode[n]) continue;
        const double local = value(t.nodeInflow, n), evaporation = value(t.nodeNetEvaporation, n);
        const double balance = local + up[n] - evaporation - down[n] - change[n];
        // The whole outflow goes under OTHER, and the node's own storage change under STORAGE
        // ADJUST. No adjusted energy is passed.
        out.write(line, {fixedWidth(s.com03.name[n], 15), up[n], local, evaporation, 0.0, 0.0, down[n], balance, 0.0, 0.0,
                         0.0, change[n]});
        sum({up[n], local, evaporation, 0.0, 0.0, down[n], balance, 0.0, 0.0, 0.0, change[n], 0.0});
    }
    total[9] = total[3] > 0.0 ? total[8] / total[3] : 0.0;
    OutList totals;
    for (double x : total) totals.add(x);
    out.write("(/,' ','TOTAL SYSTEM   ',7F8.3,2X,2F8.3,2X,F8.3,2X,F8.3,3X,F8.3)", totals);
}

}  // namespace yorn

namespace yorn {

// The yorn:: prefix is needed: a plain sumary here would name this member, which would then call
// itself without end.
void MonthServices::sumary(EngineState& s) { yorn::sumary(s); }
void MonthServices::sumout(EngineState& s) { yorn::sumout(s); }

}  // namespace yorn
