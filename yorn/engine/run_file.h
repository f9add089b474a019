#pragma once
// The run file f01.dat and the run's initialisation.

namespace yorn {

struct EngineState;

// Reads the run file, opens the reports it asks for, has the network, planning and hydrology
// data read and prepares the first sequence.
void rsinit(EngineState& s);

}  // namespace yorn
