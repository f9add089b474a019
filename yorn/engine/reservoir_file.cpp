/*
 * Reads the nodes of f02.dat into com03 and its companion arrays, derives reservoir surface areas
 * and echoes the result. resdata sizes the arrays from the node count, then reads each node's main
 * record, gauge record and power channels, followed by curves and evaporation if it has curve
 * points. Storage reservoirs come first in the file, so positions 1..reservoirCount are exactly
 * the nodes with a curve. surfaceAreas and echoNode run after the last node is read, in that
 * order, because the echo prints the areas.
 */
#include "yorn/engine/reservoir_file.h"

#include <string>

#include "yorn/engine/month_order.h"
#include "yorn/engine/network_input.h"
#include "yorn/engine/network_messages.h"
#include "yorn/engine/network_numbering.h"
#include "yorn/engine/state.h"

namespace yorn {

namespace {
constexpr int maxNodes = 1000;
constexpr int maxPoints = 15;

// Replaces the arrays, so values from an earlier read are gone. Rows run to n with row 0 spare;
// nodeLookup alone is indexed by node number and therefore spans the whole number range.
void sizeNodes(EngineState& s, int n) {
    Com03& c = s.com03;
    const auto rows = static_cast<std::size_t>(n) + 1;
    for (Array1<int>* a : {&c.present, &c.reportFlag, &c.reportList, &c.policy, &c.points, &c.zoneArcActive,
                           &c.zoneInteger})
        *a = Array1<int>(rows);
    for (Array1<double>* a : {&c.fullSupplyLevel, &c.deadLevel, &c.zeroLevel, &c.drainageArea, &c.surfaceArea,
                              &c.afforestationFraction, &c.irrigationFraction, &c.fixedArea, &c.firstArea,
                              &c.storagePriority, &c.furtherLevel})
        *a = Array1<double>(rows);
    c.name = Array1<std::string>(rows);
    c.nodeNumber = Array1<int>(rows);
    c.nodeLookup = Array1<int>(maxNodeNumber + 1);
    // Room for 20 channels in columns 1..20; resdata widens it when a node lists more.
    c.powerChannel = Array2<int>(rows, 21);
    for (Array2<double>* a : {&c.elevation, &c.volume, &c.area, &c.evaporatingArea})
        *a = Array2<double>(rows, maxPoints + 1);
    c.evaporation = Array2<double>(rows, 13);
    s.cor19.runoffRatio = Array1<double>(rows);
    s.cor19.evaporationRate = Array1<double>(rows);
    s.cor19.rainfallRate = Array1<double>(rows);
    s.natchn.channel = Array1<int>(rows);
    s.natchn.netInflow = Array1<double>(rows);
    s.stochi.gauge = Array1<int>(rows);
}

void echoNode(EngineState& s, int i) {
    const Com03& c = s.com03;
    echo(s, "(/,I4,2X,A36,I5,/,' CATCHMENT NO. ',I3,5X,' NATURAL INFLOW CHN NO. = ',I3)",
         {i, c.name[i], c.nodeNumber[i], s.stochi.gauge[i], s.natchn.channel[i]});
    echo(s, "(4G12.6)", {c.drainageArea[i], c.surfaceArea[i], c.afforestationFraction[i], c.irrigationFraction[i]});
    const int np = c.points[i];
    // A node without a curve has no evaporation row either, so its echo ends here.
    if (np == 0) return;
    auto curve = [&](const char* label, const Array2<double>& a) {
        OutList items{label};
        for (int j = 1; j <= np; ++j) items.add(a(i, j));
        echo(s, "(A10,7F9.3,/,(10X,7F9.3))", items);
    };
    curve("  ELEV  - ", c.elevation);
    curve(" VOLUME - ", c.volume);
    curve("  AREA  - ", c.area);
    curve(" EVAREA - ", c.evaporatingArea);
    OutList evap{"  EVAP  "};
    // resdata stored the row through storeOctoberFirst, so each column is fetched through
    // calendarMonthOfColumn.
    for (int col = 1; col <= 12; ++col) evap.add(c.evaporation(i, calendarMonthOfColumn(col)));
    echo(s, "(A8,6F10.2,/,8X,6F10.2)", evap);
}
}  // namespace

// Takes the area at each point as the volume gained per unit of elevation up to the next point,
// and extends the last one. Elevations 100, 110, 120 with volumes 0, 20, 60 give areas 2 and 4,
// then 4 + 0.2 x 10 = 6 at the top.
void surfaceAreas(EngineState& s, int i) {
    Com03& c = s.com03;
    const int np = c.points[i];
    for (int j = 1; j + 1 <= np; ++j) {
        const double rise = c.elevation(i, j + 1) - c.elevation(i, j);
        // Equal neighbours would divide by zero here and again in the slope below.
        if (rise == 0.0)
            networkStop(s, msg({" RESERVOIR ", c.nodeNumber[i], " HAS EQUAL ELEVATIONS IN ITS VOLUME-ELEVATION CURVE"}));
        c.area(i, j) = (c.volume(i, j + 1) - c.volume(i, j)) / rise;
    }
    if (np == 1) c.area(i, 1) = 0.0;
    // Two points give a single slope, so both get the same area.
    if (np == 2) c.area(i, 2) = c.area(i, 1);
    if (np >= 3) {
        const double slope = (c.area(i, np - 1) - c.area(i, np - 2)) / (c.elevation(i, np - 1) - c.elevation(i, np - 2));
        c.area(i, np) = c.area(i, np - 1) + slope * (c.elevation(i, np) - c.elevation(i, np - 1));
    }
    c.firstArea[i] = np > 0 ? c.area(i, 1) : 0.0;
    // A shrinking area only warns, and only once per reservoir; the values stay as computed. Equal
    // areas pass.
    for (int j = 2; j <= np; ++j)
        if (c.area(i, j) < c.area(i, j - 1)) {
            consoleLines(s, msg({" !!! WARNING !!!  - CHECK VOLUME - ELEVATION CURVE "}) +
                                msg({" RESERVOIR ", c.name[i]}) +
                                msg({"  NODE NUMBER = ", c.nodeNumber[i]}));
            datWarning(s, msg({"WARNING : SURFACE AREA FUNCTION FOR RESERVOIR ", c.nodeNumber[i],
                                      " IS NOT MONOTONICALLY INCREASING - REDEFINE ! "}));
            break;
        }
}

void resdata(EngineState& s) {
    Com03& c = s.com03;
    InputFile f = openNetworkFile(s, slotF02);
    int n = 0;
    std::string code;
    readOrStop(f, "(I5,2X,A3)", {n, text(code, 3)});
    // Tested before sizeNodes so that an oversized count allocates nothing; a negative count is
    // then treated as an empty file.
    if (n > maxNodes) limitStop(s, maxNodes, "MNNODE", "# OF NODES F02", n);
    if (n < 0) n = 0;
    sizeNodes(s, n);
    c.nodeCount = n;
    c.unitsCode = code;
    c.reservoirCount = 0;
    c.reportCount = 0;

    if (echoOn(s)) {
        echo(s, "('1',/,' RESERVOIR',2X,'NAME',33X,'NODE',4X,'DRAINAGE',6X,'SURFACE')");
        echo(s, "('   NUMBER',43X,'AREA (SQ KM)',2X,'AREA (HECTARES)')");
    }
    // Set by the first node without a curve; a curve after that stops the run, because
    // reservoirCount can only describe an unbroken leading block.
    bool plainSeen = false;
    for (int i = 1; i <= n; ++i) {
        std::string name;
        char flag = ' ';
        int number = 0, policy = 0, np = 0;
        double drainage = 0, surface = 0, aff = 0, irr = 0;
        readOrStop(f, "(A36,3X,A1,3I5,4F10.0)", {text(name, 36), flag, number, policy, np, drainage, surface, aff, irr});
        // Must precede the store into nodeLookup, which has no slot for a number outside this
        // range.
        if (number < 1 || number > maxNodeNumber)
            networkStop(s, msg({" NODE NUMBER OUTSIDE 1 - 2000 IN F02.DAT = ", number}));
        // The curve rows hold 15 points, so this has to come before they are read.
        if (np > maxPoints) networkStop(s, "POINTS IN RESERVOIR VOLUME-ELEVATION CURVE >15\n");
        if (np > 0 && plainSeen)
            networkStop(s, msg({" STORAGE RESERVOIRS MUST BE THE FIRST RECORDS OF F02.DAT"}) +
                               msg({" RECORD = ", i}) + msg({"  NODE = ", number, name}));
        if (np <= 0) plainSeen = true;
        c.name[i] = name;
        c.nodeNumber[i] = number;
        // Maps the file's node number to its record position; if a number occurs twice, the later
        // record is the one found.
        c.nodeLookup[number] = i;
        c.policy[i] = policy;
        c.points[i] = np > 0 ? np : 0;
        c.drainageArea[i] = drainage;
        c.surfaceArea[i] = surface;
        c.afforestationFraction[i] = aff;
        c.irrigationFraction[i] = irr;
        // Only N or n turns the report off; a blank or any other letter leaves it on. reportList
        // gathers the positions of the reported nodes without gaps.
        c.reportFlag[i] = (flag == 'N' || flag == 'n') ? 0 : 1;
        if (c.reportFlag[i] == 1) c.reportList[++c.reportCount] = i;
        if (np > 0) c.reservoirCount = i;

        int gauge = 0, inflow = 0;
        readOrStop(f, "(2F10.0,2I5)", {c.fixedArea[i], s.cor19.runoffRatio[i], gauge, inflow});
        s.stochi.gauge[i] = gauge;
        s.natchn.channel[i] = inflow;

        const std::vector<int> power = readCounted(f);
        // Column 0 is unused, so k channels need k + 1 columns.
        if (power.size() + 1 > c.powerChannel.cols()) c.powerChannel.resize(c.powerChannel.rows(), power.size() + 1);
        for (std::size_t k = 0; k < power.size(); ++k) c.powerChannel(i, static_cast<std::ptrdiff_t>(k + 1)) = power[k];

        if (np > 0) {
            auto row = [&](Array2<double>& a) { return a[i]; };
            auto elev = row(c.elevation), vol = row(c.volume), evarea = row(c.evaporatingArea);
            readOrStop(f, "(8F10.0)", InList().add(elev, 1, np));
            readOrStop(f, "(8F10.0)", InList().add(vol, 1, np));
            readOrStop(f, "(8F10.0)", InList().add(evarea, 1, np));
            // Thirteen elements so that the months can be read into 1..12.
            double evap[13] = {};
            readOrStop(f, "(8F10.0)", InList().add(evap, 1, 12));
            storeOctoberFirst(evap, c.evaporation[i]);
        } else if (gauge != 0 && inflow == 0) {
            // A node without a curve that names a gauge must also name the channel its inflow
            // enters; with gauge 0 the channel may be 0 too.
            networkStop(s, msg({" INFLOW CHANNEL NUMBER IS ZERO FOR"}) +
                               msg({" RESERVOIR = ", number, name}));
        } else {
            s.cor19.evaporationRate[i] = 0.0;
            s.cor19.rainfallRate[i] = 0.0;
        }

        // Applies only when both values are zero: a drainage area of 120 then sets both to 120,
        // while a single nonzero value keeps the pair as read. The echo comes later and shows the
        // replaced figures.
        if (drainage != 0.0 && aff == 0.0 && irr == 0.0) {
            c.afforestationFraction[i] = drainage;
            c.irrigationFraction[i] = drainage;
            consoleLines(s, msg({"Reading node:", number}) +
                                msg({"          !!! WARNING !!!           "}) +
                                msg({" DFAFF AND DFIRR = 0 AT NODE NR:  ", number}) +
                                msg({" THEY WILL BE SET EQUAL TO DRAINA(I)"}));
        }
    }
    // Runs over the leading storage block only; the other nodes have no curve to derive an area
    // from.
    for (int i = 1; i <= c.reservoirCount; ++i) surfaceAreas(s, i);
    if (echoOn(s))
        for (int i = 1; i <= n; ++i) echoNode(s, i);
}

}  // namespace yorn
