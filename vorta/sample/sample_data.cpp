/*
 * Builds a data folder from a source tree: a CSV named after a catalogue table becomes a table
 * file, and other files are copied to the same relative place. assembleSample walks the tree and
 * hands each such CSV to tableFromCsv, which posts one row per line. The first problem throws and
 * ends the run, leaving what was made until then.
 */
#include "vorta/sample/sample_data.h"

#include <cctype>
#include <fstream>
#include <optional>
#include <stdexcept>

#include "vorta/platform/schema_catalogue.h"
#include "vorta/platform/table.h"

namespace vorta {

namespace fs = std::filesystem;

namespace {

// The casts matter, as tolower is undefined for negative char values.
bool sameText(std::string a, std::string b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// The catalogue table whose file has this stem ("NODES" for NODES.db).
std::optional<TableDef> tableOfStem(const std::string& stem) {
    for (const TableDef& def : allTableDefs())
        if (sameText(fs::path(def.file()).stem().string(), stem)) return def;
    // Not an error: the caller then copies the CSV as an ordinary file.
    return std::nullopt;
}

// Empty text clears the field instead of storing a value. For a Logical field "True" in any case
// is true and all other text false; the remaining kinds leave the conversion to setString.
void setText(Field f, const std::string& text) {
    if (text.empty()) {
        f.clear();
    } else if (f.def().kind == FieldKind::Logical) {
        f.setBoolean(sameText(text, "True"));
    } else {
        f.setString(text);
    }
}

}  // namespace

std::vector<std::string> splitCsvLine(const std::string& line) {
    // Starts with one field and adds one per comma outside quotes, so "a,,b" gives three and an
    // empty line gives one empty field.
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            // A doubled quote inside quotes stands for one: `1,"a, ""b"""` gives `1` and `a, "b"`.
            // The extra step keeps the second quote from closing the field.
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                fields.back() += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                fields.back() += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            fields.emplace_back();
        } else if (c != '\r') {
            // Outside quotes a CR is dropped, so CR LF files do not leave one on the last field.
            fields.back() += c;
        }
    }
    return fields;
}

void tableFromCsv(const TableDef& def, const fs::path& csv, const fs::path& folder) {
    std::ifstream in(csv);
    if (!in) throw std::runtime_error("Cannot read " + csv.string());
    std::string line;
    // The header names the fields. Values are set by name, so columns may come in any order and
    // some may be left out.
    std::getline(in, line);
    const std::vector<std::string> names = splitCsvLine(line);
    Table::create(def, folder);
    Table t(def);
    t.setFolder(folder);
    t.open();
    // Checked before the first row, so a misspelt column fails even in a CSV without data.
    for (const std::string& name : names)
        if (t.fieldIndex(name) < 0) throw std::runtime_error(csv.string() + ": no field " + name + " in " + def.component);
    int number = 1;
    while (std::getline(in, line)) {
        ++number;
        if (line.empty() || line == "\r") continue;
        const std::vector<std::string> values = splitCsvLine(line);
        if (values.size() != names.size())
            throw std::runtime_error(csv.string() + ": line " + std::to_string(number) + " has " +
                                     std::to_string(values.size()) + " values for " + std::to_string(names.size()) +
                                     " fields");
        t.append();
        for (std::size_t i = 0; i < names.size(); ++i) setText(t.field(names[i]), values[i]);
        t.post();
    }
    // The file must be closed here, because assembleSample may rename it next.
    t.close();
}

void assembleSample(const fs::path& source, const fs::path& target) {
    if (!fs::is_directory(source)) throw std::runtime_error("No sample folder " + source.string());
    fs::create_directories(target);
    for (auto it = fs::recursive_directory_iterator(source); it != fs::recursive_directory_iterator(); ++it) {
        const fs::path relative = fs::relative(it->path(), source);
        const fs::path to = target / relative;
        if (it->is_directory()) {
            // The walk reaches a folder before its contents, so the parent exists when a file is
            // written.
            fs::create_directories(to);
            continue;
        }
        const fs::path name = it->path().filename();
        // Such a file only keeps an otherwise empty folder in Git; the folder itself has been made
        // already.
        if (name == ".gitkeep") continue;
        if (name.extension() == ".csv") {
            if (const auto def = tableOfStem(name.stem().string())) {
                tableFromCsv(*def, it->path(), to.parent_path());
                // The file keeps the spelling of its CSV ("releases.db", the template's name).
                const fs::path made = to.parent_path() / def->file();
                // The stem comes from the CSV and the extension from the catalogue. The two names
                // can differ only in case, since tableOfStem matched them.
                const fs::path spelt = to.parent_path() / (name.stem().string() + fs::path(def->file()).extension().string());
                if (made.filename() != spelt.filename()) fs::rename(made, spelt);
                continue;
            }
        }
        // Without this option copy_file fails on a file already there, and a second run into the
        // same target would stop.
        fs::copy_file(it->path(), to, fs::copy_options::overwrite_existing);
    }
}

}  // namespace vorta
