/*
 * Feeds TextReader short texts from memory, and one file from disk, and checks each value along
 * with the place where the read stops. Most tests mix several kinds of read on one reader, since
 * each read starts where the one before it ended.
 */
#include "vorta/platform/text_reader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "vorta/platform/test_folder.h"

namespace vorta {
namespace {

TEST(TextReader, NumbersCrossBlanksAndLines) {
    auto r = TextReader::fromText("  12  3.5\n7", "t.txt");
    EXPECT_EQ(r.readInt(), 12);
    EXPECT_DOUBLE_EQ(r.readReal(), 3.5);
    EXPECT_EQ(r.readInt(), 7);
    EXPECT_TRUE(r.eof());
    EXPECT_EQ(r.readInt(), 0);  // at the end of the file
    EXPECT_DOUBLE_EQ(r.readReal(), 0.0);
}

TEST(TextReader, StringsStopAtLineEnd) {
    auto r = TextReader::fromText("Dam A       \r\nWeir B\nlonger than ten\n", "t.txt");
    EXPECT_EQ(r.readString(20), "Dam A       ");  // 12 characters
    EXPECT_TRUE(r.eoln());
    r.readLn();
    EXPECT_EQ(r.readLine(), "Weir B");
    EXPECT_EQ(r.peekString(4), "long");
    // Takes 10 of the 15 characters and leaves "n ten" for the reads that follow.
    EXPECT_EQ(r.readString(10), "longer tha");
    EXPECT_EQ(r.peekString(20), "n ten");  // not past the line end, and nothing read
    EXPECT_EQ(r.readRest(), "n ten");
    r.readLn();
    EXPECT_TRUE(r.eof());
    // Reading a line past the end gives an empty string, not an error.
    EXPECT_EQ(r.readLine(), "");
}

TEST(TextReader, LineReadSkipsRestOfLine) {
    // CR LF and LF both end lines; a header line is skipped whole.
    auto r = TextReader::fromText("header 1 2 3\r\n1920 1.0 2.0 extra\r\n1921 3.0", "t.txt");
    r.readLn();
    EXPECT_EQ(r.readInt(), 1920);
    EXPECT_DOUBLE_EQ(r.readReal(), 1.0);
    EXPECT_DOUBLE_EQ(r.readReal(), 2.0);
    // Drops "extra", which would be an error if the next readInt met it.
    r.readLn();
    // Two line ends have been passed, one by each readLn, and counting starts at 1.
    EXPECT_EQ(r.lineNumber(), 3);
    EXPECT_EQ(r.readInt(), 1921);
    EXPECT_DOUBLE_EQ(r.readReal(), 3.0);
    // Fails only if the line ended with more text after it; here the line end is also the end of
    // the text.
    EXPECT_FALSE(r.seekEoln() && !r.eof());
    EXPECT_TRUE(r.seekEof());
}

TEST(TextReader, BadNumberNamesFileAndLine) {
    auto r = TextReader::fromText("1 2\n3 abc\n", "series.inc");
    r.readInt();
    r.readInt();
    r.readInt();
    try {
        r.readInt();
        FAIL() << "no error";
    } catch (const IoError& e) {
        EXPECT_EQ(e.path(), "series.inc");
        EXPECT_EQ(e.line(), 2);
        EXPECT_NE(std::string(e.what()).find("series.inc"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("line 2"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("abc"), std::string::npos);
    }
    auto r2 = TextReader::fromText("3.5", "x");
    // The fraction is refused, not cut to 3.
    EXPECT_THROW(r2.readInt(), IoError);  // a real where an integer is due
}

TEST(TextReader, Characters) {
    auto r = TextReader::fromText("ab\nc", "t");
    EXPECT_EQ(r.readChar(), 'a');
    EXPECT_EQ(r.readChar(), 'b');
    // eoln only looks: the LF is still there for the next readChar.
    EXPECT_TRUE(r.eoln());
    EXPECT_EQ(r.readChar(), '\n');
    EXPECT_EQ(r.readChar(), 'c');
    EXPECT_EQ(r.readChar(), '\x1a');
}

TEST(TextReader, FileOnDisk) {
    TestFolder dir("text_reader");
    auto file = dir / "a.txt";
    // The unnamed stream closes at the end of this statement, so the text is on disk before the
    // reader opens it.
    std::ofstream(file) << "5\n";
    TextReader r(file);
    EXPECT_EQ(r.readInt(), 5);
    EXPECT_THROW(TextReader(dir / "missing.txt"), IoError);
}

}  // namespace
}  // namespace vorta
