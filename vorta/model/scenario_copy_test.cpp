/*
 * Runs SaveDB on small real folders and puts a handful of names through newScenarioNameProblem,
 * comparing the folder contents by name and one overwritten file by its text.
 */
#include "vorta/model/scenario_copy.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "vorta/model/data_module.h"
#include "vorta/model/model.h"
#include "vorta/platform/test_files.h"
#include "vorta/platform/test_folder.h"

namespace vorta {
namespace {

namespace fs = std::filesystem;

using testing::writeText;

// Takes the names of files and subfolders in one folder, without going deeper. A sorted set makes
// the comparison independent of the order in which the directory is listed.
std::set<std::string> names(const fs::path& folder) {
    std::set<std::string> out;
    for (const auto& e : fs::directory_iterator(folder)) out.insert(e.path().filename().string());
    return out;
}

TEST(ScenarioCopy, SaveDBCopiesTheListedFilesAsSpelledAndEveryRuleFile) {
    TestFolder input("scenario_copy");
    const fs::path source = input / "S1", target = input / "S2";
    writeText(source / "NODES.db", "nodes");
    writeText(source / "metadata.md", "meta");
    writeText(source / "f17.dat", "irrigation");
    writeText(source / "Dams.db", "not copied");
    writeText(source / "input.txt", "not copied either");
    writeText(source / "Curtailments" / "default.txt", "rules");
    writeText(source / "Curtailments" / "7.txt", "rules of 7");
    // An older copy already lies in the target, so the later check for "irrigation" shows that
    // SaveDB overwrites it rather than keeping what it finds.
    writeText(target / "f17.dat", "old");
    fs::create_directories(target / "Curtailments");

    Model m;
    m.InputFolder = input.path().string() + "/";
    m.ScenarioName = "S2";
    m.SourceCurtailmentFolder = (source / "Curtailments").string();
    m.CurtailmentFolder = (target / "Curtailments").string();
    DataModule tables;
    SaveDB(m, tables, source.string());

    EXPECT_EQ(names(target), (std::set<std::string>{"Curtailments", "NODES.db", "f17.dat", "metadata.md"}));
    std::ifstream f17(target / "f17.dat");
    std::string text;
    std::getline(f17, text);
    EXPECT_EQ(text, "irrigation");
    EXPECT_EQ(names(target / "Curtailments"), (std::set<std::string>{"7.txt", "default.txt"}));
    // The source must still hold all six entries, including the two that were not copied.
    EXPECT_EQ(names(source), (std::set<std::string>{"Curtailments", "Dams.db", "NODES.db", "f17.dat", "input.txt",
                                                    "metadata.md"}));
}

TEST(ScenarioCopy, NamesANewScenarioCannotHave) {
    Model m;
    m.ScenarioName = "Base";
    // "base" differs from the open scenario "Base" only in case and is refused too, while "Base 2"
    // passes.
    for (const char* bad : {"", "..", "a\\b", "c:", "base"}) EXPECT_FALSE(newScenarioNameProblem(m, bad).empty()) << bad;
    EXPECT_TRUE(newScenarioNameProblem(m, "Base 2").empty());
}

}  // namespace
}  // namespace vorta
