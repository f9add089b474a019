#pragma once
// A planning input file on unit 15, open while the reader holds it: list-directed reads, each
// starting on a new line; a short or bad read ends the run with the file's own message.

#include <filesystem>
#include <string>
#include <vector>

#include "yorn/io/items.h"

namespace yorn {

struct EngineState;
class InputFile;

inline constexpr int planningUnit = 15;

class PlanningInput {
public:
    PlanningInput(EngineState& s, const std::filesystem::path& hostPath);
    ~PlanningInput();
    PlanningInput(const PlanningInput&) = delete;
    PlanningInput& operator=(const PlanningInput&) = delete;

    void read(const InList& items);
    int readInt();
    // One read of n reals.
    std::vector<double> readReals(int n);

private:
    EngineState& s_;
    InputFile& f_;
};

// A file that dam.dat names: taken as written (trailing blanks dropped), relative to the
// working folder.
std::filesystem::path listedFile(const std::string& name);

}  // namespace yorn
