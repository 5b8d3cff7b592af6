// Instantiating a 200-object template: a form-like tree of panels, each with an image, a text and a button.
#include "engine/appfw/Template.h"
#include "engine/appfw/TemplateReader.h"
#include "engine/scene/Object.h"
#include "engine/testing/World.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using engine::appfw::Json;

Json Widget(int index) {
    return Json{
        {"name", "Item" + std::to_string(index)},
        {"rect", {{"anchoredPosition", {0, -40 * index}}, {"sizeDelta", {300, 36}}}},
        {"components",
         Json::array({Json{{"type", "Image"}, {"properties", {{"color", {1, 1, 1, 1}}}}}, Json{{"type", "Button"}}})},
        {"children", Json::array({Json{
                         {"name", "Label"},
                         {"rect", {{"sizeDelta", {280, 30}}}},
                         {"components", Json::array({Json{{"type", "Text"}, {"properties", {{"text", "Row"}}}}})}}})}};
}

// A root canvas with 99 items of two objects each: 199 objects under the root, 200 in all.
Json FormTemplate() {
    Json children = Json::array();
    for (int i = 0; i < 99; ++i)
        children.push_back(Widget(i));
    return Json{{"name", "BenchForm"},
                {"rect", {{"sizeDelta", {1080, 1920}}}},
                {"components", Json::array({Json{{"type", "Canvas"}}, Json{{"type", "CanvasGroup"}}})},
                {"children", children}};
}

void BM_InstantiateTemplate200(benchmark::State& state) {
    engine::testing::World world;
    const auto form = engine::appfw::TemplateReader::Read(FormTemplate(), "BenchForm");
    for (auto _ : state) {
        auto instance = form->Instantiate();
        benchmark::DoNotOptimize(instance);
        engine::Object::DestroyImmediate(instance);
    }
    state.SetItemsProcessed(state.iterations() * 200);
}
BENCHMARK(BM_InstantiateTemplate200)->Unit(benchmark::kMicrosecond);

} // namespace
