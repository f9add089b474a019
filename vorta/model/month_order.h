#pragma once
// The monthly distribution tables name their columns by calendar month; the model holds every
// monthly array October first. This is the one place that turns a column name into the month of
// the hydrological year.

#include <string_view>

namespace vorta {

// "Oct" -> 1, "Nov" -> 2, "Dec" -> 3, "Jan" -> 4 .. "Sep" -> 12, by the first three letters
// whatever the case ("June" and "July" are found too); 0 for a name that is not a month.
int hydroMonthOfColumn(std::string_view name);

}  // namespace vorta
