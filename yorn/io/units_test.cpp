/*
 * Runs the unit table with string streams as the console and real files in a directory named after
 * the test. The tests cover unit 1 switching between file and console, the flushing and closing of
 * reports, and the stop for a missing file.
 */
#include "yorn/io/units.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "yorn/io/run_stop.h"

namespace yorn {
namespace {

class UnitsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test name in the path keeps tests that run at the same time apart.
        dir = std::filesystem::temp_directory_path() /
              ("yorn_io_units_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // A run that broke off may have left files behind.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::string slurp(const std::filesystem::path& p) {
        std::ifstream in(p);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::filesystem::path dir;
};

TEST_F(UnitsTest, ConsoleUnitsAndAFileOnUnitOne) {
    std::istringstream console("typed\n");
    std::ostringstream screen;
    Units units(console, screen);
    // The temporary stream closes at the end of the statement, so the line is on disk before the
    // unit opens.
    std::ofstream(dir / "yorn.dat") << "A1A\n";
    units.openOld(1, dir / "yorn.dat");
    std::string code, typed;
    units.out(2).prompt(" CODE ? ");
    ASSERT_TRUE(units.in(1).read("(A5)", {text(code, 5)}).ok());
    // From here unit 1 falls back to the console, so the next read gets the typed line.
    units.close(1);
    ASSERT_TRUE(units.in(1).readLine(typed).ok());
    units.out(2).writeLine("done");
    // A5 pads the three characters of the line to five with blanks.
    EXPECT_EQ(code, "A1A  ");
    EXPECT_EQ(typed, "typed");
    EXPECT_EQ(screen.str(), " CODE ? done\n");
}

TEST_F(UnitsTest, ReportsFlushAtCloseAllAndClosingTwiceDoesNothing) {
    std::istringstream console;
    std::ostringstream screen;
    {
        // Unit 86 is not closed by hand; the destructor at the end of this block must flush it
        // before the files are compared.
        Units units(console, screen);
        units.openNew(91, dir / "dat.out").write("(A)", {"line"});
        units.openNew(86, dir / "dam.out").writeLine("kept");
        units.close(91);
        // Unit 91 is already closed and 94 was not opened; neither call may throw.
        units.close(91);
        units.close(94);
        EXPECT_FALSE(units.isOpen(91));
        EXPECT_THROW(units.out(91), RunStop);
        units.openScratch(61, 1604, "out\\ANNALL.STA").write(1, {1.0f});
        EXPECT_EQ(units.direct(61).recordLength(), 1604);
    }
    EXPECT_EQ(slurp(dir / "dat.out"), "line\n");
    EXPECT_EQ(slurp(dir / "dam.out"), "kept\n");
}

TEST_F(UnitsTest, MissingFileStopsNamingIt) {
    std::istringstream console;
    std::ostringstream screen;
    Units units(console, screen);
    try {
        units.openOld(15, dir / "A1Adam.dat");
        FAIL();
    } catch (const RunStop& e) {
        EXPECT_NE(std::string(e.what()).find("A1Adam.dat"), std::string::npos);
    }
    // The failed open must leave no entry on the unit.
    EXPECT_THROW(units.in(15), RunStop);
}

}  // namespace
}  // namespace yorn
