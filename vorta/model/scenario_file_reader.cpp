/*
 * Loads a scenario in two stages that Readdata1 joins. InputFileReader goes through input.txt in
 * file order, each section method leaving the position where the next one starts, so the calls in
 * read() cannot change places. The node table gives the highest channel number, which sizes the
 * channel arrays; the channel lines then give the classified lists by which the release and supply
 * sections are counted. After that, afterInputFile sets the result paths and runs the table
 * readers on the filled model. ScenarioReadFailed stays true until both stages are done.
 */
#include "vorta/model/scenario_file_reader.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "common/paths.h"
#include "vorta/model/category_factors.h"
#include "vorta/model/channel_classification.h"
#include "vorta/model/data_module.h"
#include "vorta/model/downstream_nodes.h"
#include "vorta/model/model.h"
#include "vorta/model/scenario_messages.h"
#include "vorta/model/scenario_readers.h"
#include "vorta/model/scenario_tables.h"
#include "vorta/model/supply_check.h"
#include "vorta/model/table_use.h"
#include "vorta/platform/io_error.h"
#include "vorta/platform/table.h"
#include "vorta/platform/text_reader.h"
#include "vorta/platform/ui.h"

namespace vorta {

namespace {

namespace fs = std::filesystem;

// input.txt cannot be read on: its box has been shown; reading stops at this line.
struct ReadStopped {
    // Counted from 1 in the file and repeated in the red log, so the user can find the place.
    int line;
};

// Only eight slots are read from a node line, though the slot arrays are cleared and searched up
// to 10.
constexpr int kSlots = 8;          // channel slots of a node line
constexpr int kReleaseSlots = 20;  // served channels of a release row
constexpr int kStemWidth = 20;
constexpr std::size_t kStemGap = 8;  // blanks the writer puts after the flow-file stem

const char* const kMonthNames[12] = {"OCT", "NOV", "DEC", "JAN", "FEB", "MAR",
                                     "APR", "MAY", "JUN", "JUL", "AUG", "SEP"};

// Clears columns 0 to `months` of one row, stopping at the last column the array has. With 36
// months, columns 0 to 36 are cleared; an array of 30 columns is cleared from 0 to 29.
void zeroMonths(Array2<double>& a, int row, int months) {
    const int last = std::min(months, static_cast<int>(a.cols()) - 1);
    for (int i = 0; i <= last; ++i) a[row][i] = 0;
}

std::string cut(const std::string& s, std::size_t n) { return s.substr(0, n); }

// The flow-file stem: the text up to the first run of eight blanks, at most 20 characters, so
// that a stem of any length the writer allows leaves the proportion to be read after it.
std::string readStem(TextReader& in) {
    std::string stem;
    while (stem.size() < kStemWidth && !in.eoln()) {
        // Peeking consumes nothing, so the gap is left for the number read that follows. "DAMA"
        // followed by eight blanks stops after four characters, whereas a stem with a shorter run
        // of blanks inside it is read through. A stem of 20 characters ends by the size test.
        if (in.peekString(kStemGap).find_first_not_of(' ') == std::string::npos) break;
        stem += in.readChar();
    }
    return stem;
}

// Sections 1 to 15 of input.txt into the model, with the table work that lies between them.
class InputFileReader {
public:
    InputFileReader(Model& m, ScenarioReadServices& s) : m_(m), s_(s), path_(common::toHost(m.InputFilePath)) {}

    const fs::path& path() const { return path_; }

    void read() {
        // Opening happens here and not in the constructor, so that a missing file is reported from
        // inside the try block of Readdata1.
        in_.emplace(path_);
        header();
        clearNodes();
        nodeTable();
        channelCount();
        sizeChannels();
        channelDefaults();
        // Replaces the count that the file states with the number of channel lines it really has.
        // This pass only counts; the values are read after the reopening below.
        m_.ChannelCount = countChannelLines();
        clearChannels();
        // Back to the first channel line: the file again from its start, past the N + 10 lines
        // of titles, years, node count, node table and channel heading.
        in_.emplace(path_);
        for (int i = 0; i < m_.NodeCount + 10; ++i) in_->readLn();
        channelLines();
        topology();
        hydrology();
        hydrologyTables();
        dams();
        diffuse();
        yieldDistribution();
        categoryFactors();
        returnPeriodYields();
        evaporation();
        releases();
        supplyDefinitions();
        releaseChannelTable();
        future();
        alluvium();
        // From here in() must not be called, as it dereferences the optional without a test.
        in_.reset();
    }

private:
    TextReader& in() { return *in_; }

