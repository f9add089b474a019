#pragma once
// For tests: whole files in and out as bytes, lines of a text, a repeated field.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace vorta::testing {

inline std::string readText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

// Lines without their LF; a last line without one counts too.
inline std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

inline std::vector<std::string> readLines(const std::filesystem::path& file) {
    return splitLines(readText(file));
}

// Writes the bytes as given, making the folders on the way.
inline void writeText(const std::filesystem::path& file, const std::string& text) {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

inline std::string repeat(const std::string& s, int n) {
    std::string out;
    for (int k = 0; k < n; ++k) out += s;
    return out;
}

}  // namespace vorta::testing
