// Booting the shipped game headless to its main procedure with the tables in their text form and in their binary
// form, against reading the same table files raw from disk.

#include "engine/appfw/AssetReader.h"
#include "engine/appfw/Framework.h"
#include "engine/appfw/ProcedureComponent.h"
#include "engine/appfw/SceneConfig.h"
#include "engine/scene/Scene.h"
#include "framework/core/VexaLoadType.h"
#include "game/shell/GameEntry.h"
#include "game/shell/ProcedurePreload.h"
#include "game/tables/VexaZemDataTableNameList.h"
#include "tests/framework/core/TestGameEntry.h"
#include "tests/game/shell/GameShellTestSupport.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace {

bool InMain() {
    return GameEntry::Procedure()->CurrentProcedureName() == "ProcedureMain";
}

// One boot from a fresh process state to the main procedure; answers the frames it took.
int BootToMain(VexaLoadType tables) {
    engine::testing::World world(WithComponents());
    ResetRegistry();
    engine::Scene::Reset();
    GameEntry::CreateFirstScene(engine::appfw::SceneConfigLoader::LoadFirstScene());
    GameEntry entry;
    entry.Start();
    GameEntry::VexaConfig()->LoadType = tables;
    int frames = 0;
    while (!InMain()) {
        if (++frames > 600)
            throw std::runtime_error("the game did not reach its main procedure");
        world.Step();
    }
    if (!GameEntry::Procedure()->GetProcedure<ProcedurePreload>()->FailedLoads().empty())
        throw std::runtime_error("a load failed during the boot");
    ResetStartedGame();
    ResetRegistry();
    return frames;
}

void BootBench(benchmark::State& state, VexaLoadType tables) {
    int frames = 0;
    for (auto _ : state)
        frames = BootToMain(tables);
    state.counters["frames"] = frames;
}

void BM_BootFromTextTables(benchmark::State& state) {
    BootBench(state, VexaLoadType::Text);
}
void BM_BootFromBinaryTables(benchmark::State& state) {
    BootBench(state, VexaLoadType::Bytes);
}

// The asset name the preload asks for, without a configuration to read the resource root from.
std::string TableAsset(std::string_view name, VexaLoadType tables) {
    return tables == VexaLoadType::Text
               ? "Assets/GameMain/VexaResources/DataTables/Txt/" + std::string(name) + ".txt"
               : "Assets/GameMain/VexaResources/DataTables/Bytes/" + std::string(name) + ".bytes";
}

// Every table file read whole into memory, nothing parsed.
void RawRead(benchmark::State& state, VexaLoadType tables) {
    engine::testing::World world(WithComponents());
    std::size_t bytes = 0;
    for (auto _ : state) {
        bytes = 0;
        for (const std::string_view name : VexaZemDataTableNameList::DataTableNames) {
            const auto path = engine::appfw::AssetReader::ResolvePath(TableAsset(name, tables));
            std::ifstream file(path, std::ios::binary);
            if (!file)
                throw std::runtime_error("no table file at " + path.string());
            const std::string content{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
            bytes += content.size();
            benchmark::DoNotOptimize(content.data());
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
    state.counters["bytes"] = static_cast<double>(bytes);
}

void BM_RawReadOfTextTables(benchmark::State& state) {
    RawRead(state, VexaLoadType::Text);
}
void BM_RawReadOfBinaryTables(benchmark::State& state) {
    RawRead(state, VexaLoadType::Bytes);
}

} // namespace

BENCHMARK(BM_BootFromTextTables)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BootFromBinaryTables)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawReadOfTextTables)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawReadOfBinaryTables)->Unit(benchmark::kMillisecond);
