// Saving the level in progress through the save manager and the file settings store, against a raw atomic write
// of the same file bytes: what the record, the store's serialisation and the manager add to the disk write.

#include "engine/appfw/AtomicFile.h"
#include "engine/appfw/Framework.h"
#include "engine/appfw/SettingComponent.h"
#include "engine/base/ProcessState.h"
#include "engine/testing/World.h"
#include "framework/core/DefaultSettingHelper.h"
#include "framework/core/VexaGameEntryBase.h"
#include "game/puzzle/GamePlayManager.h"
#include "game/puzzle/LevelManager.h"
#include "game/puzzle/LevelSnapshot.h"
#include "game/state/SaveManager.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

WordDataPtr Word(int i) {
    auto word = std::make_shared<WordData>("Parent" + std::to_string(i / 4), static_cast<WordType>(i % 3),
                                           "Word number " + std::to_string(i), i % 6, engine::Color::white(),
                                           std::nullopt, i % 7 == 0, i % 11 == 0, false, false);
    if (i % 3 == 1)
        word->IconPath = "Assets/GameMain/Textures/Middle/" + std::to_string(i);
    return word;
}

// A level halfway through: 30 relationships, 40 words waiting in the queues, hint and collect lists.
void PlayLevel() {
    LevelManager::SetCurLevel(57);
    LevelManager::SetCurMergeNum(9);
    for (int i = 0; i < 24; ++i)
        LevelManager::Level2WordCache().push_back(Word(i));
    for (int i = 24; i < 40; ++i)
        LevelManager::Level3WordCache().push_back(Word(i));
    for (int i = 0; i < 30; ++i) {
        const std::string base = "R" + std::to_string(i) + " ";
        LevelManager::RelationshipDatas().emplace_back(
            "Composite " + std::to_string(i), std::vector<std::string>{base + "a", base + "b", base + "c", base + "d"});
    }
    GamePlayManager::CanMergeGroups() = {"Composite 1", "Composite 4"};
    GamePlayManager::CanMergeWords() = {"Word number 3", "Word number 8", "Word number 9", "Word number 12"};
    GamePlayManager::CollectWords() = {"Word number 0", "Word number 7"};
}

class LevelSaveFixture : public benchmark::Fixture {
public:
    void SetUp(const benchmark::State&) override {
        world = std::make_unique<engine::testing::World>(engine::testing::WorldOptions{.CreateComponents = true});
        engine::ResetProcessState();
        settings = engine::appfw::Framework::Get<engine::appfw::SettingComponent>();
        settings->SetSettingHelper(std::make_shared<DefaultSettingHelper>());
        settings->Load();
        VexaGameEntryBase::SetSetting(settings);
        PlayLevel();
        SaveLevelInPlay();
    }
    void TearDown(const benchmark::State&) override {
        LevelManager::Level2WordCache().clear();
        LevelManager::Level3WordCache().clear();
        LevelManager::RelationshipDatas().clear();
        VexaGameEntryBase::SetSetting(nullptr);
        engine::ResetProcessState();
        settings.reset();
        world.reset();
    }

    std::unique_ptr<engine::testing::World> world;
    std::shared_ptr<engine::appfw::SettingComponent> settings;
};

// The save the level screen makes after each change of the board: refresh, write the record, save the store.
BENCHMARK_F(LevelSaveFixture, SaveLevelData)(benchmark::State& state) {
    auto& save = *SaveManager::Instance();
    for (auto _ : state)
        SaveLevelInPlay();
    state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(DefaultSettingHelper::FilePath()));
}

// The same bytes written to a sibling file with the store's atomic write alone.
BENCHMARK_F(LevelSaveFixture, AtomicWriteOfTheSameBytes)(benchmark::State& state) {
    std::string bytes;
    if (!engine::appfw::ReadWholeFile(DefaultSettingHelper::FilePath(), bytes)) {
        state.SkipWithError("no settings file");
        return;
    }
    const std::filesystem::path copy = DefaultSettingHelper::FilePath() + ".copy";
    for (auto _ : state) {
        if (!engine::appfw::WriteFileAtomically(copy, bytes))
            state.SkipWithError("write failed");
    }
    state.counters["file_bytes"] = static_cast<double>(bytes.size());
}

} // namespace
