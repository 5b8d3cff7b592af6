#pragma once

#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/ui/UGuiForm.h"

#include <any>
#include <memory>

// The loading form (116): a scripted progress of 2.5 s, after which the main procedure goes on to the first
// screen. The first screen closes it.
class LoadingForm : public UGuiForm {
public:
    static constexpr const char* SliderPath = "SliderNode/Slider";
    static constexpr const char* MaskPath = "Mask";
    static constexpr const char* TipsPath = "SliderNode/Tips";

    LoadingForm() = default;
    LoadingForm(const LoadingForm& other) = default;

    // Makes the form available to templates as "LoadingForm".
    static void RegisterComponentType();

    void OnInit(std::any userData) override;
    // Starts the scripted progress: 0.3 in 0.5 s, 0.85 in 1.2 s, 1 in 0.3 s, then in 0.5 s the bar folds, the mask
    // fades in and the tips fade out; then the main procedure is told.
    void OnOpen(std::any userData) override;
    void OnClose(bool isShutdown, std::any userData) override;

    void VisitReferences(engine::ReferenceVisitor& visit) override;

    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::RectTransform> sliderRect;
    engine::Ref<engine::Image> mask;
    engine::Ref<engine::Text> tips;

private:
    void FakeLoad();

    engine::tween::TweenPtr m_FakeLoad;
};
