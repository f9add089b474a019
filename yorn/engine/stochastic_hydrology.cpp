/*
 * Produces one hydrology year at a time, with monthly inflows, related series and specified
 * demands per gauge, from a multi-site annual model or from historic records. ansmk is the way in:
 * its first call has anread load the parameters and records, a pending start sets the model state,
 * and then a year is generated or random numbers are skipped. The state of the recursion lives in
 * stpar and carries over from year to year, and the finished year goes to stoq.loaded. Results
 * depend on the number and order of random draws, so moving a draw changes the years that follow.
 */
#include "yorn/engine/stochastic_hydrology.h"

#include <filesystem>
#include <vector>

#include "common/paths.h"
#include "yorn/engine/disaggregation.h"
#include "yorn/engine/historic_hydrology.h"
#include "yorn/engine/hydrology_files.h"
#include "yorn/engine/network_messages.h"
#include "yorn/engine/random_stream.h"
#include "yorn/engine/ranked_record.h"
#include "yorn/engine/state.h"
#include "yorn/io/input_file.h"
#include "yorn/io/output_file.h"
#include "yorn/io/run_stop.h"

namespace yorn {

namespace {

constexpr int kParameterUnit = 25;
// Cap on the common period; a longer overlap keeps its first year and loses its latest ones.
constexpr int kMaxYears = 100;

std::string trimmed(const std::string& name) {
    const std::size_t end = name.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : name.substr(0, end + 1);
}

// One slot more than there are gauges, so that gauge numbers, which start at 1, index the array
// directly.
template <class T>
Array1<T> perGauge(int gauges) {
    return Array1<T>(static_cast<std::size_t>(gauges) + 1);
}

// First year of a gauge's streamflow file, 0 when it has none.
int firstRecordYear(const std::string& gaugeName) {
    const std::filesystem::path path = common::toHost(gaugeStem(gaugeName) + hydrologyExtension(1));
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return 0;
    InputFile f = InputFile::open(path);
    int year = 0;
    // An unreadable first record counts the same as a missing file, and commonPeriod then lets the
    // gauge put no limit on the period.
    if (!f.read("(4X,I4)", {year}).ok()) return 0;
    return year;
}

void sizeParameters(Stpar& p, int gauges) {
    for (Array1<double>* a : {&p.gamma, &p.delta, &p.lambda, &p.xi, &p.a1, &p.a2, &p.b1, &p.b2, &p.p0, &p.x1, &p.x2,
                              &p.e1, &p.e2, &p.storedX1, &p.storedX2, &p.storedE1, &p.storedE2})
        *a = perGauge<double>(gauges);
    p.johnsonType = perGauge<int>(gauges);
    p.zeroSwitch = perGauge<int>(gauges);
    const auto g = static_cast<std::size_t>(gauges) + 1;
    // The columns are one wider than the values held, since k runs from 1 as well; the first index
    // of matrix likewise runs from 1 to 5.
    p.lineA = Array2<double>(g, 5);
    p.lineC = Array2<double>(g, 3);
    p.lineD = Array2<double>(g, 5);
    p.matrix = Array3<double>(6, g, g);
}

// The common period: the years every gauge's streamflow file covers.
void commonPeriod(EngineState& s) {
    Parm& p = s.parm;
    int first = 0, last = 0;
    bool any = false;
    // The latest start and the earliest end win. Files starting in 1920 with 70 years and in 1930
    // with 50 years end in 1989 and 1979, which gives 1930 to 1979, or 50 years.
    for (int g = 1; g <= p.gaugeCount; ++g) {
        const int y = firstRecordYear(p.gaugeName[g]);
        if (y == 0) continue;
        const int end = y + p.gaugeYears[g] - 1;
        if (!any || y > first) first = y;
        if (!any || end < last) last = end;
        any = true;
    }
    p.firstYear = first;
    // Without overlap the length is 0, while the first year still holds the latest start found.
    p.commonYears = any && last >= first ? last - first + 1 : 0;
    if (p.commonYears > kMaxYears) p.commonYears = kMaxYears;
}

// Low end over the lower half of the ranked record, high end over the upper half.
RegressionLine fitLine(const HydroRecord& ranked, const HydroRecord& stream, const HydroRecord& related, int g,
                       int relatedGauge) {
    const int n = ranked.yearCount[g];
    std::vector<double> x(static_cast<std::size_t>(n) + 1), y(static_cast<std::size_t>(n) + 1);
    for (int r = 1; r <= n; ++r) {
        int pos = 0;
        // The ranked record is in another order than the streamflow record, so the calendar year
        // links the two. The position found is then used in the related series, which must
        // therefore share the streamflow record's year order.
        for (int i = 1; i <= stream.yearCount[g] && pos == 0; ++i)
            if (stream.year(g, i) == ranked.year(g, r)) pos = i;
        x[static_cast<std::size_t>(r)] = ranked.total(g, r);
        y[static_cast<std::size_t>(r)] = pos > 0 && pos <= related.capacity() ? related.total(relatedGauge, pos) : 0.0;
    }
    RegressionLine line;
    // With an odd count both halves take in the middle record: 5 years give ranks 1 to 3 and 3 to
    // 5, while 6 give 1 to 3 and 4 to 6.
    const int lowCount = (n + 1) / 2, highFirst = n / 2 + 1;
    linreg(x.data(), y.data(), lowCount, line.lowIntercept, line.lowSlope);
    // The arrays are filled from element 1, so the base passed lies one element before the first
    // value of the upper half, just as x.data() does for the lower half.
    linreg(x.data() + highFirst - 1, y.data() + highFirst - 1, n - highFirst + 1, line.highIntercept, line.highSlope);
    return line;
}

void readMatrices(EngineState& s, InputFile& f) {
    const int ng = s.parm.gaugeCount;
    std::vector<double> row(static_cast<std::size_t>(ng) + 1);
    for (int k = 1; k <= 5; ++k) {
        std::string heading;
        f.readLine(heading).orStop();
        for (int i = 1; i <= ng; ++i) {
            // Each matrix row starts on a new line and runs on after ten values, so 12 gauges take
            // two lines per row.
            f.read("(10F12.6)", InList().add(row, 1, ng)).orStop();
            for (int j = 1; j <= ng; ++j) s.stpar.matrix(k, i, j) = row[static_cast<std::size_t>(j)];
        }
    }
}

// Each line holds the older value before the newer one, x2 then x1 and e2 then e1, so the list
// order must stay as it is.
void readStoredState(EngineState& s, InputFile& f) {
    Stpar& p = s.stpar;
    std::string heading;
    f.readLine(heading).orStop();
    for (int g = 1; g <= s.parm.gaugeCount; ++g)
        f.readList({p.storedX2[g], p.storedX1[g], p.storedE2[g], p.storedE1[g]}).orStop();
}

void readRecords(EngineState& s) {
    Parm& p = s.parm;
    Hrec& h = s.hrec;
    auto note = [&](const char* line) { s.units.console().writeLine(line); };
    note("READING INCREMENTAL STREAMFLOW FILES");
    readin(s, 1, p.gaugeName, p.gaugeYears, p.firstYear, p.commonYears, h.stream);
    note("CREATING RANKED STREAMFLOW RECORD");
    // Ranking needs the streamflow just read, and the regressions below need the ranked record
    // together with all the related series.
    rank(h.stream, h.ranked);
    note("READING RAINFALL FILES");
    readin(s, 3, p.gaugeName, p.gaugeYears, p.firstYear, p.commonYears, h.rain);
    note("READING AFFORESTATION FILES");
    readin(s, 4, p.gaugeName, p.gaugeYears, p.firstYear, p.commonYears, h.afforestation);
    note("READING IRRIGATION FILES");
    readin(s, 5, p.gaugeName, p.gaugeYears, p.firstYear, p.commonYears, h.irrigation);
    note("READING URBAN RUNOFF FILES");
    readin(s, 6, p.gaugeName, p.gaugeYears, p.firstYear, p.commonYears, h.urban);
    readSpecifiedDemands(s);
    note("READING OF FILES COMPLETED ");

    const int ng = p.gaugeCount;
    s.linrg01.line = Array2<RegressionLine>(static_cast<std::size_t>(ng) + 1, 7);
    s.linrg02.line = Array1<RegressionLine>(static_cast<std::size_t>(ng) + 1);
    for (int g = 1; g <= ng; ++g) {
        // Johnson type 0 marks a gauge that takes its values straight from the record, so it needs
        // no regression lines.
        if (s.stpar.johnsonType[g] == 0) continue;
        consoleLines(s, msg({"Regression with gauge Number :", p.gaugeNumber[g], p.gaugeNumber[g]}));
        for (int kind : {3, 4, 6})
            s.linrg01.line(g, kind) = fitLine(h.ranked, h.stream, seriesRecord(s, kind), g, g);
        s.linrg02.line[g] = fitLine(h.ranked, h.stream, h.irrigation, g, g);
    }
}

// Sorted position of a record year of gauge g.
int sortedPosition(const EngineState& s, int g, int recordPosition) {
    const HydroRecord& r = s.hrec.ranked;
    const int year = s.hrec.stream.year(g, recordPosition);
    for (int k = 1; k <= r.yearCount[g]; ++k)
        if (r.year(g, k) == year) return k;
    return 0;
}

// One step of the recursion with the noise vector z.
void recursion(EngineState& s, const std::vector<double>& z) {
    Stpar& p = s.stpar;
    const int ng = s.parm.gaugeCount;
    std::vector<double> e(static_cast<std::size_t>(ng) + 1, 0.0);
    for (int i = 1; i <= ng; ++i)
        for (int k = 1; k <= ng; ++k) e[static_cast<std::size_t>(i)] += p.matrix(1, i, k) * z[static_cast<std::size_t>(k)];
    for (int i = 1; i <= ng; ++i) {
        if (p.johnsonType[i] == 0) continue;
        const double ei = e[static_cast<std::size_t>(i)];
        const double x = p.a1[i] * p.x1[i] + ei - p.b1[i] * p.e1[i] + p.a2[i] * p.x2[i] - p.b2[i] * p.e2[i];
        // The older values take over the previous ones before these are overwritten; in the other
        // order both lags would hold the new year.
        p.x2[i] = p.x1[i];
        p.e2[i] = p.e1[i];
        p.x1[i] = x;
        p.e1[i] = ei;
    }
}

// Draws the same number of deviates whatever the gauge count; ansmk counts on that number when it
// skips years.
std::vector<double> deviates(EngineState& s) {
    std::vector<double> z(kDeviatesPerYear + 1, 0.0);
    for (int k = 1; k <= kDeviatesPerYear; ++k) z[static_cast<std::size_t>(k)] = anorm(s);
    return z;
}

void initialState(EngineState& s, int option) {
    Stpar& p = s.stpar;
    const int ng = s.parm.gaugeCount;
    if (option == 0) {
        // The four vectors are drawn in this order, which fixes the deviates that each term below
        // receives.
        const std::vector<double> z1 = deviates(s), z2 = deviates(s), z3 = deviates(s), z4 = deviates(s);
        auto product = [&](int m, int i, const std::vector<double>& z) {
            double sum = 0.0;
            for (int k = 1; k <= ng; ++k) sum += p.matrix(m, i, k) * z[static_cast<std::size_t>(k)];
            return sum;
        };
        for (int i = 1; i <= ng; ++i) {
            p.e2[i] = product(1, i, z1);
            p.x2[i] = p.e2[i] + product(3, i, z2);
            p.e1[i] = product(1, i, z3);
        }
        // Needs a loop of its own, because each sum uses e2 and x2 of all gauges and the loop
        // above must have set them first.
        for (int i = 1; i <= ng; ++i) {
            double sum = product(2, i, z4);
            for (int k = 1; k <= ng; ++k) sum += p.matrix(5, i, k) * p.e2[k] - p.matrix(4, i, k) * p.x2[k];
            p.x1[i] = p.e1[i] + sum;
        }
        for (int y = 0; y < kWarmUpYears; ++y) recursion(s, deviates(s));
    } else if (option == 1 || option == 2) {
        for (int i = 1; i <= ng; ++i) {
            p.x1[i] = p.storedX1[i];
            p.x2[i] = p.storedX2[i];
            p.e1[i] = p.storedE1[i];
            p.e2[i] = p.storedE2[i];
        }
        // The values are thrown away; the draws only move the stream on, so the noise of the first
        // generated year depends on their number.
        for (int k = 0; k < kStoredStateVectors * kDeviatesPerYear; ++k) anorm(s);
    } else {
        return;
    }
    if (s.debug.level >= -2)
        s.units.console().write("(' Start Random Numbers ( not seeds ) = ',3I10)",
                                {s.stdat.ix, s.stdat.iy, s.stdat.iz});
}

void generateYear(EngineState& s, int option) {
    Stpar& p = s.stpar;
    Hrec& h = s.hrec;
    const int ng = s.parm.gaugeCount;
    const int common = s.parm.commonYears;
    HydrologyYear& out = s.stoq.loaded;

    int resampled = 0;
    if (option == 2) {
        ++s.ann.resampledCount;
        const double u = random(s);
        // Turns u into a year position from 1 to common: with 50 years, u = 0.37 gives 19.5, cut
        // to 19. The limit below catches u = 1, and with no common years it leaves 0, which turns
        // resampling off.
        resampled = static_cast<int>(u * common + 1);
        if (resampled > common) resampled = common;
    }
    recursion(s, deviates(s));

    Array1<double>& q = s.ann.annual;
    for (int g = 1; g <= ng; ++g) {
        if (p.johnsonType[g] == 0) continue;
        const double x = limitDeviate(p.x1[g]);
        int fault = 0;
        if (p.zeroSwitch[g] != 0) {
            // Here p0 is the share of years without flow. With p0 0.2, a probability of 0.1 gives
            // zero flow, while 0.6 is rescaled to (0.6 - 0.2) / 0.8 = 0.5 before the Johnson
            // transform.
            const double prob = 1.0 - qnormx(x);
            if (p.p0[g] > prob) {
                q[g] = 0.0;
                continue;
            }
            const double z = limitDeviate(xnorm((prob - p.p0[g]) / (1.0 - p.p0[g])));
            q[g] = ajv(z, p.johnsonType[g], p.gamma[g], p.delta[g], p.lambda[g], p.xi[g], fault);
        } else {
            q[g] = ajv(x, p.johnsonType[g], p.gamma[g], p.delta[g], p.lambda[g], p.xi[g], fault);
        }
    }
    // The result serves as a position in the historic records, not as a calendar year; at 0 or
    // below, gauges of type 0 get zero flows.
    const int year = mindq(s, &q[0]);
    s.ann.chosen.push_back(year);

    std::vector<SpecifiedDemandSeries> demands;
    // The series built below keep raw pointers into these rows, so the rows must keep their size
    // until they are copied out at the end.
    std::vector<std::vector<double>> demandOut(static_cast<std::size_t>(s.sds01.count) + 1,
                                               std::vector<double>(13, 0.0));
    for (int d = 1; d <= s.sds01.count; ++d) {
        SpecifiedDemandSeries series;
        series.indicator = s.sds01.indicator[d];
        series.record = &h.demand[d];
        series.out = demandOut[static_cast<std::size_t>(d)].data();
        demands.push_back(series);
    }
    // The demands go along with a single gauge, the first key gauge or else gauge 1, so they are
    // not worked out again for every gauge.
    const int demandGauge = s.dsbase.keyCount > 0 ? s.dsbase.key[1] : 1;

    double monthly[13] = {};
    for (int g = 1; g <= ng; ++g) {
        const bool fromRecord = p.johnsonType[g] == 0;
        if (fromRecord) q[g] = year > 0 ? h.stream.total(g, year) : 0.0;
        double related[7][13] = {};
        if (fromRecord) {
            for (int m = 1; m <= 12; ++m) {
                monthly[m] = year > 0 ? h.stream.month(g, year, m) : 0.0;
                for (int kind : {3, 4, 5, 6}) related[kind][m] = year > 0 ? seriesRecord(s, kind).month(g, year, m) : 0.0;
            }
        } else {
            DisaggInput in;
            in.ranked = &h.ranked;
            in.stream = &h.stream;
            in.linrg01 = &s.linrg01;
            in.linrg02 = &s.linrg02;
            if (g == demandGauge) in.demands = demands;
            // Must be set for this gauge before disagg and disag2, which both receive the indic
            // block.
            s.indic.borrowed = year > 0 ? sortedPosition(s, g, year) : 0;
            disagg(s.indic, in, g, q[g], monthly, 2);
            // Option 2 skips this step because the resampled year below supplies all four related
            // series instead.
            if (option != 2)
                for (int kind : {3, 4, 5, 6})
                    disag2(s.indic, s.linrg01, s.linrg02, seriesRecord(s, kind), related[kind], g, kind, q[g]);
        }
        // Under option 2 the related series come from one randomly drawn year, the same for all
        // gauges, and replace even those of type 0 gauges. The growth factors apply to kinds 3 and
        // 4 only; irrigation and urban runoff stay as recorded.
        if (option == 2 && resampled > 0) {
            const double fRan = s.planning().gaugeFactor(s, g, 2), fAff = s.planning().gaugeFactor(s, g, 3);
            for (int m = 1; m <= 12; ++m) {
                related[3][m] = h.rain.month(g, resampled, m) * fRan;
                related[4][m] = h.afforestation.month(g, resampled, m) * fAff;
                related[5][m] = h.irrigation.month(g, resampled, m);
                related[6][m] = h.urban.month(g, resampled, m);
            }
        }
        for (int m = 1; m <= 12; ++m) {
            out.inc(g, m) = monthly[m];
            out.ran(g, m) = related[3][m];
            out.aff(g, m) = related[4][m];
            out.irr(g, m) = related[5][m];
            out.urb(g, m) = related[6][m];
        }
    }
    for (int d = 1; d <= s.sds01.count; ++d)
        for (int m = 1; m <= 12; ++m) out.demand(d, m) = demandOut[static_cast<std::size_t>(d)][static_cast<std::size_t>(m)];
}

}  // namespace

// Reads the parameter file strictly in sequence, so the reads cannot be reordered. The gauge count
// comes first because it sizes the arrays, and the matrices need it too.
void anread(EngineState& s, int option) {
    const std::string name = trimmed(s.parm.file);
    s.units.console().writeLine(" opening parameter transfer file: " + name);
    InputFile& f = s.units.openOld(kParameterUnit, common::toHost(name));
    Parm& p = s.parm;
    f.readList({p.gaugeCount}).orStop();
    std::string heading;
    f.readLine(heading).orStop();
    readKeyGauges(s, f);
    f.readLine(heading).orStop();

    const int ng = p.gaugeCount;
    p.gaugeName = perGauge<std::string>(ng);
    p.gaugeNumber = perGauge<int>(ng);
    p.gaugeYears = perGauge<int>(ng);
    Stpar& sp = s.stpar;
    sizeParameters(sp, ng);
    for (int g = 1; g <= ng; ++g) {
        double a[5] = {}, c[3] = {}, d[5] = {};
        f.read("(A40)", {text(p.gaugeName[g], 40)}).orStop();
        f.readList(InList{p.gaugeNumber[g], p.gaugeYears[g]}.add(a, 1, 4)).orStop();
        f.readList({sp.johnsonType[g], sp.gamma[g], sp.delta[g], sp.lambda[g], sp.xi[g]}).orStop();
        f.readList({c[1], c[2], sp.a1[g], sp.a2[g], sp.b1[g], sp.b2[g], sp.p0[g], sp.zeroSwitch[g]}).orStop();
        f.readList(InList().add(d, 1, 4)).orStop();
        f.readLine(heading).orStop();
        for (int k = 1; k <= 4; ++k) {
            sp.lineA(g, k) = a[k];
            sp.lineD(g, k) = d[k];
        }
        sp.lineC(g, 1) = c[1];
        sp.lineC(g, 2) = c[2];
        s.units.console().writeLine(" STOCHASTICS OF GAUGE " + p.gaugeName[g]);
        consoleLines(s, msg({" BASED ON ", p.gaugeYears[g], " YEARS  "}));
    }

    // Needs the names and record lengths of all gauges, and must come before readRecords, which
    // loads just the years of this period.
    commonPeriod(s);
    s.units.console().writeLine("");
    s.units.console().writeLine(" OVER LAPPING HYDROLOGICAL PERIOD");
    consoleLines(s, msg({" Start year           :", p.firstYear}));
    consoleLines(s, msg({" End year             :", p.firstYear + p.commonYears - 1}));
    consoleLines(s, msg({" Common period length :", p.commonYears}));
    s.units.console().writeLine("");

    readMatrices(s, f);
    // The stored state follows the matrices in the file and is read just for the options whose
    // start uses it.
    if (option == 1 || option == 2) readStoredState(s, f);
    s.units.close(kParameterUnit);

    readRecords(s);
    s.ann.annual = perGauge<double>(ng);
    s.ann.chosenCount = Array1<int>(static_cast<std::size_t>(p.commonYears) + 1);
    s.stoq.loaded.resize(ng, s.sds01.count);
}

void ansmk(EngineState& s, int sequence, int option, int count) {
    // The parameters are read once per engine state, with the option of that first call.
    if (!s.ann.parametersRead) {
        anread(s, option);
        s.ann.parametersRead = true;
    }
    // A year pointer of 1 asks for a fresh start. Clearing it lets later years carry on from the
    // state reached, and sequence 0 leaves the request standing.
    if (sequence != 0 && s.stdat.yearPointer == 1) {
        initialState(s, option);
        s.stdat.yearPointer = 0;
    }
    if (count > 0) {
        generateYear(s, option);
    } else {
        // A count of -3 passes over three years' worth of deviates and 0 passes over none; the
        // recursion's state does not move.
        const long long skipped = static_cast<long long>(-count) * kDeviatesPerYear;
        for (long long k = 0; k < skipped; ++k) anorm(s);
    }
}

}  // namespace yorn