    template <class F>
    void forEachChannel(F f) {
        // Visits the channels that have a line in the channel table, in rising number order.
        // Column 1 of ChannelRecord holds the channel's own number, or 0 for a gap in the
        // numbering, so this is usable only after channelLines.
        for (int c = 1; c <= m_.MaxChannelNo; ++c)
            if (m_.ChannelRecord[c][1] >= 1) f(c);
    }

    // The last row of the per-channel arrays, and of the per-node ones.
    int channelLimit() const { return static_cast<int>(m_.ChannelMaxFlow.size()) - 1; }
    // The node arrays are addressed up to NodeCount + 4, as channelDefaults also does; with 3
    // nodes the numbers 0 to 7 pass.
    int nodeLimit() const { return m_.NodeCount + 4; }

    // A number that would index outside the arrays refuses the file.
    void check(long long value, int limit, int line) {
        // Zero passes because it stands for "none" in slots, return nodes and supply nodes. Arrays
        // are indexed with what was read, so the test has to come before the first use of the
        // number.
        if (value >= 0 && value <= limit) return;
        s_.ui.errorMessage("Error in " + m_.InputFilePath + ", line " + std::to_string(line) + ": " +
                           std::to_string(value) + " is out of range 0.." + std::to_string(limit));
        // The box has been shown at this point. Throwing leaves the model partly filled, which is
        // why the failure flag was set beforehand.
        throw ReadStopped{line};
    }
    // Usable only once sizeChannels has run, since the limit is taken from the size of the channel
    // arrays.
    int channelNumber() {
        const int c = in().readInt();
        check(c, channelLimit(), in().lineNumber());
        return c;
    }
    int nodeNumber() {
        const int n = in().readInt();
        check(n, nodeLimit(), in().lineNumber());
        return n;
    }

    // A section heading starts with "NODE"; otherwise the section before it did not read.
    void heading(void (*error)(Ui&)) {
        // The comparison is exact: "node" and "N0DE" are both refused. The caller passes the error
        // routine of the preceding section, because a missing or extra row there is what shifts
        // the heading out of place.
        const int line = in().lineNumber();
        if (in().readString(4) != "NODE") {
            error(s_.ui);
            throw ReadStopped{line};
        }
        in().readLn();
    }

    void header() {
        for (int k = 1; k <= 4; ++k) m_.RunTitles[k] = in().readLine();
        m_.StartYear = in().readInt();
        m_.EndYear = in().readInt();
        in().readLn();
        // The callback may be empty. It runs before the node count is read, so it can rely on the
        // titles and the two years but not on anything sized by the nodes.
        if (s_.showRunDescription) s_.showRunDescription();
        // Both years count: 1920 to 1922 gives 3 years and 36 months.
        m_.NumYears = m_.EndYear - m_.StartYear + 1;
        m_.MonthCount = m_.NumYears * 12;
        m_.NodeCount = in().readInt();
        in().readLn();
        in().readLn();
    }

    void clearNodes() {
        // Sizing does not clear what is there when the node count stays the same, so the values of
        // an earlier scenario are zeroed one by one below.
        Initialisedatastructure1(m_, m_.NodeCount);
        for (int k = 1; k <= m_.NodeCount; ++k) {
            m_.NodeIncFileMAR[k] = m_.NodeEcoMean[k] = m_.NodeNaturalIncMAR[k] = m_.NodeNaturalMAR[k] = 0;
            m_.NodeMARPresent[k] = m_.NodeReturnMean[k] = m_.NodeUrbanRunoffMean[k] = 0;
            m_.NodeHasReserve[k] = false;
            for (int s = 1; s <= 10; ++s) m_.NodeInChannels[k][s] = m_.NodeOutChannels[k][s] = 0;
            for (Array2<double>* a : {&m_.DiffuseRuralUse, &m_.DiffuseIrrigationUse, &m_.NodeAffReduction,
                                      &m_.DiffuseSugarUse, &m_.NodeNetEvaporation, &m_.NodeSpill})
                zeroMonths(*a, k, m_.MonthCount);
            for (int t = 0; t <= 11; ++t) m_.DemandByType[k][t] = m_.SupplyByType[k][t] = 0;
        }
        for (int mo = 1; mo <= 12; ++mo)
            for (int p = 0; p <= 100; ++p) m_.MonthlyDurTable[mo][p] = 0;
        // nodeTable raises this step by step, so a larger number from an earlier scenario must not
        // be left as the starting point.
        m_.MaxChannelNo = 0;
    }

