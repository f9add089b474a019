#pragma once
// The step clock. It counts calls rather than time, so a run's timing lines are the same on
// every machine: ET is always 0.01 and DT grows by 0.01 a line.

#include <string_view>

namespace yorn {

struct EngineState;

// Six blanks (or an empty name) start the clock; any other name writes its timing line on the
// console and dbg.out.
void clock(EngineState& s, std::string_view name);
void timer(int& t);
// Counts n x 100 ticks; no real pause.
void delay(int n);

}  // namespace yorn
