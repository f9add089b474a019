/*
 * Collects formatted text in `buffer_` and hands it to a C stream in large blocks. All the write
 * methods end in write(string_view), the one place that decides when to flush. A non-null `file_`
 * means the writer is open; close() and discard() both set it to null, so a second call, or the
 * destructor after either, does nothing.
 */
#include "vorta/platform/text_writer.h"

#include <exception>
#include <system_error>

#include "vorta/platform/pascal_format.h"

namespace vorta {

namespace {
// A threshold, not a cap: the text is added first, so one long write can take the buffer past it.
constexpr std::size_t bufferLimit = 1 << 16;
}

TextWriter::TextWriter(const std::filesystem::path& path, Mode mode)
    : path_(path), mode_(mode), exceptionsAtStart_(std::uncaught_exceptions()) {
    if (mode_ == Mode::Rewrite) {
        temp_ = path_;
        // A neighbour in the same folder is on the same file system, so the rename in close() need
        // not copy.
        temp_ += ".~tmp";
        file_ = std::fopen(temp_.c_str(), "wb");
    } else {
        file_ = std::fopen(path_.c_str(), "ab");
    }
    if (!file_) throw IoError("Cannot create file " + path_.string(), path_.string());
    buffer_.reserve(bufferLimit);
}

TextWriter::~TextWriter() {
    if (!file_) return;
    // Compares with the count at construction, so a writer made while another exception is already
    // unwinding still closes normally.
    if (std::uncaught_exceptions() > exceptionsAtStart_) {
        discard();
        return;
    }
    try {
        close();
    } catch (...) {
        // A destructor cannot report; close() did not put a half file in place.
    }
}

void TextWriter::flushBuffer() {
    if (buffer_.empty()) return;
    if (std::fwrite(buffer_.data(), 1, buffer_.size(), file_) != buffer_.size()) fail("Cannot write file ");
    buffer_.clear();
}

void TextWriter::fail(const std::string& what) {
    // Discarding first clears `file_`, so the destructor finds nothing to do while the exception
    // passes.
    discard();
    throw IoError(what + path_.string(), path_.string());
}

TextWriter& TextWriter::write(std::string_view s) {
    buffer_.append(s);
    if (buffer_.size() >= bufferLimit) flushBuffer();
    return *this;
}

TextWriter& TextWriter::write(std::string_view s, int width) { return write(formatStr(s, width)); }
TextWriter& TextWriter::writeReal(double x, int width, int decimals) { return write(formatReal(x, width, decimals)); }
TextWriter& TextWriter::writeRealSci(double x, int width) { return write(formatRealSci(x, width)); }
TextWriter& TextWriter::writeInt(long long i, int width) { return write(formatInt(i, width)); }
TextWriter& TextWriter::writeLn() { return write("\n"); }
TextWriter& TextWriter::writeLn(std::string_view s) { return write(s).write("\n"); }

void TextWriter::close() {
    if (!file_) return;
    flushBuffer();
    std::FILE* f = file_;
    // Cleared before fclose, which ends the stream even when it fails; a second close on it would
    // be undefined.
    file_ = nullptr;
    // The C library may write its last bytes only here, so a full disk can first show up at this
    // point.
    bool ok = std::fclose(f) == 0;
    if (ok && mode_ == Mode::Rewrite) {
        std::error_code ec;
        std::filesystem::rename(temp_, path_, ec);
        ok = !ec;
    }
    if (!ok) {
        if (mode_ == Mode::Rewrite) {
            std::error_code ec;
            std::filesystem::remove(temp_, ec);
        }
        throw IoError("Cannot write file " + path_.string(), path_.string());
    }
}

void TextWriter::discard() {
    if (!file_) return;
    std::fclose(file_);
    file_ = nullptr;
    buffer_.clear();
    if (mode_ == Mode::Rewrite) {
        std::error_code ec;
        std::filesystem::remove(temp_, ec);
    }
}

}  // namespace vorta
