/*
 * Assembles a language picker by hand from a face button, a mask, a popup and an item template,
 * then drives it with taps and stepped time. OnInit fills the popup from the registered name list,
 * the face toggles the popup, and choosing an item closes it. Choosing a language other than the
 * current one also sends an event, which a recording listener picks up; the language itself is
 * left for others to change. Flags switch within the tap while alphas move over time, so alpha
 * checks follow a run of the world.
 */
#include "framework/ui/CustomDropdown.h"

#include "engine/appfw/EventComponent.h"
#include "engine/appfw/Framework.h"
#include "engine/appfw/LocalizationComponent.h"
#include "engine/base/LogCapture.h"
#include "engine/base/ProcessState.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/VexaEventArgs.h"
#include "framework/core/VexaGameEntryBase.h"
#include "framework/core/VexaNotification.h"
#include "framework/ui/VexaLanguageList.h"

#include "tests/support/CaseName.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::GameObject;
using engine::Ref;
using engine::appfw::Language;
using ::testing::ElementsAre;

// The languages each event 7000 carried.
struct Chosen {
    // Both casts throw on a mismatch, std::bad_cast for another event class and std::bad_any_cast
    // for another payload, so a wrong event cannot be recorded as a choice. A missing type is kept
    // as an empty string.
    void OnNotification(std::any, engine::appfw::GameEventArgs& e) {
        auto& args = dynamic_cast<VexaEventArgs&>(e);
        Types.push_back(args.EventType().value_or(""));
        Languages.push_back(std::any_cast<Language>(args.UserData()));
    }
    std::vector<std::string> Types;
    std::vector<Language> Languages;
};

// A picker laid out as the settings screen's: a mask and a face, a hidden popup with a content list and an
// inactive item template, over three listed languages.
class CustomDropdownTest : public ::testing::Test {
protected:
    // The world is the first member, so it exists before this body asks the framework for its
    // components.
    CustomDropdownTest() : world({.CreateComponents = true}) {
        engine::ResetProcessState();
        localization = engine::appfw::Framework::Get<engine::appfw::LocalizationComponent>();
        VexaGameEntryBase::SetLocalization(localization);
        VexaGameEntryBase::SetEvent(engine::appfw::Framework::Get<engine::appfw::EventComponent>());
        names.Set(Language::English, "English");
        names.Set(Language::French, "Français");
        names.Set(Language::Japanese, "日本語");
        // The return type is spelled out because a lambda would otherwise return a copy, and the
        // reference would then point to a temporary. The list reads names through this fixture, so
        // it must not be asked once the fixture is gone.
        VexaLanguageList::Register([this]() -> const VexaLanguageList::Names& { return names; });
        VexaNotification::AddNotification(CustomDropdownItem::SelectLanguageEventId,
                                          engine::appfw::EventHandler(chosen, &Chosen::OnNotification));

        auto root = GameObject::Create("Dropdown");
        dropdown = root->AddComponent<CustomDropdown>();
        auto maskObject = GameObject::Create("Mask", root->transform());
        dropdown->mask = maskObject->AddComponent<engine::Button>();
        // The mask hidden, the popup at alpha 0 and its raycasts off make up the closed state that
        // the tests start from.
        maskObject->SetActive(false);
        dropdown->dropdownButton = GameObject::Create("Face", root->transform())->AddComponent<engine::Button>();
        dropdown->selectedLabel =
            GameObject::Create("Label", dropdown->dropdownButton->transform())->AddComponent<engine::Text>();
        auto popup = GameObject::Create("Popup", root->transform());
        dropdown->dropdownPopup = popup->AddComponent<engine::CanvasGroup>();
        dropdown->dropdownPopup->SetAlpha(0.0f);
        dropdown->dropdownPopup->SetBlocksRaycasts(false);
        dropdown->content = GameObject::Create("Content", popup->transform());
        auto itemObject = GameObject::Create("Item", popup->transform());
        auto item = itemObject->AddComponent<CustomDropdownItem>();
        item->itemBtn = itemObject->AddComponent<engine::Button>();
        item->Label = GameObject::Create("Name", itemObject->transform())->AddComponent<engine::Text>();
        item->checkMark = GameObject::Create("Check", itemObject->transform())->AddComponent<engine::Image>();
        // The template stays inactive and serves only as a pattern; the items made from it are
        // expected to be active and to sit under content.
        itemObject->SetActive(false);
        dropdown->itemTemplate = item;
    }
    ~CustomDropdownTest() override {
        // Clears the shared pointers while the world still stands. The members go after this body
        // in reverse order, so localization is released before the world.
        VexaGameEntryBase::SetLocalization(nullptr);
        VexaGameEntryBase::SetEvent(nullptr);
        engine::ResetProcessState();
    }

