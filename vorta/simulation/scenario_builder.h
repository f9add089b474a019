#pragma once
// Test scenarios built in code: a Model sized and filled the way the scenario reader leaves it,
// without files. Describe nodes and channels, build(), then set series and options directly.

#include <algorithm>
#include <string>
#include <vector>

#include "vorta/model/channel_classification.h"
#include "vorta/model/model.h"

namespace vorta {

class ScenarioBuilder {
public:
    ScenarioBuilder(Model& m, int startYear, int endYear) : m_(m), start_(startYear), end_(endYear) {}

    // Nodes are numbered in the order they are added, from 1.
    int node(const std::string& name) {
        nodes_.push_back({name});
        return static_cast<int>(nodes_.size());
    }
    // A dam: area = coefficient x storage^power, the coefficient making the full supply area.
    ScenarioBuilder& dam(int n, double fsc, double fsa, double dead, double power) {
        NodeSpec& s = nodes_[static_cast<std::size_t>(n - 1)];
        s.fsc = fsc;
        s.fsa = fsa;
        s.dead = dead;
        s.power = power;
        return *this;
    }
    // A channel; a spill channel goes to slot 8, others to the next free slot of 1..7, or to
    // the slot given.
    ScenarioBuilder& channel(int number, const std::string& code, int from, int to, int slot = 0) {
        channels_.push_back({number, code, from, to, slot});
        return *this;
    }

    // Starts from a new Model, so nothing of an earlier scenario stays.
    Model& build() {
        m_ = Model();
        m_.StartYear = start_;
        m_.EndYear = end_;
        m_.NumYears = end_ - start_ + 1;
        m_.MonthCount = m_.NumYears * 12;
        m_.NodeCount = static_cast<int>(nodes_.size());
        int maxChannel = 0;
        for (const ChannelSpec& c : channels_) maxChannel = std::max(maxChannel, c.number);
        m_.MaxChannelNo = maxChannel;
        m_.ChannelCount = static_cast<int>(channels_.size());
        Initialisedatastructure1(m_, m_.NodeCount);
        Initialisedatastructure2(m_, maxChannel);
        for (int k = 1; k <= 17; ++k) m_.CategoryFactor[k] = 1.0;

        for (int n = 1; n <= m_.NodeCount; ++n) {
            const NodeSpec& s = nodes_[static_cast<std::size_t>(n - 1)];
            m_.NodeNames[n] = s.name;
            m_.NodeFlowFile[n] = s.name;
            m_.NodeSequence[n] = n;
            m_.NodeHydroParams(n, 1) = 1.0;
            m_.NodeFSC[n] = s.fsc;
            m_.NodeCapacity[n] = s.fsc;
            m_.NodeFSA[n] = s.fsa;
            m_.NodeDeadStorage[n] = s.dead;
            m_.NodePower[n] = s.power;
            m_.NodeAreaCoef[n] = s.fsc > 0.0 ? s.fsa / SafePower(s.fsc, s.power) : 0.0;
        }
        std::vector<int> nextOut(static_cast<std::size_t>(m_.NodeCount) + 1, 1);
        std::vector<int> nextIn(static_cast<std::size_t>(m_.NodeCount) + 1, 1);
        for (const ChannelSpec& c : channels_) {
            const int j = c.number;
            m_.ChannelRecord(j, 1) = j;
            m_.ChannelRecord(j, 2) = c.from;
            m_.ChannelRecord(j, 3) = c.to;
            m_.ChannelTypeCodes[j] = c.code;
            m_.ChannelScenario[j] = 1.0;
            m_.ChannelMaxFlow[j] = 10000.0;
            if (c.from > 0) {
                int slot = c.slot;
                if (slot == 0) slot = c.code == "SPL" ? 8 : nextOut[static_cast<std::size_t>(c.from)]++;
                m_.NodeOutChannels(c.from, slot) = j;
                if (c.code == "SPL") m_.DownstreamNode[c.from] = c.to;
            }
            if (c.to > 0) m_.NodeInChannels(c.to, nextIn[static_cast<std::size_t>(c.to)]++) = j;
        }
        // type numbers, lists, and a spill channel made its node's slot 8
        ClassifyChannels(m_, maxChannel);
        return m_;
    }

    // Series, after build(): every month, or the months of one year.
    void inflow(int n, double v) { fillRow(m_.NodeNaturalInc, n, 1, m_.MonthCount, v); }
    void inflow(int n, int year, double v) {
        const int first = (year - start_) * 12 + 1;
        fillRow(m_.NodeNaturalInc, n, first, first + 11, v);
    }
    void demand(int channel, double v) { fillRow(m_.ChannelDemandSeries, channel, 1, m_.MonthCount, v); }
    void evaporation(int n, double mm) {
        for (int k = 1; k <= 12; ++k) m_.NodeEvaporation(n, k) = mm;
    }
    void rainfall(int n, double mm) { fillRow(m_.NodeRainfall, n, 1, m_.MonthCount, mm); }
    // The return flow of a demand channel goes to a node.
    void returnFlow(int channel, double pct, int toNode) {
        m_.ChannelReturnPct[channel] = pct;
        m_.ChannelReturnNode[channel] = toNode;
        int k = 1;
        while (m_.NodeReturnChannels(toNode, k) != 0) ++k;
        m_.NodeReturnChannels(toNode, k) = channel;
    }

    // FX-CORE3: 1990-1992; "Upper" run-of-river (10.0 a month in 1990-91, 2.0 in 1992) spills
    // into "Dam" (FSC 100, FSA 10, dead 10, power 1, evaporation 100 mm), which supplies a rural
    // channel of 5.0 a month and spills into "Outlet" (1.0 a month at proportion 0.5), which
    // spills out. Rain 0, factors 1.0, diffuse factors 0, "System Analysis".
    // Reversed: the catchment is node 2 and the dam node 1.
    static void core3(Model& m, bool reversed = false) {
        ScenarioBuilder b(m, 1990, 1992);
        const int first = b.node(reversed ? "Dam" : "Upper");
        const int second = b.node(reversed ? "Upper" : "Dam");
        const int outlet = b.node("Outlet");
        const int upper = reversed ? second : first;
        const int damNode = reversed ? first : second;
        b.dam(damNode, 100.0, 10.0, 10.0, 1.0);
        b.channel(1, "SPL", upper, damNode);
        b.channel(2, "RUR", damNode, 0);
        b.channel(3, "SPL", damNode, outlet);
        b.channel(4, "SPL", outlet, 0);
        b.build();
        b.inflow(upper, 1990, 10.0);
        b.inflow(upper, 1991, 10.0);
        b.inflow(upper, 1992, 2.0);
        b.inflow(outlet, 1.0);
        m.NodeHydroParams(outlet, 1) = 0.5;
        b.evaporation(damNode, 100.0);
        b.demand(2, 5.0);
        m.Recce = false;
        m.SysAnalysis = true;
        m.ResOp = false;
        m.Planning = false;
    }

private:
    struct NodeSpec {
        std::string name;
        double fsc = 0.0, fsa = 0.0, dead = 0.0, power = 1.0;
    };
    struct ChannelSpec {
        int number;
        std::string code;
        int from, to, slot;
    };
    static void fillRow(Array2<double>& a, int row, int first, int last, double v) {
        for (int i = first; i <= last; ++i) a(row, i) = v;
    }

    Model& m_;
    int start_, end_;
    std::vector<NodeSpec> nodes_;
    std::vector<ChannelSpec> channels_;
};

}  // namespace vorta
