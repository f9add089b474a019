#pragma once
// Unformatted direct-access files of fixed record length, read and written by record number
// (1-based), as the statistics scratch files (record length 1604) and utl.out use them.
//
//   RecordFile f = RecordFile::scratch(1604, "out\\ANNALL.STA");
//   f.write(37, OutList().add(v, 1, 401));          // 401 REALs fill 1604 bytes
//   f.read(37, InList().add(v, 1, 401)).orStop();
//
// Items are stored one after another from the start of the record in the machine's byte order:
// INTEGER and REAL 4 bytes, REAL*8 8 bytes, CHARACTER*n n bytes. A write shorter than the
// record fills the rest with zeros; a list longer than the record throws RunStop. Reading a
// record beyond the end of the file is end of file; a record inside the file that was never
// written reads as zeros.

#include <cstdio>
#include <filesystem>
#include <string>

#include "yorn/io/io_result.h"
#include "yorn/io/items.h"

namespace yorn {

class RecordFile {
public:
    // A named file, kept when it exists and created when not (a host path).
    static RecordFile open(const std::filesystem::path& path, int recordLength);
    // A scratch file without a name on disk; deleted when closed or at exit.
    // `displayName` only names it in messages.
    static RecordFile scratch(int recordLength, std::string displayName);

    RecordFile(RecordFile&&) noexcept;
    RecordFile& operator=(RecordFile&&) noexcept;
    ~RecordFile();

    void write(int record, const OutList& items);
    IoResult read(int record, const InList& items);
    // Flushes and closes; a scratch file is deleted.
    void close();

    int recordLength() const { return length_; }
    const std::string& name() const { return name_; }

private:
    RecordFile() = default;
    void seek(int record);

    std::FILE* file_ = nullptr;
    int length_ = 0;
    std::string name_;
};

}  // namespace yorn
