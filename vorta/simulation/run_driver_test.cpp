// The historic run of FX-CORE3 with its series on disk, end to end through the driver: the log,
// the result files against values derived by hand, the water balance, repeat runs and failures.

#include "vorta/simulation/run_driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "vorta/model/data_module.h"
#include "vorta/model/model.h"
#include "vorta/platform/recording_ui.h"
#include "vorta/platform/test_files.h"
#include "vorta/platform/test_folder.h"
#include "vorta/simulation/run_results.h"
#include "vorta/simulation/scenario_builder.h"
#include "vorta/simulation/simulation.h"

namespace vorta {
namespace {

namespace fs = std::filesystem;

using testing::readLines;
using testing::readText;
using testing::repeat;

// A year-by-month series file of one value per year.
void writeSeries(const fs::path& file, const std::vector<double>& perYear) {
    std::ofstream out(file);
    char line[256];
    for (std::size_t k = 0; k < perYear.size(); ++k) {
        // n tracks the length written so far, so each month is appended behind the year. A line
        // takes about 104 characters, well within the buffer.
        int n = std::snprintf(line, sizeof line, "    %4d", 1990 + static_cast<int>(k));
        for (int mo = 0; mo < 12; ++mo) n += std::snprintf(line + n, sizeof line - static_cast<std::size_t>(n), "%8.2f", perYear[k]);
        out << line << "\n";
    }
}

// Records the steps in call order, menu items included, so one list shows how they interleave.
// HistYield also writes a log line, which fixes its place in the log relative to the driver's own
// lines.
struct RecordingRunSteps : RunDriverSteps {
    std::vector<std::string> calls;
    void HistYield(Model&, Ui& ui) override {
        calls.push_back("HistYield");
        ui.logLine("yield step");
    }
    void ReadGushTables(Model&, DataModule&, Ui&) override { calls.push_back("ReadGushTables"); }
    void enableMenuItem(const std::string& id) override { calls.push_back("enable " + id); }
    bool enabled(const std::string& id) const {
        return std::find(calls.begin(), calls.end(), "enable " + id) != calls.end();
    }
};

const char* const kResultFiles[] = {"means.out",    "IFR.req",     "IFR.sup",     "YldStats.out",  "outflows.out",
                                    "inflows.out",  "balance.out", "Chanflow_Tables.out", "Shortages.out",
                                    "release.out",  "SFRA.out",    "critical.out", "deficits.out",  "mar.out"};

class HistoricRun : public ::testing::Test {
protected:
    TestFolder root{"historic_run"};
    Model m;
    DataModule tables;
    RecordingUi ui;
    RecordingRunSteps steps;

    fs::path project() const { return root.path() / "Sample"; }
    fs::path output() const { return project() / "Output"; }
    fs::path hydro() const { return project() / "Hydro"; }

    void SetUp() override {
        ScenarioBuilder::core3(m);
        // Entry 0 is a filler because nodes are numbered from 1.
        const char* stems[] = {"", "UPPER", "DAM", "OUTLET"};
        for (int n = 1; n <= 3; ++n) {
            m.NodeFlowFile[n] = stems[n];
            for (int mo = 1; mo <= 12; ++mo) m.NodeEvaporation(n, mo) = 100.0;
        }
        // Clears the inflows that the builder put in memory, so inflow in the results must have
        // come from the files written below.
        m.NodeNaturalInc.fill(0.0);
        m.ChannelFileName[2] = "DAMRUR.txt";
        m.SaveDurationCurves = true;
        m.GushForestry = true;

        fs::create_directories(hydro());
        fs::create_directories(output() / "Basescenario");
        fs::create_directories(project() / "Input" / "Basescenario");
        // One value per year, used for all its months: Upper gets 10 a month in 1990 and 1991 and
        // 2 in 1992, which makes two wet years and a dry one.
        writeSeries(hydro() / "UPPER.inc", {10, 10, 2});
        writeSeries(hydro() / "DAM.inc", {0, 0, 0});
        writeSeries(hydro() / "OUTLET.inc", {1, 1, 1});
        for (const char* stem : {"UPPER", "DAM", "OUTLET"}) writeSeries(hydro() / (std::string(stem) + ".ran"), {0, 0, 0});
        writeSeries(hydro() / "DAMRUR.txt", {5, 5, 5});

        m.ProjectFolder = project().string();
        // The folder strings for Hydro and Output end in a separator because file names are
        // appended directly, as ScenarioOutputFolder shows; ScenarioFolder has none, so the
        // separator is added when InputFilePath is built.
        m.HydroFolder = hydro().string() + "\\";
        m.OutputFolder = output().string() + "\\";
        m.ScenarioName = "Basescenario";
        m.ScenarioFolder = (project() / "Input" / "Basescenario").string();
        m.ScenarioOutputFolder = m.OutputFolder + "Basescenario";
        m.InputFilePath = m.ScenarioFolder + "\\input.txt";
        // Makes the first run load its series from disk; left true, the driver would skip the
        // loading.
        m.SimInputsLoaded = false;
    }

