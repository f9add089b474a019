#pragma once
// An engine input file, read record by record (one line is one record; a CR before the line
// end is dropped). Every read starts on a new record, and after its last item the rest of the
// record is skipped, as a Fortran READ does. The three kinds of read mix freely on one file:
//
//   read(format, items)   formatted: Iw, Fw.d, Ew.d, Dw.d, Gw.d, Aw, nX, "/" (next record),
//                         literals skipped by their length, repeat counts and groups, and
//                         format reversion to a new record when the items outlast the format.
//                         A short record is padded with blanks, so its missing fields read 0.
//                         Aw into CHARACTER*n: w >= n takes the rightmost n characters, w < n
//                         pads with blanks; a plain std::string gets exactly the w characters.
//   readList(items)       list-directed: values separated by blanks, commas or line ends and
//                         continued over lines as needed; r*value and r* (r nulls); a null
//                         leaves its variable unchanged; "/" ends the read and leaves the rest
//                         unchanged; character values quoted ('...' or "...") or unquoted (up to
//                         a blank, comma or slash). An empty list skips one record.
//   readLine(text)        the whole next record.
//
// Each returns an IoResult: ok, bad data (an integer read of "1.5" or "X", an unreadable
// number) or end of file; its message names the file and the record. After a bad record the
// next read starts on the record that follows it.

#include <filesystem>
#include <istream>
#include <memory>
#include <string>
#include <string_view>

#include "yorn/io/format.h"
#include "yorn/io/io_result.h"
#include "yorn/io/items.h"

namespace yorn {

class InputFile {
public:
    // An existing file (a host path: Windows-style names go through common::toHost first).
    // A missing or unreadable file throws RunStop naming it.
    static InputFile open(const std::filesystem::path& path);
    // Reads from a stream the caller keeps alive (the console, a test).
    InputFile(std::istream& in, std::string name);
    // An internal file: reads from the text held.
    static InputFile fromText(std::string text, std::string name = "internal file");

    InputFile(InputFile&&) noexcept;
    InputFile& operator=(InputFile&&) noexcept;
    ~InputFile();

    IoResult read(const Format& format, const InList& items);
    IoResult read(std::string_view format, const InList& items);
    IoResult readList(const InList& items);
    IoResult readLine(std::string& line);

    const std::string& name() const { return name_; }
    // Records taken so far; the last one read is record().
    int record() const { return record_; }

private:
    InputFile() = default;
    bool nextRecord(std::string& line);
    IoResult endOfFile() const;
    IoResult badData(std::size_t item, std::string_view value, const char* what) const;
    [[noreturn]] void mismatch(const Format& format, std::size_t item) const;

    std::unique_ptr<std::istream> owned_;
    std::istream* in_ = nullptr;
    std::string name_;
    int record_ = 0;
    bool ended_ = false;
    FormatCache formats_;
};

}  // namespace yorn
