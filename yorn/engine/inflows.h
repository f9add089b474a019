#pragma once
// The month's node inflows from the hydrology year, one year kept ahead; the annual instream
// requirements at the turn of the year; the reservoirs' rainfall of the month.

namespace yorn {

struct EngineState;

// Sequence start: the next hydrology draw starts the sequence (stochastic initial state,
// historic start year, specified inflow block).
void hydrologySequenceStart(EngineState& s);

// Million m3 in calendar month m as m3/s.
double monthRateFactor(const EngineState& s, int month);

void flowin(EngineState& s);
void anlifr(EngineState& s);
void rainfl(EngineState& s);

}  // namespace yorn
