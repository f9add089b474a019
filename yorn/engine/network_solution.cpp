/*
 * Solves the network by repeated passes until ensta accepts the result. Within a pass the solver
 * runs, comput follows, and chloss, dmrex and feasbl may ask for another solve by moving c away
 * from 1; arcgeo then prepares the arcs again. The run stops when the passes or the solver calls
 * reach their limits.
 */
#include "yorn/engine/network_solution.h"

#include <string>

#include "yorn/engine/arc_network.h"
#include "yorn/engine/correction_passes.h"
#include "yorn/engine/out_of_kilter.h"
#include "yorn/engine/run_steps.h"
#include "yorn/engine/state.h"
#include "yorn/engine/unit_numbers.h"
#include "yorn/io/run_stop.h"

namespace yorn {

namespace {
[[noreturn]] void notConverged() { throw RunStop(" Error in Bounds Definition - Solution did not Converge"); }

void noSolution(EngineState& s) {
    status(s);
    for (const char* line : {" Error in Bounds in Network Solver - no solution", " Set all AFLOW to zero and try again  "}) {
        s.units.console().writeLine(line);
        if (s.units.isOpen(unit::dbg)) s.units.out(unit::dbg).writeLine(line);
    }
    // The flows are cleared so that the next pass starts from zero instead of from the failed
    // attempt.
    for (int k = 1; k <= s.com02.arcCount; ++k) s.com02.flow[k] = 0.0;
}

void pauseBeforeKilter(EngineState& s) {
    s.units.console().writeLine(" PAUSE BEFORE CALLING KILTER ");
    s.units.console().writeLine(" PRESS ENTER TO CONTINUE ");
    std::string line;
    (void)s.units.in(Units::consoleIn).readLine(line);  // any answer, or none, goes on
}
}  // namespace

void rssolv(EngineState& s) {
    Com23& k = s.com23;
    auto timing = [&](const char* name) {
        if (s.debug.level >= 0) s.call().clock(s, name);
    };
    k.passCount = 0;
    int first = 1, pass = 0, calls = 0;
    sizeMonthArrays(s);
    // Channels out of service get zero bounds before arcgeo first runs.
    for (int ch = 1; ch <= s.com04.channelCount; ++ch)
        if (!channelInService(s, ch))
            for (int j = 1; j <= 5; ++j) s.comr4.bound(ch, j) = 0.0;
    arcgeo(s);
    timing("ARCGEO");

    for (;;) {
        ++k.passCount;
        if (s.debug.level >= 0) s.units.console().write("(10X,'CYCLE = ',I4)", {k.passCount});
        // Passes 27 to 30 print their status after each solve, which leaves a trace before pass 31
        // gives up.
        if (k.passCount > 26) s.debug.level = 3;
        if (k.passCount > 30) notConverged();

        bool solved = false;
        int c = 1;
        for (;;) {
            if (s.debug.level >= 4) status(s);
            ++calls;
            timing("BFKILT");
            if (s.debug.level >= 4) pauseBeforeKilter(s);
            kilter(s);
            timing("KILTER");
            comput(s);
            timing("COMPUT");
            if (s.debug.level >= 3) status(s);
            solved = s.com02.solved == 1;
            // relate is left out in balancing mode 3; where it runs, comput has to follow again.
            if (solved && s.com21.balmode != 3) {
                s.month().relate(s);
                timing("RELATE");
                comput(s);
                timing("COMPUT");
                if (s.debug.level >= 5) status(s);
            }
            if (!solved) {
                noSolution(s);
                break;
            }
            c = 1;
            // From the fifth pass on the corrections are skipped and c stays 1, so each pass
            // solves once and goes straight to ensta.
            if (k.passCount > 4) break;
            chloss(s, pass, c, calls);
            timing("CHLOSS");
            dmrex(s, pass, c);
            timing("DMREX");
            feasbl(s, pass, c);
            timing("FEASBL");
            if (c == 1) break;
            // A loss channel that keeps moving would correct for ever without this cap.
            if (calls >= maxSolverCalls) notConverged();
            arcgeo(s);
            timing("ARCGEO");
        }
        // A failed solve skips ensta but has used up a pass, so repeated failures end at the pass
        // limit.
        if (!solved) continue;
        s.month().ensta(s, c, first);
        timing("ENSTA");
        pass = 0;
        if (c == 1) return;
    }
}

}  // namespace yorn
