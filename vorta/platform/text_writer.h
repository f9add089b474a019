#pragma once
// Writing a text file by Pascal's rules (see pascal_format.h), lines ended by LF, buffered:
// a stochastic run writes many files many times.
// A rewritten file goes to a temporary file beside it and replaces the old one only when it is
// closed, so a failed writer never leaves half a file. Leaving the scope by an exception drops
// the new text and keeps the old file; leaving it normally closes the file.

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "vorta/platform/io_error.h"

namespace vorta {

class TextWriter {
public:
    enum class Mode { Rewrite, Append };
    explicit TextWriter(const std::filesystem::path& path, Mode mode = Mode::Rewrite);
    ~TextWriter();
    TextWriter(const TextWriter&) = delete;
    TextWriter& operator=(const TextWriter&) = delete;

    TextWriter& write(std::string_view s);                  // with its own length
    TextWriter& write(std::string_view s, int width);       // s:w, right-aligned
    TextWriter& writeReal(double x, int width, int decimals);  // x:w:d
    TextWriter& writeRealSci(double x, int width = 23);     // x:w
    TextWriter& writeInt(long long i, int width = 0);       // i:w
    TextWriter& writeLn();
    TextWriter& writeLn(std::string_view s);

    // Flushes and puts the file in place; throws IoError when that fails.
    void close();
    // Drops what was written; a rewritten file keeps its old contents.
    void discard();
    bool isOpen() const { return file_ != nullptr; }

private:
    void flushBuffer();
    [[noreturn]] void fail(const std::string& what);

    std::filesystem::path path_;
    std::filesystem::path temp_;
    Mode mode_;
    std::FILE* file_ = nullptr;
    std::string buffer_;
    int exceptionsAtStart_;
};

}  // namespace vorta
