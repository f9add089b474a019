#pragma once
// The month's summary of the network solution and the sequence's water balance.

namespace yorn {

struct EngineState;

// Yearly accumulators, plot files, the console storage summary and the month's utl.out values.
void sumary(EngineState& s);
// The month's pumping energy of every pumping channel, GWh.
void pmcost(EngineState& s);
// The water-balance and energy table of the sequence on sum.out.
void sumout(EngineState& s);

}  // namespace yorn
