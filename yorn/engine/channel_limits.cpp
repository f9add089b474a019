/*
 * Reads the monthly limits of the network's special channels and nodes from a series of input
 * files into the engine state. Most of the work runs through one record loop, which reads a
 * header, finds the channel's position in its group and hands the following rows to a callback
 * that stores them at that position. The group lists and counts must be in the state beforehand,
 * and the min/max limits also need the channel and penalty tables. Rows in the files start with
 * October, while most tables are kept by calendar month.
 */
#include "yorn/engine/channel_limits.h"

#include <array>
#include <functional>
#include <string>

#include "yorn/engine/month_order.h"
#include "yorn/engine/network_input.h"
#include "yorn/engine/network_messages.h"
#include "yorn/engine/state.h"

namespace yorn {

namespace {

// Each slot is one below the number in its file name, so F08 is slot 7.
constexpr int slotF08 = 7, slotF09 = 8, slotF10 = 9, slotF11 = 10, slotF12 = 11, slotF13 = 12;

using Row = std::array<double, 14>;  // 1-based: up to 13 values

// Element 0 stays 0 and the values start at 1, matching the column numbers used by the callers.
// The count chooses between two fixed formats, so 12 and 13 are the values to pass.
Row readRow(EngineState& s, InputFile& f, int values = 12) {
    Row row{};
    InList items;
    items.add(row, 1, values);
    readOrStop(f, values == 13 ? "(13F6.2)" : "(12F6.2)", items);
    echo(s, values == 13 ? "(2X,13F10.4)" : "(2X,12F10.4)", OutList().add(row, 1, values));
    return row;
}

// An October-first row into a calendar-month table row.
template <class Out>
void storeMonths(const Row& row, Out&& out) {
    // Column 1, October, lands in month 10, and column 4, January, in month 1.
    storeOctoberFirst(row, out);
}

// Returns the first match, counted from 1, and 0 when there is none. If a channel is listed twice,
// its records all go to the first position, and the second stays unseen and brings up the group's
// warning.
int positionIn(const Array1<int>& list, int count, int value) {
    for (int k = 1; k <= count; ++k)
        if (list[k] == value) return k;
    return 0;
}

// One row is added so that rows 1 to the count can be used directly. Columns are taken as given,
// which is why monthly tables ask for 13: months 1 to 12 plus column 0.
void sized(Array2<double>& a, int rows, int cols) { a.resize(static_cast<std::size_t>(rows) + 1, static_cast<std::size_t>(cols)); }
void sized(Array1<std::string>& a, int rows) { a.resize(static_cast<std::size_t>(rows) + 1); }

// One group's records: each header is read by `format` into (name, channel, extras...), then
// `body` reads the rest of the record for the group position it belongs to (0: not in the
// group, whose rows are passed over by `skip`). Records end at channel 0 or the end of file.
struct GroupReader {
    const char* label;
    const char* warning;
    // Held by reference, so the list must outlive the reader; the callers pass lists that live in
    // the engine state.
    const Array1<int>& group;
    int count;
};

// The extras callback adds the caller's own variables to the header, so they are already filled
// when body runs for that record. Their values hold for one record and are overwritten by the next
// header.
void readGroup(EngineState& s, InputFile& f, const GroupReader& g, const char* format,
               const std::function<void(InList&)>& extras, const std::function<void(int, const std::string&)>& body) {
    Array1<int> seen(static_cast<std::size_t>(g.count) + 1);
    for (;;) {
        std::string name;
        int channel = 0;
        InList header{text(name, 36), channel};
        extras(header);
        IoResult r = f.read(format, header);
        // The end of the file is tested before orStop because it is a normal end of the section;
        // other read errors go on to orStop.
        if (r.end()) break;
        r.orStop();
        if (channel == 0) break;
        echo(s, "(2X,A36,I6)", {name, channel});
        const int k = positionIn(g.group, g.count, channel);
        if (k == 0) consoleLines(s, msg({g.label, channel, " NOT FOUND"}));
        else seen[k] = 1;
        // Called even for position 0, because the rows of an unknown channel must still be read
        // past before the next header can be found.
        body(k, name);
    }
    // One warning covers the whole group, however many of its channels had no record.
    for (int k = 1; k <= g.count; ++k)
        if (!seen[k]) {
            consoleLines(s, msg({g.warning}));
            break;
        }
}

void noExtras(InList&) {}

void readPowerLimits(EngineState& s) {
    InputFile f = openNetworkFile(s, slotF08);
    if (s.com05.count == 0) return;
    GroupReader g{"POWER CHANNEL ", "NOT ALL POWER CHANNEL LIMITS DEFINED", s.com05.channel, s.com05.count};
    readGroup(s, f, g, "(A36,I6)", noExtras, [&](int k, const std::string&) {
        // The two reads happen in the order written, as C++ initialises declarators from left to
        // right, and that must match the order of the rows in the file.
        const Row power = readRow(s, f), release = readRow(s, f);
        if (k == 0) return;
        PowerPlant& p = s.comr5.plant[k];
        // Set only for plants that have a record, so the rest can be told apart from plants whose
        // limits are all zero.
        p.limitsDefined = true;
        storeMonths(power, p.minPower);
        storeMonths(release, p.minRelease);
    });
}

// The number in the header is looked up among the node numbers here, not among channels. The
// tables are sized before the early return, so they exist even when there are no projects.
void readIrrigationLimits(EngineState& s) {
    InputFile f = openNetworkFile(s, slotF09);
    Com06& c = s.com06;
    sized(c.name, c.count);
    sized(c.abstractionFactor, c.count, 13);
    sized(c.returnFactor, c.count, 13);
    if (c.count == 0) return;
    GroupReader g{"IRRIGATION DEFINITION ", "NOT ALL IRRIGATION PROJECTS LIMITS DEFINED", c.node, c.count};
    readGroup(s, f, g, "(A36,I6)", noExtras, [&](int k, const std::string& name) {
        const Row abstraction = readRow(s, f), back = readRow(s, f);
        if (k == 0) return;
        c.name[k] = name;
        storeMonths(abstraction, c.abstractionFactor[k]);
        storeMonths(back, c.returnFactor[k]);
    });
}

// The layout after the header depends on the diversion type: types 0 and 1 have two monthly rows,
// type 2 has two rows of table points, and type 3 has a line of counts, a row of flows and one row
// per level.
void readDiversionLimits(EngineState& s) {
    InputFile f = openNetworkFile(s, slotF10);
    Com07& d = s.com07;
    const auto rows = static_cast<std::size_t>(d.count) + 1;
    sized(d.name, d.count);
    d.value.resize(rows);
    for (Array2<double>* a : {&d.maximum, &d.proportion, &d.tableX, &d.tableY}) sized(*a, d.count, 13);
    for (Array1<int>* a : {&d.points, &d.referenceNode, &d.flowCount, &d.levelCount}) a->resize(rows);
    sized(d.flows, d.count, 11);
    sized(d.levels, d.count, 11);
    sized(d.grid, d.count, 101);
    if (d.count == 0) return;
    double value = 0.0;
    GroupReader g{"DIVERSION CHANNEL ", "NOT ALL DIVERSION LIMITS DEFINED", d.channel, d.count};
    readGroup(s, f, g, "(A36,I6,F6.2)", [&](InList& l) { l.add(value); }, [&](int k, const std::string& name) {
        const int type = k == 0 ? 0 : d.type[k];
        if (type < 0 || type > 3)
            networkStop(s, msg({" ERROR IN DIVERSION TYPE SPECIFICATION"}) + msg({" DIVERSION TYPE IS = ", type}));
        if (type <= 2) {
            const Row first = readRow(s, f), second = readRow(s, f);
            if (k == 0) return;
            if (type == 2) {
                // For type 2 the third header field is the number of points, cut to a whole
                // number, so 7.9 gives 7. More than 12 would not fit in a row, and a negative
                // count becomes 0.
                const int n = static_cast<int>(value);
                if (n > 12) limitStop(s, 12, "MNDVP", "# OF DIVERSION POINTS F10.DAT", n);
                d.points[k] = n < 0 ? 0 : n;
                for (int j = 1; j <= 12; ++j) {
                    // Table points keep the order of the file; they are not months and must not be
                    // turned to calendar order.
                    d.tableX(k, j) = first[static_cast<std::size_t>(j)];
                    d.tableY(k, j) = second[static_cast<std::size_t>(j)];
                }
            } else {
                storeMonths(first, d.maximum[k]);
                storeMonths(second, d.proportion[k]);
            }
        } else {
            // Position 0 was given type 0 above, so k is at least 1 here and can be used as an
            // index without a test.
            int node = 0, n = 0, m = 0;
            readOrStop(f, "(3I6)", {node, n, m});
            echo(s, "(2X,3I6)", {node, n, m});
            // Ten is the width of the flow and level tables, and it also keeps the n + 1 values of
            // each level row within the 12 that readRow supplies.
            if (n > 10) limitStop(s, 10, "MNDVN", "# OF DIVERSION FLOWS F10.DAT", n);
            if (m > 10) limitStop(s, 10, "MNDVM", "# OF DIVERSION LEVELS F10.DAT", m);
            n = n < 0 ? 0 : n;
            m = m < 0 ? 0 : m;
            const Row flows = readRow(s, f);
            d.referenceNode[k] = node;
            d.flowCount[k] = n;
            d.levelCount[k] = m;
            for (int j = 1; j <= n; ++j) d.flows(k, j) = flows[static_cast<std::size_t>(j)];
            for (int i = 1; i <= m; ++i) {
                const Row level = readRow(s, f);
                d.levels(k, i) = level[1];
                // The grid is stored flat with ten places per level, whatever n is: level 2 with
                // flow 3 goes to 13, and level 10 with flow 10 to 100, the last of the 101
                // columns. Value 1 of the row is the level itself, hence j + 1.
                for (int j = 1; j <= n; ++j) d.grid(k, (i - 1) * 10 + j) = level[static_cast<std::size_t>(j + 1)];
            }
        }
        d.name[k] = name;
        d.value[k] = value;
    });
}

void readSupplyAndLossLimits(EngineState& s) {
    InputFile f = openNetworkFile(s, slotF11);
    Com08& c = s.com08;
    sized(c.minimumName, c.minimumCount);
    sized(c.minimumLimit, c.minimumCount, 13);
    sized(c.lossName, c.lossCount);
    for (Array2<double>* a : {&c.lossRow1, &c.lossRow2, &c.lossLimit1, &c.lossLimit2}) sized(*a, c.lossCount, 13);
    // The supply section comes first in the file, so it is passed over even when empty.
    GroupReader supply{"SUPPLY CHANNEL ", "NOT ALL SUPPLY LIMITS DEFINED", c.minimum, c.minimumCount};
    readGroup(s, f, supply, "(A36,I6)", noExtras, [&](int k, const std::string& name) {
        const Row row = readRow(s, f);
        if (k == 0) return;
        c.minimumName[k] = name;
        storeMonths(row, c.minimumLimit[k]);
    });
    // Tested only after the supply section has been read, because both sections share one file and
    // the loss records begin where the first loop stopped.
    if (c.lossCount == 0) return;
    GroupReader loss{"WATER LOSS CHANNEL ", "NOT ALL LOSS CHANNEL LIMITS DEFINED", c.loss, c.lossCount};
    readGroup(s, f, loss, "(A36,I6)", noExtras, [&](int k, const std::string& name) {
        const Row first = readRow(s, f), second = readRow(s, f);
        if (k == 0) return;
        c.lossName[k] = name;
        // The raw rows are kept in file order beside the calendar tables: an October value is in
        // lossRow1(k, 1) and in lossLimit1(k, 10).
        for (int j = 1; j <= 12; ++j) {
            c.lossRow1(k, j) = first[static_cast<std::size_t>(j)];
            c.lossRow2(k, j) = second[static_cast<std::size_t>(j)];
        }
        storeMonths(first, c.lossLimit1[k]);
        storeMonths(second, c.lossLimit2[k]);
    });
}

// Goes from the channel number to the internal channel, then its penalty structure, then that
// structure's segment count. Each index is checked before use, and a break in the chain gives 0,
// meaning no segment can take a bound.
int segmentsOf(const EngineState& s, int channel) {
    const Com04& c = s.com04;
    if (channel < 0 || static_cast<std::size_t>(channel) >= c.lookup.size()) return 0;
    const int internal = c.lookup[channel];
    if (internal < 1 || static_cast<std::size_t>(internal) >= c.penalty.size()) return 0;
    const int structure = c.penalty[internal];
    if (structure < 1 || static_cast<std::size_t>(structure) >= c.segmentCount.size()) return 0;
    return c.segmentCount[structure];
}

void readMinMaxLimits(EngineState& s) {
    InputFile f = openNetworkFile(s, slotF12);
    Com09& c = s.com09;
    sized(c.name, c.count);
    // Assigned anew so that the counts start from zero, since the record loop adds to them.
    c.boundCount = Array1<int>(static_cast<std::size_t>(c.count) + 1);
    c.bound = Array3<double>(static_cast<std::size_t>(c.count) + 1, 6, 13);
    if (c.count == 0) return;
    double unused = 0.0;
    GroupReader g{"MIN/MAX CONSTRAINT CHANNEL ", "NOT ALL MIN/MAX CONSTRAINT LIMITS DEFINED", c.channel, c.count};
    readGroup(s, f, g, "(A36,I6,F6.2)", [&](InList& l) { l.add(unused); }, [&](int k, const std::string& name) {
        const Row row = readRow(s, f);
        if (k == 0) return;
        // A channel may have several records, and each one fills the next segment: the third
        // record for a channel sets segment 3. A channel with no known segments is stopped at its
        // first record, as 1 is already more than 0.
        const int segment = ++c.boundCount[k];
        const int segments = segmentsOf(s, c.channel[k]);
        if (segment > segments) limitStop(s, segments, "MNSEG", "# OF BOUNDS F12.DAT", segment);
        c.name[k] = name;
        for (int column = 1; column <= 12; ++column)
            c.bound(k, segment, calendarMonthOfColumn(column)) = row[static_cast<std::size_t>(column)];
    });
}

void readMasterLimits(EngineState& s) {
    InputFile f = openNetworkFile(s, slotF13);
    Com11& c = s.com11;
    sized(c.masterName, c.masterCount);
    c.masterRows = Array1<int>(static_cast<std::size_t>(c.masterCount) + 1);
    c.masterTable = Array1<Array2<double>>(static_cast<std::size_t>(c.masterCount) + 1);
    // 0 stands for no power control channel until a record of type P or H sets it.
    c.powerControlChannel = 0;
    if (c.masterCount == 0) return;
    int rows = 0, powerCount = 0;
    GroupReader g{"MASTER CONTROL CHANNEL ", " ALL MASTER CONTROL CHANNELS ARE NOT DEFINED", c.master, c.masterCount};
    readGroup(s, f, g, "(A36,2I6)", [&](InList& l) { l.add(rows); }, [&](int k, const std::string& name) {
        // A row count of 0 in the header means one row. An unlisted channel is treated as type W,
        // so that as many rows as its header announces are read past.
        const int k2 = rows == 0 ? 1 : rows;
        const char letter = k == 0 ? 'W' : c.masterType[k];
        if (letter == 'P' || letter == 'H') {
            const Row row = readRow(s, f);
            // The demand row is a single one for the whole network, so a second such channel would
            // overwrite it and stops the run instead.
            if (++powerCount > 1)
                networkStop(s, msg({" MORE THAN ONE POWER CONTROL CHANNEL"}) + msg({" HAS BEEN DEFINED ", powerCount}));
            c.powerControlChannel = c.master[k];
            storeMonths(row, c.powerDemand);
        } else if (letter == 'W') {
            Array2<double> table(static_cast<std::size_t>(k2) + 1, 13);
            for (int r = 1; r <= k2; ++r) {
                const Row row = readRow(s, f, 13);
                // Column 0 holds the row's leading value, and the months follow from value 2, so
                // October comes from row[2]. With a single row the leading value is ignored and
                // 1.0 is stored.
                table(r, 0) = k2 == 1 ? 1.0 : row[1];
                for (int column = 1; column <= 12; ++column)
                    table(r, calendarMonthOfColumn(column)) = row[static_cast<std::size_t>(column + 1)];
            }
            if (k == 0) return;
            c.masterTable[k] = std::move(table);
        }
        if (k == 0) return;
        c.masterName[k] = name;
        c.masterRows[k] = k2;
    });
}

}  // namespace

// The group lists, the channel lookup and the penalty segments must be in the state before this
// call; without the segments, the first min/max record of a listed channel would stop the run.
void dembd(EngineState& s) {
    readPowerLimits(s);
    readIrrigationLimits(s);
    readDiversionLimits(s);
    readSupplyAndLossLimits(s);
    readMinMaxLimits(s);
    readMasterLimits(s);
    readInstreamFlows(s);
}

}  // namespace yorn
