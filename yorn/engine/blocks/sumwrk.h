#pragma once
// What the month's summary keeps: the yearly accumulators of the sequence, the period sums of
// the deficit costs, the storage-group minima, and month-end storages (the
// node sums of the summary file are in nodsum).

#include <string>

#include "yorn/engine/arrays.h"

namespace yorn {

struct StorageGroup {
    std::string name1, name2;  // 20 characters each
    double fill = 0.0;         // storage over the reference storage
    double reference = 0.0;    // million m3
};

// An entry of the allocation summary the console storage summary shows.
struct AllocationEntry {
    std::string name;  // 20 characters
    double annualDemand = 0.0, supplyTarget = 0.0;
    double reference = 0.0, fill = 0.0;  // as the storage-level step last left them
};

struct Sumwrk {
    static constexpr int maxYears = 100;
    static constexpr int maxGroups = 100;

    // Yearly accumulators, (year, item).
    Array2<double> channelVolume;  // summary flow channels (chnflw), million m3
    Array2<double> supplyVolume;   // demand centres, million m3
    Array2<double> deficitCost;    // demand centres
    Array2<double> assigned;       // demand centres, assigned allocation by days
    Array2<double> pumpEnergy;     // pumping channels, GWh
    Array2<double> minimumFill;    // (year, storage group)

    // Deficit periods: sums per demand centre; the period index runs on across years and
    // sequences.
    Array1<double> periodDeficit, periodDemand;
    int periodIndex = 1;

    // Storage groups of the allocation subsystems, rebuilt every month, and the year's lowest
    // fill of each.
    Array1<StorageGroup> groups = Array1<StorageGroup>(maxGroups + 1);
    int groupCount = 0;
    Array1<double> lowestFill = Array1<double>(maxGroups + 1);

    int entryCount = 0;
    Array1<AllocationEntry> entry;

    Array1<double> storage;  // per reservoir, month-end, million m3
    Array1<double> monthEnergy = Array1<double>(22);  // per pumping channel 1..20, total in 21, GWh
};

}  // namespace yorn
