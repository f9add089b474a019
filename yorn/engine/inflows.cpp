/*
 * Supplies each month's inflow and rainfall to the nodes from a year of gauge hydrology. flowin
 * keeps two years, the current one and the one ahead, and moves them on in calendar month 1. It
 * then lets anlifr set the year's requirements and converts the month's values to flows. rainfl
 * reads the same current year, so flowin has to run before it in a month that changes the year.
 */
#include "yorn/engine/inflows.h"

#include <algorithm>
#include <vector>

#include "yorn/engine/historic_hydrology.h"
#include "yorn/engine/specified_inflows.h"
#include "yorn/engine/state.h"
#include "yorn/io/run_stop.h"

namespace yorn {

// Draws no year itself; the first month's flowin does that from the positions set here.
void hydrologySequenceStart(EngineState& s) {
    s.stdat.yearPointer = 1;
    s.stdat.historicStart = 1;
    s.sds02.newSequence = true;
}

// Turns million m3 per month into m3/s: for 30 days, 1.0E6 / 2592000 = 0.3858. The month's day
// count must not be 0.
double monthRateFactor(const EngineState& s, int month) { return 1.0E6 / (24.0 * s.com23.days[month] * 3600.0); }

namespace {

// The first month of the run need not be calendar month 1, so callers test for both.
bool firstMonth(const EngineState& s) { return s.time.monthCounter == 1; }

bool unitsAreMcm(const EngineState& s) { return s.com03.unitsCode.substr(0, 3) == "MCM"; }

// Each call brings one more year into stoq.loaded, so the number and order of calls decide which
// year ends up where.
void drawYear(EngineState& s) {
    const char type = s.stochc.type;
    if (type == 'H') {
        s.call().anhist(s, s.com03.nodeCount, s.time.sequenceNumber);
    } else if (type == 'S') {
        s.call().ansmk(s, s.time.sequenceNumber, s.stochi.option, 2);
    } else {
        s.units.console().writeLine("ERROR IN SPECIFICATION OF HYDROLOGICAL SEQUENCE");
        throw RunStop(" NO HYDRO OPTION DEFINITION ( H / S ) ");
    }
}

// Developed and natural inflow of node k in calendar month m of the current year, in the
// hydrology's own units.
void nodeInflow(const EngineState& s, int k, int m, double& developed, double& natural) {
    developed = natural = 0.0;
    const int g = nodeGauge(s, k);
    if (g == 0) return;
    const HydrologyYear& y = s.stoq.current;
    const Com03& c = s.com03;
    natural = c.drainageArea[k] * y.inc(g, m);
    // The floor of 0 covers the reductions alone, and the urb term is added afterwards. With a
    // product of 2, reductions of 3 and an urb term of 0.5 the result is 0.5, not -0.5.
    developed = std::max(c.drainageArea[k] * y.inc(g, m) - c.afforestationFraction[k] * y.aff(g, m) -
                             c.irrigationFraction[k] * y.irr(g, m),
                         0.0) +
                c.surfaceArea[k] * y.urb(g, m);
}

}  // namespace

void flowin(EngineState& s) {
    const int month = s.time.calendarMonth;
    Stoq& q = s.stoq;
    if (firstMonth(s)) {
        drawYear(s);
        // Copied before the second draw overwrites loaded.
        q.current = q.loaded;
        drawYear(s);
        q.ahead = q.loaded;
    } else if (month == 1 && s.genral.yearIndex < s.genral.planningYears) {
        drawYear(s);
        q.current = q.ahead;
        q.ahead = q.loaded;
    } else if (month == 1) {
        // In the last planning year nothing more is drawn, and ahead keeps the year that is now
        // current.
        q.current = q.ahead;
    }

    // Has to follow the year change above, as it sums the current year.
    anlifr(s);

    const int nodes = s.com03.nodeCount;
    Com16& c = s.com16;
    for (Array1<double>* a : {&c.inflow, &c.naturalInflow, &c.reportInflow})
        if (static_cast<int>(a->size()) <= nodes) a->resize(static_cast<std::size_t>(nodes) + 1);
    const double factor = unitsAreMcm(s) ? monthRateFactor(s, month) : 1.0;
    for (int k = 1; k <= nodes; ++k) {
        double developed = 0.0, natural = 0.0;
        nodeInflow(s, k, month, developed, natural);
        c.inflow[k] = developed * factor;
        c.naturalInflow[k] = natural * factor;
        c.reportInflow[k] = c.inflow[k];
    }

    if (month == 1 || firstMonth(s)) {
        const int last = s.com12.sequenceCount > 0 ? s.com12.sequence[s.com12.sequenceCount] : 0;
        rdspqi(s, s.time.sequenceNumber, last);
    }
}

void anlifr(EngineState& s) {
    const int month = s.time.calendarMonth;
    if (!(firstMonth(s) || month == 1)) return;
    const int nodes = s.com03.nodeCount;
    // Annual volumes in million m3; m3/s values all convert with the current month's length.
    const double toMcm = unitsAreMcm(s) ? 1.0 : 1.0 / monthRateFactor(s, month);
    std::vector<double> developedYear(static_cast<std::size_t>(nodes) + 1, 0.0), naturalYear(developedYear);
    for (int k = 1; k <= nodes; ++k) {
        if (nodeGauge(s, k) == 0) continue;
        // Sums all twelve months even when the run starts in the middle of a year.
        for (int m = 1; m <= 12; ++m) {
            double developed = 0.0, natural = 0.0;
            nodeInflow(s, k, m, developed, natural);
            developedYear[static_cast<std::size_t>(k)] += developed * toMcm;
            naturalYear[static_cast<std::size_t>(k)] += natural * toMcm;
        }
    }
    const Anlifri1& a = s.anlifri1;
    Anlifrr1& r = s.anlifrr1;
    if (static_cast<int>(r.requirement.rows()) <= a.count) r.requirement.resize(static_cast<std::size_t>(a.count) + 1, 13);
    for (int i = 1; i <= a.count; ++i) {
        double volume = 0.0;
        for (int k = 1; k <= a.nodeCount[i]; ++k) {
            const auto node = static_cast<std::size_t>(a.node(i, k));
            volume += s.ifri.inflowKind == 1 ? naturalYear[node] : developedYear[node];
        }
        // A volume at or below every threshold takes the last class.
        int c = a.classCount[i];
        // The first threshold below the volume wins, so thresholds are expected in falling order.
        // With 300, 200 and 100, a volume of 250 takes class 2, while exactly 200 takes class 3
        // because the comparison is strict.
        for (int k = 1; k <= a.classCount[i]; ++k)
            if (r.threshold(i, k) < volume) {
                c = k;
                break;
            }
        // A scale of exactly 0 marks table values that are used as they stand; otherwise they are
        // shares of the annual volume.
        for (int m = 1; m <= 12; ++m)
            r.requirement(i, m) = r.scale[i] == 0.0 ? r.table(i, c, m) : volume * r.table(i, c, m) * r.scale[i];
    }
}

void rainfl(EngineState& s) {
    const int reservoirs = s.com03.reservoirCount;
    Array1<double>& rain = s.cor19.rainfall;
    if (static_cast<int>(rain.size()) <= reservoirs) rain.resize(static_cast<std::size_t>(reservoirs) + 1);
    for (int r = 1; r <= reservoirs; ++r) {
        const int g = nodeGauge(s, r);
        // A reservoir without a gauge gets no rain, and unlike the inflows the value is not
        // converted.
        rain[r] = g == 0 ? 0.0 : s.stoq.current.ran(g, s.time.calendarMonth);
    }
}

}  // namespace yorn

namespace yorn {
// Without the yorn:: prefix the call would find this member again and recurse without end.
void MonthServices::flowin(EngineState& s) { yorn::flowin(s); }
void MonthServices::rainfl(EngineState& s) { yorn::rainfl(s); }
}  // namespace yorn
