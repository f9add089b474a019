/*
 * Keeps the reservoirs and channels of the network in step with the planning date held in the
 * engine state. A reset takes the reservoirs out, opens the channels and loads the first set and
 * files; later calls at new dates move elements in and out of their windows. Both share the
 * next-set and next-file counters, which the reset puts back. Windows are applied before switches,
 * so a switch that acts overrides the window on a shared channel in that call.
 */
#include "yorn/planning/phasing.h"

#include <algorithm>
#include <initializer_list>

#include "yorn/engine/network_messages.h"
#include "yorn/engine/state.h"
#include "yorn/engine/trace.h"
#include "yorn/io/run_stop.h"
#include "yorn/planning/curtailment_file.h"
#include "yorn/planning/network_index.h"
#include "yorn/planning/planning_date.h"
#include "yorn/planning/switch_file.h"

namespace yorn {

namespace {

// Grows an array until index n is valid; entries count from 1, so that takes n + 1 places. A
// larger array is left alone.
template <class A>
void atLeast(A& a, int n) {
    if (a.size() < static_cast<std::size_t>(n) + 1) a.resize(static_cast<std::size_t>(n) + 1);
}

// Place 0 of the third dimension is not used, so the highest usable zone is dim3 minus 1: with 5
// zones and a dim3 of 4 the result is 3.
int zoneCount(const EngineState& s) {
    const int nz = s.com15.zoneCount;
    return nz < static_cast<int>(s.cor15.working.dim3()) ? nz : static_cast<int>(s.cor15.working.dim3()) - 1;
}

bool hasZoneLevels(const EngineState& s, int reservoir) {
    // A second dimension of 13 gives room for months 1 to 12.
    return reservoir >= 1 && static_cast<std::size_t>(reservoir) < s.cor15.working.size() &&
           s.cor15.working.dim2() >= 13;
}

void setWorkingLevels(EngineState& s, int reservoir, double level) {
    if (!hasZoneLevels(s, reservoir)) return;
    for (int z = 1; z <= zoneCount(s); ++z)
        for (int m = 1; m <= 12; ++m) s.cor15.working(reservoir, m, z) = level;
}

// The two indexes differ when a dam raises an existing reservoir: the alternate reservoir then
// takes the defined levels of the dam's own node. If either index has no levels, the working table
// stays as it was.
void restoreWorkingLevels(EngineState& s, int reservoir, int from) {
    if (!hasZoneLevels(s, reservoir) || !hasZoneLevels(s, from) ||
        static_cast<std::size_t>(from) >= s.cor15.defined.size())
        return;
    for (int z = 1; z <= zoneCount(s); ++z)
        for (int m = 1; m <= 12; ++m) s.cor15.working(reservoir, m, z) = s.cor15.defined(from, m, z);
}

void dateLine(EngineState& s, int startYear, int endYear) {
    s.units.console().writeList({s.pdate.year, s.pdate.month, startYear, endYear});
}

void damTrace(EngineState& s, int reservoir, const char* change, const DamRecord& d) {
    OutputFile& con = s.units.console();
    con.writeList({s.com03.name[reservoir], change});
    dateLine(s, d.startYear, d.endYear);
    con.writeList({d.startMonth, d.endMonth});
}

bool inWindow(const EngineState& s, int y1, int m1, int y2, int m2) { return exstt(s, y1, m1, y2, m2); }

// The reservoir a dam record switches: its alternate node's when given, else its own.
int actingReservoir(const EngineState& s, const DamRecord& d, int own) {
    return d.alternate != 0 ? reservoirOf(s, d.alternate) : own;
}

// Reservoirs already out are passed over, so the levels frozen when they left are not overwritten
// in later months.
void damsLeaving(EngineState& s) {
    Array1<int>& present = s.com03.present;
    for (int i = 1; i <= s.damsdi.count; ++i) {
        const DamRecord& d = s.damsdi.dam[i];
        const int r = reservoirOf(s, d.node);
        const int k = actingReservoir(s, d, r);
        if (k == 0 || present[k] != 1 || inWindow(s, d.startYear, d.startMonth, d.endYear, d.endMonth)) continue;
        present[k] = 0;
        if (s.debug.level >= 3) damTrace(s, r, " - OUT ", d);
        // The zones freeze at the level the reservoir had when it left.
        setWorkingLevels(s, k, s.com17.level[k]);
    }
}

// Runs after damsLeaving so that one reservoir can pass from one dam record to the next in a
// single call. If record 1 ends in 2002/10 and record 2 starts then with the same reservoir as
// alternate, the first pass clears present and this one sets it again with the levels of record
// 2's node.
void damsEntering(EngineState& s) {
    Array1<int>& present = s.com03.present;
    for (int i = 1; i <= s.damsdi.count; ++i) {
        const DamRecord& d = s.damsdi.dam[i];
        const int r = reservoirOf(s, d.node);
        const int k = actingReservoir(s, d, r);
        if (k == 0 || present[k] != 0 || !inWindow(s, d.startYear, d.startMonth, d.endYear, d.endMonth)) continue;
        present[k] = 1;
        if (s.debug.level >= 3) damTrace(s, r, " - IN ", d);
        restoreWorkingLevels(s, k, r);
    }
}

// A plant's channels follow its window; the first channel's change is traced, one line per
// channel and the date line.
void phasePlant(EngineState& s, const char* tag, const PlantRecord& p, std::initializer_list<int> channels) {
    Array1<int>& state = s.com15.inService;
    // The first channel decides for the whole plant whether a change is traced. The reset leaves
    // channels at 1, so a plant that has not started yet traces an OUT at the first call.
    const int first = channelIndex(s, *channels.begin());
    const bool in = inWindow(s, p.startYear, p.startMonth, p.endYear, p.endMonth);
    const int wanted = in ? 1 : 0;
    if (first != 0 && state[first] != wanted && s.debug.level >= 3) {
        for (int channel : channels) s.units.console().writeList({tag, channel, in ? " - IN " : " - OUT "});
        dateLine(s, p.startYear, p.endYear);
    }
    for (int channel : channels) {
        const int j = channelIndex(s, channel);
        if (j != 0) state[j] = wanted;
    }
}

void phasePlants(EngineState& s) {
    // The loop ends at the last record in the table even if the count is larger.
    const int pumps = std::min<int>(s.pumpsi.count, static_cast<int>(s.pumpsi.plant.size()) - 1);
    for (int i = 1; i <= pumps; ++i) phasePlant(s, " *** PMP ***  ", s.pumpsi.plant[i], {s.pumpsi.plant[i].channel});
    for (int i = 1; i <= s.recdi.count; ++i) {
        const Reclamation& r = s.recdi.plant[i];
        phasePlant(s, " *** REC ***  ", r.plant, {r.plant.channel, r.third, r.fourth});
    }
    for (int i = 1; i <= s.purdi.count; ++i) phasePlant(s, " *** PUR ***  ", s.purdi.plant[i], {s.purdi.plant[i].channel});
    const int centres = std::min<int>(s.demdsi.count, static_cast<int>(s.demdsi.costs.size()) - 1);
    for (int i = 1; i <= centres; ++i) {
        const DemandCosts& c = s.demdsi.costs[i];
        // DemandCosts holds its four dates itself, so they are copied into a PlantRecord to go
        // through the same routine.
        PlantRecord window;
        window.startYear = c.startYear;
        window.startMonth = c.startMonth;
        window.endYear = c.endYear;
        window.endMonth = c.endMonth;
        phasePlant(s, " *** DMD ***  ", window, {s.demdsi.channel[i]});
    }
}

// Types 1 and 2 are tested again at each call. Types 3 and 4 flip the channel once, on reaching
// the mark from below or from above, and then become type 0, which does nothing until a switch
// file is read again. With a mark of 5.0, a level of exactly 5.0 meets all four tests.
void applySwitches(EngineState& s) {
    Com25& w = s.com25;
    OutputFile& con = s.units.console();
    Array1<int>& state = s.com15.inService;
    for (int i = 1; i <= w.count; ++i) {
        const int j = channelIndex(s, w.channel[i]);
        const double level = s.com17.level[reservoirOf(s, w.node[i])];
        const double mark = s.com26.level[i];
        if (s.debug.level >= 2) {
            con.writeList({" DEBUG SWITCH OPERATION "});
            con.writeList({" STOR(NRSWI(I))", level});
            con.writeList({w.type[i], w.channel[i], w.node[i], mark, s.com26.state[i]});
        }
        switch (w.type[i]) {
            case 0: break;
            case 1: state[j] = level >= mark ? 1 : 0; break;
            case 2: state[j] = level <= mark ? 1 : 0; break;
            case 3:
                if (level >= mark) {
                    state[j] = 1 - state[j];
                    w.type[i] = 0;
                }
                break;
            case 4:
                if (level <= mark) {
                    state[j] = 1 - state[j];
                    w.type[i] = 0;
                }
                break;
            default: {
                std::string last = msg({" SWITCH NUMBER=>", i});
                last.pop_back();
                throw RunStop({" !!! ERROR IN SWITCH DEFFINITION !!!", last});
            }
        }
    }
}

void loadFamilies(EngineState& s) {
    // The set number is not passed on: nstyd.nextSet names it during the load, so callers advance
    // the counter afterwards.
    for (int g = 1; g <= s.stfile.groupCount; ++g) s.planning().grpread(s, g);
}

}  // namespace

// Levels go back to their initial values before the switch file is read, because reading compares
// a type-3 switch with the level at that moment. The first set and files are loaded without a date
// test, so the counters continue at 2.
void inital(EngineState& s) {
    track(s, "INITAL");
    const int reservoirs = s.com03.reservoirCount;
    atLeast(s.com03.present, reservoirs);
    atLeast(s.com17.level, reservoirs);
    atLeast(s.com17.initialLevel, reservoirs);
    for (int r = 1; r <= reservoirs; ++r) {
        s.com03.present[r] = 0;
        s.com17.level[r] = s.com17.initialLevel[r];
    }
    for (int r = 1; r <= reservoirs; ++r) setWorkingLevels(s, r, s.com17.initialLevel[r]);
    atLeast(s.com15.inService, s.com04.channelCount);
    for (int k = 1; k <= s.com04.channelCount; ++k) s.com15.inService[k] = 1;

    s.nstyd.nextSet = 1;
    loadFamilies(s);
    s.units.console().writeList({s.deb1(3)});
    // No curtailment file listed means no induced curtailment.
    if (s.deb1(3) == 'C' && s.curti.count >= 1) cread(s, 1);
    s.nstyd.nextSet = 2;
    // No switch file listed means no switches.
    s.com25.count = 0;
    if (s.swfile.count >= 1) rdswit(s, 1);
    s.nswid.nextFile = 2;
    s.curt.nextFile = 2;
}

// Expects inital to have run and the planning date to be set already.
void systm(EngineState& s, int& flag) {
    track(s, "SYSTM");
    atLeast(s.com03.present, s.com03.reservoirCount);
    atLeast(s.com15.inService, s.com04.channelCount);
    damsLeaving(s);
    damsEntering(s);
    phasePlants(s);
    applySwitches(s);

    flag = 0;
    const int set = s.nstyd.nextSet;
    // At most one set is loaded per call; if the dates of two have passed, the second waits for
    // the next call.
    if (set >= 1 && set <= s.stfile.setCount && stpdat(s, s.stfile.startYear[set], s.stfile.startMonth[set])) {
        flag = 1;
        loadFamilies(s);
        s.nstyd.nextSet = set + 1;
    }
    // The file is read after applySwitches, so the levels of its switches are first tested at the
    // next call.
    const int sw = s.nswid.nextFile;
    if (sw >= 1 && sw <= s.swfile.count && stpdat(s, s.swfile.startYear[sw], s.swfile.startMonth[sw])) {
        rdswit(s, sw);
        s.nswid.nextFile = sw + 1;
    }
    const int c = s.curt.nextFile;
    if (c >= 1 && c <= s.curti.count && stpdat(s, s.curti.startYear[c], s.curti.startMonth[c])) {
        cread(s, c);
        s.curt.nextFile = c + 1;
    }
}

}  // namespace yorn
