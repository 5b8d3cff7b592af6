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
    UGuiForm::OnInit(userData);
    bg = VexaUIComponent::FindComponent<engine::Image>(transform(), BgPath);
    cg = VexaUIComponent::FindComponent<engine::CanvasGroup>(transform(), PanelPath);
    if (!bg || !cg)
        VexaDebug::Error(std::string("LevelResetForm: no dimmer at '") + BgPath + "' or no panel canvas group at '" +
                         PanelPath + "'.");
    using Listener = engine::UIEvent<>::Listener;
    closeBtn = AddButtonListener(CloseBtnPath, Listener(this, &LevelResetForm::OnCloseBtnClick));
    yesBtn = AddButtonListener(YesBtnPath, Listener(this, &LevelResetForm::OnYesBtnClick));
    noBtn = AddButtonListener(NoBtnPath, Listener(this, &LevelResetForm::OnCloseBtnClick));
    feedbackBtn = AddButtonListener(FeedbackBtnPath, Listener(this, &LevelResetForm::OnFeedbackBtnClick));
}

void LevelResetForm::OnOpen(std::any userData) {
    UGuiForm::OnOpen(userData);
    m_Closing = false;
    m_Fade.Open(cg, bg, BgAlpha);
}

void LevelResetForm::OnClose(bool isShutdown, std::any userData) {
    m_Fade.Stop();
    UGuiForm::OnClose(isShutdown, userData);
}

void LevelResetForm::OnCloseBtnClick() {
    HandleClose();
}

void LevelResetForm::OnYesBtnClick() {
    if (m_Closing)
        return;
    VexaAnalyticsService::Instance()->TrackLevelReset();
    GamePlayManager::ResetLevel();
    HandleClose();
}

void LevelResetForm::OnFeedbackBtnClick() {
    if (m_Closing)
        return;
    UIExtension::OpenUIForm(VexaGameEntryBase::UI(), UIFormId::FeedbackForm);
}

void LevelResetForm::HandleClose() {
    if (m_Closing)
        return;
    m_Closing = true;
    const engine::Ref<LevelResetForm> self(this);
    m_Fade.Close(cg, bg, BgAlpha, [self] {
        if (self)
            self->Close(true);
    });
}

void LevelResetForm::VisitReferences(engine::ReferenceVisitor& visit) {
    UGuiForm::VisitReferences(visit);
    visit("bg", bg);
    visit("cg", cg);
    visit("closeBtn", closeBtn);
    visit("yesBtn", yesBtn);
    visit("noBtn", noBtn);
    visit("feedbackBtn", feedbackBtn);
}
