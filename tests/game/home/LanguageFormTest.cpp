/*
 * Tests the language popup: the name it shows, what each of its buttons announces and that it
 * closes afterwards. Each test opens the form with a language as user data and lets the fade
 * finish before it looks. Tests about answers create their NotificationLog before opening the
 * popup, so an announcement made at any point from then on is caught.
 */
#include "game/home/LanguageForm.h"

#include "framework/core/Constant.h"
#include "game/content/LanguageManager.h"
#include "tests/game/home/HomePopupTestSupport.h"

#include <gtest/gtest.h>

namespace {

using engine::Ref;
using engine::appfw::Language;
using Notification = Constant::Notification;

class LanguageFormTest : public HomePopupTest {
protected:
    // Called for its effect alone. The base constructor has already set up settings and
    // localization by this point.
    LanguageFormTest() { LanguageManager::Instance(); }
    Ref<LanguageForm> OpenFor(Language language) { return Open<LanguageForm>(UIFormId::LanguageForm, language); }
};

TEST_F(LanguageFormTest, ShowsTheNameOfTheLanguageToConfirm) {
    const Ref<LanguageForm> popup = OpenFor(Language::German);
    ASSERT_TRUE(popup);
    EXPECT_FLOAT_EQ(popup->cg->alpha(), 1.0f);
    EXPECT_FLOAT_EQ(popup->bg->color().a, LanguageForm::BgAlpha);
    EXPECT_EQ(TextAt(popup, LanguageForm::LanguageTextPath),
              LanguageManager::Instance()->LanguageName.At(Language::German));
    // The comparison above would also pass if both names were empty; this rules that out.
    EXPECT_FALSE(TextAt(popup, LanguageForm::LanguageTextPath).empty());
    EXPECT_EQ(TextAt(popup, "Bg/Title"), "Change language");
    EXPECT_EQ(world.Logs().Count(engine::LogLevel::Error), 0u);
}

// One button of the popup: name becomes the test's suffix, button is its node path, and confirms
// tells whether a tap must announce the language.
struct AnswerCase {
    const char* name;
    const char* button;
    bool confirms;
};

class LanguageAnswer : public LanguageFormTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(LanguageAnswer, OnlyConfirmAnnouncesTheLanguageAndEveryAnswerCloses) {
    NotificationLog log({Notification::EventId_Setting});
    const Ref<LanguageForm> popup = OpenFor(Language::Japanese);
    ClickOn(ButtonAt(popup, GetParam().button));
    world.RunFor(PopupFadeSeconds);
    EXPECT_FALSE(IsOpen(UIFormId::LanguageForm));
    if (!GetParam().confirms) {
        EXPECT_TRUE(log.Received.empty());
        return;
    }
    // Fatal, because the next line reads UserData[0], which exists only if something was received.
    ASSERT_EQ(log.Received, std::vector<std::string>{"7000 ConfirmLanguage"});
    // The pointer form of any_cast gives null for another type instead of throwing, so the check
    // below can report it.
    const auto* language = std::any_cast<Language>(&log.UserData[0]);
    ASSERT_TRUE(language);
    EXPECT_EQ(*language, Language::Japanese);
}

INSTANTIATE_TEST_SUITE_P(Cases, LanguageAnswer,
                         ::testing::Values(AnswerCase{"Confirm", LanguageForm::ConfirmBtnPath, true},
                                           AnswerCase{"Close", LanguageForm::CloseBtnPath, false},
                                           AnswerCase{"Cancel", LanguageForm::CancelBtnPath, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LanguageFormTest, TapsDuringTheClosingFadeAnnounceNothing) {
    NotificationLog log({Notification::EventId_Setting});
    const Ref<LanguageForm> popup = OpenFor(Language::Thai);
    ClickOn(ButtonAt(popup, LanguageForm::CancelBtnPath));
    // Calls the handler directly with no RunFor since the tap, so the test does not depend on
    // whether the button still takes clicks.
    popup->OnConfirmBtnClick();
    world.RunFor(PopupFadeSeconds);
    EXPECT_FALSE(IsOpen(UIFormId::LanguageForm));
    EXPECT_TRUE(log.Received.empty());
}

TEST_F(LanguageFormTest, ASecondOpeningConfirmsItsOwnLanguage) {
    NotificationLog log({Notification::EventId_Setting});
    Ref<LanguageForm> popup = OpenFor(Language::French);
    ClickOn(ButtonAt(popup, LanguageForm::CloseBtnPath));
    // Lets the first popup go before the next opening. While it is still there IsOpen() is true,
    // and the wait in Open would end at once on the old form.
    world.RunFor(PopupFadeSeconds);
    popup = OpenFor(Language::Korean);
    EXPECT_EQ(TextAt(popup, LanguageForm::LanguageTextPath),
              LanguageManager::Instance()->LanguageName.At(Language::Korean));
    ClickOn(ButtonAt(popup, LanguageForm::ConfirmBtnPath));
    world.RunFor(PopupFadeSeconds);
    // The log covers both openings, so a size of one also shows that closing the French popup
    // announced nothing.
    ASSERT_EQ(log.UserData.size(), 1u);
    EXPECT_EQ(std::any_cast<Language>(log.UserData[0]), Language::Korean);
}

} // namespace
