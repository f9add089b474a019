/*
 * Reads the instream flow requirements from F14: first the monthly structures, then the annual
 * ones, from one open file in that fixed order. Reference nodes are checked against the network,
 * so its node numbering must be in place beforehand. Monthly columns arrive in the file's month
 * order and are stored by calendar month. The results go to ifri, anlifri1 and anlifrr1 in the
 * engine state.
 */
#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "yorn/engine/channel_limits.h"
#include "yorn/engine/control_file.h"
#include "yorn/engine/month_order.h"
#include "yorn/engine/network_input.h"
#include "yorn/engine/network_messages.h"
#include "yorn/engine/state.h"

namespace yorn {

namespace {

constexpr int slotF14 = 13;

void readOrStopList(InputFile& f, const InList& items) { f.readList(items).orStop(); }

// The vector has its full size before its elements are handed to the list, so they stay in place
// while the read fills them. Callers raise a negative count to 0 first, since n becomes an
// unsigned size.
std::vector<int> readNodes(InputFile& f, int n) {
    std::vector<int> nodes(static_cast<std::size_t>(n));
    InList items;
    for (int& v : nodes) items.add(v);
    readOrStopList(f, items);
    return nodes;
}

// The bounds test comes first because the number indexes nodeLookup. A number that leads to 0 or
// beyond nodeCount is not a network node.
bool isNetworkNode(const EngineState& s, int node) {
    const Com03& c = s.com03;
    if (node < 0 || static_cast<std::size_t>(node) >= c.nodeLookup.size()) return false;
    const int internal = c.nodeLookup[node];
    return internal >= 1 && internal <= c.nodeCount;
}

// Stops at the first bad node. The position reported counts from 1, and the structure number
// counts within its own group, monthly or annual.
void checkNodes(EngineState& s, int structure, const std::vector<int>& nodes) {
    for (std::size_t j = 0; j < nodes.size(); ++j)
        if (!isNetworkNode(s, nodes[j]))
            networkStop(s, msg({"THE IFR REFERENCE NODE IS NOT LINKED TO A STREAM FLOW RECORD"}) +
                               msg({" IFR STRUCTURE NUMBER               :", structure}) +
                               msg({" INCORRECT NODE LIST SEQUENCE NUMBER:", static_cast<int>(j + 1)}) +
                               msg({" THE INCORRECT NODE NUMBER IS       :", nodes[j]}));
}

void readStructures(EngineState& s, InputFile& f) {
    Ifri& t = s.ifri;
    int count = 0, kind = 0;
    readOrStopList(f, {count, kind});
    // The inflow kind is checked before the count, so a file with no monthly structures still has
    // to give 1 or 2 here.
    if (kind != 1 && kind != 2)
        networkStop(s, msg({" IFR indicator in F14.DAT for inflow type not correct "}) +
                           msg({" Specify next to NIFRS: (1) for natural inflow or (2) for"}) + msg({" developed  inflow"}));
    if (count > 100) limitStop(s, 100, "MNIFR", "# OF IFR STRUCTURES F14.DAT", count);
    t.inflowKind = kind;
    // A negative count is taken as none. The array has one entry more because structures are
    // numbered from 1.
    t.count = count < 0 ? 0 : count;
    t.structure = Array1<IfrStructure>(static_cast<std::size_t>(t.count) + 1);
    if (t.count > 0) echo(s, "(/,' ------ IFR DATA ------ ')");
    for (int i = 1; i <= t.count; ++i) {
        int channel = 0, nodes = 0, window = 0, rows = 0;
        readOrStopList(f, {channel, nodes, window, rows});
        if (nodes > 5) limitStop(s, 5, "MNIFN", "# OF IFR REFERENCE NODES F14.DAT", nodes);
        // The window may be negative; the limit applies to its size and the sign is stored as
        // read.
        if (std::abs(window) > 99) limitStop(s, 99, "MNIFW", "IFR WINDOW MONTHS F14.DAT", std::abs(window));
        if (rows > 15) limitStop(s, 15, "MNIFP", "# OF IFR TABLE ROWS F14.DAT", rows);
        nodes = nodes < 0 ? 0 : nodes;
        rows = rows < 0 ? 0 : rows;
        // The node list is a read of its own after the structure's heading values, and the table
        // rows follow it.
        const std::vector<int> list = readNodes(f, nodes);
        checkNodes(s, i, list);
        IfrStructure& st = t.structure[i];
        st.channel = channel;
        st.nodeCount = nodes;
        // Node numbers are kept here as the file gives them, whereas the annual structures store
        // internal numbers.
        for (int j = 1; j <= nodes; ++j) st.node[j] = list[static_cast<std::size_t>(j - 1)];
        st.window = window;
        st.rowCount = rows;
        echo(s, "(1X,4I6,5I6)", OutList{channel, nodes, window, rows}.add(st.node, 1, nodes));
        for (int r = 1; r <= rows; ++r) {
            // Entry 0 is unused. Entries 1 to 12 are the flows and 13 to 24 the requirements, so
            // column 3 pairs v[3] with v[15].
            double v[25] = {};
            InList items;
            items.add(v, 1, 24);
            readOrStopList(f, items);
            echo(s, "(1X,24F10.4)", OutList().add(v, 1, 24));
            for (int column = 1; column <= 12; ++column) {
                st.flow(r, calendarMonthOfColumn(column)) = v[column];
                st.requirement(r, calendarMonthOfColumn(column)) = v[12 + column];
            }
        }
    }
}

// Works in two steps: all structures are read into a local list, then the tables are sized to the
// largest node and class counts found and filled.
void readAnnualStructures(EngineState& s, InputFile& f) {
    Anlifri1& a = s.anlifri1;
    Anlifrr1& t = s.anlifrr1;
    int count = 0;
    // Files written before the annual structures existed end here.
    IoResult r = f.readList({count});
    // End of file counts as zero annual structures; other read failures stop the run.
    if (r.end()) count = 0;
    else r.orStop();
    if (count > 20) limitStop(s, 20, "MNAIF", "# OF ANNUAL IFR STRUCTURES F14.DAT", count);
    count = count < 0 ? 0 : count;
    // Holds one structure as read, with file node numbers and months still in file order.
    struct Read {
        int channel = 0, nodeCount = 0, classCount = 0;
        double scale = 0.0;
        std::vector<int> nodes;
        std::vector<std::array<double, 14>> rows;
    };
    std::vector<Read> all(static_cast<std::size_t>(count));
    int maxNodes = 0, maxClasses = 0;
    if (count > 0) echo(s, "(/,' ------ ANNUAL IFR DATA ------ ')");
    for (int i = 1; i <= count; ++i) {
        Read& st = all[static_cast<std::size_t>(i - 1)];
        readOrStopList(f, {st.channel, st.nodeCount, st.classCount, st.scale});
        st.nodeCount = st.nodeCount < 0 ? 0 : st.nodeCount;
        st.classCount = st.classCount < 0 ? 0 : st.classCount;
        st.nodes = readNodes(f, st.nodeCount);
        checkNodes(s, i, st.nodes);
        st.rows.resize(static_cast<std::size_t>(st.classCount));
        for (auto& row : st.rows) {
            row = {};
            InList items;
            // Entry 1 is the class threshold and entries 2 to 13 are the twelve monthly values;
            // entry 0 stays unused.
            items.add(row, 1, 13);
            readOrStopList(f, items);
            echo(s, "(1X,13F10.4)", OutList().add(row, 1, 13));
        }
        maxNodes = std::max(maxNodes, st.nodeCount);
        maxClasses = std::max(maxClasses, st.classCount);
    }
    // The tables the year's requirement step reads: nodes by internal number.
    const auto n = static_cast<std::size_t>(count) + 1;
    // Sizes are one above the counts because indexes start at 1. With no structures the arrays
    // still exist and count is 0.
    a.count = count;
    a.channel = Array1<int>(n);
    a.nodeCount = Array1<int>(n);
    a.classCount = Array1<int>(n);
    a.node = Array2<int>(n, static_cast<std::size_t>(maxNodes) + 1);
    t.scale = Array1<double>(n);
    t.threshold = Array2<double>(n, static_cast<std::size_t>(maxClasses) + 1);
    t.table = Array3<double>(n, static_cast<std::size_t>(maxClasses) + 1, 13);
    t.requirement = Array2<double>(n, 13);
    for (int i = 1; i <= count; ++i) {
        const Read& st = all[static_cast<std::size_t>(i - 1)];
        a.channel[i] = st.channel;
        a.nodeCount[i] = st.nodeCount;
        a.classCount[i] = st.classCount;
        t.scale[i] = st.scale;
        // The lookup is valid here because checkNodes has already passed each of these nodes.
        for (int k = 1; k <= st.nodeCount; ++k) a.node(i, k) = s.com03.nodeLookup[st.nodes[static_cast<std::size_t>(k - 1)]];
        for (int c = 1; c <= st.classCount; ++c) {
            const auto& row = st.rows[static_cast<std::size_t>(c - 1)];
            t.threshold(i, c) = row[1];
            // The threshold in entry 1 shifts the months by one: column 1 is row[2], column 12 is
            // row[13].
            for (int column = 1; column <= 12; ++column) t.table(i, c, calendarMonthOfColumn(column)) = row[static_cast<std::size_t>(column + 1)];
        }
    }
}

}  // namespace

void readInstreamFlows(EngineState& s) {
    // Cleared before the file is looked for, so a run without F14 ends up with no structures and
    // nothing is left from earlier contents.
    s.ifri = Ifri{};
    s.anlifri1 = Anlifri1{};
    s.anlifrr1 = Anlifrr1{};
    const std::filesystem::path path = hostPath(s, slotF14);
    if (!std::filesystem::exists(path)) {
        consoleLines(s, msg({" The F14.DAT file does not exist, no IFR structure will be defined"}));
        return;
    }
    InputFile f = InputFile::open(path);
    readStructures(s, f);
    readAnnualStructures(s, f);
}

}  // namespace yorn
