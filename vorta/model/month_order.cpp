/*
 * Turns a month name into its place in the October-to-September year by looking up its first three
 * letters, lowered, in a fixed list.
 */
#include "vorta/model/month_order.h"

#include "common/paths.h"

namespace vorta {

namespace {
constexpr std::string_view kHydroOrder[12] = {"oct", "nov", "dec", "jan", "feb", "mar",
                                              "apr", "may", "jun", "jul", "aug", "sep"};
}  // namespace

int hydroMonthOfColumn(std::string_view name) {
    // Too short to name a month: "Se" gives 0, not September.
    if (name.size() < 3) return 0;
    const std::string head = common::lower(name.substr(0, 3));
    for (int k = 0; k < 12; ++k)
        if (head == kHydroOrder[k]) return k + 1;
    return 0;
}

}  // namespace vorta
