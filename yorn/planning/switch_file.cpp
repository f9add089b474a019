/*
 * Loads one switch file into the current switch tables, replacing the previous one, and resolves
 * each channel and reservoir before using it. An unknown channel or a node that is no reservoir
 * ends the run.
 */
#include "yorn/planning/switch_file.h"

#include "yorn/engine/dimension_check.h"
#include "yorn/engine/state.h"
#include "yorn/planning/network_index.h"
#include "yorn/planning/planning_input.h"

namespace yorn {

void rdswit(EngineState& s, int n) {
    PlanningInput f(s, listedFile(s.swfile.name[n]));
    const int count = f.readInt();
    if (count > Com25::capacity) mesdim(s, "20", "MNSWI", "# OF SWITCHES SWITCH FILE", Com25::capacity, count);
    Com25& w = s.com25;
    Com26& v = s.com26;
    w.count = 0;
    for (int i = 1; i <= count; ++i) {
        f.read({w.type[i], w.channel[i], w.node[i], v.level[i], v.state[i]});
        const int j = channelIndex(s, w.channel[i]);
        if (j == 0)
            planningStop(" *** ERROR *** : SUBR. RDSWIT ", " SWITCH CHANNEL NO. IS NOT DEFINED ", " CHANNEL NO. = ",
                         w.channel[i]);
        const int r = reservoirOf(s, w.node[i]);
        if (r == 0)
            planningStop(" *** ERROR *** : SUBR. RDSWIT ", " SWITCH NODE IS NOT A RESERVOIR ", " NODE NO. = ", w.node[i]);
        // Indexed by the channel's position j, not its file number; if two switches name one
        // channel, the later state stands.
        s.com15.inService[j] = v.state[i];
        // A reservoir that starts above the level acts when it falls to it.
        if (w.type[i] == 3 && s.com17.initialLevel[r] > v.level[i]) w.type[i] = 4;
        // Raised only after switch i has passed both checks.
        w.count = i;
    }
}

}  // namespace yorn
