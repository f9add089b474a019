/*
 * Checks the path helpers against real files in a temporary folder, and the pure text helpers
 * without one. PathsTest gives each test its own root and a DriveMap pointing into it, so toHost
 * is tested without reading the drive settings of the machine. Tests build the files they need,
 * call the helper with a Windows-style path and compare the result with the host path.
 */
#include "common/paths.h"

#include <gtest/gtest.h>

#include <fstream>

namespace fs = std::filesystem;
using namespace common;

namespace {

class PathsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and test name keep tests that run at the same time out of each other's
        // folders.
        root = fs::temp_directory_path() / ("paths_test_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted run under the same name may have left.
        fs::remove_all(root);
        fs::create_directories(root);
        drives.set('c', root / "c");
        // Set with a capital and looked up as "d:" below, which checks that letters are stored
        // without regard to case.
        drives.set('D', root / "dd");
    }
    void TearDown() override { fs::remove_all(root); }
    void touch(const fs::path& p) {
        fs::create_directories(p.parent_path());
        // The single line "x" is what later tests read back to tell that they reached this file.
        std::ofstream(p) << "x\n";
    }
    fs::path root;
    DriveMap drives;
};

TEST_F(PathsTest, MapsDrivesAndSeparators) {
    struct Case {
        const char* in;
        fs::path want;
    } cases[] = {
        {"c:\\vorta\\data\\P1", root / "c" / "vorta/data/P1"},
        {"C:/vorta/data", root / "c" / "vorta/data"},
        {"d:\\x.txt", root / "dd" / "x.txt"},
        {"c:\\", root / "c"},
        {"in\\A1Af01.dat", fs::path("in/A1Af01.dat")},
        {"in\\\\sub//f.dat", fs::path("in/sub/f.dat")},
    };
    for (const auto& c : cases) EXPECT_EQ(toHost(c.in, drives), c.want) << c.in;
}

TEST_F(PathsTest, DefaultDriveFolders) {
    // Nothing is set here, so both sides start from the same fallback folder and the check holds
    // wherever the test runs.
    DriveMap none;
    // Without settings c: is home; another letter is a folder of that letter beneath it.
    EXPECT_EQ(none.folderFor('d'), none.folderFor('c') / "d");
}

TEST_F(PathsTest, ResolvesExistingCaseVariants) {
    touch(root / "c" / "proj" / "StHydro" / "x.001");
    EXPECT_EQ(toHost("c:\\proj\\SThydro\\x.001", drives), root / "c" / "proj" / "StHydro" / "x.001");
    EXPECT_EQ(toHost("c:\\PROJ\\sthydro\\X.001", drives), root / "c" / "proj" / "StHydro" / "x.001");
    // A new name keeps the spelling given below the last existing folder.
    EXPECT_EQ(toHost("c:\\Proj\\New\\File.txt", drives), root / "c" / "proj" / "New" / "File.txt");
}

// The three folders differ only in case, so this test needs a file system that keeps them apart.
TEST_F(PathsTest, ExactSpellingWinsThenSortedFirst) {
    fs::create_directories(root / "c" / "Sthydro");
    fs::create_directories(root / "c" / "StHydro");
    fs::create_directories(root / "c" / "sthydro");
    EXPECT_EQ(toHost("c:\\sthydro", drives), root / "c" / "sthydro");
    // No exact match exists, so byte order decides: capitals sort before small letters, which puts
    // "StHydro" first.
    EXPECT_EQ(toHost("c:\\STHYDRO", drives), root / "c" / "StHydro");  // "StHydro" < "Sthydro" < "sthydro"
}

TEST_F(PathsTest, LongPathIsNotCut) {
    std::string name(120, 'a');
    fs::path deep = root / "c" / std::string(90, 'b') / (name + ".dat");
    touch(deep);
    // 3 + 90 + 1 + 120 + 4 = 218 characters, with the folder and extension in the other case so
    // that the lookup has to work at this length too.
    std::string win = "c:\\" + std::string(90, 'B') + "\\" + name + ".DAT";
    ASSERT_GT(win.size(), 200u);
    fs::path host = toHost(win, drives);
    EXPECT_EQ(host, deep);
    std::ifstream in(host);
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, "x");
}

