/*
 * Loads small scenarios from a temporary folder through Readdata1 and checks the model, the
 * tables, the messages and the files left behind. The fixture writes the three-node scenario with
 * its tables; a test then swaps in another input.txt, often the golden text with one spot changed
 * by damaged(), and calls read(). RecordingReaders takes the place of the simulation's table
 * readers, so their order can be checked without their data. Round trips go through WriteInputFile
 * and compare the text with what was read.
 */
#include "vorta/model/scenario_file_reader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "vorta/model/data_module.h"
#include "vorta/model/mini3_fixture.h"
#include "vorta/model/mini3_tables_fixture.h"
#include "vorta/model/model.h"
#include "vorta/model/ops_error_screen.h"
#include "vorta/model/scenario_file_writer.h"
#include "vorta/model/scenario_readers.h"
#include "vorta/platform/recording_ui.h"
#include "vorta/platform/schema_catalogue.h"
#include "vorta/platform/table.h"
#include "vorta/platform/test_files.h"
#include "vorta/platform/test_folder.h"

namespace vorta {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using testing::appendRow;
using testing::readText;
using testing::writeText;

std::string golden(const std::string& fixture) {
    return readText(fs::path(TESTDATA_DIR) / "scenarios" / fixture / "input.txt");
}

// The one occurrence of `from` replaced by `to`.
std::string damaged(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    // Demanding exactly one occurrence keeps a case honest: if the golden file changes, the test
    // fails here instead of silently damaging another line or none.
    EXPECT_NE(at, std::string::npos) << from;
    EXPECT_EQ(text.find(from, at + 1), std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// Records the readers of the simulation's data in the order they are called, with the start
// storage of node 1 as each one finds it.
struct RecordingReaders : ScenarioReaders {
    std::vector<std::string> calls;
    std::vector<double> startStorage;
    void note(const char* name, const Model& m) {
        calls.push_back(name);
        // Node 1 can be read at the first call already, because the node arrays are sized before
        // any of these readers runs.
        startStorage.push_back(m.NodeStartStorage[1]);
    }
    void ReadReserveDataBase(Model& m, DataModule&, Ui&) override { note("ReadReserveDataBase", m); }
    void ReadAcocksCropFactors(Model& m, DataModule&, Ui&) override { note("ReadAcocksCropFactors", m); }
    void ReadFutureGrowth(Model& m, DataModule&, Ui&) override { note("ReadFutureGrowth", m); }
    void ReadCurtailmentsDB(Model& m, DataModule&, Ui&) override { note("ReadCurtailmentsDB", m); }
    void ReadForestryData(Model& m, DataModule&, Ui&) override { note("ReadForestryData", m); }
    void ReadReleaseReserveDB(Model& m, DataModule&, Ui&) override { note("ReadReleaseReserveDB", m); }
    void ReadWQTData(Model& m, DataModule&, Ui&) override { note("ReadWQTData", m); }
    void ReadAlienVegData(Model& m, DataModule&, Ui&) override { note("ReadAlienVegData", m); }
    void ReadGWModule(Model& m, DataModule&, Ui&) override { note("ReadGWModule", m); }
};

class ScenarioFileReader : public ::testing::Test {
protected:
    void SetUp() override {
        // The scenario is written afresh for each test, so tests may delete or damage its files
        // freely.
        testing::writeMini3Scenario(tables_, scenario_.path(), golden("mini3"));
        // The data folder holds only the template of the Releases table.
        createEmptyTables({tableDef("Releases")}, data_.path());
    }

    void use(const std::string& text) { writeText(inputFile(), text); }
    fs::path inputFile() const { return scenario_ / "input.txt"; }

    bool read() {
        // The paths are set again on each read because a test may replace the whole model between
        // two reads.
        m_.InputFilePath = inputFile().string();
        m_.ScenarioFolder = scenario_.path().string();
        // The slash at the end is needed, as the reader appends the file names directly.
        m_.OutputFolder = output_.path().string() + "/";
        m_.FutureFilePath = (scenario_ / "Future.txt").string();
        m_.DataDrive = data_.path().string();
        m_.DataFolder = "";
        // The services refer to fixture members, so messages, calls and the counter add up over
        // several reads in one test unless the test resets them.
        ScenarioReadServices services{tables_, ui_, opsError_, readers_, [this] { ++shown_; }};
        return Readdata1(m_, services);
    }
    std::string written() {
        // Overwrites the input.txt that was just read, so a test has to keep its own copy of the
        // text for comparing.
        WriteInputFile(m_);
        return readText(inputFile());
    }
    // Without rows the table overrides nothing, and the node data of input.txt can be seen in the
    // model.
    void emptyTable(const std::string& component) {
        Table& t = tables_.table(component);
        t.open();
        t.emptyTable();
        t.close();
    }
    std::vector<double> column(const std::string& component, const std::string& field) {
        Table& t = tables_.table(component);
        // The table is opened for this read only and closed again, so that the next load finds it
        // free.
        t.open();
        std::vector<double> out;
        for (t.first(); !t.eof(); t.next()) out.push_back(t.field(field).asFloat());
        t.close();
        return out;
    }

    TestFolder scenario_{"reader_scenario"};
    TestFolder output_{"reader_output"};
    TestFolder data_{"reader_data"};
    DataModule tables_;
    RecordingUi ui_;
    TformOpsError opsError_;
    RecordingReaders readers_;
    int shown_ = 0;
    Model m_;
};

// Read and written back, each file gives its own bytes again.
TEST_F(ScenarioFileReader, RoundTripsGiveTheSameBytes) {
    struct Case {
        const char* fixture;
        bool withoutHydrologyRows;  // the stems and proportions then come from the file alone
    };
    for (const Case c : {Case{"mini3", false}, Case{"mini3-rel", false}, Case{"gaps", false}, Case{"stem16", true},
                         Case{"stem20", true}}) {
        SCOPED_TRACE(c.fixture);
        // The table in the folder belongs to the three-node scenario, and its flow files would
        // otherwise replace the stems of the file.
        if (c.withoutHydrologyRows) emptyTable("Hydrology");
        const std::string text = golden(c.fixture);
        use(text);
        Model fresh;
        // A new model for each file, so that nothing read from the one before can make the
        // comparison pass.
        m_ = fresh;
        ASSERT_TRUE(read());
        EXPECT_FALSE(m_.ScenarioReadFailed);
        EXPECT_EQ(written(), text);
    }
}

TEST_F(ScenarioFileReader, LongStemsKeepTheProportion) {
    for (const char* stem : {"DAMA_UPPER_REACH", "DAMA_UPPER_REACH_020"}) {
        // Done on every pass, since each read ends its table work with RefreshHydrologyDatabase
        // and rows found in the table win over the file.
        emptyTable("Hydrology");
        use(damaged(golden("mini3"), "   1  DAMA    ", std::string("   1  ") + stem + "    "));
        ASSERT_TRUE(read()) << stem;
        EXPECT_EQ(m_.NodeFlowFile[1], stem);
        // The stems are 16 and 20 characters long. Proportion, MAP and rain zone show that reading
        // went on at the right column after them, and node 2 that the next line was met at its
        // start.
        EXPECT_EQ(m_.NodeHydroParams[1][1], 1.0);
        EXPECT_EQ(m_.NodeMAP[1], 600);
        EXPECT_EQ(m_.NodeRainZone[1], "R001");
        EXPECT_EQ(m_.NodeFlowFile[2], "WEIR");
        EXPECT_EQ(m_.NodeHydroParams[2][1], 0.5);
    }
}

TEST_F(ScenarioFileReader, AlluviumSectionRoundTrips) {
    Model built;
    testing::buildMini3(built);
    built.AlluviumOption = true;
    built.NodeDeadStorage[1] = 0;  // the option clears every dead storage
    built.AlluviumVolume[2] = 12.5;
    built.AlluviumPorosity[2] = 0.25;
    built.AlluviumSFactor[2] = 0.125;
    built.InputFilePath = inputFile().string();
    WriteInputFile(built);
    const std::string text = readText(inputFile());
    // The file does not say whether it has the section, so the option must be set on the reading
    // model as well.
    m_.AlluviumOption = true;
    ASSERT_TRUE(read());
    EXPECT_EQ(m_.AlluviumVolume[2], 12.5);
    EXPECT_EQ(m_.AlluviumPorosity[2], 0.25);
    EXPECT_EQ(m_.AlluviumSFactor[2], 0.125);
    EXPECT_EQ(written(), text);
}

TEST_F(ScenarioFileReader, Mini3Values) {
    ASSERT_TRUE(read());
    EXPECT_EQ(m_.NodeCount, 3);
    EXPECT_EQ(m_.MaxChannelNo, 5);
    EXPECT_EQ(m_.ChannelCount, 5);
    EXPECT_EQ(m_.SysDefChannelCount, 5);
    EXPECT_EQ(m_.SpillChannelCount, 3);
    // The spill channels alone set the downstream node; nodes 1 and 2 both spill into node 3.
    EXPECT_EQ(m_.DownstreamNode[1], 3);
    EXPECT_EQ(m_.DownstreamNode[2], 3);
    EXPECT_EQ(m_.NodeNames[0], "Sink");
    EXPECT_EQ(m_.NodeNames[3], "Outlet");
    EXPECT_EQ(m_.OpsChannelCount, 2);
    ASSERT_EQ(m_.ChannelListCount, 2);
    EXPECT_EQ(m_.ChannelList[1], 4);
    EXPECT_EQ(m_.ChannelList[2], 5);
    // The draft is taken from the scenario column only for type YLD.
    EXPECT_EQ(m_.ChannelTargetDraft[5], 12.0);
    EXPECT_EQ(m_.ChannelFileName[4], "rur4.txt");
    EXPECT_EQ(m_.ChannelRecord[4][2], 1);
    EXPECT_EQ(m_.ChannelRecord[1][3], 3);
    EXPECT_EQ(m_.CategoryFactor[15], 1.0);
    EXPECT_EQ(m_.CategoryFactor[16], 1.0);
    // This is 10 / 100^0.7 for a surface area of 10 and a capacity of 100.
    EXPECT_NEAR(m_.NodeAreaCoef[1], 0.398107, 1e-6);
    EXPECT_EQ(m_.NodeDeadStorage[1], 5.0);
    EXPECT_EQ(m_.MonthCount, 36);
    EXPECT_EQ(m_.RunTitles[1], "Mini three-node scenario");
    EXPECT_EQ(m_.RunTitles[4], "End year = 1922");
    EXPECT_EQ(m_.StartYear, 1920);
    EXPECT_EQ(m_.EndYear, 1922);
    EXPECT_EQ(shown_, 1);
    // Stands for the result paths, which are set only after input.txt has been read.
    EXPECT_EQ(m_.YieldsOutPath, m_.OutputFolder + "temp.out");
    EXPECT_EQ(m_.MonthNames[1], "OCT");
    EXPECT_EQ(m_.MonthNames[12], "SEP");
    for (int c = 1; c <= 5; ++c)
        for (int mo = 1; mo <= 12; ++mo)
            for (int level = 1; level <= 5; ++level)
                ASSERT_EQ(m_.CurtailmentThresholds(c, mo, level), 100.0) << c << " " << mo << " " << level;
    // supply node 1 is the channel's own from node
    EXPECT_EQ(m_.SupplyNode[5][1], 1);
    EXPECT_EQ(m_.ChannelAssuranceType[5], 1);
    EXPECT_EQ(m_.NodeStartStorage[1], 100.0);
    EXPECT_EQ(column("Channels", "Channel No"), (std::vector<double>{1, 2, 3, 4, 5}));
    EXPECT_TRUE(ui_.messages().empty());
    EXPECT_FALSE(ui_.logIsRed());
}

TEST_F(ScenarioFileReader, ReadersInTheirOrder) {
    const std::vector<std::string> withAliens = {"ReadReserveDataBase", "ReadAcocksCropFactors", "ReadCurtailmentsDB",
                                                 "ReadForestryData",    "ReadReleaseReserveDB",  "ReadWQTData",
                                                 "ReadAlienVegData",    "ReadGWModule"};
    m_.AlienVeg = true;
    ASSERT_TRUE(read());
    EXPECT_EQ(readers_.calls, withAliens);
    // the start storages are read between the restriction rules and the forestry data
    EXPECT_EQ(readers_.startStorage[2], 0.0);
    EXPECT_EQ(readers_.startStorage[3], 100.0);

    readers_.calls.clear();
    m_.AlienVeg = false;
    // With planning on, the reader looks for this file; having it in place avoids the message
    // about a missing one.
    writeText(scenario_ / "Future.txt", "25\nFixed\n");
    m_.Planning = true;
    ASSERT_TRUE(read());
    EXPECT_THAT(readers_.calls, ElementsAre("ReadReserveDataBase", "ReadAcocksCropFactors", "ReadFutureGrowth",
                                            "ReadCurtailmentsDB", "ReadForestryData", "ReadReleaseReserveDB",
                                            "ReadWQTData", "ReadGWModule"));
}

// Each damage refuses the file: its one box, the red log line, the file left as it was and a
// later write refused.
TEST_F(ScenarioFileReader, DamagedFilesAreNotLoaded) {
    const std::string text = golden("mini3");
    const std::string path = inputFile().string();
    struct Case {
        std::string what, damagedText, box;
        int line;
    };
    const Case cases[] = {
        {"hydrology heading", damaged(text, "NODE NO  FLOW FILE", "NODX NO  FLOW FILE"),
         "Error reading Channel data. Check number of channels", 20},
        {"dam heading", damaged(text, "NODE NO  FULL", "XODE NO  FULL"), "Error reading Hydro data", 25},
        {"diffuse heading", damaged(text, "NODE    FLOW", "N0DE    FLOW"), "Error reading Dam data", 31},
        {"yield heading", damaged(text, "NODE  OCT", "node  OCT"), "Error reading Diffuse distibution data", 37},
        {"text after the yield rows", damaged(text, "100.0\n\nRural", "100.0\n  x\nRural"),
         "Error with Yield distribution and assurance data", 41},
        {"a MAP of abc", damaged(text, "1.0000     600  R001          1400  E01    Dam A",
                                 "1.0000     abc  R001          1400  E01    Dam A"),
         "File " + path + "not found. Critical error.", 21},
        {"channel line number 30", damaged(text, "\n   1       10000", "\n  30       10000"),
         "Error in " + path + ", line 14: 30 is out of range 0..9", 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecordingUi ui;
        // A fresh recorder per case lets the checks below demand exactly one message and one log
        // line.
        ui_ = ui;
        readers_.calls.clear();
        use(c.damagedText);
        EXPECT_FALSE(read());
        EXPECT_TRUE(m_.ScenarioReadFailed);
        EXPECT_THAT(ui_.messages(), ElementsAre(c.box));
        EXPECT_TRUE(ui_.logIsRed());
        EXPECT_THAT(ui_.log(), ElementsAre(path + ": reading stopped at line " + std::to_string(c.line)));
        // nothing after input.txt ran
        EXPECT_EQ(std::count(readers_.calls.begin(), readers_.calls.end(), "ReadCurtailmentsDB"), 0);
        // The failure flag alone makes the writer refuse, and the next check shows that the
        // damaged file was not touched in the attempt.
        EXPECT_THROW(WriteInputFile(m_), ScenarioWriteError);
        EXPECT_EQ(readText(inputFile()), c.damagedText);
    }
    // A good read afterwards loads the scenario again.
    use(text);
    EXPECT_TRUE(read());
    EXPECT_FALSE(m_.ScenarioReadFailed);
}

TEST_F(ScenarioFileReader, MissingInputFile) {
    fs::remove(inputFile());
    EXPECT_FALSE(read());
    EXPECT_THAT(ui_.messages(), ElementsAre("File " + inputFile().string() + "not found. Critical error."));
    EXPECT_TRUE(m_.ScenarioReadFailed);
    // A failed load must not create the file it could not find.
    EXPECT_FALSE(fs::exists(inputFile()));
}

TEST_F(ScenarioFileReader, DeadStorageAboveCapacity) {
    use(damaged(golden("mini3"), "5.00    0.70  Dam A", "150.00    0.70  Dam A"));
    for (bool answer : {true, false}) {
        RecordingUi ui;
        ui_ = ui;
        // This line must be gone afterwards, as the reader clears the log before it reports the
        // node.
        ui_.logLine("from before");
        // Both answers lead to the same result: the box informs, and the dead storage becomes 0
        // either way.
        ui_.answerConfirm(answer);
        ASSERT_TRUE(read());
        EXPECT_EQ(m_.NodeDeadStorage[1], 0);
        EXPECT_THAT(ui_.log(), ElementsAre("Data inconsistency at node1"));
        int confirmations = 0;
        for (const UiCall& call : ui_.calls())
            if (call.kind == UiCall::Kind::Confirm) {
                ++confirmations;
                EXPECT_EQ(call.text, "The reservoir dead storage is > the full supply capacity and will be set to zero");
            }
        EXPECT_EQ(confirmations, 1);
    }
}

TEST_F(ScenarioFileReader, NoCapacityNoDeadStorageAndTheAreaCoefficientKept) {
    use(damaged(golden("mini3"), "   2       0.00                 0.00                    0.00",
                "   2       0.00                 0.00                    3.00"));
    // Sized for the same 3 nodes as the file, so the sizing during the load keeps the 0.25 that is
    // set here. Node 2 has no capacity, so no new coefficient is worked out and the old one must
    // survive.
    Initialisedatastructure1(m_, 3);
    m_.NodeAreaCoef[2] = 0.25;
    ASSERT_TRUE(read());
    EXPECT_EQ(m_.NodeDeadStorage[2], 0);
    EXPECT_EQ(m_.NodeAreaCoef[2], 0.25);
}

TEST_F(ScenarioFileReader, FutureSettings) {
    m_.Planning = true;
    ASSERT_TRUE(read());
    EXPECT_THAT(ui_.messages(), ElementsAre(m_.FutureFilePath + " is missing"));
    // A missing planning file costs one message but does not fail the load.
    EXPECT_FALSE(m_.ScenarioReadFailed);

    writeText(scenario_ / "Future.txt", "25\nFixed\n");
    ASSERT_TRUE(read());
    EXPECT_EQ(m_.FutureYears, 25);
    EXPECT_EQ(m_.PlanningOption, "Fixed");
}

TEST_F(ScenarioFileReader, MissingMetadataFileIsCreated) {
    fs::remove(scenario_ / "MetaData.MD");
    ASSERT_TRUE(read());
    EXPECT_EQ(m_.ScenarioMetadataPath, m_.ScenarioFolder + "\\MetaData.MD");
    // The message shows the path with its backslash, while the file itself appears under the
    // host's form of that path.
    EXPECT_THAT(ui_.messages(), ElementsAre(m_.ScenarioMetadataPath + "\" is missing. Creating medata file."));
    EXPECT_EQ(readText(scenario_ / "MetaData.MD"), "");
    EXPECT_EQ(column("Channels", "Channel No").size(), 5u);
}

TEST_F(ScenarioFileReader, MetadataByChannelLine) {
    std::string lines;
    for (int i = 1; i <= 12; ++i) lines += "channel " + std::to_string(i) + std::string(70, '.') + "\n";
    writeText(scenario_ / "MetaData.MD", lines);
    ASSERT_TRUE(read());
    // Each line is longer than the 60 characters kept: "channel 2" takes 9 of them, which leaves
    // 51 dots.
    EXPECT_EQ(m_.ChannelMetaData[2], "channel 2" + std::string(51, '.'));
    // lines past the last channel row have no channel to go to
    EXPECT_EQ(m_.ChannelMetaData[m_.ChannelMetaData.size() - 1].substr(0, 8), "channel ");
}

TEST_F(ScenarioFileReader, MissingReleasesTableComesFromTheTemplate) {
    fs::remove(scenario_ / "Releases.db");
    ASSERT_TRUE(read());
    EXPECT_TRUE(fs::is_regular_file(scenario_ / "Releases.db"));
    // The template has no rows and this scenario no release channels, so the table stays empty
    // after the rewrite.
    EXPECT_TRUE(column("Releases", "Loss (%)").empty());
    EXPECT_TRUE(ui_.messages().empty());
    for (const auto& e : fs::directory_iterator(scenario_.path()))
        EXPECT_EQ(e.path().extension().string().find("tmp"), std::string::npos) << e.path();
}

TEST_F(ScenarioFileReader, GapsInTheChannelNumbers) {
    ASSERT_TRUE(read());  // FX-MINI3 first: nothing of it stays behind
    use(golden("gaps"));
    ASSERT_TRUE(read());
    EXPECT_EQ(m_.MaxChannelNo, 7);
    EXPECT_EQ(m_.ChannelCount, 5);
    EXPECT_EQ(m_.DownstreamNode[1], 3);
    // Channel 1 existed in the scenario read before. Its cleared record and type show that a gap
    // in the numbering does not bring the old channel back.
    EXPECT_EQ(m_.ChannelRecord[1][1], 0);
    EXPECT_EQ(m_.ChannelTypeCodes[1], "");
    EXPECT_EQ(m_.ChannelRecord[7][2], 1);
    EXPECT_EQ(column("Channels", "Channel No"), (std::vector<double>{2, 3, 4, 5, 7}));
    EXPECT_EQ(column("Channels", "ID"), (std::vector<double>{1, 2, 3, 4, 5}));
    for (int mo = 1; mo <= 12; ++mo)
        for (int level = 1; level <= 5; ++level) EXPECT_EQ(m_.CurtailmentThresholds(7, mo, level), 100.0);
}

TEST_F(ScenarioFileReader, ReconnaissanceWidensTheChannelArrays) {
    m_.Recce = true;
    ASSERT_TRUE(read());
    // Ten channels for each of 3 nodes make 30, and the arrays have 5 rows more than the number
    // they are sized for.
    EXPECT_EQ(m_.ChannelMaxFlow.size(), 35u);
    EXPECT_EQ(m_.ChannelScenario.size(), 35u);
}

TEST_F(ScenarioFileReader, ReleaseLossesAndTheReleaseTable) {
    Table& releases = tables_.table("Releases");
    releases.open();
    // The loss is held only in the table. It must reach the model before the reader rewrites the
    // table, or the 7.5 expected in both places below would be lost.
    appendRow(releases, {{"Release Channel Number", 6.0}, {"Loss (%)", 7.5}});
    releases.close();
    use(golden("mini3-rel"));
    ASSERT_TRUE(read());
    ASSERT_EQ(m_.ReleaseChannelCount, 1);
    EXPECT_EQ(m_.ReleaseOrderChannels[1], 6);
    EXPECT_EQ(m_.ReleaseSupplyChannels[1][1], 4);
    EXPECT_EQ(m_.ReleaseLossPct[1], 7.5);
    EXPECT_EQ(column("Releases", "Loss (%)"), std::vector<double>{7.5});
    EXPECT_EQ(column("Releases", "Release Channel Number"), std::vector<double>{6});
    // The release serves channel 4 first, and that channel leaves node 1.
    EXPECT_EQ(m_.ReleaseChannelTable[1], 1);
}

}  // namespace
}  // namespace vorta
