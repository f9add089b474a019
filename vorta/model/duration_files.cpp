/*
 * Writes model arrays as fixed-width text files and prepares input files for a runoff model. The
 * monthly duration files print whatever MonthlyDurTable holds at that moment, so the curves of the
 * right node or channel must be computed just before the write; WriteMonthlyDurCurves does this
 * itself, while the single-file writers leave it to their caller. The year-by-year files read
 * their series straight from the model. The runoff-model inputs combine node data with two coded
 * tables from the data folder, both loaded before the first output is created.
 */
#include "vorta/model/duration_files.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "common/paths.h"
#include "vorta/model/duration_curves.h"
#include "vorta/model/model.h"
#include "vorta/model/node_series.h"
#include "vorta/platform/text_reader.h"
#include "vorta/platform/text_writer.h"
#include "vorta/platform/ui.h"

namespace vorta {

namespace {

// Starts with a blank because it is appended directly to a node name or channel number.
constexpr const char* kUnits = " Units: million m3";
constexpr const char* kYearHeading =
    "    Year     OCT     NOV     DEC     JAN     FEB     MAR     APR     MAY     JUN     JUL     AUG     SEP";

// For file names built from node names or flow file stems, which come from model data and pass
// through safeName before they become part of a path. Fixed or purely numeric names are joined
// directly.
std::string inFolder(const std::string& folder, std::string_view name) {
    return common::joinText(folder, common::safeName(name));
}

// Output files are all opened here, so the conversion from the model's path form to the host's
// happens in one place.
TextWriter create(const std::string& path) { return TextWriter(common::toHost(path)); }

void writeMonthlyDurFile(const Model& m, const std::string& path, const std::string& title) {
    TextWriter w = create(path);
    w.writeLn(title);
    // Line r is a rank and not a calendar year: its twelve values may come from different years.
    // The table must have at least NumYears positions, which MonthlyDurCurves(m, m.NumYears)
    // provides.
    for (int r = 0; r < m.NumYears; ++r) {
        for (int mo = 1; mo <= 12; ++mo) w.writeReal(m.MonthlyDurTable[mo][r], 10, 3);
        w.writeLn();
    }
    w.close();
}

// Rows of 4 blanks, the year and twelve values in 8 columns with 2 decimals.
template <class Value>
void writeYearRows(TextWriter& w, const Model& m, Value value) {
    for (int k = 1; k <= m.NumYears; ++k) {
        w.write("    ").writeInt(m.StartYear + k - 1, 4);
        // The callback gets the month's 1-based place in the whole series: the third month of the
        // second year is 12 + 3 = 15.
        for (int mo = 1; mo <= 12; ++mo) w.writeReal(value((k - 1) * 12 + mo), 8, 2);
        w.writeLn();
    }
}

// Loads one node's series as input for MonthlyDurCurves and replaces what was there. DurCurveInput
// must already have MonthCount + 1 positions.
void seriesToDurInput(Model& m, const Array2<double>& series, int node) {
    for (int mo = 1; mo <= m.MonthCount; ++mo) m.DurCurveInput[mo] = series[node][mo];
}

std::string gushTitle(const Model& m, int node) {
    return "Reduction in runoff due to forestry using Gush tables at " + m.NodeNames[node] + kUnits;
}

void writeMinFlows(const Model& m, const std::vector<double>& minEco) {
    TextWriter w = create(common::joinText(m.OutputFolder, "MinFlows.out"));
    w.writeLn("      CA(km2)  MinNat MinEco MinCurr  Forest_Area  SFRA");
    for (int node = 1; node <= m.NodeCount; ++node) {
        w.writeReal(m.NodeCatchmentArea[node], 8, 1)
            .writeReal(0.0, 8, 3)
            .writeReal(minEco[static_cast<std::size_t>(node)], 8, 3)
            .writeReal(0.0, 8, 3)
            .writeReal(m.ForestArea[node], 10, 3)
            .writeReal(m.NodeAffMean[node], 8, 3)
            .write("  ")
            .writeLn(m.NodeNames[node]);
    }
    w.close();
}

// Months use positions 1 to 12, hence 13 entries. They start at zero, which gives a node without a
// row its zero evaporations.
struct EvtRow {
    std::string code;
    std::array<double, 13> evaporation{};
};

// One row of affdata.dat. Pine, eucs and wattle are added up as plantations; sugar is handled
// apart and leads to a file of its own.
struct AffRow {
    std::string code;
    double area = 0, pine = 0, eucs = 0, wattle = 0, sugar = 0;
};

// The data folder's files of the runoff model: one heading line, then a row a line, each
// starting with its four-character code.
template <class Row, class ReadFields>
std::vector<Row> readCodedRows(const std::string& path, ReadFields readFields) {
    TextReader r(common::toHost(path));
    // Skips the heading line.
    r.readLn();
    std::vector<Row> rows;
    while (!r.eof()) {
        Row row;
        // Later lookups compare this code with the node's whole NodeFlowFile stem, so a stem
        // matches only if it equals the text read here.
        row.code = r.readString(4);
        readFields(r, row);
        // Drops the rest of the line, so extra columns after the expected fields do no harm.
        r.readLn();
        rows.push_back(row);
    }
    return rows;
}

std::vector<EvtRow> readEvt(const std::string& path) {
    return readCodedRows<EvtRow>(path, [](TextReader& r, EvtRow& row) {
        for (int mo = 1; mo <= 12; ++mo) row.evaporation[static_cast<std::size_t>(mo)] = r.readReal();
    });
}

std::vector<AffRow> readAff(const std::string& path) {
    return readCodedRows<AffRow>(path, [](TextReader& r, AffRow& row) {
        // The reads follow the column order of the file and must not be rearranged. The
        // runoff-model file lists wattle before eucs, unlike this table.
        row.area = r.readReal();
        row.pine = r.readReal();
        row.eucs = r.readReal();
        row.wattle = r.readReal();
        row.sugar = r.readReal();
    });
}

// Lines 1..6 of both runoff-model files.
void writeModelHead(TextWriter& w, const Model& m, int node, const AffRow& aff, const EvtRow& evt,
                    const char* useExtension) {
    const std::string& stem = m.NodeFlowFile[node];
    w.writeLn(stem + ".inc");
    w.writeLn(stem + useExtension);
    // This area is the one from the table row, not the planted part, which only appears in the
    // tail.
    w.writeReal(aff.area, 8, 1).writeReal(m.NodeIncFileMAR[node], 8, 1).writeLn();
    w.writeReal(aff.area, 8, 1).writeLn();
    for (int mo = 1; mo <= 12; ++mo) w.writeReal(evt.evaporation[static_cast<std::size_t>(mo)], 8, 1);
    w.writeLn();
    w.writeLn("3");
}

// Ends both runoff-model files. The same area is given for the first and the last year, so it does
// not change over the run.
void writeModelTail(TextWriter& w, const Model& m, double area) {
    w.writeLn("2");
    w.writeInt(m.StartYear, 4).writeReal(area, 8, 1).writeLn();
    w.writeInt(m.EndYear, 4).writeReal(area, 8, 1).writeLn();
    w.writeLn("100");
}

}  // namespace

void WriteDemandDurFile(Model& m, int channel) {
    const std::string number = std::to_string(channel);
    writeMonthlyDurFile(m, common::joinText(m.ScenarioOutputFolder, "Demand" + number + ".DUR"),
                        "Flow duration curves for Demand in channel " + number + kUnits);
}

void WriteGushReduction(Model& m, int node) {
    const std::string& name = m.NodeNames[node];
    TextWriter w = create(inFolder(m.ScenarioOutputFolder, name + "GUSH.AFF"));
    w.writeLn(gushTitle(m, node));
    w.writeLn(kYearHeading);
    // The .AFF rows come from the node's own series, but the .DUR file below comes from
    // MonthlyDurTable. Nothing checks that the table was computed for this node.
    writeYearRows(w, m, [&](int mo) { return m.NodeAffReduction[node][mo]; });
    w.close();
    writeMonthlyDurFile(m, inFolder(m.ScenarioOutputFolder, name + "GUSH.DUR"), gushTitle(m, node));
}

void WriteGushAnnualDur(Model& m, int node) {
    const std::string& name = m.NodeNames[node];
    TextWriter w = create(inFolder(m.ScenarioOutputFolder, name + "GUSH_Ann.DUR"));
    w.writeLn("Annual duration curve for reductio in runoff ue to forestry using Gush tables at " + name + kUnits);
    // One line per percent from 0 to 100. DurCurve101 must have its 101 points, which
    // AnnualDurCurves gives it even for an empty series.
    for (int j = 0; j <= 100; ++j) w.writeReal(m.DurCurve101[j], 10, 3).writeLn();
    w.close();
}

void WriteScottReductionDur(Model& m, int node) {
    const std::string& name = m.NodeNames[node];
    // Goes to OutputFolder, while the node's other duration files go to ScenarioOutputFolder.
    writeMonthlyDurFile(m, inFolder(m.OutputFolder, name + "AFF.DUR"),
                        "Reduction in runoff due to forestry using Scott curves at " + name + kUnits);
}

void WriteEcoRequirementDur(Model& m, int node) {
    const std::string& name = m.NodeNames[node];
    writeMonthlyDurFile(m, inFolder(m.ScenarioOutputFolder, name + "ECO.DUR"),
                        "Ecologcial requirements at node " + name + kUnits);
}

void WritePresentDayDur(Model& m, int node) {
    // Slot 8 is taken as the spill channel; a value of 0 or less means there is none.
    const int spill = m.NodeOutChannels[node][8];
    int release = 0;
    for (int slot = 1; slot <= 8; ++slot) {
        const int c = m.NodeOutChannels[node][slot];
        // The range test comes first so that an empty slot or an unknown channel number never
        // indexes the type codes. Later slots overwrite earlier ones, so the last REL channel
        // wins.
        if (c > 0 && c < static_cast<int>(m.ChannelTypeCodes.size()) && m.ChannelTypeCodes[c] == "REL") release = c;
    }
    // A missing channel contributes 0, so a node without spill or release still gets its rows.
    auto flow = [&](int c, int mo) { return c > 0 ? m.ChannelFlow[c][mo] : 0.0; };
    const std::string& name = m.NodeNames[node];
    TextWriter w = create(inFolder(m.ScenarioOutputFolder, name + ".PRES"));
    w.writeLn("Present Day flow out of node " + name + kUnits);
    // Two blank lines follow the title, so the year rows begin on the fourth line.
    w.writeLn();
    w.writeLn();
    writeYearRows(w, m, [&](int mo) { return flow(spill, mo) + flow(release, mo) + m.EcoRelease[node][mo]; });
    w.close();
}

void WriteMonthlyDurCurves(Model& m) {
    for (int node = 1; node <= m.NodeCount; ++node) WritePresentDayDur(m, node);

    // The start value is also a ceiling: a node whose requirement is 1500 in every month is
    // reported as 1000.
    std::vector<double> minEco(static_cast<std::size_t>(m.NodeCount) + 1, 1000.0);
    for (int node = 1; node <= m.NodeCount; ++node) {
        for (int mo = 1; mo <= m.MonthCount; ++mo)
            minEco[static_cast<std::size_t>(node)] = std::min(minEco[static_cast<std::size_t>(node)], m.EcoRequirement[node][mo]);
        // Fill, compute and write must stay together for each node, because DurCurveInput and
        // MonthlyDurTable are shared and the next node overwrites both.
        seriesToDurInput(m, m.EcoRequirement, node);
        MonthlyDurCurves(m, m.NumYears);
        WriteEcoRequirementDur(m, node);
    }
    for (int node = 1; node <= m.NodeCount; ++node) {
        seriesToDurInput(m, m.NodeAffReduction, node);
        MonthlyDurCurves(m, m.NumYears);
        WriteScottReductionDur(m, node);
    }
    // Comes after the requirement loop, which fills minEco.
    writeMinFlows(m, minEco);
}

void WriteNodeRunoffMRV(Model& m, DataModule& tables, Ui& ui) {
    ReadNodeHydrology(m, tables, ui);
    CascadeNaturalFlows(m);
    // The loop below adds to these cells, so sums left from an earlier call would otherwise be
    // counted again.
    m.NodeMonthlyMeanFlow.fill(0.0);
    for (int node = 1; node <= m.NodeCount; ++node) {
        const std::string& name = m.NodeNames[node];
        TextWriter w = create(inFolder(m.HydroFolder, name + "tot.mrv"));
        w.writeLn("Total Runoff : REGION I  " + name);
        w.writeLn("Ecological Managment Class ");
        w.writeLn("  YEAR     Oct     Nov     Dec     Jan     Feb     Mar     Apr     May     Jun     Jul     Aug     Sep     TOTAL");
        for (int k = 1; k <= m.NumYears; ++k) {
            w.write("    ").writeInt(m.StartYear + k - 1, 4);
            double total = 0.0;
            for (int mo = 1; mo <= 12; ++mo) {
                const double x = m.NodeTotalInflow[node][(k - 1) * 12 + mo];
                w.writeReal(x, 8, 2);
                total += x;
                // Holds a sum until all years are written, then is divided into a mean.
                m.NodeMonthlyMeanFlow[node][mo] += x;
            }
            w.writeReal(total, 10, 2).writeLn();
        }
        // With no years the division is skipped and the means stay 0.
        if (m.NumYears > 0)
            for (int mo = 1; mo <= 12; ++mo) m.NodeMonthlyMeanFlow[node][mo] /= m.NumYears;
        w.writeLn();
        w.write("   TOTAL");
        for (int mo = 1; mo <= 12; ++mo) w.writeReal(m.NodeMonthlyMeanFlow[node][mo], 8, 2);
        // The last figure is the stored NodeNaturalMAR and is not added up from the twelve means.
        w.writeReal(m.NodeNaturalMAR[node], 10, 2).writeLn();
        w.close();
    }
}

void WriteRunoffModelInput(Model& m, DataModule& tables, Ui& ui) {
    if (!m.HydrologyRead) ReadNodeHydrology(m, tables, ui);
    const std::string dataFolder = common::joinText(m.DataDrive, m.DataFolder);
    const std::string evtPath = common::joinText(dataFolder, "evt.dat");
    const std::string affPath = common::joinText(dataFolder, "affdata.dat");
    std::vector<EvtRow> evt;
    std::vector<AffRow> aff;
    try {
        // Both tables are complete before any node is handled, so a failed read leaves no partial
        // set of files.
        evt = readEvt(evtPath);
        aff = readAff(affPath);
    } catch (const std::exception&) {
        // Any standard exception from either read ends here, and the handler cannot tell which
        // file caused it, so the message names both.
        ui.message("Either " + evtPath + " or " + affPath + " is missing");
        return;
    }
    for (int node = 1; node <= m.NodeCount; ++node) {
        const std::string& stem = m.NodeFlowFile[node];
        const AffRow* row = nullptr;
        for (const AffRow& a : aff) {
            // The first matching row counts here, unlike the evaporation rows below, where a later
            // match replaces an earlier one.
            if (a.code == stem) {
                row = &a;
                break;
            }
        }
        // A node without an affdata.dat row gets no file at all.
        if (!row) continue;
        // The last evt.dat row of the node; none gives zeros.
        EvtRow evaporation;
        for (const EvtRow& e : evt)
            if (e.code == stem) evaporation = e;

        const double plantations = row->pine + row->eucs + row->wattle;
        // Also keeps the shares below from dividing by zero.
        if (plantations > 0) {
            TextWriter w = create(inFolder(m.HydroFolder, stem + ".inp"));
            writeModelHead(w, m, node, *row, evaporation, ".aff");
            // Shares are percentages of the planted area: pine 1, wattle 1 and eucs 2 make 4 and
            // give 25, 25 and 50.
            w.writeReal(row->pine / plantations * 100, 5, 1).write("  20  ").writeLn("\"P\"");
            w.writeReal(row->wattle / plantations * 100, 5, 1).write("  8   ").writeLn("\"W\"");
            w.writeReal(row->eucs / plantations * 100, 5, 1).write("  12   ").writeLn("\"E\"");
            writeModelTail(w, m, plantations);
            w.close();
        }
        // Tested separately from the plantations, so a node with both gets two files.
        if (row->sugar > 0) {
            TextWriter w = create(inFolder(m.HydroFolder, stem + ".sss"));
            writeModelHead(w, m, node, *row, evaporation, ".sug");
            // The split is fixed here; the sugar area enters only through the tail.
            w.writeLn("100    7  \"P\"");
            w.writeLn("  0    8   \"W\"");
            w.writeLn("  0   12   \"E\"");
            writeModelTail(w, m, row->sugar);
            w.close();
        }
    }
}

}  // namespace vorta
