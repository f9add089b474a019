/*
 * Checks how yorn.dat is read and how file names are built from its answers. The stop cases go
 * through the whole program and look at its return value, last console line and the files left
 * behind; the others call a single function on the fixture's state. Expected names use
 * backslashes, as they are stored before conversion to host paths.
 */
#include "yorn/engine/control_file.h"

#include "yorn/engine/engine_test_support.h"
#include "yorn/engine/fixed_text.h"

namespace yorn {
namespace {

using testing::EngineRunTest;

class ControlFileTest : public EngineRunTest {};

// The third case has only two lines, which must act like a blank third answer. The code ..\x is
// four characters long, so the five-column cut leaves it whole for the name check.
TEST_F(ControlFileTest, BlankAnswerStopsWithItsMessageAndCreatesNothing) {
    struct Case {
        std::string file;
        std::string message;
    } cases[] = {
        {"\nin\nout\n", " No code was specified."},
        {"A1A\n   \nout\n", " No input directory was specified."},
        {"A1A\nin\n", " No output directory was specified."},
        {"..\\x\nin\nout\n", " THE RUN CODE IS NOT A VALID FILE NAME: ..\\x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        console.str("");
        // A new state per case keeps units and names of the previous stopped run out of this one;
        // the console stream is shared, hence the clearing above.
        EngineState fresh(consoleIn, console);
        writeFile("yorn.dat", c.file);
        EXPECT_EQ(yornMain(fresh), 1);
        auto lines = consoleLines();
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back(), c.message);
        EXPECT_EQ(entries(), std::vector<std::string>{"yorn.dat"});
    }
}

TEST_F(ControlFileTest, MissingControlFileStops) {
    EXPECT_EQ(run(), 1);
    EXPECT_NE(consoleLines().back().find("Cannot open file"), std::string::npos);
    EXPECT_NE(consoleLines().back().find("yorn.dat"), std::string::npos);
}

// The lengths include the blanks at the end of each prompt, two of them in the output prompt.
TEST_F(ControlFileTest, PromptsAreFortyAndFiftyCharacters) {
    EXPECT_EQ(std::string(kRunCodePrompt).size(), 40u);
    EXPECT_EQ(std::string(kInputPrompt).size(), 50u);
    EXPECT_EQ(std::string(kOutputPrompt).size(), 50u);
}

// The folder has 41 characters and must come back whole, while trailing blanks and the carriage
// return are dropped.
TEST_F(ControlFileTest, AnswersLoseTrailingBlanksAndFoldersAreNotCut) {
    std::string longFolder = "data\\" + std::string(36, 'f');
    writeFile("yorn.dat", "A1A    \r\n" + longFolder + "  \r\nout\r\n");
    ControlAnswers a = readControlFile(state);
    EXPECT_EQ(a.runCode, "A1A");
    EXPECT_EQ(a.inputFolder, longFolder);
    EXPECT_EQ(a.outputFolder, "out");
}

TEST_F(ControlFileTest, RunCodeKeepsFiveColumns) {
    writeFile("yorn.dat", "ABCDEFG\nin\nout\n");
    EXPECT_EQ(readControlFile(state).runCode, "ABCDE");
}

TEST_F(ControlFileTest, PathTable) {
    buildFileNames(state, {"A1A", "in", "out"});
    struct Row {
        int slot;
        std::string path;
    } rows[] = {
        {0, "in\\A1Af01.dat"},  {1, "in\\A1Af02.dat"},  {13, "in\\A1Af14.dat"}, {14, "in\\A1Ahst.dat"},
        {15, "in\\A1Adam.dat"}, {22, "in\\A1Aret.dat"}, {23, "in\\TS.CMD"},     {25, "out\\A1Adat.out"},
        {26, "out\\A1Adbg.out"}, {27, "out\\A1Asum.out"}, {29, "out\\A1Autl.out"}, {30, "out\\A1Aplt.out"},
        {32, "out\\A1Apmp.out"}, {34, "out\\A1Adam.out"}, {35, "out\\A1Ahfl.out"}, {36, "out\\A1Apow.out"},
        {37, "out\\A1Ahyd.out"}, {24, ""},              {28, ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.slot);
        EXPECT_EQ(state.comfiles[r.slot].path, r.path);
        // A slot without a table entry keeps an empty text, not 45 blanks.
        EXPECT_EQ(state.comfiles[r.slot].text, r.path.empty() ? "" : fixedWidth(r.path, 45));
    }
    EXPECT_EQ(state.location.path, "out\\A1A");
    EXPECT_EQ(state.location.text, fixedWidth("out\\A1A", 45));
}

// 35 folder characters, the backslash, A1A and f01.dat make 46, one more than the text holds, so
// its last letter is lost.
TEST_F(ControlFileTest, LongFolderCutsTheTextButNotThePath) {
    std::string folder(35, 'i');
    buildFileNames(state, {"A1A", folder, "out"});
    EXPECT_EQ(state.comfiles[0].text, folder + "\\A1Af01.da");
    EXPECT_EQ(state.comfiles[0].path, folder + "\\A1Af01.dat");
}

TEST_F(ControlFileTest, ScratchFilesAnnouncedWithFortyCharacterNames) {
    openScratchFiles(state, {"A1A", "in", "out"});
    auto lines = consoleLines();
    const char* names[] = {"ANNALL", "CHNFLW", "PMPGWH", "ANNSUP", "SYSVOL", "SYSCST", "SUBMIN"};
    ASSERT_EQ(lines.size(), 7u);
    for (int k = 0; k < 7; ++k) {
        EXPECT_EQ(lines[k], std::string(" OPEN FILE ") + names[k] + " " +
                                fixedWidth(std::string("out\\") + names[k] + ".STA", 40));
        // Units run from 61 for ANNALL to 67 for SUBMIN, in the order of the names.
        ASSERT_TRUE(state.units.isOpen(61 + k));
        EXPECT_EQ(state.units.direct(61 + k).recordLength(), 1604);
    }
    // Closing the scratch units must leave nothing in the working folder.
    state.units.closeAll();
    EXPECT_EQ(entries(), std::vector<std::string>{});
}

}  // namespace
}  // namespace yorn
