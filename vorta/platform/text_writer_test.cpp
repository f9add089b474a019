/*
 * Writes files through TextWriter and compares their bytes, both after close() and after leaving
 * the scope. The inner blocks matter: the destructor must run before the file is read back.
 */
#include "vorta/platform/text_writer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "vorta/platform/test_files.h"
#include "vorta/platform/test_folder.h"
#include "vorta/platform/text_reader.h"

namespace vorta {
namespace {

using testing::readText;

class TextWriterTest : public ::testing::Test {
protected:
    TestFolder folder{"text_writer"};
    std::filesystem::path dir = folder.path();
};

TEST_F(TextWriterTest, WritesFieldsWithLf) {
    auto file = dir / "out.txt";
    {
        TextWriter w(file);
        // 10000.000 has 9 characters for a width of 8, so it is written whole and touches the 1.50
        // before it.
        w.write("    ").writeInt(1920, 4).writeReal(1.5, 8, 2).writeReal(10000.0, 8, 3).writeLn();
        // The default width of 23 leaves one blank before the 22 characters of the number.
        w.writeLn("Dam A").write("x", 3).writeRealSci(100.0).writeLn();
        w.close();
    }
    EXPECT_EQ(readText(file), "    1920    1.5010000.000\nDam A\n  x 1.00000000000000E+0002\n");
    // What was written reads back.
    TextReader r(file);
    EXPECT_EQ(r.readInt(), 1920);
    // readInt stops right behind 1920, so these 8 characters are the whole field with its leading
    // blanks.
    EXPECT_EQ(r.readString(8), "    1.50");
    r.readLn();
    EXPECT_EQ(r.readLine(), "Dam A");
}

TEST_F(TextWriterTest, FailedWriterKeepsOldFile) {
    auto file = dir / "input.txt";
    std::ofstream(file) << "old\n";
    try {
        TextWriter w(file);
        w.writeLn("half");
        // Unwinding destroys `w`, whose destructor then discards "half".
        throw std::runtime_error("section failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(readText(file), "old\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1);  // no temporary left
    {
        TextWriter w(file);
        w.writeLn("new");
    }  // a normal scope end closes
    EXPECT_EQ(readText(file), "new\n");
}

TEST_F(TextWriterTest, AppendAndLargeOutput) {
    auto file = dir / "big.out";
    {
        TextWriter w(file);
        // 7 bytes a line make 140000, more than two full buffers, so flushes happen midway.
        for (int i = 0; i < 20000; ++i) w.writeInt(i, 6).writeLn();
    }
    {
        TextWriter w(file, TextWriter::Mode::Append);
        w.writeLn("end");
    }
    std::string all = readText(file);
    EXPECT_EQ(all.size(), 20000u * 7 + 4);
    // The last 7-byte line and the 4 bytes of "end" with its LF.
    EXPECT_EQ(all.substr(all.size() - 11), " 19999\nend\n");
    EXPECT_THROW(TextWriter(dir / "no" / "such" / "folder.txt"), IoError);
}

}  // namespace
}  // namespace vorta
