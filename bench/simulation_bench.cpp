// One network simulation (five passes) of a chain of dams, each with a rural demand and a spill
// to the next. A stochastic run repeats this for every sequence and draft level, so it must stay
// a few milliseconds for a network of this size.

#include <benchmark/benchmark.h>

#include "vorta/model/model.h"
#include "vorta/platform/recording_ui.h"
#include "vorta/simulation/scenario_builder.h"
#include "vorta/simulation/simulation.h"

namespace {

void buildChain(vorta::Model& m, int nodes, int years) {
    vorta::ScenarioBuilder b(m, 1920, 1920 + years - 1);
    for (int n = 1; n <= nodes; ++n) {
        b.node("Node" + std::to_string(n));
        b.dam(n, 100.0, 10.0, 10.0, 0.8);
    }
    for (int n = 1; n <= nodes; ++n) {
        b.channel(2 * n - 1, "RUR", n, 0);
        b.channel(2 * n, "SPL", n, n < nodes ? n + 1 : 0);
    }
    b.build();
    for (int n = 1; n <= nodes; ++n) {
        for (int i = 1; i <= m.MonthCount; ++i) m.NodeNaturalInc(n, i) = 2.0 + (i * 7 + n) % 11;
        b.demand(2 * n - 1, 4.0);
        b.evaporation(n, 120.0);
    }
}

void BM_SimulateChain(benchmark::State& state) {
    vorta::Model m;
    buildChain(m, static_cast<int>(state.range(0)), 70);
    vorta::RecordingUi ui;
    vorta::Simulation sim(m, ui);
    for (auto _ : state) {
        sim.Simulate(1);
        benchmark::DoNotOptimize(m.NodeStorage(1, m.MonthCount));
    }
    state.SetItemsProcessed(state.iterations() * 5 * m.MonthCount * m.NodeCount);
}
BENCHMARK(BM_SimulateChain)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond);

}  // namespace
