#include "yorn/engine/step_clock.h"

#include <cstdio>

#include "yorn/engine/console.h"
#include "yorn/engine/fixed_text.h"
#include "yorn/engine/state.h"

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
    timer(c.now);
    float dt = 0.01f * static_cast<float>(c.now - c.start);
    float et = 0.01f * static_cast<float>(c.now - c.last);
    char buf[80];
    std::snprintf(buf, sizeof buf, " TIME    DT = %8.2f   ET = %8.2f    ROUTINE %s", dt, et,
                  fixedWidth(name, 6).c_str());
    std::string line = buf;
    writeLine(s.units.console(), line);
    if (s.units.dbg.isOpen()) writeLine(s.units.dbg.out(), line);
    c.last = c.now;
}

void delay(int n) {
    int ticks = 1;
    for (int k = 0; k < n * 100; ++k) timer(ticks);
}

}  // namespace yorn
