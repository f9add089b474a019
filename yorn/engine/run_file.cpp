/*
 * Loads the run file into the state, opens the report files and brings the state to the run's
 * first date. rsinit drives it: the helpers take records in file order, and counts and option
 * letters from early records decide which later records are expected, how large arrays become and
 * which reports are opened. Once the run file is closed, the other routines are reached through
 * s.call(), in an order that matters because later steps use what earlier ones left in the state.
 * Input that leaves no usable run, such as no major decision month, ends in a thrown RunStop.
 */
#include "yorn/engine/run_file.h"

#include <string>
#include <vector>

#include "common/paths.h"
#include "yorn/engine/control_file.h"
#include "yorn/engine/dimension_check.h"
#include "yorn/engine/fixed_text.h"
#include "yorn/engine/state.h"
#include "yorn/engine/unit_numbers.h"
#include "yorn/io/run_stop.h"

namespace yorn {

namespace {

// Counts above these three limits are handed to mesdim. The limits 6 and 5 also set the least size
// of the arrays they guard, so raising one changes both the check and the storage.
constexpr int kMaxDecisionMonths = 6;
constexpr int kMaxSequences = 1000;
constexpr int kMaxQualityConstraints = 5;
constexpr const char* kDefaultParameterFile = "[WATER4.NATFLOW.BIN]PARAM.DAT";
constexpr const char* kTypeQuestion = " HISTORIC OR STOCHASTIC SEQUENCE ( H/S ) ? ";
constexpr const char* kSequenceQuestion = " SELECTED A HYDROLOGIC INFLOW SEQUENCE ( 1-5 ) ? ";

// Makes index n valid: entries are used from 1, so n needs n + 1 places. A larger array is left as
// it is, and n must be at least -1, because a lower value would turn into a huge unsigned size.
template <class T>
void grow(Array1<T>& a, int n) {
    if (a.size() < static_cast<std::size_t>(n + 1)) a.resize(static_cast<std::size_t>(n + 1));
}

// " OPEN FILE FILE91 " and the path, then the report created (or reused).
void openReport(EngineState& s, int unitNumber, int slot, bool announce = true) {
    if (announce)
        s.units.console().writeLine(" OPEN FILE FILE" + std::to_string(unitNumber) + " " + s.comfiles[slot].text);
    s.units.openNew(unitNumber, hostPath(s, slot));
}

// A count followed by its values on one record of ten fields ("(10I6)"): the count and the
// first nine values.
std::vector<int> readTenIntegers(InputFile& f) {
    std::vector<int> v(10, 0);
    InList items;
    for (int& x : v) items.add(x);
    f.read("(10I6)", items).orStop();
    return v;
}

void readRecords1To7(EngineState& s, InputFile& f) {
    Kchar& k = s.kchar;
    // By Fortran format rules a single A80 for three items starts a new record for each, so the
    // title takes three records.
    f.read("(A80)", InList().add(k.title, 1, 3)).orStop();

    Com23& c = s.com23;
    int level = 0;
    InList r2{c.maxIterations, c.tableA, c.tableB, c.debugFirst, c.debugLast, level};
    r2.add(s.opt.flag, 1, 7);
    f.read("(6I6,7(5X,A1))", r2).orStop();
    c.runDebug = level;

    // Option 7 has no default because it decides whether rsinit reads the water-quality tail. The
    // other options tested here do have one: any letter but 'Y' turns option 6 off, and any letter
    // but 'N' turns option 1 on.
    if (s.opt(7) != 'Y' && s.opt(7) != 'N')
        throw RunStop({" OPTWQ NOT DEFINED - PROGRAM TERMINATED ", " OPTWQ IS WATER QUALITY CONSTRAINT OPTION",
                       " OPTWQ IS SPECIFIED IN FILE ---F01.DAT "});

    f.read("(12A6)", InList().add(k.monthLabel, 1, 12)).orStop();
    f.read("(12F6.0)", InList().add(c.days, 1, 12)).orStop();
    // Set last, so s.debug.level keeps its earlier value while these records are read.
    s.debug.level = level;
}

// The two counts go back to the caller because their records come later in the file, after the
// decision months and the parameter file name.
void readRecord5(EngineState& s, InputFile& f, int& centres, int& supports) {
    // Takes the I1 field between deb1(2) and deb1(3); without it the two letters after it would be
    // read from the wrong columns.
    int unused = 0;
    Genral& g = s.genral;
    InList r5{g.planningYears, s.com23.summaryMonth, g.startYear, s.com12.sequenceCount, centres, supports,
              s.date.startMonth, s.date.startMonthExtra, s.stochc.type, s.stochi.option,
              s.deb1(1), s.deb1(2), unused, s.deb1(3), s.deb1(4)};
    f.read("(8I6,5X,A1,5X,I1,2(5X,A1),5X,I1,5X,A1,5X,A1)", r5).orStop();
}

void readDecisionMonths(EngineState& s, InputFile& f) {
    Decis& d = s.decis;
    std::vector<int> r6 = readTenIntegers(f);
    d.count = r6[0];
    if (d.count > kMaxDecisionMonths)
        mesdim(s, "6", "MNDEC", "# OF DECISION MONTHS F01", kMaxDecisionMonths, d.count);
    // A negative count reads as no months. With a record starting 2, 3, 9 the count is 2, month[1]
    // is 3 and month[2] is 9.
    const int n = d.count < 0 ? 0 : d.count;
    grow(d.month, kMaxDecisionMonths);
    grow(d.type, kMaxDecisionMonths);
    grow(d.hydroType, kMaxDecisionMonths);
    for (int i = 1; i <= n; ++i) d.month[i] = r6[static_cast<std::size_t>(i)];
    // 6X skips the count's column, so each letter stands under the last digit of its month in the
    // record before.
    f.read("(6X,7(5X,A1))", InList().add(d.type, 1, n)).orStop();
    // This record must be in the file exactly when deb1(3) is 'Y', otherwise the reads after it
    // are one record out of step.
    if (s.deb1(3) == 'Y') f.read("(6X,7(5X,A1))", InList().add(d.hydroType, 1, n)).orStop();
}

void readDemandCentres(EngineState& s, InputFile& f, int centres) {
    Demdsi& d = s.demdsi;
    d.count = centres < 0 ? 0 : centres;
    grow(d.code, d.count);
    grow(d.channel, d.count);
    grow(d.factor, d.count);
    grow(d.minFactor, d.count);
    Prtopt& p = s.prtopt;
    p.count = 0;
    grow(p.centre, d.count);
    for (int i = 1; i <= d.count; ++i) {
        // Only 'N' keeps a centre out of the print list, so a blank prints. The list is packed:
        // letters Y, N and blank for three centres give centre[1] = 1, centre[2] = 3 and a count
        // of 2.
        char print = ' ';
        f.read("(1X,A1,I4,2F6.0,5X,A1)", {d.code[i], d.channel[i], d.factor[i], d.minFactor[i], print}).orStop();
        if (print != 'N') p.centre[++p.count] = i;
    }
}

void readSupportChannels(EngineState& s, InputFile& f, int supports) {
    Com11& c = s.com11;
    c.supportCount = supports < 0 ? 0 : supports;
    grow(c.supportFlag, c.supportCount);
    grow(c.supportChannel, c.supportCount);
    grow(c.supportInteger, c.supportCount);
    grow(s.cor11.capacity, c.supportCount);
    grow(s.csdatc.support, c.supportCount);
    for (int i = 1; i <= c.supportCount; ++i) {
        f.read("(1X,A1,I4,F6.0,I6)", {c.supportFlag[i], c.supportChannel[i], s.cor11.capacity[i], c.supportInteger[i]})
            .orStop();
        // A second copy of the capacity as read; a later change to cor11.capacity does not alter
        // it.
        s.csdatc.support[i] = s.cor11.capacity[i];
    }
}

void readEconomicValues(EngineState& s, InputFile& f) {
    Genral& g = s.genral;
    std::vector<double> v(10, 0.0);
    InList items{g.rateCount};
    for (double& x : v) items.add(x);
    f.read("(I6,10F6.0)", items).orStop();
    // The record holds ten values; a larger count keeps its table size, the rest reading 0.
    const int n = std::min(std::max(g.rateCount, 0), 10);
    // Room for ten rates at least, and for more if the count asks. A count of 3 copies three
    // values; a count of 12 copies ten and leaves rateCount at 12.
    grow(g.rate, std::max(g.rateCount, 10));
    for (int i = 1; i <= n; ++i) g.rate[i] = v[static_cast<std::size_t>(i - 1)];
}

void readSequenceNumbers(EngineState& s, InputFile& f) {
    Com12& c = s.com12;
    // Here all ten fields are values and none is a count, so field 0 goes to sequence[1]. The
    // table has room for ten even when fewer sequences are run.
    std::vector<int> r12 = readTenIntegers(f);
    grow(c.sequence, std::max(c.sequenceCount, 10));
    for (int i = 1; i <= 10; ++i) c.sequence[i] = r12[static_cast<std::size_t>(i - 1)];
    std::vector<int> r13 = readTenIntegers(f);
    std::vector<int> r14 = readTenIntegers(f);
    // Only the first five fields of these two records are kept, matching the answers 1 to 5 that
    // askSequence accepts.
    for (int i = 1; i <= 5; ++i) {
        c.historic[i] = r13[static_cast<std::size_t>(i - 1)];
        c.stochastic[i] = r14[static_cast<std::size_t>(i - 1)];
    }
}

// The answers follow R14 in the run file; a failed answer costs its line and asks again.
void askSequence(EngineState& s, InputFile& f) {
    OutputFile& out = s.units.console();
    auto endOfFile = [](const char* question) {
        return RunStop(std::string(" END OF RUN FILE - NO ANSWER TO:") + question);
    };
    while (true) {
        out.writeLine(kTypeQuestion);
        IoResult r = f.read("(A1)", {s.stochc.type});
        // The end of the file has to leave the loop, since no further read could bring a valid
        // answer.
        if (r.end()) throw endOfFile(kTypeQuestion);
        if (r.ok() && (s.stochc.type == 'S' || s.stochc.type == 'H')) break;
    }
    int k = 0;
    while (true) {
        out.writeLine(kSequenceQuestion);
        IoResult r = f.readList({k});
        if (r.end()) throw endOfFile(kSequenceQuestion);
        if (r.ok() && k >= 1 && k <= 5) break;
    }
    // With type 'H' and answer 3, the run's one sequence becomes historic[3]; with 'S' it becomes
    // stochastic[3].
    s.com12.sequence[1] = s.stochc.type == 'H' ? s.com12.historic[k] : s.com12.stochastic[k];
}

void renumberSequences(EngineState& s) {
    Com12& c = s.com12;
    // The numbers as read stand only if the first is not zero and the record's ten fields could
    // hold them all.
    if (c.sequence[1] != 0 && c.sequenceCount <= 10) return;
    // Saved before the loop, which overwrites sequence[1]. A first number of 0 with 5 sequences
    // gives 1 to 5; a first number of 7 with 12 sequences gives 8 to 19.
    const int first = c.sequence[1];
    grow(c.sequence, c.sequenceCount);
    for (int j = 1; j <= c.sequenceCount; ++j) c.sequence[j] = first + j;
}

// Loads one release-control file into entry i of the contrel tables. The same unit serves each of
// these files, so it is closed at the end, before the next one is opened.
void readReleaseControlFile(EngineState& s, int i) {
    InputFile& f = s.units.openOld(unit::releaseControl, common::toHost(trimRight(s.contrel1.file[i])));
    Contrel2& c2 = s.contrel2;
    int a = 0, b = 0;
    // Both line counts come first, ahead of the two lists they measure; a negative count gives an
    // empty list.
    f.readList({a, b}).orStop();
    auto lines = [&](int n, std::vector<ControlLine>& into) {
        into.assign(static_cast<std::size_t>(std::max(n, 0)), ControlLine{});
        for (auto& l : into) f.readList({l.id, l.x, l.y}).orStop();
    };
    lines(a, c2.first[i]);
    lines(b, c2.second[i]);
    int groups = 0;
    f.readList({groups}).orStop();
    auto& g = s.contrel3.group[i];
    g.assign(static_cast<std::size_t>(std::max(groups, 0)), ControlGroup{});
    for (auto& group : g) {
        f.readList({group.head.id, group.head.x, group.head.y}).orStop();
        // The id in a group's head also serves as its number of rules: an id of 2 means the next
        // two reads are rules of this group.
        group.rule.assign(static_cast<std::size_t>(std::max(group.head.id, 0)), ControlRule{});
        for (auto& r : group.rule) f.readList({r.i1, r.i2, r.i3, r.i4, r.r1, r.i5, r.r2}).orStop();
    }
    s.units.close(unit::releaseControl);
}

// Reads three blocks that must follow each other in the file, each led by its count: channels with
// their routes, quality constraints, and the names of the release-control files.
void readWaterQualityTail(EngineState& s, InputFile& f) {
    Csdata& a = s.csdata;
    f.readList({a.count}).orStop();
    grow(a.channel, a.count);
    grow(a.route, a.count);
    for (int i = 1; i <= a.count; ++i) {
        int n = 0;
        f.readList({a.channel[i], n}).orStop();
        a.route[i].assign(static_cast<std::size_t>(std::max(n, 0)), 0);
        InList routes;
        for (int& r : a.route[i]) routes.add(r);
        f.readList(routes).orStop();
    }

    Csdatb& b = s.csdatb;
    f.readList({b.count}).orStop();
    if (b.count > kMaxQualityConstraints)
        mesdim(s, "5", "MNWQC", "# OF WQ CONSTRAINTS F01", kMaxQualityConstraints, b.count);
    for (auto* arr : {&b.channel, &b.pullCount, &b.parameter, &b.type}) grow(*arr, kMaxQualityConstraints);
    grow(b.limit, kMaxQualityConstraints);
    grow(b.pullChannel, kMaxQualityConstraints);
    grow(b.pullShare, kMaxQualityConstraints);
    Csdatc& c = s.csdatc;
    // Eleven columns, because the ten points of a curve are stored at 1 to 10.
    c.abscissa.resize(kMaxQualityConstraints + 1, 11);
    c.ordinate.resize(kMaxQualityConstraints + 1, 11);
    for (int i = 1; i <= b.count; ++i) {
        f.readList({b.channel[i], b.limit[i], b.pullCount[i], b.parameter[i], b.type[i]}).orStop();
        const auto np = static_cast<std::size_t>(std::max(b.pullCount[i], 0));
        b.pullChannel[i].assign(np, 0);
        b.pullShare[i].assign(np, 0.0);
        // Each pull channel is read together with its share, one pair per read.
        for (std::size_t j = 0; j < np; ++j) f.readList({b.pullChannel[i][j], b.pullShare[i][j]}).orStop();
        // Only types 2 and 3 are followed by a cell and a curve, so a wrong type puts the
        // following reads out of step. The curve comes as ten abscissas and then ten ordinates,
        // not as pairs.
        if (b.type[i] == 2 || b.type[i] == 3) {
            f.readList({c.cell}).orStop();
            InList xs, ys;
            for (int j = 1; j <= 10; ++j) {
                xs.add(c.abscissa(i, j));
                ys.add(c.ordinate(i, j));
            }
            f.readList(xs).orStop();
            f.readList(ys).orStop();
        }
    }

    Contrel1& r = s.contrel1;
    f.readList({r.count}).orStop();
    grow(r.file, r.count);
    grow(s.contrel2.first, r.count);
    grow(s.contrel2.second, r.count);
    grow(s.contrel3.group, r.count);
    for (int i = 1; i <= r.count; ++i) {
        f.readList({text(r.file[i], 40)}).orStop();
        // Read as soon as the name is known, while the run file stays open on its own unit.
        readReleaseControlFile(s, i);
    }
}

void writeDimensionSummary(EngineState& s, int iterationsAsRead) {
    OutputFile& dat = s.units.out(unit::dat);
    const std::pair<const char*, int> rows[] = {
        {"MAXIMUM NUMBER OF RESERVOIRS IS ", s.com03.nodeCount},
        {"MAXIMUM NUMBER OF CHANNELS   IS ", s.com04.channelCount},
        {"MAXIMUM NUMBER OF STRUCTURES IS ", s.com14.count},
        {"MAXIMUM NUMBER OF ITERATIONS IS ", iterationsAsRead},
        {"MAXIMUM NUMBER OF STORAGE ZONES IS ", s.com15.zoneCount},
        {"RULE CURVE ZONE LEVEL NUMBER IS ", s.com15.splitZone},
        {"MAXIMUM NUMBER OF CHANNEL TYPES IS ", s.com04.structureCount},
    };
    // In Fortran carriage control a "1" in the first column starts a new page.
    dat.writeLine("1");
    for (const auto& [label, value] : rows) dat.write("(10X,A,I5)", {label, value});
    dat.writeLine("");
    dat.writeLine("");
}

// Writes the leading records of the plot and hydropower files. It needs maxIterations already
// turned into the month count, and the files already opened by rsinit under the same deb1 letters.
void writePlotHeaders(EngineState& s) {
    const int months = s.com23.maxIterations;
    const int sequences = s.com12.sequenceCount;
    OutList list;
    list.add(s.com12.sequence, 1, sequences);
    auto header = [&](int unitNumber, OutList counts) {
        OutputFile& out = s.units.out(unitNumber);
        out.write("(20I5)", counts);
        out.write("(20I5)", list);
    };
    if (s.deb1(2) == 'Y') {
        header(unit::plt, {months, sequences});
        header(unit::pmp, {months, sequences});
        s.units.out(unit::pmp).write("(20I5)", {s.pumpsi.count});
    }
    if (s.deb1(3) == 'Y') {
        header(unit::hyd, {months, sequences, s.com05.count});
        // This file gets years instead of months: a plan of 5 years has 60 months, and 60 / 12
        // gives 5 again.
        header(unit::pow, {months / 12, sequences, s.com05.count});
        header(unit::hfl, {months, sequences});
    }
}

}  // namespace

void rsinit(EngineState& s) {
    Routines& call = s.call();

    // 1-2: counters, seeds, the run file's first records.
    s.time.monthCounter = 0;
    s.stdat = Stdat{};
    // Seeding follows the reset, which would otherwise wipe out the seeds.
    s.stdat.seed(26, 162534, 793);
    InputFile& f = s.units.openOld(unit::runFile, hostPath(s, 0));
    readRecords1To7(s, f);

    // 5-6: the reports every run has.
    if (s.opt(6) == 'Y') openReport(s, unit::dat, 25);
    openReport(s, unit::dbg, 26);
    openReport(s, unit::sum, 27);
    if (s.opt(1) != 'N') {
        // One value a record: nothing outside the engine reads this file.
        s.units.console().writeLine(" OPEN FILE FILE95 " + s.comfiles[29].text);
        s.units.openDirect(unit::utl, hostPath(s, 29), 8);
    }
    s.com23.yearDays = 0;
    for (int m = 1; m <= 12; ++m) s.com23.yearDays += s.com23.days[m];

    // 7-9: planning period, decision months, parameter file, plot and hydropower reports.
    int centres = 0, supports = 0;
    readRecord5(s, f, centres, supports);
    if (s.com12.sequenceCount > kMaxSequences)
        mesdim(s, "1000", "MNSEQ", "# OF SEQUENCES F01", kMaxSequences, s.com12.sequenceCount);
    readDecisionMonths(s, f);
    f.read("(A40)", {text(s.parm.file, 40)}).orStop();
    // The search is case-sensitive, so a name with "param" in small letters is also replaced by
    // the default.
    if (s.parm.file.find("PARAM") == std::string::npos) s.parm.file = fixedWidth(kDefaultParameterFile, 40);
    s.units.console().writeLine("  FILE NAME = " + s.parm.file);
    if (s.deb1(2) == 'Y') {
        openReport(s, unit::plt, 30);
        openReport(s, unit::pmp, 32);
        // This report is opened without a console line.
        openReport(s, unit::dam, 34, false);
    }
    if (s.deb1(3) == 'Y') {
        openReport(s, unit::hfl, 35);
        openReport(s, unit::pow, 36);
        openReport(s, unit::hyd, 37);
    }

    // 10: the last decision month marked "M" is the major one.
    s.decis.major = 0;
    for (int i = 1; i <= s.decis.count; ++i)
        if (s.decis.type[i] == 'M') s.decis.major = s.decis.month[i];
    if (s.decis.major == 0) throw RunStop(" ** MAJOR DECISION MONTH HAS NOT BEEN DEFINED **");

    // 11-16: demand centres, support channels, economics, sequences, water quality.
    readDemandCentres(s, f, centres);
    readSupportChannels(s, f, supports);
    readEconomicValues(s, f);
    readSequenceNumbers(s, f);
    // The question has to come before renumbering, which would turn the single zero into 1 and so
    // hide that no sequence was chosen.
    if (s.com12.sequenceCount == 1 && s.com12.sequence[1] == 0) askSequence(s, f);
    renumberSequences(s);
    if (s.opt(7) == 'Y') readWaterQualityTail(s, f);
    s.units.close(unit::runFile);
    Com11& c11 = s.com11;
    // Packs the channel numbers marked 'Y' to the front of the list, with their count beside it.
    c11.reportedSupportCount = 0;
    grow(c11.reportedSupport, c11.supportCount);
    for (int i = 1; i <= c11.supportCount; ++i)
        if (c11.supportFlag[i] == 'Y') c11.reportedSupport[++c11.reportedSupportCount] = c11.supportChannel[i];

    // 17-20: generator warm-up, network and planning data, first hydrology, growth.
    for (int k = 0; k < 5000; ++k) call.anorm(s);
    call.clock(s, "      ");
    call.cdata(s);
    call.ecodata(s);
    s.parm.planningYears = s.genral.planningYears;
    s.time.sequenceIndex = 0;
    // The letter from the run file is checked only here when askSequence was not needed.
    if (s.stochc.type == 'H') {
        call.anhist(s, s.com03.nodeCount, 0);
    } else if (s.stochc.type == 'S') {
        call.ansmk(s, 0, s.stochi.option, 0);
    } else {
        throw RunStop(" HISTO IS NOT \"H\" OR \"S\" ");
    }
    call.gthdata(s);

    // 21-22: dimension summary; start levels; N1 becomes the run's month count.
    const int iterationsAsRead = s.com23.maxIterations;
    if (s.opt(6) == 'Y') writeDimensionSummary(s, iterationsAsRead);
    const int reservoirs = s.com03.reservoirCount;
    grow(s.com17.level, reservoirs);
    grow(s.com17.initialLevel, reservoirs);
    // Keeps the start levels apart from the current ones, so they remain known if level changes
    // later.
    for (int r = 1; r <= reservoirs; ++r) s.com17.initialLevel[r] = s.com17.level[r];
    s.com23.maxIterations = 12 * s.genral.planningYears;

    // 23-25: yearly statistics, plot headers, working zone levels.
    call.clearYearStatistics(s);
    writePlotHeaders(s);
    // rsrule copies each month's levels from working, so it has to be filled before the first
    // month; defined keeps the levels as given.
    s.cor15.working = s.cor15.defined;

    // 26: planning data of the first date.
    call.inital(s);
    // The planning date and the calendar date both start at the first month, and are set before
    // systm is called.
    s.pdate.year = s.genral.startYear;
    s.pdate.month = s.date.startMonth;
    s.genral.calendarYear = s.genral.startYear;
    s.time.calendarMonth = s.date.startMonth;
    int flag = 0;
    call.systm(s, flag);
    if (s.deb1(3) == 'Y') call.hread(s, 1);
    // Set whether or not hread has run.
    s.hydat.next = 2;
    if (s.deb1(4) == 'Y') call.acread(s);

    // 27: full supply, dead and zero storage as volumes (a flow over 1.0E6 seconds).
    Deb2& d2 = s.deb2;
    grow(d2.fullSupplyVolume, reservoirs);
    grow(d2.deadVolume, reservoirs);
    grow(d2.zeroVolume, reservoirs);
    grow(s.com03.fullSupplyLevel, reservoirs);
    grow(s.com03.deadLevel, reservoirs);
    grow(s.com03.zeroLevel, reservoirs);
    for (int r = 1; r <= reservoirs; ++r) {
        call.ftcfs(s, s.com03.fullSupplyLevel[r], d2.fullSupplyVolume[r], r, 1.0e6);
        call.ftcfs(s, s.com03.deadLevel[r], d2.deadVolume[r], r, 1.0e6);
        call.ftcfs(s, s.com03.zeroLevel[r], d2.zeroVolume[r], r, 1.0e6);
    }

    // 28: the short-term groups for the plot headers.
    if (s.deb1(2) == 'Y') {
        // The group count is asked of the planning service directly, so entered() does not report
        // it. The group number is also stored in the state, since refsto gets no group argument.
        for (int g = 1; g <= s.planning().groupCount(s); ++g) {
            s.alogrp.group = g;
            call.grpdata(s, g);
            call.refsto(s);
            call.rlevel(s, g);
        }
    }
}

}  // namespace yorn
