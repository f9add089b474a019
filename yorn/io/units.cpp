/*
 * Keeps open files in a map from unit number to a variant of input, output and record file.
 * Opening closes the unit first, then stores the new file and returns a reference into the map,
 * which holds until that unit is closed or reopened. The lookups check the kind of file held and
 * stop the run when it does not fit. The console streams sit outside the map, as fallbacks for in
 * and out.
 */
#include "yorn/io/units.h"

#include "yorn/io/run_stop.h"

namespace yorn {

namespace {
[[noreturn]] void notOpen(int unit, const char* what) {
    throw RunStop("Unit " + std::to_string(unit) + " is not open for " + what);
}
}  // namespace

Units::Units(std::istream& console, std::ostream& consoleOutput)
    : consoleIn_(console, "console"), consoleOut_(consoleOutput, "console", true) {}

Units::~Units() { closeAll(); }

InputFile& Units::openOld(int unit, const std::filesystem::path& path) {
    close(unit);
    // emplace would keep an old entry, so the close above is needed for the new file to go in. If
    // the open throws, the unit stays closed.
    return std::get<InputFile>(units_.emplace(unit, InputFile::open(path)).first->second);
}

OutputFile& Units::openNew(int unit, const std::filesystem::path& path) {
    close(unit);
    return std::get<OutputFile>(units_.emplace(unit, OutputFile::create(path)).first->second);
}

RecordFile& Units::openDirect(int unit, const std::filesystem::path& path, int recordLength) {
    close(unit);
    return std::get<RecordFile>(units_.emplace(unit, RecordFile::open(path, recordLength)).first->second);
}

RecordFile& Units::openScratch(int unit, int recordLength, std::string displayName) {
    close(unit);
    return std::get<RecordFile>(
        units_.emplace(unit, RecordFile::scratch(recordLength, std::move(displayName))).first->second);
}

void Units::close(int unit) {
    auto it = units_.find(unit);
    if (it == units_.end()) return;
    // An exception from finish skips the erase and leaves the unit in the table; closeAll handles
    // that case itself.
    if (auto* o = std::get_if<OutputFile>(&it->second)) o->finish();
    units_.erase(it);
}

void Units::closeAll() {
    while (!units_.empty()) {
        try {
            close(units_.begin()->first);
        } catch (...) {
            // Without this a failing unit would stay first in the map and the loop would not end.
            units_.erase(units_.begin());
        }
    }
    try {
        consoleOut_.finish();
    } catch (...) {
        // The console went away; nothing left to tell.
    }
}

bool Units::isOpen(int unit) const { return units_.count(unit) != 0; }

InputFile& Units::in(int unit) {
    auto it = units_.find(unit);
    if (it != units_.end()) {
        if (auto* f = std::get_if<InputFile>(&it->second)) return *f;
        // A file of another kind on unit 1 stops the run here instead of falling back to the
        // console.
        notOpen(unit, "input");
    }
    if (unit == consoleIn) return consoleIn_;
    notOpen(unit, "input");
}

OutputFile& Units::out(int unit) {
    auto it = units_.find(unit);
    if (it != units_.end()) {
        if (auto* f = std::get_if<OutputFile>(&it->second)) return *f;
        notOpen(unit, "output");
    }
    if (unit == consoleOut) return consoleOut_;
    notOpen(unit, "output");
}

RecordFile& Units::direct(int unit) {
    auto it = units_.find(unit);
    if (it != units_.end())
        if (auto* f = std::get_if<RecordFile>(&it->second)) return *f;
    notOpen(unit, "direct access");
}

}  // namespace yorn
