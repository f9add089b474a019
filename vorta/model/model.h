#pragma once
// The program-wide state of vorta: counts, run years, folders, flags, fixed tables and the
// 1-based arrays per node, per channel and per node or channel and month. The app owns one
// Model; every routine takes it by reference. A test builds one, fills what it needs and calls
// the routine.
//
// Shapes (see Initialisedatastructure1/2 below): N = NodeCount, C = the channel bound given to
// Initialisedatastructure2, R = max(N, C), M = MonthCount, Y = NumYears. "rows N+5" means
// indices 0..N+4; [..][0..12] means 13 columns. Strings hold the text the files hold; the widths
// of the old short strings are applied where a file is read or written, never here, and paths
// are never cut.

#include <array>
#include <cstdint>
#include <string>

#include "vorta/model/category_factors.h"
#include "vorta/platform/arrays.h"

namespace vorta {

// Boolean bytes of the arrays (a std::vector<bool> cannot hand out references).
using Boolean = std::uint8_t;

// Restriction-rule tables of release-to-dam channels, by position in the release-to-dam list.
struct DamReleaseRuleArrays {
    Array2<double> SourceLevels;     // [pos][0..5] supplying-dam storage levels (% of capacity)
    Array2<double> SourceMaxFlows;   // [pos][1..5] maximum releases by supplying-dam zone
    Array2<double> ReceivingLevels;  // [pos][0..5] receiving-dam storage levels
    Array2<double> TargetFlows;      // [pos][1..5] releases by receiving-dam zone
    Array2<double> SpillFlows;       // [pos][1..2] spill-time releases
};

struct Model {
    Model();

    // ---- fixed tables (filled at start-up, never changed) --------------------------------
    Array1<int> DaysInMonth;               // [1..12] October..September
    Array1<double> MonthVolumeFactor;      // [1..12] million m3 in the month for 1 m3/s
    Array1<double> EvapPanFactor;          // [1..12]
    Array1<std::string> MonthNames;        // [1..12] "OCT".."SEP"
    Array1<int> ReturnPeriodMonths;        // [1..6]
    Array1<double> ReservePercentClasses;  // [1..11]
    Array1<int> GushExceedance;            // [0..6]
    Array2<double> AssuranceClassLimit;    // [1..10][1..10]

    // plot range scalars of the result plots
    double PlotMaxValue = 0;
    double PlotMinValue = 0;
    double PlotScalar3 = 0;  // the two other range scalars of the plots
    double PlotScalar4 = 0;

    // ---- run modes and run options: kept in step with the main window's check boxes -----
    // Model code reads these, never the widgets.
    bool Recce = false;               // cbRecce "Reconnaissance"
    bool SysAnalysis = true;          // cbSysAnalysis "System Analysis"
    bool ResOp = false;               // cbResOp "Reservoir Operation"
    bool Planning = false;            // cbPlanning "Future scenarios"
    bool GushForestry = true;         // cbGush "Gush Forestry"
    bool GroundWater = false;         // cbGroundWater "Ground water"
    bool WaterQuality = false;        // cbWaterQuality "Water quality"
    bool SaveDurationCurves = true;   // cbSaveDurCurves "Save duration curves"
    bool HistoricalGrowth = false;    // cbHistGrowth "Historical growth"
    bool AcruForestry = false;        // cbAcruAff "Acru Forestry (2009" (disabled)
    bool AlienVeg = true;             // cbAlienVeg "Alien Veg"
    bool AlluviumOption = false;      // cbAlluviumOption "Alluvium Option" (hidden)

