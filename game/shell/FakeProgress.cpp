/*
 * Builds one tween sequence at start, holds it so that destruction can kill it, and ends it with a
 * callback that finds ProcedureMain through the game entry, not through this object.
 */
#include "game/shell/FakeProgress.h"

#include "engine/appfw/ComponentRegistry.h"
#include "engine/appfw/ProcedureComponent.h"
#include "engine/tween/Shortcuts.h"
#include "framework/core/VexaGameEntryBase.h"
#include "game/shell/ProcedureMain.h"

namespace {

struct SliderStep {
    float Value;
    float Seconds;
};
constexpr SliderStep SliderSteps[] = {{0.3f, 0.5f}, {0.85f, 1.2f}, {1.0f, 0.3f}};

} // namespace

void FakeProgress::RegisterComponentType() {
    engine::appfw::ComponentRegistry::Register<FakeProgress>("FakeProgress");
}

void FakeProgress::AppendSliderSteps(engine::tween::Sequence& sequence, const engine::Ref<engine::Slider>& slider) {
    for (const SliderStep& step : SliderSteps) {
        if (slider)
            sequence.Append(engine::tween::SliderValue(slider, step.Value, step.Seconds));
        else
            sequence.AppendInterval(step.Seconds);
    }
}

void FakeProgress::MarkFakeLoadFinished() {
    const auto& procedures = VexaGameEntryBase::Procedure();
    // With no procedure component or no ProcedureMain the signal is dropped; nothing here repeats
    // it.
    if (const auto main = procedures ? procedures->GetProcedure<ProcedureMain>() : nullptr)
        main->MarkIsFakeLoadFinished();
}

void FakeProgress::Start() {
    auto sequence = engine::tween::Sequence::Create();
    AppendSliderSteps(*sequence, slider);
    sequence->AppendCallback(&FakeProgress::MarkFakeLoadFinished);
    m_Progress = sequence;
}

void FakeProgress::OnDestroy() {
    // m_Progress stays null until Start has built the sequence.
    if (m_Progress)
        m_Progress->Kill();
    m_Progress.reset();
}
