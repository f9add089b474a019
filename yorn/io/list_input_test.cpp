/*
 * Checks list-directed reads, where values are found by blanks, commas and slashes instead of
 * columns. Each test feeds readList() from text and then looks at the variables, including those
 * that a null or a slash must leave alone. Several tests read once more afterwards, to show which
 * record the next call starts on.
 */
#include <gtest/gtest.h>

#include "yorn/io/input_file.h"

namespace yorn {
namespace {

TEST(ListInput, RepeatsNullsAndSlash) {
    // 3*4 fills v[2] to v[4] and the first comma closes it. The second comma is the null for v[5],
    // the slash stops before v[6], and the two nines are dropped with their record.
    InputFile f = InputFile::fromText("1, 2 3*4 ,, /  9 9\n5\n");
    int v[7] = {0, 0, 0, 0, 0, 0, -1};
    InList items;
    items.add(v, 0, 6);
    ASSERT_TRUE(f.readList(items).ok());
    EXPECT_EQ(v[0], 1);
    EXPECT_EQ(v[1], 2);
    EXPECT_EQ(v[2], 4);
    EXPECT_EQ(v[3], 4);
    EXPECT_EQ(v[4], 4);
    EXPECT_EQ(v[5], 0);   // null: unchanged
    EXPECT_EQ(v[6], -1);  // after the slash: unchanged
    int next = 0;
    ASSERT_TRUE(f.readList({next}).ok());
    EXPECT_EQ(next, 5);
}

TEST(ListInput, NullRepeatAndLeadingComma) {
    // The leading comma is a null for a, 2* covers b and c, and the comma after it only separates,
    // so 7 reaches d.
    InputFile f = InputFile::fromText(",2*,7\n");
    int a = -1, b = -2, c = -3, d = -4;
    ASSERT_TRUE(f.readList({a, b, c, d}).ok());
    EXPECT_EQ(a, -1);
    EXPECT_EQ(b, -2);
    EXPECT_EQ(c, -3);
    EXPECT_EQ(d, 7);
}

TEST(ListInput, QuotedAndUnquotedText) {
    // An unquoted text stops at the slash, so c gets name and x is never read.
    InputFile f = InputFile::fromText("'Dam one' 3\n\"It''s\" 'it''s',name/x\n");
    std::string name, a, b, c;
    int n = 0;
    ASSERT_TRUE(f.readList({text(name, 20), n}).ok());
    EXPECT_EQ(name, "Dam one             ");
    EXPECT_EQ(n, 3);
    ASSERT_TRUE(f.readList({a, b, c}).ok());
    EXPECT_EQ(a, "It''s");  // only the enclosing quote doubles
    EXPECT_EQ(b, "it's");
    EXPECT_EQ(c, "name");
}

TEST(ListInput, ContinuesOverLinesThenDropsTheRest) {
    InputFile f = InputFile::fromText("1 2\n\n  3.5E1 4 dropped\n6\n");
    int a = 0, b = 0;
    float x = 0;
    double y = 0;
    ASSERT_TRUE(f.readList({a, b, x, y}).ok());
    EXPECT_EQ(a + b, 3);
    EXPECT_FLOAT_EQ(x, 35.0f);
    EXPECT_DOUBLE_EQ(y, 4.0);
    int n = 0;
    ASSERT_TRUE(f.readList({n}).ok());
    EXPECT_EQ(n, 6);
    // The blank second record is counted too, and "dropped" goes with record 3, so 6 is found on
    // record 4.
    EXPECT_EQ(f.record(), 4);
}

TEST(ListInput, BadValuesNameFileAndRecord) {
    // An integer takes no point, exponent or quotes, and a repeat count of zero is refused. Only
    // 3* is valid here, as a null.
    for (const char* line : {"1.5", "X", "'7'", "1e3", "0*5", "3*"}) {
        InputFile f = InputFile::fromText(std::string("0\n") + line + "\n8\n", "f06.dat");
        int skip = 0, k = -1;
        ASSERT_TRUE(f.readList({skip}).ok());
        IoResult r = f.readList({k});
        if (std::string(line) == "3*") {
            // r nulls: the variable keeps its value
            EXPECT_TRUE(r.ok());
            EXPECT_EQ(k, -1);
            continue;
        }
        EXPECT_TRUE(r.bad()) << line;
        EXPECT_EQ(k, -1);
        EXPECT_NE(r.message.find("f06.dat"), std::string::npos);
        EXPECT_NE(r.message.find("record 2"), std::string::npos) << r.message;
        // The failed answer consumed its line.
        ASSERT_TRUE(f.readList({k}).ok());
        EXPECT_EQ(k, 8);
    }
    InputFile g = InputFile::fromText("x\n");
    float x = 1;
    EXPECT_TRUE(g.readList({x}).bad());
}

TEST(ListInput, EndOfFileAndEmptyList) {
    InputFile f = InputFile::fromText("1 2\nskipped\n3\n");
    int a = 0, b = 0, c = 0;
    ASSERT_TRUE(f.readList({a}).ok());
    ASSERT_TRUE(f.readList({}).ok());  // a read of no values still takes a line
    ASSERT_TRUE(f.readList({b}).ok());
    EXPECT_EQ(b, 3);
    EXPECT_TRUE(f.readList({c}).end());
    InputFile g = InputFile::fromText("1\n");
    // The end is reported although a was already filled from the only record; b is the item left
    // without a value.
    EXPECT_TRUE(g.readList({a, b}).end());
}

TEST(ListInput, RealsOfEveryForm) {
    // The comma alone separates +3 from 4, which makes eight values.
    InputFile f = InputFile::fromText("1 -2.5 .5 5. 1.5D2 -7e-1 +3,4\n");
    float v[8] = {};
    InList items;
    items.add(v, 0, 7);
    ASSERT_TRUE(f.readList(items).ok());
    float want[8] = {1, -2.5f, 0.5f, 5, 150, -0.7f, 3, 4};
    for (int i = 0; i < 8; ++i) EXPECT_FLOAT_EQ(v[i], want[i]) << i;
}

}  // namespace
}  // namespace yorn
