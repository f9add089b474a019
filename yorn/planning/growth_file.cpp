/*
 * Reads the growth file and turns its yearly rates into multipliers in s.growth and s.chngth.
 * gthdata takes demand centres, channels and gauges in file order and stores their rates in tables
 * with a column per year. It then adds 1 to the rates, and for gauges also multiplies the result
 * up from year to year. A cell left at zero therefore means no growth. The tables must be wide
 * enough for the years of both the file and the run, so their width is settled before the first
 * section is read.
 */
#include "yorn/planning/growth_file.h"

#include <cstdio>
#include <string>
#include <vector>

#include "yorn/engine/control_file.h"
#include "yorn/engine/dimension_check.h"
#include "yorn/engine/state.h"
#include "yorn/engine/unit_numbers.h"
#include "yorn/io/run_stop.h"
#include "yorn/planning/network_index.h"
#include "yorn/planning/planning_input.h"

namespace yorn {

namespace {

constexpr int slotGrowth = 21;
constexpr int maxChannels = 300;
const char* const kStars44 = " *******************************************";

// Right-aligns the number in width characters, or gives that many asterisks when it does not fit:
// 7 in width 3 becomes two blanks and a 7, 1234 becomes three asterisks.
std::string digits(int value, int width) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%*d", width, value);
    std::string text = buffer;
    return static_cast<int>(text.size()) > width ? std::string(static_cast<std::size_t>(width), '*') : text;
}

const char* gthdataHeading() { return " *** ERROR *** : SUBR. GTHDATA "; }

// Centre i is tried first, then all in order.
int centreOf(const EngineState& s, int i, int channel) {
    // Besides saving a search when the file follows the order of the centres, this keeps two
    // centres on the same channel apart, as each matches at its own position.
    if (i <= s.demdsi.count && s.demdsi.channel[i] == channel) return i;
    return demandCentreOf(s, channel);
}

void store(Array2<double>& table, int row, const std::vector<double>& rates) {
    // rates[0] is year 1 and goes to column 1. Columns past the end of rates are left as they
    // were.
    for (std::size_t y = 0; y < rates.size(); ++y) table(row, static_cast<std::ptrdiff_t>(y) + 1) = rates[y];
}

// The factors of years 1..NY, ten to a line.
void echoFactors(EngineState& s, const Array2<double>& table, int row, int years) {
    if (!s.units.isOpen(unit::dat) || years < 1) return;
    s.units.out(unit::dat).write("(10F9.4)", OutList().add(table[row], 1, years));
}

void readCentres(EngineState& s, PlanningInput& f, int rateYears, int width) {
    const int centres = s.demdsi.count;
    s.growth.demand = Array2<double>(static_cast<std::size_t>(centres) + 1, static_cast<std::size_t>(width) + 1);
    for (int i = 1; i <= centres; ++i) {
        const int channel = f.readInt();
        const int k = centreOf(s, i, channel);
        if (k == 0) planningStop(gthdataHeading(), " GROWTH CHANNEL NO. IS NOT DEFINED ", " CHANNEL NO. = ", channel);
        // Stored under the centre's own index k, not the line's position i, since the file may
        // list centres in another order.
        store(s.growth.demand, k, f.readReals(rateYears));
    }
}

void readChannels(EngineState& s, PlanningInput& f, int rateYears, int width) {
    const int count = f.readInt();
    Chngth& g = s.chngth;
    // Raised in the loop once an entry has passed its checks, so after a stop the count covers
    // accepted entries alone.
    g.count = 0;
    if (count > maxChannels)
        throw RunStop({"  ", kStars44, " NO. OF SUPPLY/MIN-MAX CHANNELS WITH GROWTH ", kStars44, "  "});
    // A negative count is treated as 0. The extra row is the unused row 0.
    const std::size_t rows = static_cast<std::size_t>(count > 0 ? count : 0) + 1;
    g.channel = Array1<int>(rows);
    g.bound = Array1<int>(rows);
    g.factor = Array2<double>(rows, static_cast<std::size_t>(width) + 1);
    for (int i = 1; i <= count; ++i) {
        int channel = 0, bounds = 0;
        f.read({channel, bounds});
        const std::vector<double> rates = f.readReals(rateYears);
        const int j = channelIndex(s, channel);
        if (j == 0)
            throw RunStop({"  ", kStars44, "     ERROR : CHANNEL NO. " + digits(channel, 3) + " IS UNDEFINED. ", kStars44,
                           "  "});
        // The channel's penalty number selects the segment count, which is the highest bound that
        // may grow.
        const int most = s.com04.segmentCount[s.com04.penalty[j]];
        // Bound 0 does not exist: the growth would index below the channel's bounds.
        if (bounds < 1)
            planningStop(gthdataHeading(), " BOUND WITH GROWTH MUST BE 1 OR MORE ", " CHANNEL NO. = ", channel);
        if (bounds > most) {
            const std::string stars = " " + std::string(46, '*');
            throw RunStop({"  ", stars, " ERROR : BOUND WITH GROWTH (" + digits(bounds, 2) + ") EXCEEDS MAX NO.",
                           "         OF BOUNDS FOR CHANNEL " + digits(channel, 3) + " .",
                           "         MAX NO. BOUNDS = " + digits(most, 2), stars, "  "});
        }
        g.count = i;
        // This is the network index, not the channel number from the file; the echo in gthdata
        // goes back through com04.number.
        g.channel[i] = j;
        g.bound[i] = bounds;
        store(g.factor, i, rates);
    }
}

void readGauges(EngineState& s, PlanningInput& f, int rateYears, int width) {
    const int gauges = s.parm.gaugeCount;
    if (gauges > 200) mesdim(s, "200", "MNGAU", "# OF GAUGES GTH.DAT", 200, gauges);
    Growth& g = s.growth;
    const std::size_t rows = static_cast<std::size_t>(gauges > 0 ? gauges : 0) + 1;
    for (Array2<double>* t : {&g.gauge1, &g.gauge2, &g.gauge3}) *t = Array2<double>(rows, static_cast<std::size_t>(width) + 1);
    // Counts entries, not gauge numbers: a gauge given twice keeps its later rates, and one left
    // out keeps its zeros.
    for (int p = 1; p <= gauges; ++p) {
        const int k = f.readInt();
        // A gauge outside the run's gauges has no series to grow.
        if (k < 1 || k > gauges) planningStop(gthdataHeading(), " GROWTH GAUGE NO. IS NOT DEFINED ", " GAUGE NO. = ", k);
        // The three series follow the gauge number in this order, so the reads must not be
        // swapped.
        store(g.gauge1, k, f.readReals(rateYears));
        store(g.gauge2, k, f.readReals(rateYears));
        store(g.gauge3, k, f.readReals(rateYears));
    }
}

}  // namespace

