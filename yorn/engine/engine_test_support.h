/*
 * Gives engine tests a scratch folder and a view of what a run wrote. EngineRunTest makes a new
 * temporary folder the current directory, so relative file names in a run resolve there, while
 * DbgStateTest leaves the directory alone and opens just the debug unit. Both build the engine
 * state on string streams that a test can read or fill. RecordingRoutines and findLine help to
 * check which routines were reached and in what order console lines came.
 */
#pragma once
// Test fixture: a fresh working folder for one engine run, the console captured.

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "yorn/engine/main_program.h"
#include "yorn/engine/state.h"
#include "yorn/engine/unit_numbers.h"

namespace yorn::testing {

// The current directory belongs to the whole process, so tests built on this fixture cannot run on
// parallel threads of one process.
class EngineRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = std::filesystem::current_path();
        std::string pattern = (std::filesystem::temp_directory_path() / "yorn_run_XXXXXX").string();
        // mkdtemp replaces the X characters in place, so it needs a writable buffer, and pattern
        // holds the real folder name afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        work_ = pattern;
        std::filesystem::current_path(work_);
    }
    void TearDown() override {
        // Leaves the folder before deleting it, so the process is not left in a directory that is
        // gone.
        std::filesystem::current_path(saved_);
        std::filesystem::remove_all(work_);
    }

    void writeFile(const std::string& name, const std::string& text) {
        std::filesystem::path p = work_ / name;
        // Lets name contain subfolders.
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
    }
    std::string readFile(const std::string& name) const {
        std::ifstream in(work_ / name, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    bool exists(const std::string& name) const { return std::filesystem::exists(work_ / name); }
    std::vector<std::string> consoleLines() const {
        std::vector<std::string> lines;
        std::istringstream in(console.str());
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    // Names in the working folder, sorted.
    std::vector<std::string> entries() const {
        std::vector<std::string> names;
        // Descends into subfolders and lists the folders themselves beside the files.
        for (const auto& e : std::filesystem::recursive_directory_iterator(work_))
            names.push_back(std::filesystem::relative(e.path(), work_).string());
        std::sort(names.begin(), names.end());
        return names;
    }
    int run() { return yornMain(state); }

    // The two streams must stay declared before state: members are constructed in declaration
    // order and state takes both.
    std::ostringstream console;
    std::istringstream consoleIn;
    EngineState state{consoleIn, console};
    std::filesystem::path work_;

private:
    std::filesystem::path saved_;
};

// An engine state with dbg.out open in a scratch folder of its own, at the given debug level.
class DbgStateTest : public ::testing::Test {
protected:
    explicit DbgStateTest(int debugLevel) : debugLevel_(debugLevel) {}
    void SetUp() override {
        // The process id and test name keep test processes that run side by side out of each
        // other's folder.
        dir = std::filesystem::temp_directory_path() /
              ("yorn_dbg_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
        s.units.openNew(unit::dbg, dir / "dbg.out");
        s.debug.level = debugLevel_;
    }
    void TearDown() override {
        // The units are closed first so that dbg.out is no longer open when its folder is removed.
        s.units.closeAll();
        std::filesystem::remove_all(dir);
    }
    std::string dbg() {
        // The file is read through a second stream while the unit stays open, so lines still in
        // the buffer would be missed without the flush.
        s.units.out(unit::dbg).flush();
        std::ifstream file(dir / "dbg.out");
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    std::filesystem::path dir;
    std::ostringstream console;
    std::istringstream in;
    EngineState s{in, console};

private:
    int debugLevel_;
};

// Records the name of every routine reached through the seam, but those in `ignored`.
class RecordingRoutines : public Routines {
public:
    explicit RecordingRoutines(std::set<std::string> ignoredNames = {}) : ignored(std::move(ignoredNames)) {}
    void entered(EngineState&, std::string_view name) override {
        // Names are kept in call order with repeats, so tests can check both sequence and count.
        if (!ignored.count(std::string(name))) calls.emplace_back(name);
    }
    long count(const std::string& name) const { return std::count(calls.begin(), calls.end(), name); }

    std::vector<std::string> calls;
    std::set<std::string> ignored;
};

// Position of the first console line equal to `line` at or after `from`, or -1.
inline int findLine(const std::vector<std::string>& lines, const std::string& line, int from = 0) {
    for (int i = from; i < static_cast<int>(lines.size()); ++i)
        if (lines[static_cast<std::size_t>(i)] == line) return i;
    return -1;
}

}  // namespace yorn::testing
