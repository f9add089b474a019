/*
 * Checks the table writers and readers on a three-node model whose tables are real files in a test
 * folder. The fixture builds the model and then its tables. Writer tests run the routine and read
 * the stored rows back; reader tests fill a table, close it, run the reader and look at the
 * model's arrays. Tests that use channel numbers call Initialisedatastructure2 first, and what the
 * readers report is caught by a recording Ui.
 */
#include "vorta/model/scenario_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "common/paths.h"
#include "vorta/model/data_module.h"
#include "vorta/model/mini3_fixture.h"
#include "vorta/model/mini3_tables_fixture.h"
#include "vorta/model/model.h"
#include "vorta/platform/recording_ui.h"
#include "vorta/platform/schema_catalogue.h"
#include "vorta/platform/table.h"
#include "vorta/platform/test_folder.h"

namespace vorta {
namespace {

namespace fs = std::filesystem;
using testing::appendRow;

// GoogleTest constructs a new fixture object for each test, so changes to the model or the tables
// do not carry over from one test to the next.
class ScenarioTables : public ::testing::Test {
protected:
    void SetUp() override {
        // The model comes first because the table builder takes it as input.
        testing::buildMini3(m_);
        testing::buildMini3Tables(m_, tables_, folder_.path());
    }

    // Rows of one field, read in table order through a table of its own.
    std::vector<std::string> column(const std::string& component, const std::string& field) {
        // A separate Table sees what is stored in the file, independent of the state of the
        // component in tables_.
        Table t(tableDef(component));
        t.setFolder(folder_.path());
        t.open();
        std::vector<std::string> out;
        // The loop ends on the row count because the cursor does not run off the table: past the
        // last row it would deliver that row again. An empty table yields an empty list.
        for (t.first(); out.size() < static_cast<std::size_t>(t.recordCount()); t.next())
            out.push_back(t.field(field).asString());
        return out;
    }
    // Hands back the table open and, unless told otherwise, empty, ready for appendRow. The tests
    // close it again before they call the routine they check.
    Table& opened(const std::string& component, bool emptied = true) {
        Table& t = tables_.table(component);
        t.open();
        if (emptied) t.emptyTable();
        return t;
    }

