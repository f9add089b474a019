/*
 * Runs anhist on a one-node network with one gauge in a scratch folder and checks console lines,
 * loaded months and stop messages. The fixture copies the parameter and streamflow files; a test
 * adds further series files before its first anhist call, since that call reads them and loads no
 * year. Later calls load one year each after hydrologySequenceStart. Streamflow values encode
 * their origin, position x 100 + month, so a loaded number shows which year and month it came
 * from.
 */
#include "yorn/engine/historic_hydrology.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "yorn/engine/engine_test_support.h"
#include "yorn/engine/fixed_text.h"
#include "yorn/engine/inflows.h"
#include "yorn/io/run_stop.h"

namespace yorn {
namespace {

namespace fs = std::filesystem;
using testing::findLine;

// Holds one node that draws on gauge 1, with .INC as its sole series file, so the tests choose
// which other series exist.
class HistoricHydrology : public testing::EngineRunTest {
protected:
    void SetUp() override {
        EngineRunTest::SetUp();
        const fs::path hydro = fs::path(TESTDATA_DIR) / "engine/hydro";
        for (const char* name : {"PARAM.DAT", "GAUGE1.INC"}) fs::copy_file(hydro / name, work_ / name);
        state.parm.file = fixedWidth("PARAM.DAT", 40);
        state.parm.planningYears = 2;
        state.com03.nodeCount = 1;
        state.stochi.gauge = Array1<int>(2);
        state.stochi.gauge[1] = 1;
        state.debug.level = -3;
    }
    void variant(const char* folder, const char* name) {
        fs::copy_file(fs::path(TESTDATA_DIR) / "engine/hydro" / folder / name, work_ / name);
    }
    // January streamflow of the year loaded last: its record position x 100 + 1.
    int loadedPosition() const { return static_cast<int>(state.stoq.loaded.inc(1, 1)) / 100; }
    // Restarts the sequence, then records the position each anhist call loads, so the caller must
    // already have made the initialising call.
    std::vector<int> sequence(int number, int draws) {
        hydrologySequenceStart(state);
        std::vector<int> positions;
        for (int k = 0; k < draws; ++k) {
            anhist(state, 1, number);
            positions.push_back(loadedPosition());
        }
        return positions;
    }
    // Gives the stop's lines, or an empty list when nothing stops, so a missing stop shows up as a
    // failed comparison.
    std::vector<std::string> stopLines() {
        try {
            anhist(state, 1, 0);
        } catch (const RunStop& stop) {
            return stop.lines();
        }
        return {};
    }
};

TEST_F(HistoricHydrology, ConsoleLinesOfTheFirstCall) {
    anhist(state, 1, 0);
    const auto lines = consoleLines();
    const std::string name = fixedWidth("GAUGE1 first gauge", 40);
    int at = findLine(lines, " HISTORIC DATA FOR GAUGE " + name);
    // The next line indexes past the found one, so a miss must end the test here.
    ASSERT_NE(at, -1) << console.str();
    EXPECT_EQ(lines[static_cast<std::size_t>(at) + 1], " BASED ON            3 YEARS ");
    at = findLine(lines, "READ FILE GAUGE1.INC           2");
    EXPECT_NE(at, -1) << console.str();
    for (const char* kind : {"RAN", "AFF", "IRR", "URB"})
        EXPECT_NE(findLine(lines, std::string(" CANNOT FIND FILE - GAUGE1.") + kind), -1) << kind;
    EXPECT_EQ(state.parm.commonYears, 3);
    // Nothing is loaded by the initialisation call.
    EXPECT_EQ(state.stoq.loaded.inc(1, 1), 0.0);
}

TEST_F(HistoricHydrology, EachSequenceStartsAtItsOwnYearAndWraps) {
    anhist(state, 1, 0);
    // With three years, sequence 2 runs 2, 3 and back to 1; sequence 5 starts at 2, one whole
    // cycle after sequence 2.
    EXPECT_EQ(sequence(1, 3), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(sequence(2, 3), (std::vector<int>{2, 3, 1}));
    EXPECT_EQ(sequence(5, 1), (std::vector<int>{2}));
    // Months are held January first, as the files give them.
    EXPECT_EQ(state.stoq.loaded.inc(1, 12), 212.0);
}

TEST_F(HistoricHydrology, GrowthFactorsScaleStreamflow) {
    class Growth : public PlanningServices {
    public:
        double gaugeFactor(const EngineState&, int, int series) const override { return series == 1 ? 2.0 : 1.0; }
    };
    state.services.planning = std::make_shared<Growth>();
    anhist(state, 1, 0);
    sequence(1, 1);
    // January of position 1 is 101 in the file, and the factor of 2 for series 1 makes it 202.
    EXPECT_EQ(state.stoq.loaded.inc(1, 1), 202.0);
}

// Three years in .INC against two in .AFF end the run; the 4 in the message is the kind number of
// .AFF.
TEST_F(HistoricHydrology, ShortAfforestationStops) {
    variant("short-aff", "GAUGE1.AFF");
    const auto lines = stopLines();
    EXPECT_EQ(lines, (std::vector<std::string>{"", " GAUGE =   1  DOES NOT MATCH IN YEARS",
                                               " NHYBASE =   3  NYR =   2  FILE # =   4", ""}));
}

TEST_F(HistoricHydrology, ShortUrbanRunoffOnlyWarns) {
    variant("short-urb", "GAUGE1.URB");
    anhist(state, 1, 0);
    EXPECT_NE(findLine(consoleLines(), " NHYBASE =   3  NYR =   2  FILE # =   6"), -1) << console.str();
    // Three draws of sequence 1 are needed to reach position 3, the year the two-year file lacks.
    sequence(1, 3);
    EXPECT_EQ(state.stoq.loaded.urb(1, 1), 0.0);  // beyond the file's years
}

TEST_F(HistoricHydrology, DifferentFirstYearStops) {
    variant("first-1999", "GAUGE1.RAN");
    const auto lines = stopLines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1], " FIRST YEAR IN " + fixedWidth("GAUGE1.RAN", 40) + " IS DIFFERENT FROM");
    EXPECT_EQ(lines[2], " FIRST YEAR IN " + fixedWidth("GAUGE1.INC", 40));
}

TEST_F(HistoricHydrology, ThroughTheProgramAStopExitsWithOne) {
    variant("short-aff", "GAUGE1.AFF");
    EXPECT_THROW(anhist(state, 1, 0), RunStop);
}

TEST_F(HistoricHydrology, SpecifiedDemandFiles) {
    state.sds01.count = 1;
    state.sds01.file = Array1<std::string>(2);
    state.sds01.file[1] = fixedWidth("DEMAND.DAT", 50);
    const auto lines = stopLines();
    EXPECT_EQ(lines, (std::vector<std::string>{" CANNOT FIND SPECIFIED DEMAND FILE - DEMAND.DAT"}));

    fs::copy_file(work_ / "GAUGE1.INC", work_ / "DEMAND.DAT");
    // A new state makes its first anhist call read the files again; all the states write to the
    // same console.
    EngineState fresh(consoleIn, console);
    fresh.parm = state.parm;
    fresh.com03.nodeCount = 1;
    fresh.stochi = state.stochi;
    fresh.sds01 = state.sds01;
    fresh.debug.level = -3;
    anhist(fresh, 1, 0);
    EXPECT_NE(findLine(consoleLines(), " READ FILE - DEMAND.DAT"), -1);
    hydrologySequenceStart(fresh);
    anhist(fresh, 1, 2);
    // Sequence 2 starts at position 2, so March reads 203 from the copied streamflow file.
    EXPECT_EQ(fresh.stoq.loaded.demand(1, 3), 203.0);

    // A file that is present but unreadable stops with its own message, distinct from that of a
    // missing one.
    writeFile("DEMAND.DAT", "    2000  bad\n");
    EngineState bad(consoleIn, console);
    bad.parm = state.parm;
    bad.com03.nodeCount = 1;
    bad.stochi = state.stochi;
    bad.sds01 = state.sds01;
    try {
        anhist(bad, 1, 0);
        ADD_FAILURE();
    } catch (const RunStop& stop) {
        EXPECT_EQ(stop.lines(), (std::vector<std::string>{" ERROR READING FILE - DEMAND.DAT"}));
    }
}

}  // namespace
}  // namespace yorn