    // ---- counts and scalars ---------------------------------------------------------------
    int NodeCount = 0;
    int ChannelCount = 0;
    int MaxChannelNo = 0;
    int SysDefChannelCount = 0;
    int SpillChannelCount = 0;
    int ChannelListCount = 0;
    int ReleaseChannelCount = 0;
    int DamReleaseChannelCount = 0;
    int YieldChannelCount = 0;
    int ModelledIrrChannelCount = 0;
    int DiversionChannelCount = 0;
    int OpsChannelCount = 0;
    int TargetDraftCount = 0;
    int StartYear = 0;
    int EndYear = 0;
    int NumYears = 0;
    int MonthCount = 0;
    int CurrentYear = 0;
    int MonthOfYear = 0;
    int CurrentMonthIndex = 0;
    int CurrentChannel = 0;
    int PassNumber = 0;
    int PassCount = 0;
    int RunCount = 0;
    int ShortageFlag = 0;
    double ReserveRequirement = 0;  // the node's reserve requirement of the month
    double GroundwaterTake = 0;     // the node's groundwater term of the month
    // The scenario value of the yield channel below the last pumping channel met by the reader.
    double LastYieldDraft = 0;
    int FutureYears = 0;
    // The last year of a future-scenario run; kept apart from EndYear, which input.txt holds.
    int PlanningEndYear = 0;
    std::string PlanningOption;  // "Fixed" or "User Defined"
    Array1<double> CategoryFactor;  // [1..17]
    int SharedIndex2 = 0;
    int SelectedNode = 0;
    // The channel bound of the last Initialisedatastructure2 (rows of the per-channel arrays - 5).
    int ChannelBound = 0;

    // stochastic settings
    int StochSequenceCount = 0;
    int StochYears = 0;
    int StochMonthCount = 0;
    std::string StochInputTitle;

    // run titles 1..4
    std::array<std::string, 5> RunTitles;

    // ---- folders and paths (Windows form as the system holds them; host access through
    // common::toHost) -----------------------------------------------------------------------
    std::string DataDrive;
    std::string DataFolder;
    std::string NationalHydroFolder;
    std::string NationalReserveFolder;
    std::string NationalTablePath;
    std::string ProjectName;
    std::string ProjectFolder;
    std::string InputFolder;
    std::string OutputFolder;
    std::string HydroFolder;
    std::string ScenarioName;
    std::string ScenarioFolder;
    std::string InputFilePath;
    std::string CurtailmentFolder;
    std::string CurtailFileName;
    std::string ScenarioOutputFolder;
    std::string FutureFilePath;
    std::string FutureFolder;
    std::string HistoricFolder;
    std::string SourceScenarioFolder;
    std::string SourceCurtailmentFolder;
    std::string SourceFutureFolder;
    std::string SourceHistoricFolder;
    std::string MarOutPath;
    std::string DeficitsOutPath;
    std::string InflowsOutPath;
    std::string ShortagesOutPath;
    std::string IfrReqPath;
    std::string YieldsOutPath;
    std::string CriticalOutPath;
    std::string OutflowsOutPath;
    std::string BalanceOutPath;
    std::string SfraOutPath;
    std::string YldStatsOutPath;
    std::string GWParamPath;
    std::string ScenarioMetadataPath;

    // ---- flags -----------------------------------------------------------------------------
    bool ScenarioModified = false;
    bool InputFileWritten = false;
    bool HydrologyRead = false;
    bool SimInputsLoaded = false;
    bool NewProjectFlag = false;
    bool NewProjectDefaults = false;
    bool QuatNetworkMode = false;     // a new project is built from the selected quaternaries
    bool RuleSelectionVisible = false;  // the channel editor offers its restriction-rule selection
    bool NodeAdded = false;
    bool NodeInserted = false;
    bool ErrorShown = false;
    // Set when input.txt did not read completely; such a scenario is never written back.
    bool ScenarioReadFailed = false;
    std::array<bool, 3> EcoAltOption{};  // [0..2]
    bool StochasticRun = false;
    bool WriteFlowToFile = false;
    bool OutputVisible = false;
    bool DemandFileChanged = false;
    bool RestrictionFileChanged = false;
    // mode flags of the main window's conversion utilities, cleared at start
    bool TableToColumnMode = false;
    bool ColumnToTableMode = false;
    bool DailyMode = false;
    bool DailyExportMode = false;
    bool CumFlowMode = false;
    bool QuonCumFlowMode = false;

