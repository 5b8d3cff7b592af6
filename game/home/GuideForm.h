#pragma once

#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "framework/ui/UGuiForm.h"

#include <any>

// The first-play guide (form 107): three pages over the first level. The first page hands over to the second
// through the animator state GuideForm_2, the second to the third at once, and the third closes the guide. Opened
// from the loading screen (user data true) it closes that screen and lifts its mask over one second. Every opening
// marks the guide as seen and flushes the settings store, so a restart does not show it again.
class GuideForm : public UGuiForm {
public:
    static constexpr const char* Page1Path = "Guide_1";
    static constexpr const char* Page2Path = "Guide_2";
    static constexpr const char* Page4Path = "Guide_4";
    static constexpr const char* NextBtnName = "NextBtn";
    static constexpr const char* MaskPath = "Mask";
    static constexpr const char* GuideSetting = "Guide";
    static constexpr const char* FirstPageState = "GuideForm_1";
    static constexpr const char* SecondPageState = "GuideForm_2";
    static constexpr float MaskFadeSeconds = 1.0f;
    // How far the pages slide while the first hands over to the second.
    static constexpr float PageSlide = 160.0f;

    GuideForm() = default;
    GuideForm(const GuideForm& other) = default;

    // Makes the form available to templates as "GuideForm".
    static void RegisterComponentType();

    void OnInit(std::any userData) override;
    void OnOpen(std::any userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void OnClose(bool isShutdown, std::any userData) override;
    // Settled once the mask is gone.
    bool IsOpeningSettled() const override;

    void OnClickNext1();
    void OnClickNext2();
    void OnClickNext4();

    void VisitReferences(engine::ReferenceVisitor& visit) override;

    engine::Ref<engine::GameObject> guide1;
    engine::Ref<engine::GameObject> guide2;
    engine::Ref<engine::GameObject> guide4;
    engine::Ref<engine::Animator> mGuideAnimator;
    engine::Ref<engine::Image> mask;

private:
    // The pages as the animator's state has them: the first page, or the hand-over to the second.
    void ApplyPageState();
    static void TrackStep(const char* step);

    engine::Ref<engine::CanvasGroup> m_Page1Group;
    engine::Ref<engine::CanvasGroup> m_Page2Group;
    float m_Page1X = 0.0f;
    float m_Page2X = 0.0f;
    engine::tween::TweenPtr m_MaskFade;
};
