#pragma once
// Where engine messages go.

#include <string>
#include <vector>

namespace yorn {

struct EngineState;
class OutputFile;

// dat.out when it is open, else the console: for messages a reader puts only on dat.out.
OutputFile& datOrConsole(EngineState& s);
void toDatOrConsole(EngineState& s, const std::vector<std::string>& lines);

// (1X,40('-'),/,' HYDRO SEQ # = ',I3,'  PLANNING YEAR = ',I5) on the console.
void writeSequenceLine(EngineState& s, int sequenceNumber, int year);

}  // namespace yorn
