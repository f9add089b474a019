/*
 * Loads historic monthly series into memory once, then delivers one year of them per call as the
 * current hydrology. anhist drives it: its first call reads the parameter file, sizes the records,
 * and reads the series of the gauges that nodes use, then the demand files. Later calls skip the
 * loading and only move the year position kept in s.stdat, which wraps at the shortest gauge
 * record. The parameter, series and demand files share one unit number, so one is closed before
 * the next is opened.
 */
#include "yorn/engine/historic_hydrology.h"

#include <filesystem>
#include <sstream>
#include <vector>

#include "common/paths.h"
#include "yorn/engine/fixed_text.h"
#include "yorn/engine/hydrology_files.h"
#include "yorn/engine/network_messages.h"
#include "yorn/engine/state.h"
#include "yorn/engine/unit_numbers.h"
#include "yorn/io/input_file.h"
#include "yorn/io/output_file.h"
#include "yorn/io/run_stop.h"

namespace yorn {

namespace {

constexpr int kParameterUnit = 25;
// Size given to the records, and so the limit on the years a demand file can supply.
constexpr int kMaxYears = 100;

// Records of a formatted text; a closing "/" leaves an empty last record.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        out.push_back(text.substr(start, end - start));
    // Runs even when no newline was found, so a text without one still gives a single record.
    out.push_back(text.substr(start));
    return out;
}

// With the error_code overload a failed query gives false instead of throwing; a directory also
// counts as not found.
bool fileExists(const std::filesystem::path& p) {
    std::error_code ec;
    return std::filesystem::is_regular_file(p, ec);
}

// Cuts trailing blanks only; leading ones stay, and an all-blank name becomes empty.
std::string trimmed(const std::string& name) {
    const std::size_t end = name.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : name.substr(0, end + 1);
}

// Kind 2, the ranked record, is left out because anhist does not load it.
void sizeRecords(EngineState& s) {
    const int gauges = s.parm.gaugeCount;
    for (int kind : {1, 3, 4, 5, 6}) {
        HydroRecord& r = seriesRecord(s, kind);
        r.resize(gauges, kMaxYears);
    }
}

}  // namespace

void readKeyGauges(EngineState& s, InputFile& f) {
    // One list-directed read of the count and the list: the count comes first, so take
    // lines until they hold count + 1 values, then read them as one list.
    std::string textRead;
    // A count of -1 means not yet known. Example: the line "3 1 4" gives count 3 and three values;
    // four are needed, so the next line "7" is taken too and the loop ends.
    int values = 0, count = -1;
    do {
        std::string line;
        f.readLine(line).orStop();
        textRead += line + "\n";
        std::istringstream words(line);
        for (std::string w; words >> w;) ++values;
        if (count < 0) {
            InputFile probe = InputFile::fromText(textRead, f.name());
            probe.readList({count}).orStop();
        }
    } while (values < count + 1);
    Dsbase& d = s.dsbase;
    d.keyCount = count;
    // One element more than the count, because the list is indexed from 1.
    d.key = Array1<int>(static_cast<std::size_t>(count) + 1);
    InputFile all = InputFile::fromText(textRead, f.name());
    // The count is read again here, so that the key list starts at the second value.
    all.readList(InList{d.keyCount}.add(d.key, 1, count)).orStop();
}

// Gives 0 for a node outside the table; gauges are numbered from 1, so such a node matches none in
// anhist.
int nodeGauge(const EngineState& s, int node) {
    const Array1<int>& g = s.stochi.gauge;
    return node >= 1 && node < static_cast<int>(g.size()) ? g[node] : 0;
}

// Returns a reference into the state, so callers fill the record in place. Kind 1 and any number
// not listed fall to the streamflow record.
HydroRecord& seriesRecord(EngineState& s, int kind) {
    switch (kind) {
        case 2: return s.hrec.ranked;
        case 3: return s.hrec.rain;
        case 4: return s.hrec.afforestation;
        case 5: return s.hrec.irrigation;
        case 6: return s.hrec.urban;
        default: return s.hrec.stream;
    }
}

// Stores records in file order from position 1 and returns how many there were. It stops at
// maxRecords, at the record's capacity or at the end of the file, whichever comes first. The total
// is taken from the file, not summed from the months.
int readSeriesRecords(InputFile& f, HydroRecord& record, int g, int maxRecords) {
    int n = 0;
    while (n < maxRecords && n < record.capacity()) {
        int year = 0;
        double value[13] = {};
        double total = 0.0;
        // The year sits in columns 5-8, the months in 7-wide fields starting at columns 10, 18 and
        // so on to 98, and the total in columns 106-114.
        const IoResult r = f.read("(4X,I4,1X,12(F7.2,1X),F9.2)", InList{year}.add(value, 1, 12).add(total));
        // Tested before orStop, because a file shorter than maxRecords is a normal end, while
        // other read errors must stop the run.
        if (r.end()) break;
        r.orStop();
        ++n;
        record.year(g, n) = year;
        record.total(g, n) = total;
        for (int m = 1; m <= 12; ++m) record.month(g, n, m) = value[m];
    }
    record.yearCount[g] = n;
    return n;
}

