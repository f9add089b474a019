/*
 * Runs the stochastic hydrology on a small two-gauge data set and checks where the random stream
 * stands as closely as the flows themselves. The fixture copies the input files, seeds the stream,
 * spends 5000 warm-up deviates and makes the initialisation call, so a prepared state starts with
 * stdat.draws at 5000. Sequences are then driven in the order skip, start, monthly inflow steps,
 * end, on which the fixed count of deviates per sequence depends. Tests that need another option,
 * start month or length prepare an EngineState of their own.
 */
#include "yorn/engine/stochastic_hydrology.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <vector>

#include "yorn/engine/engine_test_support.h"
#include "yorn/engine/fixed_text.h"
#include "yorn/engine/inflows.h"
#include "yorn/engine/random_stream.h"
#include "yorn/engine/stream_accounting.h"

namespace yorn {
namespace {

namespace fs = std::filesystem;
using testing::findLine;

// Counts the water-quality deviates the hydrology asks to skip.
class CountingQuality : public QualityServices {
public:
    // Records the requested count and moves no stream, so a test can compare the requests and
    // their order.
    void wqskip(EngineState&, long long n) override { skipped.push_back(n); }
    std::vector<long long> skipped;
};

class StochasticHydrology : public testing::EngineRunTest {
protected:
    void SetUp() override {
        EngineRunTest::SetUp();
        const fs::path hydro = fs::path(TESTDATA_DIR) / "engine/hydro";
        fs::copy_file(hydro / "GAUGE1.INC", work_ / "GAUGE1.INC");
        fs::copy_file(hydro / "stochastic/GAUGE2.INC", work_ / "GAUGE2.INC");
        fs::copy_file(hydro / "stochastic/SPARAM.DAT", work_ / "SPARAM.DAT");
        // The input files must be in place before this, since the initialisation call in prepare
        // reads them.
        prepare(state, 0);
    }
    // A run's state up to its first sequence: seeds, warm-up, the initialisation call.
    void prepare(EngineState& s, int option, int years = 1, int startMonth = 10) {
        s.parm.file = fixedWidth("SPARAM.DAT", 40);
        s.stochc.type = 'S';
        s.stochi.option = option;
        // The planning years are held in two places, and both must get the same value.
        s.genral.planningYears = years;
        s.parm.planningYears = years;
        s.date.startMonth = startMonth;
        s.debug.level = -3;
        for (int m = 1; m <= 12; ++m) s.com23.days[m] = 30;
        s.stdat.seed(26, 162534, 793);
        // Each warm-up call adds one to stdat.draws, which gives the 5000 that the expected counts
        // below begin with.
        for (int k = 0; k < 5000; ++k) anorm(s);
        ansmk(s, 0, option, 0);
    }
    // One sequence as the run drives it: start, the months' inflow steps, end. Returns the
    // annual flows of every year drawn.
    std::vector<std::vector<double>> runSequence(EngineState& s, int index, int number) {
        s.time.sequenceIndex = index;
        s.time.sequenceNumber = number;
        // The sequence number must be set before this call, which compares it with the last
        // sequence run.
        skipUnselectedSequences(s);
        hydrologySequenceStart(s);
        std::vector<std::vector<double>> years;
        const int months = 12 * s.genral.planningYears;
        for (int counter = 1; counter <= months; ++counter) {
            s.time.monthCounter = counter;
            // With start month 10, counter 1 gives 10 and counter 4 gives (10 + 4 - 2) % 12 + 1 =
            // 1, January.
            s.time.calendarMonth = (s.date.startMonth + counter - 2) % 12 + 1;
            s.genral.yearIndex = (counter - 1) / 12 + 1;
            const std::size_t before = s.ann.chosen.size();
            flowin(s);
            // The growth of chosen tells how many years this step drew. Entries added after one
            // step are equal, since they read ann.annual after the call.
            for (std::size_t k = before; k < s.ann.chosen.size(); ++k)
                years.push_back({s.ann.annual[1], s.ann.annual[2]});
        }
        skipUnsimulatedYears(s);
        return years;
    }
    void runList(EngineState& s, const std::vector<int>& list, std::map<int, std::vector<std::vector<double>>>& out) {
        s.com12.sequenceCount = static_cast<int>(list.size());
        s.com12.sequence = Array1<int>(list.size() + 1);
        // The run's list counts from 1, hence the extra slot: for the list {5}, index 1 holds
        // sequence number 5.
        for (std::size_t k = 0; k < list.size(); ++k) s.com12.sequence[static_cast<int>(k) + 1] = list[k];
        for (std::size_t k = 0; k < list.size(); ++k)
            out[list[k]] = runSequence(s, static_cast<int>(k) + 1, list[k]);
    }
};

TEST_F(StochasticHydrology, ParameterFileConsoleLines) {
    const auto lines = consoleLines();
    EXPECT_NE(findLine(lines, " opening parameter transfer file: SPARAM.DAT"), -1) << console.str();
    EXPECT_NE(findLine(lines, " STOCHASTICS OF GAUGE " + fixedWidth("GAUGE2 second gauge", 40)), -1);
    EXPECT_NE(findLine(lines, " BASED ON            3 YEARS  "), -1);
    const int at = findLine(lines, " OVER LAPPING HYDROLOGICAL PERIOD");
    ASSERT_NE(at, -1);
    EXPECT_EQ(lines[static_cast<std::size_t>(at) + 1], " Start year           :        2000");
    EXPECT_EQ(lines[static_cast<std::size_t>(at) + 2], " End year             :        2002");
    EXPECT_EQ(lines[static_cast<std::size_t>(at) + 3], " Common period length :           3");
    for (const char* line : {"READING INCREMENTAL STREAMFLOW FILES", "CREATING RANKED STREAMFLOW RECORD",
                             "READING URBAN RUNOFF FILES", "READING OF FILES COMPLETED "})
        EXPECT_NE(findLine(lines, line), -1) << line;
    EXPECT_NE(findLine(lines, "Regression with gauge Number :           2           2"), -1);
    // Reading draws nothing.
    EXPECT_EQ(state.stdat.draws, 5000);
    EXPECT_EQ(state.stpar.matrix(1, 2, 2), 1.0);
    EXPECT_EQ(state.hrec.ranked.year(2, 3), 2002);
}

// The 52000 deviates are 104 state vectors of 500, and the generated year takes 500 more. The
// oracle passes 5000 + 52000 numbers from the same seed, so its next two belong to gauges 1 and 2.
TEST_F(StochasticHydrology, FirstYearIsTheDeviatesAfterTheInitialState) {
    hydrologySequenceStart(state);
    state.time.sequenceNumber = 1;
    ansmk(state, 1, 0, 2);
    EXPECT_EQ(state.stdat.draws, 5000 + 52000 + 500);

    WichmannHill oracle;
    oracle.seed(26, 162534, 793);
    for (int k = 0; k < 57000; ++k) oracle.whrand();
    for (int g = 1; g <= 2; ++g) {
        double z = xnorm(oracle.whrand());
        // The upper tail is compressed by 13 beyond 3.2: a deviate of 4.5 becomes 3.2 + 1.3 / 13 =
        // 3.3.
        if (z > 3.2) z = 3.2 + (z - 3.2) / 13.0;
        // A negative flow is replaced by a tenth of its size, so -0.5 becomes 0.05.
        const double flow = z < 0.0 ? 0.1 * std::fabs(z) : z;
        EXPECT_DOUBLE_EQ(state.ann.annual[g], flow) << g;
    }
    // The months follow the nearest year's pattern.
    double sum = 0.0;
    for (int m = 1; m <= 12; ++m) sum += state.stoq.loaded.inc(1, m);
    EXPECT_NEAR(sum, state.ann.annual[1], 1.0E-9);
}

TEST_F(StochasticHydrology, EverySequenceConsumesTheSameDeviates) {
    struct Case {
        int startMonth, years;
    } cases[] = {{10, 1}, {10, 2}, {10, 20}, {1, 1}, {1, 2}, {1, 20}};
    // From October the cases draw 2, 3 and 21 years and from January 2, 2 and 20, yet two
    // sequences use 205000 deviates in each case.
    for (const Case& c : cases) {
        EngineState s(consoleIn, console);
        prepare(s, 0, c.years, c.startMonth);
        std::map<int, std::vector<std::vector<double>>> out;
        runList(s, {1, 2}, out);
        EXPECT_EQ(s.stdat.draws, 5000 + 2 * kDeviatesPerSequence) << c.startMonth << " " << c.years;
        EXPECT_EQ(out[1].size(), static_cast<std::size_t>(yearsDrawn(c.years, c.startMonth)));
    }
}

TEST_F(StochasticHydrology, SkippedSequencesAndYearsAdvanceTheStream) {
    EngineState s(consoleIn, console);
    prepare(s, 0, 20, 1);
    s.time.sequenceNumber = 5;
    s.stdat.lastSequence = 1;
    const long long before = s.stdat.draws;
    // With 1 as the last sequence run and 5 as the current one, 5 - 1 - 1 = 3 sequences are
    // passed: 2, 3 and 4.
    skipUnselectedSequences(s);
    EXPECT_EQ(s.stdat.draws - before, 3 * kDeviatesPerSequence);

    // January start, 20 planning years: 20 years drawn, 81 skipped at the end.
    s.stdat.yearPointer = 0;
    const long long atEnd = s.stdat.draws;
    skipUnsimulatedYears(s);
    EXPECT_EQ(s.stdat.draws - atEnd, 81 * 500);
}

TEST_F(StochasticHydrology, WaterQualityStreamIsAskedToSkip) {
    EngineState s(consoleIn, console);
    prepare(s, 0, 20, 10);
    auto quality = std::make_shared<CountingQuality>();
    s.services.quality = quality;
    s.opt(7) = 'Y';
    s.time.sequenceNumber = 3;
    skipUnselectedSequences(s);
    skipUnsimulatedYears(s);
    // Sequence 3 is the first one run, so two whole sequences are passed. The last request covers
    // 100 - 20 = 80 years, 5760000 deviates: it goes by the planning years, not by the 21 years an
    // October start draws.
    EXPECT_EQ(quality->skipped, (std::vector<long long>{7200000, 7200000, 80 * 12 * 6000}));
}

TEST_F(StochasticHydrology, SequenceFlowsDoNotDependOnTheSequenceList) {
    for (int option : {0, 1}) {
        std::vector<std::vector<std::vector<double>>> fifth;
        for (const std::vector<int>& list : {std::vector<int>{5}, {1, 5}, {1, 2, 3, 4, 5}}) {
            EngineState s(consoleIn, console);
            prepare(s, option, 2, 10);
            std::map<int, std::vector<std::vector<double>>> out;
            runList(s, list, out);
            fifth.push_back(out[5]);
        }
        // Two planning years from October draw three years.
        ASSERT_EQ(fifth[0].size(), 3u);
        // The comparison is exact, because one deviate too many or too few before sequence 5 would
        // shift its flows.
        EXPECT_EQ(fifth[0], fifth[1]) << option;
        EXPECT_EQ(fifth[0], fifth[2]) << option;
    }
}

TEST_F(StochasticHydrology, OptionTwoResamplesOneUniformAYear) {
    EngineState s(consoleIn, console);
    prepare(s, 2, 1, 10);
    std::map<int, std::vector<std::vector<double>>> out;
    runList(s, {1}, out);
    // One planning year from October draws two years, and each takes one uniform on top of the
    // fixed count: 5000 + 102500 + 2.
    EXPECT_EQ(s.ann.resampledCount, 2);
    EXPECT_EQ(s.stdat.draws, 5000 + kDeviatesPerSequence + 2);
}

}  // namespace
}  // namespace yorn
