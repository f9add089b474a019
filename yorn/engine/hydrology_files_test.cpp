/*
 * Calls readin on small gauge files and checks the stored years, months and totals together with
 * the exact console text. The fixture asks for gauge 1 alone; the tests cover a complete file, a
 * missing one and one with a damaged year, which must end in a RunStop.
 */
#include "yorn/engine/hydrology_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "yorn/engine/state.h"
#include "yorn/io/run_stop.h"

namespace yorn {
namespace {

// Right-aligns a number in the 12 columns the messages use: 2000 gets eight blanks in front.
std::string listed(int v) {
    std::string s = std::to_string(v);
    return std::string(12 - s.size(), ' ') + s;
}

struct Readin : ::testing::Test {
    void SetUp() override {
        stems = Array1<std::string>(2);
        // The text after the blank must not reach the file name, which ends up as G1 plus the
        // extension.
        stems[1] = std::string(TESTDATA_DIR) + "/engine/hydro/G1 with a comment";
        counts = Array1<int>(2);
        counts[1] = 4;
    }
    std::istringstream consoleIn;
    std::ostringstream console;
    // Built from the two streams, so it must be declared after them.
    EngineState s{consoleIn, console};
    Array1<std::string> stems;
    Array1<int> counts;
    HydroRecord record;
};

TEST_F(Readin, StoresTheRecordYearsWithSummedTotals) {
    readin(s, 1, stems, counts, 2000, 3, record);
    ASSERT_EQ(record.yearCount[1], 3);
    const double totals[] = {0, 100, 200, 300};
    for (int p = 1; p <= 3; ++p) {
        EXPECT_EQ(record.year(1, p), 1999 + p);
        EXPECT_NEAR(record.total(1, p), totals[p], 1e-9);
    }
    EXPECT_EQ(record.month(1, 1, 1), 5.58);  // January is calendar month 1
    EXPECT_EQ(record.month(1, 3, 12), 27.75);
    EXPECT_EQ(console.str(), " FIRST/LAST YEAR = " + listed(2000) + listed(2002) + "\n");
}

TEST_F(Readin, MissingFileGivesZerosAndANote) {
    readin(s, 4, stems, counts, 2000, 3, record);
    const std::string name = std::string(TESTDATA_DIR) + "/engine/hydro/G1.AFF";
    EXPECT_EQ(console.str(), "CANNOT FIND THE FILE - " + name + "\nVALUES WILL BE SET TO ZERO\n");
    for (int p = 1; p <= 3; ++p) {
        EXPECT_EQ(record.year(1, p), 1999 + p);
        EXPECT_EQ(record.total(1, p), 0.0);
        EXPECT_EQ(record.month(1, p, 6), 0.0);
    }
}

TEST_F(Readin, ABadRecordStopsWithTheCountRead) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "yorn_readin_test";
    std::filesystem::create_directories(dir);
    std::ifstream in(std::string(TESTDATA_DIR) + "/engine/hydro/G1.INC");
    std::stringstream text;
    text << in.rdbuf();
    std::string body = text.str();
    // The letter makes the year field unreadable as an integer, so reading stops at that record,
    // after two good ones.
    body.replace(body.find("2001"), 4, "20X1");
    std::ofstream(dir / "BAD.INC") << body;
    stems[1] = (dir / "BAD").string();
    try {
        readin(s, 1, stems, counts, 2000, 3, record);
        ADD_FAILURE();
    } catch (const RunStop& stop) {
        EXPECT_EQ(stop.lines(), std::vector<std::string>{" NO. OF YEARS = " + listed(2)});
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace yorn
