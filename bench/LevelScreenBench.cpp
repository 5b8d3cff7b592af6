// One frame of the game (its logic step, and the step with the off-screen drawing) with the level screen open,
// idle and during merge waves, against a frame of an empty scene. draw:1 draws as the window does, leaving a frame
// the same as the last one as it is; draw:2 draws every frame in full, as if something always changed.

#include "engine/appfw/SceneConfig.h"
#include "engine/scene/Scene.h"
#include "engine/testing/World.h"
#include "engine/video/FontSystem.h"
#include "engine/video/FontSystemMetrics.h"
#include "engine/video/OffscreenTarget.h"
#include "framework/ui/UIExtension.h"
#include "framework/ui/UIFormId.h"
#include "game/puzzle/GamePlayForm.h"
#include "game/puzzle/GamePlayManager.h"
#include "game/puzzle/LevelManager.h"
#include "game/puzzle/TouchManager.h"
#include "game/shell/GameEntry.h"
#include "tests/framework/core/TestGameEntry.h"
#include "tests/game/shell/GameShellTestSupport.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr float Frame = 1.0f / 60.0f;
constexpr int Width = 540;
constexpr int Height = 960;

struct Screen {
    Screen() : target(Width, Height) {
        target.drawer().SetFonts(fonts);
        engine::SetFontMetrics(std::make_shared<engine::video::FontSystemMetrics>(fonts));
    }
    ~Screen() { engine::ResetFontMetrics(); }

    std::shared_ptr<engine::video::FontSystem> fonts = std::make_shared<engine::video::FontSystem>();
    engine::video::OffscreenTarget target;
};

engine::Ref<GamePlayForm> Form() {
    return UIExtension::GetUIForm(GameEntry::UI(), UIFormId::GamePlayForm).As<GamePlayForm>();
}

bool Playable() {
    const engine::Ref<GamePlayForm> form = Form();
    return form && TouchManager::CanBeInteracted() && GamePlayManager::MixMergeNum() == 0 &&
           !LevelManager::HaveCompleted();
}

// The shipped game booted to its first level, kept for every benchmark that needs it.
class BootedGame {
public:
    BootedGame() : world(WithComponents()) {
        ResetRegistry();
        engine::Scene::Reset();
        screen = std::make_unique<Screen>();
        GameEntry::CreateFirstScene(engine::appfw::SceneConfigLoader::LoadFirstScene());
        entry.Start();
        if (!RunUntil(Playable, 30.0f))
            throw std::runtime_error("the level screen did not open");
        // Level 1's finger guide plays until the first merge; without it the board at rest is still.
        Form()->HideFingerGuide();
        RunUntil([] { return false; }, 1.0f);
    }

    void Frame(int draw) {
        world.Step(::Frame);
        if (draw == 2)
            screen->target.drawer().Invalidate();
        if (draw != 0)
            screen->target.DrawFrame();
    }
    bool RunUntil(bool (*predicate)(), float seconds) {
        for (float t = 0.0f; t < seconds; t += ::Frame) {
            if (predicate())
                return true;
            Frame(0);
        }
        return predicate();
    }

    // Gathers the four words of one parent into a row and starts its merge; false when no parent has all four on
    // the board.
    static bool StartMerge() {
        const auto& tiles = Form()->WordItems();
        std::map<std::string, std::vector<WordItemPtr>> groups;
        for (const auto& tile : tiles) {
            if (tile->wordData && tile->wordData->ParentKey && !tile->HaveMerged && !tile->IsInterlocked)
                groups[*tile->wordData->ParentKey].push_back(tile);
        }
        for (const auto& [parent, members] : groups) {
            if (members.size() < 4)
                continue;
            const int row = members.front()->ID / 4;
            for (int column = 0; column < 4; ++column) {
                const WordItemPtr& place = tiles[row * 4 + column];
                const WordItemPtr& member = members[column];
                if (place == member)
                    continue;
                const WordDataPtr word = place->wordData;
                place->SetData(member->wordData);
                member->SetData(word);
            }
            GamePlayManager::HandleRowSameGroup(row * 4, [] { return true; });
            return true;
        }
        return false;
    }

    // Starts the next merge once the last one has settled; the level is dealt again before its last merge, so that
    // it never completes.
    void KeepMerging() {
        if (!Playable())
            return;
        if (LevelManager::CurMergeNum() + 1 >= LevelManager::MergeCount() || !StartMerge()) {
            GamePlayManager::ResetLevel();
            if (!RunUntil(Playable, 10.0f) || !StartMerge())
                throw std::runtime_error("no merge could be started");
        }
    }

    engine::testing::World world;
    std::unique_ptr<Screen> screen;
    GameEntry entry;
};

BootedGame& Game() {
    static BootedGame game;
    return game;
}

void BM_EmptyFrame(benchmark::State& state) {
    const int draw = static_cast<int>(state.range(0));
    engine::testing::World world;
    engine::Scene::Reset();
    Screen screen;
    for (auto _ : state) {
        world.Step(Frame);
        if (draw == 2)
            screen.target.drawer().Invalidate();
        if (draw != 0)
            screen.target.DrawFrame();
    }
}
BENCHMARK(BM_EmptyFrame)->ArgName("draw")->Arg(0)->Arg(1)->Arg(2);

// The board at rest after its reveal: nothing moves, so after the first frame nothing is drawn again (draw:1).
void BM_LevelScreenIdleFrame(benchmark::State& state) {
    const int draw = static_cast<int>(state.range(0));
    BootedGame& game = Game();
    for (auto _ : state)
        game.Frame(draw);
    state.counters["drawn"] = static_cast<double>(game.screen->target.drawer().framesDrawn());
}
BENCHMARK(BM_LevelScreenIdleFrame)->ArgName("draw")->Arg(0)->Arg(1)->Arg(2);

// Every frame of a run of merges: the collapse or the banner, the refill and the chain merges they start.
void BM_LevelScreenMergeWaveFrame(benchmark::State& state) {
    const int draw = static_cast<int>(state.range(0));
    BootedGame& game = Game();
    for (auto _ : state) {
        state.PauseTiming();
        game.KeepMerging();
        state.ResumeTiming();
        game.Frame(draw);
    }
}
BENCHMARK(BM_LevelScreenMergeWaveFrame)->ArgName("draw")->Arg(0)->Arg(1);

} // namespace
