/*
 * Checks the exact text that OutputFile and the internal format() produce, blanks and line ends
 * included. Most tests write to a string stream that outlives the OutputFile, because its
 * destructor may still add the line end of a prompt. The others cover files on disk, item
 * mismatches and the handover of a stream by a move.
 */
#include "yorn/io/output_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "yorn/io/run_stop.h"

namespace yorn {
namespace {

std::string written(std::string_view fmt, const OutList& items) {
    std::ostringstream s;
    {
        // The inner block destroys f before the text is taken, so whatever its destructor writes
        // is part of the result.
        OutputFile f(s, "test");
        f.write(fmt, items);
    }
    return s.str();
}

TEST(OutputFile, DescriptorsTable) {
    // Some rows show rules that are easy to break. "(I2,2(1X,I1))" with five items starts again at
    // the group, not at I2, which gives " 4 5" on the second line. Two slashes leave one empty
    // record between 1 and 2. With no items, output stops at F8.2, so ' END' is not written.
    struct Case {
        const char* format;
        OutList items;
        const char* out;
    } cases[] = {
        {"(I3)", {1000}, "***\n"},
        {"(I5,I5.3)", {-42, 7}, "  -42  007\n"},
        {"(F8.03)", {3.14159f}, "   3.142\n"},
        {"(F8.3)", {3.14159f}, "   3.142\n"},
        {"(1X,A,2X,A6,A2)", {"SPILL", "DAM", "LONG"}, " SPILL     DAMLO\n"},
        {"(4(5X,G12.6))", {1.0f, 0.05f, 123456.0f, 0.0f},
         "      1.00000         0.500000E-01      123456.          0.00000    \n"},
        {"('1',' PAGE',I3)", {2}, "1 PAGE  2\n"},
        {"(' TOTAL',F8.2,' END')", {}, " TOTAL\n"},
        {"(3I4)", {1, 2, 3, 4, 5, 6, 7}, "   1   2   3\n   4   5   6\n   7\n"},
        {"(I2,2(1X,I1))", {1, 2, 3, 4, 5}, " 1 2 3\n 4 5\n"},
        {"(I2,/,/,I2)", {1, 2}, " 1\n\n 2\n"},
        {"(A,5X)", {"X"}, "X\n"},
        {"(E12.4,D12.4,E12.4E3)", {12345.678, 0.5, -1.0e-5}, "  0.1235E+05  0.5000D+00-0.1000E-004\n"},
        {"(G6.1,G6.2)", {5, "ab"}, "     5    ab\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(written(c.format, c.items), c.out) << c.format;
}

TEST(OutputFile, ListDirected) {
    std::ostringstream s;
    OutputFile f(s, "test");
    // The REAL is 16 wide with four trailing blanks. With the separator and the ten blanks before
    // the 2 in its 11 columns, that makes the fifteen blanks between them.
    f.writeList({1.0f, 2, "ab", 1.0e10f});
    f.writeList({"hello", "world", 0.1});
    f.writeList({});
    EXPECT_EQ(s.str(),
              "   1.00000000               2 ab   1.00000000E+10\n"
              " helloworld  0.10000000000000001     \n"
              "\n");
}

TEST(OutputFile, PromptContinuesTheLine) {
    std::ostringstream s;
    {
        OutputFile f(s, "console");
        f.prompt(" Enter a unique run code ( e.g. A1A ) ? ");
        EXPECT_EQ(s.str(), " Enter a unique run code ( e.g. A1A ) ? ");
        // 3X prints nothing without text behind it, so this write only ends the prompt's line. The
        // second prompt is ended by the destructor.
        f.write("(3X)");
        f.prompt(" NEXT ? ");
    }
    EXPECT_EQ(s.str(), " Enter a unique run code ( e.g. A1A ) ? \n NEXT ? \n");
}

TEST(OutputFile, MismatchIsAFormatErrorNamingTheFile) {
    std::ostringstream s;
    OutputFile f(s, "dat.out");
    try {
        f.write("(F8.2)", {3});
        FAIL();
    } catch (const RunStop& e) {
        EXPECT_NE(std::string(e.what()).find("dat.out"), std::string::npos);
    }
    EXPECT_THROW(f.write("(A)", {1.0f}), RunStop);
    // An item with no data descriptor to take it is an error as well.
    EXPECT_THROW(f.write("('X')", {1}), RunStop);
}

TEST(OutputFile, InternalWrite) {
    EXPECT_EQ(format("(I3)", {7}), "  7");
    EXPECT_EQ(format("(A3,I3.3)", {"SEQ", 12}), "SEQ012");
    EXPECT_EQ(format("(I1/I1)", {1, 2}), "1\n2");
}

TEST(OutputFile, CreateTruncates) {
    auto path = std::filesystem::temp_directory_path() / "yorn_io_create.out";
    {
        OutputFile f = OutputFile::create(path);
        // The first text is longer than the second, so anything left over from it would show if
        // the file were not emptied.
        f.writeLine("first run, longer text");
    }
    {
        OutputFile f = OutputFile::create(path);
        f.writeLine("second");
    }
    std::ifstream in(path);
    std::stringstream all;
    all << in.rdbuf();
    EXPECT_EQ(all.str(), "second\n");
    std::filesystem::remove(path);
    EXPECT_THROW(OutputFile::create("/nonexistent/folder/x.out"), RunStop);
}

}  // namespace
}  // namespace yorn

namespace yorn {
namespace {

TEST(OutputFile, MovedFileWritesOnceAndEndsAPromptOnce) {
    std::ostringstream s;
    {
        OutputFile a(s, "console");
        a.prompt("?");
        // The move must take the open prompt along and leave a without a stream. Otherwise a's
        // destructor would end a line too, and the text would gain an extra line end.
        OutputFile b(std::move(a));
        b.writeLine(" yes");
        b.prompt("!");
    }
    EXPECT_EQ(s.str(), "? yes\n!\n");
}

}  // namespace
}  // namespace yorn
