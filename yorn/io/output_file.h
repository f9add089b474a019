#pragma once
// An engine report or the console: formatted sequential output, one line per record, LF ends.
//
//   write(format, items)  Iw[.m], Fw.d, Ew.d[Ee], Dw.d, Gw.d[Ee], Aw and A, nX, literals, "/",
//                         repeat groups and format reversion (a new record each time the format
//                         starts again). G also takes integers (as Iw) and text (as Aw). A
//                         number that does not fit its field prints as w asterisks. Output stops
//                         at the first data edit descriptor without an item, so "(' TOTAL',F8.2)"
//                         with no items writes " TOTAL". Formats may be built at run time
//                         ("(F8.03)" writes like F8.3); each distinct text is parsed once per file.
//   writeList(items)      list-directed, laid out as gfortran 12 does: a blank first, then each
//                         item after a blank separator (none between two texts); integers 11
//                         wide, REAL 16 wide with 9 digits, REAL*8 25 wide with 17 digits.
//   writeLine(text)       one record as it is.
//   prompt(text)          text without a line end (flushed): the next write continues the line.
//
// There is no carriage control: a page starts by writing "1" in column 1 like any text.
// An item that does not suit its descriptor (an integer through F) throws RunStop naming the
// format and the file; so does a file that cannot be created or written.

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

#include "yorn/io/format.h"
#include "yorn/io/items.h"

namespace yorn {

class OutputFile {
public:
    // Created, or truncated when it exists (a host path).
    static OutputFile create(const std::filesystem::path& path);
    // Writes to a stream the caller keeps alive (the console, a test); flushes every record
    // when `flushEach` (the console).
    OutputFile(std::ostream& out, std::string name, bool flushEach = false);

    OutputFile(OutputFile&&) noexcept;
    OutputFile& operator=(OutputFile&&) noexcept;
    ~OutputFile();  // ends a pending prompt line and flushes

    void write(const Format& format, const OutList& items = {});
    void write(std::string_view format, const OutList& items = {});
    void writeList(const OutList& items);
    void writeLine(std::string_view text);
    void prompt(std::string_view text);
    void flush();
    // Ends a pending prompt line and flushes; the file stays usable.
    void finish();

    const std::string& name() const { return name_; }

private:
    OutputFile() = default;
    void emit(const std::string& record);
    void check();

    std::unique_ptr<std::ostream> owned_;
    std::ostream* out_ = nullptr;
    std::string name_;
    std::string pending_;  // text of a prompt, not yet ended
    bool flushEach_ = false;
    FormatCache formats_;
};

// Internal write: the records of one formatted write joined by "\n" (no final line end).
std::string format(const Format& format, const OutList& items);
std::string format(std::string_view format, const OutList& items);

// The records of a formatted write, or one list-directed record; used by OutputFile.
std::string formatRecords(const Format& format, const OutList& items, const std::string& fileName,
                          std::string firstRecordStart = {});
std::string listRecord(const OutList& items, std::string recordStart = {});

}  // namespace yorn
