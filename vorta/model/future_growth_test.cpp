/*
 * Runs the growth readers against real files in a temporary folder and checks the arrays, the
 * messages and the state of the table. The first fixture builds a scenario from a list of node
 * names, and since a growth file is found by its node's name, the name picks the case under test.
 * The second fixture adds a FutureDemands table with known rates. Messages are collected by a
 * recording Ui, so a test can also show that nothing was reported.
 */
#include "vorta/model/future_growth.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "vorta/model/data_module.h"
#include "vorta/model/model.h"
#include "vorta/platform/recording_ui.h"
#include "vorta/platform/schema_catalogue.h"
#include "vorta/platform/table.h"
#include "vorta/platform/test_folder.h"

namespace vorta {
namespace {

namespace fs = std::filesystem;

// A scenario of the given nodes whose Future folder holds the growth fixtures named after them.
class FutureGrowth : public ::testing::Test {
protected:
    // Starts from a new Model, so it can be called with any number of nodes. The counts are set
    // before Initialisedatastructure1, which takes its array shapes from them, and the names after
    // it, because NodeNames has no room for them until then.
    void scenario(const std::vector<std::string>& nodes, int futureYears, int years = 3) {
        m_ = Model();
        m_.StartYear = 2000;
        m_.EndYear = 2000 + years - 1;
        m_.NumYears = years;
        m_.MonthCount = years * 12;
        m_.NodeCount = static_cast<int>(nodes.size());
        m_.FutureYears = futureYears;
        Initialisedatastructure1(m_, m_.NodeCount);
        for (int k = 1; k <= m_.NodeCount; ++k) m_.NodeNames[k] = nodes[static_cast<std::size_t>(k - 1)];
        m_.ScenarioFolder = folder_.path().string();
        fs::create_directories(folder_ / "Future");
        // All four fixtures are copied whatever the nodes are called; a node named otherwise, such
        // as "Missing", has no file.
        for (const char* f : {"Three", "Header", "Bad", "Thirty"})
            fs::copy_file(fs::path(TESTDATA_DIR) / "growth" / (std::string(f) + ".FGR"),
                          folder_ / "Future" / (std::string(f) + ".FGR"), fs::copy_options::overwrite_existing);
    }
    std::string growthPath(const std::string& node) const {
        return m_.ScenarioFolder + "\\Future\\" + node + ".FGR";
    }
    // The nine values of a node's year, in file order.
    std::vector<double> year(int node, int y) {
        std::vector<double> out;
        for (Array2<double>* a : userGrowthArrays(m_)) out.push_back((*a)(node, y));
        return out;
    }
    static std::vector<double> all(double v) { return std::vector<double>(9, v); }

