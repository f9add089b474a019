/*
 * Takes message text apart into lines and sends them on: into the RunStop that ends the run, to
 * dat.out or the console as a warning, or straight to the console. A text from msg closes with a
 * line end, so several can be joined into one message and splitLines separates them again. Broken
 * limits go to mesdim instead.
 */
#include "yorn/engine/network_messages.h"

#include <sstream>
#include <string>
#include <vector>

#include "yorn/engine/console.h"
#include "yorn/engine/dimension_check.h"
#include "yorn/engine/state.h"
#include "yorn/engine/unit_numbers.h"
#include "yorn/io/edit_output.h"
#include "yorn/io/run_stop.h"

namespace yorn {

namespace {
// The closing line end adds no empty line: "A\nB\n" gives A and B, and an empty text gives no
// lines at all.
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}
}  // namespace

void networkStop(EngineState&, const std::string& lines) {
    // main writes the lines on the console and on dat.out when it is open (option 6 "Y").
    throw RunStop(splitLines(lines), {unit::dat});
}

void datWarning(EngineState& s, const std::string& lines) { toDatOrConsole(s, splitLines(lines)); }

void consoleLines(EngineState& s, const std::string& lines) {
    for (const std::string& line : splitLines(lines)) s.units.console().writeLine(line);
}

void dimensionStop(EngineState& s, const std::string& parameter, const char* variable, const char* description,
                   int limit, int value) {
    mesdim(s, parameter, variable, description, limit, value);
}

void limitStop(EngineState& s, int limit, const char* variable, const char* description, int value) {
    mesdim(s, std::to_string(limit), variable, description, limit, value);
}

std::string msg(const OutList& items) {
    std::string line;
    // Only numbers get a blank in front. Texts are joined as they are, so a text must bring any
    // spacing it needs.
    for (const OutItem& item : items.items()) {
        switch (item.kind) {
            case ItemKind::Integer: line.append(1, ' ').append(listInteger(item.i)); break;
            case ItemKind::Real: line.append(1, ' ').append(listReal(item.r)); break;
            case ItemKind::Double: line.append(1, ' ').append(listDouble(item.d)); break;
            case ItemKind::Text: line += item.s; break;
        }
    }
    return line + "\n";
}

}  // namespace yorn
