#pragma once
// Windows-style paths of the system's files mapped onto the host file system.

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace common {

// Drive letters ("c") to host folders. From the environment: VORTA_DRIVE_C=/data/c for
// one letter, or VORTA_DRIVES="c=/data/c;d=/mnt/d". Without a setting "c:" is the user's
// home folder and any other letter the folder of that letter under it.
class DriveMap {
public:
    static DriveMap fromEnvironment();
    void set(char letter, std::filesystem::path folder);
    std::filesystem::path folderFor(char letter) const;

private:
    std::map<char, std::filesystem::path> folders_;
    std::filesystem::path home_;
};

// "c:\vorta\data" -> <drive folder>/vorta/data; "in\A1Af01.dat" -> in/A1Af01.dat.
// Each component that exists on disk in another case is taken as it is on disk
// (exact spelling first, else the first case variant in sorted order); the rest
// keep the spelling given. Never cut to a width.
std::filesystem::path toHost(std::string_view path);
std::filesystem::path toHost(std::string_view path, const DriveMap& drives);

// Case-insensitive lookup of an existing host path; same rules as toHost.
std::filesystem::path resolveCase(const std::filesystem::path& hostPath);

// A name that becomes part of a file or folder name (project, scenario, node, run code).
class NameError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
// Returns the name unchanged, or throws NameError naming the value.
std::string safeName(std::string_view name);
bool isSafeName(std::string_view name);

// Windows-like joining: folder + name with one separator.
std::filesystem::path join(const std::filesystem::path& folder, std::string_view name);

// The same in the system's own form, for paths that are also shown: one backslash between
// folder and name whether or not the folder ends in one ("c:\p\Hydro" + "A.inc").
std::string joinText(std::string_view folder, std::string_view name);

bool exists(std::string_view path);
// Creates the folder and its parents (Windows ForceDirectories); true when it exists after.
bool createFolders(const std::filesystem::path& folder);
// Copies one file over any existing one; throws std::filesystem::filesystem_error.
void copyFileOverwrite(const std::filesystem::path& from, const std::filesystem::path& to);

enum class EntryKind { Files, Folders, Both };
// Names in a folder matching a Windows wildcard mask ("*.inc", "A1A*.dat", "*"),
// case-insensitive, sorted case-insensitively (ties by exact spelling). "." and ".." never appear.
std::vector<std::string> listFolder(const std::filesystem::path& folder, EntryKind kind,
                                    std::string_view mask = "*");

bool wildcardMatch(std::string_view mask, std::string_view name);
std::string lower(std::string_view s);
bool iequals(std::string_view a, std::string_view b);

}  // namespace common
