// Drawing one frame of a form on the off-screen target (540 x 960, the window's default size): 200 objects (20
// rows of 9 images under a row object, half of them sliced pictures), against the same frame with no graphics.
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/testing/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/video/OffscreenTarget.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

using namespace engine;

// With the anchors and the pivot all at (0, 0), the area's position and size can be passed on
// unchanged.
Ref<RectTransform> Place(const std::string& name, const Ref<Transform>& parent, const Rect& area) {
    Ref<RectTransform> rect = GameObject::Create(name, parent)->AddComponent<RectTransform>();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 0});
    rect->SetPivot({0, 0});
    rect->SetAnchoredPosition(area.position());
    rect->SetSizeDelta(area.size());
    return rect;
}

void BuildForm(bool withGraphics) {
    // A 32 x 32 gradient; the largest channel value is 31 * 8 = 248, which still fits a byte.
    auto texture = std::make_shared<Texture2D>(32, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            texture->SetPixel32(x, y,
                                Color32(static_cast<std::uint8_t>(x * 8), static_cast<std::uint8_t>(y * 8), 200, 255));
    // The border of 8 on each side leaves a 16 x 16 middle for the sliced images.
    const auto sprite = Sprite::Create(texture, {0, 0, 32, 32}, {0.5f, 0.5f}, 100.0f, {8, 8, 8, 8});
    Ref<GameObject> root = GameObject::Create("Form");
    root->AddComponent<RectTransform>();
    root->AddComponent<Canvas>();
    // 20 row objects and 20 * 9 = 180 cells make the 200. The last row starts at 19 * 48 = 912 and
    // ends at 956, and the last cell ends at 6 + 8 * 59 + 54 = 532, so all of them lie within 540
    // x 960.
    for (int row = 0; row < 20; ++row) {
        Ref<RectTransform> line = Place("Row" + std::to_string(row), root->transform(), {0, row * 48.0f, 540, 44});
        for (int column = 0; column < 9; ++column) {
            Ref<RectTransform> cell = Place("Cell" + std::to_string(column), line, {6 + column * 59.0f, 0, 54, 44});
            // The cell objects exist in both variants, so the difference between the two results
            // is the cost of the images.
            if (!withGraphics)
                continue;
            Ref<Image> image = cell->gameObject()->AddComponent<Image>();
            image->SetColor({1, 1, 1, 0.9f});
            // A checkerboard: 5 cells in even rows and 4 in odd ones, 90 of the 180. The others
            // stay images without a sprite.
            if ((row + column) % 2 == 0) {
                image->SetSprite(sprite);
                image->SetType(Image::Type::Sliced);
            }
        }
    }
}

void DrawForm(benchmark::State& state, bool withGraphics) {
    engine::testing::World world;
    Scene::Reset();
    video::OffscreenTarget target(540, 960);
    BuildForm(withGraphics);
    // One frame before the loop keeps the work of a first draw out of the timing.
    target.DrawFrame();
    for (auto _ : state) {
        const video::DrawStats stats = target.DrawFrame();
        benchmark::DoNotOptimize(stats);
    }
    // Clears the form so that the next benchmark does not start with its objects.
    Scene::Reset();
}

void BM_DrawFormOf200Objects(benchmark::State& state) {
    DrawForm(state, true);
}
BENCHMARK(BM_DrawFormOf200Objects)->Unit(benchmark::kMicrosecond);

void BM_DrawSameFrameWithoutGraphics(benchmark::State& state) {
    DrawForm(state, false);
}
BENCHMARK(BM_DrawSameFrameWithoutGraphics)->Unit(benchmark::kMicrosecond);

} // namespace