void gthdata(EngineState& s) {
    const int years = s.genral.planningYears > 0 ? s.genral.planningYears : 0;
    // At least one column, because the gauge loop below uses year 1 even when there are no
    // planning years.
    int width = years > 1 ? years : 1;
    {
        PlanningInput f(s, hostPath(s, slotGrowth));
        const int rateYears = f.readInt();
        if (rateYears > 100) mesdim(s, "100", "MNGYR", "# OF GROWTH YEARS GTH.DAT", 100, rateYears);
        // store writes rateYears columns and the loops below run over the planning years, so the
        // larger number wins: 10 planning years and 15 in the file give 15 columns.
        if (rateYears > width) width = rateYears;
        readCentres(s, f, rateYears, width);
        readChannels(s, f, rateYears, width);

        // Channel factors: 1 + rate; years past the file's grow by nothing.
        Chngth& c = s.chngth;
        for (int i = 1; i <= c.count; ++i) {
            // A rate of 0.03 becomes 1.03. These factors stand for single years and are not
            // multiplied up as the gauge series are.
            for (int y = 1; y <= width; ++y) c.factor(i, y) = 1.0 + c.factor(i, y);
            if (s.units.isOpen(unit::dat)) s.units.out(unit::dat).writeList({s.com04.number[c.channel[i]], c.bound[i]});
            // The echo stops at the planning years, though the table may be wider.
            echoFactors(s, c.factor, i, years);
        }
        readGauges(s, f, rateYears, width);
    }

    Growth& g = s.growth;
    // Waits until the whole file is read; a centre the file did not name gets 1.0 throughout.
    for (int i = 1; i <= s.demdsi.count; ++i)
        for (int y = 1; y <= width; ++y) g.demand(i, y) = 1.0 + g.demand(i, y);
    for (int p = 1; p <= s.parm.gaugeCount; ++p) {
        for (Array2<double>* t : {&g.gauge1, &g.gauge2, &g.gauge3}) {
            Array2<double>& series = *t;
            series(p, 1) = 1.0 + series(p, 1);
            // Rates of 0.02 and 0.03 give 1.02 in year 1 and 1.02 * 1.03 = 1.0506 in year 2. The
            // year before must already be cumulative, so y has to run upwards. Past the last rate
            // in the file the series stays level.
            for (int y = 2; y <= width; ++y) series(p, y) = series(p, y - 1) * (1.0 + series(p, y));
        }
        bool grows = g.gauge3(p, 1) > 0.0;
        for (int y = 2; y <= years; ++y) grows = grows || g.gauge3(p, y) > 1.0;
        if (grows && s.units.isOpen(unit::dat)) {
            s.units.out(unit::dat).writeList({p});
            echoFactors(s, g.gauge3, p, years);
        }
    }
}

}  // namespace yorn
