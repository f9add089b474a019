// The two sizing operations of the model arrays. Every resize keeps the cells that exist in both
// shapes and zeroes the new ones (the arrays do that), so a re-read or an edited network never
// loses what is still in range.

#include <algorithm>
#include <cstddef>

#include "vorta/model/future_growth.h"
#include "vorta/model/model.h"

namespace vorta {

namespace {

// A negative count becomes 0 here. Cast directly, -1 would become the largest size_t and the + 5
// that follows would wrap it round to 4 rows.
std::size_t count(int n) { return static_cast<std::size_t>(std::max(n, 0)); }

// The fold over the comma operator calls resize on each array in turn, so one call can mix arrays
// of different element types as long as they share the extent.
template <class... A>
void rows(std::size_t n, A&... a) {
    (a.resize(n), ...);
}

template <class... A>
void grid(std::size_t r, std::size_t c, A&... a) {
    (a.resize(r, c), ...);
}

// The extents go in as first, second, third; the second is what dim2() reports.
template <class... A>
void cube(std::size_t r, std::size_t b, std::size_t c, A&... a) {
    (a.resize(r, b, c), ...);
}

// Arrays indexed both by node and by a channel number or a list position: rows for the larger of
// the two, so that neither index runs past them.
void sizeSharedRows(Model& m, int nodes, int bound) {
    // With 10 nodes and a channel bound of 37 this gives 42 rows; with a bound of 100 it gives
    // 105. Both sizing functions come through here, so whichever runs last must pass the current
    // value of the other count too.
    const std::size_t r = count(std::max(nodes, bound)) + 5;
    // Months are numbered from 1, so the last month needs one column more than MonthCount.
    const std::size_t months = count(m.MonthCount) + 1;
    rows(r, m.DownstreamNode, m.ReleaseLossPct, m.ReleaseChannelTable, m.NodeReleaseCount, m.DamReleaseControlNode);
    // the transfer and compensation totals are kept by node, though sized with the channels
    rows(r, m.NodeTransferReceived, m.NodeTransferOutSupply, m.NodeCompensation);
    // The second index also runs over channels or list positions, so it grows with the bound
    // instead of having a fixed width.
    grid(r, count(bound) + 20, m.ReleaseSupplyChannels, m.ReleaseNodes);
    grid(r, 6, m.DamReleaseRules.SourceLevels, m.DamReleaseRules.SourceMaxFlows,
         m.DamReleaseRules.ReceivingLevels, m.DamReleaseRules.TargetFlows, m.DamReleaseRules.SpillFlows);
    cube(r, 13, 13, m.ReserveRuleHigh, m.ReserveRuleLow, m.ReserveRuleClasses);
    grid(r, months, m.EcoRequirement, m.EcoRelease, m.EcoInflow);
    // irrigation data are indexed by channel, by node and by the F17 row
    rows(r, m.IrrAllocation, m.IrrArea, m.IrrRainLower, m.IrrRainUpper, m.IrrLossFraction);
    grid(r, 15, m.IrrEfficiency, m.CropArea, m.CropTypeCode);
    cube(r, 21, 13, m.IrrCropFactors);
    grid(r, 21, m.IrrCropAreaPct, m.CropType);
    grid(r, 13, m.IrrEffRainFactor, m.IrrEvaporation);
    // return channels of a node: up to every channel of the network
    grid(count(nodes) + 5, std::max<std::size_t>(15, count(bound) + 1), m.NodeReturnChannels);
}

}  // namespace

// Sizes what is indexed by node. MonthCount, NumYears, StochYears and ChannelBound are read from
// the model and must be set beforehand. It may be called again on a filled model: cells still in
// range survive, apart from the release targets cleared at the end.
void Initialisedatastructure1(Model& m, int n) {
    // Nodes are numbered from 1 and a few spare rows follow the last: 10 nodes give n5 = 15, so
    // indexes 0 to 14 are valid.
    const std::size_t n5 = count(n) + 5, n10 = count(n) + 10;
    const std::size_t months = count(m.MonthCount) + 1;
    const std::size_t years = count(m.NumYears) + 1;

    rows(n5, m.NodeNames, m.NodeFlowFile, m.NodeRainZone, m.NodeEvapZone, m.NodeQuaternary,
         m.NodeTransferInFile, m.NodeGWType, m.ReserveFile, m.NodeReserveClass);
    rows(n5, m.NodeSequence, m.ReleaseTargetNode, m.NodeStartYear, m.NodeStartMonth,
         m.NodeStartMonthIndex, m.ReserveFlowType, m.ReserveUnitCode, m.ReserveFormat,
         m.NodeEqDDChannel, m.NodeHasReserve, m.NodeSecondarySupplyCount);
    rows(n5, m.NodeMAP, m.NodeMAE, m.NodeCatchmentArea, m.NodeTransferInScenario, m.NodeFSC,
         m.NodeFSA, m.NodeDeadStorage, m.NodePower, m.NodeAreaCoef, m.NodeCapacity, m.NodeAssurance,
         m.CropDistrFactor);
    rows(n5, m.NodeMARPresent, m.NodeUplandAlienUse, m.NodeRiparianAlienUse, m.NodeImports,
         m.NodeNaturalMAR, m.NodeEcoMean, m.NodeNaturalIncMAR, m.NodeIncFileMAR, m.NodeAffMean,
         m.NodeRuralDiffuse, m.NodeIrrDiffuse, m.NodeSugarCane, m.NodeEvapMean, m.NodeCumYield,
         m.MinAnnualYield, m.NodeReturnMean, m.NodeUrbanRunoffMean, m.EcoShortTotal, m.NodePumped,
         m.ScaledAreaCoef, m.ScaledDeadStorage, m.NodeGWParam);
    rows(n5, m.NodeGWVolume, m.NodeGWRecharge, m.NodeUrbanArea, m.NodeImperviousPct,
         m.NodeStartStorage, m.ReserveProportion, m.EucalyptusArea, m.PineArea, m.WattleArea,
         m.ForestArea, m.AlienUplandArea, m.AlienRiparianArea, m.DemandRural, m.DemandStrategic,
         m.DemandIndustrial, m.DemandUrban, m.DemandMining, m.TransferIn, m.TransferOut,
         m.IrrigationArea);
    rows(n5, m.FutureGrowthRural, m.FutureGrowthStrat, m.FutureGrowthInd, m.FutureGrowthMining,
         m.FutureGrowthUrban, m.FutureGrowthIrr, m.FutureGrowthImports, m.FutureGrowthExports,
         m.FutureGrowthYield);
    rows(n10, m.AlluviumVolume, m.AlluviumPorosity, m.AlluviumSFactor, m.ReserveClass,
         m.ReserveHighLow, m.ReserveUnits, m.ReserveFormatName, m.ReserveApproved,
         m.NodeIrrigationArea);

    // Slot numbers start at 1, and the natural flow cascade walks slots 1 to 8 of these rows, so
    // the width must not fall below 9.
    grid(n10, 11, m.NodeInChannels, m.NodeOutChannels);
    grid(n5, 7, m.NodeHydroParams);
    grid(n5, 9, m.NodeReturnPeriodYield);
    grid(n5, 13, m.NodeDiffuseScenario, m.NodeYieldDistr, m.NodeEvaporation, m.NodeMonthlyMeanFlow,
         m.DistrRural, m.DistrStrategic, m.DistrIndustrial, m.DistrUrban, m.DistrMining,
         m.DistrImport, m.DistrExport);
    grid(n5, 11, m.CropAreaNode);
    grid(n5, 12, m.NodeFailures);
    grid(n5, 12, m.DemandByType, m.SupplyByType);
    // Node against node, so the memory grows with the square of the node count: 100 nodes make 105
    // x 105 cells in each table.
    grid(n5, n5, m.DownstreamNodes, m.NodeUpstreamTable);
    grid(n5, 501, m.StochMinYield, m.StochFailureYears);
    // The growth columns are numbered 1 to 8 as in the .HGR file; entry 0 is not sized here and
    // must not be indexed by node.
    for (int k = 1; k <= 8; ++k) m.HistGrowthSeries[k].resize(n5, years);
    sizeUserGrowth(m, n);

    grid(n5, months, m.NodeNaturalInc, m.NodeRainfall, m.NodeTransferIn, m.AcocksCropFactor,
         m.NodeAffReduction, m.DiffuseRuralUse, m.DiffuseIrrigationUse, m.DiffuseSugarUse,
         m.DiffuseAlienUse, m.NodeNaturalFlow);
    grid(n5, months, m.NodeTotalInflow, m.NodeCurrentInflow, m.NodeStoragePass1, m.NodeOutflow,
         m.NodeReturnInflow, m.NodeSupplied, m.NodeNetEvaporation, m.YieldSupplied, m.YieldDemand,
         m.EcoDeficit, m.ReconTransferIn, m.AlienUplandUse, m.AlienRiparianUse);
    // One column more than the other monthly arrays, so index MonthCount + 1 is valid too: 36
    // months give 38 columns, 0 to 37.
    grid(n5, months + 1, m.YieldStorage, m.NodeStorage, m.NodeSpill);
    grid(n5, months + 4, m.UrbanRunoffGain);
    // Three rows for each node plus the spare ones: 10 nodes give 35.
    grid(3 * count(n) + 5, months, m.GushReductionEucs, m.GushReductionPine, m.GushReductionWattle);

    // a run of more than 100 years keeps every year's value
    cube(n5, 13, std::max<std::size_t>(101, count(m.NumYears)), m.NodeSortedMonthlyFlow, m.NodeSortedTotalFlow);
    // year index runs 1..NumYears, or over a stochastic sequence's years
    const std::size_t failureYears =
        std::max({std::size_t{100}, years, count(m.MonthCount) / 12 + 1, count(m.StochYears) + 1});
    // For 120 years of 1440 months, NumYears + 1 and MonthCount / 12 + 1 both give 121, so year
    // 120 has its own cell. Short runs stay at 100 unless StochYears asks for more.
    cube(n5, failureYears, 12, m.YearFailures);
    grid(n5, failureYears, m.YieldFailureYears);
    cube(n5, 100, 12, m.AcruTableEucs, m.AcruTablePine, m.AcruTableWattle);

    // This is one work buffer for the whole model, not one per node: the demand readers and the
    // node loop of LoadSimulationInputs fill it in turn.
    rows(months, m.DurCurveInput);
    rows(count(m.MonthCount) + 10, m.DurSeriesIn);

    // ChannelBound is what the last channel sizing stored. Passing it on keeps the shared arrays
    // at their channel extent when only the nodes are sized again; with the node count alone they
    // would shrink and lose the higher channels.
    sizeSharedRows(m, n, m.ChannelBound);

    // Resizing keeps old cells, so stale targets have to be cleared by hand. The loop ends at n +
    // 1; the spare rows after that keep what they held.
    for (int i = 0; i <= n + 1; ++i) m.ReleaseTargetNode[i] = 0;
}

// Sizes what is indexed by channel. Recce, NodeCount, MaxChannelNo and MonthCount must be set
// first, because the bound and the widths come from them and not from c alone.
void Initialisedatastructure2(Model& m, int c) {
    // In reconnaissance mode c is only a lower limit: 10 nodes, c = 90 and MaxChannelNo = 37 give
    // max(90, 37, 100) = 100, hence 105 rows.
    int bound = std::max(c, 0);
    // Reconnaissance numbers the node-level demand channels up to 10 x NodeCount - 1.
    if (m.Recce) bound = std::max({bound, m.MaxChannelNo, 10 * m.NodeCount});
    // Stored for later calls of Initialisedatastructure1, which size the shared arrays from it.
    m.ChannelBound = bound;

    const std::size_t c5 = count(bound) + 5;
    const std::size_t months = count(m.MonthCount) + 1;

    rows(c5, m.ChannelTypeName, m.ChannelFileName, m.ChannelFilePath, m.ChannelCurtailFile,
         m.ChannelMetaData, m.EqDDAnswer);
    rows(c5, m.ChannelTypeNo, m.ChannelReturnNode, m.ChannelAssuranceType, m.NewChannelMark,
         m.ChannelList, m.ReleaseChannels, m.ReleaseOrderChannels, m.DamReleaseChannels,
         m.DamReleaseIndex, m.DiversionChannel, m.EqDDChannels, m.EqDDYieldTotal,
         m.EqDDSupplyNodeCount, m.EqDDRow);
    rows(c5, m.ChannelSupplied, m.ChannelToNode, m.ChannelHasSeriesFile);
    rows(c5, m.ChannelMaxFlow, m.ChannelScenario, m.ChannelReturnPct, m.ChannelTargetDraft,
         m.NodeLoss, m.ChannelMeanFlow, m.ChannelAssurance, m.ReturnPctRural, m.ReturnPctStrategic,
         m.ReturnPctIndustrial, m.ReturnPctMining, m.ReturnPctUrban, m.ReturnPctIrrigation);
    rows(count(bound) + 10, m.ChannelTypeCodes);
    // No spare rows here: the highest valid index is the bound itself.
    rows(count(bound) + 1, m.YieldChannels);
    grid(count(bound) + 20, 11, m.ChannelRecord);

    grid(c5, 6, m.SupplyNode, m.SupplyControlNode, m.SupplyOption);
    grid(c5, 7, m.SupplyNodeType);
    grid(c5, 21, m.TargetDrafts);
    grid(c5, 5, m.EqDDYield);
    cube(c5, 13, 6, m.CurtailmentFactors, m.CurtailmentThresholds);
    // one curve row per diversion channel
    grid(std::max<std::size_t>(20, c5), 14, m.DiversionFlow, m.DiversionDiverted);

    grid(c5, months, m.ChannelDemandSeries, m.ChannelDeficit, m.ChannelReturnFlow, m.ChannelRelease,
         m.CurtailFactor);
    grid(c5, 5, m.RestrictionMonths);
    // Reconnaissance flows get more rows than the other channel arrays: 10 nodes give max(150,
    // 105) = 150. A high MaxChannelNo can still make c5 the larger.
    const std::size_t flowRows =
        m.Recce ? std::max(10 * count(m.NodeCount) + 50, c5) : c5;
    grid(flowRows, months, m.ChannelFlow);

    sizeSharedRows(m, m.NodeCount, bound);

    // Entries are curve row numbers counted from 1, so 0 means no curve. Without the fill, rows
    // from an earlier load would survive the resize.
    m.DiversionChannel.fill(0);
}

}  // namespace vorta
