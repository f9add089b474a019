/*
 * Exercises the grid model against a real table file in a test folder, with the model's calls made
 * directly rather than through simulated typing. The fixture starts each test with two known rows,
 * and its refill helper doubles as the routine that rewrites a table under a live model. Results
 * are checked from both sides: what the model reports, and what the table, or a second connection
 * to its file, holds.
 */
#include "vorta/platform/table_model_qt.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTableView>

#include "vorta/platform/recording_ui.h"
#include "vorta/platform/schema_catalogue.h"
#include "vorta/platform/test_folder.h"

namespace vorta {
namespace {

// Member order matters: QApplication keeps a reference to `argc` and uses `argv`, so both come
// before `app` and outlive it. `table` comes after `folder` and is destroyed before it.
class TableModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        Table::create(tableDef("StartStorage"), folder.path());
        table.setFolder(folder.path());
        table.open();
        fill({"Dam A", "Weir B"});
    }
    void fill(const std::vector<std::string>& names) {
        table.emptyTable();
        int year = 1920;
        for (const auto& n : names) {
            table.append();
            table.field("Node Name").setString(n);
            // Years count up from 1920 in row order, so "Weir B", the second name, gets 1921.
            table.field("Start Year").setInteger(year++);
            table.field("Start Storage").setFloat(50.5);
            table.post();
        }
    }
    int argc = 1;
    char name[6] = "tests";
    char* argv[1] = {name};
    QApplication app{argc, argv};
    TestFolder folder{"table_model"};
    Table table{tableDef("StartStorage")};
};

TEST_F(TableModelTest, ShowsRowsAndPostsEditsAtOnce) {
    RecordingUi ui;
    TableModel model(table, &ui);
    QTableView view;
    view.setModel(&model);
    view.show();
    ASSERT_EQ(model.rowCount(), 2);
    ASSERT_EQ(model.columnCount(), 5);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), "Node Name");
    EXPECT_EQ(model.data(model.index(1, 0)).toString(), "Weir B");
    EXPECT_EQ(model.data(model.index(1, 1)).toString(), "1921");
    EXPECT_EQ(model.data(model.index(0, 3)).toString(), "50.5");

    ASSERT_TRUE(model.setData(model.index(1, 3), "75.25"));
    // In the table at once, and committed for any other reader of the file.
    table.moveTo(2);
    EXPECT_EQ(table.field("Start Storage").asFloat(), 75.25);
    // A second table has its own connection and sees only committed data, so this fails if
    // `setData` posts without flushing.
    Table other(tableDef("StartStorage"));
    other.setFolder(folder.path());
    other.open();
    other.moveTo(2);
    EXPECT_EQ(other.field("Start Storage").asFloat(), 75.25);
    other.close();

    // Column 1 is the numeric "Start Year", which refuses "abc". The edit must fail, give one
    // message naming the field, and leave 1920 in place.
    EXPECT_FALSE(model.setData(model.index(0, 1), "abc"));
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_NE(ui.messages()[0].find("Start Year"), std::string::npos);
    EXPECT_EQ(model.data(model.index(0, 1)).toString(), "1920");
}

TEST_F(TableModelTest, RefreshesWhenARoutineRefillsTheTable) {
    // The columns are in another order than the table's, and one is in lower case, so both the
    // mapping and the case-blind lookup are tested.
    TableModel model(table, {"Start Storage", "node name"});
    int resets = 0;
    QObject::connect(&model, &QAbstractItemModel::modelReset, [&] { ++resets; });
    EXPECT_EQ(model.columnCount(), 2);
    fill({"One", "Two", "Three"});
    // A refill sends several notifications, for emptying and for appended rows, so the test asks
    // for at least one reset and not an exact number.
    EXPECT_GE(resets, 1);
    EXPECT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.data(model.index(2, 1)).toString(), "Three");
    table.close();
    EXPECT_EQ(model.rowCount(), 0);
}

TEST_F(TableModelTest, InsertAndDeleteCanBeSwitchedOff) {
    TableModel model(table);
    model.setInsertAllowed(false);
    model.setDeleteAllowed(false);
    EXPECT_FALSE(model.insertRows(2, 1));
    EXPECT_FALSE(model.removeRows(0, 1));
    EXPECT_EQ(table.recordCount(), 2);
    model.setInsertAllowed(true);
    model.setDeleteAllowed(true);
    EXPECT_TRUE(model.insertRows(2, 1));
    EXPECT_EQ(table.recordCount(), 3);
    // Removes "Dam A". "Weir B" moves up to row 0, with the blank row appended above after it.
    EXPECT_TRUE(model.removeRows(0, 1));
    EXPECT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.data(model.index(0, 0)).toString(), "Weir B");
}

}  // namespace
}  // namespace vorta
