#pragma once
// Every error stop of an engine run throws one RunStop carrying the system's message; main
// writes it, flushes and closes every report, and exits with status 1.
//
// A message of several lines keeps them apart; `units` names the reports (by unit number)
// that get the lines too, as far as they are open when main writes them.

#include <stdexcept>
#include <string>
#include <vector>

namespace yorn {

class RunStop : public std::runtime_error {
public:
    explicit RunStop(const std::string& message) : std::runtime_error(message), lines_{message} {}
    RunStop(std::vector<std::string> lines, std::vector<int> units = {})
        : std::runtime_error(joined(lines)), lines_(std::move(lines)), units_(std::move(units)) {}

    const std::vector<std::string>& lines() const { return lines_; }
    const std::vector<int>& units() const { return units_; }

private:
    static std::string joined(const std::vector<std::string>& lines) {
        std::string s;
        for (const auto& l : lines) s += (s.empty() ? "" : "\n") + l;
        return s;
    }
    std::vector<std::string> lines_;
    std::vector<int> units_;
};

}  // namespace yorn
