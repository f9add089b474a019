/*
 * Loads the network's data in a fixed order and, when echoing is on, prints the numbered channels
 * and structure costs. cdata drives the steps, all of which work on the one engine state. The
 * channels are numbered before channelEcho lists them, since the echo shows internal positions
 * beside the network's own numbers.
 */
#include "yorn/engine/network_data.h"

#include "yorn/engine/channel_file.h"
#include "yorn/engine/channel_limits.h"
#include "yorn/engine/initial_levels.h"
#include "yorn/engine/network_input.h"
#include "yorn/engine/network_numbering.h"
#include "yorn/engine/node_geometry.h"
#include "yorn/engine/power_data.h"
#include "yorn/engine/reservoir_file.h"
#include "yorn/engine/state.h"
#include "yorn/engine/structure_file.h"
#include "yorn/engine/zone_file.h"

namespace yorn {

namespace {
// One row of the slot table holds both of a node's lists: the one counted by outCount starts after
// column 1000, the one counted by inCount after column 0.
void echoNodeChannels(EngineState& s, const char* direction, int first, const Array1<int>& count) {
    echo(s, "('1',/,1X,'I N T E R N A L    C H A N N E L                   N U M B E R S ',A20)", {direction});
    const Com17& t = s.com17;
    for (int j = 1; j <= s.com04.solverNodeCount; ++j) {
        OutList line{j};
        for (int k = 1; k <= count[j]; ++k) line.add(t.slot(j, first + k));
        echo(s, "(25I4)", line);
    }
}
}  // namespace

void channelEcho(EngineState& s) {
    if (!echoOn(s)) return;
    const Com04& c = s.com04;
    echo(s, "('1',/,1X,' CHANNEL',3X,'   UPSTREAM',5X,' DOWNSTREAM',5X,'   CHANNEL',3X,'BEGIN ARC ')");
    echo(s, "(1X,'  NUMBER',3X,'  RESERVOIR',5X,'  RESERVOIR',5X,'      TYPE',3X,'NUMBER - 1')");
    for (int k = 1; k <= c.channelCount; ++k)
        echo(s, "(3(1X,I5,'-',I3,3X),2I6)",
             {c.number[k], k, s.com03.nodeNumber[c.upstream[k]], c.upstream[k], s.com03.nodeNumber[c.downstream[k]],
              c.downstream[k], c.penalty[k], c.firstArc[k]});
    echoNodeChannels(s, "  U P S T R E A M   ", 1000, s.com17.outCount);
    echoNodeChannels(s, "D O W N S T R E A M ", 0, s.com17.inCount);

    echo(s, "('1',/,'   CHAN NUMBER ZERO')");
    echo(s, "('   -NEL   OF   COST')");
    echo(s, "('   TYPE  ARCS  ARC ',10X,'ARC  SEQUENCE  NUMBER')");
    for (int k = 1; k <= c.structureCount; ++k) {
        // Goes through the structures in their stored order, so p and not k is the subscript for
        // costs and arcs.
        const int p = c.structureOrder[k];
        OutList cost{p, c.segmentCount[p], c.zeroArc[p]}, direction;
        for (int j = 1; j <= c.segmentCount[p]; ++j) {
            cost.add(s.comr4.cost(p, j));
            direction.add(c.direction(p, j));
        }
        echo(s, "(3I6,2X,'COST     ',5F10.3)", cost);
        echo(s, "(20X,'DIRECTION',5(8X,I2))", direction);
    }
}

void cdata(EngineState& s) {
    resdata(s);
    chngeo(s);
    numberNetwork(s);
    channelEcho(s);
    struct_(s);
    nodgeo(s);
    {
        // zpolicy and zones are handed the same open file in turn, and the block ends its lifetime
        // before elementArcs runs.
        InputFile f = openNetworkFile(s, slotF05);
        zpolicy(s, f);
        zones(s, f);
    }
    elementArcs(s);
    intlev(s);
    powdata(s);
    enercrv(s);
    dembd(s);
    if (s.opt(6) == 'Y') output(s);
}

}  // namespace yorn
