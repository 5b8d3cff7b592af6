/*
 * Builds a list of language entries from a template and opens or closes it as a fading popup.
 * OnInit binds the mask and the face to one toggle, copies the template once per language, then
 * paints the face and the check marks. A click on an entry runs the callback it was given, which
 * closes the popup, and then pushes an event if the language differs from the current one. The
 * language is not switched here, so the face and marks follow a change only when RefreshItems runs
 * again.
 */
#include "framework/ui/CustomDropdown.h"

#include "engine/appfw/LocalizationComponent.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/VexaDebug.h"
#include "framework/core/VexaEngineExtension.h"
#include "framework/core/VexaGameEntryBase.h"
#include "framework/core/VexaNotification.h"
#include "framework/ui/VexaLanguageList.h"

#include <utility>

namespace {

constexpr float CheckMarkFadeSeconds = 0.25f;
constexpr float PopupFadeSeconds = 0.2f;

// A click on the button calls `action` on the component while it exists.
template <class T> void BindClick(const engine::Ref<engine::Button>& button, engine::Ref<T> self, void (T::*action)()) {
    if (!button)
        return;
    // The listener holds a reference and tests it at click time, since nothing here removes the
    // listener when the component goes away.
    button->onClick().AddListener(engine::UIEvent<>::Listener([self, action] {
        if (self)
            ((*self).*action)();
    }));
}

} // namespace

void CustomDropdownItem::OnInit(engine::appfw::Language languageType, std::function<void()> hidePopup) {
    // A repeated call leaves before touching anything, so a second language or callback is ignored
    // and the button never gets a second listener.
    if (haveBind)
        return;
    haveBind = true;
    if (Label)
        Label->SetText(VexaLanguageList::DisplayName(languageType));
    _hidePopup = std::move(hidePopup);
    language = languageType;
    BindClick(itemBtn, engine::Ref<CustomDropdownItem>(this), &CustomDropdownItem::OnClick);
}

void CustomDropdownItem::SetVisual() {
    const float alpha = language == CustomDropdown::CurrentLanguage() ? 1.0f : 0.0f;
    engine::tween::Fade(engine::Ref<engine::Graphic>(checkMark), alpha, CheckMarkFadeSeconds);
}

void CustomDropdownItem::OnClick() {
    // The popup is closed before the event goes out, so whoever handles it finds showPopup already
    // false. Choosing the current language only closes the popup.
    if (_hidePopup)
        _hidePopup();
    if (language != CustomDropdown::CurrentLanguage())
        VexaNotification::Push(engine::Ref<CustomDropdownItem>(this), SelectLanguageEventId, "SelectLanguage",
                               language);
}

void CustomDropdownItem::VisitReferences(engine::ReferenceVisitor& visit) {
    visit("Label", Label);
    visit("itemBtn", itemBtn);
    visit("checkMark", checkMark);
}

void CustomDropdown::OnInit() {
    // A second pass would add another set of items and bind the toggle twice, so that one click
    // would open the popup and close it again.
    if (haveBind)
        return;
    haveBind = true;
    const engine::Ref<CustomDropdown> self(this);
    BindClick(mask, self, &CustomDropdown::OnDropdownButtonClick);
    BindClick(dropdownButton, self, &CustomDropdown::OnDropdownButtonClick);
    // The items have to exist before the refresh, which walks them to set their check marks.
    InitItems();
    RefreshItems();
}

void CustomDropdown::InitItems() {
    // Without a template the list stays empty, but OnInit carries on and the face still shows the
    // current language.
    if (!itemTemplate) {
        VexaDebug::Error("CustomDropdown.InitItems: the item template is missing.");
        return;
    }
    const engine::Ref<CustomDropdown> self(this);
    const auto parent = content ? content->transform() : nullptr;
    for (const auto& [language, name] : VexaLanguageList::LanguageName()) {
        VexaDebug::Log("加载语言项：" + name, "FFCC00", "");
        auto item = engine::Object::Instantiate(itemTemplate, parent);
        // Each copy is switched on explicitly, so the template itself can stay inactive.
        VexaEngineExtension::TrySetActive(item->gameObject(), true);
        item->OnInit(language, [self] {
            if (self)
                self->HidePopup();
        });
        items.push_back(item);
    }
}

void CustomDropdown::RefreshItems() {
    if (selectedLabel)
        selectedLabel->SetText(VexaLanguageList::DisplayName(CurrentLanguage()));
    for (const auto& item : items) {
        if (item)
            item->SetVisual();
    }
}

void CustomDropdown::HidePopup() {
    // The toggle would open a closed popup; this test makes the call close-only and harmless to
    // repeat.
    if (showPopup)
        OnDropdownButtonClick();
}

void CustomDropdown::OnDropdownButtonClick() {
    // A closing fade left running after a reopening would compete for the same alpha, and its
    // completion would turn raycasts off on the open popup.
    if (ani && ani->IsActive())
        ani->Kill();
    const engine::Ref<engine::CanvasGroup> popup = dropdownPopup;
    const auto maskObject = mask ? mask->gameObject() : nullptr;
    if (showPopup) {
        // The flag flips when the fade starts, not when it ends. A click 0.1 s into the 0.2 s
        // closing fade therefore finds false and opens the popup again.
        showPopup = false;
        if (maskObject)
            maskObject->SetActive(false);
        // Raycasts stop before the fade begins, so the entries can't be clicked while they are
        // still visible on their way out.
        if (popup)
            popup->SetBlocksRaycasts(false);
        ani = engine::tween::Fade(popup, 0.0f, PopupFadeSeconds)->OnComplete([popup] {
            if (popup)
                popup->SetBlocksRaycasts(false);
        });
    } else {
        showPopup = true;
        if (popup)
            popup->SetBlocksRaycasts(false);
        if (maskObject)
            maskObject->SetActive(true);
        if (popup)
            popup->SetBlocksRaycasts(true);
        ani = engine::tween::Fade(popup, 1.0f, PopupFadeSeconds);
    }
}

engine::appfw::Language CustomDropdown::CurrentLanguage() {
    const auto& localization = VexaGameEntryBase::Localization();
    return localization ? localization->Language() : engine::appfw::Language::English;
}

void CustomDropdown::VisitReferences(engine::ReferenceVisitor& visit) {
    visit("mask", mask);
    visit("dropdownButton", dropdownButton);
    visit("dropdownPopup", dropdownPopup);
    visit("itemTemplate", itemTemplate);
    visit("content", content);
    visit("selectedLabel", selectedLabel);
    visit("items", items);
}
