#pragma once
// The engine's unit table: files by unit number, as the engine's readers and reports name them
// (unit 91 dat.out, 61..67 the statistics scratch files, 15 the planning input files).
//
// The console is unit 2 for output and unit 1 for input while no file is open on unit 1
// (answers are then read from the console; with a file open on unit 1 they come from it).
// Opening a unit that is open closes it first; closing a unit that is not open does nothing.
// Files never closed are flushed and closed when the table goes (scratch files deleted).
// Using a unit that is not open throws RunStop.

#include <filesystem>
#include <istream>
#include <map>
#include <ostream>
#include <variant>

#include "yorn/io/input_file.h"
#include "yorn/io/output_file.h"
#include "yorn/io/record_file.h"

namespace yorn {

class Units {
public:
    static constexpr int consoleIn = 1;
    static constexpr int consoleOut = 2;

    Units(std::istream& console, std::ostream& consoleOutput);
    Units(Units&&) = default;
    ~Units();

    InputFile& openOld(int unit, const std::filesystem::path& path);   // must exist
    OutputFile& openNew(int unit, const std::filesystem::path& path);  // created or truncated
    RecordFile& openDirect(int unit, const std::filesystem::path& path, int recordLength);
    RecordFile& openScratch(int unit, int recordLength, std::string displayName);
    void close(int unit);
    void closeAll();
    bool isOpen(int unit) const;

    InputFile& in(int unit);
    OutputFile& out(int unit);
    RecordFile& direct(int unit);
    OutputFile& console() { return consoleOut_; }

private:
    using Unit = std::variant<InputFile, OutputFile, RecordFile>;
    std::map<int, Unit> units_;
    InputFile consoleIn_;
    OutputFile consoleOut_;
};

}  // namespace yorn