    void nodeTable() {
        // Element j belongs to node j and element 0 is unused. A negative node count gives one
        // element instead of wrapping to a huge size.
        nodeLines_.assign(static_cast<std::size_t>(std::max(m_.NodeCount, 0)) + 1, 0);
        for (int j = 1; j <= m_.NodeCount; ++j) {
            m_.NodeSequence[j] = in().readInt();
            // Kept because the slot numbers can be checked only after the channel arrays are
            // sized, when the reader has long passed this line; the error can then still name it.
            nodeLines_[j] = in().lineNumber();
            for (int s = 1; s <= kSlots; ++s) m_.NodeInChannels[j][s] = in().readInt();
            for (int s = 1; s <= kSlots; ++s) {
                m_.NodeOutChannels[j][s] = in().readInt();
                // Only the outgoing slots raise the maximum. An incoming slot with a number beyond
                // the arrays sized from it is caught in sizeChannels.
                m_.MaxChannelNo = std::max(m_.MaxChannelNo, m_.NodeOutChannels[j][s]);
            }
            in().readString(4);
            m_.NodeNames[j] = in().readString(20);
            in().readLn();
        }
        // Row 0 is what a channel without a receiving node points at, so the Channels table shows
        // this name as its "To Node".
        m_.NodeNames[0] = "Sink";
        m_.SpillChannelCount = 0;
    }

    void channelCount() {
        in().readLn();
        // Read to move past it: read() later overwrites it with the number of lines counted.
        m_.ChannelCount = in().readInt();
        in().readLn();
        // The system-definition window shows this count.
        m_.SysDefChannelCount = m_.MaxChannelNo;
        in().readLn();
    }

    void sizeChannels() {
        // A reconnaissance run gets room for at least ten channels per node: 3 nodes and a highest
        // channel of 5 give max(5, 30) = 30. MaxChannelNo itself is not raised, so loops over the
        // channels still end at 5.
        Initialisedatastructure2(m_, m_.Recce ? std::max(m_.MaxChannelNo, 10 * m_.NodeCount) : m_.MaxChannelNo);
        // The slots index the channel arrays from here on.
        for (int j = 1; j <= m_.NodeCount; ++j)
            for (int s = 1; s <= kSlots; ++s) {
                // This has to precede channelDefaults and topology, which write to the channel
                // arrays with these numbers as index and no further test.
                check(m_.NodeInChannels[j][s], channelLimit(), nodeLines_[j]);
                check(m_.NodeOutChannels[j][s], channelLimit(), nodeLines_[j]);
            }
    }

    void channelDefaults() {
        for (int j = 1; j <= m_.NodeCount; ++j)
            for (int s = 1; s <= kSlots; ++s) {
                const int c = m_.NodeOutChannels[j][s];
                if (c < 1) continue;
                // These values stand only for channels that are named in a slot but get no line in
                // the channel table; channelLines replaces them for the others.
                m_.ChannelMaxFlow[c] = 10000.0;
                m_.ChannelScenario[c] = 1.0;
                m_.ChannelReturnPct[c] = 0;
                m_.ChannelReturnNode[c] = 0;
            }
        m_.NodeNaturalInc.fill(0);
        // Every row: a channel exists only by its line in the channel table, and nothing of an
        // earlier scenario stays behind.
        m_.ChannelRecord.fill(0);
        m_.ChannelTypeCodes.fill("");
        const int returnRows = static_cast<int>(m_.ChannelReturnNode.size());
        for (int i = 0; i <= m_.NodeCount + 4; ++i) {
            // This loop runs over node rows while ChannelReturnNode has one row per channel. With
            // many nodes and few channels the index would run past its end without the test.
            if (i < returnRows) m_.ChannelReturnNode[i] = 0;
            m_.NodeImports[i] = 0;
            m_.NodeInChannels[i][0] = m_.NodeOutChannels[i][0] = 0;
            zeroMonths(m_.ReconTransferIn, i, m_.MonthCount);
            for (std::size_t p = 1; p < m_.NodeReturnChannels.cols(); ++p) m_.NodeReturnChannels[i][p] = 0;
        }
    }

    // The channel lines run to the first line that holds nothing.
    int countChannelLines() {
        int lines = 0;
        // Four characters are enough to tell a channel line from the empty line that closes the
        // table. That closing line is consumed but not counted.
        while (true) {
            const std::string start = in().readString(4);
            in().readLn();
            if (start.empty()) return lines;
            ++lines;
        }
    }

    void clearChannels() {
        for (int c = 1; c <= m_.MaxChannelNo; ++c) {
            m_.ChannelAssuranceType[c] = 0;
            // A spill channel's line carries no file name, so channelLines never sets one for it;
            // without this the name from an earlier scenario would remain.
            m_.ChannelFileName[c].clear();
            m_.ChannelFilePath[c].clear();
            m_.ChannelTargetDraft[c] = 0;
            for (Array2<double>* a : {&m_.ChannelDemandSeries, &m_.ChannelFlow, &m_.ChannelReturnFlow,
                                      &m_.ChannelDeficit, &m_.ChannelRelease, &m_.CurtailFactor})
                zeroMonths(*a, c, m_.MonthCount);
        }
    }

