// The layer against gfortran 12: testdata/io/gfortran_golden.txt is the output of
// tools/gfortran_golden/golden.f90, one write or read a line, compared here line by line.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <sstream>
#include <vector>

#include "yorn/io/input_file.h"
#include "yorn/io/output_file.h"

namespace yorn {
namespace {

std::vector<std::string> fields(const std::string& line) {
    std::vector<std::string> f;
    std::size_t start = 0;
    for (std::size_t i = 0; i < line.size(); ++i)
        if (line[i] == '|') {
            f.push_back(line.substr(start, i - start));
            start = i + 1;
        }
    return f;
}

float floatOf(const std::string& hex) {
    auto bits = static_cast<std::uint32_t>(std::stoul(hex, nullptr, 16));
    float x;
    std::memcpy(&x, &bits, 4);
    return x;
}

double doubleOf(const std::string& hex) {
    auto bits = static_cast<std::uint64_t>(std::stoull(hex, nullptr, 16));
    double x;
    std::memcpy(&x, &bits, 8);
    return x;
}

std::string hexOf(float x) {
    std::uint32_t b;
    std::memcpy(&b, &x, 4);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%08X", b);
    return buf;
}

std::string hexOf(double x) {
    std::uint64_t b;
    std::memcpy(&b, &x, 8);
    char buf[24];
    std::snprintf(buf, sizeof buf, "%016llX", static_cast<unsigned long long>(b));
    return buf;
}

std::string written(const std::string& fmt, const OutList& items) {
    std::string r = fmt == "*" ? listRecord(items) : formatRecords(Format::parse(fmt), items, "golden");
    r.pop_back();
    return r;
}

// The multi-item list-directed records of the program.
OutList listCase(const std::string& id) {
    if (id == "1") return {1.0f, 2, "ab", 1.0e10f};
    if (id == "2") return {"hello", "world", 0.1};
    if (id == "3") return {3, -4, "x", 2.5f, -0.0f};
    OutList longLine;
    for (int i = 0; i < 12; ++i) longLine.add(1.5f);
    return longLine.add("text").add(12345);
}

std::string readResult(char kind, const std::string& fmt, const std::string& field) {
    InputFile f = InputFile::fromText(field + "\n");
    IoResult r;
    std::string out;
    if (kind == 'I') {
        int v = 0;
        r = fmt == "*" ? f.readList({v}) : f.read(fmt, {v});
        out = std::to_string(v);
    } else if (kind == 'R') {
        float v = 0;
        r = fmt == "*" ? f.readList({v}) : f.read(fmt, {v});
        out = hexOf(v);
    } else {
        double v = 0;
        r = fmt == "*" ? f.readList({v}) : f.read(fmt, {v});
        out = hexOf(v);
    }
    return r.ok() ? out : "ERR";
}

TEST(GfortranGolden, EveryRowMatches) {
    std::ifstream in(TESTDATA_DIR "/io/gfortran_golden.txt");
    ASSERT_TRUE(in) << "missing golden table";
    std::string line;
    int rows = 0;
    while (std::getline(in, line)) {
        auto f = fields(line);
        ASSERT_EQ(f.size(), 5u) << line;
        const std::string& fmt = f[2];
        char kind = f[1][0];
        ++rows;
        if (f[0] == "W") {
            OutList items;
            switch (kind) {
                case 'R': items.add(floatOf(f[3])); break;
                case 'D': items.add(doubleOf(f[3])); break;
                case 'I': items.add(std::stoi(f[3])); break;
                case 'A': items.add(f[3]); break;
                default: items = listCase(f[3]); break;
            }
            EXPECT_EQ(written(fmt, items), f[4]) << line;
        } else {
            std::string expected = f[4];
            // A lone decimal point is no number: bad data here, where gfortran reads 0.
            if (f[3] == "   .   ") expected = "ERR";
            EXPECT_EQ(readResult(kind, fmt, f[3]), expected) << line;
        }
    }
    EXPECT_GT(rows, 900);
}

}  // namespace
}  // namespace yorn
