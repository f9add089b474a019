#include "yorn/io/format.h"

#include <gtest/gtest.h>

#include "yorn/io/run_stop.h"

namespace yorn {
namespace {

std::string kinds(const Format& f) {
    std::string s;
    for (const Edit& e : f.edits()) s += "IFEDGAX/'"[e.kind];
    return s;
}

TEST(Format, UnrollsGroupsAndRepeatCounts) {
    Format f = Format::parse("(4X, I4, 1X, 12(F7.2, 1X), F9.2)");
    EXPECT_EQ(kinds(f), "XIX" + [] { std::string s; for (int i = 0; i < 12; ++i) s += "FX"; return s; }() + "F");
    EXPECT_EQ(f.edits()[0].w, 4);
    EXPECT_EQ(f.edits()[3].w, 7);
    EXPECT_EQ(f.edits()[3].d, 2);
    // Reversion starts at the last top-level group.
    EXPECT_EQ(f.reversion(), 3u);
}

TEST(Format, ReversionWithoutGroupIsTheWholeFormat) {
    Format f = Format::parse("(10I5)");
    EXPECT_EQ(f.edits().size(), 10u);
    EXPECT_EQ(f.reversion(), 0u);
}

TEST(Format, LiteralsSlashesAndExponentWidths) {
    Format f = Format::parse("(' IT''S',2/,1X,e12.4E3,G12.6,A,A20,I5.3)");
    EXPECT_EQ(kinds(f), "'//XEGAAI");
    EXPECT_EQ(f.edits()[0].text, " IT'S");
    EXPECT_EQ(f.edits()[4].e, 3);
    EXPECT_EQ(f.edits()[6].w, -1);
    EXPECT_EQ(f.edits()[7].w, 20);
    EXPECT_EQ(f.edits()[8].d, 3);
}

TEST(Format, RunTimeFormatWithoutParentheses) {
    Format f = Format::parse("F8.03");
    ASSERT_EQ(f.edits().size(), 1u);
    EXPECT_EQ(f.edits()[0].w, 8);
    EXPECT_EQ(f.edits()[0].d, 3);
}

TEST(Format, ErrorsNameTheFormat) {
    for (const char* bad : {"(I5", "(Q5)", "(F7)", "('abc)", "(I0)", "(0I5)", "(I5))"}) {
        try {
            Format::parse(bad);
            ADD_FAILURE() << bad;
        } catch (const RunStop& e) {
            EXPECT_NE(std::string(e.what()).find(bad), std::string::npos) << e.what();
        }
    }
}

TEST(FormatCache, ParsesEachTextOnce) {
    FormatCache cache;
    const Format& a = cache.get("(I5)");
    const Format& b = cache.get("(I5)");
    EXPECT_EQ(&a, &b);
    EXPECT_NE(&a, &cache.get("(I6)"));
}

}  // namespace
}  // namespace yorn
