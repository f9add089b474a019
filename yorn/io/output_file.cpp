/*
 * Turns items into report text and sends it to a stream. formatRecords() walks a format and
 * listRecord() lays out free-form records; both return finished text with line ends, which write()
 * and writeList() pass on to emit(). A prompt is sent out at once but also kept in pending_, so
 * that the next formatted or list record can be laid out as its continuation. finish() ends such
 * an open line, and both the destructor and move assignment call it before a stream is let go.
 */
#include "yorn/io/output_file.h"

#include <fstream>
#include <sstream>
#include <utility>

#include "yorn/io/edit_output.h"
#include "yorn/io/run_stop.h"

namespace yorn {

namespace {

[[noreturn]] void mismatch(const Format& format, std::size_t item, const std::string& fileName) {
    formatItemError(format, item, fileName);
}

double realValue(const OutItem& it) { return it.kind == ItemKind::Real ? static_cast<double>(it.r) : it.d; }
bool isReal(const OutItem& it) { return it.kind == ItemKind::Real || it.kind == ItemKind::Double; }

// Converts one item under one data descriptor. I, F, E, D and A demand the matching kind and
// otherwise throw through mismatch(); G accepts every kind and chooses the layout by the item.
std::string convert(const Edit& e, const OutItem& it, const Format& format, std::size_t item,
                    const std::string& fileName) {
    switch (e.kind) {
        case Edit::I:
            if (it.kind != ItemKind::Integer) mismatch(format, item, fileName);
            return editInteger(it.i, e.w, e.d);
        case Edit::F:
            if (!isReal(it)) mismatch(format, item, fileName);
            return editFixed(realValue(it), e.w, e.d);
        case Edit::E:
        case Edit::D:
            if (!isReal(it)) mismatch(format, item, fileName);
            return editExponent(realValue(it), e.w, e.d, e.e, e.kind == Edit::D ? 'D' : 'E');
        case Edit::G:
            if (it.kind == ItemKind::Integer) return editInteger(it.i, e.w);
            if (it.kind == ItemKind::Text) return editText(it.s, e.w);
            if (it.kind == ItemKind::Real) return editGeneral(it.r, e.w, e.d, e.e);
            return editGeneral(it.d, e.w, e.d, e.e);
        case Edit::A:
            if (it.kind != ItemKind::Text) mismatch(format, item, fileName);
            return editText(it.s, e.w);
        default:
            return {};
    }
}

}  // namespace

std::string formatRecords(const Format& format, const OutList& items, const std::string& fileName,
                          std::string firstRecordStart) {
    std::string out;
    std::string rec = std::move(firstRecordStart);
    std::size_t pos = rec.size();
    auto put = [&](const std::string& s) {
        // X only moves pos, and the blanks are filled in here once something follows. A trailing X
        // therefore leaves none: "(A,5X)" with "X" writes just X.
        if (pos > rec.size()) rec.resize(pos, ' ');
        rec.replace(pos, std::min(s.size(), rec.size() - pos), s);
        pos += s.size();
    };
    auto endRecord = [&] {
        out += rec;
        out += '\n';
        rec.clear();
        pos = 0;
    };
    // Without a data descriptor nothing could take the items, so they are refused instead of being
    // lost.
    if (items.size() > 0 && !format.hasData()) mismatch(format, 0, fileName);
    walkFormat(format, items.size(), [&](const Edit* e, std::size_t item) {
        // A null e ends the record just as a slash does: seven items under (3I4) come out as three
        // records.
        if (!e || e->kind == Edit::Slash)
            endRecord();
        else if (e->isData())
            put(convert(*e, items[item], format, item, fileName));
        else if (e->kind == Edit::X)
            pos += static_cast<std::size_t>(e->w);
        else
            put(e->text);
        return true;
    });
    // The last record is ended even when it is empty, so a write always yields at least one line.
    endRecord();
    return out;
}

std::string listRecord(const OutList& items, std::string recordStart) {
    std::string rec = std::move(recordStart);
    bool previousText = false;
    for (std::size_t k = 0; k < items.size(); ++k) {
        const OutItem& it = items[k];
        bool text = it.kind == ItemKind::Text;
        // The test for k == 0 gives a leading text its blank too: "hello" and "world" come out as
        // " helloworld".
        if (k == 0 || !(text && previousText)) rec += ' ';
        switch (it.kind) {
            case ItemKind::Integer: rec += listInteger(it.i); break;
            case ItemKind::Real: rec += listReal(it.r); break;
            case ItemKind::Double: rec += listDouble(it.d); break;
            case ItemKind::Text: rec += it.s; break;
        }
        previousText = text;
    }
    rec += '\n';
    return rec;
}

std::string format(const Format& f, const OutList& items) {
    std::string s = formatRecords(f, items, "internal file");
    // formatRecords() always ends with a line end, so there is a character to remove; line ends
    // between records stay.
    s.pop_back();
    return s;
}

std::string format(std::string_view f, const OutList& items) { return format(Format::parse(f), items); }

OutputFile OutputFile::create(const std::filesystem::path& path) {
    // Binary mode keeps "\n" as a single LF on every platform.
    auto file = std::make_unique<std::ofstream>(path, std::ios::binary | std::ios::trunc);
    if (!*file) throw RunStop("Cannot open file '" + path.string() + "' for writing");
    OutputFile f;
    // The raw pointer is taken before the move; it stays valid because only ownership changes
    // hands, not the stream.
    f.out_ = file.get();
    f.owned_ = std::move(file);
    f.name_ = path.string();
    return f;
}

OutputFile::OutputFile(std::ostream& out, std::string name, bool flushEach)
    : out_(&out), name_(std::move(name)), flushEach_(flushEach) {}

// A moved-from file lets go of its stream, so its destructor touches nothing.
OutputFile::OutputFile(OutputFile&& o) noexcept
    : owned_(std::move(o.owned_)),
      out_(std::exchange(o.out_, nullptr)),
      name_(std::move(o.name_)),
      pending_(std::move(o.pending_)),
      flushEach_(o.flushEach_),
      formats_(std::move(o.formats_)) {}

OutputFile& OutputFile::operator=(OutputFile&& o) noexcept {
    if (this != &o) {
        if (out_) {
            try {
                // The old stream must get its open line and buffered text before owned_ is
                // replaced below, which destroys a stream this object owns.
                finish();
            } catch (...) {
                // The old stream failed at close-down; the new one takes its place anyway.
            }
        }
        owned_ = std::move(o.owned_);
        out_ = std::exchange(o.out_, nullptr);
        name_ = std::move(o.name_);
        pending_ = std::move(o.pending_);
        flushEach_ = o.flushEach_;
        formats_ = std::move(o.formats_);
    }
    return *this;
}

OutputFile::~OutputFile() {
    if (!out_) return;
    try {
        finish();
    } catch (...) {
        // A failing flush at close-down has no one left to tell.
    }
}

void OutputFile::check() {
    // A stream keeps its error state, so a failure that buffering hid during one write is still
    // caught by a later write or flush.
    if (!*out_) throw RunStop("Cannot write file '" + name_ + "'");
}

void OutputFile::emit(const std::string& records) {
    *out_ << records;
    if (flushEach_) out_->flush();
    check();
}

// A prompt already went out; the record that continues it starts after its text.
void OutputFile::write(const Format& f, const OutList& items) {
    // The prompt text is passed as the start of the record, then cut off again because it is
    // already on the stream. After the prompt "?", "(3X)" builds "?" and a line end, and only the
    // line end is sent. If an item does not fit its descriptor this throws before pending_ is
    // cleared, so the line stays open.
    std::string r = formatRecords(f, items, name_, pending_);
    r.erase(0, pending_.size());
    pending_.clear();
    emit(r);
}

void OutputFile::write(std::string_view f, const OutList& items) { write(formats_.get(f), items); }

void OutputFile::writeList(const OutList& items) {
    std::string r = listRecord(items, pending_);
    r.erase(0, pending_.size());
    pending_.clear();
    emit(r);
}

void OutputFile::writeLine(std::string_view text) {
    // The text follows the prompt as it is, with no layout that depends on the column, so the
    // prompt can simply be forgotten.
    pending_.clear();
    std::string r(text);
    r += '\n';
    emit(r);
}

void OutputFile::prompt(std::string_view text) {
    *out_ << text;
    // Successive prompts add up, since they all stand on the same unfinished line.
    pending_ += text;
    out_->flush();
    check();
}

void OutputFile::flush() {
    out_->flush();
    check();
}

void OutputFile::finish() {
    if (!pending_.empty()) {
        *out_ << '\n';
        // Clearing this keeps a second finish(), such as the one from the destructor, from adding
        // an empty line.
        pending_.clear();
    }
    flush();
}

}  // namespace yorn