    // Calls the click listeners directly. No pointer or raycast is involved, so a tap gets through
    // even when the button is hidden or blocked.
    void Tap(const Ref<engine::Button>& button) { button->onClick().Invoke(); }
    float PopupAlpha() const { return dropdown->dropdownPopup->alpha(); }
    bool MaskShown() const { return dropdown->mask->gameObject()->activeSelf(); }
    std::vector<std::string> ItemLabels() const {
        std::vector<std::string> labels;
        for (const auto& item : dropdown->items)
            labels.push_back(item->Label->text());
        return labels;
    }
    // A check mark counts as shown by its alpha: 1 for the current language and 0 for the others,
    // in item order.
    std::vector<float> CheckAlphas() const {
        std::vector<float> alphas;
        for (const auto& item : dropdown->items)
            alphas.push_back(item->checkMark->color().a);
        return alphas;
    }

    engine::testing::World world;
    std::shared_ptr<engine::appfw::LocalizationComponent> localization;
    // Handed out by reference to the registered list, so a change made here is seen at the next
    // reading.
    VexaLanguageList::Names names;
    std::shared_ptr<Chosen> chosen = std::make_shared<Chosen>();
    Ref<CustomDropdown> dropdown;
};

TEST_F(CustomDropdownTest, ItemsFollowTheLanguageListAndMarkTheCurrentLanguage) {
    localization->SetLanguage(Language::French);
    dropdown->OnInit();
    // The second call must not add the items again: three labels are expected below, not six.
    dropdown->OnInit();
    EXPECT_THAT(ItemLabels(), ElementsAre("English", "Français", "日本語"));
    EXPECT_EQ(dropdown->selectedLabel->text(), "Français");
    for (const auto& item : dropdown->items) {
        EXPECT_TRUE(item->gameObject()->activeSelf());
        EXPECT_EQ(item->transform()->parent(), dropdown->content->transform());
    }
    // The marks get time to reach their final alpha, since the comparison below is exact.
    world.RunFor(0.3f);
    EXPECT_THAT(CheckAlphas(), ElementsAre(0.0f, 1.0f, 0.0f));

    localization->SetLanguage(Language::Japanese);
    // After the language changes, this call brings the label and the marks up to date without
    // another OnInit.
    dropdown->RefreshItems();
    world.RunFor(0.3f);
    EXPECT_EQ(dropdown->selectedLabel->text(), "日本語");
    EXPECT_THAT(CheckAlphas(), ElementsAre(0.0f, 0.0f, 1.0f));
}

struct MissingCase {
    std::string name;
    Language current;
    const char* label;
};

class MissingLanguageTest : public CustomDropdownTest, public ::testing::WithParamInterface<MissingCase> {};

// A language without a display name used to have no fallback.
TEST_P(MissingLanguageTest, ALanguageWithoutDisplayNameShowsItsCode) {
    const auto& c = GetParam();
    localization->SetLanguage(c.current);
    dropdown->OnInit();
    EXPECT_EQ(dropdown->selectedLabel->text(), c.label);
    world.RunFor(0.3f);
    // The three listed items are still there, but none of them is the current language, so no mark
    // shows.
    EXPECT_THAT(CheckAlphas(), ElementsAre(0.0f, 0.0f, 0.0f));
}

// GoogleTest accepts only letters, digits and underscores in these names, so the spaces in the
// case names depend on NameField to produce a legal one.
INSTANTIATE_TEST_SUITE_P(CustomDropdown, MissingLanguageTest,
                         ::testing::Values(MissingCase{"unlisted language", Language::Vietnamese, "Vietnamese"},
                                           MissingCase{"unlisted chinese", Language::ChineseSimplified,
                                                       "ChineseSimplified"}),
                         engine::testing::NameField{});

