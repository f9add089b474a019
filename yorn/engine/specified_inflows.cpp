/*
 * Supplies each inflow channel's twelve monthly inflows for one year per call of rdspqi. The first
 * call opens the files: a historic run loads the whole history into memory, while a stochastic run
 * keeps its files open and holds one block, the one of the current sequence. Later calls move a
 * year pointer and copy that year into the inflow table. The pointer, the number of the loaded
 * block and the new-sequence flag live in the engine state, so results depend on the order of
 * calls.
 */
#include "yorn/engine/specified_inflows.h"

#include <filesystem>

#include "common/paths.h"
#include "yorn/engine/historic_hydrology.h"
#include "yorn/engine/hydrology_files.h"
#include "yorn/engine/network_messages.h"
#include "yorn/engine/state.h"
#include "yorn/engine/table_lookup.h"
#include "yorn/io/input_file.h"
#include "yorn/io/run_stop.h"

namespace yorn {

namespace {

constexpr int kFirstUnit = 45;
// Four columns skipped, a year in four columns, then twelve monthly values of eight columns each.
constexpr const char* kRecord = "(4X,I4,12F8.0)";

int unitOf(int i) { return kFirstUnit + i; }

InputFile& openInflowFile(EngineState& s, int i) {
    const std::string& name = s.sds02.file[i];
    const std::filesystem::path path = common::toHost(name);
    std::error_code ec;
    // A missing file ends the run here with its name in the message. The error code above keeps
    // the file test itself from throwing.
    if (!std::filesystem::is_regular_file(path, ec)) throw RunStop(" ERROR IN OPENING INPUT FILE " + name);
    return s.units.openOld(unitOf(i), path);
}

// Letter of the stochastic file that the storage ratio chooses.
char ratioLetter(double ratio) {
    // The bounds are exclusive: 0.15 already gives 2, 0.5 gives 5 and 0.94 gives 9. From 0.95 the
    // letter is S.
    if (ratio >= 0.95) return 'S';
    const double below[] = {0.15, 0.25, 0.35, 0.45, 0.55, 0.65, 0.75, 0.85, 0.95};
    for (int k = 0; k < 9; ++k)
        if (ratio < below[k]) return static_cast<char>('1' + k);
    // Reached only by NaN, for which every comparison is false.
    return 'S';
}

// Needs room for 13 values, as slot 0 is cleared too. The year is read only to get past its field.
void readYear(InputFile& f, double* values) {
    int year = 0;
    for (int m = 0; m <= 12; ++m) values[m] = 0.0;
    f.read(kRecord, InList{year}.add(values, 1, 12)).orStop();
}

// Reads on from where the file stands, so calling it again replaces the block with the next one.
void readBlock(EngineState& s, int i) {
    Sds02& d = s.sds02;
    InputFile& f = s.units.in(unitOf(i));
    double v[13];
    for (int r = 1; r <= d.blockRecords; ++r) {
        readYear(f, v);
        for (int m = 1; m <= 12; ++m) d.block(i, r, m) = v[m];
    }
}

void openFiles(EngineState& s, int last) {
    Sds02& d = s.sds02;
    const int n = d.count;
    const int years = s.parm.commonYears;
    d.file = Array1<std::string>(static_cast<std::size_t>(n) + 1);
    d.inflow = Array2<double>(static_cast<std::size_t>(n) + 1, 13);
    const char type = s.stochc.type;
    if (type != 'H' && type != 'S') throw RunStop(" HISTO IS NOT EQUAL TO H OR S ");
    if (type == 'H') {
        d.historyYears = years;
        d.history = Array3<double>(static_cast<std::size_t>(n) + 1, static_cast<std::size_t>(years) + 1, 13);
    } else {
        const int planning = s.genral.planningYears;
        // One year more than planned, but not more than the files' common years: 5 planned and 50
        // common give 6.
        d.blockRecords = planning + 1 < years ? planning + 1 : years;
        d.block = Array3<double>(static_cast<std::size_t>(n) + 1, static_cast<std::size_t>(d.blockRecords) + 1, 13);
    }
    for (int i = 1; i <= n; ++i) {
        const int g = gauge(s, i);
        const std::string stem = g > 0 ? gaugeStem(s.parm.gaugeName[g]) : std::string();
        if (type == 'H') {
            d.file[i] = stem + "H.INF";
            s.units.console().writeLine("READ FILE " + d.file[i]);
            InputFile& f = openInflowFile(s, i);
            double v[13];
            for (int y = 1; y <= years; ++y) {
                readYear(f, v);
                for (int m = 1; m <= 12; ++m) d.history(i, y, m) = v[m];
            }
            // The history is now in memory, so the unit is not needed again.
            s.units.close(unitOf(i));
        } else {
            if (s.genral.planningYears == 5) {
                const double ratio = level(s);
                consoleLines(s, msg({"RATIO = ", ratio}));
                d.file[i] = stem + "s" + ratioLetter(ratio) + ".INF";
            } else {
                d.file[i] = stem + (last < 42 ? "SL.INF" : "GS.INF");
            }
            s.units.console().writeLine(" OPEN FILE " + d.file[i]);
            openInflowFile(s, i);  // stays open for the run
        }
    }
    d.filesRead = true;
}

// Positions every stochastic file on block `sequence`.
void seekBlock(EngineState& s, int sequence) {
    Sds02& d = s.sds02;
    // The files stand just behind the loaded block. After block 2, block 3 takes one read; block 5
    // means reopening and reading five blocks, of which the last stays.
    const bool next = sequence == d.blockRead + 1;
    for (int i = 1; i <= d.count; ++i) {
        if (!next) {
            openInflowFile(s, i);  // reopening rewinds
            for (int b = 1; b <= sequence; ++b) readBlock(s, i);
        } else {
            readBlock(s, i);
        }
    }
    d.blockRead = sequence;
}

}  // namespace

// Returns 0 when the channel number is out of range or has no internal channel; otherwise the
// gauge of the channel's downstream node.
int gauge(const EngineState& s, int i) {
    const int channel = s.sds02.channel[i];
    if (channel <= 0 || channel >= static_cast<int>(s.com04.lookup.size())) return 0;
    const int internal = s.com04.lookup[channel];
    if (internal == 0) return 0;
    return nodeGauge(s, s.com04.downstream[internal]);
}

double level(const EngineState& s) {
    const Com03& c = s.com03;
    // A size above 1 means that slot 1 exists; without initial levels the current ones are used.
    const Array1<double>& start = s.com17.initialLevel.size() > 1 ? s.com17.initialLevel : s.com17.level;
    double stored = 0.0, full = 0.0;
    for (int r = 1; r <= c.reservoirCount; ++r) {
        const double* e = &c.elevation(r, 0);
        const double* v = &c.volume(r, 0);
        stored += find(start[r], e, v, c.points[r]);
        full += find(c.fullSupplyLevel[r], e, v, c.points[r]);
    }
    // Without any full storage the ratio is 0, which avoids a division by zero.
    return full != 0.0 ? stored / full : 0.0;
}

void rdspqi(EngineState& s, int sequence, int last) {
    Sds02& d = s.sds02;
    if (d.count <= 0) return;
    if (!d.filesRead) openFiles(s, last);
    const bool historic = s.stochc.type == 'H';
    if (d.newSequence) {
        d.newSequence = false;
        // One less than the first year wanted, since the pointer is raised before use: sequence 3
        // starts with historic year 3.
        d.yearPointer = sequence - 1;
        if (!historic) {
            d.yearPointer = 0;
            if (d.blockRead != 0) {
                // Rewinding and setting the block number to 0 belong together: sequence 1 then
                // counts as the next block and is read without reopening.
                for (int i = 1; i <= d.count; ++i) openInflowFile(s, i);
                d.blockRead = 0;
            }
        }
    }
    if (historic) {
        ++d.yearPointer;
        // Wraps to the first year after the last: with 50 years, 51 becomes 1.
        if (d.historyYears > 0) d.yearPointer = (d.yearPointer - 1) % d.historyYears + 1;
        for (int i = 1; i <= d.count; ++i)
            for (int m = 1; m <= 12; ++m) d.inflow(i, m) = d.history(i, d.yearPointer, m);
        return;
    }
    ++d.yearPointer;
    if (d.yearPointer > d.blockRecords) d.yearPointer = 1;
    // True on the first call of a sequence; later calls find the block loaded and only move on a
    // year.
    if (sequence != d.blockRead) {
        d.yearPointer = 1;
        seekBlock(s, sequence);
    }
    for (int i = 1; i <= d.count; ++i)
        for (int m = 1; m <= 12; ++m) d.inflow(i, m) = d.block(i, d.yearPointer, m);
}

}  // namespace yorn
