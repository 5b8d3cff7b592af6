#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "framework/ui/PopupForm.h"
#include "framework/ui/UGuiForm.h"

#include <any>

// The level reset popup (form 134), opened by the level screen's reset button. Yes reports the reset and deals the
// level again; no and close leave the level as it is; all three close the popup with its fade. The feedback button
// opens the feedback form over the popup, which stays open.
class LevelResetForm : public PopupForm {
public:
    static constexpr const char* CloseBtnPath = "Bg/CloseBtn";
    static constexpr const char* YesBtnPath = "Bg/YesBtn";
    static constexpr const char* NoBtnPath = "Bg/NoBtn";
    static constexpr const char* FeedbackBtnPath = "Bg/tip2/FeedbackBtn";
    // Alpha of the dimmer while the popup is shown.

    LevelResetForm() = default;
    LevelResetForm(const LevelResetForm& other) = default;

    // Makes the form available to templates as "LevelResetForm".
    static void RegisterComponentType();

    // Finds the dimmer, the panel and the four buttons, and listens to the buttons.
    void OnInit(std::any userData) override;
    // The popup sound, then the panel grows and fades in over the dimming background.
    void OnOpen(std::any userData) override;

    // Close and no.
    void OnCloseBtnClick();
    void OnYesBtnClick();
    void OnFeedbackBtnClick();

    void VisitReferences(engine::ReferenceVisitor& visit) override;

    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::Button> yesBtn;
    engine::Ref<engine::Button> noBtn;
    engine::Ref<engine::Button> feedbackBtn;
};
