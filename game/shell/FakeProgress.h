#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Slider.h"

// Plays the loading form's scripted progress on its slider when it starts (0.3 in 0.5 s, 0.85 in 1.2 s, 1 in
// 0.3 s), then tells the main procedure that the scripted load is over.
class FakeProgress : public engine::Behaviour {
public:
    FakeProgress() = default;
    FakeProgress(const FakeProgress& other) : engine::Behaviour(other), slider(other.slider) {}

    // Makes it available to templates as "FakeProgress".
    static void RegisterComponentType();

    // The three slider steps of the script; without a slider the sequence keeps their timing.
    static void AppendSliderSteps(engine::tween::Sequence& sequence, const engine::Ref<engine::Slider>& slider);
    // ProcedureMain::MarkIsFakeLoadFinished on the procedure component's main procedure.
    static void MarkFakeLoadFinished();

    void VisitReferences(engine::ReferenceVisitor& visit) override { visit("slider", slider); }

    engine::Ref<engine::Slider> slider;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::tween::TweenPtr m_Progress;
};
