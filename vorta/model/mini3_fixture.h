/*
 * Fills a Model by hand with a small network: nodes 1 and 2 both spill to node 3, and two further
 * channels draw on node 1. The work goes in a fixed order, since each sizing call needs its count
 * and the assignments need the sized arrays; classification ends it. Values not set here stay as
 * the sizing left them, so the caller should pass a newly made Model.
 */
#pragma once
// The three-node test scenario FX-MINI3, built in code; written by WriteInputFile it is
// testdata/scenarios/mini3/input.txt. For tests only.

#include "vorta/model/channel_classification.h"
#include "vorta/model/model.h"

namespace vorta::testing {

inline void buildMini3(Model& m) {
    m.RunTitles[1] = "Mini three-node scenario";
    m.RunTitles[2] = "Synthetic test data";
    m.RunTitles[3] = "Start year = 1920";
    m.RunTitles[4] = "End year = 1922";
    m.StartYear = 1920;
    m.EndYear = 1922;
    m.NumYears = 3;
    m.MonthCount = 36;
    m.NodeCount = 3;
    Initialisedatastructure1(m, 3);

    // The blank entry 0 lets the lists be indexed by node number.
    const char* names[] = {"", "Dam A", "Weir B", "Outlet"};
    const char* stems[] = {"", "DAMA", "WEIR", "OUTL"};
    const double proportions[] = {0, 1.0, 0.5, 1.0};
    for (int k = 1; k <= 3; ++k) {
        m.NodeNames[k] = names[k];
        m.NodeFlowFile[k] = stems[k];
        m.NodeHydroParams[k][1] = proportions[k];
        m.NodeMAP[k] = 600;
        m.NodeRainZone[k] = "R001";
        m.NodeMAE[k] = 1400;
        m.NodeEvapZone[k] = "E01";
        for (int s = 1; s <= 4; ++s) m.NodeDiffuseScenario[k][s] = 1.0;
        for (int mo = 1; mo <= 12; ++mo) {
            m.NodeYieldDistr[k][mo] = 1.0;
            m.NodeEvaporation[k][mo] = 100.0;
        }
        m.NodeAssurance[k] = 100.0;
        // Slot 8 is the spill channel, so channels 1..3 are the spills of nodes 1..3 and must
        // agree with the SPL rows below.
        m.NodeOutChannels[k][8] = k;
    }
    m.NodeOutChannels[1][1] = 4;
    m.NodeOutChannels[1][2] = 5;
    m.NodeInChannels[3][1] = 1;
    m.NodeInChannels[3][2] = 2;
    // Only node 1 gets a storage capacity and area.
    m.NodeFSC[1] = 100;
    m.NodeFSA[1] = 10;
    m.NodeDeadStorage[1] = 5;
    m.NodePower[1] = 0.7;

    m.MaxChannelNo = 5;
    m.ChannelCount = 5;
    Initialisedatastructure2(m, 5);
    struct Ch {
        const char* code;
        int from, to;
    };
    // Indexed by channel number as {code, from, to}; a to of 0 names no node, as for channel 3 out
    // of the last node.
    const Ch channels[] = {{"", 0, 0}, {"SPL", 1, 3}, {"SPL", 2, 3}, {"SPL", 3, 0}, {"RUR", 1, 0}, {"YLD", 1, 0}};
    for (int c = 1; c <= 5; ++c) {
        m.ChannelRecord[c][1] = c;
        m.ChannelRecord[c][2] = channels[c].from;
        m.ChannelRecord[c][3] = channels[c].to;
        m.ChannelTypeCodes[c] = channels[c].code;
        m.ChannelMaxFlow[c] = 10000.0;
        m.ChannelScenario[c] = 1.0;
    }
    m.ChannelFileName[4] = "rur4.txt";
    // Replaces the 1.0 that the loop gave every channel.
    m.ChannelScenario[5] = 12.0;
    for (int c : {4, 5}) {
        m.ChannelAssuranceType[c] = 1;
        m.SupplyNode[c][1] = 1;
        m.SupplyControlNode[c][1] = 1;
        m.SupplyNodeType[c][1] = 1;
        m.SupplyOption[c][1] = 100;
    }
    // The Model constructor only sizes this array, so the neutral factors are set here.
    for (int f = 1; f <= 17; ++f) m.CategoryFactor[f] = 1.0;
    // Comes last, once the channel records and type codes are in place.
    ClassifyChannels(m, m.MaxChannelNo);
}

}  // namespace vorta::testing
