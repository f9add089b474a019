// The shipped sample basin (examples/engine-run) run as the yorn program runs it.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "yorn/engine/main_program.h"
#include "yorn/engine/state.h"
#include "yorn/engine/wall_clock.h"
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
            // The page headings carry the run's date and time: a fixed clock keeps runs alike.
            state.services.clock = std::make_shared<FixedClock>("20261231  ", "120000.000");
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

TEST_F(SampleEngineRunTest, SummaryFileClosesItsWaterBalanceAndMatchesItsGoldenCopy) {
    const RunResult r = runCopy();
    ASSERT_EQ(r.status, 0) << r.console;
    const std::string& sum = r.outputs.at("T1Asum.out");

    // Tables 1-5 of both dams, 3-5 of the junction, the summary channel, the pumping total:
    // each title line is two blanks, the title in 50 and, after 10 blanks, the name in 36.
    const auto trimmed = [](const std::string& t) { return t.substr(0, t.find_last_not_of(' ') + 1); };
    std::vector<std::string> tables;
    for (const std::string& l : linesOf(sum))
        if (l.size() == 98 && l.rfind("   ", 0) == 0) tables.push_back(trimmed(l.substr(2, 50)) + " / " + trimmed(l.substr(62)));
    const std::vector<std::string> expected = {
        " MONTH-END RESERVOIR VOLUME ( MCM ): / DAM A",
        " MONTH-END RESERVOIR ELEVATION ( M ): / DAM A",
        " NET BASIN RUNOFF INTO RES AREA( M3/S ): / DAM A",
        " RAINFALL ON RESERVOIR SURFACE AREA( M3/S ): / DAM A",
        " GROSS EVAPORATION LOSS FROM RESERVOIR ( M3/S ): / DAM A",
        " MONTH-END RESERVOIR VOLUME ( MCM ): / DAM B",
        " MONTH-END RESERVOIR ELEVATION ( M ): / DAM B",
        " NET BASIN RUNOFF INTO RES AREA( M3/S ): / DAM B",
        " RAINFALL ON RESERVOIR SURFACE AREA( M3/S ): / DAM B",
        " GROSS EVAPORATION LOSS FROM RESERVOIR ( M3/S ): / DAM B",
        " NET BASIN RUNOFF INTO RES AREA( M3/S ): / JUNCTION C",
        " RAINFALL ON RESERVOIR SURFACE AREA( M3/S ): / JUNCTION C",
        " GROSS EVAPORATION LOSS FROM RESERVOIR ( M3/S ): / JUNCTION C",
        " MONTHLY AVERAGE CHANNEL FLOW ( M3/S ): / OUTFLOW OF JUNCTION C",
        " MONTHLY PUMPING ENERGY ( GWH ): / TOTAL SYSTEM SUMMARY",
    };
    EXPECT_EQ(tables, expected);

    // One water-balance line per node and the system line, each balance 0 to three places
    // (a residue just below zero prints as -0.000).
    int balanceLines = 0;
    for (const std::string& l : linesOf(sum)) {
        const bool node = l.rfind(" DAM A ", 0) == 0 || l.rfind(" DAM B ", 0) == 0 || l.rfind(" JUNCTION C ", 0) == 0;
        if (!node && l.rfind(" TOTAL SYSTEM   ", 0) != 0) continue;
        ++balanceLines;
        ASSERT_GE(l.size(), 72u) << l;
        const std::string balance = l.substr(64, 8);
        EXPECT_TRUE(balance == "   0.000" || balance == "  -0.000") << l;
    }
    EXPECT_EQ(balanceLines, 4);

    std::ifstream golden(fs::path(TESTDATA_DIR) / "engine" / "T1A" / "T1Asum.out", std::ios::binary);
    std::stringstream g;
    g << golden.rdbuf();
    EXPECT_EQ(sum, g.str());
}

}  // namespace
}  // namespace yorn
