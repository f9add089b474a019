// Number texts of the result files: a stochastic run writes millions of x:w:d fields.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "vorta/platform/pascal_format.h"
#include "vorta/platform/text_writer.h"

namespace {

void formatRealField(benchmark::State& state) {
    double x = 0.0;
    for (auto _ : state) {
        // Changes the number each time round. After about 81,000 iterations it passes 100000.00,
        // which no longer fits in 8 characters.
        x += 1.2345678;
        benchmark::DoNotOptimize(vorta::formatReal(x, 8, 2));
    }
}
BENCHMARK(formatRealField);

void writeSeriesFile(benchmark::State& state) {
    auto file = std::filesystem::temp_directory_path() / "vorta_bench_series.out";
    for (auto _ : state) {
        vorta::TextWriter w(file);
        // One iteration is a whole file, opening and closing included: 100 lines with a year and
        // 12 reals each, 1200 reals in all.
        for (int year = 0; year < 100; ++year) {
            w.write("    ").writeInt(1920 + year, 4);
            for (int m = 1; m <= 12; ++m) w.writeReal(year * 1.37 + m * 0.011, 8, 2);
            w.writeLn();
        }
        w.close();
    }
    std::filesystem::remove(file);
}
BENCHMARK(writeSeriesFile);

}  // namespace
