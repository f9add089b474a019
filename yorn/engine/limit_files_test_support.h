/*
 * Gives each test an engine state with one channel or node in each group and a scratch folder of
 * its own. SetUp points the run's file paths there and copies in default fixtures; a test then
 * replaces, writes or removes files, runs a step and examines the console or the stop's lines.
 */
#pragma once
// Test fixture: the power and channel-limit files of a run in a scratch folder, with the
// channel groups of f03.dat filled in by hand (power channel 5, irrigation node 7, diversion
// 8, supply 9, loss 10, min-max 11 on a two-segment structure, master control 12, node 1).

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "yorn/engine/state.h"
#include "yorn/engine/unit_numbers.h"
#include "yorn/io/run_stop.h"

namespace yorn::testing {

class LimitFiles : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "yorn_limits_XXXXXX").string();
        // mkdtemp writes the folder's real name over the X's, so it needs the string's own buffer,
        // and dir is taken afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        // File numbers start at 1 but comfiles at 0, hence k - 1. File 14 gets a path but no
        // fixture, so it is absent until a test supplies it.
        for (int k = 7; k <= 14; ++k) state.comfiles[k - 1].path = (dir / name(k)).string();
        for (int k = 7; k <= 13; ++k) use(k, numbered("f", k));

        // Makes a one-entry list; entry 0 is unused because the engine counts from 1.
        auto list = [](Array1<int>& a, int value) { a = Array1<int>(2); a[1] = value; };
        state.com05.count = 1;
        list(state.com05.channel, 5);
        state.com06.count = 1;
        list(state.com06.node, 7);
        state.com07.count = 1;
        list(state.com07.channel, 8);
        list(state.com07.type, 0);
        state.com08.minimumCount = 1;
        list(state.com08.minimum, 9);
        state.com08.lossCount = 1;
        list(state.com08.loss, 10);
        state.com09.count = 1;
        list(state.com09.channel, 11);
        Com04& c = state.com04;
        c.lookup = Array1<int>(20);
        // The chain to the two segments is channel 11, internal channel 1, penalty structure 3,
        // segment count 2.
        c.lookup[11] = 1;
        list(c.penalty, 3);
        c.segmentCount = Array1<int>(4);
        c.segmentCount[3] = 2;
        state.com11.masterCount = 1;
        list(state.com11.master, 12);
        state.com11.masterType = Array1<char>(2);
        state.com11.masterType[1] = 'W';
        state.com03.nodeCount = 1;
        state.com03.nodeLookup = Array1<int>(10);
        state.com03.nodeLookup[1] = 1;
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // Pads to two digits: 7 gives f07.dat and 12 gives f12.dat for the stem f.
    static std::string numbered(std::string stem, int k) {
        if (k < 10) stem += '0';
        stem += std::to_string(k);
        stem += ".dat";
        return stem;
    }
    static std::string name(int k) { return numbered("A1Af", k); }
    // File k of the run from a fixture of testdata/engine/network/limits.
    void use(int k, const std::string& fixture) {
        // Overwriting is needed because SetUp has already placed a default file under the same
        // name.
        std::filesystem::copy_file(std::filesystem::path(TESTDATA_DIR) / "engine/network/limits" / fixture,
                                   dir / name(k), std::filesystem::copy_options::overwrite_existing);
    }
    // Replaces the whole file. Binary mode keeps the line ends exactly as the test wrote them.
    void write(int k, const std::string& text) { std::ofstream(dir / name(k), std::ios::binary) << text; }
    void remove(int k) { std::filesystem::remove(dir / name(k)); }

    std::vector<std::string> consoleLines() const {
        std::vector<std::string> lines;
        std::istringstream in(console.str());
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    // Compares whole lines, leading blanks included; part of a line does not match.
    bool saw(const std::string& line) const {
        for (const auto& l : consoleLines())
            if (l == line) return true;
        return false;
    }
    // The stop's lines when `step` stops the run, else a failure.
    template <class Step>
    std::vector<std::string> stopOf(Step step) {
        try {
            step(state);
        } catch (const RunStop& stop) {
            // What the console showed comes first and the stop's own lines follow, so a test can
            // check both in one list.
            std::vector<std::string> all = consoleLines();
            all.insert(all.end(), stop.lines().begin(), stop.lines().end());
            return all;
        }
        ADD_FAILURE() << "the run went on";
        return {};
    }

    std::filesystem::path dir;
    std::istringstream consoleIn;
    std::ostringstream console;
    // The state is built on the two streams, so they must stay declared before it: members are
    // constructed in this order and destroyed in reverse.
    EngineState state{consoleIn, console};
};

}  // namespace yorn::testing
