#pragma once
// Input and output errors of the text files: what went wrong, in which file and on which line.

#include <stdexcept>
#include <string>

namespace vorta {

class IoError : public std::runtime_error {
public:
    IoError(const std::string& message, std::string path, int line = 0)
        : std::runtime_error(message), path_(std::move(path)), line_(line) {}
    const std::string& path() const { return path_; }
    int line() const { return line_; }  // 0 when no line applies

private:
    std::string path_;
    int line_;
};

}  // namespace vorta
