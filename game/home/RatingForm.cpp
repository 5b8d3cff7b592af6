/*
 * Takes a star choice and turns it into a record for RatingManager and the next form to open.
 * OnInit finds the widgets and attaches the listeners, OnOpen clears the last choice, OnSelect
 * stores a new one in currentStar, and the OK handler acts on it. The tap handlers return early
 * while the form is closing, so taps during the fade change nothing.
 */
#include "game/home/RatingForm.h"

#include "engine/appfw/LocalizationComponent.h"
#include "engine/base/Delegate.h"
#include "framework/core/VexaDebug.h"
#include "framework/core/VexaGameEntryBase.h"
#include "framework/core/VexaUIComponent.h"
#include "framework/platform/PlatformComponentBase.h"
#include "framework/ui/UIExtension.h"
#include "framework/ui/UIFormId.h"
#include "framework/ui/UIUtils.h"
#include "game/home/RatingManager.h"

#include <string>

void RatingForm::RegisterComponentType() {
    RegisterFormType<RatingForm>("RatingForm");
}

void RatingForm::OnInit(std::any userData) {
    PopupForm::OnInit(userData);
    using Listener = engine::UIEvent<>::Listener;
    const engine::Ref<engine::Transform> stars = transform()->Find(StarsPath);
    // Both lists get their full length first, so index i stays star i even when a star is missing
    // and skipped below.
    starBtns.assign(StarCount, {});
    litStars.assign(StarCount, {});
    for (int i = 0; i < StarCount; ++i) {
        const bool present = stars && i < stars->childCount();
        const engine::Ref<engine::Transform> star = present ? stars->GetChild(i) : engine::Ref<engine::Transform>();
        if (!star || star->childCount() == 0) {
            VexaDebug::Error("RatingForm: star " + std::to_string(i) + " or its lit image is missing under '" +
                             StarsPath + "'.");
            continue;
        }
        litStars[i] = star->GetChild(0)->gameObject();
        starBtns[i] = star->GetComponent<engine::Button>();
        // A star without a button of its own gets one here, since the listener needs it.
        if (!starBtns[i])
            starBtns[i] = star->gameObject()->AddComponent<engine::Button>();
        // The index is captured by value, because i moves on with the loop.
        starBtns[i]->onClick().AddListener(Listener([this, i] { OnSelect(i); }, "star" + std::to_string(i)));
    }
    skipBtn = AddButtonListener(SkipBtnPath, Listener(this, &RatingForm::OnSkipBtnClick));
    closeBtn = AddButtonListener(CloseBtnPath, Listener(this, &RatingForm::OnSkipBtnClick));
    okBtn = AddButtonListener(OKBtnPath, Listener(this, &RatingForm::OnOKBtnClick));
}

void RatingForm::OnOpen(std::any userData) {
    PopupForm::OnOpen(userData);
    // The reset belongs to the opening, not to OnInit, so a form opened again starts without the
    // old choice.
    for (const auto& lit : litStars) {
        if (lit)
            lit->SetActive(false);
    }
    SetOKEnabled(false);
    currentStar = 0;
}

void RatingForm::OnSelect(int index) {
    if (IsClosing() || index < 0 || index >= StarCount)
        return;
    // Index 2 lights stars 0 to 2, puts out 3 and 4 and makes currentStar 3, so a later tap can
    // also lower the choice.
    for (int i = 0; i < static_cast<int>(litStars.size()); ++i) {
        if (litStars[i])
            litStars[i]->SetActive(i <= index);
    }
    currentStar = index + 1;
    SetOKEnabled(true);
}

void RatingForm::SetOKEnabled(bool enabled) {
    if (!okBtn)
        return;
    okBtn->SetInteractable(enabled);
    // The sprite changes together with the interactable flag, so the button looks the way it
    // behaves.
    UIUtils::ReplaceUIImage(okBtn->GetComponent<engine::Image>(), enabled ? OKOnSprite : OKOffSprite, false, 1);
}

void RatingForm::OnSkipBtnClick() {
    if (IsClosing())
        return;
    // Showing the form counts nothing by itself; the record changes only on skip, close or OK.
    RatingManager::Instance()->MarkPopupShown();
    CloseWithFade();
}

void RatingForm::OnOKBtnClick() {
    if (IsClosing() || currentStar == 0)
        return;
    const auto& rating = RatingManager::Instance();
    // With 5 stars the requests end and the review page is asked for, if there is a platform
    // component; with 4 they only end; with 3 the request is counted and the feedback form opens.
    if (currentStar >= 4) {
        rating->MarkDontShowAgain();
        if (currentStar == 5) {
            if (const auto& platform = VexaGameEntryBase::Platform())
                platform->GotoReview(5);
        }
    } else {
        rating->MarkPopupShown();
        UIExtension::OpenUIForm(VexaGameEntryBase::UI(), UIFormId::FeedbackForm);
    }
    const auto& localization = VexaGameEntryBase::Localization();
    // Without the localization component the key itself is shown as the text.
    UIExtension::OpenUIForm(VexaGameEntryBase::UI(), UIFormId::MsgDialog,
                            localization ? localization->GetString(ThanksKey) : std::string(ThanksKey));
    CloseWithFade();
}

void RatingForm::VisitReferences(engine::ReferenceVisitor& visit) {
    PopupForm::VisitReferences(visit);
    visit("starBtns", starBtns);
    visit("litStars", litStars);
    visit("skipBtn", skipBtn);
    visit("closeBtn", closeBtn);
    visit("okBtn", okBtn);
}
