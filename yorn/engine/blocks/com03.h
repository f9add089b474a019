#pragma once
// Reservoirs and nodes of f02.dat (and their zone levels of f05.dat).
// Per-node arrays are indexed by internal node; nodeLookup by external node number 1..2000.

#include <string>

#include "yorn/engine/arrays.h"

namespace yorn {

struct Com03 {
    int nodeCount = 0;       // records of f02.dat
    int reservoirCount = 0;  // the storage reservoirs, internal nodes 1..reservoirCount
    Array1<int> present;     // 1 while the reservoir is in service
    Array1<int> alternateNode;  // per reservoir: the alternate node of its dam in dam.dat, 0 = none
    Array1<double> fullSupplyLevel;
    Array1<double> deadLevel;
    Array1<double> zeroLevel;

    std::string unitsCode;     // record 1: "MCM" or "CMS"
    Array1<int> nodeLookup;    // external number -> internal node (0 = none), 0..2000
    Array1<int> nodeNumber;    // internal node -> external number
    Array1<std::string> name;  // 36 characters
    Array1<int> reportFlag;    // 1 unless "N"/"n"
    int reportCount = 0;
    Array1<int> reportList;    // flagged nodes (internal), file order
    Array1<int> policy;        // storage-zone policy (penalty structure of the zone costs)
    Array1<int> points;        // curve points 0..15
    Array1<double> drainageArea;           // p1, km2
    Array1<double> surfaceArea;            // p4, the echo's hectares field
    Array1<double> afforestationFraction;  // p2
    Array1<double> irrigationFraction;     // p3
    Array1<double> fixedArea;              // record 2b, km2
    Array2<int> powerChannel;   // (node, 1..20) listed for the reports; 0 ends the list
    Array2<double> elevation;   // (node, point 1..15), m
    Array2<double> volume;      // million m3
    Array2<double> area;        // km2, derived from the volume-elevation curve
    Array2<double> evaporatingArea;  // km2
    Array2<double> evaporation;      // (node, calendar month), mm
    Array1<double> firstArea;        // area at the first curve point

    // From f05.dat.
    Array1<int> zoneArcActive;  // 0: no capacity in zone 1
    Array1<int> zoneInteger;    // the record's further integer, stored only
    Array1<double> storagePriority;
    Array1<double> furtherLevel;  // stored only
};

}  // namespace yorn
