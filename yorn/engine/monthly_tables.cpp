/*
 * Keeps a sequence's monthly values in a direct-access file and turns them into printed tables
 * with annual figures and averages. putMonthValue stores one value a month in the record set by
 * its block; after the sequence, printout goes through the blocks, has reader load each into
 * s.prtab and printer write it out. s.prtab holds one table at a time, so whatever needs a table's
 * values must use them before the next is read.
 */
#include "yorn/engine/monthly_tables.h"

#include "yorn/engine/fixed_text.h"
#include "yorn/engine/month_services.h"
#include "yorn/engine/number_text.h"
#include "yorn/engine/report_header.h"
#include "yorn/engine/state.h"
#include "yorn/engine/unit_numbers.h"

namespace yorn {

namespace {

// Calendar month of month k of the planning year.
int calendarMonth(const EngineState& s, int k) { return (k + s.date.startMonth - 2) % 12 + 1; }

// Annual figure of twelve values in planning-year order.
double annualFigure(const EngineState& s, const double* v, char mode) {
    double sum = 0.0;
    if (mode == 'D') {
        // v runs in planning-year order but days is held by calendar month, hence the conversion.
        // With start month 10, k = 1 gives month 10 and k = 4 gives (4 + 10 - 2) % 12 + 1 = 1,
        // January.
        for (int k = 1; k <= 12; ++k) sum += s.com23.days[calendarMonth(s, k)] * v[k];
        return sum / s.com23.yearDays;
    }
    for (int k = 1; k <= 12; ++k) sum += v[k];
    return mode == 'M' ? sum * 0.08333333333333333 : sum;
}

// Only ever grows the array; the extra element makes subscript n valid when counting from 1.
template <class A>
void atLeast(A& a, int n) {
    if (a.size() < static_cast<std::size_t>(n) + 1) a.resize(static_cast<std::size_t>(n) + 1);
}

// The name the master-control list gives a channel.
std::string masterName(const EngineState& s, int channel) {
    const Com11& m = s.com11;
    // The first match wins; an unlisted channel gets an empty name and its table is still printed.
    for (int k = 1; k <= m.masterCount; ++k)
        if (m.master[k] == channel && static_cast<std::size_t>(k) < m.masterName.size()) return m.masterName[k];
    return "";
}

class Tables {
public:
    Tables(EngineState& s, int years) : s_(s), years_(years), blocks_(utlBlocks(s)), months_(sequenceMonths(s)) {}

