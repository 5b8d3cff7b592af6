#pragma once

#include "engine/appfw/Language.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/PopupForm.h"
#include "framework/ui/UGuiForm.h"

#include <any>

// The language confirmation (form 109), opened with the language picked in the settings: it shows the language's
// name, and confirming announces it (7000 "ConfirmLanguage"), on which the settings switch the content language.
// Close and cancel change nothing. Each answer closes the popup with its fade.
class LanguageForm : public PopupForm {
public:
    static constexpr const char* ConfirmBtnPath = "Bg/ConfirmBtn";
    static constexpr const char* CloseBtnPath = "Bg/CloseBtn";
    static constexpr const char* CancelBtnPath = "Bg/CancelBtn";
    static constexpr const char* LanguageTextPath = "Bg/MiddleNode/base/Text";

    LanguageForm() = default;
    LanguageForm(const LanguageForm& other) = default;

    // Makes the form available to templates as "LanguageForm".
    static void RegisterComponentType();

    void OnInit(std::any userData) override;
    // User data: the engine::appfw::Language to confirm; anything else keeps the last one.
    void OnOpen(std::any userData) override;

    void OnConfirmBtnClick();
    void OnCloseBtnClick();

    void VisitReferences(engine::ReferenceVisitor& visit) override;

    engine::Ref<engine::Text> languageText;
    engine::appfw::Language language = engine::appfw::Language::English;
};
