#pragma once
// Test fixture: a small planning network built in code, in a scratch working folder with the
// console captured. Reservoirs R1 and R2 (nodes 1 and 2, linear level-storage tables: level x 10
// million m3), junction 3; channels 1..10, each with three bounds; one demand centre on
// channel 5; one reclamation plant on channels 7 (plant), 8 (third) and 9 (fourth); four
// storage zones. The run starts in October 2001 and has three planning years.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "yorn/engine/fixed_text.h"
#include "yorn/engine/state.h"
#include "yorn/io/output_file.h"
#include "yorn/io/run_stop.h"

namespace yorn::testing {

namespace fs = std::filesystem;

// One line as a list-directed write lays it out.
inline std::string listLine(const OutList& items) {
    std::ostringstream text;
    {
        OutputFile out(text, "line");
        out.writeList(items);
    }
    std::string line = text.str();
    if (!line.empty() && line.back() == '\n') line.pop_back();
    return line;
}

inline std::string repeated(const std::string& piece, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += piece;
    return out;
}

class PlanningNetwork : public ::testing::Test {
protected:
    static constexpr int channels = 10;
    static constexpr int zones = 4;

    void SetUp() override {
        saved_ = fs::current_path();
        std::string pattern = (fs::temp_directory_path() / "yorn_phase_XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        fs::current_path(dir);

        Com03& n = state.com03;
        n.nodeCount = 3;
        n.reservoirCount = 2;
        n.nodeLookup = Array1<int>(10);
        n.name = Array1<std::string>(4);
        for (int k = 1; k <= 3; ++k) n.nodeLookup[k] = k;
        n.name[1] = fixedWidth("R1", 36);
        n.name[2] = fixedWidth("R2", 36);
        n.name[3] = fixedWidth("J3", 36);
        n.points = Array1<int>(4);
        n.elevation = Array2<double>(4, 16);
        n.volume = Array2<double>(4, 16);
        for (int r = 1; r <= 2; ++r) {
            n.points[r] = 2;
            n.elevation(r, 1) = 0.0;
            n.elevation(r, 2) = 10.0;
            n.volume(r, 1) = 0.0;
            n.volume(r, 2) = 100.0;
        }
        state.com17.level = Array1<double>(4);
        state.com17.initialLevel = Array1<double>(4);
        state.com17.initialLevel[1] = 6.0;
        state.com17.initialLevel[2] = 7.0;

        Com04& c = state.com04;
        c.channelCount = channels;
        c.lookup = Array1<int>(20);
        c.number = Array1<int>(channels + 1);
        c.penalty = Array1<int>(channels + 1);
        c.segmentCount = Array1<int>(2);
        c.segmentCount[1] = 3;
        for (int k = 1; k <= channels; ++k) {
            c.lookup[k] = k;
            c.number[k] = k;
            c.penalty[k] = 1;
        }
        state.com15.zoneCount = zones;
        state.com15.inService = Array1<int>(channels + 1);

        // Defined levels: 100 r + 10 z + month / 100, so every cell differs.
        state.cor15.defined = Array3<double>(4, 13, zones + 1);
        for (int r = 1; r <= 3; ++r)
            for (int m = 1; m <= 12; ++m)
                for (int z = 1; z <= zones; ++z) state.cor15.defined(r, m, z) = 100.0 * r + 10.0 * z + m / 100.0;
        state.cor15.working = state.cor15.defined;

        state.damsdi.count = 2;
        state.damsdi.dam = Array1<DamRecord>(3);
        dam(1, 1, 0, {2001, 10, 2100, 1});
        dam(2, 2, 0, {2002, 10, 2003, 4});

        state.demdsi.count = 1;
        state.demdsi.channel = Array1<int>(2);
        state.demdsi.channel[1] = 5;
        state.demdsi.costs = Array1<DemandCosts>(2);
        window(state.demdsi.costs[1], {2001, 1, 2100, 1});

        state.recdi.count = 1;
        state.recdi.plant = Array1<Reclamation>(2);
        Reclamation& rec = state.recdi.plant[1];
        rec.plant.channel = 7;
        rec.third = 8;
        rec.fourth = 9;
        window(rec.plant, {2002, 1, 2003, 1});

        state.genral.startYear = 2001;
        state.genral.planningYears = 3;
        state.date.startMonth = 10;
        state.opt = Opt{};
        state.deb1 = Deb1{};
        at(2001, 10);
    }
    void TearDown() override {
        state.units.closeAll();
        fs::current_path(saved_);
        fs::remove_all(dir);
    }

    struct Window {
        int y1, m1, y2, m2;
    };
    template <class R>
    static void window(R& r, Window w) {
        r.startYear = w.y1;
        r.startMonth = w.m1;
        r.endYear = w.y2;
        r.endMonth = w.m2;
    }
    void dam(int i, int node, int alternate, Window w) {
        DamRecord& d = state.damsdi.dam[i];
        d.node = node;
        d.alternate = alternate;
        window(d, w);
    }
    void at(int year, int month) {
        state.pdate.year = year;
        state.pdate.month = month;
        state.genral.calendarYear = year;
        state.time.calendarMonth = month;
    }

    void writeFile(const std::string& name, const std::vector<std::string>& lines) {
        std::ofstream out(dir / name);
        for (const auto& l : lines) out << l << '\n';
    }
    // A fixture file of testdata/engine/planning/PL copied into the working folder.
    void copyFixture(const std::string& name) { fs::copy(fs::path(TESTDATA_DIR) / "engine/planning/PL" / name, dir / name); }
    // Puts a file into a path slot of the control file's table.
    void slot(int n, const std::string& name) {
        const std::string path = (dir / name).string();
        state.comfiles[n] = FileSlot{path.substr(0, 45), path};
    }

    std::vector<std::string> consoleLines() const {
        std::vector<std::string> all;
        std::istringstream in(console.str());
        for (std::string l; std::getline(in, l);) all.push_back(l);
        return all;
    }
    std::vector<std::string> fileLines(const std::string& name) const {
        std::ifstream in(dir / name);
        std::vector<std::string> all;
        for (std::string l; std::getline(in, l);) all.push_back(l);
        return all;
    }
    // The lines of the stop that `f` ends in, or a failure when the run goes on.
    template <class F>
    std::vector<std::string> stopLines(F f) {
        try {
            f();
        } catch (const RunStop& stop) {
            return stop.lines();
        }
        ADD_FAILURE() << "the run went on";
        return {};
    }

    fs::path dir;
    std::istringstream consoleIn;
    std::ostringstream console;
    EngineState state{consoleIn, console};

private:
    fs::path saved_;
};

}  // namespace yorn::testing
