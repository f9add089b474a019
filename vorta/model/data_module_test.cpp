#include "vorta/model/data_module.h"

#include <gtest/gtest.h>

namespace vorta {
namespace {

TEST(DataModule, HoldsEveryCatalogueTableClosed) {
    DataModule tables;
    EXPECT_EQ(tables.scenarioTables.size(), 32u);
    EXPECT_EQ(tables.nationalTables.size(), 15u);
    for (auto* group : {&tables.scenarioTables, &tables.nationalTables})
        for (const auto& t : *group) EXPECT_FALSE(t->isOpen()) << t->name();
    for (const auto& t : tables.nationalTables) EXPECT_TRUE(t->def().national) << t->name();
    EXPECT_EQ(&tables.table("nodes"), &tables.table("Nodes"));
    EXPECT_EQ(tables.table("wr90").name(), "WR90");
    EXPECT_THROW(tables.table("NoSuchTable"), TableError);
}

}  // namespace
}  // namespace vorta
