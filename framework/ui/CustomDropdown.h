#pragma once

#include "engine/appfw/Language.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <vector>

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class Text;
} // namespace engine

// One language of the language picker. Choosing it closes the popup and, for another language than the current
// one, pushes the event "SelectLanguage" (id 7000) with the language; the screen that owns the picker confirms
// and switches.
class CustomDropdownItem : public engine::Behaviour {
public:
    CustomDropdownItem() = default;
    CustomDropdownItem(const CustomDropdownItem& other) = default;

    static constexpr int SelectLanguageEventId = 7000;

    // Only the first time: the label shows the language's display name (its code when the language list has
    // none), and the button is bound.
    void OnInit(engine::appfw::Language languageType, std::function<void()> hidePopup);
    // The check mark fades in over 0.25 s on the current language and out on the others.
    void SetVisual();
    void OnClick();

    void VisitReferences(engine::ReferenceVisitor& visit) override;

    engine::Ref<engine::Text> Label;
    engine::Ref<engine::Button> itemBtn;
    engine::Ref<engine::Image> checkMark;
    engine::appfw::Language language = engine::appfw::Language::English;
    bool haveBind = false;
    std::function<void()> _hidePopup;
};

// The language picker: a face showing the current language and a popup list with one item per content language,
// faded in and out over 0.2 s of game time. The languages come from VexaLanguageList; the current one is the
// localisation component's language (English while none is bound).
class CustomDropdown : public engine::Behaviour {
public:
    CustomDropdown() = default;
    CustomDropdown(const CustomDropdown& other) = default;

    // Only the first time: binds the mask and the face to OnDropdownButtonClick, builds the items and refreshes.
    void OnInit();
    // One copy of itemTemplate under content per listed language, in list order.
    void InitItems();
    // The face shows the current language; every item's check mark follows it.
    void RefreshItems();
    void HidePopup();
    // Toggles the popup; a fade still running is killed where it stands first.
    void OnDropdownButtonClick();

    // The current language of the localisation component.
    static engine::appfw::Language CurrentLanguage();

    void VisitReferences(engine::ReferenceVisitor& visit) override;

    engine::Ref<engine::Button> mask;
    engine::Ref<engine::Button> dropdownButton;
    engine::Ref<engine::CanvasGroup> dropdownPopup;
    engine::Ref<CustomDropdownItem> itemTemplate;
    engine::Ref<engine::GameObject> content;
    engine::Ref<engine::Text> selectedLabel;
    bool haveBind = false;
    bool showPopup = false;
    std::vector<engine::Ref<CustomDropdownItem>> items;
    engine::tween::TweenPtr ani;
};
