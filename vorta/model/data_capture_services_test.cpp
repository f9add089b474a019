/*
 * Drives one fixed sequence of editor calls through the DataCaptureServices interface, first
 * against the recording fake and then against the null implementation. The fake has to log the
 * calls in order and leave a drawn network in the model; the null version has to leave the model
 * as it was.
 */
#include "vorta/model/data_capture_services.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vorta/model/data_capture_services_fake.h"
#include "vorta/model/data_module.h"
#include "vorta/model/model.h"

namespace vorta {
namespace {

// The new-project order of the editors, driven through the interface as model code does.
void editNewNetwork(DataCaptureServices& editors, Model& m, DataModule& tables) {
    // NodeEdit goes first because the editors after it work on the nodes it leaves behind.
    editors.NodeEdit(m, tables);
    editors.HydroEdit(m, tables);
    editors.EditEvap(m);
    editors.DamsEdit(m);
    editors.CaptureDefaultReserves(m, tables, 1);
}

TEST(DataCaptureServices, RecordingFakeLogsCallsInOrderAndDrawsTheNetwork) {
    Model m;
    DataModule tables;
    testing::RecordingDataCaptureServices editors;
    // Each node gives its name, inflow slots and outflow slots. Dam A has channels 4 and 5 in
    // slots 1 and 2 and channel 1 in spill slot 8; slots beyond a short list become 0, as inflow
    // slot 3 of Outlet shows.
    editors.drawNetwork({{"Dam A", {}, {4, 5, 0, 0, 0, 0, 0, 1}},
                         {"Weir B", {}, {0, 0, 0, 0, 0, 0, 0, 2}},
                         {"Outlet", {1, 2}, {0, 0, 0, 0, 0, 0, 0, 3}}});
    int evapSeen = 0;
    editors.on("EditEvap", [&](Model& model) { evapSeen = model.NodeCount; });

    editNewNetwork(editors, m, tables);

    EXPECT_EQ(editors.names(),
              (std::vector<std::string>{"NodeEdit", "HydroEdit", "EditEvap", "DamsEdit", "CaptureDefaultReserves"}));
    EXPECT_EQ(editors.calls.back().arg, 1);
    EXPECT_EQ(evapSeen, 3);  // later editors see the drawn network
    ASSERT_EQ(m.NodeCount, 3);
    EXPECT_EQ(m.NodeNames[1], "Dam A");
    EXPECT_EQ(m.NodeNames[3], "Outlet");
    EXPECT_EQ(m.NodeOutChannels[1][1], 4);
    EXPECT_EQ(m.NodeOutChannels[1][2], 5);
    EXPECT_EQ(m.NodeOutChannels[2][8], 2);
    EXPECT_EQ(m.NodeInChannels[3][1], 1);
    EXPECT_EQ(m.NodeInChannels[3][2], 2);
    EXPECT_EQ(m.NodeInChannels[3][3], 0);
}

TEST(DataCaptureServices, NullServicesLeaveTheModelAlone) {
    Model m;
    DataModule tables;
    NullDataCaptureServices editors;
    editNewNetwork(editors, m, tables);
    EXPECT_EQ(m.NodeCount, 0);
    EXPECT_EQ(m.NodeNames.size(), 0u);
}

}  // namespace
}  // namespace vorta