TEST(SafeName, RefusesPathPieces) {
    // Covers the different reasons for refusal: separators, a colon, empty or blank text, a
    // control character and "..".
    for (const char* bad : {"..\\x", "a/b", "c:", "", "  ", "a\\b", "x\ty", ".."}) {
        EXPECT_FALSE(isSafeName(bad)) << bad;
        EXPECT_THROW(safeName(bad), NameError) << bad;
    }
    for (const char* good : {"Base scenario", "Dam-2", "A1A", "Node.1"}) {
        EXPECT_TRUE(isSafeName(good)) << good;
        EXPECT_EQ(safeName(good), good);
    }
    try {
        safeName("a/b");
        FAIL();
    } catch (const NameError& e) {
        // The refused value must appear in quotes in the message, since that text is what the user
        // is shown.
        EXPECT_NE(std::string(e.what()).find("\"a/b\""), std::string::npos);
    }
}

TEST_F(PathsTest, ListsSortedCaseInsensitiveWithMask) {
    touch(root / "f" / "b.inc");
    touch(root / "f" / "A.INC");
    touch(root / "f" / "c.irr");
    fs::create_directories(root / "f" / "Zdir");
    fs::create_directories(root / "f" / "adir");
    EXPECT_EQ(listFolder(root / "f", EntryKind::Files, "*.inc"), (std::vector<std::string>{"A.INC", "b.inc"}));
    // In plain byte order "Zdir" would come first; the comparison in lower case puts "adir" ahead
    // of it.
    EXPECT_EQ(listFolder(root / "f", EntryKind::Folders), (std::vector<std::string>{"adir", "Zdir"}));
    // Three files and two folders; "*.*" also takes the folders, whose names have no dot.
    EXPECT_EQ(listFolder(root / "f", EntryKind::Both, "*.*").size(), 5u);
    EXPECT_TRUE(listFolder(root / "missing", EntryKind::Both).empty());
}

TEST_F(PathsTest, CopyOverwritesAndCreateFolders) {
    touch(root / "a.txt");
    ASSERT_TRUE(createFolders(root / "x" / "y" / "z"));
    // The target already exists, which copy_file treats as an error unless overwriting is asked
    // for.
    std::ofstream(root / "x" / "b.txt") << "old old old\n";
    copyFileOverwrite(root / "a.txt", root / "x" / "b.txt");
    std::ifstream in(root / "x" / "b.txt");
    std::string s;
    std::getline(in, s);
    EXPECT_EQ(s, "x");
    EXPECT_THROW(copyFileOverwrite(root / "none.txt", root / "x" / "c.txt"), fs::filesystem_error);
}

TEST(JoinText, OneBackslashBetween) {
    EXPECT_EQ(joinText("c:\\p\\Hydro", "A.inc"), "c:\\p\\Hydro\\A.inc");
    EXPECT_EQ(joinText("c:\\p\\Hydro\\", "A.inc"), "c:\\p\\Hydro\\A.inc");
    EXPECT_EQ(joinText("/tmp/x/", "\\Demand4.DUR"), "/tmp/x/Demand4.DUR");
    // An empty folder must not cost the name its leading slash.
    EXPECT_EQ(joinText("", "/tmp/A.inc"), "/tmp/A.inc");
}

TEST(Wildcard, Matches) {
    EXPECT_TRUE(wildcardMatch("*.dat", "A1Af01.DAT"));
    EXPECT_TRUE(wildcardMatch("A1A*", "a1af01.dat"));
    EXPECT_TRUE(wildcardMatch("f??.dat", "f01.dat"));
    // The name runs out while the mask still holds "t".
    EXPECT_FALSE(wildcardMatch("*.dat", "f01.da"));
    // Matches only through the special case for "*.*", as the name has no dot.
    EXPECT_TRUE(wildcardMatch("*.*", "noext"));
}

}  // namespace