    void channelLines() {
        for (int i = 1; i <= m_.ChannelCount; ++i) {
            const int c = channelNumber();
            // Storing the number in its own row is what marks the channel as existing for
            // forEachChannel, channelsTable and the later sections.
            m_.ChannelRecord[c][1] = c;
            m_.ChannelMaxFlow[c] = in().readReal();
            m_.ChannelScenario[c] = in().readReal();
            m_.ChannelReturnPct[c] = in().readReal();
            m_.ChannelReturnNode[c] = nodeNumber();
            in().readString(2);
            m_.ChannelTypeCodes[c] = in().readString(3);
            // For a yield channel the scenario column doubles as its target draft; the other types
            // keep the 0 from clearChannels.
            if (m_.ChannelTypeCodes[c] == "YLD") m_.ChannelTargetDraft[c] = m_.ChannelScenario[c];
            // Lines of type SPL end after the type code, so reading on for a file name applies to
            // the other types only.
            if (m_.ChannelTypeCodes[c] != "SPL") {
                in().readString(5);
                m_.ChannelFileName[c] = in().readString(25);
            }
            in().readLn();
        }
    }

    void topology() {
        for (int j = 1; j <= m_.NodeCount; ++j)
            for (int s = 1; s <= kSlots; ++s) {
                // Column 2 becomes the from node, taken from the outgoing slots, and column 3 the
                // to node, taken from the incoming ones. Empty slots write to row 0, which
                // forEachChannel skips. A channel that no node lists as incoming keeps 0 as its to
                // node, the sink.
                m_.ChannelRecord[m_.NodeOutChannels[j][s]][2] = j;
                m_.ChannelRecord[m_.NodeInChannels[j][s]][3] = j;
            }
        forEachChannel([&](int c) {
            if (m_.ChannelTypeCodes[c] != "SPL") return;
            ++m_.SpillChannelCount;
            // Needs columns 2 and 3 from the loop above. If a node has several spill channels, the
            // one with the highest number decides.
            m_.DownstreamNode[m_.ChannelRecord[c][2]] = m_.ChannelRecord[c][3];
        });
        for (int k = 1; k <= m_.NodeCount; ++k) {
            // Return channels are packed from column 1 without gaps, in channel order. The 0 that
            // channelDefaults put into the remaining columns marks the end of the list.
            int n = 0;
            forEachChannel([&](int c) {
                if (m_.ChannelReturnNode[c] == k) m_.NodeReturnChannels[k][++n] = c;
            });
        }
        // Both counts start from 0 before the channels are classified. The release section is read
        // by the first count and the supply section by the second, so a wrong count here shifts
        // the reading of everything after it.
        m_.ReleaseChannelCount = 0;
        m_.ChannelListCount = 0;
        ClassifyChannels(m_, m_.MaxChannelNo);
        m_.OpsChannelCount = m_.ChannelListCount;
    }

    void hydrology() {
        in().readLn();
        heading(ErrorChannelData);
        for (int k = 1; k <= m_.NodeCount; ++k) {
            // The node number is read and dropped: the position of the row decides which node it
            // describes, here and in the other node sections.
            in().readInt();
            in().readString(2);
            m_.NodeFlowFile[k] = readStem(in());
            m_.NodeHydroParams[k][1] = in().readReal();
            m_.NodeMAP[k] = in().readReal();
            in().readString(2);
            m_.NodeRainZone[k] = in().readString(4);
            m_.NodeMAE[k] = in().readReal();
            in().readString(2);
            m_.NodeEvapZone[k] = in().readString(3);
            in().readLn();
        }
    }

