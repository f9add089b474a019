#include "yorn/engine/dimension_check.h"

#include <cstdio>

#include "yorn/engine/console.h"
#include "yorn/engine/fixed_text.h"
#include "yorn/engine/state.h"
#include "yorn/io/run_stop.h"

namespace yorn {

namespace {
// A list-directed integer as the compiler writes it.
std::string listed(int v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%12d", v);
    return buf;
}
}  // namespace

void mesdim(EngineState& s, std::string_view parameterName, std::string_view variableName,
            std::string_view description, int parameterValue, int variableValue) {
    const std::string bar(54, '#');
    std::string variable = fixedWidth(variableName, 6);
    std::ostream& out = s.units.console();
    for (const std::string& line : {
             " " + bar,
             std::string("   ERROR : DIMENSIONS OF A VARIABLE EXCEEDED "),
             " " + bar,
             std::string("   "),
             "  DESCRIPTION    : " + fixedWidth(description, 50),
             "  VARIABLE NAME  :" + variable,
             "  PARAMETER NAME :" + fixedWidth(parameterName, 6),
             std::string("   "),
             "  VARIABLE VALUE  :" + listed(variableValue),
             "  PARAMETER VALUE :" + listed(parameterValue),
             std::string("  "),
             "  REDUCE THE NUMBER OF ELEMENTS DEFINED BY " + variable,
             " " + bar,
         })
        writeLine(out, line);
    throw RunStop(" PROGRAM STOPED ");
}

}  // namespace yorn
