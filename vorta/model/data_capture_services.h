#pragma once
// The editors and default-capture routines that model code calls. Model code reaches the
// data-capture windows only through this interface; the app plugs in the real editors, and
// NullDataCaptureServices stands in for those not yet there. Members keep the names the
// system gives the routines; each takes the model, and the tables where it works on them.

namespace vorta {

struct Model;
class DataModule;

class DataCaptureServices {
public:
    virtual ~DataCaptureServices() = default;

    // Rewrites the scenario's NODES table from the node arrays, one record per node.
    virtual void RefreshNodesDatabase(Model& m, DataModule& tables) = 0;
    // "System Definition": reads the drawn network back into node names and channel slots,
    // re-sizes the arrays, and (outside a new project) runs the other editors; ends by
    // rebuilding the downstream matrix and rewriting input.txt.
    virtual void NodeEdit(Model& m, DataModule& tables) = 0;
    // The channel editor: sets ChannelTypeNo and the channel arrays, then reclassifies,
    // rewrites the Releases table and input.txt.
    virtual void ChannelEdit(Model& m, DataModule& tables) = 0;
    // Lists the files of CurtailmentFolder into the channel editor's rule selection.
    virtual void Populate2(Model& m) = 0;
    // Hydrology, evaporation and dams editors: fill from the model (hydrology from its
    // table), show modally, write the edited values back into the node arrays.
    virtual void HydroEdit(Model& m, DataModule& tables) = 0;
    virtual void EditEvap(Model& m) = 0;
    virtual void DamsEdit(Model& m) = 0;
    // "Global Scenarios": edits CategoryFactor 1..13 and 17.
    virtual void FormGlblSc(Model& m) = 0;
    // "Run Settings", shown modally for File "Save as".
    virtual void TfrmRunSettings(Model& m, DataModule& tables) = 0;

    // Default capture of a new project, one row per node.
    virtual void PopulateForestry(Model& m, DataModule& tables) = 0;
    virtual void PopulateAIP(Model& m, DataModule& tables) = 0;
    virtual void LocalIndDistr(Model& m, DataModule& tables) = 0;
    virtual void LocalMinDistr(Model& m, DataModule& tables) = 0;
    virtual void LocalRurDistr(Model& m, DataModule& tables) = 0;
    virtual void LocalStratDistr(Model& m, DataModule& tables) = 0;
    virtual void LocalUrbDistr(Model& m, DataModule& tables) = 0;
    virtual void LocalImportDistr(Model& m, DataModule& tables) = 0;
    virtual void LocalExportDistr(Model& m, DataModule& tables) = 0;
    virtual void LocalReturnData(Model& m, DataModule& tables) = 0;
    // mode 1 "Replace all", 2 "Replace only undefined"; any other mode writes nothing.
    virtual void CaptureDefaultReserves(Model& m, DataModule& tables, int mode) = 0;
    // StartStorage: one row per node at full supply capacity.
    virtual void ResetDefaults(Model& m, DataModule& tables) = 0;

    // Editors of the Edit menu.
    virtual void EcoEdit(Model& m, DataModule& tables) = 0;
    virtual void OpsChannelData(Model& m, DataModule& tables) = 0;
    virtual void formEWRRelease(Model& m, DataModule& tables) = 0;
    virtual void ForestryData(Model& m, DataModule& tables) = 0;
    virtual void AIPData(Model& m, DataModule& tables) = 0;
    virtual void OpsData(Model& m) = 0;
    // The equal-drawdown window's pop-up items: "Yes" or "No" into the selected answer cell.
    virtual void TformEqlDDYes(Model& m) = 0;
    virtual void TformEqlDDNo(Model& m) = 0;
    // Restriction rules: a channel's rule file, and the monthly restriction editor.
    virtual void SaveCurtFile(Model& m, DataModule& tables, int channel) = 0;
    virtual void CurtailDataMonthly(Model& m, DataModule& tables) = 0;
    // The Planning window: PlanningOption and FutureYears.
    virtual void TformPlanning(Model& m) = 0;
    virtual void WriteFutureGrowth(Model& m) = 0;
    virtual void WriteStochSettings(Model& m) = 0;
};

// Does nothing: the app's stand-in for the editors that are not there yet.
class NullDataCaptureServices : public DataCaptureServices {
public:
    void RefreshNodesDatabase(Model&, DataModule&) override {}
    void NodeEdit(Model&, DataModule&) override {}
    void ChannelEdit(Model&, DataModule&) override {}
    void Populate2(Model&) override {}
    void HydroEdit(Model&, DataModule&) override {}
    void EditEvap(Model&) override {}
    void DamsEdit(Model&) override {}
    void FormGlblSc(Model&) override {}
    void TfrmRunSettings(Model&, DataModule&) override {}
    void PopulateForestry(Model&, DataModule&) override {}
    void PopulateAIP(Model&, DataModule&) override {}
    void LocalIndDistr(Model&, DataModule&) override {}
    void LocalMinDistr(Model&, DataModule&) override {}
    void LocalRurDistr(Model&, DataModule&) override {}
    void LocalStratDistr(Model&, DataModule&) override {}
    void LocalUrbDistr(Model&, DataModule&) override {}
    void LocalImportDistr(Model&, DataModule&) override {}
    void LocalExportDistr(Model&, DataModule&) override {}
    void LocalReturnData(Model&, DataModule&) override {}
    void CaptureDefaultReserves(Model&, DataModule&, int) override {}
    void ResetDefaults(Model&, DataModule&) override {}
    void EcoEdit(Model&, DataModule&) override {}
    void OpsChannelData(Model&, DataModule&) override {}
    void formEWRRelease(Model&, DataModule&) override {}
    void ForestryData(Model&, DataModule&) override {}
    void AIPData(Model&, DataModule&) override {}
    void OpsData(Model&) override {}
    void TformEqlDDYes(Model&) override {}
    void TformEqlDDNo(Model&) override {}
    void SaveCurtFile(Model&, DataModule&, int) override {}
    void CurtailDataMonthly(Model&, DataModule&) override {}
    void TformPlanning(Model&) override {}
    void WriteFutureGrowth(Model&) override {}
    void WriteStochSettings(Model&) override {}
};

}  // namespace vorta
