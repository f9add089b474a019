/*
 * Moves scenario data between the model's arrays and its tables, where row k stands for node or
 * list entry k. Writers empty a table and append from the arrays; readers walk the cursor forward
 * and stop at the last row, so a short table never hands one entry's values to the next. Each of
 * them holds its table through a TableUse for the length of the call, in the folder that
 * AssignScenarioTables has set. Row values that serve as an array index are range checked first,
 * and the rejected rows are reported together at the end.
 */
#include "vorta/model/scenario_tables.h"

#include <algorithm>
#include <string>
#include <vector>

#include "common/paths.h"
#include "vorta/model/data_module.h"
#include "vorta/model/model.h"
#include "vorta/model/table_use.h"
#include "vorta/platform/pascal_format.h"
#include "vorta/platform/table.h"
#include "vorta/platform/ui.h"

namespace vorta {

namespace {

void setText(Table& t, const char* field, const std::string& text) { t.field(field).setString(text); }
void setNumber(Table& t, const char* field, double x) { t.field(field).setFloat(x); }

// The start settings of a node that has none yet, as a new node gets them.
void defaultStart(Model& m, int k) {
    m.NodeStartYear[k] = m.StartYear;
    m.NodeStartMonth[k] = 1;
    // Index 1 is the first month of the run, the same value that the formula in ReadStartStorageDB
    // gives for StartYear and month 1.
    m.NodeStartMonthIndex[k] = 1;
    // Copies the capacity as it stands now, so NodeFSC must be filled before this is called.
    m.NodeStartStorage[k] = m.NodeFSC[k];
}

// Sends one log entry for the whole table and none when no row was skipped, so a read without
// rejected rows makes no call on the Ui.
void reportSkipped(Ui& ui, const std::vector<std::string>& lines) {
    if (!lines.empty()) ui.errorLog(lines);
}

// The row number counts from 1. The value arrives as a double and is formatted without decimals,
// so channel 15 appears as "15".
std::string skippedLine(const char* table, int row, const char* field, double value) {
    return "Table " + std::string(table) + ", row " + std::to_string(row) + ": " + field + " " +
           formatReal(value, 0, 0) + " lies outside the model; the row is skipped";
}

// Works on the double, before any cast, because converting a double that does not fit an int is
// undefined behaviour. With 15 rows, 0 to 14 pass and 15 or -1 fail; a NaN fails both comparisons
// and is rejected too.
bool insideRows(double x, std::size_t rows) { return x >= 0 && x < static_cast<double>(rows); }

}  // namespace

void AssignScenarioTables(Model& m, DataModule& tables) {
    const std::filesystem::path folder = common::toHost(m.ScenarioFolder);
    for (Table* t : tables.scenarioTables()) {
        // Closed before the folder changes, so that no table stays open on a file of the previous
        // scenario.
        t->close();
        t->setFolder(folder);
    }
}

void WriteReleasesDB(Model& m, DataModule& tables) {
    TableUse t(tables.table("Releases"));
    t->emptyTable();
    for (int r = 1; r <= m.ReleaseChannelCount; ++r) {
        // Two indexes are in play: r is the position in the release list and selects loss and
        // supply channels, while c is the channel number and selects the ChannelRecord row with
        // its from node [2] and to node [3].
        const int c = m.ReleaseChannels[r];
        t->append();
        setNumber(*t, "From node", m.ChannelRecord[c][2]);
        setNumber(*t, "To node", m.ChannelRecord[c][3]);
        setNumber(*t, "Release Channel Number", c);
        setNumber(*t, "Loss (%)", m.ReleaseLossPct[r]);
        // All 20 fields are written, so a slot that holds 0 is stored as 0 and not left blank.
        for (int k = 1; k <= 20; ++k) t->field("Channel " + std::to_string(k)).setFloat(m.ReleaseSupplyChannels[r][k]);
        t->post();
    }
}

void RefreshHydrologyDatabase(Model& m, DataModule& tables) {
    TableUse t(tables.table("Hydrology"));
    t->emptyTable();
    for (int k = 1; k <= m.NodeCount; ++k) {
        t->append();
        setText(*t, "Node Name", m.NodeNames[k]);
        setText(*t, "Flow File", m.NodeFlowFile[k]);
        setText(*t, "Transfer in File", m.NodeTransferInFile[k]);
        setNumber(*t, "Transfer In Scenario", m.NodeTransferInScenario[k]);
        // Kept as the text the window shows, so the table holds the rounded proportion.
        setText(*t, "Proportion", formatReal(m.NodeHydroParams[k][1], 8, 4));
        setText(*t, "WR90", m.NodeQuaternary[k]);
        setNumber(*t, "Catchment Area (km^2)", m.NodeCatchmentArea[k]);
        setNumber(*t, "MAP (mm)", m.NodeMAP[k]);
        setText(*t, "Rain Zone", m.NodeRainZone[k]);
        setNumber(*t, "MAE (mm)", m.NodeMAE[k]);
        setText(*t, "Evaporation Zone", m.NodeEvapZone[k]);
        t->post();
    }
}

void RefreshNodesDatabase(Model& m, DataModule& tables) {
    TableUse t(tables.table("Nodes"));
    t->emptyTable();
    for (int k = 1; k <= m.NodeCount; ++k) {
        t->append();
        setNumber(*t, "ID", k);
        setText(*t, "NODE", m.NodeNames[k]);
        // Slots go out by position, unused ones included, so a gap between two channels of a node
        // is kept.
        for (int s = 1; s <= 10; ++s) {
            t->field("IN" + std::to_string(s)).setFloat(m.NodeInChannels[k][s]);
            t->field("OUT" + std::to_string(s)).setFloat(m.NodeOutChannels[k][s]);
        }
        setText(*t, "HYDRO", m.NodeFlowFile[k]);
        setNumber(*t, "AREA", m.NodeCatchmentArea[k]);
        setText(*t, "WR90", m.NodeQuaternary[k]);
        // Passed on as the full double, unlike Proportion in the Hydrology table, which goes
        // through four-decimal text: 2/3 arrives there as 0.6667.
        setNumber(*t, "PROP", m.NodeHydroParams[k][1]);
        setNumber(*t, "MAP", m.NodeMAP[k]);
        setText(*t, "RAIN ZONE", m.NodeRainZone[k]);
        setNumber(*t, "MAE", m.NodeMAE[k]);
        setText(*t, "EVAP ZONE", m.NodeEvapZone[k]);
        setNumber(*t, "FSC", m.NodeFSC[k]);
        setNumber(*t, "FSA", m.NodeFSA[k]);
        setNumber(*t, "DEAD STORAGE", m.NodeDeadStorage[k]);
        setNumber(*t, "POWER", m.NodePower[k]);
        t->post();
    }
}

void RefreshStartstorage(Model& m, DataModule& tables) {
    TableUse t(tables.table("StartStorage"));
    t->emptyTable();
    for (int k = 1; k <= m.NodeCount; ++k) {
        // The node editor rewrites the table after every insert and delete: the start settings
        // the user gave are kept, only a node without any gets the defaults.
        if (m.NodeStartYear[k] == 0) defaultStart(m, k);
        t->append();
        setText(*t, "Node Name", m.NodeNames[k]);
        // The month index has no column here; ReadStartStorageDB works it out again from year and
        // month.
        t->field("Start Year").setInteger(m.NodeStartYear[k]);
        t->field("Start Month").setInteger(m.NodeStartMonth[k]);
        setNumber(*t, "Start Storage", m.NodeStartStorage[k]);
        // ReadStartStorageDB does not read this column back, so editing it in the table leaves
        // NodeFSC as it is.
        setNumber(*t, "FSC", m.NodeFSC[k]);
        t->post();
    }
}

// StartYear and NodeFSC must be in the model before this runs: the month index counts from the
// first, and nodes without a row take their storage from the second.
void ReadStartStorageDB(Model& m, DataModule& tables) {
    TableUse t(tables.table("StartStorage"));
    t->first();
    const int rows = t->recordCount();
    for (int k = 1; k <= m.NodeCount; ++k) {
        if (k > rows) {
            // Not the last row again: that is another node's storage.
            defaultStart(m, k);
            continue;
        }
        m.NodeStartYear[k] = t->field("Start Year").asInteger();
        m.NodeStartMonth[k] = t->field("Start Month").asInteger();
        // Counts months from the start of the run, beginning at 1. With StartYear 1920, month 3 of
        // 1925 gives 5 * 12 + 3 = 63.
        m.NodeStartMonthIndex[k] = (m.NodeStartYear[k] - m.StartYear) * 12 + m.NodeStartMonth[k];
        // A start before the run would give an index below 1, so it is moved to the first month;
        // the year and month stay as read.
        if (m.NodeStartYear[k] < m.StartYear) m.NodeStartMonthIndex[k] = 1;
        m.NodeStartStorage[k] = t->field("Start Storage").asFloat();
        t->next();
    }
}

void ReadUrbanAreasDB(Model& m, DataModule& tables) {
    for (int k = 1; k <= m.NodeCount; ++k) {
        m.NodeUrbanArea[k] = 0;
        m.NodeImperviousPct[k] = 0;
    }
    // Opened after the zeroing, so if the file is missing the error leaves zeros behind and not
    // the figures of an earlier read.
    TableUse t(tables.table("UrbanArea"));
    t->first();
    // The smaller count guards both sides: surplus rows are ignored, and nodes without a row keep
    // their zeros.
    const int rows = std::min(m.NodeCount, t->recordCount());
    for (int k = 1; k <= rows; ++k) {
        m.NodeUrbanArea[k] = t->field("Urban Area (km^2)").asFloat();
        m.NodeImperviousPct[k] = t->field("% Impervious").asFloat();
        t->next();
    }
}

void ReadTargetDRaftDB(Model& m, DataModule& tables, Ui& ui) {
    // Every row, not only 0..MaxChannelNo: the count below looks at all of them.
    const int channelRows = static_cast<int>(m.TargetDrafts.rows());
    for (int c = 0; c < channelRows; ++c)
        for (int l = 1; l <= 20; ++l) m.TargetDrafts[c][l] = 0;

    TableUse t(tables.table("TargetDraft"));
    t->first();
    // Past the last row the cursor would hand the last yield channel to every later entry.
    const int rows = std::min(m.YieldChannelCount, t->recordCount());
    std::vector<std::string> skipped;
    // The cursor advances in the loop header, so the continue for a skipped row still moves it on
    // and r stays in step with the table row.
    for (int r = 1; r <= rows; ++r, t->next()) {
        const double channel = t->field("Yield Channel").asFloat();
        if (!insideRows(channel, m.TargetDrafts.rows())) {
            skipped.push_back(skippedLine("TargetDraft", r, "Yield Channel", channel));
            continue;
        }
        const int c = static_cast<int>(channel);
        // Reached only for accepted rows: a skipped row leaves YieldChannels[r] at its earlier
        // value.
        m.YieldChannels[r] = c;
        for (int l = 1; l <= 20; ++l) m.TargetDrafts[c][l] = t->field("TD" + std::to_string(l)).asFloat();
    }

    // Becomes the largest number of positive levels found in one channel, not their sum. Channels
    // with drafts 30, 20, 10 and 15 give 3.
    m.TargetDraftCount = 0;
    for (int c = 0; c < channelRows; ++c) {
        int positive = 0;
        for (int l = 1; l <= 20; ++l)
            if (m.TargetDrafts[c][l] > 0) ++positive;
        m.TargetDraftCount = std::max(m.TargetDraftCount, positive);
    }
    reportSkipped(ui, skipped);
}

void ReadDamReleaseDB(Model& m, DataModule& tables, Ui& ui) {
    DamReleaseRuleArrays& rules = m.DamReleaseRules;
    // Clears every listed channel first, so an entry whose row is absent or skipped ends with
    // control node 0 and zero rules.
    for (int p = 1; p <= m.DamReleaseChannelCount; ++p) {
        m.DamReleaseControlNode[p] = 0;
        for (int j = 0; j <= 5; ++j) {
            rules.SourceLevels[p][j] = rules.ReceivingLevels[p][j] = 0;
            rules.SourceMaxFlows[p][j] = rules.TargetFlows[p][j] = 0;
        }
        rules.SpillFlows[p][1] = rules.SpillFlows[p][2] = 0;
    }

    TableUse t(tables.table("DamToDam"));
    t->first();
    const int rows = std::min(m.DamReleaseChannelCount, t->recordCount());
    std::vector<std::string> skipped;
    for (int p = 1; p <= rows; ++p, t->next()) {
        const double node = t->field("Control Node").asFloat();
        // The size of NodeFSC stands for the node arrays: with 8 rows, control nodes 0 to 7 are
        // accepted.
        if (!insideRows(node, m.NodeFSC.size())) {
            // The log line says RelToDam although the table is looked up as DamToDam; the tests
            // compare this text.
            skipped.push_back(skippedLine("RelToDam", p, "Control Node", node));
            continue;
        }
        m.DamReleaseControlNode[p] = static_cast<int>(node);
        // The table holds only levels 1 to 4; the ends are fixed at 100 and 0. Stored levels 90,
        // 70, 50, 30 become 100, 90, 70, 50, 30, 0, which makes five intervals, as many as there
        // are flow values per row.
        rules.SourceLevels[p][0] = rules.ReceivingLevels[p][0] = 100.0;
        rules.SourceLevels[p][5] = rules.ReceivingLevels[p][5] = 0;
        for (int j = 1; j <= 4; ++j) {
            const std::string n = std::to_string(j);
            rules.SourceLevels[p][j] = t->field("St" + n + "_SD").asFloat();
            rules.ReceivingLevels[p][j] = t->field("St" + n + "_DD1").asFloat();
        }
        for (int j = 1; j <= 5; ++j) {
            const std::string n = std::to_string(j);
            rules.SourceMaxFlows[p][j] = t->field("SD_Max" + n).asFloat();
            rules.TargetFlows[p][j] = t->field("DD1_Rel" + n).asFloat();
        }
        rules.SpillFlows[p][1] = t->field("Spill1").asFloat();
        rules.SpillFlows[p][2] = t->field("Spill2").asFloat();
    }
    reportSkipped(ui, skipped);
}

}  // namespace vorta
