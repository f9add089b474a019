/*
 * Writes a small three-node model to a test folder and checks the resulting text, the files left
 * in the folder and the model's flags. The fixture builds a new model and folder for each test; a
 * test then alters a few fields, calls WriteInputFile directly or through written(), and reads the
 * file back. Some checks compare the whole file or single lines, while the failure cases check
 * that existing content and the modified flag survive.
 */
#include "vorta/model/scenario_file_writer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "vorta/model/mini3_fixture.h"
#include "vorta/model/model.h"
#include "vorta/platform/io_error.h"
#include "vorta/platform/test_files.h"
#include "vorta/platform/test_folder.h"

namespace vorta {
namespace {

namespace fs = std::filesystem;
using testing::readText;
using testing::splitLines;

class ScenarioFileWriter : public ::testing::Test {
protected:
    void SetUp() override {
        testing::buildMini3(m_);
        m_.InputFilePath = (dir_ / "input.txt").string();
    }

    std::string written() {
        WriteInputFile(m_);
        return readText(dir_ / "input.txt");
    }
    // Directory order is unspecified, but the tests expect one name or none, so no sorting is
    // needed. A leftover temporary file would show up as an extra name.
    std::vector<std::string> files() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename().string());
        return names;
    }

    TestFolder folder_{"writer"};
    // Bound to folder_.path(), so it must stay declared after folder_; members are initialised in
    // declaration order.
    const fs::path& dir_ = folder_.path();
    Model m_;
};

TEST_F(ScenarioFileWriter, Mini3MatchesTheCommittedFile) {
    // The later call to written() also covers replacing a file that already exists.
    const std::string text = written();
    EXPECT_EQ(text, readText(fs::path(TESTDATA_DIR) / "scenarios/mini3/input.txt"));
    EXPECT_EQ(text.find('\r'), std::string::npos);
    EXPECT_EQ(text.back(), '\n');
    // Same model, same bytes.
    EXPECT_EQ(written(), text);
}

// Lines derived by hand from the layout, independent of the committed file.
TEST_F(ScenarioFileWriter, Mini3HandDerivedLines) {
    const std::vector<std::string> l = splitLines(written());
    // The total is 19 lines up to the end of the channel table, 22 for hydrology, dams, diffuse
    // and yield distribution, 15 for the factors, 10 for the return period and evaporation tables,
    // 2 for the empty release table and 3 for supply. It is asserted because the lines are indexed
    // below.
    ASSERT_EQ(l.size(), 71u);
    const struct {
        std::size_t line;
        const char* text;
    } cases[] = {
        {1, "Mini three-node scenario"},
        {5, "1920  1922"},
        {6, "   3"},
        {8, "   1      0     0     0     0     0     0     0     0     4     5     0     0     0     0     0     1"
            "    Dam A"},
        {11, ""},
        {12, "   5"},
        {14, "   1       10000.000   1.000         0.00            0  SPL     "},
        {17, "   4       10000.000   1.000         0.00            0  RUR     rur4.txt"},
        {18, "   5       10000.000  12.000         0.00            0  YLD     "},
        {19, ""},
        {21, "   1  DAMA        1.0000     600  R001          1400  E01    Dam A"},
        {27, "   1     100.00                10.00                    5.00    0.70  Dam A"},
        {28, "   2       0.00                 0.00                    0.00    0.00  Weir B"},
        {33, "   1  0.000 0.000 0.000 0.000       1.000 1.000 1.000 1.000"},
        {38, "   1   1.000   1.000   1.000   1.000   1.000   1.000   1.000   1.000   1.000   1.000   1.000"
             "   1.000  100.0"},
        {42, "Rural (direct)          1.000"},
        {55, "Urban runoff            1.000"},
        {58, "     1   0.000   0.000   0.000   0.000   0.000   0.000   0.000   0.000"},
        {63, "   1  100.00  100.00  100.00  100.00  100.00  100.00  100.00  100.00  100.00  100.00  100.00"
             "  100.00"},
        {67, "Ops channel   Supplying Channels"},
        {68, ""},
        {70, "     4     1            1    1    1  100        0    0    0    0        0    0    0    0        0"
             "    0    0    0        0    0    0    0"},
    };
    // The table numbers lines from 1, as an editor shows them, while the vector starts at 0.
    for (const auto& c : cases) EXPECT_EQ(l[c.line - 1], c.text) << "line " << c.line;
}

TEST_F(ScenarioFileWriter, CountAsHeldAndTouchingNumbersKeptApart) {
    m_.ChannelCount = 7;
    m_.ChannelScenario[5] = 1000.0;
    // Both values take exactly 8 characters, so each needs the added blank: 4 for the node number
    // plus 9 and 9 gives the 22 characters compared below.
    m_.NodeYieldDistr[2][1] = 1000.0;
    m_.NodeYieldDistr[2][2] = -100.5;
    const std::vector<std::string> l = splitLines(written());
    EXPECT_EQ(l[11], "   7");
    EXPECT_EQ(l[17].substr(0, 29), "   5       10000.000 1000.000");
    EXPECT_EQ(l[38].substr(0, 22), "   2 1000.000 -100.500");
}

