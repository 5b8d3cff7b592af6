// Opening and closing a form 1,000 times: the first opening loads and instantiates the template, every later one
// reuses the closed instance.
#include "engine/appfw/ComponentRegistry.h"
#include "engine/appfw/Framework.h"
#include "engine/appfw/FrameworkComponents.h"
#include "engine/appfw/UIComponent.h"
#include "engine/appfw/UIFormLogic.h"
#include "engine/base/Application.h"
#include "engine/testing/World.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

namespace {

using namespace engine::appfw;

// Needs no behaviour of its own; it gives the template's "BenchForm" component a type to be
// registered under.
class BenchForm : public UIFormLogic {};

void BM_OpenAndCloseForm1000(benchmark::State& state) {
    engine::testing::World world;
    const auto content = world.DataPath() / "content";
    std::filesystem::create_directories(content / "UI");
    // The temporary stream closes at the end of the statement, so the template is complete on disk
    // before a form asks for it.
    std::ofstream(content / "UI" / "Bench.template")
        << R"({"name": "Bench", "rect": {}, "components": [{"type": "Canvas"}, {"type": "BenchForm"}]})";
    engine::Application::SetContentRoot(content.string());
    CreateFrameworkComponents();
    ComponentRegistry::Register<BenchForm>("BenchForm");
    auto ui = Framework::Get<UIComponent>();
    // The group has to be there before the loop, which opens each form in "First".
    ui->AddUIGroup("First", 1);

    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) {
            const int serialId = ui->OpenUIForm("Assets/GameMain/UI/Bench.template", "First", 0, false, {});
            // Stepping the world is what lets a pending load move on, so its frames are part of
            // the measured time.
            while (ui->IsLoadingUIForm(serialId))
                world.Step();
            // A load that failed is no longer loading either, so the end of the wait alone does
            // not prove that the form opened.
            if (!ui->HasUIForm(serialId)) {
                state.SkipWithError("the form did not open");
                return;
            }
            ui->CloseUIForm(serialId, {});
        }
    }
    // One item is one opening with its closing, 1000 to an iteration.
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_OpenAndCloseForm1000)->Unit(benchmark::kMillisecond);

} // namespace