    // Members are destroyed in reverse order, so being declared before tables_ lets the folder
    // outlive the tables that point into it.
    TestFolder folder_{"scenario_tables"};
    Model m_;
    DataModule tables_;
    RecordingUi ui_;
};

TEST_F(ScenarioTables, AssignPointsOnlyTheScenarioTablesAndLeavesThemClosed) {
    // A marker folder that would be replaced if the call reached the national tables as well.
    for (Table* t : tables_.nationalTables()) t->setFolder("/national");
    // One table is opened on purpose, so that the check for closed tables below has something to
    // detect.
    tables_.table("Nodes").open();
    TestFolder other("scenario_tables_other");
    m_.ScenarioFolder = other.path().string();
    AssignScenarioTables(m_, tables_);
    // Checking the count first keeps the loop from passing on an empty or shortened list.
    ASSERT_EQ(tables_.scenarioTables().size(), 32u);
    for (Table* t : tables_.scenarioTables()) {
        EXPECT_FALSE(t->isOpen()) << t->name();
        EXPECT_EQ(t->folder(), other.path()) << t->name();
    }
    ASSERT_EQ(tables_.nationalTables().size(), 15u);
    for (Table* t : tables_.nationalTables()) EXPECT_EQ(t->folder(), fs::path("/national")) << t->name();
}

TEST_F(ScenarioTables, CatalogueCreatesFortySevenFilesUnderItsNames) {
    TestFolder empty("scenario_tables_all");
    createEmptyTables(allTableDefs(), empty.path());
    std::set<std::string> expected, found;
    for (const TableDef& d : allTableDefs()) expected.insert(d.file());
    for (const auto& e : fs::directory_iterator(empty.path())) found.insert(e.path().filename().string());
    // The set holds distinct file names; 47 equals the 32 scenario and 15 national tables counted
    // in the test above.
    EXPECT_EQ(expected.size(), 47u);
    // Comparing whole sets finds a file that was not created as well as one that nobody defined.
    EXPECT_EQ(found, expected);
    EXPECT_TRUE(expected.count("ReturnFlows.db"));
    EXPECT_TRUE(expected.count("NODES.db"));
}

TEST_F(ScenarioTables, FileOfAnotherCaseOpensTheTable) {
    // Only the case of the name changes. Where file names are case sensitive, the reader succeeds
    // only if the lookup ignores case; otherwise a TableError would end the test.
    fs::rename(folder_ / "StartStorage.db", folder_ / "startstorage.db");
    ReadStartStorageDB(m_, tables_);
    EXPECT_EQ(m_.NodeStartStorage[1], 100);
}

TEST_F(ScenarioTables, MissingFileIsAnErrorNamingIt) {
    fs::remove(folder_ / "UrbanArea.db");
    try {
        ReadUrbanAreasDB(m_, tables_);
        // Reached only when the reader returns normally; without it, a missing file that raised no
        // error would pass unnoticed.
        FAIL() << "no error";
    } catch (const TableError& e) {
        EXPECT_NE(std::string(e.what()).find("UrbanArea.db"), std::string::npos) << e.what();
    }
}

TEST_F(ScenarioTables, WriteReleasesDBOneRowPerReleaseChannelInListOrder) {
    // Gives the channel arrays their size before channels 6 and 9 are filled in below.
    Initialisedatastructure2(m_, 10);
    m_.MaxChannelNo = 10;
    struct Rel {
        int channel, from, to;
        double loss;
        std::vector<int> supply;
    };
    const Rel rels[] = {{6, 2, 3, 5, {4}}, {9, 2, 1, 0, {4, 5}}};
    m_.ReleaseChannelCount = 2;
    for (int r = 1; r <= 2; ++r) {
        // The case array counts from 0 and the model's release list from 1, hence r - 1; the
        // supply slots below are shifted by one in the same way.
        const Rel& x = rels[r - 1];
        m_.ReleaseChannels[r] = x.channel;
        m_.ChannelRecord[x.channel][2] = x.from;
        m_.ChannelRecord[x.channel][3] = x.to;
        m_.ReleaseLossPct[r] = x.loss;
        for (std::size_t k = 0; k < x.supply.size(); ++k)
            m_.ReleaseSupplyChannels[r][static_cast<int>(k) + 1] = x.supply[k];
    }
    appendRow(opened("Releases"), {{"From node", 7.0}});  // an old row goes
    tables_.table("Releases").close();

    WriteReleasesDB(m_, tables_);
    // The writer must leave the table closed, which also lets the separate Table below open the
    // file.
    EXPECT_FALSE(tables_.table("Releases").isOpen());
    Table t(tableDef("Releases"));
    t.setFolder(folder_.path());
    t.open();
    ASSERT_EQ(t.recordCount(), 2);
    // Each row lists from node, to node, channel number and loss, then the supply channels. The
    // zeros are left out here and filled in by the resize to 24, which is 4 fields plus 20 channel
    // slots.
    const std::vector<std::vector<double>> expected = {{2, 3, 6, 5, 4}, {2, 1, 9, 0, 4, 5}};
    t.first();
    for (const auto& row : expected) {
        std::vector<double> got;
        for (const char* f : {"From node", "To node", "Release Channel Number", "Loss (%)"})
            got.push_back(t.field(f).asFloat());
        for (int k = 1; k <= 20; ++k) got.push_back(t.field("Channel " + std::to_string(k)).asFloat());
        std::vector<double> want = row;
        want.resize(24, 0.0);
        EXPECT_EQ(got, want);
        t.next();
    }
}

TEST_F(ScenarioTables, HydrologyProportionIsTheNumberOfItsFourDecimalText) {
    RefreshHydrologyDatabase(m_, tables_);
    // The expected texts are "1" and "0.5", not "1.0000" and "0.5000": the formatted text has
    // become a number in the table.
    EXPECT_EQ(column("Hydrology", "Proportion"), (std::vector<std::string>{"1", "0.5", "1"}));
    EXPECT_EQ(column("Hydrology", "Node Name"), (std::vector<std::string>{"Dam A", "Weir B", "Outlet"}));
    EXPECT_EQ(column("Hydrology", "Rain Zone"), (std::vector<std::string>{"R001", "R001", "R001"}));

    struct Case {
        double proportion, stored;
    };
    // 1/3 and 2/3 show rounding down and up, 0.00004 vanishes at four decimals, and 12.5 shows
    // that a proportion above 1 is not cut back.
    for (Case c : {Case{1.0 / 3.0, 0.3333}, Case{2.0 / 3.0, 0.6667}, Case{0.00004, 0.0}, Case{12.5, 12.5}}) {
        m_.NodeHydroParams[2][1] = c.proportion;
        RefreshHydrologyDatabase(m_, tables_);
        Table& t = tables_.table("Hydrology");
        t.open();
        // Row 2 belongs to node 2, whose proportion was changed above.
        t.moveTo(2);
        EXPECT_EQ(t.field("Proportion").asFloat(), c.stored) << c.proportion;
        // Closed so that the next pass starts the writer on a closed table, as the first one did.
        t.close();
    }
}

TEST_F(ScenarioTables, NodesTableReadsBackAsTheModelHoldsIt) {
    // The longest text in this test has to come back uncut.
    m_.NodeFlowFile[2] = "ABCDEFGHIJKLMNOPQRST";  // 20 characters
    m_.NodeQuaternary[1] = "A21B";
    m_.NodeCatchmentArea[1] = 321.5;
    RefreshNodesDatabase(m_, tables_);
    EXPECT_EQ(column("Nodes", "NODE"), (std::vector<std::string>{"Dam A", "Weir B", "Outlet"}));
    EXPECT_EQ(column("Nodes", "HYDRO"), (std::vector<std::string>{"DAMA", "ABCDEFGHIJKLMNOPQRST", "OUTL"}));
    EXPECT_EQ(column("Nodes", "ID"), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(column("Nodes", "OUT1"), (std::vector<std::string>{"4", "0", "0"}));
    EXPECT_EQ(column("Nodes", "OUT2"), (std::vector<std::string>{"5", "0", "0"}));
    // Slot 8 holds a different channel for each node, so a mix-up of rows or slots would show.
    EXPECT_EQ(column("Nodes", "OUT8"), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(column("Nodes", "IN2"), (std::vector<std::string>{"0", "0", "2"}));
    EXPECT_EQ(column("Nodes", "WR90"), (std::vector<std::string>{"A21B", "", ""}));
    EXPECT_EQ(column("Nodes", "AREA"), (std::vector<std::string>{"321.5", "0", "0"}));
    EXPECT_EQ(column("Nodes", "PROP"), (std::vector<std::string>{"1", "0.5", "1"}));
    EXPECT_EQ(column("Nodes", "FSC"), (std::vector<std::string>{"100", "0", "0"}));
    EXPECT_EQ(column("Nodes", "POWER"), (std::vector<std::string>{"0.7", "0", "0"}));
    EXPECT_EQ(column("Nodes", "RAIN ZONE"), (std::vector<std::string>{"R001", "R001", "R001"}));
}

TEST_F(ScenarioTables, RefreshStartstorageKeepsWhatTheUserSet) {
    // Three situations side by side: node 1 has its own settings, node 2 has none, and node 3 has
    // settings that include a storage of 0.
    m_.NodeStartYear[1] = 1925;
    m_.NodeStartMonth[1] = 3;
    m_.NodeStartStorage[1] = 55.5;
    m_.NodeStartYear[2] = 0;  // e.g. just inserted
    m_.NodeFSC[2] = 40;
    // These stay as given, because only a start year of 0 marks a node as unset; a storage of 0
    // does not.
    m_.NodeStartYear[3] = 1921;
    m_.NodeStartMonth[3] = 12;
    m_.NodeStartStorage[3] = 0;
    RefreshStartstorage(m_, tables_);
    EXPECT_EQ(column("StartStorage", "Node Name"), (std::vector<std::string>{"Dam A", "Weir B", "Outlet"}));
    EXPECT_EQ(column("StartStorage", "Start Year"), (std::vector<std::string>{"1925", "1920", "1921"}));
    EXPECT_EQ(column("StartStorage", "Start Month"), (std::vector<std::string>{"3", "1", "12"}));
    EXPECT_EQ(column("StartStorage", "Start Storage"), (std::vector<std::string>{"55.5", "40", "0"}));
    EXPECT_EQ(column("StartStorage", "FSC"), (std::vector<std::string>{"100", "40", "0"}));
    // The defaults must reach the model too, not just the table, or the two would disagree after
    // the refresh.
    EXPECT_EQ(m_.NodeStartYear[2], 1920);
    EXPECT_EQ(m_.NodeStartStorage[2], 40);
}

TEST_F(ScenarioTables, ReadStartStorageMonthIndexFromTheRunStart) {
    struct Case {
        double year, month;
        int index;
    };
    // The run starts in 1920. The cases are a start years into the run, one before it, and months
    // 1 and 12 of its first year; month 6 of 1919 works out as -12 + 6 = -6 and is raised to 1.
    for (Case c : {Case{1925, 3, 63}, Case{1919, 6, 1}, Case{1920, 1, 1}, Case{1920, 12, 12}}) {
        // Emptied on each pass, so the row of the current case is row 1 and belongs to node 1.
        Table& t = opened("StartStorage");
        appendRow(t, {{"Start Year", c.year}, {"Start Month", c.month}, {"Start Storage", 12.25}});
        t.close();
        ReadStartStorageDB(m_, tables_);
        EXPECT_EQ(m_.NodeStartMonthIndex[1], c.index) << c.year << " " << c.month;
        // Year and month are expected as stored, even for 1919, where only the index is adjusted.
        EXPECT_EQ(m_.NodeStartYear[1], c.year);
        EXPECT_EQ(m_.NodeStartMonth[1], c.month);
        EXPECT_EQ(m_.NodeStartStorage[1], 12.25);
    }
}

TEST_F(ScenarioTables, ReadStartStorageShortTableGivesTheOthersTheDefaults) {
    Table& t = opened("StartStorage");
    appendRow(t, {{"Start Year", 1921.0}, {"Start Month", 2.0}, {"Start Storage", 90.0}});
    appendRow(t, {{"Start Year", 1922.0}, {"Start Month", 4.0}, {"Start Storage", 8.0}});
    t.close();
    // Old values in node 3, which has no row, so that the defaults are seen to replace them.
    m_.NodeStartStorage[3] = 7;
    m_.NodeStartYear[3] = 1999;
    ReadStartStorageDB(m_, tables_);
    // One year after 1920 and month 2 give 12 + 2 = 14; node 2 gets 24 + 4 = 28.
    EXPECT_EQ(m_.NodeStartMonthIndex[1], 14);
    EXPECT_EQ(m_.NodeStartMonthIndex[2], 28);
    EXPECT_EQ(m_.NodeStartStorage[2], 8);
    EXPECT_EQ(m_.NodeStartStorage[3], 0);  // its FSC, not node 2's storage
    EXPECT_EQ(m_.NodeStartYear[3], 1920);
    EXPECT_EQ(m_.NodeStartMonth[3], 1);
    EXPECT_EQ(m_.NodeStartMonthIndex[3], 1);
}

TEST_F(ScenarioTables, ReadUrbanAreasZeroesNodesWithoutARow) {
    // Left-over nines stand for an earlier read and must be gone after this one.
    for (int k = 1; k <= 3; ++k) m_.NodeUrbanArea[k] = m_.NodeImperviousPct[k] = 9;
    ReadUrbanAreasDB(m_, tables_);
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(m_.NodeUrbanArea[k] + m_.NodeImperviousPct[k], 0) << k;

    Table& t = opened("UrbanArea");
    appendRow(t, {{"Urban Area (km^2)", 12.0}, {"% Impervious", 30.0}});
    appendRow(t, {{"Urban Area (km^2)", 4.5}, {"% Impervious", 10.0}});
    t.close();
    // Set again because the table now has rows for nodes 1 and 2 only; node 3 must fall back to 0.
    m_.NodeUrbanArea[3] = 9;
    ReadUrbanAreasDB(m_, tables_);
    EXPECT_EQ(m_.NodeUrbanArea[1], 12);
    EXPECT_EQ(m_.NodeImperviousPct[1], 30);
    EXPECT_EQ(m_.NodeUrbanArea[2], 4.5);
    EXPECT_EQ(m_.NodeImperviousPct[2], 10);
    EXPECT_EQ(m_.NodeUrbanArea[3], 0);
}

TEST_F(ScenarioTables, ReadTargetDraftCountIsTheMostPositiveLevelsOfAnyChannel) {
    Initialisedatastructure2(m_, 10);
    m_.MaxChannelNo = 10;
    // One more entry than the table has rows, to test the end of the table.
    m_.YieldChannelCount = 3;
    m_.TargetDrafts[9][4] = 99;  // from an earlier read: cleared
    Table& t = opened("TargetDraft");
    appendRow(t, {{"Yield Channel", 5.0}, {"TD1", 30.0}, {"TD2", 20.0}, {"TD3", 10.0}});
    appendRow(t, {{"Yield Channel", 7.0}, {"TD1", 15.0}});
    t.close();
    ReadTargetDRaftDB(m_, tables_, ui_);
    // Channel 5 has three positive drafts and channel 7 has one; the count is the larger, not the
    // total of 4.
    EXPECT_EQ(m_.TargetDraftCount, 3);
    EXPECT_EQ(m_.YieldChannels[1], 5);
    EXPECT_EQ(m_.YieldChannels[2], 7);
    EXPECT_EQ(m_.YieldChannels[3], 0);  // no third row: not the second row again
    EXPECT_EQ(m_.TargetDrafts[5][1], 30);
    EXPECT_EQ(m_.TargetDrafts[5][2], 20);
    EXPECT_EQ(m_.TargetDrafts[5][3], 10);
    EXPECT_EQ(m_.TargetDrafts[5][4], 0);
    EXPECT_EQ(m_.TargetDrafts[7][1], 15);
    EXPECT_EQ(m_.TargetDrafts[9][4], 0);
    // No row was rejected, so the reader must not have called the Ui at all.
    EXPECT_TRUE(ui_.calls().empty());
}

TEST_F(ScenarioTables, RowsPointingOutsideTheArraysAreSkippedAndNamed) {
    Initialisedatastructure2(m_, 10);  // channel rows 0..14
    m_.MaxChannelNo = 10;
    m_.YieldChannelCount = 2;
    // Values from before the read, needed to see what a skipped row leaves in place.
    m_.YieldChannels[1] = 5;
    m_.YieldChannels[2] = 3;
    Table& t = opened("TargetDraft");
    appendRow(t, {{"Yield Channel", 15.0}, {"TD1", 30.0}});
    appendRow(t, {{"Yield Channel", 3.0}, {"TD1", 15.0}});
    t.close();
    ReadTargetDRaftDB(m_, tables_, ui_);
    // Row 1 asks for channel 15, one past the last row 14, so entry 1 keeps its earlier 5.
    EXPECT_EQ(m_.YieldChannels[1], 5);
    // Row 2 is still read correctly, which shows that the cursor moved on past the skipped row.
    EXPECT_EQ(m_.TargetDrafts[3][1], 15);
    EXPECT_EQ(m_.TargetDraftCount, 1);

    m_.DamReleaseChannelCount = 2;
    Table& d = opened("DamToDam");
    appendRow(d, {{"Control Node", 8.0}, {"St1_SD", 90.0}});  // node rows 0..7
    appendRow(d, {{"Control Node", 2.0}, {"St1_SD", 80.0}});
    d.close();
    ReadDamReleaseDB(m_, tables_, ui_);
    // Unlike the yield channel above, the control node of a skipped row is 0, because this reader
    // clears its entries before it reads.
    EXPECT_EQ(m_.DamReleaseControlNode[1], 0);
    EXPECT_EQ(m_.DamReleaseRules.SourceLevels[1][1], 0);
    EXPECT_EQ(m_.DamReleaseControlNode[2], 2);
    EXPECT_EQ(m_.DamReleaseRules.SourceLevels[2][1], 80);

    // Two log entries, one per reader call, in the order of the calls.
    EXPECT_EQ(ui_.transcript(),
              (std::vector<std::string>{
                  "error: Table TargetDraft, row 1: Yield Channel 15 lies outside the model; the row is skipped",
                  "error: Table RelToDam, row 1: Control Node 8 lies outside the model; the row is skipped"}));
}

TEST_F(ScenarioTables, ReadDamReleaseRulesByListPosition) {
    Initialisedatastructure2(m_, 10);
    m_.DamReleaseChannelCount = 2;
    m_.DamReleaseRules.TargetFlows[2][3] = 5;  // no row for entry 2: zeroed
    m_.DamReleaseControlNode[2] = 3;
    Table& t = opened("DamToDam");
    // Some fields are left out on purpose, among them St2_DD1 and St3_DD1, to see what the reader
    // makes of them.
    appendRow(t, {{"Control Node", 1.0},  {"St1_SD", 90.0},   {"St2_SD", 70.0},   {"St3_SD", 50.0},
                  {"St4_SD", 30.0},       {"SD_Max1", 1.0},   {"SD_Max5", 5.0},   {"St1_DD1", 80.0},
                  {"St4_DD1", 20.0},      {"DD1_Rel1", 2.5},  {"DD1_Rel5", 0.5},  {"Spill1", 11.0},
                  {"Spill2", 12.0}});
    t.close();
    ReadDamReleaseDB(m_, tables_, ui_);
    const auto& r = m_.DamReleaseRules;
    std::vector<double> source, receiving;
    for (int j = 0; j <= 5; ++j) {
        source.push_back(r.SourceLevels[1][j]);
        receiving.push_back(r.ReceivingLevels[1][j]);
    }
    EXPECT_EQ(source, (std::vector<double>{100, 90, 70, 50, 30, 0}));
    // The levels missing from the row come back as 0 in places 2 and 3, while the 100 in front and
    // the 0 at the end are set by the reader.
    EXPECT_EQ(receiving, (std::vector<double>{100, 80, 0, 0, 20, 0}));
    EXPECT_EQ(m_.DamReleaseControlNode[1], 1);
    EXPECT_EQ(r.SourceMaxFlows[1][1], 1);
    EXPECT_EQ(r.SourceMaxFlows[1][5], 5);
    EXPECT_EQ(r.TargetFlows[1][1], 2.5);
    EXPECT_EQ(r.TargetFlows[1][5], 0.5);
    EXPECT_EQ(r.SpillFlows[1][1], 11);
    EXPECT_EQ(r.SpillFlows[1][2], 12);
    // Entry 2 has no row, so its earlier control node 3 and flow 5 are both cleared.
    EXPECT_EQ(m_.DamReleaseControlNode[2], 0);
    EXPECT_EQ(r.TargetFlows[2][3], 0);
}

}  // namespace
}  // namespace vorta