    // ---- per-node scenario data (rows N+5 unless stated) ------------------------------------
    Array1<std::string> NodeNames;
    Array1<std::string> NodeFlowFile;
    Array1<int> NodeSequence;
    Array2<int> NodeInChannels;          // [N+10][0..10]
    Array2<int> NodeOutChannels;         // [N+10][0..10], slot 8 the spill channel
    Array2<double> NodeHydroParams;      // [0..6]
    Array2<double> NodeDiffuseScenario;  // [0..12]
    Array1<double> NodeMAP;
    Array1<double> NodeMAE;
    Array1<std::string> NodeRainZone;
    Array1<std::string> NodeEvapZone;
    Array1<std::string> NodeQuaternary;
    Array1<double> NodeCatchmentArea;
    Array1<std::string> NodeTransferInFile;
    Array1<double> NodeTransferInScenario;
    Array1<double> NodeFSC;
    Array1<double> NodeFSA;
    Array1<double> NodeDeadStorage;
    Array1<double> NodePower;
    Array1<double> NodeAreaCoef;
    Array1<double> NodeCapacity;
    Array2<double> NodeYieldDistr;         // [0..12]
    Array1<double> NodeAssurance;
    Array2<double> NodeReturnPeriodYield;  // [0..8]
    Array2<double> NodeEvaporation;        // [0..12]
    Array1<double> AlluviumVolume;         // rows N+10
    Array1<double> AlluviumPorosity;       // rows N+10
    Array1<double> AlluviumSFactor;        // rows N+10
    Array1<int> DownstreamNode;            // rows R+5
    Array2<int> NodeReturnChannels;        // [0..max(14, C)]
    Array1<int> ReleaseTargetNode;
    Array1<int> NodeReleaseCount;          // rows N+1
    Array2<int> DownstreamNodes;           // [N+5][N+5]
    Array2<int> NodeUpstreamTable;         // [N+5][N+5]
    Array1<double> CropDistrFactor;
    Array1<Boolean> NodeHasReserve;
    Array1<int> NodeSecondarySupplyCount;  // supply slots 2..5 naming the node, over the supplied channels

    // ---- per-channel scenario data (rows C+5 unless stated; by channel number) -------------
    Array2<int> ChannelRecord;             // [C+20][0..10]: [1] number, [2] from, [3] to
    Array1<std::string> ChannelTypeCodes;  // rows C+10
    Array1<int> ChannelTypeNo;
    Array1<std::string> ChannelTypeName;
    Array1<double> ChannelMaxFlow;
    Array1<double> ChannelScenario;
    Array1<double> ChannelReturnPct;
    Array1<int> ChannelReturnNode;
    Array1<std::string> ChannelFileName;
    Array1<std::string> ChannelFilePath;
    Array1<std::string> ChannelCurtailFile;
    Array1<std::string> ChannelMetaData;
    Array1<int> ChannelAssuranceType;
    Array1<int> NewChannelMark;
    Array1<Boolean> ChannelSupplied;
    Array2<int> SupplyNode;                // [0..5]
    Array2<int> SupplyControlNode;         // [0..5]
    Array2<int> SupplyOption;              // [0..5]
    Array2<int> SupplyNodeType;            // [0..6]
    Array1<double> ChannelTargetDraft;
    Array1<int> ChannelList;
    Array1<int> ReleaseChannels;
    Array1<int> ReleaseOrderChannels;
    Array1<int> DamReleaseChannels;
    Array1<int> YieldChannels;             // rows C+1
    Array1<int> DamReleaseIndex;
    Array1<int> ChannelToNode;             // the node a transfer, reserve or compensation channel feeds
    Array1<Boolean> ChannelHasSeriesFile;
    Array2<int> ReleaseSupplyChannels;     // [R+5][0..C+19], by release position
    Array2<int> ReleaseNodes;              // [R+5][0..C+19]
    Array1<double> ReleaseLossPct;         // rows R+5, by release position
    Array1<int> ReleaseChannelTable;       // rows R+5, by release position: from node of its first served channel
    Array3<double> CurtailmentFactors;     // [C+5][0..12][0..5]
    Array3<double> CurtailmentThresholds;  // [C+5][0..12][0..5]
    Array2<double> TargetDrafts;           // [C+5][0..20]

