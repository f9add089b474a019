/*
 * A named call moves now on by one tick, prints its distance from start and from last, then brings
 * last up to it; a blank name sets all three counts level.
 */
#include "yorn/engine/step_clock.h"

#include "yorn/engine/fixed_text.h"
#include "yorn/engine/state.h"
#include "yorn/engine/unit_numbers.h"
#include "yorn/io/output_file.h"

namespace yorn {

void timer(int& t) { t = t + 1; }

void clock(EngineState& s, std::string_view name) {
    Cldata& c = s.cldata;
    if (isBlank(name)) {
        timer(c.start);
        c.last = c.start;
        c.now = c.start;
        return;
    }
    // The first named call after a start prints DT 0.01 and the second 0.02.
    timer(c.now);
    float dt = 0.01f * static_cast<float>(c.now - c.start);
    float et = 0.01f * static_cast<float>(c.now - c.last);
    std::string line = format("(' TIME    DT = ',F8.2,'   ET = ',F8.2,'    ROUTINE ',A6)", {dt, et, fixedWidth(name, 6)});
    s.units.console().writeLine(line);
    if (s.units.isOpen(unit::dbg)) s.units.out(unit::dbg).writeLine(line);
    c.last = c.now;
}

void delay(int n) {
    int ticks = 1;
    for (int k = 0; k < n * 100; ++k) timer(ticks);
}

}  // namespace yorn