    // The Hydrology and NODES tables hold the node data the editors keep. Nodes past a table's
    // last row keep what input.txt gave them rather than that row again.
    void hydrologyTables() {
        {
            TableUse t(s_.tables.table("Hydrology"));
            t->first();
            // With 3 nodes and 2 table rows, nodes 1 and 2 take the table's values and node 3
            // keeps those of input.txt. An empty table changes nothing.
            const int rows = std::min(m_.NodeCount, t->recordCount());
            // A null proportion counts as 1.0, that is the whole flow, while the other numbers
            // fall back to 0.
            auto number = [&](const char* field, double empty) {
                Field f = t->field(field);
                return f.isNull() ? empty : f.asFloat();
            };
            for (int k = 1; k <= rows; ++k, t->next()) {
                m_.NodeFlowFile[k] = cut(t->field("Flow File").asString(), 20);
                m_.NodeHydroParams[k][1] = number("Proportion", 1.0);
                m_.NodeMAP[k] = number("MAP (mm)", 0);
                m_.NodeRainZone[k] = cut(t->field("Rain Zone").asString(), 4);
                m_.NodeMAE[k] = number("MAE (mm)", 0);
                m_.NodeEvapZone[k] = cut(t->field("Evaporation Zone").asString(), 3);
                m_.NodeTransferInFile[k] = cut(t->field("Transfer in File").asString(), 30);
                m_.NodeTransferInScenario[k] = number("Transfer In Scenario", 0);
            }
        }
        {
            TableUse t(s_.tables.table("Nodes"));
            t->first();
            const int rows = std::min(m_.NodeCount, t->recordCount());
            for (int k = 1; k <= rows; ++k, t->next()) {
                m_.NodeQuaternary[k] = cut(t->field("WR90").asString(), 4);
                m_.NodeCatchmentArea[k] = t->field("Area").asFloat();
            }
        }
        // Runs after the table rows have been taken over, so it works from the merged node data
        // and not from input.txt alone.
        RefreshHydrologyDatabase(m_, s_.tables);
        s_.readers.ReadReserveDataBase(m_, s_.tables, s_.ui);
    }

    void dams() {
        in().readLn();
        heading(ErrorHydroData);
        in().readLn();
        for (int k = 1; k <= m_.NodeCount; ++k) {
            in().readInt();
            m_.NodeFSC[k] = in().readReal();
            m_.NodeFSA[k] = in().readReal();
            m_.NodeDeadStorage[k] = in().readReal();
            m_.NodePower[k] = in().readReal();
            in().readLn();
            // Comes before the comparison below, so with the alluvium option the warning is not
            // raised for a dead storage that is dropped anyway.
            if (m_.AlluviumOption) m_.NodeDeadStorage[k] = 0;
            if (m_.NodeDeadStorage[k] > m_.NodeFSC[k]) {
                // Clearing first leaves only this node's line in the log; when several nodes are
                // inconsistent, the last one remains.
                s_.ui.logClear();
                s_.ui.logLine("Data inconsistency at node" + std::to_string(k));
                WarnDeadStorage(s_.ui);
                m_.NodeDeadStorage[k] = 0;
            }
            if (m_.NodeFSC[k] == 0) m_.NodeDeadStorage[k] = 0;
            // Surface area over capacity to the given power: area 10, capacity 100 and power 0.7
            // give 10 / 25.12 = 0.398. Without capacity the division is skipped and the
            // coefficient the model already had stays.
            if (m_.NodeFSC[k] > 0) m_.NodeAreaCoef[k] = m_.NodeFSA[k] / SafePower(m_.NodeFSC[k], m_.NodePower[k]);
        }
        // Gives each existing channel 100.0 in all 12 months and 5 levels. This has to come before
        // ReadCurtailmentsDB is called, or the defaults would overwrite what was read there.
        forEachChannel([&](int c) {
            for (int mo = 1; mo <= 12; ++mo)
                for (int level = 1; level <= 5; ++level) m_.CurtailmentThresholds(c, mo, level) = 100.0;
        });
    }

    void diffuse() {
        in().readLn();
        heading(ErrorDamData);
        in().readLn();
        for (int k = 1; k <= m_.NodeCount; ++k) {
            in().readInt();
            // Starts at column 2, as column 1 holds the proportion from the hydrology section.
            for (int s = 2; s <= 5; ++s) m_.NodeHydroParams[k][s] = in().readReal();
            for (int s = 1; s <= 4; ++s) m_.NodeDiffuseScenario[k][s] = in().readReal();
            in().readLn();
            // The file has no sixth column. The fifth parameter is used again for it, with a
            // scenario factor of 1.0.
            m_.NodeHydroParams[k][6] = m_.NodeHydroParams[k][5];
            m_.NodeDiffuseScenario[k][6] = 1.0;
        }
    }

    void yieldDistribution() {
        in().readLn();
        heading(ErrorDiffuseData);
        for (int k = 1; k <= m_.NodeCount; ++k) {
            in().readInt();
            for (int mo = 1; mo <= 12; ++mo) m_.NodeYieldDistr[k][mo] = in().readReal();
            m_.NodeAssurance[k] = in().readReal();
            in().readLn();
        }
        // The next section starts with a text label and not with "NODE", so an empty line is the
        // only sign that the number of yield rows was right. Any text on it stops the reading.
        if (!in().eoln()) {
            ErrorYieldData(s_.ui);
            throw ReadStopped{in().lineNumber()};
        }
        in().readLn();
    }

