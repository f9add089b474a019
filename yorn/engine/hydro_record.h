#pragma once
// The historical record of one series kind for every gauge: per gauge its years in record
// order, 12 calendar-month values per year (January first) and each year's total.
// The ranked streamflow record has the same shape, its years sorted by annual total.

#include "vorta/platform/arrays.h"

namespace yorn {

struct HydroRecord {
    vorta::Array1<int> yearCount;     // per gauge
    vorta::Array2<int> year;          // (gauge, position)
    vorta::Array3<double> month;      // (gauge, position, calendar month 1..12)
    vorta::Array2<double> total;      // (gauge, position)

    void resize(int gauges, int years) {
        const auto g = static_cast<std::size_t>(gauges) + 1, y = static_cast<std::size_t>(years) + 1;
        yearCount.resize(g);
        year.resize(g, y);
        month.resize(g, y, 13);
        total.resize(g, y);
    }
    int capacity() const { return static_cast<int>(year.cols()) - 1; }
};

}  // namespace yorn
