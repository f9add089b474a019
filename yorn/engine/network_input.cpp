/*
 * Opens a network file by its path slot, stops the run on a failed read, and passes echo records
 * to dat.out only while echoOn holds.
 */
#include "yorn/engine/network_input.h"

#include "common/paths.h"
#include "yorn/engine/state.h"
#include "yorn/engine/unit_numbers.h"

namespace yorn {

InputFile openNetworkFile(EngineState& s, int slot) { return InputFile::open(common::toHost(s.comfiles[slot].path)); }

void readOrStop(InputFile& file, std::string_view format, const InList& items) { file.read(format, items).orStop(); }

std::vector<int> readCounted(InputFile& file) {
    std::string first;
    file.readLine(first).orStop();
    int n = 0;
    InputFile::fromText(first, file.name()).read("(I5)", {n}).orStop();
    std::string all = first + "\n";
    // The count takes the first of the ten fields, so n + 1 fields are rounded up to whole lines:
    // 9 values fit on one line, 10 need two. A zero or negative count reads one line and gives an
    // empty list.
    const int lines = n > 0 ? (n + 1 + 9) / 10 : 1;
    for (int k = 1; k < lines; ++k) {
        std::string more;
        file.readLine(more).orStop();
        all += more + "\n";
    }
    std::vector<int> values(static_cast<std::size_t>(n > 0 ? n : 0));
    InList items{n};
    for (int& v : values) items.add(v);
    InputFile::fromText(all, file.name()).read("(10I5)", items).orStop();
    return values;
}

bool echoOn(EngineState& s) { return s.opt(6) == 'Y' && s.units.isOpen(unit::dat); }

void echo(EngineState& s, std::string_view fmt, const OutList& items) {
    if (echoOn(s)) s.units.out(unit::dat).write(fmt, items);
}

void echoList(EngineState& s, const OutList& items) {
    if (echoOn(s)) s.units.out(unit::dat).writeList(items);
}

}  // namespace yorn
