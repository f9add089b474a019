/*
 * Turns the scenario held in a Model into the text of input.txt, row by row. Sections formats each
 * block from the model: a row is built in a Line, which keeps neighbouring numbers apart, and then
 * handed to the shared TextWriter. writeSections runs the blocks in a fixed order and calls the
 * optional hook before each one. WriteInputFile guards the whole run: it refuses a scenario that
 * failed to read, and it changes the model's flags only after the writer has closed.
 */
#include "vorta/model/scenario_file_writer.h"

#include <string>
#include <string_view>

#include "common/paths.h"
#include "vorta/model/category_factors.h"
#include "vorta/model/model.h"
#include "vorta/platform/pascal_format.h"
#include "vorta/platform/text_writer.h"

namespace vorta {

namespace {

// One line of the file. The reader takes numbers by whitespace, so a number that would
// touch the number before it gets one blank in front; numbers that fit their field
// already begin with a blank and are written exactly as laid out.
class Line {
public:
    Line& i(long long v, int w) { return number(formatInt(v, w)); }
    Line& f(double v, int w, int d) { return number(formatReal(v, w, d)); }
    // Blanks end a run of numbers, so the next number is appended without an extra separator. k
    // must not be negative, since the cast to size_t would turn it into a huge count.
    Line& sp(int k) {
        s_.append(static_cast<std::size_t>(k), ' ');
        numeric_ = false;
        return *this;
    }
    // Text of at most n characters, with its own length.
    Line& a(std::string_view t, std::size_t n) {
        // Longer text is cut at n, but shorter text is not padded, so the columns after it move
        // with its length. In the hydrology rows, for example, the proportion starts 8 blanks
        // after the end of the flow file name, wherever that falls.
        s_ += t.substr(0, n);
        numeric_ = false;
        return *this;
    }
    Line& text(std::string_view t) {
        s_ += t;
        numeric_ = false;
        return *this;
    }
    const std::string& str() const { return s_; }

private:
    Line& number(const std::string& t) {
        // After 10000.000, the value 1000.000 fills its 8 columns and gets a blank, while "
        // 1.000" is appended unchanged. The empty test must come first, because front() on an
        // empty string is undefined.
        if (numeric_ && (t.empty() || t.front() != ' ')) s_ += ' ';
        s_ += t;
        numeric_ = true;
        return *this;
    }
    std::string s_;
    bool numeric_ = false;
};

// The fourteen factor lines: label and CategoryFactor element (14, 15 and 16 are not stored).
struct Factor {
    std::string_view label;
    int index;
};
// The array order is the order of the lines in the file, and each index picks the model element
// independently of that position.
constexpr Factor kFactors[] = {
    {"Rural (direct)", kRuralDirectFactor},
    {"Ecological reserve", kEcoReserveFactor},
    {"Strategic", kStrategicFactor},
    {"Industrial", kIndustrialFactor},
    {"Urban", kUrbanFactor},
    {"Irrigation (direct)", kIrrigationDirectFactor},
    {"Afforestation", kAfforestationFactor},
    {"Rural (diffuse)", kRuralDiffuseFactor},
    {"Irrigation (diffuse)", kIrrigationDiffuseFactor},
    {"Aliens", kAliensFactor},
    {"Transfer", kTransferFactor},
    {"Dams", kDamsFactor},
    {"Return flows", kReturnFlowsFactor},
    {"Urban runoff", kUrbanRunoffFactor},
};

// Holds only references, so the model and the writer must outlive it. Node, channel and slot
// indices start at 1 throughout, matching the model's arrays.
class Sections {
public:
    Sections(const Model& m, TextWriter& out) : m_(m), out_(out) {}

    // The row is copied out within the call, which is why callers may chain onto a temporary
    // Line() and pass the result straight in.
    void put(const Line& l) { out_.writeLn(l.str()); }
    void put(std::string_view text) { out_.writeLn(text); }
    void empty() { out_.writeLn(); }

    void titles() {
        for (int k = 1; k <= 4; ++k) put(m_.RunTitles[k]);
    }
    void years() { put(Line().i(m_.StartYear, 4).sp(2).i(m_.EndYear, 4)); }
    void nodeCount() { put(Line().i(m_.NodeCount, 4)); }

    void nodeTable() {
        put("NODE NO  IN1   IN2   IN3   IN4   IN5   IN6   IN7   IN8   OUT1  OUT2  OUT3  OUT4  OUT5  "
            "OUT6  OUT7  OUT8  NODE NAME");
        for (int k = 1; k <= m_.NodeCount; ++k) {
            Line l;
            l.i(k, 4).sp(1);
            // All eight incoming and eight outgoing slots are written, unused ones included, so
            // the node name always follows the sixteenth channel number.
            for (int s = 1; s <= 8; ++s) l.i(m_.NodeInChannels[k][s], 6);
            for (int s = 1; s <= 8; ++s) l.i(m_.NodeOutChannels[k][s], 6);
            put(l.sp(4).a(m_.NodeNames[k], 20));
        }
        empty();
    }

