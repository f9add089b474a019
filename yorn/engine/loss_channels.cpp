/*
 * Works out each loss channel's flow from a reference inflow and fixes both bounds of the channel
 * to it. The inflow comes from the solved channel flows, the node's own inflow or both, so the
 * loss changes with the solution, and c is cleared while it still moves.
 */
#include <cmath>
#include <string>

#include "yorn/engine/arc_network.h"
#include "yorn/engine/correction_passes.h"
#include "yorn/engine/month_order.h"
#include "yorn/engine/network_numbering.h"
#include "yorn/engine/real4.h"
#include "yorn/engine/state.h"
#include "yorn/engine/table_lookup.h"
#include "yorn/engine/unit_numbers.h"

namespace yorn {

namespace {
// Types 0 and 2 use a monthly ratio; the others read the loss from a table.
bool ratioType(int type) { return type == 0 || type == 2; }

// With channel inflows 3 and 2 and own inflow 1, type 0 gives 5, type 1 gives 6 and type 2 gives
// 1. Without a reference node the result is 0.
double referenceInflow(const EngineState& s, int type, int node) {
    if (node < 1) return 0.0;
    const Com17& t = s.com17;
    const Array1<double>& q = s.com16.inflow;
    const double own = static_cast<std::size_t>(node) < q.size() ? q[node] : 0.0;
    if (type == 2) return own;
    double sum = 0.0;
    for (int k = 1; k <= t.inCount[node]; ++k) sum += t.channelFlow[t.slot(node, k)];
    return type == 1 ? sum + own : sum;
}
}  // namespace

double lossFlow(const EngineState& s, int i, double inflow) {
    const Com08& l = s.com08;
    // The ratios are kept in file column order, so the calendar month is turned into its column
    // first.
    if (ratioType(l.lossType[i])) return l.lossRow1(i, columnOfCalendarMonth(s.time.calendarMonth)) * inflow;
    // The table: the first row's reference inflows against the second row's losses, file order.
    return find(inflow, l.lossRow1[i].begin(), l.lossRow2[i].begin(), 12);
}

void chloss(EngineState& s, int&, int& c, int solverCalls) {
    const Com08& l = s.com08;
    const bool trace = s.debug.level > 3 && s.units.isOpen(unit::dbg);
    if (trace && l.lossCount > 0) {
        s.units.out(unit::dbg).writeLine(" LOSS CHANNEL     TOTAL     TOTAL     PERCENT");
        s.units.out(unit::dbg).writeLine("   NUMBER         INFLOW  LOSS FLOW    LOSS  ");
    }
    for (int i = 1; i <= l.lossCount; ++i) {
        const int ch = nxtchn(s.com04, l.loss[i]);
        if (ch == 0) continue;
        // Taken before the bounds are overwritten, as the change from it decides whether c is
        // cleared.
        const double previous = s.comr4.bound(ch, 1);
        double inflow = 0.0, loss = 0.0;
        // A channel out of service keeps zero inflow and loss, so its bounds close to 0.
        if (channelInService(s, ch)) {
            const int ref = l.lossRefNode[i] >= 1 && l.lossRefNode[i] <= maxNodeNumber
                                ? s.com03.nodeLookup[l.lossRefNode[i]]
                                : 0;
            inflow = referenceInflow(s, l.lossType[i], ref);
            loss = lossFlow(s, i, inflow);
        }
        s.comr4.bound(ch, 1) = loss;
        s.comr4.bound(ch, 2) = loss;
        // Small inflows get the tighter tolerance: 0.005 for an inflow of 0.04, 0.01 for an inflow
        // of 2.
        const double tolerance = inflow < real4(0.05f) ? real4(0.005f) : real4(0.01f);
        if (std::fabs(loss - previous) > tolerance) c = 0;
        // A table loss clears c on the first solver call even when it has not moved.
        if (!ratioType(l.lossType[i]) && solverCalls <= 1) c = 0;
        if (trace) {
            const double ratio = inflow != 0.0 ? loss / inflow : 0.0;
            s.units.out(unit::dbg).writeList(
                {" LOSTYP(I),NLSSCH(I),TFLOW,FLOSS,RATIO ", l.lossType[i], l.loss[i], inflow, loss, ratio});
        }
    }
}

}  // namespace yorn
