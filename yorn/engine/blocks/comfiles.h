#pragma once
// Path table of the run: every data file and report name, built once from the control file.

#include <array>
#include <string>

namespace yorn {

// A file name as the engine keeps it: the 45-character text that is printed (cut or
// padded) and the full name that is opened, which is never cut.
struct FileSlot {
    std::string text;
    std::string path;
};

struct Comfiles {
    static constexpr int slotCount = 38;
    std::array<FileSlot, slotCount> file{};  // slots 0..37 as the path table numbers them

    FileSlot& operator[](int slot) { return file.at(static_cast<std::size_t>(slot)); }
    const FileSlot& operator[](int slot) const { return file.at(static_cast<std::size_t>(slot)); }
};

}  // namespace yorn
