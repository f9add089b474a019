/*
 * Sets the return flow of each irrigation channel from the abstraction in the last solution and
 * fixes both bounds to it.
 */
#include <cmath>

#include "yorn/engine/correction_passes.h"
#include "yorn/engine/network_numbering.h"
#include "yorn/engine/real4.h"
#include "yorn/engine/state.h"

namespace yorn {

// Pass 1 changes nothing. c is only ever cleared here, when a return differs from its solved flow
// by more than 0.01.
void dmrex(EngineState& s, int& pass, int& c) {
    if (pass == 1) return;
    const Com06& p = s.com06;
    const int month = s.time.calendarMonth;
    for (int i = 1; i <= p.count; ++i) {
        const int type = p.returnType[i];
        const int back = nxtchn(s.com04, p.returnChannel[i]), from = nxtchn(s.com04, p.abstraction[i]);
        if ((type != 1 && type != 2) || back == 0) continue;
        const double abstraction = from > 0 ? s.com17.channelFlow[from] : 0.0;
        const double fa = p.abstractionFactor(i, month), fr = p.returnFactor(i, month);
        double flow = 0.0;
        if (type == 1) {
            // Without an abstraction factor nothing is taken, so nothing comes back.
            flow = fa != 0.0 ? abstraction * (fr / fa) : 0.0;
        } else {
            // The abstraction's shortfall comes off the return: factors 4 and 1 with abstraction
            // 3.5 leave 0.5, and with 2 leave -1, held at 0.
            flow = fr - (fa - abstraction);
            if (flow < 0.0) flow = 0.0;
        }
        s.comr4.bound(back, 1) = flow;
        s.comr4.bound(back, 2) = flow;
        if (std::fabs(flow - s.com17.channelFlow[back]) > real4(0.01f)) c = 0;
    }
}

}  // namespace yorn
