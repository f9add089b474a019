/*
 * Checks that a new DataModule offers the expected tables, all closed, and that a copy gets
 * separate tables on the same folders.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vorta/model/data_module.h"

namespace vorta {
namespace {

TEST(DataModule, OneClosedTablePerCatalogueEntry) {
    DataModule dm;
    EXPECT_EQ(dm.scenarioTables().size(), 32u);
    // The order is part of the expectation, since the names are compared as a sequence; a table
    // added to or moved within the national group has to be changed here too.
    const std::vector<std::string> national = {"WR90",       "ForestrySA",  "CropAreasSA",   "CropFactorsSA",
                                               "WaterUseSA", "ReturnFlowsSA", "RurDistrSA",  "StratDistrSA",
                                               "IndDistrSA", "MiningDistrSA", "UrbDistrSA",  "DamsSA",
                                               "ReserveSA",  "AcruAffSA",   "AlienVegSA"};
    std::vector<std::string> names;
    for (Table* t : dm.nationalTables()) names.push_back(t->name());
    EXPECT_EQ(names, national);
    for (Table* t : dm.allTables()) EXPECT_FALSE(t->isOpen()) << t->name();
    // The lower-case name has to find the same object as the list, not merely an equal one.
    EXPECT_EQ(&dm.table("wr90"), dm.nationalTables()[0]);
    EXPECT_THROW(dm.table("NoSuchTable"), TableError);
}

TEST(DataModule, CopyHasItsOwnClosedTablesOnTheSameFolders) {
    DataModule dm;
    dm.table("Nodes").setFolder("/data/Input/Base");
    DataModule copy = dm;
    // Distinct addresses show that opening or redirecting a table in one module cannot affect the
    // other.
    EXPECT_NE(&copy.table("Nodes"), &dm.table("Nodes"));
    EXPECT_EQ(copy.table("Nodes").folder(), std::filesystem::path("/data/Input/Base"));
    EXPECT_FALSE(copy.table("Nodes").isOpen());
}

}  // namespace
}  // namespace vorta
