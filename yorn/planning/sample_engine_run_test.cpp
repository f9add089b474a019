// The shipped sample basin (examples/engine-run) run as the yorn program runs it.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "yorn/engine/main_program.h"
#include "yorn/engine/state.h"
#include "yorn/planning/planning.h"

namespace yorn {
namespace {

namespace fs = std::filesystem;

struct RunResult {
    int status = -1;
    std::string console;
    std::map<std::string, std::string> outputs;  // every file under out/, by name
};

std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class SampleEngineRunTest : public ::testing::Test {
protected:
    void SetUp() override { saved_ = fs::current_path(); }
    void TearDown() override {
        fs::current_path(saved_);
        for (const fs::path& d : folders_) fs::remove_all(d);
    }

    // A fresh copy of the shipped folder, a fresh engine state, one run.
    RunResult runCopy() {
        std::string pattern = (fs::temp_directory_path() / "yorn_sample_XXXXXX").string();
        EXPECT_NE(mkdtemp(pattern.data()), nullptr);
        const fs::path work = pattern;
        folders_.push_back(work);
        fs::copy(fs::path(SOURCE_DIR) / "examples" / "engine-run", work, fs::copy_options::recursive);
        fs::current_path(work);

        std::ostringstream console;
        std::istringstream consoleIn;
        RunResult r;
        {
            EngineState state{consoleIn, console};
            installPlanning(state);
            r.status = yornMain(state);
        }
        fs::current_path(saved_);
        r.console = console.str();
        for (const auto& e : fs::directory_iterator(work / "out"))
            if (e.is_regular_file()) r.outputs[e.path().filename().string()] = slurp(e.path());
        return r;
    }

private:
    fs::path saved_;
    std::vector<fs::path> folders_;
};

TEST_F(SampleEngineRunTest, RunsTwoPlanningYearsToTheNormalEnd) {
    const RunResult r = runCopy();
    ASSERT_EQ(r.status, 0) << r.console;
    const std::vector<std::string> lines = linesOf(r.console);
    ASSERT_GE(lines.size(), 3u);
    const std::size_t n = lines.size();
    EXPECT_EQ(lines[n - 3], " SIMULATION COMPLETE");
    EXPECT_NE(lines[n - 2].find("ROUTINE EXIT"), std::string::npos) << lines[n - 2];
    EXPECT_EQ(lines[n - 1], " Thank You for using Yorn - Nadri !!!  Please Call Again ");

    // One month line per month of the two planning years, October 2001 to September 2003.
    const auto months = std::count_if(lines.begin(), lines.end(),
                                      [](const std::string& l) { return l.find(" ITERATION =") == 0; });
    EXPECT_EQ(months, 24);
    EXPECT_NE(r.console.find(" ITERATION =  24  MONTH =    9"), std::string::npos);
    EXPECT_NE(r.console.find(" HYDRO SEQ # =   1  PLANNING YEAR =  2003"), std::string::npos);
    EXPECT_EQ(r.console.find("ERROR"), std::string::npos);
    // The only series the sample leaves out are the afforestation, irrigation and urban ones.
    for (const std::string& l : lines) {
        if (l.find("CANNOT FIND") == std::string::npos) continue;
        EXPECT_TRUE(l.ends_with(".AFF") || l.ends_with(".IRR") || l.ends_with(".URB")) << l;
    }

    for (const char* name : {"T1Adat.out", "T1Adbg.out", "T1Asum.out"}) EXPECT_TRUE(r.outputs.count(name)) << name;
}

TEST_F(SampleEngineRunTest, TwoRunsGiveTheSameBytes) {
    const RunResult first = runCopy();
    const RunResult second = runCopy();
    ASSERT_EQ(first.status, 0);
    ASSERT_EQ(second.status, 0);
    EXPECT_EQ(first.console, second.console);
    ASSERT_EQ(first.outputs.size(), second.outputs.size());
    for (const auto& [name, bytes] : first.outputs) {
        ASSERT_TRUE(second.outputs.count(name)) << name;
        EXPECT_EQ(bytes, second.outputs.at(name)) << name;
    }
    EXPECT_FALSE(first.outputs.at("T1Adat.out").empty());
}

}  // namespace
}  // namespace yorn
