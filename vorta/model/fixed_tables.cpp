// The fixed tables of the model, filled once at start-up.

#include <initializer_list>

#include "vorta/model/model.h"

namespace vorta {

namespace {

// Writes the values to a[first], a[first + 1] and on without sizing a, which must already reach
// first + count - 1. V is deduced apart from T, so a list of ints can fill an array of doubles.
template <class T, class V>
void fillFrom(Array1<T>& a, int first, std::initializer_list<V> values) {
    int i = first;
    for (const V& v : values) a[i++] = v;
}

}  // namespace

Model::Model() {
    // Thirteen elements for twelve months: index 0 is unused and October is 1.
    DaysInMonth.resize(13);
    MonthVolumeFactor.resize(13);
    EvapPanFactor.resize(13);
    MonthNames.resize(13);
    ReturnPeriodMonths.resize(7);
    ReservePercentClasses.resize(12);
    GushExceedance.resize(7);
    AssuranceClassLimit.resize(11, 11);
    CategoryFactor.resize(18);
    DurCurve101.resize(101);
    MonthlyDurTable.resize(13, 101);
    CropFactorTable.resize(70, 13);
    EvapZoneCodes.resize(101);
    EvapZoneTable.resize(101, 13);
    // Comes after the resizes, because the fill assigns to existing elements.
    fillFixedTables(*this);
}

void fillFixedTables(Model& m) {
    fillFrom(m.DaysInMonth, 1, {31, 30, 31, 31, 28, 31, 30, 31, 30, 31, 31, 30});
    fillFrom(m.EvapPanFactor, 1, {0.81, 0.82, 0.83, 0.84, 0.88, 0.88, 0.88, 0.87, 0.85, 0.83, 0.81, 0.81});
    // Million seconds in the month, to three decimals: 31 x 86400 s = 2.6784 million, stored as
    // 2.678.
    fillFrom(m.MonthVolumeFactor, 1,
             {2.678, 2.592, 2.678, 2.678, 2.441, 2.678, 2.592, 2.678, 2.592, 2.678, 2.678, 2.592});
    fillFrom(m.MonthNames, 1,
             {"OCT", "NOV", "DEC", "JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP"});
    fillFrom(m.ReturnPeriodMonths, 1, {60, 120, 240, 600, 1200, 2400});
    for (int row = 1; row <= 10; ++row)
        for (int col = 1; col <= 10; ++col) m.AssuranceClassLimit[row][col] = col <= 2 ? 100.0 : 0.0;
    fillFrom(m.ReservePercentClasses, 1, {10, 20, 30, 40, 50, 60, 70, 80, 90, 99, 100});
    // Starts at element 0, so the seven values take up 0..6.
    fillFrom(m.GushExceedance, 0, {0, 10, 20, 50, 80, 90, 100});
}

}  // namespace vorta