TEST_F(CustomDropdownTest, WithoutAnyListThePickerIsEmptyAndShowsTheCode) {
    // With the list gone there is nothing to make items from. The label falls back to the language
    // code, which for English reads the same as its display name.
    VexaLanguageList::Reset();
    dropdown->OnInit();
    EXPECT_TRUE(dropdown->items.empty());
    EXPECT_EQ(dropdown->selectedLabel->text(), "English");
}

TEST_F(CustomDropdownTest, TheFaceFadesThePopupInAndTheMaskClosesIt) {
    dropdown->OnInit();
    Tap(dropdown->dropdownButton);
    EXPECT_TRUE(dropdown->showPopup);
    EXPECT_TRUE(MaskShown());
    EXPECT_TRUE(dropdown->dropdownPopup->blocksRaycasts());
    // The raycast flag and the mask switched within the tap, but the alpha must be on its way. The
    // bounds rule out both a jump to 1 and a fade that has not begun.
    world.RunFor(0.1f);
    EXPECT_GT(PopupAlpha(), 0.2f);
    EXPECT_LT(PopupAlpha(), 0.8f);
    world.RunFor(0.2f);
    EXPECT_FLOAT_EQ(PopupAlpha(), 1.0f);

    Tap(dropdown->mask);
    EXPECT_FALSE(dropdown->showPopup);
    EXPECT_FALSE(MaskShown());
    EXPECT_FALSE(dropdown->dropdownPopup->blocksRaycasts());
    world.RunFor(0.3f);
    EXPECT_FLOAT_EQ(PopupAlpha(), 0.0f);
}

TEST_F(CustomDropdownTest, ASecondTapFadesOutFromWhereTheFadeInStood) {
    dropdown->OnInit();
    Tap(dropdown->dropdownButton);
    world.RunFor(0.1f);
    // The second tap comes in the middle of the fade. One step later the alpha must lie below this
    // value but above zero, so the fade out neither restarts from 1 nor cuts straight to 0.
    const float reached = PopupAlpha();
    Tap(dropdown->dropdownButton);
    world.Step();
    EXPECT_LT(PopupAlpha(), reached);
    EXPECT_GT(PopupAlpha(), 0.0f);
    world.RunFor(0.3f);
    EXPECT_FLOAT_EQ(PopupAlpha(), 0.0f);
    EXPECT_FALSE(dropdown->showPopup);
}

TEST_F(CustomDropdownTest, ChoosingAnotherLanguageClosesThePopupAndAsksForTheSwitch) {
    dropdown->OnInit();
    Tap(dropdown->dropdownButton);
    // Items follow the order of the list, so index 2 is Japanese.
    Tap(dropdown->items[2]->itemBtn);
    EXPECT_FALSE(dropdown->showPopup);
    // The choice is read only after a step, which gives the event time to reach the listener.
    world.Step();
    EXPECT_THAT(chosen->Types, ElementsAre("SelectLanguage"));
    EXPECT_THAT(chosen->Languages, ElementsAre(Language::Japanese));
    // The picker only asks for the switch: the language is unchanged after the event.
    EXPECT_EQ(localization->Language(), Language::English);
}

TEST_F(CustomDropdownTest, ChoosingTheCurrentLanguageOnlyClosesThePopup) {
    dropdown->OnInit();
    Tap(dropdown->dropdownButton);
    // Index 0 is English, the current language, so even after a step no event may arrive.
    Tap(dropdown->items[0]->itemBtn);
    EXPECT_FALSE(dropdown->showPopup);
    world.Step();
    EXPECT_TRUE(chosen->Languages.empty());
    // Hiding a popup that is already closed must leave it closed.
    dropdown->HidePopup();
    EXPECT_FALSE(dropdown->showPopup);
}

TEST_F(CustomDropdownTest, AMissingTemplateIsRefused) {
    dropdown->itemTemplate = nullptr;
    // The capture is in place before OnInit, so it sees the single error that the refusal logs.
    engine::LogCapture logs;
    dropdown->OnInit();
    EXPECT_TRUE(dropdown->items.empty());
    EXPECT_EQ(logs.Count(engine::LogLevel::Error), 1u);
}

} // namespace
