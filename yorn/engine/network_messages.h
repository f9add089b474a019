#pragma once
// Messages of the network readers. A stop shows its lines on the console (written by main
// from the RunStop) and, with dat.out open, on dat.out too; a warning meant for dat.out
// goes to the console while dat.out is closed.

#include <string>

#include "yorn/io/items.h"

namespace yorn {

struct EngineState;

[[noreturn]] void networkStop(EngineState& s, const std::string& lines);
void datWarning(EngineState& s, const std::string& lines);
void consoleLines(EngineState& s, const std::string& lines);

// The shared dimension report, then the stop.
[[noreturn]] void dimensionStop(EngineState& s, const std::string& parameter, const char* variable,
                                const char* description, int limit, int value);
// The same with the limit written out as the parameter name.
[[noreturn]] void limitStop(EngineState& s, int limit, const char* variable, const char* description, int value);

// One message line: texts as they stand, numbers as list-directed output writes them
// (a blank, then 11 columns for an integer, 25 for a REAL*8), ended by a line end.
std::string msg(const OutList& items);

}  // namespace yorn
