#pragma once
// The control file yorn.dat and the run's file names built from it.

#include <filesystem>
#include <string>

namespace yorn {

struct EngineState;

struct ControlAnswers {
    std::string runCode;       // without trailing blanks, at most 5 characters
    std::string inputFolder;   // the whole line without trailing blanks
    std::string outputFolder;
};

inline constexpr const char* kRunCodePrompt = " Enter a unique run code ( e.g. A1A ) ? ";
inline constexpr const char* kInputPrompt = " Enter INPUT directory path (e.g. C:\\YORN\\DATA) ? ";
inline constexpr const char* kOutputPrompt = " Enter OUTPUT directory path (e.g. C:\\RESULTS) ?  ";

// Asks the three questions on the console and answers them from yorn.dat in the working
// folder; stops the run on a blank answer or a run code that is not a plain name.
ControlAnswers readControlFile(EngineState& s);

// location and the comfiles slots.
void buildFileNames(EngineState& s, const ControlAnswers& answers);

// The seven statistics scratch files, each announced on the console.
void openScratchFiles(EngineState& s, const ControlAnswers& answers);

// The host file of a comfiles slot.
std::filesystem::path hostPath(const EngineState& s, int slot);

}  // namespace yorn
