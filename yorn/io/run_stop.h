#pragma once
// Every error stop of an engine run throws one RunStop carrying the system's message; main
// writes it, flushes and closes every report, and exits with status 1.

#include <stdexcept>
#include <string>

namespace yorn {

class RunStop : public std::runtime_error {
public:
    explicit RunStop(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace yorn
