#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "framework/ui/PopupForm.h"
#include "framework/ui/UGuiForm.h"

#include <any>
#include <vector>

// The rating popup (form 132): five stars and OK, which stays inert until a star is chosen. Five stars open the
// store's review page and four end the requests; one to three count the request as shown and open the feedback
// form. Each answer thanks the player; skip and close count the request as shown. All of them close the popup with
// its fade.
class RatingForm : public PopupForm {
public:
    static constexpr const char* StarsPath = "Bg/Stars";
    static constexpr const char* SkipBtnPath = "Bg/SkipBtn";
    static constexpr const char* CloseBtnPath = "Bg/CloseBtn";
    static constexpr const char* OKBtnPath = "Bg/OKBtn";
    static constexpr const char* OKOffSprite = "Common/Sprites/ui_Common_btn_4";
    static constexpr const char* OKOnSprite = "Common/Sprites/ui_Common_btn_1";
    static constexpr const char* ThanksKey = "ThanksForFeedback";
    static constexpr int StarCount = 5;

    RatingForm() = default;
    RatingForm(const RatingForm& other) = default;

    // Makes the form available to templates as "RatingForm".
    static void RegisterComponentType();

    // Finds the five stars with their lit images and the three buttons, and listens to them.
    void OnInit(std::any userData) override;
    // The popup sound and the fade in; no star lit and OK inert.
    void OnOpen(std::any userData) override;

    // Star index 0 to 4: lights the stars up to it and enables OK.
    void OnSelect(int index);
    // Skip and close.
    void OnSkipBtnClick();
    void OnOKBtnClick();

    // 0 for none, else 1 to 5.
    int CurrentStar() const { return currentStar; }
    void VisitReferences(engine::ReferenceVisitor& visit) override;

    // The star buttons in order and the lit image of each.
    std::vector<engine::Ref<engine::Button>> starBtns;
    std::vector<engine::Ref<engine::GameObject>> litStars;
    engine::Ref<engine::Button> skipBtn;
    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::Button> okBtn;
    int currentStar = 0;

private:
    void SetOKEnabled(bool enabled);
};
