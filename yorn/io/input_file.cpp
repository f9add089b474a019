#include "yorn/io/input_file.h"

#include <fstream>
#include <sstream>

#include "yorn/io/edit_input.h"
#include "yorn/io/run_stop.h"

namespace yorn {

InputFile InputFile::open(const std::filesystem::path& path) {
    auto file = std::make_unique<std::ifstream>(path, std::ios::binary);
    std::error_code ec;
    if (!*file || std::filesystem::is_directory(path, ec))
        throw RunStop("Cannot open file '" + path.string() + "': No such file or directory");
    InputFile f;
    f.in_ = file.get();
    f.owned_ = std::move(file);
    f.name_ = path.string();
    return f;
}

InputFile::InputFile(std::istream& in, std::string name) : in_(&in), name_(std::move(name)) {}

InputFile InputFile::fromText(std::string text, std::string name) {
    InputFile f;
    f.owned_ = std::make_unique<std::istringstream>(std::move(text));
    f.in_ = f.owned_.get();
    f.name_ = std::move(name);
    return f;
}

InputFile::InputFile(InputFile&&) noexcept = default;
InputFile& InputFile::operator=(InputFile&&) noexcept = default;
InputFile::~InputFile() = default;

bool InputFile::nextRecord(std::string& line) {
    if (ended_ || !std::getline(*in_, line)) {
        ended_ = true;
        return false;
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    ++record_;
    return true;
}

IoResult InputFile::endOfFile() const {
    return {IoStatus::End, "End of file '" + name_ + "' after record " + std::to_string(record_)};
}

IoResult InputFile::badData(std::size_t item, std::string_view value, const char* what) const {
    return {IoStatus::BadData, "Bad " + std::string(what) + " \"" + std::string(value) + "\" for item " +
                                   std::to_string(item + 1) + " in file '" + name_ + "', record " +
                                   std::to_string(record_)};
}

void InputFile::mismatch(const Format& format, std::size_t item) const { formatItemError(format, item, name_); }

IoResult InputFile::readLine(std::string& line) {
    if (!nextRecord(line)) return endOfFile();
    return {};
}

IoResult InputFile::read(std::string_view format, const InList& items) {
    return read(formats_.get(format), items);
}

IoResult InputFile::read(const Format& format, const InList& items) {
    std::string rec;
    if (!nextRecord(rec)) return endOfFile();
    std::size_t pos = 0;
    auto field = [&](int w) {
        std::string f;
        if (pos < rec.size()) f = rec.substr(pos, static_cast<std::size_t>(w));
        f.resize(static_cast<std::size_t>(w), ' ');
        pos += static_cast<std::size_t>(w);
        return f;
    };
    if (items.size() > 0 && !format.hasData()) mismatch(format, 0);
    IoResult result;
    walkFormat(format, items.size(), [&](const Edit* ep, std::size_t item) {
        if (!ep || ep->kind == Edit::Slash) {
            if (!nextRecord(rec)) {
                result = endOfFile();
                return false;
            }
            pos = 0;
            return true;
        }
        const Edit& e = *ep;
        switch (e.kind) {
            case Edit::X:
                pos += static_cast<std::size_t>(e.w);
                break;
            case Edit::Literal:
                pos += e.text.size();
                break;
            case Edit::Slash:
                break;
            case Edit::A: {
                const InItem& it = items[item];
                if (it.kind != ItemKind::Text) mismatch(format, item);
                int len = it.length < 0 ? -1 : it.textLength();
                int w = e.w;
                if (w < 0) {
                    if (len < 0) {
                        std::string rest = pos < rec.size() ? rec.substr(pos) : std::string();
                        pos = std::max(pos, rec.size());
                        it.setText(rest);
                        break;
                    }
                    w = len;
                }
                std::string f = field(w);
                if (len >= 0 && w > len) f.erase(0, static_cast<std::size_t>(w - len));
                it.setText(f);
                break;
            }
            case Edit::I:
            case Edit::F:
            case Edit::E:
            case Edit::D:
            case Edit::G: {
                const InItem& it = items[item];
                std::string f = field(e.w);
                if (e.kind == Edit::G && it.kind == ItemKind::Text) {
                    int len = it.length < 0 ? -1 : it.textLength();
                    if (len >= 0 && e.w > len) f.erase(0, static_cast<std::size_t>(e.w - len));
                    it.setText(f);
                    break;
                }
                bool good = true;
                const char* what = "real";
                if (it.kind == ItemKind::Integer) {
                    if (e.kind != Edit::I && e.kind != Edit::G) mismatch(format, item);
                    good = readIntegerField(f, *static_cast<int*>(it.target));
                    what = "integer";
                } else if (e.kind == Edit::I || it.kind == ItemKind::Text) {
                    mismatch(format, item);
                } else if (it.kind == ItemKind::Real) {
                    good = readRealField(f, e.d, *static_cast<float*>(it.target));
                } else {
                    good = readRealField(f, e.d, *static_cast<double*>(it.target));
                }
                if (!good) {
                    result = badData(item, f, what);
                    return false;
                }
                break;
            }
        }
        return true;
    });
    return result;
}

}  // namespace yorn