    bool run() { return SendToSimulate(m, tables, ui, steps); }

    // Maps each path to its full content for both output folders, so a comparison also notices a
    // file that was added or lost. The Input folder is left out, so input.txt is not compared.
    std::map<std::string, std::string> resultBytes() const {
        std::map<std::string, std::string> all;
        for (const auto& dir : {output(), output() / "Basescenario"})
            for (const auto& e : fs::directory_iterator(dir))
                if (e.is_regular_file()) all[e.path().string()] = readText(e.path());
        return all;
    }
};

TEST_F(HistoricRun, ResultFilesOfCore3) {
    ASSERT_TRUE(run());
    // The streamed part is evaluated only when the check fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(ui.messages().empty()) << ui.messages().front();

    for (const char* name : kResultFiles) {
        EXPECT_TRUE(fs::is_regular_file(output() / name)) << name;
        EXPECT_FALSE(fs::exists(output() / "Basescenario" / name)) << name;
    }
    // These are created even when there is nothing to report, hence a size of 0 and not a missing
    // file.
    for (const char* name : {"Shortages.out", "release.out", "SFRA.out", "critical.out", "deficits.out", "mar.out",
                             "IFR.sup"})
        EXPECT_EQ(fs::file_size(output() / name), 0u) << name;
    EXPECT_EQ(readLines(output() / "balance.out"),
              (std::vector<std::string>{"Node Month   Total inflow   Total Outflow   Evaporation  Storage",
                                        "All units in million m3/a"}));
    for (const char* name : {"Demand2.DUR", "Upper.PRES", "DamECO.DUR", "UpperGUSH.AFF", "UpperGUSH.DUR",
                             "UpperGUSH_Ann.DUR"})
        EXPECT_TRUE(fs::is_regular_file(output() / "Basescenario" / name)) << name;
    EXPECT_TRUE(fs::is_regular_file(output() / "UpperAFF.DUR"));
    EXPECT_TRUE(fs::is_regular_file(output() / "MinFlows.out"));

    const auto chanflow = readLines(output() / "Chanflow_Tables.out");
    ASSERT_EQ(chanflow.size(), 16u);
    const std::string wet = "   4.190   4.180   4.170   4.160   4.120   4.120   4.120   4.130   4.150   4.170   4.190   4.190";
    EXPECT_EQ(std::vector<std::string>(chanflow.begin() + 8, chanflow.begin() + 12),
              (std::vector<std::string>{"Flow in Channel   3", "    1990" + wet, "    1991" + wet,
                                        "    1992" + repeat("   0.000", 12)}));
    EXPECT_EQ(chanflow[0], "Flow in Channel   1");

    const auto ifr = readLines(output() / "IFR.req");
    // Three nodes with a title, three years and a blank line each.
    ASSERT_EQ(ifr.size(), 15u);
    EXPECT_EQ(std::vector<std::string>(ifr.begin(), ifr.begin() + 5),
              (std::vector<std::string>{"IFR at Node   1", "    1990" + repeat("    0.00", 12),
                                        "    1991" + repeat("    0.00", 12), "    1992" + repeat("    0.00", 12), ""}));

    // Yearly means: Upper is (120 + 120 + 24) / 3 = 88, and Outlet gets 12 x 0.5 = 6, since half
    // of its series value of 1 counts as inflow.
    EXPECT_EQ(readLines(output() / "means.out"),
              (std::vector<std::string>{"   1  UPPER    88.0     0.0     0.0     0.0     0.0",
                                        "   2  DAM     0.0     0.0     0.0     0.0     0.0",
                                        "   3  OUTLET     6.0     0.0     0.0     0.0     0.0"}));

    const auto outflows = readLines(output() / "outflows.out");
    ASSERT_EQ(outflows.size(), 2u + 3 * 36);
    EXPECT_EQ(outflows[0], "Node Month Outflow1 Outflow2 Outflow3 Outflow4 Outflow5 Outflow6 Outflow7 Outflow8");
    EXPECT_EQ(outflows[1], "All units are million m3/a");
    // Two heading lines and the 36 months of node 1 come first, so this is month 1 of the dam: the
    // rural 5.00 in the first outflow and the spill of 4.19 in the eighth.
    EXPECT_EQ(outflows[2 + 36], "   2   1      5.00     0.00     0.00     0.00     0.00     0.00     0.00     4.19");

    const auto inflows = readLines(output() / "inflows.out");
    ASSERT_EQ(inflows.size(), 2u + 3 * 36);
    EXPECT_EQ(inflows[0],
              "Node Month Inc.Inflow  Inflow1 Inflow2 Inflow3 Inflow4 Inflow5 Inflow6 Inflow7 Inflow8, ReturnFlows");
    EXPECT_EQ(inflows[1], "All units are million m3/a");
    // Month 1 of Outlet: 0.5 of its own inflow and the 4.19 spilled by the dam.
    EXPECT_EQ(inflows[2 + 72],
              "   3   1   0.500      4.19     0.00     0.00     0.00     0.00     0.00     0.00     0.00     0.00");

    const auto stats = readLines(output() / "YldStats.out");
    ASSERT_EQ(stats.size(), 3u * 37);
    const std::string heading = "            Totin       Evap      Out1       Out2      Out3      Out4      Out5      "
                                "Out6      Out7      Out8    SFRA    Storage";
    for (int n = 0; n < 3; ++n) EXPECT_EQ(stats[static_cast<std::size_t>(37 * n)], heading);
    EXPECT_EQ(stats[1], "   1   1   10.0000      0.00  0.000000    0.0000    0.0000    0.0000    0.0000    0.0000"
                        "    0.0000    0.0000   10.0000    0.0000    0.0000    0.0000");
    EXPECT_EQ(stats[38], "   2   1   10.0000      0.00 -0.810000    5.0000    0.0000    0.0000    0.0000    0.0000"
                         "    0.0000    0.0000    4.1900    0.0000    0.0000  100.0000");
    EXPECT_EQ(stats[62], "   2  25    2.0000      0.00 -0.810000    5.0000    0.0000    0.0000    0.0000    0.0000"
                         "    0.0000    0.0000    0.0000    0.0000    0.0000   96.1900");

    // Indexed by channel. The rural 5 a month makes 60 a year; the monthly spills of a wet year
    // add up to 49.89, and two such years out of three average 33.26. Outlet's own 6 raises that
    // to 39.26.
    const double means[] = {0, 88.0, 60.0, 33.26, 39.26};
    for (int c = 1; c <= 4; ++c) EXPECT_NEAR(m.ChannelMeanFlow[c], means[c], 0.005) << c;
    EXPECT_NEAR(m.NodeMARPresent[3], 39.26, 0.005);
    // No node here has a yield channel, so the minimum stays 0.
    for (int n = 1; n <= 3; ++n) EXPECT_EQ(m.MinAnnualYield[n], 0.0) << n;
}

TEST_F(HistoricRun, WaterBalanceClosesOverTheRun) {
    ASSERT_TRUE(run());
    // Per node: start storage + inflow = end storage + outflows + ecological release - net evaporation.
    for (int n = 1; n <= 3; ++n) {
        // Month 0 holds the starting storage and month 36 the closing one.
        double in = m.NodeStorage(n, 0), out = m.NodeStorage(n, 36);
        for (int mo = 1; mo <= 36; ++mo) {
            in += m.NodeTotalInflow(n, mo);
            // Net evaporation is negative when water is lost (-0.81 at the dam), so subtracting it
            // adds the loss to the outflow.
            out += m.EcoRelease(n, mo) - m.NodeNetEvaporation(n, mo);
        }
        for (int slot = 1; slot <= 7; ++slot) {
            const int c = m.NodeOutChannels(n, slot);
            // The channel means are per year, so times 3 gives the total of the run.
            if (c > 0) out += m.ChannelMeanFlow[c] * 3;
        }
        // Slot 8 is the spill channel, which each of these three nodes has; the demand slots above
        // may be empty and are checked first.
        out += m.ChannelMeanFlow[m.NodeOutChannels(n, 8)] * 3;
        EXPECT_NEAR(in, out, 1e-9) << "node " << n;
    }
    // The whole network: what the catchments give and the dam held = what left it.
    double natural = 0.0, evaporation = 0.0;
    for (int mo = 1; mo <= 36; ++mo) {
        for (int n = 1; n <= 3; ++n) {
            // The series is scaled by the node's share: 36 months of 1 at Outlet count as 18, next
            // to Upper's 264.
            natural += m.NodeNaturalInc(n, mo) * m.NodeHydroParams(n, 1);
            evaporation -= m.NodeNetEvaporation(n, mo);
        }
    }
    EXPECT_DOUBLE_EQ(natural, 264.0 + 18.0);
    // The 100 is the dam's starting storage. Only channels 2 and 4 leave the network; 1 and 3 link
    // its nodes and would be counted twice.
    EXPECT_NEAR(natural + 100.0, m.NodeStorage(2, 36) + (m.ChannelMeanFlow[2] + m.ChannelMeanFlow[4]) * 3 + evaporation,
                1e-9);
}

TEST_F(HistoricRun, LogStepsAndMenuItems) {
    m.StochasticRun = true;  // as a failed stochastic run could leave it
    ASSERT_TRUE(run());
    EXPECT_EQ(ui.transcript(),
              (std::vector<std::string>{"busy", "log: Reading data", "log clear", "log: Starting Network simulation",
                                        "log: Finished Network Simulation", "log: yield step", "not busy"}));
    EXPECT_EQ(ui.busyDepth(), 0);
    EXPECT_FALSE(m.StochasticRun);
    EXPECT_TRUE(m.SimInputsLoaded);
    EXPECT_TRUE(m.HydrologyRead);
    // Fixes the order of the steps: the first menu item and the GUSH tables precede loading, two
    // further items are enabled on the way, and the result items come only after the yield step.
    std::vector<std::string> expected{"enable Createwaterdemandts1", "ReadGushTables", "enable Output1",
                                      "enable Summaryofrequirements1", "HistYield"};
    for (const char* id : kRunOutputItems) expected.push_back(std::string("enable ") + id);
    EXPECT_EQ(steps.calls, expected);
}

TEST_F(HistoricRun, SecondRunUsesTheLoadedSeriesAndWritesTheSameBytes) {
    ASSERT_TRUE(run());
    const auto first = resultBytes();
    // Changed on disk only. Results that stay the same byte for byte prove that the second run did
    // not read the series again.
    writeSeries(hydro() / "UPPER.inc", {50, 50, 50});
    fs::remove(project() / "Input" / "Basescenario" / "input.txt");
    // Stands for the length left by another kind of run; the driver has to restore 36 from the
    // start and end years.
    m.MonthCount = 24;
    ASSERT_TRUE(run());
    EXPECT_TRUE(fs::is_regular_file(project() / "Input" / "Basescenario" / "input.txt"));
    EXPECT_EQ(m.MonthCount, 36);
    EXPECT_EQ(readLines(output() / "YldStats.out").size(), 3u * 37);
    EXPECT_EQ(resultBytes(), first);
}

TEST_F(HistoricRun, AResultFileThatCannotBeWrittenEndsTheRun) {
    // A folder with the name of the result file cannot be opened for writing, which provokes the
    // error without depending on file permissions.
    fs::create_directories(output() / "means.out");
    EXPECT_FALSE(run());
    const auto boxes = ui.messages();
    ASSERT_EQ(boxes.size(), 1u);
    // Only the file name is looked for, so the wording of the message may change.
    EXPECT_NE(boxes[0].find("means.out"), std::string::npos) << boxes[0];
    EXPECT_EQ(ui.busyDepth(), 0);
    EXPECT_FALSE(m.StochasticRun);
    for (const char* id : kRunOutputItems) EXPECT_FALSE(steps.enabled(id)) << id;
}

// Channel 5 is missing and channel 6 carries the dam's ecological release; a file on disk
// spelled otherwise is written in place.
TEST(RunResults, ChannelTablesListTheChannelsThatExist) {
    Model m;
    ScenarioBuilder b(m, 1990, 1992);
    const int upper = b.node("Upper"), dam = b.node("Dam"), outlet = b.node("Outlet");
    b.dam(dam, 100.0, 10.0, 10.0, 1.0);
    b.channel(1, "SPL", upper, dam).channel(2, "RUR", dam, 0).channel(3, "SPL", dam, outlet);
    b.channel(4, "SPL", outlet, 0).channel(6, "ECO", dam, outlet);
    b.build();
    b.inflow(upper, 10.0);
    TestFolder out("run_results_gap");
    m.OutputFolder = out.path().string() + "\\";
    std::ofstream(out.path() / "MEANS.OUT") << "old\n";
    RecordingUi ui;
    Simulation sim(m, ui);
    sim.setRunResults(std::make_unique<RunResultFiles>());
    sim.Simulate(1);

    std::vector<std::string> blocks;
    for (const std::string& line : readLines(out.path() / "Chanflow_Tables.out"))
        if (line.rfind("Flow in Channel", 0) == 0) blocks.push_back(line);
    EXPECT_EQ(blocks, (std::vector<std::string>{"Flow in Channel   1", "Flow in Channel   2", "Flow in Channel   3",
                                                "Flow in Channel   4", "Flow in Channel   6"}));
    EXPECT_EQ(readLines(out.path() / "IFR.sup"),
              (std::vector<std::string>{"IFR supplied from Node   2", "    1990" + repeat("    0.00", 12),
                                        "    1991" + repeat("    0.00", 12), "    1992" + repeat("    0.00", 12), ""}));
    // The old line is gone and there is one line per node, so the existing file was replaced, not
    // appended to.
    EXPECT_EQ(readLines(out.path() / "MEANS.OUT").size(), 3u);
    // Tells the two spellings apart only on a file system that is case-sensitive.
    EXPECT_FALSE(fs::exists(out.path() / "means.out"));
}

TEST(RunResults, MinimumAnnualYieldAndReserveErrors) {
    Model m;
    ScenarioBuilder::core3(m);
    const double years[] = {10, 8, 12};
    // Puts each year's whole yield in its fifth month (5, 17 and 29), so the yearly sums are 10, 8
    // and 12 and the smallest is 8.
    for (int y = 0; y < 3; ++y) m.YieldSupplied(2, 12 * y + 5) = years[y];
    EXPECT_EQ(MinimumAnnualYield(m, 2), 8.0);
    EXPECT_EQ(MinimumAnnualYield(m, 1), 0.0);
    // Without a year to compare, the search returns its starting value of 100000.
    m.NumYears = 0;
    EXPECT_EQ(MinimumAnnualYield(m, 2), 100000.0);

    RecordingUi ui;
    ui.logLine("earlier");
    ErrorReserveData(m, ui, 2);
    // The earlier line is gone, so the report clears the log before writing its own.
    EXPECT_EQ(ui.log(), std::vector<std::string>{"Error reading reserve at Node Dam"});
    EXPECT_TRUE(ui.logIsRed());
}

// A requirement every month, as the reserve rules would set it.
class FixedRequirement : public ReserveRequirementRule {
public:
    explicit FixedRequirement(std::map<int, double> byNode) : byNode_(std::move(byNode)) {}
    // Both rules answer alike, so the result does not depend on which of them the simulation
    // picks. Looking up a node that is not in the map adds it with 0, so Outlet has no
    // requirement.
    void ReserveOTFHIGH(Model& m, int node, int, double) override { m.ReserveRequirement = byNode_[node]; }
    void ReserveOTFLOW(Model& m, int node, int, double) override { m.ReserveRequirement = byNode_[node]; }

private:
    std::map<int, double> byNode_;
};

TEST(RunResults, ReserveDemandAndShortfallHoldTheLastPass) {
    Model m;
    ScenarioBuilder::core3(m);
    RecordingUi ui;
    Simulation sim(m, ui);
    sim.setReserveRequirement(std::make_unique<FixedRequirement>(std::map<int, double>{{1, 3.0}, {2, 1.0}}));
    for (int n : {1, 2}) {
        m.ReserveFlowType[n] = 1;
        // A share of 1 makes the release target follow the requirement without reduction.
        m.ReserveProportion[n] = 1.0;
    }
    sim.Simulate(1);
    // One a month over 36 months gives 36, and 3 a month at Upper gives 108. ReleaseEcoReserve
    // adds to these totals on each call, so a total kept from an earlier pass would show as a
    // larger number.
    EXPECT_DOUBLE_EQ(m.DemandByType(2, 7), 36.0);
    EXPECT_DOUBLE_EQ(m.DemandByType(1, 7), 108.0);
    // Upper has 2.0 a month in 1992 against 3.0
    EXPECT_NEAR(m.EcoShortTotal[1], 12.0, 1e-9);
    EXPECT_DOUBLE_EQ(m.EcoShortTotal[2], 0.0);
}

}  // namespace
}  // namespace vorta
