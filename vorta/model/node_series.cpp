/*
 * Reads the time series of a run from text files and tables into the model's arrays, with months
 * numbered from 1. LoadSimulationInputs drives the sequence: node flows, cascaded from node to
 * node, then rainfall, channel demands and finally a duration curve for each node. The arrays must
 * already be sized for NodeCount, MaxChannelNo and MonthCount. Many files that fail to read are
 * reported to the user and the load goes on, but a transfer or demand file that fails ends it with
 * an exception. DurCurveInput is a shared work buffer that is refilled before each curve
 * calculation.
 */
#include "vorta/model/node_series.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/paths.h"
#include "vorta/model/data_module.h"
#include "vorta/model/duration_curves.h"
#include "vorta/model/duration_files.h"
#include "vorta/model/model.h"
#include "vorta/platform/table.h"
#include "vorta/platform/text_reader.h"
#include "vorta/platform/ui.h"

namespace vorta {

namespace {

std::string inHydro(const Model& m, std::string_view name) {
    return common::joinText(m.HydroFolder, common::safeName(name));
}

std::string inDataFolder(const Model& m, std::string_view name) {
    return common::joinText(common::joinText(m.DataDrive, m.DataFolder), name);
}

TextReader openSeries(const std::string& path) { return TextReader(common::toHost(path)); }

// NumYears lines of a year and 12 values, as months 1..MonthCount (index 0 unused); what the
// file does not hold, or holds beyond the run, is 0 or dropped.
std::vector<double> readMonthRows(TextReader& r, const Model& m) {
    std::vector<double> months(static_cast<std::size_t>(std::max(m.MonthCount, 0)) + 1, 0.0);
    for (int k = 1; k <= m.NumYears; ++k) {
        // The year is read only to get past it: rows are taken in file order and not matched
        // against StartYear.
        r.readInt();
        for (int mo = 1; mo <= 12; ++mo) {
            const double x = r.readReal();
            // Year 3, month 5 goes to (3 - 1) * 12 + 5 = 29.
            const std::size_t at = static_cast<std::size_t>((k - 1) * 12 + mo);
            if (at < months.size()) months[at] = x;
        }
        r.readLn();
    }
    return months;
}

// The row is a view into a model array, so writing to it changes the model. Index 0 is left alone,
// and the shorter of the two lengths limits the copy.
template <class Row>
void storeMonths(Row row, const std::vector<double>& months) {
    const std::size_t n = std::min(row.size(), months.size());
    for (std::size_t i = 1; i < n; ++i) row[static_cast<std::ptrdiff_t>(i)] = months[i];
}

// The .HGR beside the node's historical files: a heading, then per year the year and the
// eight growth columns. Read whole before it is kept, so a failure leaves the old values.
void readHistoricalGrowth(Model& m, int node, const std::string& path) {
    TextReader r = openSeries(path);
    r.readLn();
    // Columns are numbered 1 to 8 like HistGrowthSeries; entry 0 stays empty.
    std::array<std::vector<double>, 9> columns;
    for (int c = 1; c <= 8; ++c) columns[c].assign(static_cast<std::size_t>(std::max(m.NumYears, 0)) + 1, 0.0);
    for (int k = 1; k <= m.NumYears; ++k) {
        r.readInt();
        for (int c = 1; c <= 8; ++c) columns[c][static_cast<std::size_t>(k)] = r.readReal();
        r.readLn();
    }
    for (int c = 1; c <= 8; ++c) storeMonths(m.HistGrowthSeries[c][node], columns[c]);
}

// Only these channel types get a demand series; for other codes ReadDemandTimeSeries at most
// records and opens the named file.
bool isDemandType(const std::string& code) {
    for (const char* t : {"RUR", "STR", "URB", "IRR", "TRA", "IND", "MIN", "COM", "LO2"})
        if (code == t) return true;
    return false;
}

// Calendar month of a label, 0 when it is none.
int calendarMonth(const std::string& label) {
    static constexpr std::array<const char*, 12> names{"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                      "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    for (int k = 0; k < 12; ++k)
        if (label == names[static_cast<std::size_t>(k)]) return k + 1;
    return 0;
}

// Works on DurCurveInput, which the caller must have filled for this channel. The curves are
// computed before the file is written.
void sortedDemand(Model& m, int channel) {
    MonthlyDurCurves(m, m.NumYears);
    WriteDemandDurFile(m, channel);
}

}  // namespace

// Fills one node's natural increments. All months are read before any is stored, so a read that
// throws leaves the node's earlier flows in place.
void ReadNodeIncFlows(Model& m, int node, TextReader& file) {
    // The first number must be a year; the read then starts again from the top.
    TextReader probe = file;
    probe.readInt();
    const std::vector<double> months = readMonthRows(file, m);
    storeMonths(m.NodeNaturalInc[node], months);
    double sum = 0.0;
    for (int mo = 1; mo <= m.MonthCount; ++mo) sum += m.NodeNaturalInc[node][mo];
    // Monthly sum to yearly mean: 36 months adding up to 90 give 90 * 12 / 36 = 30. A run without
    // months gives 0 instead of a division by zero.
    m.NodeIncFileMAR[node] = m.MonthCount > 0 ? sum * 12 / m.MonthCount : 0.0;
}

// The order matters: all increments must be in before the cascade adds them up. Trouble with one
// node's own files costs only that node, while an exception from the later steps goes to the
// caller.
void ReadNodeHydrology(Model& m, DataModule& tables, Ui& ui) {
    for (int node = 1; node <= m.NodeCount; ++node) {
        std::string inc, hgr;
        try {
            inc = inHydro(m, m.NodeFlowFile[node] + ".inc");
            hgr = common::joinText(common::joinText(m.HydroFolder, "historical"),
                                   common::safeName(m.NodeNames[node] + ".HGR"));
        } catch (const std::exception&) {
            // inc may still be empty when building the names fails, so the message puts the path
            // together again from the raw name.
            ui.message(common::joinText(m.HydroFolder, m.NodeFlowFile[node] + ".inc") + " is missing");
            continue;
        }
        // A try block of its own: without a growth file the node still gets its flows below.
        if (m.HistoricalGrowth) {
            try {
                readHistoricalGrowth(m, node, hgr);
            } catch (const std::exception&) {
                ui.message(hgr + " is missing");
            }
        }
        try {
            TextReader file = openSeries(inc);
            ReadNodeIncFlows(m, node, file);
        } catch (const std::exception&) {
            ui.message(inc + " is missing");
        }
    }
    CascadeNaturalFlows(m);
    ReadTransferInFlows(m);
    NodeFlowDurCurves(m);
    // Set only after the flow steps have come through, so an exception in one of them does not
    // mark the hydrology as read.
    m.HydrologyRead = true;
    ReadDiversionCurves(m, tables);
}

// Adds each node's own flow to what its incoming channels carry. Nodes are worked in number order,
// so an upstream node must have a lower number than the nodes it feeds; otherwise its channel
// still holds 0 when it is read.
void CascadeNaturalFlows(Model& m) {
    for (int node = 0; node <= m.NodeCount; ++node) {
        m.NodeNaturalIncMAR[node] = 0.0;
        m.NodeNaturalMAR[node] = 0.0;
    }
    const int channels = std::min(m.MaxChannelNo, static_cast<int>(m.ChannelFlow.rows()) - 1);
    // Clears the flows of an earlier run, which would otherwise be added again as upstream inflow.
    for (int c = 1; c <= channels; ++c)
        for (int mo = 1; mo <= m.MonthCount; ++mo) m.ChannelFlow[c][mo] = 0.0;

    // Empty slots hold 0, and numbers beyond the array are passed over too.
    auto flowing = [&](int c) { return c > 0 && c < static_cast<int>(m.ChannelFlow.rows()); };
    for (int k = 1; k <= m.NodeCount; ++k) {
        // 0 means that the node has no spill channel. If several slots hold one, the last slot
        // wins.
        int spill = 0;
        for (int slot = 1; slot <= 8; ++slot) {
            const int c = m.NodeOutChannels[k][slot];
            if (flowing(c) && c < static_cast<int>(m.ChannelTypeCodes.size()) && m.ChannelTypeCodes[c] == "SPL")
                spill = c;
        }
        const double proportion = m.NodeHydroParams[k][1];
        for (int mo = 1; mo <= m.MonthCount; ++mo) {
            // An increment of 10 with a proportion of 0.5 gives 5 of its own; 3 arriving from
            // upstream make a total of 8. The 5 counts towards NodeNaturalIncMAR and the 8 towards
            // NodeNaturalMAR.
            const double own = m.NodeNaturalInc[k][mo] * proportion;
            double total = own;
            for (int slot = 1; slot <= 8; ++slot) {
                const int c = m.NodeInChannels[k][slot];
                if (flowing(c)) total += m.ChannelFlow[c][mo];
            }
            m.NodeTotalInflow[k][mo] = total;
            m.NodeNaturalFlow[k][mo] = total;
            // The entire total leaves by the one spill channel, which is how the next node
            // downstream receives it.
            if (spill != 0) m.ChannelFlow[spill][mo] = total;
            m.NodeNaturalIncMAR[k] += own;
            m.NodeNaturalMAR[k] += total;
        }
    }
    if (m.MonthCount <= 0) return;
    for (int k = 1; k <= m.NodeCount; ++k) {
        m.NodeNaturalIncMAR[k] = m.NodeNaturalIncMAR[k] * 12 / m.MonthCount;
        m.NodeNaturalMAR[k] = m.NodeNaturalMAR[k] * 12 / m.MonthCount;
    }
}

// A node without a file keeps what NodeTransferIn already holds; LoadSimulationInputs zeroes it
// beforehand.
void ReadTransferInFlows(Model& m) {
    for (int node = 1; node <= m.NodeCount; ++node) {
        if (m.NodeTransferInFile[node].empty()) continue;
        TextReader r = openSeries(inHydro(m, m.NodeTransferInFile[node]));
        storeMonths(m.NodeTransferIn[node], readMonthRows(r, m));
    }
}

void ReadDiversionCurves(Model& m, DataModule& tables) {
    // A scenario without diversions need not hold the table.
    if (m.DiversionChannelCount <= 0) return;
    Table& t = tables.table("Diversions");
    // A table that was already open is left open for its user. The guard below closes it only if
    // it was opened here, also when a field read throws.
    const bool wasOpen = t.isOpen();
    t.open();
    struct Close {
        Table& t;
        bool keep;
        ~Close() {
            if (!keep) t.close();
        }
    } close{t, wasOpen};
    t.first();
    // One row per diversion channel; channels beyond the table's rows get no curve.
    const int rows = std::min(m.DiversionChannelCount, t.recordCount());
    for (int i = 1; i <= rows; ++i) {
        const int channel = t.field("Channel").asInteger();
        // Links the channel to its curve row. The curve is stored under the row number i, not
        // under the channel number.
        if (channel > 0 && channel < static_cast<int>(m.DiversionChannel.size())) m.DiversionChannel[channel] = i;
        for (int p = 1; p <= 12; ++p) {
            m.DiversionFlow[i][p] = t.field("Flow " + std::to_string(p)).asFloatOr0();
            m.DiversionDiverted[i][p] = t.field("Div " + std::to_string(p)).asFloatOr0();
        }
        // Adds a thirteenth point with the diversion of the twelfth, so the curve runs flat from
        // there up to a flow of 9999.
        m.DiversionFlow[i][13] = 9999.0;
        m.DiversionDiverted[i][13] = m.DiversionDiverted[i][12];
        t.next();
    }
}

void ReadDemandTimeSeries(Model& m, Ui& ui) {
    for (int c = 1; c <= m.MaxChannelNo; ++c) {
        const std::string& code = m.ChannelTypeCodes[c];
        if (!m.ChannelFileName[c].empty() && code != "ECO") {
            m.ChannelHasSeriesFile[c] = 1;
            m.ChannelFilePath[c] = inHydro(m, m.ChannelFileName[c]);
            // Opened whatever the type: a named file that is not there ends the load.
            openSeries(m.ChannelFilePath[c]);
        }
        // Must come after the path is set, since ReadDemandFile opens ChannelFilePath. Demand
        // types without a file come here too and get zeros.
        if (isDemandType(code)) ReadDemandFile(m, c, ui);
    }
}

void ReadDemandFile(Model& m, int channel, Ui& ui) {
    if (m.ChannelFileName[channel].empty()) {
        for (int mo = 1; mo <= m.MonthCount; ++mo) m.ChannelDemandSeries[channel][mo] = 0.0;
        ui.logLine("No demand file for channel " + std::to_string(channel) + "; its demand is 0");
        return;
    }
    // The reader is copied for the format test and passed on by value, so both format readers
    // start at the top of the file.
    const TextReader file = openSeries(m.ChannelFilePath[channel]);
    TextReader first = file;
    // Three leading blanks mark the plain layout of a year and 12 values per line; anything else
    // is taken as a file that starts with a month label.
    if (first.readString(3) == "   ") ReadDemandFilePlain(m, channel, file);
    else ReadDemandFileLabelled(m, channel, file, ui);
}

void ReadDemandFilePlain(Model& m, int channel, TextReader file) {
    const std::vector<double> months = readMonthRows(file, m);
    // The scenario factor goes only into the curve input. A value of 4 with factor 1.5 is stored
    // as 4 in the demand series and enters the curve as 6.
    const double factor = m.ChannelScenario[channel];
    for (int mo = 1; mo <= m.MonthCount; ++mo) {
        m.ChannelDemandSeries[channel][mo] = months[static_cast<std::size_t>(mo)];
        m.DurCurveInput[mo] = months[static_cast<std::size_t>(mo)] * factor;
    }
    sortedDemand(m, channel);
}

// The file names only its first month; the values then follow one per month. OCT of StartYear
// gives position 1, and JAN of the next year gives (1 - 1) * 12 + 3 + 1 = 4.
void ReadDemandFileLabelled(Model& m, int channel, TextReader file, Ui& ui) {
    const std::string label = file.readString(3);
    const int year = file.readInt();
    // Returns before anything is cleared, so the channel keeps the series it had.
    if (label == "192" || label == "   ") return;
    const int month = calendarMonth(label);
    const std::string& path = m.ChannelFilePath[channel];
    if (month == 0) {
        ui.logLine(path + ": unknown month label " + label);
        return;
    }
    // January..September of a year lie in the hydrological year that began the October before.
    int at = (year - m.StartYear - (month <= 9 ? 1 : 0)) * 12 + (month + 2) % 12 + 1;
    // Months that the file does not reach must read as 0 and not as values of an earlier load or
    // another channel.
    for (int mo = 1; mo <= m.MonthCount; ++mo) {
        m.ChannelDemandSeries[channel][mo] = 0.0;
        m.DurCurveInput[mo] = 0.0;
    }
    const double factor = m.ChannelScenario[channel];
    bool outside = false;
    while (!file.seekEof()) {
        const double x = file.readReal();
        // Values outside the run are still read and counted, which keeps later ones in their right
        // month: a file that starts two months early begins at -1, and its third value lands in
        // month 1.
        if (at >= 1 && at <= m.MonthCount) {
            m.ChannelDemandSeries[channel][at] = x;
            m.DurCurveInput[at] = x * factor;
        } else {
            outside = true;
        }
        ++at;
    }
    if (outside) ui.logLine(path + ": values outside the run's months were ignored");
    sortedDemand(m, channel);
}

void ReadNodeRainfall(Model& m, Ui& ui) {
    for (int node = 1; node <= m.NodeCount; ++node) {
        // Built outside the try so that the message has a path even when inHydro throws.
        const std::string path = common::joinText(m.HydroFolder, m.NodeFlowFile[node] + ".ran");
        std::vector<double> months;
        try {
            TextReader r = openSeries(inHydro(m, m.NodeFlowFile[node] + ".ran"));
            months = readMonthRows(r, m);
        } catch (const std::exception&) {
            ui.message(path + " is missing");
            continue;
        }
        // A high value brings up a warning, once for each such month, but is stored all the same.
        for (std::size_t i = 1; i < months.size(); ++i)
            if (months[i] > 1000.0) ui.message(kRainfallWarning);
        storeMonths(m.NodeRainfall[node], months);
    }
}

void ReadEvtFile(Model& m, Ui& ui) {
    const std::string path = inDataFolder(m, "evt.dat");
    // Only the opening is guarded: a missing file is reported and ends the step, while an error in
    // the contents goes to the caller.
    std::optional<TextReader> file;
    try {
        file.emplace(openSeries(path));
    } catch (const IoError&) {
        ui.message(path + " is missing");
        return;
    }
    for (int node = 1; node <= m.NodeCount; ++node) {
        // A fresh copy of the reader starts each node's search at the top without opening the file
        // again.
        TextReader r = *file;
        r.readLn();
        while (!r.eof()) {
            // The first line whose four-character code matches is used. A node without a match
            // keeps its IrrEvaporation row.
            if (r.readString(4) == m.NodeQuaternary[node]) {
                for (int mo = 1; mo <= 12; ++mo) m.IrrEvaporation[node][mo] = r.readReal();
                break;
            }
            r.readLn();
        }
    }
}

void ReadEvaporationFile(Model& m, Ui& ui) {
    const std::string path = inDataFolder(m, "evaporation.dat");
    try {
        TextReader r = openSeries(path);
        r.readLn();
        int row = 0;
        while (!r.eof()) {
            const std::string code = r.readString(3);
            std::array<double, 13> percent{};
            for (int mo = 1; mo <= 12; ++mo) percent[static_cast<std::size_t>(mo)] = r.readReal();
            r.readLn();
            // The table holds 100 zones; only the first 62 are ever looked up.
            if (row >= 100) continue;
            // Raised before storing, so zones occupy rows 1 to 100 and row 0 stays unused.
            ++row;
            m.EvapZoneCodes[row] = code;
            for (int mo = 1; mo <= 12; ++mo) m.EvapZoneTable[row][mo] = percent[static_cast<std::size_t>(mo)];
        }
    } catch (const IoError&) {
        ui.message(path + " is missing");
    }
    for (int node = 1; node <= m.NodeCount; ++node) {
        // Row 62 is the fallback for a node whose zone code is not found. The loop also runs after
        // a missing file, with whatever the table then holds.
        int row = 62;
        for (int k = 1; k <= 62; ++k) {
            if (m.EvapZoneCodes[k] == m.NodeEvapZone[node]) {
                row = k;
                break;
            }
        }
        // Each month is a percentage of the node's yearly figure: 12 percent of 1500 gives 180.
        for (int mo = 1; mo <= 12; ++mo) m.NodeEvaporation[node][mo] = m.EvapZoneTable[row][mo] * m.NodeMAE[node] / 100;
    }
}

// Runs the readers in the order they depend on each other, with reconnaissance and groundwater
// steps only when those options are on.
void LoadSimulationInputs(Model& m, DataModule& tables, Ui& ui, RunInputSteps& steps) {
    // Needed because ReadTransferInFlows skips nodes without a file, which would otherwise keep
    // the transfers of an earlier load.
    for (int node = 0; node <= m.NodeCount; ++node) {
        m.NodeImports[node] = 0.0;
        for (int mo = 0; mo <= m.MonthCount; ++mo) m.NodeTransferIn[node][mo] = 0.0;
    }
    ReadNodeHydrology(m, tables, ui);
    if (m.CategoryFactor[2] > 0) steps.ReadReserveRequirements(m, tables, ui);
    if (m.Recce) {
        steps.ReadCropAreas(m, tables, ui);
        steps.ReadCropFactors(m, tables, ui);
        steps.ReadWaterUseDB(m, tables, ui);
        steps.ReadMonthlyDistributions(m, tables, ui);
        ReadEvtFile(m, ui);
    }
    ReadNodeRainfall(m, ui);
    if (m.GroundWater) {
        steps.ReadGWParameters(m, tables, ui);
        steps.ReadGWInputData(m, tables, ui);
    }
    ReadDemandTimeSeries(m, ui);
    // Runs after the demand files, which use the same DurCurveInput. Each node's table is copied
    // out before the next node replaces the work data.
    for (int node = 1; node <= m.NodeCount; ++node) {
        for (int k = 0; k <= m.MonthCount && k < static_cast<int>(m.DurSeriesIn.size()); ++k) m.DurSeriesIn[k] = 0.0;
        for (int mo = 1; mo <= m.MonthCount; ++mo) m.DurCurveInput[mo] = m.NodeNaturalInc[node][mo];
        MonthlyDurCurves(m, m.NumYears);
        copyMonthlyDurTable(m, node, false);
    }
    // Reached only when no step has thrown, so the flag and the two menu items never announce a
    // load that was broken off.
    m.SimInputsLoaded = true;
    steps.enableMenuItem("Output1");
    steps.enableMenuItem("Summaryofrequirements1");
}

}  // namespace vorta
