/*
 * Splits CSV lines, makes tables from CSV files and assembles a whole sample tree, checking the
 * results on disk. The tree test writes a small source folder, assembles it into a second one and
 * reads one table back through Table, so file names, placement and field values are covered
 * together. Tests that write files each use a TestFolder of their own name.
 */
#include "vorta/sample/sample_data.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "vorta/platform/schema_catalogue.h"
#include "vorta/platform/table.h"
#include "vorta/platform/test_folder.h"

namespace vorta {
namespace {

namespace fs = std::filesystem;

// A carriage return at the end of a line does not belong to the last field, and an empty line
// gives one empty field rather than none.
TEST(SampleData, CsvLines) {
    const struct {
        const char* line;
        std::vector<std::string> fields;
    } cases[] = {{"a,b,c", {"a", "b", "c"}},
                 {"a,,c\r", {"a", "", "c"}},
                 {"\"Upper, dam\",\"say \"\"hi\"\"\",3", {"Upper, dam", "say \"hi\"", "3"}},
                 {"", {""}}};
    for (const auto& c : cases) EXPECT_EQ(splitCsvLine(c.line), c.fields) << c.line;
}

TEST(SampleData, AssembledTreeHoldsTablesInPlaceOfTheirCsv) {
    TestFolder dir("sample_data");
    const fs::path source = dir.path() / "src", target = dir.path() / "out";
    fs::create_directories(source / "P" / "Input" / "S");
    fs::create_directories(source / "P" / "Output");
    std::ofstream(source / "P" / "Output" / ".gitkeep").close();
    std::ofstream(source / "notes.csv") << "x,y\n1,2\n";
    std::ofstream(source / "P" / "Input" / "S" / "input.txt") << "title\n";
    std::ofstream(source / "P" / "Input" / "S" / "StartStorage.csv")
        << "Node Name,Start Storage,Start Year\n\"Dam, upper\",100,1990\nOutlet,,1991\n";
    // A header without rows still makes a table, and the table's file keeps the CSV's own
    // spelling.
    std::ofstream(source / "releases.csv") << "Loss (%)\n";
    assembleSample(source, target);
    EXPECT_TRUE(fs::is_regular_file(target / "releases.db"));
    EXPECT_FALSE(fs::exists(target / "Releases.db"));

    EXPECT_TRUE(fs::is_directory(target / "P" / "Output"));
    EXPECT_FALSE(fs::exists(target / "P" / "Output" / ".gitkeep"));
    EXPECT_TRUE(fs::is_regular_file(target / "notes.csv"));  // no table of that name
    EXPECT_TRUE(fs::is_regular_file(target / "P" / "Input" / "S" / "input.txt"));
    EXPECT_FALSE(fs::exists(target / "P" / "Input" / "S" / "StartStorage.csv"));

    Table t(tableDef("startstorage"));
    t.setFolder(target / "P" / "Input" / "S");
    t.open();
    ASSERT_EQ(t.recordCount(), 2);
    t.first();
    EXPECT_EQ(t.field("Node Name").asString(), "Dam, upper");
    EXPECT_EQ(t.field("Start Storage").asFloat(), 100.0);
    EXPECT_EQ(t.field("Start Year").asInteger(), 1990);
    t.next();
    // Empty is not zero: the second row leaves this value out, and FSC is not in the CSV's header
    // at all, yet both read as null.
    EXPECT_TRUE(t.field("Start Storage").isNull());
    EXPECT_TRUE(t.field("FSC").isNull());
    t.close();
}

TEST(SampleData, ACsvNamingAFieldTheTableLacksIsRefused) {
    TestFolder dir("sample_data_bad");
    std::ofstream(dir.path() / "Diversions.csv") << "Channel,Colour\n1,red\n";
    EXPECT_THROW(tableFromCsv(tableDef("Diversions"), dir.path() / "Diversions.csv", dir.path()), std::runtime_error);
}

}  // namespace
}  // namespace vorta
