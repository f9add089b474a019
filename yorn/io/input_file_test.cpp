/*
 * Checks formatted reads of InputFile, mostly on text handed to fromText() and in two tests
 * through open(). A read takes a format and a list of references to local variables and begins at
 * the next record, so successive reads on one InputFile walk down its text. Bad data and end of
 * file come back as an IoResult, which the tests query or turn into a RunStop with orStop(); a
 * missing file or an item of the wrong kind throws RunStop at once. Targets often start at odd
 * values such as 7, 9 or -99, to tell a stored zero from an untouched variable.
 */
#include "yorn/io/input_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "yorn/io/run_stop.h"

namespace yorn {
namespace {

TEST(InputFile, ReadsYearAndTwelveValues) {
    InputFile f = InputFile::fromText(
        "    2000    1.00    2.00    3.00    4.00    5.00    6.00    7.00    8.00    9.00   10.00   11.00   12.50    78.50\n");
    int year = 0;
    // Thirteen elements let add(v, 1, 12) use the indices 1 to 12; v[0] takes no part.
    float v[13] = {};
    float total = 0;
    // 4X and I4 use columns 1 to 8, 1X skips column 9, and each F7.2 then ends on the last digit
    // of its value. Only eight columns remain for F9.2, which still reads 78.5.
    ASSERT_TRUE(f.read("(4X,I4,1X,12(F7.2,1X),F9.2)", InList().add(year).add(v, 1, 12).add(total)).ok());
    EXPECT_EQ(year, 2000);
    for (int m = 1; m <= 11; ++m) EXPECT_FLOAT_EQ(v[m], static_cast<float>(m));
    EXPECT_FLOAT_EQ(v[12], 12.5f);
    EXPECT_FLOAT_EQ(total, 78.5f);
}

TEST(InputFile, RealFieldsTable) {
    // Without a point in the field, the d of Fw.d places it: "  12345" under F7.2 is 123.45, and "
    // 15D+1 " is 0.15 times 10, or 1.5. A point in the field overrides d, as in " 1234.5". An
    // exponent may lack its letter, so " 2.5-1 " is 0.25, and blanks inside a number are skipped.
    struct Case {
        const char* field;
        const char* format;
        double value;
    } cases[] = {
        {"  12345", "(F7.2)", 123.45},  {" 1234.5", "(F7.2)", 1234.5}, {"   -125", "(F7.2)", -1.25},
        {" 1.5E2 ", "(F7.2)", 150.0},   {" 15D+1 ", "(F7.2)", 1.5},    {" 2.5-1 ", "(F7.2)", 0.25},
        {"       ", "(F7.2)", 0.0},     {"1 2 . 5", "(F7.0)", 12.5},   {"  .5   ", "(E7.2)", 0.5},
        {"  +7   ", "(F7.0)", 7.0},     {"", "(F7.2)", 0.0},           {"  1.0e1", "(G7.1)", 10.0},
    };
    for (const Case& c : cases) {
        InputFile f = InputFile::fromText(std::string(c.field) + "\n");
        double x = -99;
        float y = -99;
        ASSERT_TRUE(f.read(c.format, {x}).ok()) << c.field;
        EXPECT_DOUBLE_EQ(x, c.value) << c.field;
        // The float target needs an InputFile of its own, because the first read has used up the
        // only record.
        InputFile g = InputFile::fromText(std::string(c.field) + "\n");
        ASSERT_TRUE(g.read(c.format, {y}).ok()) << c.field;
        EXPECT_FLOAT_EQ(y, static_cast<float>(c.value)) << c.field;
    }
}

TEST(InputFile, BadFieldsAreBadData) {
    // A sign or exponent letter without digits, a second sign, a point and a letter all fail an
    // integer field.
    for (const char* field : {"  X  ", " 1.5 ", "1-2-3", "  +  ", " 1E  ", "12 A "}) {
        InputFile f = InputFile::fromText(std::string(field) + "\n", "bad.dat");
        int i = 7;
        IoResult r = f.read("(I5)", {i});
        EXPECT_TRUE(r.bad()) << field;
        // A failed conversion must leave the variable as it was, so a caller can ask again without
        // losing its old value.
        EXPECT_EQ(i, 7);
        EXPECT_NE(r.message.find("bad.dat"), std::string::npos);
        EXPECT_NE(r.message.find("record 1"), std::string::npos);
    }
    for (const char* field : {"  X  ", " 1..5", " 1.5Q", "  -  ", "  .  "}) {
        InputFile f = InputFile::fromText(std::string(field) + "\n");
        float x = 7;
        EXPECT_TRUE(f.read("(F5.0)", {x}).bad()) << field;
    }
}

TEST(InputFile, IntegersWithEmbeddedBlanksAndSigns) {
    // The fields are five columns wide: "  1 2" drops its inner blank and gives 12, and the last,
    // all blank, gives 0 rather than an error.
    InputFile f = InputFile::fromText("  1 2   -3   +4          \n");
    int a = 9, b = 9, c = 9, d = 9;
    ASSERT_TRUE(f.read("(4I5)", {a, b, c, d}).ok());
    EXPECT_EQ(a, 12);
    EXPECT_EQ(b, -3);
    EXPECT_EQ(c, 4);
    EXPECT_EQ(d, 0);
}

TEST(InputFile, ShortRecordReadsZerosAndBlankText) {
    // The record has four columns, so the first I5 is already cut short and still reads 5. The
    // other fields lie wholly past the end: numbers become 0 and A4 becomes four blanks,
    // overwriting the old values.
    InputFile f = InputFile::fromText("   5\n");
    int a = 9, b = 9;
    float x = 9;
    std::string s = "old";
    ASSERT_TRUE(f.read("(2I5,F10.3,A4)", {a, b, x, s}).ok());
    EXPECT_EQ(a, 5);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(x, 0.0f);
    EXPECT_EQ(s, "    ");
}

TEST(InputFile, CountThenValuesTenToALine) {
    int v[13] = {};
    InputFile h = InputFile::fromText(
        "   12    1    2    3    4    5    6    7    8    9\n   10   11   12\n   99\n");
    InList items;
    int count = 0;
    // One list holds the count and its values, thirteen items for a format of ten. The first
    // record fills count and v[1] to v[9]; the format then starts again on the second record for
    // v[10] to v[12].
    items.add(count).add(v, 1, 12);
    ASSERT_TRUE(h.read("(10I5)", items).ok());
    EXPECT_EQ(count, 12);
    for (int i = 1; i <= 12; ++i) EXPECT_EQ(v[i], i);
    // The unused fields of record 2 are dropped, so the next read gets 99 from record 3.
    EXPECT_EQ(h.record(), 2);
    int next = 0;
    ASSERT_TRUE(h.read("(I5)", {next}).ok());
    EXPECT_EQ(next, 99);
}

TEST(InputFile, CharacterFieldsTakeRightmostOrPad) {
    InputFile f = InputFile::fromText("ABCDEFGH\nXY\n");
    std::string four, six, plain;
    char c = '?';
    // A6 covers A to F, 1X skips G and A1 takes H.
    ASSERT_TRUE(f.read("(A6,1X,A1)", {text(four, 4), c}).ok());
    EXPECT_EQ(four, "CDEF");  // A6 into CHARACTER*4: the rightmost four
    EXPECT_EQ(c, 'H');
    // A field narrower than its variable is padded on the right, so XY fills six places. plain has
    // no length of its own and takes the three blanks of A3.
    ASSERT_TRUE(f.read("(A2,A3)", {text(six, 6), plain}).ok());
    EXPECT_EQ(six, "XY    ");
    EXPECT_EQ(plain, "   ");
}

TEST(InputFile, SeventhColumnOptionsAndLiteralsSkipped) {
    // 6I6 then 7(5X,A1): the option is the sixth column of each 6-column field.
    InputFile f = InputFile::fromText("     1     2     3     4     5    -3     Y     N     Y     N     N     N     Y\n");
    int n[6] = {};
    char opt[7] = {};
    InList items;
    items.add(n, 0, 5).add(opt, 0, 6);
    // The integers fill columns 1 to 36, and 5X then steps to the letter at the end of each
    // following field.
    ASSERT_TRUE(f.read("(6I6,7(5X,A1))", items).ok());
    EXPECT_EQ(n[5], -3);
    // opt has no terminating null, so the length 7 must be given.
    EXPECT_EQ(std::string(opt, 7), "YNYNNNY");
    InputFile g = InputFile::fromText("XXX  42\n");
    int v = 0;
    // On input a literal only skips as many columns as it has characters: XXX passes for 'ABC'
    // without being compared.
    ASSERT_TRUE(g.read("('ABC',I4)", {v}).ok());
    EXPECT_EQ(v, 42);
}

TEST(InputFile, SlashAndEndOfFile) {
    InputFile f = InputFile::fromText("    1\n    2\n", "two.dat");
    int a = 0, b = 0, c = 0;
    // The slash moves to the next record within one read, so both records are gone before the read
    // into c.
    ASSERT_TRUE(f.read("(I5,/,I5)", {a, b}).ok());
    EXPECT_EQ(a + b, 3);
    IoResult r = f.read("(I5)", {c});
    EXPECT_TRUE(r.end());
    EXPECT_NE(r.message.find("two.dat"), std::string::npos);
    EXPECT_THROW(r.orStop(), RunStop);
    // A read that needs a record beyond the last one is end of file too.
    InputFile g = InputFile::fromText("    1\n");
    EXPECT_TRUE(g.read("(I5/I5)", {a, b}).end());
}

// Formatted reads and readLine() share one position in the file. Carriage returns must go before
// the fields are cut, or the A5 field would hold one after A1A.
TEST(InputFile, LinesMixWithFormattedReadsAndDropCR) {
    InputFile f = InputFile::fromText("A1A\r\nin\r\n   17\r\n");
    std::string code, line;
    int n = 0;
    ASSERT_TRUE(f.read("(A5)", {text(code, 5)}).ok());
    EXPECT_EQ(code, "A1A  ");
    ASSERT_TRUE(f.readLine(line).ok());
    EXPECT_EQ(line, "in");
    ASSERT_TRUE(f.read("(I5)", {n}).ok());
    EXPECT_EQ(n, 17);
    EXPECT_TRUE(f.readLine(line).end());
}

TEST(InputFile, TypeMismatchIsAFormatError) {
    InputFile f = InputFile::fromText("  1.5\n");
    float x = 0;
    // An item that does not suit its descriptor is an error in the call, not in the data, so it
    // throws without orStop() and cannot be taken for bad input.
    EXPECT_THROW(f.read("(I5)", {x}), RunStop);
}

TEST(InputFile, MissingFileStopsNamingIt) {
    try {
        InputFile::open("/nonexistent/folder/A1Af02.dat");
        FAIL();
    } catch (const RunStop& e) {
        EXPECT_NE(std::string(e.what()).find("A1Af02.dat"), std::string::npos);
    }
}

TEST(InputFile, BadDataStopsNamingTheFile) {
    auto path = std::filesystem::temp_directory_path() / "yorn_io_bad_data.dat";
    {
        // The temporary stream closes at the end of this statement, so the text is in the file
        // before open() reads it.
        std::ofstream(path) << "    1\n  X  \n";
    }
    InputFile f = InputFile::open(path);
    int a = 0;
    // The first read must succeed, so that the failure falls on record 2 and the number in the
    // message is tested.
    f.read("(I5)", {a}).orStop();
    try {
        f.read("(I5)", {a}).orStop();
        FAIL();
    } catch (const RunStop& e) {
        std::string m = e.what();
        EXPECT_NE(m.find("yorn_io_bad_data.dat"), std::string::npos) << m;
        EXPECT_NE(m.find("record 2"), std::string::npos) << m;
    }
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace yorn
