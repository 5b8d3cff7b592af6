/*
 * Wires the popup's four buttons to their handlers in OnInit and lets each click either close the
 * popup, reset the level through GamePlayManager, or open another form. The yes and feedback
 * handlers first ask IsClosing, so they do nothing once the popup is on its way out.
 */
#include "game/puzzle/LevelResetForm.h"

#include "engine/base/Delegate.h"
#include "framework/core/VexaDebug.h"
#include "framework/core/VexaGameEntryBase.h"
#include "framework/core/VexaUIComponent.h"
#include "framework/platform/VexaAnalyticsService.h"
#include "framework/ui/UIExtension.h"
#include "framework/ui/UIFormId.h"
#include "game/puzzle/GamePlayManager.h"

#include <string>

void LevelResetForm::RegisterComponentType() {
    RegisterFormType<LevelResetForm>("LevelResetForm");
}

void LevelResetForm::OnInit(std::any userData) {
    PopupForm::OnInit(userData);
    using Listener = engine::UIEvent<>::Listener;
    closeBtn = AddButtonListener(CloseBtnPath, Listener(this, &LevelResetForm::OnCloseBtnClick));
    yesBtn = AddButtonListener(YesBtnPath, Listener(this, &LevelResetForm::OnYesBtnClick));
    noBtn = AddButtonListener(NoBtnPath, Listener(this, &LevelResetForm::OnCloseBtnClick));
    feedbackBtn = AddButtonListener(FeedbackBtnPath, Listener(this, &LevelResetForm::OnFeedbackBtnClick));
}

void LevelResetForm::OnOpen(std::any userData) {
    PopupForm::OnOpen(userData);
}

void LevelResetForm::OnCloseBtnClick() {
    CloseWithFade();
}

void LevelResetForm::OnYesBtnClick() {
    // Without this check a second click during the closing fade would track and perform the reset
    // again.
    if (IsClosing())
        return;
    VexaAnalyticsService::Instance()->TrackLevelReset();
    GamePlayManager::ResetLevel();
    CloseWithFade();
}

void LevelResetForm::OnFeedbackBtnClick() {
    if (IsClosing())
        return;
    UIExtension::OpenUIForm(VexaGameEntryBase::UI(), UIFormId::FeedbackForm);
}

void LevelResetForm::VisitReferences(engine::ReferenceVisitor& visit) {
    // The base class visits its own references first; a new Ref member of this form has to be
    // added below, or the visitor will not reach it.
    PopupForm::VisitReferences(visit);
    visit("closeBtn", closeBtn);
    visit("yesBtn", yesBtn);
    visit("noBtn", noBtn);
    visit("feedbackBtn", feedbackBtn);
}
