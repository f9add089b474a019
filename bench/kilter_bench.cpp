// The out-of-kilter solver on engine-shaped month networks against LEMON's network simplex.
// Targets: a warm solve no slower than 2 x the simplex from scratch, a cold one within 5 x,
// no allocation in a solve.

#include "yorn/engine/out_of_kilter.h"
#include "yorn/engine/out_of_kilter_networks.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <new>
#include <string>

namespace {
// Atomic because operator new may be called from whatever thread the benchmark library runs, not
// just the one being timed.
std::atomic<long long> allocations{0};
}

// Counting replacements of the global allocation functions; malloc and free underneath.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t n) {
    // Counted before malloc runs, so a request that then fails is in the count too.
    ++allocations;
    // malloc(0) may return null, which would look like running out of memory here; asking for one
    // byte gives a real pointer.
    if (void* p = std::malloc(n == 0 ? 1 : n)) return p;
    throw std::bad_alloc();
}
// Forwards to the scalar form, so an array allocation is counted once, not twice.
void* operator new[](std::size_t n) { return operator new(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace yorn;

// About 300, 1000 and 3000 arcs.
const int kNodes[] = {48, 160, 480};

// The second argument depends on the node count alone (48 gives 1282), so all three benchmarks ask
// for the same pair of networks at a given size.
networks::EngineMonths months(int nodes) { return networks::engineNetwork(nodes, 1234u + nodes); }

// Laid out once, before the timed loop. The same net and work then pass through every solve, which
// lets a warm solve start from the result of the previous one.
struct Solve {
    Com02 net;
    Com22 work;
    explicit Solve(const networks::Network& n) { networks::layout(n, net, work); }
};

void checkAgainstSimplex(const Com02& net, const networks::Network& n, const char* what) {
    const auto best = networks::Simplex(n).run();
    // The totals are compared without a tolerance. Aborting keeps a wrong answer from being
    // reported with a good time.
    if (net.solved != 1 || !best || networks::totalCost(net) != static_cast<double>(*best)) {
        std::fprintf(stderr, "%s: kilter and the simplex disagree\n", what);
        std::abort();
    }
}

void KilterCold(benchmark::State& state) {
    const auto m = months(static_cast<int>(state.range(0)));
    Solve s(m.first);
    long long calls = 0, allocated = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Wipes the previous answer while the clock is stopped; without it, every iteration after
        // the first would be a warm solve.
        networks::clearFlowsAndPrices(s.net);
        state.ResumeTiming();
        // Read after the clock resumes, so that allocations made by the paused preparation stay
        // out of the count.
        const long long before = allocations;
        kilter(s.net, s.work);
        allocated += allocations - before;
        ++calls;
    }
    checkAgainstSimplex(s.net, m.first, "cold");
    state.counters["arcs"] = s.net.arcCount;
    state.counters["allocs/solve"] = double(allocated) / double(calls);
}

void KilterWarm(benchmark::State& state) {
    const auto m = months(static_cast<int>(state.range(0)));
    Solve s(m.first);
    // Untimed first solve, which gives the first timed iteration a finished answer to start from.
    kilter(s.net, s.work);
    long long calls = 0, allocated = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Alternates the two months: call 0 solves the second, call 1 the first, and so on, so
        // that the bounds are switched before each timed solve.
        networks::setBounds(calls % 2 == 0 ? m.second : m.first, s.net);
        state.ResumeTiming();
        const long long before = allocations;
        kilter(s.net, s.work);
        allocated += allocations - before;
        ++calls;
    }
    // calls has already moved past the last solve, so the parity is the reverse of the one in the
    // loop: after one call it is 1 and the second month is the one solved.
    checkAgainstSimplex(s.net, calls % 2 == 1 ? m.second : m.first, "warm");
    state.counters["arcs"] = s.net.arcCount;
    state.counters["allocs/solve"] = double(allocated) / double(calls);
}

void SimplexCold(benchmark::State& state) {
    const auto m = months(static_cast<int>(state.range(0)));
    networks::Simplex simplex(m.first);
    for (auto _ : state) benchmark::DoNotOptimize(simplex.run());
}

void sizes(benchmark::internal::Benchmark* b) {
    for (int n : kNodes) b->Arg(n);
}

BENCHMARK(KilterCold)->Apply(sizes);
BENCHMARK(KilterWarm)->Apply(sizes);
BENCHMARK(SimplexCold)->Apply(sizes);

// Keeps the time per solve of every run for the ratios printed at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const auto& r : runs) {
            // Keyed by the full run name, such as KilterWarm/48; a later run of the same name
            // replaces the earlier one.
            times[r.benchmark_name()] = r.GetAdjustedRealTime();
            if (auto c = r.counters.find("allocs/solve"); c != r.counters.end())
                allocs[r.benchmark_name()] = c->second.value;
        }
    }
    std::map<std::string, double> times, allocs;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n%8s %14s %14s %14s %14s\n", "nodes", "warm/simplex", "cold/simplex", "allocs warm",
                "allocs cold");
    for (int n : kNodes) {
        char simplex[40], warm[40], cold[40];
        std::snprintf(simplex, sizeof simplex, "SimplexCold/%d", n);
        std::snprintf(warm, sizeof warm, "KilterWarm/%d", n);
        std::snprintf(cold, sizeof cold, "KilterCold/%d", n);
        // A benchmark filter on the command line can leave one of the three out. The row is then
        // dropped, since operator[] would insert a zero and the ratio would be meaningless.
        if (!reporter.times.count(simplex) || !reporter.times.count(warm) || !reporter.times.count(cold)) continue;
        const double base = reporter.times[simplex];
        std::printf("%8d %14.2f %14.2f %14.1f %14.1f\n", n, reporter.times[warm] / base, reporter.times[cold] / base,
                    reporter.allocs[warm], reporter.allocs[cold]);
    }
    benchmark::Shutdown();
    return 0;
}
