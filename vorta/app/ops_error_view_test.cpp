/*
 * Runs model checks and commands against a small network with real table files and looks at what
 * reaches the screen or the tables. The fixture fills the model, builds the tables in a test
 * folder and derives the downstream nodes before each test.
 */
#include "vorta/app/ops_error_view.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QTableWidget>
#include <filesystem>
#include <string>
#include <vector>

#include "vorta/app/application.h"
#include "vorta/app/qt_test_support.h"
#include "vorta/model/downstream_nodes.h"
#include "vorta/model/mini3_fixture.h"
#include "vorta/model/mini3_tables_fixture.h"
#include "vorta/model/scenario_tables.h"
#include "vorta/model/supply_check.h"
#include "vorta/platform/test_folder.h"

namespace vorta {
namespace {

// Lists the headings first, then the cells row by row, so two columns and one row give four texts.
// Each cell must hold an item, because item() returns null for an empty one.
std::vector<std::string> gridTexts(const QTableWidget& grid) {
    std::vector<std::string> out;
    for (int c = 0; c < grid.columnCount(); ++c) out.push_back(grid.horizontalHeaderItem(c)->text().toStdString());
    for (int r = 0; r < grid.rowCount(); ++r)
        for (int c = 0; c < grid.columnCount(); ++c) out.push_back(grid.item(r, c)->text().toStdString());
    return out;
}

class OpsErrorWindow : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testing::qtApp(); }  // before the fixture builds its windows
    void SetUp() override {
        testing::buildMini3(app_.model);
        testing::buildMini3Tables(app_.model, app_.DataModule1, folder_.path());
        BuildDownstreamNodes(app_.model);
    }
    // Declared before app_ and so destroyed after it: the folder outlives the application that
    // uses its tables.
    TestFolder folder_{"ops_error_view"};
    Application app_;
};

TEST_F(OpsErrorWindow, SupplyCheckShowsTheClearedSlotsReadOnly) {
    // Channel 4 gets node 3 in slot 2, which is the "4", "3" expected in the grid.
    app_.model.SupplyNode[4][2] = 3;
    app_.model.SupplyControlNode[4][2] = 3;
    std::string title;
    std::vector<std::string> texts;
    // Starts as true, so the test also fails if the dialog never appears.
    bool editable = true;
    // Set up before the check runs, because the texts can only be read while the modal dialog is
    // open.
    testing::whenNextDialogShows([&](QDialog& dialog) {
        title = dialog.windowTitle().toStdString();
        auto* grid = dialog.findChild<QTableWidget*>("StringGrid1");
        ASSERT_NE(grid, nullptr);
        texts = gridTexts(*grid);
        editable = grid->editTriggers() != QAbstractItemView::NoEditTriggers;
    });
    CheckSupplyConnectivity(app_.model, app_.DataModule1, app_.ui, app_.form.formOpsError);
    EXPECT_EQ(title, "Operational Data Error Screen");
    EXPECT_EQ(texts, (std::vector<std::string>{"Channel", "Node from which channel CANNOT be supplied", "4", "3"}));
    EXPECT_FALSE(editable);
    EXPECT_TRUE(app_.windows.created(TformOpsError::WindowName));
}

TEST_F(OpsErrorWindow, ProgramEditorsWriteTheNodesTable) {
    app_.model.NodeNames[2] = "Renamed";
    DataCaptureServices& editors = app_.editors;
    editors.RefreshNodesDatabase(app_.model, app_.DataModule1);
    Table& t = app_.DataModule1.table("Nodes");
    t.open();
    // Record 2 belongs to the node renamed above.
    t.moveTo(2);
    EXPECT_EQ(t.field("NODE").asString(), "Renamed");
    t.close();
}

TEST_F(OpsErrorWindow, MissingTableIsShownByTheCommandBoundary) {
    // Removed after the fixture has built the tables, so only the read below meets the gap.
    std::filesystem::remove(folder_ / "StartStorage.db");
    std::string shown;
    testing::closeNextDialog(&shown);
    EXPECT_FALSE(app_.form.runGuarded([&] { ReadStartStorageDB(app_.model, app_.DataModule1); }));
    EXPECT_NE(shown.find("StartStorage.db"), std::string::npos) << shown;
}

}  // namespace
}  // namespace vorta
