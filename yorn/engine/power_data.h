#pragma once
// Hydropower data of the power channels: f07.dat, the head table derived from it, and its
// dat.out listing.

namespace yorn {

struct EngineState;

// Reads f07.dat into comr5, one plant per power channel of f03.dat.
void powdata(EngineState& s);
// Reference discharge and the 11-point head table of every plant with data; stops the run on
// head data the table cannot be built from.
void enercrv(EngineState& s);
// The plants' head tables, tailwater curves and power demands on dat.out.
void output(EngineState& s);

}  // namespace yorn
