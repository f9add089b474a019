/*
 * Moves whole fixed-length records between item lists and a stdio stream. Both directions use a
 * buffer of one record: write packs the items into it and stores it in one piece, read fills it
 * from disk and unpacks it into the targets. Both position the stream through seek, which turns
 * the record number into a byte offset and stops on a closed file. One object owns the stream at a
 * time; a move hands it over and leaves null behind, so close may be called repeatedly.
 */
#include "yorn/io/record_file.h"

#include <cstring>
#include <vector>

#include "yorn/io/run_stop.h"

namespace yorn {

namespace {

// textLength matters for Text alone. An Integer, a Real and a Double take 4 + 4 + 8 = 16 bytes.
std::size_t itemBytes(ItemKind kind, std::size_t textLength) {
    switch (kind) {
        case ItemKind::Integer:
        case ItemKind::Real: return 4;
        case ItemKind::Double: return 8;
        case ItemKind::Text: return textLength;
    }
    return 0;
}

}  // namespace

RecordFile RecordFile::open(const std::filesystem::path& path, int recordLength) {
    // r+b keeps the contents but fails on a missing file, which w+b then creates. The other order
    // would empty an existing file.
    std::FILE* f = std::fopen(path.c_str(), "r+b");
    if (!f) f = std::fopen(path.c_str(), "w+b");
    if (!f) throw RunStop("Cannot open file '" + path.string() + "'");
    RecordFile r;
    r.file_ = f;
    r.length_ = recordLength;
    r.name_ = path.string();
    return r;
}

RecordFile RecordFile::scratch(int recordLength, std::string displayName) {
    std::FILE* f = std::tmpfile();
    if (!f) throw RunStop("Cannot open scratch file '" + displayName + "'");
    RecordFile r;
    r.file_ = f;
    r.length_ = recordLength;
    r.name_ = std::move(displayName);
    return r;
}

RecordFile::RecordFile(RecordFile&& o) noexcept : file_(o.file_), length_(o.length_), name_(std::move(o.name_)) {
    // Otherwise both objects would close the same stream.
    o.file_ = nullptr;
}

RecordFile& RecordFile::operator=(RecordFile&& o) noexcept {
    // A self-move would close the stream and then copy back the null handle.
    if (this != &o) {
        close();
        file_ = o.file_;
        length_ = o.length_;
        name_ = std::move(o.name_);
        o.file_ = nullptr;
    }
    return *this;
}

RecordFile::~RecordFile() { close(); }

void RecordFile::close() {
    if (file_) std::fclose(file_);
    file_ = nullptr;
}

void RecordFile::seek(int record) {
    if (!file_) throw RunStop("File '" + name_ + "' is not open");
    if (record < 1) throw RunStop("Record number " + std::to_string(record) + " out of range in file '" + name_ + "'");
    // With length 1604, record 37 starts at 36 * 1604 = 57744.
    long offset = static_cast<long>(record - 1) * length_;
    if (std::fseek(file_, offset, SEEK_SET) != 0) throw RunStop("Cannot position file '" + name_ + "'");
}

void RecordFile::write(int record, const OutList& items) {
    std::vector<unsigned char> buf(static_cast<std::size_t>(length_), 0);
    std::size_t at = 0;
    for (const OutItem& it : items.items()) {
        std::size_t n = itemBytes(it.kind, it.s.size());
        // Checked before the stream is touched, so a list that is too long leaves the file as it
        // was.
        if (at + n > buf.size())
            throw RunStop("Write exceeds length of direct access record in file '" + name_ + "'");
        switch (it.kind) {
            case ItemKind::Integer: std::memcpy(&buf[at], &it.i, n); break;
            case ItemKind::Real: std::memcpy(&buf[at], &it.r, n); break;
            case ItemKind::Double: std::memcpy(&buf[at], &it.d, n); break;
            case ItemKind::Text: if (n) std::memcpy(&buf[at], it.s.data(), n); break;
        }
        at += n;
    }
    // Records between the old end and this one must exist as zeros.
    seek(record);
    std::fseek(file_, 0, SEEK_END);
    long end = std::ftell(file_);
    long offset = static_cast<long>(record - 1) * length_;
    // Writing record 3 of length 8 to an empty file gives offset 16 and end 0, so 16 zeros go in
    // first.
    if (end < offset) {
        std::vector<unsigned char> zeros(static_cast<std::size_t>(offset - end), 0);
        std::fwrite(zeros.data(), 1, zeros.size(), file_);
    }
    // Measuring the end moved the stream away from the record.
    seek(record);
    if (std::fwrite(buf.data(), 1, buf.size(), file_) != buf.size())
        throw RunStop("Cannot write file '" + name_ + "'");
}

IoResult RecordFile::read(int record, const InList& items) {
    seek(record);
    std::vector<unsigned char> buf(static_cast<std::size_t>(length_), 0);
    // Any short count is reported as end of file, also for a partly stored record; the targets are
    // still unchanged.
    if (std::fread(buf.data(), 1, buf.size(), file_) != buf.size())
        return {IoStatus::End, "End of file '" + name_ + "' at record " + std::to_string(record)};
    std::size_t at = 0;
    for (const InItem& it : items.items()) {
        // Text with a negative length counts as 0 here, so the next check can stop on it without
        // textLength being asked.
        std::size_t n = itemBytes(it.kind, static_cast<std::size_t>(it.length < 0 ? 0 : it.textLength()));
        if (it.kind == ItemKind::Text && it.length < 0)
            throw RunStop("A text read from file '" + name_ + "' needs its length");
        // Unlike in write, items before the one that does not fit have already reached their
        // targets.
        if (at + n > buf.size())
            throw RunStop("Read exceeds length of direct access record in file '" + name_ + "'");
        switch (it.kind) {
            case ItemKind::Integer:
            case ItemKind::Real:
            case ItemKind::Double: std::memcpy(it.target, &buf[at], n); break;
            case ItemKind::Text: it.setText(std::string(reinterpret_cast<const char*>(&buf[at]), n)); break;
        }
        at += n;
    }
    return {};
}

}  // namespace yorn
