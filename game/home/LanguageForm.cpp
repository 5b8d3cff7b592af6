/*
 * Carries one language from opening to answer: OnOpen stores it in the language field and shows
 * its name, OnConfirmBtnClick sends the stored value out in a notification, and the close and
 * cancel buttons share a handler that just fades the popup out. Nothing here applies the language.
 */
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
    PopupForm::OnInit(userData);
    languageText = VexaUIComponent::FindComponent<engine::Text>(transform(), LanguageTextPath);
    if (!languageText)
        VexaDebug::Error(std::string("LanguageForm: no name text at '") + LanguageTextPath + "'.");
    using Listener = engine::UIEvent<>::Listener;
    AddButtonListener(ConfirmBtnPath, Listener(this, &LanguageForm::OnConfirmBtnClick));
    AddButtonListener(CloseBtnPath, Listener(this, &LanguageForm::OnCloseBtnClick));
    AddButtonListener(CancelBtnPath, Listener(this, &LanguageForm::OnCloseBtnClick));
}

void LanguageForm::OnOpen(std::any userData) {
    PopupForm::OnOpen(userData);
    // The pointer form of any_cast gives null for a missing or different type instead of throwing,
    // so language then keeps its value, English if none was ever given.
    if (const auto* chosen = std::any_cast<engine::appfw::Language>(&userData))
        language = *chosen;
    else
        VexaDebug::LogWarning0("LanguageForm: opened without a language; it confirms the last one.");
    if (languageText) {
        // A language without an entry shows an empty name.
        const auto* name = LanguageManager::Instance()->LanguageName.Find(language);
        languageText->SetText(name ? *name : std::string());
    }
}

void LanguageForm::OnConfirmBtnClick() {
    // A second tap during the closing would announce the language again.
    if (IsClosing())
        return;
    VexaNotification::Push(this, Constant::Notification::EventId_Setting,
                           std::string(Constant::Notification::ConfirmLanguage), language);
    CloseWithFade();
}

void LanguageForm::OnCloseBtnClick() {
    CloseWithFade();
}

void LanguageForm::VisitReferences(engine::ReferenceVisitor& visit) {
    PopupForm::VisitReferences(visit);
    visit("languageText", languageText);
}
