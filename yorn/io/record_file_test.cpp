/*
 * Checks record files through their public calls: scratch files for layout, zero filling, end of
 * file and limits, and a named file closed and reopened to show that its bytes stay on disk. The
 * named file is removed before and after its test, so an earlier run cannot affect the size check.
 */
#include "yorn/io/record_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "yorn/io/run_stop.h"

namespace yorn {
namespace {

TEST(RecordFile, RoundTripsRecord37AndLeavesRecord1) {
    RecordFile f = RecordFile::scratch(1604, "out\\ANNALL.STA");
    // Index 0 is unused and stays zero, so 402 elements hold 401 values and whole vectors can be
    // compared.
    std::vector<float> one(402), back(402), v(402);
    for (int i = 1; i <= 401; ++i) one[i] = static_cast<float>(i);
    for (int i = 1; i <= 401; ++i) v[i] = 0.5f * static_cast<float>(i) - 100.0f;
    f.write(1, OutList().add(one, 1, 401));
    f.write(37, OutList().add(v, 1, 401));
    ASSERT_TRUE(f.read(37, InList().add(back, 1, 401)).ok());
    EXPECT_EQ(back, v);
    ASSERT_TRUE(f.read(1, InList().add(back, 1, 401)).ok());
    EXPECT_EQ(back, one);
    // Records never written but inside the file read as zeros; beyond it is end of file.
    ASSERT_TRUE(f.read(20, InList().add(back, 1, 401)).ok());
    EXPECT_EQ(back, std::vector<float>(402, 0.0f));
    EXPECT_TRUE(f.read(38, InList().add(back, 1, 1)).end());
}

TEST(RecordFile, MixedItemsAndLimits) {
    RecordFile f = RecordFile::scratch(16, "utl");
    // 4 + 4 + 8 bytes fill the record exactly.
    f.write(2, {7, 2.5f, 1.0e15});
    int i = 0;
    float r = 0;
    double d = 0;
    ASSERT_TRUE(f.read(2, {i, r, d}).ok());
    EXPECT_EQ(i, 7);
    EXPECT_EQ(r, 2.5f);
    EXPECT_EQ(d, 1.0e15);
    // Two doubles already take the 16 bytes, leaving no room for the integer.
    EXPECT_THROW(f.write(1, {1.0, 2.0, 3}), RunStop);
    // Record 1 exists as zeros since record 2 was written, so this read gets as far as the length
    // check.
    EXPECT_THROW(f.read(1, {d, d, i}), RunStop);
    EXPECT_THROW(f.write(0, {1}), RunStop);
    std::string s;
    f.write(3, {"ABCD"});
    ASSERT_TRUE(f.read(3, {text(s, 3)}).ok());
    EXPECT_EQ(s, "ABC");
}

TEST(RecordFile, NamedFileKeepsItsRecords) {
    auto path = std::filesystem::temp_directory_path() / "yorn_io_utl.out";
    std::filesystem::remove(path);
    {
        RecordFile f = RecordFile::open(path, 8);
        f.write(3, {4.25});
    }
    // Three records of 8 bytes, the first two filled with zeros.
    EXPECT_EQ(std::filesystem::file_size(path), 24u);
    RecordFile f = RecordFile::open(path, 8);
    double d = 0;
    ASSERT_TRUE(f.read(3, {d}).ok());
    EXPECT_EQ(d, 4.25);
    f.close();
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace yorn
