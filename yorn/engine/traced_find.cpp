/*
 * Runs the plain lookup up to debug level 2; above that it gathers the trace in memory and sends
 * it to the console before returning y.
 */
#include "yorn/engine/traced_find.h"

#include <sstream>

#include "yorn/engine/network_messages.h"
#include "yorn/engine/state.h"
#include "yorn/engine/table_lookup.h"

namespace yorn {

double tracedFind(EngineState& s, double x, const double* xs, const double* ys, int n) {
    if (s.debug.level <= 2) return find(x, xs, ys, n);
    std::ostringstream trace;
    const double y = find(x, xs, ys, n, &trace);
    consoleLines(s, trace.str());
    return y;
}

}  // namespace yorn