    void channelTable() {
        // The count is written as the model holds it and is not derived from the rows below.
        put(Line().i(m_.ChannelCount, 4));
        put("Channel Number Max    Scenario  Return %  Ret node   Type VDOption  Filename");
        // Channel numbers can have gaps, so the loop runs to the highest number instead of the
        // count, and a channel whose first record element is below 1 gets no row.
        for (int c = 1; c <= m_.MaxChannelNo; ++c) {
            if (m_.ChannelRecord[c][1] < 1) continue;
            put(Line()
                    .i(c, 4)
                    .sp(7)
                    .f(m_.ChannelMaxFlow[c], 8, 3)
                    .f(m_.ChannelScenario[c], 8, 3)
                    .sp(5)
                    .f(m_.ChannelReturnPct[c], 8, 2)
                    .sp(5)
                    .i(m_.ChannelReturnNode[c], 8)
                    .sp(2)
                    .a(m_.ChannelTypeCodes[c], 3)
                    .sp(5)
                    .a(m_.ChannelFileName[c], 25));
        }
        empty();
    }

    void hydrology() {
        put("NODE NO  FLOW FILE  PROPORTION  MAP   RAIN ZONE    MAE   EVAP ZONE NODE NAME");
        for (int k = 1; k <= m_.NodeCount; ++k)
            put(Line()
                    .i(k, 4)
                    .sp(2)
                    .a(m_.NodeFlowFile[k], 20)
                    .sp(8)
                    .f(m_.NodeHydroParams[k][1], 6, 4)
                    .f(m_.NodeMAP[k], 8, 0)
                    .sp(2)
                    .a(m_.NodeRainZone[k], 4)
                    .sp(6)
                    .f(m_.NodeMAE[k], 8, 0)
                    .sp(2)
                    .a(m_.NodeEvapZone[k], 3)
                    .sp(4)
                    .a(m_.NodeNames[k], 20));
        empty();
    }

    void dams() {
        put("NODE NO  FULL SUPPPLY CAPACITY   FULL SUPPLY AREA  DEAD STORAGE  POWER  NODE NAME");
        put("         million m^3              km^2               million m^3");
        for (int k = 1; k <= m_.NodeCount; ++k)
            put(Line()
                    .i(k, 4)
                    .sp(1)
                    .f(m_.NodeFSC[k], 10, 2)
                    .sp(13)
                    .f(m_.NodeFSA[k], 8, 2)
                    .sp(9)
                    .f(m_.NodeDeadStorage[k], 15, 2)
                    .f(m_.NodePower[k], 8, 2)
                    .sp(2)
                    .a(m_.NodeNames[k], 20));
        empty();
    }

    void diffuse() {
        put("NODE    FLOW AND DIFFUSE USE SPLIT                SCENARIO");
        put("        AFF   IRR   RUR  SUGAR        AFF   IRR   RUR  SUG");
        for (int k = 1; k <= m_.NodeCount; ++k) {
            Line l;
            l.i(k, 4).sp(1);
            // Elements 2 to 5 hold the split; element 1 of the same array is the proportion
            // written by hydrology().
            for (int s = 2; s <= 5; ++s) l.f(m_.NodeHydroParams[k][s], 6, 3);
            l.sp(6);
            for (int s = 1; s <= 4; ++s) l.f(m_.NodeDiffuseScenario[k][s], 6, 3);
            put(l);
        }
        empty();
    }

    void yieldDistribution() {
        put("NODE  OCT  NOV  DEC  JAN  FEB  MAR  APR  MAY  JUN  JUL  AUG  SEP  ASSURANCE ");
        for (int k = 1; k <= m_.NodeCount; ++k) {
            Line l;
            l.i(k, 4);
            for (int mo = 1; mo <= 12; ++mo) l.f(m_.NodeYieldDistr[k][mo], 8, 3);
            put(l.f(m_.NodeAssurance[k], 7, 1));
        }
        empty();
    }

    void categoryFactors() {
        for (const Factor& f : kFactors) {
            std::string label(f.label);
            // The longest label has 20 characters, so padding to 23 leaves at least three blanks
            // before the factor, even when the number fills its field, as 10.000 does. The number
            // follows text here, so Line would not add a blank itself.
            label.resize(23, ' ');
            put(Line().text(label).f(m_.CategoryFactor[f.index], 6, 3));
        }
        empty();
    }

    void returnPeriodYields() {
        put("NODE  HISTORIC  1:5    1:10   1:20      1:50  1:100    1:200   1:500");
        for (int k = 1; k <= m_.NodeCount; ++k) {
            Line l;
            // The historic yield is stored last, in element 8, but is the first value column;
            // elements 1 to 7 follow as 1:5 up to 1:500.
            l.i(k, 6).f(m_.NodeReturnPeriodYield[k][8], 8, 3);
            for (int r = 1; r <= 7; ++r) l.f(m_.NodeReturnPeriodYield[k][r], 8, 3);
            put(l);
        }
        empty();
    }