    // ---- run inputs and results ---------------------------------------------------------------
    // node series [N+5][0..M]
    Array2<double> NodeNaturalInc, NodeRainfall, NodeTransferIn, AcocksCropFactor, NodeAffReduction;
    Array2<double> DiffuseRuralUse, DiffuseIrrigationUse, DiffuseSugarUse, DiffuseAlienUse;
    Array2<double> NodeNaturalFlow;
    Array2<double> NodeTotalInflow, NodeCurrentInflow, NodeStoragePass1, NodeOutflow, NodeReturnInflow;
    Array2<double> NodeSupplied, NodeNetEvaporation, YieldSupplied, YieldDemand, EcoDeficit;
    Array2<double> ReconTransferIn, AlienUplandUse, AlienRiparianUse;
    // node series [N+5][0..M+1]
    Array2<double> YieldStorage, NodeStorage, NodeSpill;
    // node series [N+5][0..M+4]
    Array2<double> UrbanRunoffGain;
    // [3N+5][0..M]
    Array2<double> GushReductionEucs, GushReductionPine, GushReductionWattle;
    // channel series [C+5][0..M]
    Array2<double> ChannelDemandSeries;
    Array2<double> ChannelFlow;  // rows C+5, or max(10N+50, C'+5) in reconnaissance mode
    Array2<double> ChannelDeficit, ChannelReturnFlow, ChannelRelease, CurtailFactor;
    Array2<int> RestrictionMonths;  // [C+5][0..4]: months at restriction level 1..5, last pass
    // [N+5][0..12][0..100]
    // [N+5][0..12][0..max(100, Y-1)]: per month of the year the natural incremental, respectively
    // cascaded, flows of all years, largest first
    Array3<double> NodeSortedMonthlyFlow, NodeSortedTotalFlow;
    // [0..12] monthly means of the cascaded natural flow of the last cumulative-runoff files (the
    // result windows' NodeCumFlowMonthMean; their NodeMARNatCum and NodeMARNatInc are
    // NodeNaturalMAR and NodeNaturalIncMAR below)
    Array2<double> NodeMonthlyMeanFlow;
    // failures and totals by demand slot
    Array3<int> YearFailures;             // [N+5][0..max(99, Y)][0..11]
    Array2<int> NodeFailures;             // [0..11]
    Array2<double> DemandByType, SupplyByType;  // [0..11]
    // yields
    Array2<double> StochMinYield, StochFailureYears;  // [0..500]
    Array2<double> YieldFailureYears;                 // years as YearFailures
    // ecological reserve, rows R+5
    Array3<double> ReserveRuleHigh, ReserveRuleLow, ReserveRuleClasses;  // [0..12][0..12]
    Array2<double> EcoRequirement, EcoRelease, EcoInflow;                // [0..M]
    // per-node totals and means
    Array1<double> NodeMARPresent, NodeUplandAlienUse, NodeRiparianAlienUse, NodeImports;
    Array1<double> NodeNaturalMAR, NodeEcoMean, NodeNaturalIncMAR, NodeIncFileMAR, NodeAffMean;
    Array1<double> NodeRuralDiffuse, NodeIrrDiffuse, NodeSugarCane, NodeEvapMean, NodeCumYield;
    Array1<double> MinAnnualYield, NodeReturnMean, NodeUrbanRunoffMean, EcoShortTotal, NodePumped;
    // per-channel totals and means; the transfer and compensation totals by node, rows R+5
    Array1<double> NodeLoss, NodeTransferReceived, NodeTransferOutSupply, NodeCompensation;
    Array1<double> ChannelMeanFlow, ChannelAssurance;
    // work values of one simulation: area coefficient and dead storage x "Dams"
    Array1<double> ScaledAreaCoef, ScaledDeadStorage;

    // ---- shared work arrays of the duration-curve routines --------------------------------
    Array1<double> DurCurveInput;    // [0..M]
    Array1<double> DurSeriesIn;      // [0..M+9]
    Array1<double> DurCurve101;      // [0..100]
    Array2<double> MonthlyDurTable;  // [0..12][0..100]