    // Reads block b's table; prints it when `print`.
    double table(int block, char mode, bool print, const char* title, const std::string& name, int decimals) {
        // Sets the read position anew for each block, so a table shorter than the planned sequence
        // does not shift the next. With 24 months, block 3 starts at record 49.
        s_.prtab.record = (block - 1) * months_ + 1;
        // Reads even when nothing is printed, because callers keep the overall average.
        reader(s_, unit::utl, years_, mode);
        if (print) printer(s_, title, name, unit::sum, years_, decimals);
        return s_.prtab.overall;
    }
    const UtlBlocks& blocks() const { return blocks_; }

private:
    EngineState& s_;
    int years_;
    UtlBlocks blocks_;
    int months_;
};

// Counts month-end volumes of zero or less in the table in hand, so it has to run before the
// elevation table replaces the volumes.
void storageViolations(EngineState& s, int years) {
    int count = 0;
    for (int y = 1; y <= years; ++y)
        for (int k = 1; k <= 12; ++k)
            if (s.prtab.value(k, y) <= 0.0) ++count;
    s.units.out(unit::sum).write("('  ',/,' NUMBER OF STORAGE VIOLATIONS = ',I4,/)", {count});
}

}  // namespace

// The block numbers follow from these counts, so they must be the same when values are stored and
// when they are read. With 2 centres and 3 nodes, the nodes take blocks 3 to 17 and the first
// station starts at 18.
UtlBlocks utlBlocks(const EngineState& s) {
    UtlBlocks b;
    b.centres = s.demdsi.count;
    b.nodes = s.com03.nodeCount;
    b.power = s.com05.count;
    b.irrigation = s.com06.count;
    b.summary = s.com13.count;
    b.pumps = s.pumpsi.count;
    return b;
}

int sequenceMonths(const EngineState& s) { return 12 * s.genral.planningYears; }

// The month counter must stay within 1 to sequenceMonths, or the value lands in a neighbouring
// block.
void putMonthValue(EngineState& s, int block, double value) {
    s.units.direct(unit::utl).write((block - 1) * sequenceMonths(s) + s.time.monthCounter, {value});
}

void reader(EngineState& s, int unit, int years, char mode) {
    Prtab& t = s.prtab;
    RecordFile& f = s.units.direct(unit);
    double v[13] = {};
    for (int y = 1; y <= years; ++y) {
        for (int k = 1; k <= 12; ++k) {
            f.read(t.record, {t.value(k, y)}).orStop();
            t.record += 1;
            v[k] = t.value(k, y);
        }
        t.annual[y] = annualFigure(s, v, mode);
    }
    // Needs at least one year; printout returns before reading when there is none.
    const double share = 1.0 / years;
    for (int k = 1; k <= 12; ++k) {
        double sum = 0.0;
        for (int y = 1; y <= years; ++y) sum += t.value(k, y);
        t.average[k] = sum * share;
        v[k] = t.average[k];
    }
    // Applies the same weighting to the twelve averages, so with mode N the overall figure is the
    // mean yearly total.
    t.overall = annualFigure(s, v, mode);
}

void printer(EngineState& s, const std::string& title, const std::string& name, int unit, int years, int decimals) {
    const Prtab& t = s.prtab;
    header(s, unit);
    OutputFile& out = s.units.out(unit);
    out.write("('  ',A50,10X,A36)", {fixedWidth(title, 50), fixedWidth(name, 36)});
    OutList heads;
    for (int k = 1; k <= 12; ++k) heads.add(fixedWidth(s.kchar.monthLabel[calendarMonth(s, k)], 6));
    out.write("('  ',8X,'YEAR',/,5X,'GREG.  OTHER',5X,12(2X,A6),5X,'AVE',/,5X,'-----  -----',6X,12(1X,'------',1X))",
              heads);
    std::string d;
    aexn(d, decimals, 2);
    const std::string row = "('  ',4X,I4,3X,I4,5X,12F8." + d + ",F10." + d + ")";
    for (int y = 1; y <= years; ++y) {
        OutList items{t.gregorianYear[y], t.otherYear[y]};
        for (int k = 1; k <= 12; ++k) items.add(t.value(k, y));
        out.write(row, items.add(t.annual[y]));
    }
    out.write("('  ',21X,12(1X,'------',1X),/,4X,'AVERAGE',11X,12F8." + d + ",F10." + d + ")",
              OutList().add(t.average, 1, 12).add(t.overall));
}

void printout(EngineState& s) {
    Prtab& t = s.prtab;
    // Whole years only: 30 months give two tabulated years, and the last six months are left out.
    int years = s.time.monthCounter / 12;
    if (years > Prtab::maxYears) years = Prtab::maxYears;
    if (years < 1) return;
    for (int y = 1; y <= years; ++y) {
        t.gregorianYear[y] = s.com23.tableA + y - 1;
        t.otherYear[y] = s.com23.tableB + y - 1;
    }
    Tables tables(s, years);
    const UtlBlocks& b = tables.blocks();
    const char* const flowTitle = " MONTHLY AVERAGE CHANNEL FLOW ( M3/S ):";

    for (int d = 1; d <= s.demdsi.count; ++d)
        tables.table(b.centre(d), 'D', true, flowTitle, masterName(s, s.demdsi.channel[d]), 3);
    if (s.opt(1) == 'S') return;

    const Com03& n = s.com03;
    for (Array1<double>* a : {&t.nodeInflow, &t.nodeRainfall, &t.nodeEvaporation, &t.nodeNetEvaporation})
        atLeast(*a, n.nodeCount);
    for (int k = 1; k <= n.nodeCount; ++k) {
        // The flag decides printing only. Unflagged nodes are still read, because their inflow,
        // rainfall and evaporation averages are kept below.
        const bool print = static_cast<std::size_t>(k) < n.reportFlag.size() && n.reportFlag[k] != 0;
        const std::string& name = n.name[k];
        // Volume and elevation are month-end states, so they take the plain mean M; the flows
        // below are rates and are weighted by days.
        if (k <= n.reservoirCount && n.present[k] == 1) {
            tables.table(b.node(k, 1), 'M', print, " MONTH-END RESERVOIR VOLUME ( MCM ):", name, 3);
            if (print) storageViolations(s, years);
            tables.table(b.node(k, 2), 'M', print, " MONTH-END RESERVOIR ELEVATION ( M ):", name, 2);
        }
        t.nodeInflow[k] = tables.table(b.node(k, 3), 'D', print, " NET BASIN RUNOFF INTO RES AREA( M3/S ):", name, 3);
        t.nodeRainfall[k] = tables.table(b.node(k, 4), 'D', print, " RAINFALL ON RESERVOIR SURFACE AREA( M3/S ):", name, 3);
        t.nodeEvaporation[k] =
            tables.table(b.node(k, 5), 'D', print, " GROSS EVAPORATION LOSS FROM RESERVOIR ( M3/S ):", name, 3);
        t.nodeNetEvaporation[k] = t.nodeEvaporation[k] - t.nodeRainfall[k];
    }

    const char* const capacityTitle = " MONTHLY AVERAGE STACKED CAPACITY ( MW ):";
    const char* const energyTitle = " MONTHLY AVERAGE STACKED ENERGY( MW CONTINUOUS ):";
    for (Array1<double>* a : {&t.powerFlow, &t.spillFlow, &t.stackedEnergy}) atLeast(*a, s.com05.count);
    for (int p = 1; p <= s.com05.count; ++p) {
        const PowerPlant& plant = s.comr5.plant[p];
        // Unlike an unflagged node, such a plant is not read at all, and its averages stay as they
        // were.
        if (plant.reportSwitch == 0) continue;
        t.powerFlow[p] = tables.table(b.station(p, 1), 'D', true, " MONTHLY AVERAGE POWER FLOW ( M3/S ):", plant.name, 3);
        t.spillFlow[p] = tables.table(b.station(p, 2), 'D', true, " MONTHLY AVERAGE SPILL FLOW ( M3/S ):", plant.name, 3);
        tables.table(b.station(p, 3), 'D', true, capacityTitle, plant.name, 3);
        t.stackedEnergy[p] = tables.table(b.station(p, 4), 'D', true, energyTitle, plant.name, 3);
    }
    if (s.com05.count != 0) {
        tables.table(b.system(1), 'D', true, capacityTitle, "TOTAL INTEGRATED POWER SYSTEM", 3);
        tables.table(b.system(2), 'D', true, energyTitle, "TOTAL INTEGRATED POWER SYSTEM", 3);
    }

    for (int i = 1; i <= s.com06.count; ++i)
        tables.table(b.project(i), 'D', true, " MONTHLY AVERAGE IRRIGATION DEFICITS ( M3/S ):", s.com06.name[i], 3);
    for (int c = 1; c <= s.com13.count; ++c)
        if (s.com13.printFlag[c] != 0) tables.table(b.channel(c), 'D', true, flowTitle, s.com13.name[c], 3);
    const char* const pumpTitle = " MONTHLY PUMPING ENERGY ( GWH ):";
    // The pumps are the last entries of com09: with 12 entries and 3 pumps, firstPump is 9 and the
    // names come from 10 to 12.
    const int firstPump = s.com09.count - s.pumpsi.count;
    for (int q = 1; q <= s.pumpsi.count; ++q) tables.table(b.pump(q), 'N', true, pumpTitle, s.com09.name[firstPump + q], 2);
    tables.table(b.pumpTotal(), 'N', true, pumpTitle, "TOTAL SYSTEM SUMMARY", 2);
}

}  // namespace yorn

namespace yorn {

// The yorn:: prefix is needed: inside the class a plain printout is the member itself, which would
// call itself without end.
void MonthServices::printout(EngineState& s) { yorn::printout(s); }
void MonthServices::header(EngineState& s, int unit) { yorn::header(s, unit); }

}  // namespace yorn