    void categoryFactors() {
        // The first 21 characters of the line are its label and are skipped unread, so the order
        // of the lines alone decides which factor a number belongs to.
        auto factor = [&](int f) {
            in().readString(21);
            m_.CategoryFactor[f] = in().readReal();
            in().readLn();
        };
        for (int f = kRuralDirectFactor; f <= kReturnFlowsFactor; ++f) factor(f);
        factor(kUrbanRunoffFactor);
        // These two have no line in the file and are set on each load, so a value from an earlier
        // scenario does not carry over.
        m_.CategoryFactor[kMiningFactor] = 1.0;
        m_.CategoryFactor[kSugarCaneFactor] = 1.0;
    }

    void returnPeriodYields() {
        in().readLn();
        in().readLn();
        for (int k = 1; k <= m_.NodeCount; ++k) {
            in().readInt();
            // The file puts the column stored as 8 in front of columns 1 to 7.
            m_.NodeReturnPeriodYield[k][8] = in().readReal();
            for (int p = 1; p <= 7; ++p) m_.NodeReturnPeriodYield[k][p] = in().readReal();
            in().readLn();
        }
    }

    void evaporation() {
        in().readLn();
        in().readLn();
        for (int k = 1; k <= m_.NodeCount; ++k) {
            in().readInt();
            for (int mo = 1; mo <= 12; ++mo) m_.NodeEvaporation[k][mo] = in().readReal();
            in().readLn();
        }
    }

    void releases() {
        in().readLn();
        in().readLn();
        s_.readers.ReadAcocksCropFactors(m_, s_.tables, s_.ui);
        // The number of rows comes from classifying the channels and not from the file, so
        // topology must have run.
        for (int r = 1; r <= m_.ReleaseChannelCount; ++r) {
            m_.ReleaseOrderChannels[r] = channelNumber();
            for (int k = 1; k <= kReleaseSlots; ++k) m_.ReleaseSupplyChannels[r][k] = channelNumber();
            in().readLn();
        }
        // The losses first: the rewrite below puts the array over the table.
        releaseLosses();
        WriteReleasesDB(m_, s_.tables);
    }

    // "Loss (%)" of row r for release position r, as the table's writer and editor hold it.
    void releaseLosses() {
        Table& releases = s_.tables.table("Releases");
        // A table that someone already holds open is used as it is. Only one that will not open is
        // replaced by the template, which must happen before TableUse takes hold of it.
        if (!releases.isOpen() && !opens(releases)) copyReleasesTemplate(releases);
        TableUse t(releases);
        t->first();
        const int rows = t->recordCount();
        for (int r = 1; r <= m_.ReleaseChannelCount; ++r) {
            // Positions past the last row get 0, so a table with 1 row and 3 release channels
            // gives one loss and two zeros. An empty field reads as 0 as well.
            m_.ReleaseLossPct[r] = r <= rows ? t->field("Loss (%)").asFloatOr0() : 0;
            t->next();
        }
    }

    // Tries the table by opening and closing it. Only TableError counts as "does not open"; other
    // exceptions pass through to the caller.
    static bool opens(Table& t) {
        try {
            t.open();
            t.close();
            return true;
        } catch (const TableError&) {
            return false;
        }
    }

    // The data folder's empty template, copied in whole: through a temporary file, so a failed
    // copy leaves no half table behind.
    void copyReleasesTemplate(Table& releases) {
        const fs::path from = common::toHost(m_.DataDrive + m_.DataFolder + "\\releases.db");
        const fs::path to = releases.folder() / releases.def().file();
        // The temporary file lies beside its target, so the rename stays within one folder and the
        // finished table appears in one step.
        fs::path temporary = to;
        temporary += ".tmp";
        try {
            fs::copy_file(from, temporary, fs::copy_options::overwrite_existing);
            fs::rename(temporary, to);
        } catch (...) {
            // The overload with an error code does not throw, so a failed clean-up cannot hide the
            // copy error that is thrown on below.
            std::error_code ec;
            fs::remove(temporary, ec);
            throw;
        }
    }

    void supplyDefinitions() {
        in().readLn();
        in().readLn();
        for (int p = 1; p <= m_.ChannelListCount; ++p) {
            const int c = m_.ChannelList[p];
            // The channel number in the row is not used. Rows are matched to ChannelList by
            // position, so they must stand in the order in which the channels were classified.
            in().readInt();
            m_.ChannelAssuranceType[c] = in().readInt();
            for (int g = 1; g <= 5; ++g) {
                m_.SupplyNode[c][g] = nodeNumber();
                m_.SupplyControlNode[c][g] = nodeNumber();
                m_.SupplyNodeType[c][g] = in().readInt();
                m_.SupplyOption[c][g] = in().readInt();
            }
            in().readLn();
        }
        // Counts, per node, how often it appears as supply node 2 to 5. Clearing first keeps a
        // second load from adding to the counts of the first.
        m_.NodeSecondarySupplyCount.fill(0);
        for (int p = 1; p <= m_.ChannelListCount; ++p) {
            const int c = m_.ChannelList[p];
            // The first supply node is the channel's own from node, whatever number the file gave
            // for it.
            m_.SupplyNode[c][1] = m_.ChannelRecord[c][2];
            for (int g = 2; g <= 5; ++g)
                if (m_.SupplyNode[c][g] >= 1) ++m_.NodeSecondarySupplyCount[m_.SupplyNode[c][g]];
        }
    }

