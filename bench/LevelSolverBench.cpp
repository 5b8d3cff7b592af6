// Levels played to their end per second by the level solver, headless at unlimited speed: generated English levels
// through the real rules on the headless board, the frame loop stepped as fast as it runs.

#include "engine/appfw/Language.h"
#include "tools/LevelSolver.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>

namespace {

LevelSolver::Session& SharedSession() {
    static auto session = [] {
        auto made = std::make_unique<LevelSolver::Session>(7);
        made->UseLanguage(engine::appfw::Language::English);
        return made;
    }();
    return *session;
}

void BM_SolverLevels(benchmark::State& state) {
    auto& session = SharedSession();
    int level = 63;
    for (auto _ : state) {
        if (session.PlayLevel(level++).Result != LevelSolver::Outcome::Completed)
            throw std::runtime_error("a level did not complete");
    }
    state.counters["levels_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

} // namespace

BENCHMARK(BM_SolverLevels)->Unit(benchmark::kMillisecond)->MinTime(2.0);