// Gives each demand its own record with a single row, so its data is always at index 1. Unlike a
// missing gauge series, a missing demand file stops the run.
void readSpecifiedDemands(EngineState& s) {
    const int count = s.sds01.count;
    s.hrec.demand = Array1<HydroRecord>(static_cast<std::size_t>(count) + 1);
    for (int d = 1; d <= count; ++d) {
        const std::string name = trimmed(s.sds01.file[d]);
        const std::filesystem::path path = common::toHost(name);
        if (!fileExists(path)) throw RunStop(" CANNOT FIND SPECIFIED DEMAND FILE - " + name);
        s.units.console().writeLine(" READ FILE - " + name);
        HydroRecord& record = s.hrec.demand[d];
        record.resize(1, kMaxYears);
        InputFile& f = s.units.openOld(kParameterUnit, path);
        try {
            readSeriesRecords(f, record, 1, kMaxYears);
        } catch (const RunStop&) {
            // The unit is released before the error is replaced by one that names the file.
            s.units.close(kParameterUnit);
            throw RunStop(" ERROR READING FILE - " + name);
        }
        s.units.close(kParameterUnit);
    }
}

// Reads in strict file order: gauge count, a skipped record, the key gauges, another skipped
// record, then for each gauge its name, its years and four skipped records. The empty readList
// calls do the skipping.
void ahread(EngineState& s) {
    const std::string name = trimmed(s.parm.file);
    InputFile& f = s.units.openOld(kParameterUnit, common::toHost(name));
    Parm& p = s.parm;
    f.readList({p.gaugeCount}).orStop();
    f.readList({}).orStop();
    readKeyGauges(s, f);
    const int gauges = p.gaugeCount;
    p.gaugeName = Array1<std::string>(static_cast<std::size_t>(gauges) + 1);
    p.gaugeNumber = Array1<int>(static_cast<std::size_t>(gauges) + 1);
    p.gaugeYears = Array1<int>(static_cast<std::size_t>(gauges) + 1);
    f.readList({}).orStop();
    p.commonYears = 0;
    for (int g = 1; g <= gauges; ++g) {
        f.read("(A40)", {text(p.gaugeName[g], 40)}).orStop();
        f.readList({p.gaugeYears[g]}).orStop();
        for (int k = 0; k < 4; ++k) f.readList({}).orStop();
        p.gaugeNumber[g] = g;
        s.units.console().writeLine(" HISTORIC DATA FOR GAUGE " + p.gaugeName[g]);
        consoleLines(s, msg({" BASED ON ", p.gaugeYears[g], " YEARS "}));
        // Keeps the smallest count, with the first gauge as the seed: 60, 45 and 50 years give 45.
        // Gauges that no node uses count too.
        if (g == 1 || p.gaugeYears[g] < p.commonYears) p.commonYears = p.gaugeYears[g];
    }
    s.units.close(kParameterUnit);
}

// Returns the number of years of one series for gauge g. Streamflow (kind 1) must be read first,
// since the other kinds are checked against its first year. incCount matters only when the file of
// another kind is missing.
int hsread(EngineState& s, int g, int kind, int incCount) {
    HydroRecord& record = seriesRecord(s, kind);
    const std::string name = gaugeStem(s.parm.gaugeName[g]) + hydrologyExtension(kind);
    const std::filesystem::path path = common::toHost(name);
    // Clears the gauge's whole row first, so years beyond the end of a short file read as zero.
    for (int p = 1; p <= record.capacity(); ++p) {
        record.year(g, p) = 0;
        record.total(g, p) = 0.0;
        for (int m = 1; m <= 12; ++m) record.month(g, p, m) = 0.0;
    }
    if (!fileExists(path)) {
        // A missing series is zero and matches the streamflow's years.
        s.units.console().writeLine(" CANNOT FIND FILE - " + name);
        const int n = kind == 1 ? s.parm.gaugeYears[g] : incCount;
        // Only the stored count is capped at the capacity; the returned one is not, so it still
        // equals incCount in anhist's comparison.
        record.yearCount[g] = n < record.capacity() ? n : record.capacity();
        return n;
    }
    const std::string note = msg({"READ FILE ", name, s.parm.planningYears});
    consoleLines(s, note);
    if (s.units.isOpen(unit::dbg)) s.units.out(unit::dbg).writeLine(note.substr(0, note.size() - 1));
    InputFile& f = s.units.openOld(kParameterUnit, path);
    const int n = readSeriesRecords(f, record, g, s.parm.gaugeYears[g]);
    s.units.close(kParameterUnit);
    const HydroRecord& first = s.hrec.stream;
    // Compares the first year only; anhist compares the lengths. A missing series has already
    // returned above and is not checked.
    if (kind != 1 && n > 0 && first.yearCount[g] > 0 && record.year(g, 1) != first.year(g, 1)) {
        const std::string firstName = gaugeStem(s.parm.gaugeName[g]) + hydrologyExtension(1);
        throw RunStop(lines(format("(/,' FIRST YEAR IN ',A40,' IS DIFFERENT FROM',/,' FIRST YEAR IN ',A40,/)",
                                   {fixedWidth(name, 40), fixedWidth(firstName, 40)})));
    }
    return n;
}

