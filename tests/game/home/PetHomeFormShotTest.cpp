#include "game/home/PetHomeForm.h"

#include "engine/appfw/Framework.h"
#include "engine/appfw/SettingComponent.h"
#include "engine/ui/Text.h"
#include "framework/core/VexaNotification.h"
#include "game/home/HomeOffers.h"
#include "game/pets/PetManager.h"
#include "game/state/SaveManager.h"
#include "tests/game/home/HomeScreenTestSupport.h"
#include "tests/game/puzzle/LevelScreenTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using level_screen_test::LevelScreenTest;

struct LanguageCase {
    const char* language;
    const char* level;
};

// A player past the first pet unlock and the pet tutorial, at the level.
void PetsUnlockedAt(int level) {
    SaveManager::Instance()->SetLevel(level);
    auto& pets = *PetManager::Instance();
    if (pets.CheckIsFirstUnlock()) {
        pets.AddPet(1, "test");
        pets.MarkNotFirstUnlock();
    }
    pets._PetSaveData().GuideIndex = 5;
    pets.SavePetData();
}

class PetHomeFormShot : public LevelScreenTest, public ::testing::WithParamInterface<LanguageCase> {};

// The pet home of a player at level 12, drawn off-screen with the timed offers on: the feature columns, the eggs and
// pet offers, the star points, the pet in its room and the start button. VEXA_SHOT_DIR=<folder> keeps a picture of
// it in each language.
TEST_P(PetHomeFormShot, ThePetHomeInTheLanguage) {
    const auto& c = GetParam();
    const auto settings = engine::appfw::Framework::Get<engine::appfw::SettingComponent>();
    settings->SetString("Setting.Language", c.language);
    settings->SetBool("Guide", true);
    home_screen_test::OffersOnShow();
    auto& offers = *HomeOffers::Instance();
    offers.FirstPetGift = {.Shown = true, .DurationSeconds = 7200};
    offers.BonusPoolPetGift = {.Shown = true, .DurationSeconds = 5400};
    Draw = true;
    entry.Start();
    ASSERT_TRUE(RunUntil([] { return UIExtension::HasUIForm(GameEntry::UI(), UIFormId::HomeForm); }, 20.0f));
    PetsUnlockedAt(12);
    SaveManager::Instance()->SetIntegral(1280);
    UIExtension::OpenUIForm(GameEntry::UI(), UIFormId::PetHomeForm, PetHomeData{});
    UIExtension::CloseUIForm(GameEntry::UI(), UIFormId::HomeForm);
    ASSERT_TRUE(RunUntil([] { return UIExtension::HasUIForm(GameEntry::UI(), UIFormId::PetHomeForm); }, 5.0f));
    RunFor(1.5f);
    // The rating popup is the opening's forced popup at this level; the picture is of the screen behind it.
    EXPECT_TRUE(UIExtension::HasUIForm(GameEntry::UI(), UIFormId::RatingForm));
    UIExtension::CloseUIForm(GameEntry::UI(), UIFormId::RatingForm);
    RunFor(0.6f);
    const auto home = UIExtension::GetUIForm(GameEntry::UI(), UIFormId::PetHomeForm).As<PetHomeForm>();
    ASSERT_TRUE(home);
    EXPECT_EQ(home->levelTxt->text(), c.level);
    EXPECT_EQ(home->wisdomNum->text(), "1280");
    SaveShot((std::string("pet-home-") + c.language + ".png").c_str());
}

class PetHomeFormRoad : public LevelScreenTest {};

// With pets unlocked, the level screen's home button opens the pet home, and its start button plays the level.
TEST_F(PetHomeFormRoad, LeavingALevelOpensThePetHomeAndItsStartButtonPlaysOn) {
    ASSERT_TRUE(StartToLevel());
    PetsUnlockedAt(5);

    VexaNotification::PushNow(nullptr, PetHomeForm::HomeNotification, std::string("BackHome"), {});
    ASSERT_TRUE(RunUntil([] { return UIExtension::HasUIForm(GameEntry::UI(), UIFormId::PetHomeForm); }, 5.0f));
    RunFor(1.2f);
    EXPECT_FALSE(UIExtension::HasUIForm(GameEntry::UI(), UIFormId::GamePlayForm));
    EXPECT_FALSE(UIExtension::HasUIForm(GameEntry::UI(), UIFormId::HomeForm));
    const auto home = UIExtension::GetUIForm(GameEntry::UI(), UIFormId::PetHomeForm).As<PetHomeForm>();
    ASSERT_TRUE(home);
    EXPECT_FALSE(home->mask->gameObject()->activeSelf());
    EXPECT_EQ(home->levelTxt->text(), "Level 5");

    ClickOn(home->startBtn);
    EXPECT_TRUE(RunUntil(Playable, 10.0f));
    EXPECT_FALSE(UIExtension::HasUIForm(GameEntry::UI(), UIFormId::PetHomeForm));
}

INSTANTIATE_TEST_SUITE_P(Languages, PetHomeFormShot,
                         ::testing::Values(LanguageCase{"English", "Level 12"}, LanguageCase{"German", "Level 12"},
                                           LanguageCase{"Thai", "ด่าน 12"}),
                         [](const auto& info) { return std::string(info.param.language); });

} // namespace
