#include "game/home/LanguageForm.h"

#include "engine/base/Delegate.h"
#include "framework/core/Constant.h"
#include "framework/core/VexaDebug.h"
#include "framework/core/VexaNotification.h"
#include "framework/core/VexaUIComponent.h"
#include "game/content/LanguageManager.h"

#include <string>

void LanguageForm::RegisterComponentType() {
    RegisterFormType<LanguageForm>("LanguageForm");
}

void LanguageForm::OnInit(std::any userData) {
    UGuiForm::OnInit(userData);
    bg = VexaUIComponent::FindComponent<engine::Image>(transform(), BgPath);
    cg = VexaUIComponent::FindComponent<engine::CanvasGroup>(transform(), PanelPath);
    languageText = VexaUIComponent::FindComponent<engine::Text>(transform(), LanguageTextPath);
    if (!bg || !cg || !languageText)
        VexaDebug::Error(std::string("LanguageForm: no dimmer at '") + BgPath + "', panel at '" + PanelPath +
                         "' or name text at '" + LanguageTextPath + "'.");
    using Listener = engine::UIEvent<>::Listener;
    AddButtonListener(ConfirmBtnPath, Listener(this, &LanguageForm::OnConfirmBtnClick));
    AddButtonListener(CloseBtnPath, Listener(this, &LanguageForm::OnCloseBtnClick));
    AddButtonListener(CancelBtnPath, Listener(this, &LanguageForm::OnCloseBtnClick));
}

void LanguageForm::OnOpen(std::any userData) {
    UGuiForm::OnOpen(userData);
    m_Closing = false;
    if (const auto* chosen = std::any_cast<engine::appfw::Language>(&userData))
        language = *chosen;
    else
        VexaDebug::LogWarning0("LanguageForm: opened without a language; it confirms the last one.");
    m_Fade.Open(cg, bg, BgAlpha);
    if (languageText) {
        const auto* name = LanguageManager::Instance()->LanguageName.Find(language);
        languageText->SetText(name ? *name : std::string());
    }
}

void LanguageForm::OnClose(bool isShutdown, std::any userData) {
    m_Fade.Stop();
    UGuiForm::OnClose(isShutdown, userData);
}

void LanguageForm::OnConfirmBtnClick() {
    if (m_Closing)
        return;
    VexaNotification::Push(this, Constant::Notification::EventId_Setting,
                           std::string(Constant::Notification::ConfirmLanguage), language);
    HandleClose();
}

void LanguageForm::OnCloseBtnClick() {
    HandleClose();
}

void LanguageForm::HandleClose() {
    if (m_Closing)
        return;
    m_Closing = true;
    const engine::Ref<LanguageForm> self(this);
    m_Fade.Close(cg, bg, BgAlpha, [self] {
        if (self)
            self->Close(true);
    });
}

void LanguageForm::VisitReferences(engine::ReferenceVisitor& visit) {
    UGuiForm::VisitReferences(visit);
    visit("bg", bg);
    visit("cg", cg);
    visit("languageText", languageText);
}