    // Per release position, the from node of the first channel the release serves.
    void releaseChannelTable() {
        m_.ReleaseChannelTable.fill(0);
        for (int r = 1; r <= m_.ReleaseChannelCount; ++r) {
            const int first = m_.ReleaseSupplyChannels[r][1];
            // Entries without a served channel keep 0 from the fill above.
            if (first >= 1) m_.ReleaseChannelTable[r] = m_.ChannelRecord[first][2];
        }
    }

    void future() {
        if (!m_.Planning) return;
        std::optional<TextReader> f;
        try {
            f.emplace(common::toHost(m_.FutureFilePath));
        } catch (const IoError&) {
            // A missing planning file is not fatal: the model keeps its earlier planning values
            // and the scenario goes on loading. Only the opening is guarded; a later IoError from
            // this file goes up to Readdata1.
            s_.ui.message(m_.FutureFilePath + " is missing");
            return;
        }
        m_.FutureYears = f->readInt();
        f->readLn();
        m_.PlanningOption = f->readLine();
    }

    void alluvium() {
        if (!m_.AlluviumOption) return;
        // Leaves spare rows past the last node, and a negative node count still gives a valid
        // size.
        const std::size_t rows = static_cast<std::size_t>(std::max(m_.NodeCount, 0)) + 10;
        m_.AlluviumVolume.resize(rows);
        m_.AlluviumPorosity.resize(rows);
        m_.AlluviumSFactor.resize(rows);
        // This section is present only in files written with the option on, so nothing in
        // input.txt is read for it when the option is off.
        for (int i = 0; i < 3; ++i) in().readLn();
        for (int k = 1; k <= m_.NodeCount; ++k) {
            in().readInt();
            m_.AlluviumVolume[k] = in().readReal();
            m_.AlluviumPorosity[k] = in().readReal();
            m_.AlluviumSFactor[k] = in().readReal();
            in().readLn();
        }
    }

