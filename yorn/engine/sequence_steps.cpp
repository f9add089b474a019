// Start and end of a sequence, and the start of a month.

#include "yorn/engine/inflows.h"
#include "yorn/engine/out_of_kilter.h"
#include "yorn/engine/run_steps.h"
#include "yorn/engine/console.h"
#include "yorn/engine/state.h"
#include "yorn/engine/stream_accounting.h"
#include "yorn/io/output_file.h"

namespace yorn {

namespace {

// Clears the whole array, including any elements beyond n, so a longer array left by an earlier
// run keeps no old values.
template <class T>
void clearTo(Array1<T>& a, std::size_t n) {
    if (a.size() < n) a.resize(n);
    a.fill(T{});
}

void timing(EngineState& s, const char* name) {
    if (s.debug.level >= 0) s.call().clock(s, name);
}

}  // namespace

// Puts levels, solver arrays, node sums and dates back to their starting state, so one sequence's
// results do not run into the next. sequenceIndex must be set beforehand.
void rssqin(EngineState& s) {
    s.time.sequenceNumber = s.com12.sequence[s.time.sequenceIndex];
    skipUnselectedSequences(s);

    // Stochastic year pointer, historic year pointers, specified inflow block.
    hydrologySequenceStart(s);
    s.call().clearSequenceStatistics(s);

    Com17& c = s.com17;
    const int reservoirs = s.com03.reservoirCount;
    const auto rooms = static_cast<std::size_t>(reservoirs) + 1;
    if (c.level.size() < rooms) c.level.resize(rooms);
    if (c.startLevel.size() < rooms) c.startLevel.resize(rooms);
    for (int r = 1; r <= reservoirs; ++r) {
        c.level[r] = c.initialLevel[r];
        c.startLevel[r] = c.initialLevel[r];
    }

    // The solver starts every sequence from nothing: no prices, labels, flows or bounds.
    Com02& net = s.com02;
    net.price.fill(0.0);
    net.lower.fill(0.0);
    net.upper.fill(0.0);
    net.cost.fill(0.0);
    net.flow.fill(0.0);
    s.com22.predecessorNode.fill(0);
    s.com22.predecessorArc.fill(0);
    s.com22.capacity.fill(0.0);
    s.com22.state.fill(0);
    s.comr4.bound.fill(0.0);
    // The allocation step may change the min-max limits of matched support channels; every
    // sequence starts from the limits as read.
    s.com09.working = s.com09.bound;

    const auto nodes = static_cast<std::size_t>(s.com03.nodeCount) + 1;
    // These sums grow through all years of the sequence, so they are cleared here and not at a
    // year's start.
    clearTo(s.nodsum.upstreamInflow, nodes);
    clearTo(s.nodsum.outflow, nodes);

    s.call().inital(s);
    s.pdate.year = s.genral.startYear;
    s.pdate.month = s.date.startMonth;
    s.genral.calendarYear = s.genral.startYear;
    s.time.calendarMonth = s.date.startMonth;
    int flag = 0;
    s.call().systm(s, flag);
}

void dcdef(EngineState& s) {
    Dcinf& d = s.dcinf;
    d.demand.fill(0.0);
    d.allocation.fill(0.0);
    d.supply.fill(0.0);
    clearTo(d.reportedTotal, static_cast<std::size_t>(d.reportedCount) + 1);
}

// Needs monthCounter set, counted from 1 at the start month, and must run before the month is
// solved.
void rsmth(EngineState& s) {
    const int counter = s.time.monthCounter;
    // Outside the debug window -3 silences both the month heading, which needs -1, and the timing
    // marks, which need 0.
    s.debug.level = -3;
    if (s.com23.debugFirst <= counter && counter <= s.com23.debugLast) s.debug.level = s.com23.runDebug;

    // Counter 1 gives the start month itself. With start month 10, counter 4 gives (10 + 4 - 2) %
    // 12 + 1 = 1.
    const int month = (s.date.startMonth + counter - 2) % 12 + 1;
    s.time.calendarMonth = month;
    s.date.monthCounter = counter;
    s.date.label = s.kchar.monthLabel[month];

    s.com23.monthDays = s.com23.days[month];
    s.com17.seconds = s.com23.monthDays * 24.0 * 3600.0;

    if (s.debug.level >= -1) {
        writeSequenceLine(s, s.time.sequenceNumber, s.genral.calendarYear);
        s.units.console().write("(' ITERATION =',I4,'  MONTH = ',I4,/,1X,40('-'),//)", {counter, month});
    }

    Com17& c = s.com17;
    const int reservoirs = s.com03.reservoirCount;
    if (c.startLevel.size() < static_cast<std::size_t>(reservoirs) + 1) c.startLevel.resize(reservoirs + 1);
    // Last month's end level becomes this month's start level, so the copy must come before the
    // solution changes level.
    for (int r = 1; r <= reservoirs; ++r) c.startLevel[r] = c.level[r];

    s.comr4.bound.fill(0.0);

    timing(s, "BF PI");
    if (month == 12) pimin(s.com02);
    timing(s, "PIMIN");
}

// sumout runs only for 'Y', an option under which sumary has kept the node sums. It reads the
// final levels, so it must come before rssqin resets them for another sequence.
void rsfin(EngineState& s) {
    if (s.opt(1) != 'N') s.month().printout(s);
    if (s.opt(1) == 'Y') s.month().sumout(s);
    skipUnsimulatedYears(s);
}

}  // namespace yorn
