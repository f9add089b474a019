/*
 * Turns the arrays that a finished run leaves in the Model into annual means and text tables in
 * the output folder. RunResultFiles::afterPasses drives it: it completes the node outflows, the
 * summed ecological requirement and the minimum yields, then lets ComputeRunMeans divide totals in
 * place, and last has WriteRunOutputFiles print from the Model, which that step only reads. The
 * order matters because sums and their means share the same arrays. Small helpers keep channel
 * numbers in range and lay out the yearly tables.
 */
#include "vorta/simulation/run_results.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "common/paths.h"
#include "vorta/model/duration_curves.h"
#include "vorta/model/duration_files.h"
#include "vorta/model/model.h"
#include "vorta/platform/text_writer.h"
#include "vorta/platform/ui.h"

namespace vorta {

namespace {

constexpr const char* kYldStatsHeading =
    "            Totin       Evap      Out1       Out2      Out3      Out4      Out5      Out6      Out7      "
    "Out8    SFRA    Storage";

// An empty node's net evaporation is -0.0; the files show it as 0.
double shown(double x) { return x == 0.0 ? 0.0 : x; }

// Channel numbers start at 1 while rows count from 0, so the last usable number is rows() - 1. An
// empty slot holds 0 and fails the first test.
bool isChannel(const Model& m, int c) {
    return c >= 1 && c <= m.MaxChannelNo && c < static_cast<int>(m.ChannelFlow.rows());
}

double flowOf(const Model& m, int c, int month) { return isChannel(m, c) ? m.ChannelFlow(c, month) : 0.0; }

// The node's outflow channels, each once however many slots name it.
std::vector<int> outflowChannels(const Model& m, int node) {
    // Slot order is kept. A spill channel can sit in slot 8 and in an earlier slot too; without
    // the search its flow would be added twice in afterPasses and averaged twice in
    // ComputeRunMeans.
    std::vector<int> out;
    for (int slot = 1; slot <= 8; ++slot) {
        const int c = m.NodeOutChannels(node, slot);
        if (isChannel(m, c) && std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
    }
    return out;
}

std::unique_ptr<TextWriter> create(const Model& m, const char* name) {
    return std::make_unique<TextWriter>(common::toHost(common::joinText(m.OutputFolder, name)));
}

// Per year: four blanks, the year, October..September of the series.
template <class Value>
void writeYearTable(TextWriter& w, const Model& m, int width, int decimals, Value value) {
    // The series is one run of months counted from 1, so year k begins at (k - 1) * 12 + 1: with
    // StartYear 1990 the second row is labelled 1991 and holds months 13 to 24. The callback must
    // accept every index up to NumYears * 12.
    for (int k = 1; k <= m.NumYears; ++k) {
        w.write("    ").writeInt(m.StartYear + k - 1, 4);
        for (int mo = 1; mo <= 12; ++mo) w.writeReal(shown(value((k - 1) * 12 + mo)), width, decimals);
        w.writeLn();
    }
}

// Channels as the scenario numbers them, gaps left out.
bool channelExists(const Model& m, int c) {
    // Column 1 of ChannelRecord repeats the number of a channel that is in use, so this equality
    // tells a channel from a gap in the numbering.
    return isChannel(m, c) && c < static_cast<int>(m.ChannelRecord.rows()) && m.ChannelRecord(c, 1) == c;
}

void writeGushFiles(Model& m) {
    for (int node = 1; node <= m.NodeCount; ++node) {
        for (int mo = 1; mo <= m.MonthCount; ++mo) {
            // Both work arrays in the Model are overwritten for each node, so the curve calls and
            // writers below must be done with one node before the next is loaded.
            m.DurCurveInput[mo] = m.NodeAffReduction(node, mo);
            m.DurSeriesIn[mo] = m.NodeAffReduction(node, mo);
        }
        MonthlyDurCurves(m, m.NumYears);
        WriteGushReduction(m, node);
        AnnualDurCurves(m, m.MonthCount);
        WriteGushAnnualDur(m, node);
    }
}

}  // namespace

double MinimumAnnualYield(const Model& m, int node) {
    // The start value is also a ceiling: a run with no years, or one whose years all supply more,
    // returns 100000. Yearly sums of 60, 48 and 55 return 48.
    double least = 100000.0;
    for (int y = 1; y <= m.NumYears; ++y) {
        double year = 0.0;
        // Stops at MonthCount, so a last year that is cut short is summed over the months it has.
        for (int mo = 12 * (y - 1) + 1; mo <= 12 * y && mo <= m.MonthCount; ++mo) year += m.YieldSupplied(node, mo);
        least = std::min(least, year);
    }
    return least;
}

void ComputeRunMeans(Model& m) {
    create(m, "mar.out")->close();
    for (int n = 1; n <= m.NodeCount; ++n) {
        // Totals are divided where they stand, so a second call without a new run would divide
        // them again. With no years they are left alone, which avoids a division by zero.
        if (m.NumYears > 0) {
            const double years = m.NumYears;
            for (Array1<double>* mean :
                 {&m.NodeMARPresent, &m.NodeAffMean, &m.NodeUplandAlienUse, &m.NodeRiparianAlienUse, &m.NodeEvapMean,
                  &m.NodeRuralDiffuse, &m.NodeReturnMean, &m.NodeTransferOutSupply, &m.NodeTransferReceived,
                  &m.NodeImports, &m.NodeEcoMean, &m.NodeUrbanRunoffMean})
                (*mean)[n] /= years;
        }
        if (m.MonthCount <= 0) continue;
        for (int c : outflowChannels(m, n)) {
            double sum = 0.0;
            for (int mo = 1; mo <= m.MonthCount; ++mo) sum += m.ChannelFlow(c, mo);
            // Total times 12 over the number of months gives a yearly mean: 36 months of 5.0 sum
            // to 180 and give 60. The old value is part of the sum, so it must be zero on entry,
            // as Simulation::setUp leaves it; a channel met twice would get (60 + 180) * 12 / 36 =
            // 80.
            m.ChannelMeanFlow[c] = (m.ChannelMeanFlow[c] + sum) * 12 / m.MonthCount;
        }
    }
}

void WriteRunOutputFiles(const Model& m) {
    // Made in this order; all are closed together once every row is written.
    auto means = create(m, "means.out");
    auto ifrReq = create(m, "IFR.req");
    auto ifrSup = create(m, "IFR.sup");
    auto yldStats = create(m, "YldStats.out");
    auto outflows = create(m, "outflows.out");
    auto inflows = create(m, "inflows.out");
    auto balance = create(m, "balance.out");
    auto chanflow = create(m, "Chanflow_Tables.out");
    std::array<std::unique_ptr<TextWriter>, 5> empty{create(m, "Shortages.out"), create(m, "release.out"),
                                                     create(m, "SFRA.out"), create(m, "critical.out"),
                                                     create(m, "deficits.out")};
    outflows->writeLn("Node Month Outflow1 Outflow2 Outflow3 Outflow4 Outflow5 Outflow6 Outflow7 Outflow8");
    outflows->writeLn("All units are million m3/a");
    inflows->writeLn(
        "Node Month Inc.Inflow  Inflow1 Inflow2 Inflow3 Inflow4 Inflow5 Inflow6 Inflow7 Inflow8, ReturnFlows");
    inflows->writeLn("All units are million m3/a");
    balance->writeLn("Node Month   Total inflow   Total Outflow   Evaporation  Storage");
    balance->writeLn("All units in million m3/a");

    for (int n = 1; n <= m.NodeCount; ++n) {
        means->writeInt(n, 4).write("  ").write(m.NodeFlowFile[n]);
        for (double x : {m.NodeNaturalIncMAR[n], m.NodeAffMean[n], m.NodeRuralDiffuse[n], m.NodeSugarCane[n],
                         m.NodeIrrDiffuse[n]})
            means->writeReal(shown(x), 8, 1);
        means->writeLn();
    }
    for (int n = 1; n <= m.NodeCount; ++n) {
        ifrReq->write("IFR at Node").writeInt(n, 4).writeLn();
        writeYearTable(*ifrReq, m, 8, 2, [&](int mo) { return m.EcoRequirement(n, mo); });
        ifrReq->writeLn();
    }
    for (int c = 1; c <= m.MaxChannelNo; ++c) {
        // The heading names the node the channel leaves, held in column 2 of ChannelRecord.
        if (!channelExists(m, c) || m.ChannelTypeCodes[c] != "ECO") continue;
        ifrSup->write("IFR supplied from Node").writeInt(m.ChannelRecord(c, 2), 4).writeLn();
        writeYearTable(*ifrSup, m, 8, 2, [&](int mo) { return m.ChannelFlow(c, mo); });
        ifrSup->writeLn();
    }
    for (int n = 1; n <= m.NodeCount; ++n) {
        // The heading is repeated for each node, so three nodes over 36 months give three blocks
        // of one heading and 36 rows. The same loop fills the outflow and inflow files, whose
        // headings are written once above.
        yldStats->writeLn(kYldStatsHeading);
        // The release column is that of the channel numbered as the node.
        const bool release = isChannel(m, n) && n < static_cast<int>(m.ChannelRelease.rows());
        for (int mo = 1; mo <= m.MonthCount; ++mo) {
            TextWriter& y = *yldStats;
            y.writeInt(n, 4).writeInt(mo, 4);
            y.writeReal(shown(m.NodeTotalInflow(n, mo)), 10, 4)
                .writeReal(shown(m.NodeRainfall(n, mo)), 10, 2)
                .writeReal(shown(m.NodeNetEvaporation(n, mo)), 10, 6);
            // Slots are printed by position: a channel named in two slots shows in both columns,
            // and an empty slot prints 0.
            for (int slot = 1; slot <= 8; ++slot)
                y.writeReal(shown(flowOf(m, m.NodeOutChannels(n, slot), mo)), 10, 4);
            y.writeReal(shown(release ? m.ChannelRelease(n, mo) : 0.0), 10, 4)
                .writeReal(shown(m.NodeAffReduction(n, mo)), 10, 4)
                .writeReal(shown(m.NodeStorage(n, mo)), 10, 4)
                .writeLn();

            TextWriter& o = *outflows;
            o.writeInt(n, 4).writeInt(mo, 4).writeReal(shown(flowOf(m, m.NodeOutChannels(n, 1), mo)), 10, 2);
            for (int slot = 2; slot <= 8; ++slot) o.writeReal(shown(flowOf(m, m.NodeOutChannels(n, slot), mo)), 9, 2);
            o.writeLn();

            TextWriter& i = *inflows;
            // The natural series times the node's proportion, before the reductions that nodeStep
            // takes off: 1.0 at proportion 0.5 prints as 0.500.
            i.writeInt(n, 4).writeInt(mo, 4).writeReal(shown(m.NodeNaturalInc(n, mo) * m.NodeHydroParams(n, 1)), 8, 3);
            i.writeReal(shown(flowOf(m, m.NodeInChannels(n, 1), mo)), 10, 2);
            for (int slot = 2; slot <= 8; ++slot) i.writeReal(shown(flowOf(m, m.NodeInChannels(n, slot), mo)), 9, 2);
            i.writeReal(shown(m.NodeReturnInflow(n, mo)), 9, 2).writeLn();
        }
    }
    for (int c = 1; c <= m.MaxChannelNo; ++c) {
        if (!channelExists(m, c)) continue;
        chanflow->write("Flow in Channel").writeInt(c, 4).writeLn();
        writeYearTable(*chanflow, m, 8, 3, [&](int mo) { return m.ChannelFlow(c, mo); });
    }

    for (auto* w : {&means, &ifrReq, &ifrSup, &yldStats, &outflows, &inflows, &balance, &chanflow}) (*w)->close();
    for (auto& w : empty) w->close();
}

void ErrorReserveData(const Model& m, Ui& ui, int node) {
    ui.errorLog({"Error reading reserve at Node " + m.NodeNames[node]});
}

void RunResultFiles::afterPasses(Model& m) {
    for (int k = 1; k <= m.NodeCount; ++k) {
        for (int c : outflowChannels(m, k)) {
            const std::string& code = m.ChannelTypeCodes[c];
            // A supply channel such as RUR is not counted as node outflow. The flows are added
            // onto NodeOutflow, which setUp clears once per run, so a second call would count them
            // twice.
            if (code != "SPL" && code != "COM" && code != "ECO") continue;
            for (int mo = 1; mo <= m.MonthCount; ++mo) m.NodeOutflow(k, mo) += m.ChannelFlow(c, mo);
        }
        for (int mo = 1; mo <= m.MonthCount; ++mo) m.NodeOutflow(k, mo) += m.EcoRelease(k, mo);
    }
    // Must come before ComputeRunMeans, which divides NodeEcoMean by the years.
    for (int n = 1; n <= m.NodeCount; ++n)
        for (int mo = 1; mo <= m.MonthCount; ++mo) m.NodeEcoMean[n] += m.EcoRequirement(n, mo);
    for (int n = 1; n <= m.NodeCount; ++n) m.MinAnnualYield[n] = MinimumAnnualYield(m, n);
    if (m.GushForestry) writeGushFiles(m);
    ComputeRunMeans(m);
    // Both terms are annual means by now, so the sum is one too.
    for (int n = 1; n <= m.NodeCount; ++n) m.NodeTransferReceived[n] += m.NodeImports[n];
    WriteRunOutputFiles(m);
}

}  // namespace vorta
