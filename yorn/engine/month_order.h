#pragma once
// Network files list their monthly columns October first; the engine holds every monthly
// table by calendar month (January = 1). This is the one place that maps between them.

namespace yorn {

// Calendar month (1..12) of the column'th value (1..12) of an October-first row.
constexpr int calendarMonthOfColumn(int column) noexcept { return (column + 8) % 12 + 1; }

// Column (1..12) of an October-first row that holds calendar month m.
constexpr int columnOfCalendarMonth(int month) noexcept { return (month + 2) % 12 + 1; }

// Stores an October-first row (row[1..12]) into a calendar-month table (out[1..12]).
template <class Row, class Out>
void storeOctoberFirst(const Row& row, Out&& out) {
    for (int column = 1; column <= 12; ++column) out[calendarMonthOfColumn(column)] = row[column];
}

}  // namespace yorn