    Model& m_;
    ScenarioReadServices& s_;
    fs::path path_;
    std::optional<TextReader> in_;
    std::vector<int> nodeLines_;  // the line of each node in the node table
};

void startRead(Model& m) {
    m.NodeAdded = false;
    m.NodeInserted = false;
    m.EcoAltOption[0] = false;
    // The series of the last run belong to the scenario read before.
    m.SimInputsLoaded = false;
    m.StochYears = 0;
    // Thirteen entries let the months be addressed as 1 to 12, with October as month 1.
    m.MonthNames.resize(13);
    for (int mo = 1; mo <= 12; ++mo) m.MonthNames[mo] = kMonthNames[mo - 1];
    m.GWParamPath = m.DataDrive + m.DataFolder + "\\pitman.dat";
    // OutputFolder must end with a separator, since the file name is appended directly. The data
    // and scenario folders are joined with a backslash and must come without one.
    m.MarOutPath = m.OutputFolder + "mar.out";
    m.DeficitsOutPath = m.OutputFolder + "deficits.out";
}

void resultPaths(Model& m) {
    m.InflowsOutPath = m.OutputFolder + "inflows.out";
    m.ShortagesOutPath = m.OutputFolder + "shortages.out";
    m.IfrReqPath = m.OutputFolder + "IFR.req";
    m.YieldsOutPath = m.OutputFolder + "temp.out";
    m.CriticalOutPath = m.OutputFolder + "critical.out";
    m.OutflowsOutPath = m.OutputFolder + "outflows.out";
    m.BalanceOutPath = m.OutputFolder + "balance.out";
    m.SfraOutPath = m.OutputFolder + "SFRA.out";
    m.YldStatsOutPath = m.OutputFolder + "YldStats.out";
    m.NodeCumYield.fill(0);
}

// One metadata line per channel, in channel-number order from 1; lines past the channel rows
// have no channel to go to.
void channelMetadata(Model& m, Ui& ui) {
    m.ScenarioMetadataPath = m.ScenarioFolder + "\\MetaData.MD";
    const fs::path path = common::toHost(m.ScenarioMetadataPath);
    // Old metadata goes first, so channels without a line, and the case of a missing file, end up
    // with empty text.
    m.ChannelMetaData.fill("");
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) {
        ui.message(m.ScenarioMetadataPath + "\"" + " is missing. Creating medata file.");
        // Opening for output already creates the empty file, so the message does not come back at
        // the next load.
        std::ofstream created(path);
        if (!created) throw IoError("Cannot create " + m.ScenarioMetadataPath, path.string());
        return;
    }
    TextReader in(path);
    const int rows = static_cast<int>(m.ChannelMetaData.size());
    for (int i = 1; !in.eof(); ++i) {
        std::string line = in.readLine();
        if (i < rows) m.ChannelMetaData[i] = cut(line, 60);
    }
}

void channelsTable(Model& m, DataModule& tables) {
    TableUse t(tables.table("Channels"));
    t->emptyTable();
    int id = 0;
    for (int c = 1; c <= m.MaxChannelNo; ++c) {
        if (m.ChannelRecord[c][1] < 1) continue;
        t->append();
        // IDs run without gaps even where the channel numbers do not: channels 2, 3, 4, 5 and 7
        // get the IDs 1 to 5.
        t->field("ID").setFloat(++id);
        t->field("Channel No").setFloat(c);
        t->field("From Node").setString(m.NodeNames[m.ChannelRecord[c][2]]);
        t->field("To Node").setString(m.NodeNames[m.ChannelRecord[c][3]]);
        t->field("Type").setString(m.ChannelTypeCodes[c]);
        t->field("Max Flow").setFloat(m.ChannelMaxFlow[c]);
        t->field("Return Node").setFloat(m.ChannelReturnNode[c]);
        t->field("Return %").setFloat(m.ChannelReturnPct[c]);
        t->field("File").setString(m.ChannelFileName[c]);
        t->post();
    }
}

// The pumping routine may fill a twelfth of the scenario value of the yield channel that leaves
// the node a pumping channel feeds; the last such pair met wins.
void pumpingTarget(Model& m) {
    m.LastYieldDraft = 0;
    for (int k = 1; k <= m.MaxChannelNo; ++k) {
        if (m.ChannelTypeCodes[k] != "PMP") continue;
        const int to = m.ChannelRecord[k][3];
        for (int s = 1; s <= 10; ++s) {
            // An empty slot gives channel 0, whose type code was blanked in channelDefaults, so it
            // does not match below.
            const int c = m.NodeOutChannels[to][s];
            if (m.ChannelTypeCodes[c] == "YLD") m.LastYieldDraft = m.ChannelScenario[c];
        }
    }
}

// Runs only after input.txt was read completely, as the steps use its node names, channel records
// and lists. ScenarioReadFailed is still set here, so an exception from a table leaves the
// scenario marked as unread.
void afterInputFile(Model& m, ScenarioReadServices& s) {
    if (m.Planning) s.readers.ReadFutureGrowth(m, s.tables, s.ui);
    resultPaths(m);
    channelMetadata(m, s.ui);
    RefreshNodesDatabase(m, s.tables);
    channelsTable(m, s.tables);
    pumpingTarget(m);

    s.readers.ReadCurtailmentsDB(m, s.tables, s.ui);
    BuildDownstreamNodes(m);
    CheckSupplyConnectivity(m, s.tables, s.ui, s.opsError);
    ReadStartStorageDB(m, s.tables);
    s.readers.ReadForestryData(m, s.tables, s.ui);
    ReadDamReleaseDB(m, s.tables, s.ui);
    s.readers.ReadReleaseReserveDB(m, s.tables, s.ui);
    ReadUrbanAreasDB(m, s.tables);
    s.readers.ReadWQTData(m, s.tables, s.ui);
    if (m.AlienVeg) s.readers.ReadAlienVegData(m, s.tables, s.ui);
    s.readers.ReadGWModule(m, s.tables, s.ui);
}

void stopped(Model& m, Ui& ui, int line) {
    ui.errorLog({m.InputFilePath + ": reading stopped at line " + std::to_string(line)});
}

}  // namespace

bool Readdata1(Model& m, ScenarioReadServices& services) {
    // Set until input.txt has been read to its end: a half-read scenario is never written back.
    m.ScenarioReadFailed = true;
    startRead(m);
    InputFileReader reader(m, services);
    try {
        reader.read();
    } catch (const ReadStopped& stop) {
        stopped(m, services.ui, stop.line);
        return false;
    } catch (const IoError& e) {
        // Only an error from input.txt itself is turned into a message and a false return. One
        // from another file, such as the planning settings, goes on to the caller.
        if (e.path() != reader.path().string()) throw;
        services.ui.message("File " + m.InputFilePath + "not found. Critical error.");
        stopped(m, services.ui, e.line());
        return false;
    }
    afterInputFile(m, services);
    m.ScenarioReadFailed = false;
    return true;
}

}  // namespace vorta