// A sequence of 0 loads the data without choosing a year. nodeCount is used only while loading.
void anhist(EngineState& s, int nodeCount, int sequence) {
    if (!s.hrec.read) {
        ahread(s);
        sizeRecords(s);
        for (int g = 1; g <= s.parm.gaugeCount; ++g) {
            bool used = false;
            for (int i = 1; i <= nodeCount && !used; ++i) used = nodeGauge(s, i) == g;
            if (!used) continue;
            const int inc = hsread(s, g, 1, 0);
            for (int kind : {3, 4, 5, 6}) {
                const int n = hsread(s, g, kind, inc);
                if (n == inc) continue;
                const std::string block =
                    format("(/,' GAUGE = ',I3,'  DOES NOT MATCH IN YEARS',/,' NHYBASE = ',I3,'  NYR = ',I3,"
                           "'  FILE # = ',I3,/)",
                           {g, inc, n, kind});
                // Urban runoff may be shorter: the run goes on with zeros beyond its end.
                if (kind == 6) {
                    for (const std::string& line : lines(block)) s.units.console().writeLine(line);
                } else {
                    throw RunStop(lines(block));
                }
            }
        }
        readSpecifiedDemands(s);
        // Set only after everything has loaded, so a stop part way leaves it false.
        s.hrec.read = true;
        s.stoq.loaded.resize(s.parm.gaugeCount, s.sds01.count);
    }
    if (sequence == 0) return;
    if (s.debug.level >= 0) s.call().clock(s, "INFLOW");

    // Example of the wrap below with 45 common years: position 45 stays 45, 46 becomes 1, and a
    // start at 50 becomes 5.
    const int years = s.parm.commonYears;
    Stdat& st = s.stdat;
    // The start flag takes the position from sequence once and is then cleared; later calls step
    // on by one, whatever non-zero sequence they pass.
    if (st.historicStart) {
        st.historicYear = sequence;
        st.historicStart = 0;
    } else {
        ++st.historicYear;
    }
    // After the last common year the record starts again.
    if (years > 0) st.historicYear = (st.historicYear - 1) % years + 1;
    // A position in the records, not a calendar year, so all series are matched by record order.
    const int y = st.historicYear;

    HydrologyYear& out = s.stoq.loaded;
    const HydroRecord& h = s.hrec.stream;
    for (int g = 1; g <= s.parm.gaugeCount; ++g) {
        // Factors 1 to 3 scale streamflow, rain and afforestation; irrigation and urban values are
        // passed on unscaled.
        const double fInc = s.planning().gaugeFactor(s, g, 1);
        const double fRan = s.planning().gaugeFactor(s, g, 2);
        const double fAff = s.planning().gaugeFactor(s, g, 3);
        for (int m = 1; m <= 12; ++m) {
            out.inc(g, m) = h.month(g, y, m) * fInc;
            out.ran(g, m) = s.hrec.rain.month(g, y, m) * fRan;
            out.aff(g, m) = s.hrec.afforestation.month(g, y, m) * fAff;
            out.irr(g, m) = s.hrec.irrigation.month(g, y, m);
            out.urb(g, m) = s.hrec.urban.month(g, y, m);
        }
    }
    // Demands use the same position y, so the wrap follows the gauges' common years and not the
    // length of the demand files.
    for (int d = 1; d <= s.sds01.count; ++d)
        for (int m = 1; m <= 12; ++m) out.demand(d, m) = s.hrec.demand[d].month(1, y, m);
}

}  // namespace yorn
