#pragma once
// The one report for a count that outgrows its table.

#include <string_view>

namespace yorn {

struct EngineState;

// Writes the dimension block on the console and stops the run (" PROGRAM STOPED ").
[[noreturn]] void mesdim(EngineState& s, std::string_view parameterName, std::string_view variableName,
                         std::string_view description, int parameterValue, int variableValue);

}  // namespace yorn
