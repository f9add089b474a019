/*
 * Prints a framed error block on the console unit with the name and size of the limit and the
 * count that broke it, then ends the run by throwing RunStop. Nothing is compared here: the caller
 * has already found the excess, and control does not come back to it.
 */
#include "yorn/engine/dimension_check.h"

#include "yorn/engine/fixed_text.h"
#include "yorn/engine/state.h"
#include "yorn/io/run_stop.h"

namespace yorn {

void mesdim(EngineState& s, std::string_view parameterName, std::string_view variableName,
            std::string_view description, int parameterValue, int variableValue) {
    const std::string bar(54, '#');
    // Padded once because the name appears twice, in the block and in the closing advice.
    const std::string variable = fixedWidth(variableName, 6);
    OutputFile& out = s.units.console();
    out.writeList({bar});
    out.writeList({"  ERROR : DIMENSIONS OF A VARIABLE EXCEEDED "});
    out.writeList({bar});
    out.writeList({"  "});
    out.writeList({" DESCRIPTION    : ", fixedWidth(description, 50)});
    out.writeList({" VARIABLE NAME  :", variable});
    out.writeList({" PARAMETER NAME :", fixedWidth(parameterName, 6)});
    out.writeList({"  "});
    out.writeList({" VARIABLE VALUE  :", variableValue});
    out.writeList({" PARAMETER VALUE :", parameterValue});
    out.writeList({" "});
    out.writeList({" REDUCE THE NUMBER OF ELEMENTS DEFINED BY ", variable});
    out.writeList({bar});
    throw RunStop(" PROGRAM STOPED ");
}

}  // namespace yorn
