/*
 * Runs Table against real files in a temporary folder and checks the schema catalogue it is built
 * from. Each fixture test starts with an empty Nodes table made in SetUp, points a Table at the
 * folder while it is closed, and then opens it. Rows are written between append or edit and post,
 * and several tests close and reopen so that they check what the file holds. The last test needs
 * no fixture: it looks for duplicate names and opens every catalogue table once.
 */
#include "vorta/platform/table.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "common/paths.h"

#include "vorta/platform/schema_catalogue.h"
#include "vorta/platform/test_folder.h"

namespace vorta {
namespace {

class TableTest : public ::testing::Test {
protected:
    void SetUp() override { Table::create(tableDef("Nodes"), dir); }

    // Leaves the new row posted, so the caller can append again or move at once.
    static void appendNode(Table& t, int id, const std::string& name) {
        t.append();
        t.field("ID").setInteger(id);
        t.field("NODE").setString(name);
        t.post();
    }
    TestFolder folder{"table"};
    // Must stay below `folder`: members are initialised in the order of declaration, and this one
    // copies the path from it.
    std::filesystem::path dir = folder.path();
};

TEST_F(TableTest, OpensFromItsFolderAndKeepsAppendOrder) {
    EXPECT_TRUE(std::filesystem::exists(dir / "NODES.db"));
    Table t(tableDef("Nodes"));
    t.setFolder(dir);
    t.open();
    t.open();  // opening an open table does nothing
    EXPECT_TRUE(t.isEmpty());
    EXPECT_TRUE(t.eof());
    // Rows count from 1, so 0 means there is no current row.
    EXPECT_EQ(t.recNo(), 0);
    // The ids are out of order on purpose: a table that sorted by ID would give 1, 2, 3 after
    // reopening.
    for (int id : {3, 1, 2}) appendNode(t, id, "N" + std::to_string(id));
    t.close();

    t.open();
    ASSERT_EQ(t.recordCount(), 3);
    std::vector<int> ids;
    // The lower-case "id" finds the field ID, as field names match without regard to case.
    for (t.first(); !t.eof(); t.next()) ids.push_back(t.field("id").asInteger());
    EXPECT_EQ(ids, (std::vector<int>{3, 1, 2}));

    // next on the last row stays there with end of table set.
    EXPECT_EQ(t.recNo(), 3);
    EXPECT_EQ(t.field("NODE").asString(), "N2");
    t.next();
    EXPECT_TRUE(t.eof());
    EXPECT_EQ(t.recNo(), 3);

    // An edit keeps the row in its place.
    t.moveTo(1);
    // Row 1 holds ID 3; after the post it must still come first and keep the field that was not
    // set.
    t.edit();
    t.field("NODE").setString("Dam A");
    t.post();
    t.first();
    EXPECT_EQ(t.field("Node").asString(), "Dam A");
    EXPECT_EQ(t.field("ID").asInteger(), 3);
    // With three rows, 4 is the first number out of range.
    EXPECT_THROW(t.moveTo(4), TableError);
    EXPECT_THROW(t.setFolder(dir), TableError);  // only while closed
}

TEST_F(TableTest, FieldsByNameAndKinds) {
    Table::create(tableDef("Hydrology"), dir);
    Table h(tableDef("Hydrology"));
    h.setFolder(dir);
    h.open();
    h.append();
    h.field("flow file").setString("DAMA");
    h.field("NODE NAME").setString("A name much longer than twenty characters");
    h.post();
    EXPECT_EQ(h.field("Flow File").asString(), "DAMA");
    EXPECT_EQ(h.field("Node Name").asString(), "A name much longer t");  // cut to 20
    EXPECT_EQ(h.field("MAP (mm)").asFloat(), 0.0);                       // empty numeric field
    EXPECT_THROW(h.field("No such field"), TableError);

    // One field of each kind, in a definition outside the catalogue. The file name has no
    // extension, so file() makes it "Kinds.db"; sizes left out are 0.
    TableDef kinds{"Kinds", "Kinds", {{"F", FieldKind::Float}, {"I", FieldKind::Integer}, {"C", FieldKind::Currency},
                                      {"L", FieldKind::Logical}, {"T", FieldKind::Text, 5}}};
    Table::create(kinds, dir);
    Table k(kinds);
    k.setFolder(dir);
    k.open();
    k.append();
    k.field("C").setFloat(0.083);
    // Text set on a numeric field is converted, and blanks around the number are allowed.
    k.field("I").setString(" 42 ");
    k.field("F").setString("1.5E3");
    k.field("L").setBoolean(true);
    k.field("T").setString("12.5");
    k.post();
    // Closing and reopening makes the checks below read stored values, not those still held from
    // the edit.
    k.close();
    k.open();
    EXPECT_DOUBLE_EQ(k.field("C").asFloat(), 0.083);
    // Stricter than the line above, which allows a few units in the last place: the fixed-point
    // value must come back as the very double that 0.083 stands for.
    EXPECT_EQ(k.field("C").asFloat(), 0.083);
    EXPECT_EQ(k.field("I").asInteger(), 42);
    EXPECT_EQ(k.field("F").asFloat(), 1500.0);
    // The text is made anew from the number, so the spelling "1.5E3" is not kept.
    EXPECT_EQ(k.field("F").asString(), "1500");
    EXPECT_TRUE(k.field("L").asBoolean());
    EXPECT_EQ(k.field("L").asString(), "True");
    EXPECT_EQ(k.field("T").asFloat(), 12.5);  // a number held as text converts

    k.edit();
    // Caught by hand because the message matters too: it must name both the table and the field.
    try {
        k.field("F").setString("abc");
        FAIL() << "no error";
    } catch (const TableError& e) {
        std::string m = e.what();
        EXPECT_NE(m.find("Kinds"), std::string::npos) << m;
        EXPECT_NE(m.find("'F'"), std::string::npos) << m;
    }
    EXPECT_THROW(k.field("I").setString("3.5"), TableError);
    // A Text field takes any text; the error comes only when it is read as a number, and
    // asFloatOr0 turns that into 0.
    k.field("T").setString("abc");
    EXPECT_THROW(k.field("T").asFloat(), TableError);
    EXPECT_EQ(k.field("T").asFloatOr0(), 0.0);
    // Brings back the stored "12.5" in place of "abc" and ends edit mode, which is why the last
    // setString throws.
    k.cancel();
    EXPECT_EQ(k.field("T").asString(), "12.5");
    EXPECT_THROW(k.field("T").setString("x"), TableError);  // not in edit mode
}

TEST_F(TableTest, ValuesAreDataNeverSql) {
    // Pasted into an SQL statement, this would end the literal and drop the table. It has 24
    // characters, so the field keeps the first 20, up to and including NODES.
    const std::string evil = "'); DROP TABLE NODES; --";
    {
        Table t(tableDef("Nodes"));
        t.setFolder(dir);
        t.open();
        appendNode(t, 1, evil);
        appendNode(t, 2, "\"quoted\" name");
    }  // the destructor closes and commits
    Table t(tableDef("Nodes"));
    t.setFolder(dir);
    t.open();
    ASSERT_EQ(t.recordCount(), 2);
    t.first();
    EXPECT_EQ(t.field("NODE").asString(), evil.substr(0, 20));
    t.next();
    EXPECT_EQ(t.field("NODE").asString(), "\"quoted\" name");
    // A quote inside an identifier is doubled, and the whole is put in quotes.
    EXPECT_EQ(quoteIdentifier("a\"b"), "\"a\"\"b\"");
}

TEST_F(TableTest, ClosedTableIsAPlainFileCopy) {
    Table t(tableDef("Nodes"));
    t.setFolder(dir);
    t.open();
    for (int i = 1; i <= 4; ++i) appendNode(t, i, "Node " + std::to_string(i));
    t.close();
    auto copy = dir / "copy";
    std::filesystem::create_directories(copy);
    // The copy folder lies inside `dir`, so the loop meets it as well; the check for regular files
    // passes over it.
    for (const auto& e : std::filesystem::directory_iterator(dir))
        if (e.is_regular_file()) std::filesystem::copy_file(e.path(), copy / e.path().filename());
    // SQLite keeps unfinished work in these side files. Once the table is closed neither may
    // remain, or the .db file alone would not be the whole table.
    EXPECT_FALSE(std::filesystem::exists(copy / "NODES.db-journal"));
    EXPECT_FALSE(std::filesystem::exists(copy / "NODES.db-wal"));
    Table c(tableDef("Nodes"));
    c.setFolder(copy);
    c.open();
    ASSERT_EQ(c.recordCount(), 4);
    c.moveTo(4);
    EXPECT_EQ(c.field("NODE").asString(), "Node 4");
}

TEST_F(TableTest, WritersEmptyAndRefillWithSignals) {
    Table t(tableDef("Nodes"));
    t.setFolder(dir);
    std::vector<std::pair<TableChange, int>> seen;
    // The callback writes to `seen` by reference, so `seen` is declared before the subscription
    // and outlives it.
    int id = t.subscribe([&](TableChange c, int row) { seen.push_back({c, row}); });
    t.open();
    appendNode(t, 1, "a");
    appendNode(t, 2, "b");
    t.first();
    t.deleteRecord();
    // With row 1 gone, the row after it becomes the current one.
    EXPECT_EQ(t.field("NODE").asString(), "b");
    t.emptyTable();
    EXPECT_TRUE(t.isEmpty());
    t.edit();  // an edit of an empty table appends
    EXPECT_EQ(t.state(), Table::State::Insert);
    t.field("ID").setInteger(9);
    t.next();  // moving posts
    EXPECT_EQ(t.recordCount(), 1);
    // Ends the recording before close, so nothing sent from there on can reach `seen`.
    t.unsubscribe(id);
    t.close();
    using C = TableChange;
    // In order: open, the two appended rows, the deletion of row 1, emptyTable, and the row that
    // edit() began and next() posted. A reset carries row 0.
    std::vector<std::pair<TableChange, int>> expected{{C::Reset, 0},   {C::Inserted, 1}, {C::Inserted, 2},
                                                     {C::Deleted, 1}, {C::Reset, 0},    {C::Inserted, 1}};
    EXPECT_EQ(seen, expected);
}

TEST_F(TableTest, MissingFileOrFieldIsAnError) {
    Table t(tableDef("Channels"));
    t.setFolder(dir);
    // SetUp makes only Nodes, so there is no Channels file yet.
    EXPECT_THROW(t.open(), TableError);
    // A file whose table lacks a field of the catalogue.
    TableDef narrow = tableDef("Channels");
    // The file gets the first two fields while `t` still expects the full list, so open must
    // compare the two and leave the table closed.
    narrow.fields.resize(2);
    Table::create(narrow, dir);
    EXPECT_THROW(t.open(), TableError);
    EXPECT_FALSE(t.isOpen());
}

TEST(SchemaCatalogue, HoldsEveryTableOnce) {
    auto scenario = scenarioTableDefs();
    auto national = nationalTableDefs();
    EXPECT_EQ(scenario.size(), 32u);
    EXPECT_EQ(national.size(), 15u);
    // insert().second is false for a name already present. Names are lowered first, so two that
    // differ only in case count as duplicates.
    std::set<std::string> names, files;
    for (const auto& d : allTableDefs()) {
        EXPECT_TRUE(names.insert(common::lower(d.component)).second) << d.component;
        EXPECT_TRUE(files.insert(common::lower(d.file())).second) << d.file();
        std::set<std::string> fields;
        for (const auto& f : d.fields) EXPECT_TRUE(fields.insert(common::lower(f.name)).second) << d.component << "." << f.name;
    }
    EXPECT_EQ(tableDef("ReturnFlows").file(), "ReturnFlows.db");
    EXPECT_EQ(tableDef("returnflows").tableName(), "ReturnFlows");
    // The component name and the file name may differ, so neither can be worked out from the
    // other.
    EXPECT_EQ(tableDef("DamToDam").file(), "RelToDam.db");
    EXPECT_TRUE(tableDef("WR90").national);
    EXPECT_FALSE(tableDef("Nodes").national);
    EXPECT_EQ(tableDef("Nodes").fields.size(), 34u);
    // findTableDef reports an unknown name by an empty result, tableDef by throwing.
    EXPECT_FALSE(findTableDef("IrrModelled"));  // no table file
    EXPECT_THROW(tableDef("NoSuchTable"), TableError);

    TestFolder folder("catalogue");
    createEmptyTables(allTableDefs(), folder.path());
    for (const auto& d : allTableDefs()) {
        Table t(d);
        t.setFolder(folder.path());
        ASSERT_NO_THROW(t.open()) << d.component;
        EXPECT_TRUE(t.isEmpty());
    }
}

}  // namespace
}  // namespace vorta
