// The treasure grid generator on the largest shipped digging level, and on a near-full list that runs the piece search
// to its bound before the cell search places it. Each reports its mean time per grid and, as the counter worst_ms, the
// slowest grid over the run.

#include "engine/appfw/AtomicFile.h"
#include "engine/appfw/DataTableComponent.h"
#include "engine/testing/World.h"
#include "game/garden/TreasureGrid.h"
#include "game/tables/VexaGameTables.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>

namespace {

// The shipped row whose grid is largest.
std::shared_ptr<VexaDiggingInfo> LargestShippedRow() {
    std::string text;
    std::string error;
    const auto path = engine::testing::World::SourceDir() / "content/VexaResources/DataTables/Txt/DiggingInfo.txt";
    if (!engine::appfw::ReadWholeFile(path, text, &error))
        throw std::runtime_error(error);
    const auto tables = std::make_shared<engine::appfw::DataTableComponent>();
    const auto table = tables->CreateDataTable<VexaDiggingInfo>();
    if (!table->ParseData(text, {}, &error))
        throw std::runtime_error(error);
    const auto& rows = table->GetAllDataRows();
    return *std::max_element(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        return a->Size() * a->Size() + static_cast<int>(TreasureGrid::CreateRewards(*a).size()) <
               b->Size() * b->Size() + static_cast<int>(TreasureGrid::CreateRewards(*b).size());
    });
}

void Generate(benchmark::State& state, int size, const std::vector<TreasureShape>& shapes) {
    std::mt19937 random(1);
    double worst = 0;
    std::int64_t placed = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const auto grid = TreasureGrid::CreateGrid(size, shapes, random);
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        worst = std::max(worst, took.count());
        placed += grid ? 1 : 0;
        benchmark::DoNotOptimize(grid);
    }
    state.counters["worst_ms"] = worst;
    state.counters["placed"] = static_cast<double>(placed) / static_cast<double>(state.iterations());
}

void BM_LargestShippedRow(benchmark::State& state) {
    engine::testing::World world;
    const auto row = LargestShippedRow();
    state.SetLabel("level " + std::to_string(row->Id()) + ", " + std::to_string(row->Size()) + "x" +
                   std::to_string(row->Size()));
    Generate(state, row->Size(), TreasureGrid::CreateRewards(*row));
}
BENCHMARK(BM_LargestShippedRow)->Unit(benchmark::kMicrosecond);

// Thirty-three 1x3 treasures on 10x10 leave one cell free: the piece search runs to its bound, then the cell search
// places them.
void BM_NearFullGrid(benchmark::State& state) {
    engine::testing::World world;
    Generate(state, 10, std::vector<TreasureShape>(33, {1, 3}));
}
BENCHMARK(BM_NearFullGrid)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
