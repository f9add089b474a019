/*
 * Fills calendar-month tables from a history file covering the months from date.startMonth up to,
 * but not including, decis.major. histry works out the number of months once and passes it to both
 * readers, since it is also the number of values on a line. Demand centres come first, then
 * interbasin supports, then the optional hydro demands; reading them in another order would mix up
 * the lines.
 */
#include "yorn/planning/history_file.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "yorn/engine/control_file.h"
#include "yorn/engine/state.h"
#include "yorn/planning/network_index.h"
#include "yorn/planning/planning_input.h"

namespace yorn {

namespace {

constexpr int slotHistory = 14;

// Resizing keeps the cells already there.
void atLeast(Array2<double>& a, int rows, int cols) {
    // A dimension can grow but not shrink, so a larger table keeps its size. The added 1 is for
    // the unused index 0.
    a.resize(std::max<std::size_t>(a.rows(), static_cast<std::size_t>(rows) + 1),
             std::max<std::size_t>(a.cols(), static_cast<std::size_t>(cols) + 1));
}

// Value j of a line belongs to this calendar month.
int monthOf(const EngineState& s, int j) {
    // Start month 10 gives 10, 11 and 12 for j = 1 to 3, then 13 - 12 = 1 for j = 4.
    const int m = s.date.startMonth + j - 1;
    return m > 12 ? m - 12 : m;
}

// Channel and NP values in one read.
std::vector<double> readLine(PlanningInput& f, int& channel, int months) {
    std::vector<double> v(static_cast<std::size_t>(months));
    // The list refers to channel and to the elements of v, so v gets its full size first and must
    // not be resized before the read.
    InList items{channel};
    for (double& x : v) items.add(x);
    f.read(items);
    return v;
}

int minMaxPosition(const EngineState& s, int channel) {
    for (int k = 1; k <= s.com09.count; ++k)
        if (s.com09.channel[k] == channel) return k;
    return 0;
}

void readCentres(EngineState& s, PlanningInput& f, int months) {
    // Twelve columns even for a short history, because values are stored by calendar month.
    atLeast(s.cor11.demand, s.demdsi.count, 12);
    atLeast(s.assign.demand, s.demdsi.count, 12);
    for (int k = 1; k <= s.demdsi.count; ++k) {
        int channel = 0;
        const std::vector<double> v = readLine(f, channel, months);
        const int d = demandCentreOf(s, channel);
        if (d == 0) planningStop(" *** ERROR *** IN SUBR. HISTRY ", " DEMAND CHANNEL IS NOT DEFINED ", " CHN NO. = ", channel);
        for (int j = 1; j <= months; ++j) {
            s.cor11.demand(d, monthOf(s, j)) = v[static_cast<std::size_t>(j - 1)];
            s.assign.demand(d, monthOf(s, j)) = v[static_cast<std::size_t>(j - 1)];
        }
    }
}

void readSupports(EngineState& s, PlanningInput& f, int months) {
    for (int k = 1; k <= s.com11.supportCount; ++k) {
        int channel = 0;
        const std::vector<double> v = readLine(f, channel, months);
        bool listed = false;
        // The lines may come in another order than the list, so membership is all that is checked.
        for (int i = 1; i <= s.com11.supportCount; ++i) listed = listed || s.com11.supportChannel[i] == channel;
        if (!listed)
            planningStop(" *** ERROR *** IN SUBR. HISTRY ", " INTERBASIN CHANNEL IS NOT DEFINED ", " CHN NO. = ", channel);
        const int m = minMaxPosition(s, channel);
        const int j = channelIndex(s, channel);
        // A support without a min-max entry or network index is passed over, its line already
        // consumed. The months test protects v[0] below.
        if (m == 0 || j == 0 || months < 1) continue;
        // The sign of the first value picks the bound for the whole line: -5 and -6 are stored as
        // 5 and 6 in bound 1, while a line starting with 5 goes to the channel's last bound.
        const int bound = v[0] < 0.0 ? 1 : s.com04.segmentCount[s.com04.penalty[j]];
        Array3<double>& table = s.com09.bound;
        if (static_cast<std::size_t>(m) >= table.size() || static_cast<std::size_t>(bound) >= table.dim2()) continue;
        for (int i = 1; i <= months; ++i) table(m, bound, monthOf(s, i)) = std::fabs(v[static_cast<std::size_t>(i - 1)]);
    }
}

}  // namespace

int historyMonths(const EngineState& s) {
    // From start month 10 to major 3 the difference is -7, and adding 12 gives 5 months, October
    // to February. Equal months give 0, an empty history.
    int months = s.decis.major - s.date.startMonth;
    if (months < 0) months += 12;
    return months;
}

void histry(EngineState& s) {
    const int months = historyMonths(s);
    PlanningInput f(s, hostPath(s, slotHistory));
    readCentres(s, f, months);
    readSupports(s, f, months);
    // These values come last, so leaving them unread does not disturb the sections before.
    if (s.deb1(3) == 'Y') {
        const std::vector<double> v = f.readReals(months);
        for (int j = 1; j <= months; ++j) s.cor11.hydroDemand[monthOf(s, j)] = v[static_cast<std::size_t>(j - 1)];
    }
}

}  // namespace yorn
