/*
 * Turns Windows-style paths into host paths and offers the name, folder and wildcard helpers that
 * go with them. toHost swaps the separators, replaces a drive letter by its folder from a
 * DriveMap, and hands the result to resolveCase, which walks it one component at a time and takes
 * the spelling found on disk. The one-argument toHost reads the environment again on each call, so
 * a changed setting takes effect at once. Folder scans report errors through error codes, so an
 * unreadable folder counts as having no entries.
 */
#include "common/paths.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <system_error>

namespace fs = std::filesystem;

namespace common {

std::string lower(std::string_view s) {
    std::string out(s);
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // a plain char above 0x7f may have.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool iequals(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// Falls back to the exact spelling when two names differ only in case, so the order does not
// depend on how the folder is enumerated.
static bool caseLess(const std::string& a, const std::string& b) {
    std::string la = lower(a), lb = lower(b);
    if (la != lb) return la < lb;
    return a < b;
}

DriveMap DriveMap::fromEnvironment() {
    DriveMap map;
    if (const char* home = std::getenv("HOME"); home && *home) map.home_ = home;
    else map.home_ = fs::current_path();
    if (const char* all = std::getenv("VORTA_DRIVES")) {
        std::string_view list(all);
        while (!list.empty()) {
            size_t end = list.find(';');
            std::string_view item = list.substr(0, end);
            // Needs a letter, an equals sign and at least one more character: "d=/mnt/d" maps d,
            // while "d=" is passed over.
            if (item.size() > 2 && item[1] == '=') map.set(item[0], fs::path(std::string(item.substr(2))));
            if (end == std::string_view::npos) break;
            list.remove_prefix(end + 1);
        }
    }
    // Runs after the list, so a single-letter variable overrides the same letter in VORTA_DRIVES.
    // An empty value leaves the earlier setting alone.
    for (char c = 'A'; c <= 'Z'; ++c) {
        std::string var = std::string("VORTA_DRIVE_") + c;
        if (const char* v = std::getenv(var.c_str()); v && *v) map.set(c, v);
    }
    return map;
}

void DriveMap::set(char letter, fs::path folder) {
    folders_[static_cast<char>(std::tolower(static_cast<unsigned char>(letter)))] = std::move(folder);
}

fs::path DriveMap::folderFor(char letter) const {
    char l = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    if (auto it = folders_.find(l); it != folders_.end()) return it->second;
    // A DriveMap that was not made by fromEnvironment has no home folder, and the current folder
    // stands in for it.
    fs::path home = home_.empty() ? fs::current_path() : home_;
    if (l == 'c') return home;
    return home / std::string(1, l);
}

// The entry of `folder` that is `name` ignoring case, or empty.
static std::string findCaseVariant(const fs::path& folder, const std::string& name) {
    std::error_code ec;
    // Existence alone is not enough: a file system that ignores case says yes to any spelling, so
    // the folder is scanned for the spelling really stored. If the scan yields nothing, the given
    // name is returned.
    if (fs::exists(folder / name, ec)) {
        // Exists as spelled, or the file system itself ignores case: check the exact entry.
        std::vector<std::string> variants;
        for (const auto& e : fs::directory_iterator(folder, ec)) {
            std::string n = e.path().filename().string();
            if (n == name) return name;
            if (iequals(n, name)) variants.push_back(n);
        }
        if (variants.empty()) return name;
        std::sort(variants.begin(), variants.end());
        return variants.front();
    }
    std::vector<std::string> variants;
    for (const auto& e : fs::directory_iterator(folder, ec)) {
        std::string n = e.path().filename().string();
        if (iequals(n, name)) variants.push_back(n);
    }
    if (variants.empty()) return {};
    std::sort(variants.begin(), variants.end());
    return variants.front();
}

fs::path resolveCase(const fs::path& hostPath) {
    fs::path result;
    bool missing = false;
    for (const auto& part : hostPath) {
        std::string name = part.string();
        // The root has no parent folder to be looked up in, so it is taken as it stands.
        if (result.empty() && (hostPath.has_root_path() && part == hostPath.root_path())) {
            result = part;
            continue;
        }
        // Once one component is missing nothing below it can exist, so the rest is appended
        // without touching the disk.
        if (missing || name == "." || name == ".." || name.empty()) {
            result /= part;
            continue;
        }
        // A relative path is looked up from the current folder, but the result does not gain a
        // leading "./".
        fs::path folder = result.empty() ? fs::path(".") : result;
        std::string found = findCaseVariant(folder, name);
        if (found.empty()) {
            missing = true;
            result /= part;
        } else {
            result /= found;
        }
    }
    return result;
}

fs::path toHost(std::string_view path) { return toHost(path, DriveMap::fromEnvironment()); }

fs::path toHost(std::string_view path, const DriveMap& drives) {
    std::string p(path);
    std::replace(p.begin(), p.end(), '\\', '/');
    fs::path base;
    if (p.size() >= 2 && std::isalpha(static_cast<unsigned char>(p[0])) && p[1] == ':') {
        base = drives.folderFor(p[0]);
        // Slashes after the drive must go as well, because base / "/x" would drop base and give
        // "/x".
        p.erase(0, 2);
        while (!p.empty() && p.front() == '/') p.erase(0, 1);
    }
    // Collapse repeated separators; the rest keeps its spelling.
    std::string clean;
    for (char c : p) {
        if (c == '/' && !clean.empty() && clean.back() == '/') continue;
        clean.push_back(c);
    }
    // "c:\" leaves nothing after the drive, and the drive folder itself is the result.
    fs::path host = base.empty() ? fs::path(clean) : (clean.empty() ? base : base / clean);
    return resolveCase(host);
}

bool isSafeName(std::string_view name) {
    size_t b = name.find_first_not_of(" \t");
    if (b == std::string_view::npos) return false;
    // Blank names are already refused, so a tab reaching this loop sits beside other characters
    // and is refused as a control character.
    for (char c : name) {
        unsigned char u = static_cast<unsigned char>(c);
        if (c == '\\' || c == '/' || c == ':' || u < 0x20 || u == 0x7f) return false;
    }
    if (name.find("..") != std::string_view::npos) return false;
    return true;
}

std::string safeName(std::string_view name) {
    if (!isSafeName(name)) {
        throw NameError("\"" + std::string(name) +
                        "\" cannot be used as a name: it must not be empty or hold \\, /, :, .. or control characters");
    }
    return std::string(name);
}

fs::path join(const fs::path& folder, std::string_view name) {
    std::string n(name);
    // Leading slashes are then stripped, since an absolute right-hand side would replace the
    // folder.
    std::replace(n.begin(), n.end(), '\\', '/');
    while (!n.empty() && n.front() == '/') n.erase(0, 1);
    return folder / n;
}

std::string joinText(std::string_view folder, std::string_view name) {
    // Without a folder the name is returned untouched, leading slash included, so a full path
    // passes through.
    if (folder.empty()) return std::string(name);
    while (!name.empty() && (name.front() == '\\' || name.front() == '/')) name.remove_prefix(1);
    std::string out(folder);
    if (!out.empty() && out.back() != '\\' && out.back() != '/') out += '\\';
    return out + std::string(name);
}

bool exists(std::string_view path) {
    std::error_code ec;
    return fs::exists(toHost(path), ec);
}

bool createFolders(const fs::path& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    // create_directories returns false for a folder that was already there, so the answer comes
    // from a check afterwards.
    return fs::is_directory(folder, ec);
}

void copyFileOverwrite(const fs::path& from, const fs::path& to) {
    fs::copy_file(from, to, fs::copy_options::overwrite_existing);
}

bool wildcardMatch(std::string_view mask, std::string_view name) {
    // "*.*" matches every name, as Windows does.
    if (mask == "*.*") return true;
    // Remembers the last star and where its match ends. On a mismatch the star takes one more
    // character and matching resumes after it: "*.dat" against "x.d.dat" first tries the dot at
    // index 1, fails, and succeeds from the dot at index 3.
    size_t m = 0, n = 0, star = std::string_view::npos, mark = 0;
    auto eq = [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    };
    while (n < name.size()) {
        if (m < mask.size() && (mask[m] == '?' || eq(mask[m], name[n]))) {
            ++m;
            ++n;
        } else if (m < mask.size() && mask[m] == '*') {
            star = m++;
            mark = n;
        } else if (star != std::string_view::npos) {
            m = star + 1;
            n = ++mark;
        } else {
            return false;
        }
    }
    while (m < mask.size() && mask[m] == '*') ++m;
    return m == mask.size();
}

std::vector<std::string> listFolder(const fs::path& folder, EntryKind kind, std::string_view mask) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(folder, ec)) {
        bool dir = e.is_directory(ec);
        if (kind == EntryKind::Files && dir) continue;
        if (kind == EntryKind::Folders && !dir) continue;
        std::string n = e.path().filename().string();
        if (wildcardMatch(mask, n)) names.push_back(n);
    }
    std::sort(names.begin(), names.end(), caseLess);
    return names;
}

}  // namespace common