    // ---- data read from the scenario tables ------------------------------------------------
    Array1<std::string> NodeGWType;
    Array1<double> NodeGWParam;  // groundwater parameter per node (0: none)
    Array1<double> NodeGWVolume, NodeGWRecharge, NodeUrbanArea, NodeImperviousPct, NodeStartStorage;
    Array1<int> NodeStartYear, NodeStartMonth, NodeStartMonthIndex;
    Array1<int> DamReleaseControlNode;      // rows R+5, by release-to-dam position
    DamReleaseRuleArrays DamReleaseRules;   // rows R+5
    Array1<double> ReserveProportion;
    Array1<int> ReserveFlowType, ReserveUnitCode, ReserveFormat;
    Array1<std::string> ReserveFile, NodeReserveClass;
    // rows N+10
    Array1<std::string> ReserveClass, ReserveHighLow, ReserveUnits, ReserveFormatName, ReserveApproved;
    Array1<double> NodeIrrigationArea;
    Array1<double> EucalyptusArea, PineArea, WattleArea, ForestArea, AlienUplandArea, AlienRiparianArea;
    Array1<double> DemandRural, DemandStrategic, DemandIndustrial, DemandUrban, DemandMining;
    Array1<double> TransferIn, TransferOut, IrrigationArea;
    Array2<double> DistrRural, DistrStrategic, DistrIndustrial, DistrUrban, DistrMining;  // [0..12]
    Array2<double> DistrImport, DistrExport;                                              // [0..12]
    // rows C+5
    Array1<double> ReturnPctRural, ReturnPctStrategic, ReturnPctIndustrial, ReturnPctMining;
    Array1<double> ReturnPctUrban, ReturnPctIrrigation;
    Array2<double> CropAreaNode;  // [N+5][0..10]
    // irrigation: indexed by channel, by node or by the F17 row, so rows R+5
    Array1<double> IrrAllocation, IrrArea, IrrRainLower, IrrRainUpper, IrrLossFraction;
    Array2<double> IrrEfficiency;      // [0..14]
    Array2<double> CropArea;           // [0..14]
    Array2<int> CropTypeCode;          // [0..14]
    Array3<double> IrrCropFactors;     // [0..20][0..12]
    Array2<double> IrrCropAreaPct;     // [0..20]
    Array2<std::string> CropType;      // [0..20]
    Array2<double> IrrEffRainFactor;   // [0..12]
    Array2<double> IrrEvaporation;     // [0..12]
    // the national evaporation file: zone codes [1..100] in file order, percentages [1..100][1..12]
    Array1<std::string> EvapZoneCodes;
    Array2<double> EvapZoneTable;
    Array2<double> CropFactorTable;    // [0..69][0..12]
    // diversions: curve rows [0..max(19, C+4)][0..13]
    Array2<double> DiversionFlow, DiversionDiverted;
    Array1<int> DiversionChannel;      // rows C+5
    // planning growth: fixed rates, % a year per node (FutureDemands)
    Array1<double> FutureGrowthRural, FutureGrowthStrat, FutureGrowthInd, FutureGrowthMining;
    Array1<double> FutureGrowthUrban, FutureGrowthIrr, FutureGrowthImports, FutureGrowthExports;
    Array1<double> FutureGrowthYield;
    // [N+5][0..max(FutureYears, NumYears, 24)], per cent of the base demand: 100 = no change
    Array2<double> UserGrowthRural, UserGrowthStrategic, UserGrowthIndustrial, UserGrowthMining;
    Array2<double> UserGrowthUrban, UserGrowthImports, UserGrowthExports, UserGrowthIrrigation;
    Array2<double> UserGrowthYield;
    // [1..8] of [N+5][0..Y], one per column of the .HGR file
    std::array<Array2<double>, 9> HistGrowthSeries;
    // [N+5][0..99][0..11]
    Array3<double> AcruTableEucs, AcruTablePine, AcruTableWattle;

    // ---- equal drawdown settings -----------------------------------------------------------
    int EqDDCount = 0;
    Array1<int> EqDDChannels;            // rows C+5, by list row
    Array2<int> EqDDYield;               // [C+5][0..4], by list row
    Array1<int> EqDDYieldTotal;          // rows C+5, by list row
    Array1<std::string> EqDDAnswer;      // rows C+5, by channel
    Array1<int> EqDDSupplyNodeCount;     // rows C+5, by channel
    Array1<int> EqDDRow;                 // rows C+5, by channel
    Array1<int> NodeEqDDChannel;         // rows N+5, by node
};

// Fills the fixed tables of the model (day counts, volume and pan factors, return periods,
// reserve percentiles, Gush exceedances, assurance class limits, month names).
void fillFixedTables(Model& m);

// Sizes every per-node array for n nodes with the current MonthCount and NumYears, keeping old
// cells and zeroing new ones; then ReleaseTargetNode[0..n+1] := 0.
void Initialisedatastructure1(Model& m, int n);
// Sizes every per-channel array for channel bound c (in reconnaissance mode widened so that the
// node-level demand channels, numbered up to 10 x NodeCount - 1, stay inside), keeping old cells
// and zeroing new ones; DiversionChannel := 0.
void Initialisedatastructure2(Model& m, int c);

// base^exponent as exp(exponent x ln base); 0 for a base of 0 or less.
double SafePower(double base, double exponent);

}  // namespace vorta
