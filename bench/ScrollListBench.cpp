/*
 * Times how a list of 10,000 rows refills its cells when the view jumps by a whole screen. The
 * benchmark builds a world, a scroll view and a template cell, then hands the list its template
 * and callback before setting the row count. One world step follows the setup. After that each
 * iteration only moves the content and raises the scroll event, while the callback counts the rows
 * it is asked to fill.
 */
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/testing/World.h"
#include "engine/ui/ScrollRect.h"
#include "framework/ui/VexaScrollList.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace {

constexpr int ItemCount = 10000;
constexpr float ViewHeight = 800.0f;

// The index starts at -1, which no row uses, until the fill callback sets it.
class BenchCell : public UICell {
public:
    int Idx() const override { return idx; }
    void SetIdx(int value) override { idx = value; }
    int idx = -1;
};

// Both anchors sit at the parent's top left corner, and because they coincide the size delta is
// the rectangle's actual size.
Ref<RectTransform> MakeRect(const std::string& name, const Ref<Transform>& parent, Vector2 size) {
    Ref<GameObject> object = GameObject::Create(name, parent);
    Ref<RectTransform> rect = object->AddComponent<RectTransform>();
    rect->SetAnchorMin({0, 1});
    rect->SetAnchorMax({0, 1});
    rect->SetPivot({0, 1});
    rect->SetSizeDelta(size);
    return rect;
}

// A 400 x 800 window onto a one-column list of 100-high rows; each iteration scrolls one screen down (back to the
// top at the end) and lets the list refill the rows that came into view.
void BM_ScrollTenThousandItemsByOneScreen(benchmark::State& state) {
    Scene::Reset();
    {
        engine::testing::World world;
        Ref<RectTransform> root = MakeRect("Root", nullptr, {400, ViewHeight});
        Ref<ScrollRect> view = root->gameObject()->AddComponent<ScrollRect>();
        Ref<RectTransform> content = MakeRect("Content", root, {400, ViewHeight});
        view->SetContent(content);
        view->SetMovementType(ScrollRect::MovementType::Unrestricted);
        Ref<RectTransform> templ = MakeRect("Cell", root, {400, 100});
        templ->gameObject()->AddComponent<BenchCell>();
        Ref<VexaScrollList> list = root->gameObject()->AddComponent<VexaScrollList>();
        list->item = templ;
        long filled = 0;
        list->onCellForRowAtIndexPath = [&filled](int index, const Ref<RectTransform>&, const Ref<UICell>& cell) {
            cell->SetIdx(index);
            ++filled;
        };
        list->SetChildCount(ItemCount);
        world.Step(1.0f / 60.0f);
        // Rows filled during setup are dropped from the count, so the average covers the scrolls
        // alone.
        filled = 0;

        const float bottom = list->ContentSize().y - ViewHeight;
        float y = 0.0f;
        for (auto _ : state) {
            // With rows 100 high and no gaps, bottom is 1,000,000 - 800 = 999,200. That offset is
            // still visited, and the next step returns to 0.
            y = y + ViewHeight > bottom ? 0.0f : y + ViewHeight;
            list->SetCutContentPosition({0.0f, y});
            view->onValueChanged().Invoke(view->normalizedPosition());
        }
        benchmark::DoNotOptimize(filled);
        state.counters["rows filled per scroll"] =
            static_cast<double>(filled) / static_cast<double>(std::max<std::int64_t>(state.iterations(), 1));
    }
    // The inner block has ended by now, so the world and the local references are gone before the
    // scene is reset.
    Scene::Reset();
}
BENCHMARK(BM_ScrollTenThousandItemsByOneScreen);

} // namespace
