#include "game/home/HomeForm.h"

#include "engine/appfw/Framework.h"
#include "engine/appfw/SettingComponent.h"
#include "engine/ui/Text.h"
#include "framework/core/VexaNotification.h"
#include "game/garden/DiggingManager.h"
#include "game/home/HomeOffers.h"
#include "game/state/RemoteConfigManager.h"
#include "game/state/SaveManager.h"
#include "game/tasks/DailyTaskManager.h"
#include "game/tasks/PassManager.h"
#include "game/tasks/RacingDuelManager.h"
#include "tests/game/home/HomeScreenTestSupport.h"
#include "tests/game/puzzle/LevelScreenTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using level_screen_test::LevelScreenTest;

struct HomeLanguageCase {
    const char* language;
    const char* level;
};

class HomeFormShot : public LevelScreenTest, public ::testing::WithParamInterface<HomeLanguageCase> {};

// The booted game of a player past the first-play guide starts on the home screen, drawn off-screen with the timed
// offers on. VEXA_SHOT_DIR=<folder> keeps a picture of it in each language.
TEST_P(HomeFormShot, TheGameStartsOnTheHomeScreenInTheLanguage) {
    const auto& c = GetParam();
    const auto settings = engine::appfw::Framework::Get<engine::appfw::SettingComponent>();
    settings->SetString("Setting.Language", c.language);
    settings->SetBool("Guide", true);
    home_screen_test::OffersOnShow();
    Draw = true;
    entry.Start();
    ASSERT_TRUE(RunUntil([] { return UIExtension::HasUIForm(GameEntry::UI(), UIFormId::HomeForm); }, 20.0f));
    RunFor(1.5f);
    const auto home = UIExtension::GetUIForm(GameEntry::UI(), UIFormId::HomeForm).As<HomeForm>();
    ASSERT_TRUE(home);
    EXPECT_FALSE(UIExtension::HasUIForm(GameEntry::UI(), UIFormId::GamePlayForm));
    EXPECT_FALSE(UIExtension::HasUIForm(GameEntry::UI(), UIFormId::LoadingForm));
    EXPECT_EQ(home->levelTxt->text(), c.level);
    EXPECT_FALSE(home->mask->gameObject()->activeSelf());
    SaveShot((std::string("home-") + c.language + ".png").c_str());

    // The start button plays the level.
    ClickOn(home->startBtn);
    EXPECT_TRUE(RunUntil(Playable, 10.0f));
    EXPECT_FALSE(UIExtension::HasUIForm(GameEntry::UI(), UIFormId::HomeForm));
}

class HomeFormShotAll : public LevelScreenTest {};

// A player further on, with the daily track, the garden, digging, the racing duel and the pass running: every
// feature button in its column with its countdown, progress and red dot.
TEST_F(HomeFormShotAll, EveryFeatureButtonFindsItsPlace) {
    const auto settings = engine::appfw::Framework::Get<engine::appfw::SettingComponent>();
    settings->SetBool("Guide", true);
    home_screen_test::OffersOnShow();
    auto& offers = *HomeOffers::Instance();
    offers.SignRedPoint = true;
    Draw = true;
    entry.Start();
    ASSERT_TRUE(RunUntil([] { return UIExtension::HasUIForm(GameEntry::UI(), UIFormId::HomeForm); }, 20.0f));
    RunFor(1.5f);
    SaveManager::Instance()->SetLevel(40);
    auto& remote = *RemoteConfigManager::Instance();
    remote.dailyReward = 3;
    DailyTaskManager::Instance()->UpdateConfig();
    home_screen_test::RunTheLateFeatures();
    const auto home = UIExtension::GetUIForm(GameEntry::UI(), UIFormId::HomeForm).As<HomeForm>();
    ASSERT_TRUE(home);
    home->HandleOpen();
    VexaNotification::PushNow(nullptr, HomeForm::FeatureNotification, std::string("SignFunction"), {});
    RunFor(1.2f);
    SaveShot("home-all-English.png");
}

class HomeFormRoad : public LevelScreenTest {};

// A new player starts on the level screen; leaving the level for home opens the home screen without its start-up
// mask, and its start button plays the saved level again.
TEST_F(HomeFormRoad, LeavingALevelOpensHomeAndItsStartButtonPlaysOn) {
    ASSERT_TRUE(StartToLevel());
    EXPECT_FALSE(UIExtension::HasUIForm(GameEntry::UI(), UIFormId::HomeForm));

    VexaNotification::PushNow(nullptr, HomeForm::HomeNotification, std::string("BackHome"), {});
    ASSERT_TRUE(RunUntil([] { return UIExtension::HasUIForm(GameEntry::UI(), UIFormId::HomeForm); }, 5.0f));
    RunFor(0.2f);
    EXPECT_FALSE(UIExtension::HasUIForm(GameEntry::UI(), UIFormId::GamePlayForm));
    const auto home = UIExtension::GetUIForm(GameEntry::UI(), UIFormId::HomeForm).As<HomeForm>();
    ASSERT_TRUE(home);
    EXPECT_FALSE(home->mask->gameObject()->activeSelf());
    EXPECT_EQ(home->levelTxt->text(), "Level " + std::to_string(SaveManager::Instance()->Level()));

    ClickOn(home->startBtn);
    EXPECT_TRUE(RunUntil(Playable, 10.0f));
    EXPECT_FALSE(UIExtension::HasUIForm(GameEntry::UI(), UIFormId::HomeForm));
}

INSTANTIATE_TEST_SUITE_P(Languages, HomeFormShot,
                         ::testing::Values(HomeLanguageCase{"English", "Level 1"},
                                           HomeLanguageCase{"German", "Level 1"}, HomeLanguageCase{"Thai", "ด่าน 1"}),
                         [](const auto& info) { return std::string(info.param.language); });

} // namespace