    void evaporation() {
        put("OCT  NOV  DEC  JAN  FEB  MAR  APR  MAY  JUN  JUL  AUG  SEP");
        for (int k = 1; k <= m_.NodeCount; ++k) {
            Line l;
            l.i(k, 4);
            for (int mo = 1; mo <= 12; ++mo) l.f(m_.NodeEvaporation[k][mo], 8, 2);
            put(l);
        }
        empty();
    }

    void releaseChannels() {
        put("Ops channel   Supplying Channels");
        for (int r = 1; r <= m_.ReleaseChannelCount; ++r) {
            Line l;
            l.i(m_.ReleaseChannels[r], 6);
            // All twenty supply slots are written, zeros included, so a row has 21 numbers however
            // many channels supply it.
            for (int s = 1; s <= 20; ++s) l.i(m_.ReleaseSupplyChannels[r][s], 6);
            put(l);
        }
        empty();
    }

    void supplyDefinitions() {
        put("Channel Assurance Type  Node1             Node2             Node3             Node4"
            "          Node5");
        for (int n = 1; n <= m_.ChannelListCount; ++n) {
            // ChannelList gives the order of the rows and holds channel numbers; the other arrays
            // are indexed by that channel number c, not by the list position n.
            const int c = m_.ChannelList[n];
            Line l;
            l.i(c, 6).i(m_.ChannelAssuranceType[c], 6).sp(8);
            for (int g = 1; g <= 5; ++g) {
                // The 4 blanks go between groups only. With the 5-wide fields, a following group
                // of zeros starts as 8 blanks and a 0.
                if (g > 1) l.sp(4);
                l.i(m_.SupplyNode[c][g], 5)
                    .i(m_.SupplyControlNode[c][g], 5)
                    .i(m_.SupplyNodeType[c][g], 5)
                    .i(m_.SupplyOption[c][g], 5);
            }
            // No empty line follows the last row, unlike in the other tables before it, so a file
            // without the alluvium block ends here.
            put(l);
        }
    }

    void alluvium() {
        // Supplies the separating line that supplyDefinitions() leaves out, so it appears only
        // when this block is written.
        empty();
        put("Groundwater alluvium model");
        put("Node   Volume of alluvium  Porosity  S-Factor");
        for (int k = 1; k <= m_.NodeCount; ++k)
            put(Line()
                    .i(k, 6)
                    .f(m_.AlluviumVolume[k], 8, 2)
                    .sp(7)
                    .f(m_.AlluviumPorosity[k], 8, 2)
                    .sp(2)
                    .f(m_.AlluviumSFactor[k], 8, 3));
    }

private:
    const Model& m_;
    TextWriter& out_;
};

void writeSections(const Model& m, TextWriter& out, const SectionHook& beforeSection) {
    Sections s(m, out);
    auto section = [&](int n, auto&& write) {
        // An empty std::function throws when called, hence the test. The hook runs before the
        // section's text is produced, so a throw at section 12 leaves eleven sections handed to
        // the writer and the twelfth not begun.
        if (beforeSection) beforeSection(n);
        write();
    };
    section(1, [&] { s.titles(); });
    section(2, [&] { s.years(); });
    section(3, [&] { s.nodeCount(); });
    section(4, [&] { s.nodeTable(); });
    section(5, [&] { s.channelTable(); });
    section(6, [&] { s.hydrology(); });
    section(7, [&] { s.dams(); });
    section(8, [&] { s.diffuse(); });
    section(9, [&] { s.yieldDistribution(); });
    section(10, [&] { s.categoryFactors(); });
    section(11, [&] { s.returnPeriodYields(); });
    section(12, [&] { s.evaporation(); });
    section(13, [&] { s.releaseChannels(); });
    section(14, [&] { s.supplyDefinitions(); });
    // With the option off, both the block and its hook call are skipped, so the hook then sees 1
    // to 14.
    if (m.AlluviumOption) section(15, [&] { s.alluvium(); });
}

}  // namespace

void WriteInputFile(Model& m, const SectionHook& beforeSection) {
    // Checked before the writer is created, so a refused scenario does not touch the output file
    // at all.
    if (m.ScenarioReadFailed)
        throw ScenarioWriteError("The scenario in " + m.InputFilePath +
                                 " did not read completely and is not written back.");
    // The writer replaces the old file only when it closes; an exception on the way drops
    // the new text and keeps the old file.
    TextWriter out(common::toHost(m.InputFilePath));
    writeSections(m, out, beforeSection);
    // Closing must come before the flags change, because it can still fail. An exception here or
    // earlier leaves ScenarioModified set, and the model still counts as unsaved.
    out.close();
    m.InputFileWritten = true;
    m.ScenarioModified = false;
}

}  // namespace vorta
