/*
 * Runs the whole simulation: control file, initialisation, then each sequence through its years
 * and months, then the closing reports. The work is done by the routines reached through s.call(),
 * which share the engine state, so the order of calls here carries the data from step to step.
 * yornMain wraps the run, turns a stop or an exception into console lines and status 1, and closes
 * the units on either path.
 */
#include "yorn/engine/main_program.h"

#include <exception>

#include "yorn/engine/console.h"
#include "yorn/engine/control_file.h"
#include "yorn/engine/number_text.h"
#include "yorn/engine/state.h"
#include "yorn/engine/unit_numbers.h"
#include "yorn/engine/wall_clock.h"
#include "yorn/io/run_stop.h"

namespace yorn {

namespace {

// The month step (12.1 .. 12.12).
void monthStep(EngineState& s, int y, int m) {
    Routines& call = s.call();
    auto timing = [&](const char* name) {
        if (s.debug.level >= 0) call.clock(s, name);
    };
    // Raised before any routine is called, so the first month of a sequence is seen as counter 1.
    s.time.monthCounter += 1;
    s.com23.passCount = 0;

    s.pdate.year = s.genral.startYear + y - 1;
    s.pdate.month = s.date.startMonth + m - 1;
    // Months run from the start month: with start 10, m = 4 gives 13, which becomes month 1 of the
    // next calendar year.
    if (s.pdate.month > 12) {
        s.pdate.month -= 12;
        s.pdate.year += 1;
    }
    s.genral.calendarYear = s.pdate.year;

    call.rsmth(s);
    timing("RSMTH");
    if (s.opt(7) == 'Y') call.wqmth(s, y, m);
    timing("WQMTH");
    call.rsgroup(s);
    timing("RSGROUP");
    call.flowin(s);
    timing("FLOWIN");
    call.rainfl(s);
    timing("RAINFL");
    call.rsrule(s);
    timing("RESRUL");
    call.intbds(s);
    timing("INTBDS");

    if (s.opt(7) == 'Y') {
        // wqrout receives f and k and can change them. f is set to 1 after a solution, so another
        // round follows only if wqrout puts it back to 0; k < 10 ends the loop otherwise.
        int f = 0;
        int k = 0;
        do {
            call.wqrout(s, f, k);
            if (f != 0) break;
            call.wqconv(s);
            call.rssolv(s);
            call.wqsoln(s);
            k += 1;
            f = 1;
        } while (k < 10);
        call.wqsolv(s);
        timing("WQSOLV");
        timing("WQBNDS");
        call.wqbnds(s);
        call.rssum(s);
        timing("RSSUM");
        call.wqsum(s);
        timing("WQSUM");
    } else {
        call.rssolv(s);
        call.rssum(s);
    }

    if (s.deb1(4) == 'Y') call.accalrm(s);
}

void closeReports(EngineState& s) {
    Units& u = s.units;
    // Units that depend on an option are closed under that option's own condition.
    if (s.opt(6) == 'Y') u.close(unit::dat);
    u.close(unit::dbg);
    u.close(unit::sum);
    u.close(94);
    u.close(99);
    if (s.opt(1) != 'N') u.close(unit::utl);
    if (s.deb1(2) == 'Y') {
        u.close(unit::plt);
        u.close(unit::pmp);
    }
    if (s.opt(5) == 'Y') u.close(unit::setResults);
    if (s.deb1(3) == 'Y') {
        u.close(unit::hyd);
        u.close(unit::hfl);
        u.close(unit::pow);
    }
    for (int k = 0; k < 7; ++k) u.close(unit::scratchFirst + k);
}

}  // namespace

void runMain(EngineState& s) {
    Routines& call = s.call();
    stampRun(s);
    call.copyright(s);

    // The answers from the control file supply the file names, and the names must be built before
    // the scratch files are opened.
    ControlAnswers answers = readControlFile(s);
    buildFileNames(s, answers);
    openScratchFiles(s, answers);

    call.rsinit(s);
    if (s.opt(7) == 'Y') call.wqinit(s, s.genral.startYear, s.genral.planningYears);

    for (int seq = 1; seq <= s.com12.sequenceCount; ++seq) {
        s.time.sequenceIndex = seq;
        s.hydcl.count = 0;
        writeSequenceLine(s, s.com12.sequence[seq], s.genral.startYear);

        call.rssqin(s);
        call.dcdef(s);
        if (s.opt(7) == 'Y') call.wqsqin(s);

        // The first-call marks and the month counter start afresh for each sequence, so nothing
        // carries over as if the sequence before were still running.
        s.dcinf.firstCall = 0;
        s.systop.firstCall = 0;
        s.time.monthCounter = 0;

        // With this switch simhyd takes the place of the whole year and month loop, starting from
        // year and month index 0.
        if (s.deb1(3) == 'Y') {
            s.genral.yearIndex = 0;
            s.hydat.next = 1;
            s.time.monthIndex = 0;
            call.simhyd(s);
        } else {
            for (int y = 1; y <= s.genral.planningYears; ++y) {
                s.genral.yearIndex = y;
                s.genral.calendarYear = s.genral.startYear + y - 1;
                if (s.debug.level >= -2 && s.deb1(1) != 'M')
                    writeSequenceLine(s, s.com12.sequence[seq], s.genral.calendarYear);
                for (int m = 1; m <= 12; ++m) {
                    s.time.monthIndex = m;
                    monthStep(s, y, m);
                }
            }
        }

        // Closes the sequence after its last month; the summaries that follow are made once per
        // sequence, while those after the loop cover the run.
        call.rsfin(s);
        if (s.opt(7) == 'Y') call.wqans(s, s.com12.sequence[seq]);
        if (s.opt(1) == 'Y') call.stochs(s);
        if (s.opt(2) != 'N') call.sumprt(s);
        std::string digits;
        ntoa(s.com12.sequence[seq], digits, 3);
        call.clock(s, "SEQ" + digits);
    }

    if (s.opt(3) != 'N') call.inform(s);
    if (s.opt(4) == 'Y') {
        call.evcost(s, s.com12.sequence);
        call.econ(s);
    }
    s.units.console().writeLine(" SIMULATION COMPLETE");
    call.clock(s, "EXIT");
    closeReports(s);
    s.units.console().writeLine(kFarewell);
}

// Returns 0 for a completed run and 1 when it was stopped or failed.
int yornMain(EngineState& s) {
    int status = 0;
    try {
        runMain(s);
    } catch (const RunStop& stop) {
        for (const auto& line : stop.lines()) s.units.console().writeLine(line);
        // The stop's lines are repeated in the report units it names, but only in those already
        // open.
        for (int u : stop.units()) {
            try {
                if (s.units.isOpen(u))
                    for (const auto& line : stop.lines()) s.units.out(u).writeLine(line);
            } catch (const std::exception&) {
                // A unit that is not a report, or a full disk: the console has the lines.
            }
        }
        status = 1;
    } catch (const std::exception& e) {
        s.units.console().writeLine(std::string(" ") + e.what());
        status = 1;
    }
    // A run cut short never reaches closeReports, so the units still open are closed here.
    s.units.closeAll();
    return status;
}

}  // namespace yorn
