#pragma once
// Console and report lines of the engine.

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace yorn {

struct EngineState;

inline void writeLine(std::ostream& out, std::string_view line) { out << line << '\n'; }
// A prompt ends no line: the answer's echo, or the next line written, continues it.
inline void writePrompt(std::ostream& out, std::string_view prompt) { out << prompt << std::flush; }

// Lines that go to dat.out; to the console when dat.out is not open.
void toDatOrConsole(EngineState& s, const std::vector<std::string>& lines);

}  // namespace yorn
