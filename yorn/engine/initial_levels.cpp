/*
 * Reads pairs of node number and level until a node number of 0, and stores each level under the
 * node's internal number as both current and initial level. It needs nodeLookup and nodeCount, so
 * the network must be numbered first.
 */
#include "yorn/engine/initial_levels.h"

#include "yorn/engine/network_input.h"
#include "yorn/engine/network_messages.h"
#include "yorn/engine/network_numbering.h"
#include "yorn/engine/state.h"

namespace yorn {

void intlev(EngineState& s) {
    InputFile f = openNetworkFile(s, slotF06);
    const auto nodes = static_cast<std::size_t>(s.com03.nodeCount) + 1;
    s.com17.level = Array1<double>(nodes);
    s.com17.initialLevel = Array1<double>(nodes);
    echo(s, "('1',/,1X,'RESERVOIR   INITIAL WATER')");
    echo(s, "(1X,' NUMBER       LEVEL (M.) ')");
    for (;;) {
        int number = 0;
        double level = 0.0;
        f.readList({number, level}).orStop();
        if (number == 0) break;
        // The range is tested before the number indexes nodeLookup.
        if (number < 1 || number > maxNodeNumber)
            networkStop(s, msg({" NODE NUMBER OUTSIDE 1 - 2000 IN F06.DAT = ", number}));
        const int i = s.com03.nodeLookup[number];
        if (i == 0 || i > s.com03.nodeCount)
            networkStop(s, msg({"RESERVOIR NUMBER NOT DEFINED IN INITIAL STORAGE        ELEVATION FILE"}));
        // If a node is listed twice, its last line holds.
        s.com17.level[i] = level;
        s.com17.initialLevel[i] = level;
        echo(s, "(6X,I3,6X,F10.1)", {number, level});
    }
}

}  // namespace yorn
