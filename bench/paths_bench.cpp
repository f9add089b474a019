/*
 * Times toHost on a drive path, with the drive map passed in so the environment is not read.
 */
#include <benchmark/benchmark.h>

#include "common/paths.h"

static void BM_toHost(benchmark::State& state) {
    common::DriveMap drives;
    drives.set('c', "/nonexistent-drive");
    for (auto _ : state) benchmark::DoNotOptimize(common::toHost("c:\\vorta\\data\\P1\\Input\\Base", drives));
}
BENCHMARK(BM_toHost);
