/*
 * Turns the three lines of yorn.dat into the names of the run's files. readControlFile must come
 * first, since its checked answers feed both buildFileNames, which fills the comfiles slots, and
 * openScratchFiles, which opens the statistics units. A name is kept in two forms, a fixed-width
 * text and a full path, and hostPath uses the full one.
 */
#include "yorn/engine/control_file.h"

#include <array>

#include "common/paths.h"
#include "yorn/engine/fixed_text.h"
#include "yorn/engine/state.h"
#include "yorn/engine/unit_numbers.h"
#include "yorn/io/run_stop.h"

namespace yorn {

namespace {

enum class Folder { Input, Output };

// withCode is false for a name that does not carry the run code, such as TS.CMD.
struct PathEntry {
    int slot;
    Folder folder;
    bool withCode;
    const char* name;
};

// The slot is stored with each entry because the numbering has gaps: 24, 28, 31 and 33 have no
// entry and buildFileNames leaves them untouched.
constexpr std::array<PathEntry, 34> kPathTable{{
    {0, Folder::Input, true, "f01.dat"},   {1, Folder::Input, true, "f02.dat"},
    {2, Folder::Input, true, "f03.dat"},   {3, Folder::Input, true, "f04.dat"},
    {4, Folder::Input, true, "f05.dat"},   {5, Folder::Input, true, "f06.dat"},
    {6, Folder::Input, true, "f07.dat"},   {7, Folder::Input, true, "f08.dat"},
    {8, Folder::Input, true, "f09.dat"},   {9, Folder::Input, true, "f10.dat"},
    {10, Folder::Input, true, "f11.dat"},  {11, Folder::Input, true, "f12.dat"},
    {12, Folder::Input, true, "f13.dat"},  {13, Folder::Input, true, "f14.dat"},
    {14, Folder::Input, true, "hst.dat"},  {15, Folder::Input, true, "dam.dat"},
    {16, Folder::Input, true, "pmp.dat"},  {17, Folder::Input, true, "pur.dat"},
    {18, Folder::Input, true, "rec.dat"},  {19, Folder::Input, true, "dbf.dat"},
    {20, Folder::Input, true, "tar.dat"},  {21, Folder::Input, true, "gth.dat"},
    {22, Folder::Input, true, "ret.dat"},  {23, Folder::Input, false, "TS.CMD"},
    {25, Folder::Output, true, "dat.out"}, {26, Folder::Output, true, "dbg.out"},
    {27, Folder::Output, true, "sum.out"}, {29, Folder::Output, true, "utl.out"},
    {30, Folder::Output, true, "plt.out"}, {32, Folder::Output, true, "pmp.out"},
    {34, Folder::Output, true, "dam.out"}, {35, Folder::Output, true, "hfl.out"},
    {36, Folder::Output, true, "pow.out"}, {37, Folder::Output, true, "hyd.out"},
}};

// The order matters: a name's position is added to unit::scratchFirst to give its unit number.
constexpr std::array<const char*, 7> kScratchNames{"ANNALL", "CHNFLW", "PMPGWH", "ANNSUP",
                                                   "SYSVOL", "SYSCST", "SUBMIN"};

constexpr int kScratchRecordLength = 1604;

// The text is padded or cut to 45 characters, while the path keeps its full length.
FileSlot slotFor(const std::string& path) { return FileSlot{fixedWidth(path, 45), path}; }

// One line of the control file; a missing line reads as blanks.
std::string answerLine(InputFile& in) {
    std::string line;
    // The blank result is caught later by the checks in readControlFile, so a short file stops the
    // run with the message for the first unanswered question.
    if (!in.readLine(line).ok()) return {};
    return line;
}

}  // namespace

ControlAnswers readControlFile(EngineState& s) {
    InputFile& in = s.units.openOld(unit::runFile, common::toHost("yorn.dat"));
    OutputFile& out = s.units.console();
    auto blankLines = [&](int n) {
        for (int k = 0; k < n; ++k) out.writeLine("   ");
    };

    blankLines(3);
    out.prompt(kRunCodePrompt);
    // Cutting to five columns happens before the blank check, so ABCDEFG becomes ABCDE, and text
    // that starts after column five counts as no code.
    std::string code = fixedWidth(answerLine(in), 5);
    blankLines(2);
    out.prompt(kInputPrompt);
    std::string input = answerLine(in);
    blankLines(2);
    out.prompt(kOutputPrompt);
    std::string output = answerLine(in);
    blankLines(2);
    // Closed before the checks below, so a stop on a bad answer does not leave the unit open.
    s.units.close(unit::runFile);

    // All three questions have been shown by now; with several blank answers only the first one is
    // reported.
    if (isBlank(code)) throw RunStop(" No code was specified.");
    if (isBlank(input)) throw RunStop(" No input directory was specified.");
    if (isBlank(output)) throw RunStop(" No output directory was specified.");

    ControlAnswers answers{trimRight(code), trimRight(input), trimRight(output)};
    // The run code becomes part of every file name, so it must be a plain name.
    if (!common::isSafeName(answers.runCode))
        throw RunStop(" THE RUN CODE IS NOT A VALID FILE NAME: " + answers.runCode);
    return answers;
}

void buildFileNames(EngineState& s, const ControlAnswers& a) {
    FileSlot prefix = slotFor(a.outputFolder + "\\" + a.runCode);
    s.location.text = prefix.text;
    s.location.path = prefix.path;
    for (const PathEntry& e : kPathTable) {
        const std::string& folder = e.folder == Folder::Input ? a.inputFolder : a.outputFolder;
        // With folder in and code A1A, slot 0 becomes in\A1Af01.dat and slot 23 becomes in\TS.CMD.
        s.comfiles[e.slot] = slotFor(folder + "\\" + (e.withCode ? a.runCode : "") + e.name);
    }
}

void openScratchFiles(EngineState& s, const ControlAnswers& a) {
    for (int k = 0; k < static_cast<int>(kScratchNames.size()); ++k) {
        const char* name = kScratchNames[static_cast<std::size_t>(k)];
        // The name is padded or cut to 40 characters, and this same form is both announced and
        // passed to openScratch.
        std::string display = fixedWidth(a.outputFolder + "\\" + name + ".STA", 40);
        s.units.console().writeLine(std::string(" OPEN FILE ") + name + " " + display);
        s.units.openScratch(unit::scratchFirst + k, kScratchRecordLength, display);
    }
}

// Uses the path because the 45-character text may have lost the end of a long name.
std::filesystem::path hostPath(const EngineState& s, int slot) { return common::toHost(s.comfiles[slot].path); }

}  // namespace yorn