    TestFolder folder_{"future_growth"};
    Model m_;
    RecordingUi ui_;
};

TEST_F(FutureGrowth, ValuesLandInFileOrderAndTheYearIsDropped) {
    scenario({"Three"}, 3);
    // A value that does not occur as a run year here, to show that reading the year column leaves
    // CurrentYear alone.
    m_.CurrentYear = 1995;
    ReadFutureGrowth(m_, ui_);
    EXPECT_EQ(year(1, 1), (std::vector<double>{101, 102, 103, 104, 105, 106, 107, 108, 109}));
    EXPECT_EQ(m_.UserGrowthRural(1, 1), 101.0);
    EXPECT_EQ(m_.UserGrowthExports(1, 1), 107.0);
    EXPECT_EQ(m_.UserGrowthIrrigation(1, 1), 108.0);
    EXPECT_EQ(m_.UserGrowthYield(1, 1), 109.0);
    // A 0 in the file is kept as 0 and not taken for a missing value.
    EXPECT_EQ(year(1, 2), all(0.0));
    // the planning window's form, with text after the ninth value
    EXPECT_EQ(year(1, 3), all(150.0));
    // Year 4 lies past FutureYears but inside the array, which has at least 25 columns, so it
    // shows the default.
    EXPECT_EQ(year(1, 4), all(100.0));
    EXPECT_EQ(m_.CurrentYear, 1995);
    EXPECT_TRUE(ui_.calls().empty());
}

TEST_F(FutureGrowth, MissingOrShortGrowthIsNoGrowth) {
    scenario({"Header", "Missing", "Three"}, 3);
    // what an earlier scenario left behind does not survive the read
    m_.UserGrowthUrban(1, 1) = 55.0;
    ReadFutureGrowth(m_, ui_);
    // Covers all 25 columns, 0..24, that max(3, 3, 24) + 1 gives.
    for (int y = 0; y <= 24; ++y) {
        EXPECT_EQ(year(1, y), all(100.0)) << y;
        EXPECT_EQ(year(2, y), all(100.0)) << y;
    }
    // Only the absent file is reported; "Header" ends after its first line and passes silently.
    EXPECT_EQ(ui_.messages(), std::vector<std::string>{growthPath("Missing") + " is missing"});
}

TEST_F(FutureGrowth, FewerFutureYearsReadFewerLines) {
    scenario({"Three"}, 2);
    ReadFutureGrowth(m_, ui_);
    EXPECT_EQ(year(1, 2), all(0.0));
    // The file does have a third year, with 150, but reading stops after FutureYears = 2.
    EXPECT_EQ(year(1, 3), all(100.0));
}

TEST_F(FutureGrowth, ABadValueKeepsTheYearsBeforeItAndNamesTheFileOnce) {
    scenario({"Bad", "Three"}, 3);
    ReadFutureGrowth(m_, ui_);
    EXPECT_EQ(year(1, 1), (std::vector<double>{101, 102, 103, 104, 105, 106, 107, 108, 109}));
    // The failure is in the second year's line; values read before it on that line are dropped
    // too, and the third year is not reached.
    EXPECT_EQ(year(1, 2), all(100.0));
    EXPECT_EQ(year(1, 3), all(100.0));
    EXPECT_EQ(ui_.messages(), std::vector<std::string>{growthPath("Bad") + " is missing"});
    // the next node is read
    EXPECT_EQ(year(2, 3), all(150.0));
}

TEST_F(FutureGrowth, MoreThanTwentyFourFutureYearsAreStored) {
    scenario({"Thirty"}, 30);
    ReadFutureGrowth(m_, ui_);
    // max(30, 3, 24) + 1 = 31 columns, so year 30 is the last index.
    EXPECT_EQ(m_.UserGrowthYield.cols(), 31u);
    for (int y = 1; y <= 30; ++y) EXPECT_EQ(year(1, y), all(100.0 + y)) << y;
}

TEST_F(FutureGrowth, ArraysCoverTheRunYears) {
    // Here the run years are the largest of the three: max(3, 40, 24) + 1 = 41 columns, and one
    // node gives 1 + 5 = 6 rows.
    scenario({"Header"}, 3, 40);
    ReadFutureGrowth(m_, ui_);
    EXPECT_EQ(m_.UserGrowthRural.cols(), 41u);
    EXPECT_EQ(m_.UserGrowthRural.rows(), 6u);
    EXPECT_EQ(year(1, 40), all(100.0));
}

TEST_F(FutureGrowth, ANodeNameThatIsNoFileNameIsNotOpened) {
    // The first name would climb out of the Future folder; the second shows that the loop goes on
    // after a refused name.
    scenario({"..\\..\\Three", "Three"}, 3);
    ReadFutureGrowth(m_, ui_);
    ASSERT_EQ(ui_.messages().size(), 1u);
    EXPECT_NE(ui_.messages()[0].find("..\\..\\Three"), std::string::npos);
    // Tells the refusal of the name apart from the message for a file that could not be read.
    EXPECT_EQ(ui_.messages()[0].find(" is missing"), std::string::npos);
    EXPECT_EQ(year(1, 1), all(100.0));
    EXPECT_EQ(year(2, 1)[0], 101.0);
}

TEST_F(FutureGrowth, SizingKeepsValuesAndGivesNewCellsNoGrowth) {
    scenario({"Three"}, 3);
    ReadFutureGrowth(m_, ui_);
    m_.NodeCount = 2;
    // Going from one node to two must keep the values read for node 1, and node 2 must show no
    // growth although no file was read for it.
    Initialisedatastructure1(m_, 2);
    EXPECT_EQ(m_.UserGrowthRural(1, 1), 101.0);
    EXPECT_EQ(year(2, 1), all(100.0));
}

// FutureDemands with one row per node; the Urban rate of row 2 is 5 %.
class FixedGrowth : public FutureGrowth {
protected:
    // The scenario comes first because the rows take their names from NodeNames. The table is
    // closed at the end, so each test begins with it closed and on disk.
    void SetUp() override {
        scenario({"Three", "Header"}, 3);
        tables_.table("FutureDemands").setFolder(folder_.path());
        Table::create(tableDef("FutureDemands"), folder_.path());
        Table& t = tables_.table("FutureDemands");
        t.open();
        for (int node = 1; node <= 2; ++node) {
            t.append();
            t.field("Node").setString(m_.NodeNames[node]);
            for (const char* f : {"Rural", "Strategic", "Industrial", "Mining", "Urban", "Irrigation", "Imports",
                                  "Exports", "Yield"})
                t.field(f).setFloat(node == 2 && std::string(f) == "Urban" ? 5.0 : 1.0 * node);
            t.post();
        }
        t.close();
    }
    DataModule tables_;
};

TEST_F(FixedGrowth, AScenarioReadWithTheOptionFixedLoadsTheRates) {
    m_.Planning = true;
    m_.PlanningOption = "Fixed";
    loadPlanningGrowth(m_, tables_, ui_);
    EXPECT_EQ(m_.FutureGrowthUrban[2], 5.0);
    EXPECT_EQ(m_.FutureGrowthRural[2], 2.0);
    EXPECT_EQ(m_.FutureGrowthYield[1], 1.0);
    EXPECT_EQ(m_.FutureGrowthExports[1], 1.0);
    EXPECT_EQ(m_.UserGrowthRural(1, 1), 101.0);
    // The table was closed before the call, so the reader has to close it again.
    EXPECT_FALSE(tables_.table("FutureDemands").isOpen());
    for (const UiCall& c : ui_.calls()) EXPECT_NE(c.kind, UiCall::Kind::RunModal);
}

TEST_F(FixedGrowth, OtherOptionsLeaveTheRatesAlone) {
    const struct {
        // "fixed" in lower case does not count as the option, and "Fixed" has no effect while
        // planning is off.
        bool planning;
        const char* option;
    } cases[] = {{true, "User Defined"}, {true, ""}, {true, "fixed"}, {false, "Fixed"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        // The table holds 5 for this cell, so a 0 after the call proves that the rates were not
        // loaded.
        m_.FutureGrowthUrban[2] = 0.0;
        m_.Planning = c.planning;
        m_.PlanningOption = c.option;
        loadPlanningGrowth(m_, tables_, ui_);
        EXPECT_EQ(m_.FutureGrowthUrban[2], 0.0);
    }
}

TEST_F(FixedGrowth, AMissingTableIsNamedAndLeavesNoGrowth) {
    // A leftover rate, to show that the arrays are cleared even when the table cannot be opened.
    m_.FutureGrowthUrban[2] = 7.0;
    fs::remove(folder_ / "FutureDemands.db");
    SaveFutureFixedGrowth(m_, tables_, ui_);
    EXPECT_EQ(m_.FutureGrowthUrban[2], 0.0);
    EXPECT_EQ(ui_.messages(), std::vector<std::string>{m_.ScenarioFolder + "\\FutureDemands.db is missing"});
}

TEST_F(FixedGrowth, AShortTableRepeatsItsLastRow) {
    // Three nodes against two rows: the third node gets the second row's rates, 5 for Urban and 2
    // for Rural.
    m_.NodeCount = 3;
    Initialisedatastructure1(m_, 3);
    SaveFutureFixedGrowth(m_, tables_, ui_);
    EXPECT_EQ(m_.FutureGrowthUrban[3], 5.0);
    EXPECT_EQ(m_.FutureGrowthRural[3], 2.0);
}

}  // namespace
}  // namespace vorta
