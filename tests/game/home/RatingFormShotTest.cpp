/*
 * Boots the game in one language per case, opens the rating popup over the level screen, chooses a
 * star and compares the title before saving the picture. Drawing stays off until the level screen
 * is up.
 */
#include "game/home/RatingForm.h"

#include "engine/appfw/Framework.h"
#include "engine/appfw/SettingComponent.h"
#include "engine/ui/Text.h"
#include "tests/game/puzzle/LevelScreenTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using level_screen_test::LevelScreenTest;

struct RatingLanguageCase {
    const char* language;
    const char* title;
};

class RatingFormShot : public LevelScreenTest, public ::testing::WithParamInterface<RatingLanguageCase> {};

// The popup over the level screen of the booted game, drawn off-screen with four stars chosen.
// VEXA_SHOT_DIR=<folder> keeps a picture of it in each language.
TEST_P(RatingFormShot, OpensInTheLanguageOverTheLevelScreen) {
    const auto& c = GetParam();
    // Set before StartToLevel, so the game already starts in the chosen language.
    engine::appfw::Framework::Get<engine::appfw::SettingComponent>()->SetString("Setting.Language", c.language);
    ASSERT_TRUE(StartToLevel());
    Draw = true;
    UIExtension::OpenUIForm(GameEntry::UI(), UIFormId::RatingForm);
    ASSERT_TRUE(RunUntil([] { return UIExtension::HasUIForm(GameEntry::UI(), UIFormId::RatingForm); }, 3.0f));
    RunFor(0.5f);
    const auto popup = UIExtension::GetUIForm(GameEntry::UI(), UIFormId::RatingForm).As<RatingForm>();
    ASSERT_TRUE(popup);
    // The index counts from zero, so 3 chooses the fourth star. This also makes OK interactable,
    // which is checked below.
    popup->OnSelect(3);
    RunFor(0.3f);
    EXPECT_EQ(popup->transform()->Find("Bg/Title")->GetComponent<engine::Text>()->text(), c.title);
    EXPECT_TRUE(popup->okBtn->interactable());
    SaveShot((std::string("rating-") + c.language + ".png").c_str());
}

// The language doubles as the test name and as part of the picture's name, so each has to be
// unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Languages, RatingFormShot,
                         ::testing::Values(RatingLanguageCase{"English", "Rate us"}, RatingLanguageCase{"German", "Bewerte uns"},
                                           RatingLanguageCase{"Japanese", "評価する"}),
                         [](const auto& info) { return std::string(info.param.language); });

} // namespace
