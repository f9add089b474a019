#pragma once
// Test doubles of the editors' interface: a recording fake that logs every call in order and
// runs the action scripted for it on the model. drawNetwork scripts NodeEdit as a person who
// draws a network in "System Definition": names and channel slots land in the model.

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "vorta/model/data_capture_services.h"
#include "vorta/model/model.h"

namespace vorta::testing {

struct DrawnNode {
    std::string name;
    std::vector<int> in;   // inflow slots 1.., 0 = empty
    std::vector<int> out;  // outflow slots 1..8; slot 8 the spill channel
};

class RecordingDataCaptureServices : public DataCaptureServices {
public:
    struct Call {
        std::string name;
        int arg = 0;  // the mode or channel of the routines that take one
    };

    // Runs `action` each time `name` is called, after the call is logged.
    void on(const std::string& name, std::function<void(Model&)> action) { actions_[name] = std::move(action); }

    // NodeEdit sets the node count, sizes the node arrays and leaves these names and slots.
    void drawNetwork(std::vector<DrawnNode> nodes) {
        on("NodeEdit", [nodes = std::move(nodes)](Model& m) {
            const int n = static_cast<int>(nodes.size());
            m.NodeCount = n;
            Initialisedatastructure1(m, n);
            for (int k = 1; k <= n; ++k) {
                const DrawnNode& d = nodes[static_cast<std::size_t>(k - 1)];
                m.NodeNames[k] = d.name;
                for (int s = 1; s <= 10; ++s) {
                    const auto slot = static_cast<std::size_t>(s - 1);
                    m.NodeInChannels[k][s] = slot < d.in.size() ? d.in[slot] : 0;
                    m.NodeOutChannels[k][s] = slot < d.out.size() ? d.out[slot] : 0;
                }
            }
        });
    }

    std::vector<std::string> names() const {
        std::vector<std::string> v;
        for (const Call& c : calls) v.push_back(c.name);
        return v;
    }

    std::vector<Call> calls;

    void RefreshNodesDatabase(Model& m, DataModule&) override { record("RefreshNodesDatabase", m); }
    void NodeEdit(Model& m, DataModule&) override { record("NodeEdit", m); }
    void ChannelEdit(Model& m, DataModule&) override { record("ChannelEdit", m); }
    void Populate2(Model& m) override { record("Populate2", m); }
    void HydroEdit(Model& m, DataModule&) override { record("HydroEdit", m); }
    void EditEvap(Model& m) override { record("EditEvap", m); }
    void DamsEdit(Model& m) override { record("DamsEdit", m); }
    void FormGlblSc(Model& m) override { record("FormGlblSc", m); }
    void TfrmRunSettings(Model& m, DataModule&) override { record("TfrmRunSettings", m); }
    void PopulateForestry(Model& m, DataModule&) override { record("PopulateForestry", m); }
    void PopulateAIP(Model& m, DataModule&) override { record("PopulateAIP", m); }
    void LocalIndDistr(Model& m, DataModule&) override { record("LocalIndDistr", m); }
    void LocalMinDistr(Model& m, DataModule&) override { record("LocalMinDistr", m); }
    void LocalRurDistr(Model& m, DataModule&) override { record("LocalRurDistr", m); }
    void LocalStratDistr(Model& m, DataModule&) override { record("LocalStratDistr", m); }
    void LocalUrbDistr(Model& m, DataModule&) override { record("LocalUrbDistr", m); }
    void LocalImportDistr(Model& m, DataModule&) override { record("LocalImportDistr", m); }
    void LocalExportDistr(Model& m, DataModule&) override { record("LocalExportDistr", m); }
    void LocalReturnData(Model& m, DataModule&) override { record("LocalReturnData", m); }
    void CaptureDefaultReserves(Model& m, DataModule&, int arg) override {
        record("CaptureDefaultReserves", m, arg);
    }
    void ResetDefaults(Model& m, DataModule&) override { record("ResetDefaults", m); }
    void EcoEdit(Model& m, DataModule&) override { record("EcoEdit", m); }
    void OpsChannelData(Model& m, DataModule&) override { record("OpsChannelData", m); }
    void formEWRRelease(Model& m, DataModule&) override { record("formEWRRelease", m); }
    void ForestryData(Model& m, DataModule&) override { record("ForestryData", m); }
    void AIPData(Model& m, DataModule&) override { record("AIPData", m); }
    void OpsData(Model& m) override { record("OpsData", m); }
    void TformEqlDDYes(Model& m) override { record("TformEqlDDYes", m); }
    void TformEqlDDNo(Model& m) override { record("TformEqlDDNo", m); }
    void SaveCurtFile(Model& m, DataModule&, int arg) override { record("SaveCurtFile", m, arg); }
    void CurtailDataMonthly(Model& m, DataModule&) override { record("CurtailDataMonthly", m); }
    void TformPlanning(Model& m) override { record("TformPlanning", m); }
    void WriteFutureGrowth(Model& m) override { record("WriteFutureGrowth", m); }
    void WriteStochSettings(Model& m) override { record("WriteStochSettings", m); }

private:
    void record(const std::string& name, Model& m, int arg = 0) {
        calls.push_back({name, arg});
        if (auto it = actions_.find(name); it != actions_.end()) it->second(m);
    }

    std::map<std::string, std::function<void(Model&)>> actions_;
};

}  // namespace vorta::testing
