/*
 * Times TweenManager::Update while 2,000 tweens are alive, first on plain floats and then on the
 * transforms of scene objects. Each benchmark builds its tweens once, before the timed loop, so
 * that creating them is not measured.
 */
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/testing/World.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/TweenManager.h"

#include <benchmark/benchmark.h>

#include <vector>

using namespace engine;

namespace {

constexpr int TweenCount = 2000;

// One frame of 2,000 float tweens running together.
void BM_FloatTweensOneFrame(benchmark::State& state) {
    engine::testing::World world;
    // Sized once and never grown, since the tweens below keep raw pointers to its elements.
    std::vector<float> values(TweenCount, 0.0f);
    for (int i = 0; i < TweenCount; ++i) {
        float* value = &values[static_cast<std::size_t>(i)];
        // A length of 1e6 seconds at steps of 1/60 takes about 60 million frames to finish, so the
        // number of running tweens stays constant.
        tween::To<float>([value] { return *value; }, [value](float v) { *value = v; }, 1.0f, 1e6f)
            ->SetEase(tween::Ease::InOutCubic);
    }
    for (auto _ : state) {
        tween::TweenManager::Update(1.0f / 60.0f, 1.0f / 60.0f);
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * TweenCount);
}
BENCHMARK(BM_FloatTweensOneFrame);

// One frame of 2,000 linked scale tweens on scene objects.
void BM_ScaleTweensOneFrame(benchmark::State& state) {
    engine::testing::World world;
    std::vector<Ref<GameObject>> objects;
    for (int i = 0; i < TweenCount; ++i) {
        objects.push_back(GameObject::Create("Tweened"));
        tween::Scale(objects.back()->transform(), 2.0f, 1e6f);
    }
    for (auto _ : state)
        tween::TweenManager::Update(1.0f / 60.0f, 1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * TweenCount);
}
BENCHMARK(BM_ScaleTweensOneFrame);

} // namespace
