#pragma once
// The scenario file input.txt: fifteen fixed-column sections rewritten whole from the model.

#include <functional>
#include <stdexcept>

namespace vorta {

struct Model;

// Raised instead of writing when the scenario did not read completely; failures while the
// file is written come as IoError. The command boundary shows the text.
class ScenarioWriteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Called before each section 1..15 is written; a test throws from it to fail a write midway.
using SectionHook = std::function<void(int section)>;

// Rewrites InputFilePath from the model, through a temporary file in the scenario folder
// that is renamed over the old one, so a failure leaves the old file as it was.
// On success sets InputFileWritten and clears ScenarioModified.
void WriteInputFile(Model& m, const SectionHook& beforeSection = {});

}  // namespace vorta
