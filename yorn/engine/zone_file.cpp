/*
 * Reads the storage zones with their policy costs, then the reservoirs' levels and rule curves,
 * from one input in file order. zpolicy must run before zones, because the zone count it stores
 * sizes the level table and tells how many curve records follow. zones also needs the node lookup,
 * node count and reservoir count in com03 to be filled already.
 */
#include "yorn/engine/zone_file.h"

#include <string>

#include "yorn/engine/month_order.h"
#include "yorn/engine/network_input.h"
#include "yorn/engine/network_messages.h"
#include "yorn/engine/network_numbering.h"
#include "yorn/engine/state.h"

namespace yorn {

namespace {
constexpr int maxZones = 20;
constexpr int maxPolicies = 20;

// Turns a node number from the file into the index used by the com03 and cor15 arrays. The range
// is checked before nodeLookup is read, since the number is used directly as its subscript; an
// index of 0 or above the node count means the node was not defined.
int reservoirOf(EngineState& s, int number) {
    if (number < 1 || number > maxNodeNumber)
        networkStop(s, msg({" NODE NUMBER OUTSIDE 1 - 2000 IN F05.DAT = ", number}));
    const int i = s.com03.nodeLookup[number];
    if (i == 0 || i > s.com03.nodeCount) networkStop(s, msg({"RESERVOIR NUMBER NOT DEFINED IN ZONE DEFINITIONS"}));
    return i;
}
}  // namespace

void zpolicy(EngineState& s, InputFile& f) {
    Com15& z = s.com15;
    int nz = 0, split = 0, np = 0;
    readOrStop(f, "(3I5)", {nz, split, np});
    if (nz > maxZones) dimensionStop(s, "20", "MNZONE", "# OF STORAGE ZONES F05", maxZones, nz);
    if (np > maxPolicies) dimensionStop(s, "20", "MNPOL", "# OF OPERATING POLICIES F05", maxPolicies, np);
    // A negative count is taken as 0, which keeps the array sizes and loops below valid.
    z.zoneCount = nz < 0 ? 0 : nz;
    z.splitZone = split;
    z.policyCount = np < 0 ? 0 : np;
    // One extra row lets zones be numbered from 1.
    const auto rows = static_cast<std::size_t>(z.zoneCount) + 1;
    z.zoneName = Array1<std::string>(rows);
    z.zoneType = Array1<int>(rows);
    z.zoneRange = Array1<int>(rows);
    z.zoneLimit = Array1<int>(rows);
    z.sequence = Array1<int>(rows);
    z.cost = Array2<double>(rows, maxPolicies + 1);
    for (int k = 1; k <= z.zoneCount; ++k) {
        InList items{text(z.zoneName[k], 6), z.zoneType[k], z.zoneRange[k], z.zoneLimit[k]};
        auto costs = z.cost[k];
        items.add(costs, 1, z.policyCount);
        readOrStop(f, "(4X,A6,3I5,20F10.0)", items);
        // The first split zones are numbered backwards and the rest keep their own number: split =
        // 3 with five zones gives 3, 2, 1, 4, 5.
        z.sequence[k] = k <= split ? split + 1 - k : k;
    }
    // A single zone of another type turns mode 3 into mode 1. With no zones the flag stays true
    // and the mode is 3.
    bool allPriority = true;
    for (int k = 1; k <= z.zoneCount; ++k) allPriority = allPriority && z.zoneType[k] == 3;
    s.com21.balmode = allPriority ? 3 : 1;

    if (echoOn(s)) {
        echo(s, "('1',/,' STORAGE   ZONE  ZONE  SEQUENCE  ZONE',5X,'OPERATIONAL  POLICY')");
        echo(s, "('  ZONE    NO.   TYPE   RANGE   LIMIT',4X,'STORAGE ZONE       COSTS')");
        for (int k = 1; k <= z.zoneCount; ++k) {
            OutList line{z.zoneName[k], k, z.zoneType[k], z.zoneRange[k], z.zoneLimit[k]};
            for (int p = 1; p <= z.policyCount; ++p) line.add(z.cost(k, p));
            // Ten costs fit on the first line; with more policies the format continues on an
            // indented second line.
            echo(s, "(2X,A6,4I6,2X,10F10.2,/,(34X,10F10.2))", line);
        }
        echo(s, "(/,' ZONE TYPE',3X,'RANGE',9X,'LIMIT')");
        echo(s, "(1X,'1-EQUAL     1-ELEVATION   1-ZONE LIMITS  ')");
        echo(s, "(1X,'2-EQUAL     2-STORAGE     2-RULE CURVE   ')");
        echo(s, "(3X,'PERCENTAGE')");
        echo(s, "(1X,' 3-PRIORITY                3-RESERVOIR UPPER')");
        echo(s, "(27X,'  ELEVATION LIMIT')");
    }
}

void zones(EngineState& s, InputFile& f) {
    Com03& c = s.com03;
    const int nz = s.com15.zoneCount;
    // Boundaries 1, nz - 1 and nz each get their own level below. With nz = 2, full and dead would
    // both land on boundary 1.
    if (nz < 3) networkStop(s, msg({" F05.DAT NEEDS AT LEAST 3 ZONES"}));
    const auto nodes = static_cast<std::size_t>(c.nodeCount) + 1;
    s.cor15.defined = Array3<double>(nodes, 13, static_cast<std::size_t>(nz) + 1);

    if (echoOn(s)) {
        echo(s, "('1',/,' RESERVOIR',6X,'STORAGE',5X,'FULL SUPPLY',5X,'DEAD STORAGE',4X,'ZERO STORAGE')");
        echo(s, "('   NUMBER',6X,'PRIORITY',6X,'LEVEL',9X,'ELEVATION',7X,'ELEVATION')");
    }
    for (;;) {
        int number = 0, active = 0, further = 0;
        double priority = 0, full = 0, dead = 0, zero = 0, level = 0;
        readOrStop(f, "(3I5,5F10.0)", {number, active, further, priority, full, dead, zero, level});
        // Node number 0 ends the reservoir list, and must be caught before reservoirOf, which
        // stops on it.
        if (number == 0) break;
        const int i = reservoirOf(s, number);
        c.zoneArcActive[i] = active;
        c.zoneInteger[i] = further;
        c.storagePriority[i] = priority;
        c.fullSupplyLevel[i] = full;
        c.deadLevel[i] = dead;
        c.zeroLevel[i] = zero;
        c.furtherLevel[i] = level;
        // These three levels are the same in all twelve months. With nz = 5, full goes to boundary
        // 1, dead to 4 and zero to 5, leaving 2 and 3 for the rule curves.
        for (int m = 1; m <= 12; ++m) {
            s.cor15.defined(i, m, 1) = full;
            s.cor15.defined(i, m, nz - 1) = dead;
            s.cor15.defined(i, m, nz) = zero;
        }
        echo(s, "(1X,I4,6X,10G12.6)", {number, priority, full, dead, zero});
    }

    // Boundary z = 2 .. NZ - 2 of each storage reservoir: its rule curve, October first.
    if (echoOn(s) && nz > 3) {
        echo(s, "(/,6X,'RESERVOIR')");
        echo(s, "(6X,'RULE CURVE DEFINITION')");
    }
    // Each reservoir has nz - 3 curve records, none when nz is 3. The boundary z comes from a
    // record's position in the file but the reservoir from the number on it, so r only counts:
    // records may name reservoirs in another order, but the boundaries must follow in sequence.
    for (int r = 1; r <= c.reservoirCount; ++r)
        for (int z = 2; z <= nz - 2; ++z) {
            int number = 0;
            double level[13] = {};
            readOrStop(f, "(I5,12F8.0)", InList{number}.add(level, 1, 12));
            const int i = reservoirOf(s, number);
            echoList(s, {"Reading node:", number});
            // The column is mapped to its calendar month before storing; using col directly would
            // put October's level in the first month.
            for (int col = 1; col <= 12; ++col) s.cor15.defined(i, calendarMonthOfColumn(col), z) = level[col];
            echo(s, "(5X,I5,12F10.3)", OutList{number}.add(level, 1, 12));
        }
}

}  // namespace yorn