TEST_F(ScenarioFileWriter, GapsGetNoChannelLine) {
    m_.MaxChannelNo = 6;
    // Called after the highest number is raised to 6, and before channel 3 is cleared.
    Initialisedatastructure2(m_, 6);
    m_.ChannelRecord[3][1] = 0;  // channel 3 removed; channel 6 never had a record
    const std::vector<std::string> l = splitLines(written());
    // The count stays 5 although only channels 1, 2, 4 and 5 get rows. Those rows take indices 13
    // to 16, which puts the closing empty line at 17.
    EXPECT_EQ(l[11], "   5");
    EXPECT_EQ(l[14].substr(0, 4), "   2");
    EXPECT_EQ(l[15].substr(0, 4), "   4");
    EXPECT_EQ(l[17], "");
}

TEST_F(ScenarioFileWriter, ReleaseChannelsAndAlluvium) {
    m_.ReleaseChannelCount = 1;
    m_.ReleaseChannels[1] = 4;
    m_.ReleaseSupplyChannels[1][1] = 5;
    // Setting the first and the last slot shows that the eighteen between them are written as
    // zeros and that the row does not stop early.
    m_.ReleaseSupplyChannels[1][20] = 3;
    m_.AlluviumOption = true;
    m_.AlluviumVolume[2] = 12.5;
    m_.AlluviumPorosity[2] = 0.25;
    m_.AlluviumSFactor[2] = 0.125;
    const std::vector<std::string> l = splitLines(written());
    // One line comes from the release row and six from the alluvium block: its empty line, title,
    // header and three nodes.
    ASSERT_EQ(l.size(), 71u + 1 + 6);
    std::string release = "     4     5";
    for (int s = 2; s <= 19; ++s) release += "     0";
    release += "     3";
    EXPECT_EQ(l[67], release);
    EXPECT_EQ(l[68], "");
    EXPECT_EQ(l[72], "");
    EXPECT_EQ(l[73], "Groundwater alluvium model");
    EXPECT_EQ(l[74], "Node   Volume of alluvium  Porosity  S-Factor");
    // Volume fills 8 columns, 7 blanks follow, then porosity in 8, so 11 blanks separate 12.50
    // from 0.25.
    EXPECT_EQ(l[76], "     2   12.50           0.25     0.125");
    EXPECT_EQ(l[77], "     3    0.00           0.00     0.000");
}

TEST_F(ScenarioFileWriter, SuccessSetsTheFlags) {
    // Both flags start opposite to the expected result, so the test fails if either is left alone.
    m_.ScenarioModified = true;
    m_.InputFileWritten = false;
    WriteInputFile(m_);
    EXPECT_TRUE(m_.InputFileWritten);
    EXPECT_FALSE(m_.ScenarioModified);
    EXPECT_EQ(files(), std::vector<std::string>{"input.txt"});
}

TEST_F(ScenarioFileWriter, FailedWriteLeavesTheOldFile) {
    {
        // The unnamed stream is destroyed at the end of the statement, so the old text is closed
        // on disk before the write begins.
        std::ofstream(dir_ / "input.txt", std::ios::binary) << "old scenario\n";
    }
    m_.ScenarioModified = true;
    std::vector<int> seen;
    auto failIn12 = [&](int section) {
        seen.push_back(section);
        if (section == 12) throw std::runtime_error("disk full");
    };
    EXPECT_THROW(WriteInputFile(m_, failIn12), std::runtime_error);
    // Section 12 must be the last entry: the exception stops the run, and no later section is
    // attempted.
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(readText(dir_ / "input.txt"), "old scenario\n");
    EXPECT_EQ(files(), std::vector<std::string>{"input.txt"});
    EXPECT_TRUE(m_.ScenarioModified);
    EXPECT_FALSE(m_.InputFileWritten);
}

TEST_F(ScenarioFileWriter, MissingFolderIsAnError) {
    m_.InputFilePath = (dir_ / "no such folder" / "input.txt").string();
    m_.ScenarioModified = true;
    EXPECT_THROW(WriteInputFile(m_), IoError);
    EXPECT_TRUE(m_.ScenarioModified);
    // The missing folder is not created, and nothing is left beside it.
    EXPECT_TRUE(files().empty());
}

TEST_F(ScenarioFileWriter, ScenarioThatDidNotReadIsNotWritten) {
    {
        std::ofstream(dir_ / "input.txt", std::ios::binary) << "half read\n";
    }
    m_.ScenarioReadFailed = true;
    m_.ScenarioModified = true;
    // A try block is used because the message is checked as well as the type. FAIL() ends the test
    // if nothing is thrown, and an exception of another type escapes the handler and fails it too.
    try {
        WriteInputFile(m_);
        FAIL() << "wrote a scenario that did not read";
    } catch (const ScenarioWriteError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "The scenario in " + m_.InputFilePath + " did not read completely and is not written back.");
    }
    // The refusal must leave the existing file unchanged and the model still marked as modified.
    EXPECT_EQ(readText(dir_ / "input.txt"), "half read\n");
    EXPECT_TRUE(m_.ScenarioModified);
}

}  // namespace
}  // namespace vorta
