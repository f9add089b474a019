#pragma once
// The console line naming a sequence and a planning year.

namespace yorn {

struct EngineState;

// (1X,40('-'),/,' HYDRO SEQ # = ',I3,'  PLANNING YEAR = ',I5)
void writeSequenceLine(EngineState& s, int sequenceNumber, int year);

}  // namespace yorn
