#include "engine/appfw/Framework.h"
#include "engine/appfw/SettingComponent.h"
#include "game/home/HomeForm.h"
#include "game/tasks/RacingDuelManager.h"
#include "tests/game/puzzle/LevelScreenTestSupport.h"

#include <gtest/gtest.h>

namespace {

using level_screen_test::LevelScreenTest;

// The shipped game booted on a save past the first-play guide and the racing duel's unlock level, whose screens
// are not built yet.
class GamePlayFormPopupTest : public LevelScreenTest {};

TEST_F(GamePlayFormPopupTest, APopupWhoseScreenIsMissingIsNotForcedOnThePlayer) {
    const auto settings = engine::appfw::Framework::Get<engine::appfw::SettingComponent>();
    settings->SetString("PlayerData", "{\"Level\":9}");
    settings->SetBool("Guide", true);
    // Past the first-play guide the game starts on the home screen; its start button opens the level.
    entry.Start();
    ASSERT_TRUE(RunUntil([] { return UIExtension::HasUIForm(GameEntry::UI(), UIFormId::HomeForm); }, 20.0f));
    RunFor(1.5f);
    EXPECT_FALSE(UIExtension::HasUIForm(GameEntry::UI(), UIFormId::MsgDialog)) << "home forces no missing screen";
    ClickOn(UIExtension::GetUIForm(GameEntry::UI(), UIFormId::HomeForm).As<HomeForm>()->startBtn);
    ASSERT_TRUE(RunUntil(Playable, 10.0f));
    RunFor(1.0f);
    ASSERT_TRUE(RacingDuelManager::Instance()->CheckForcePopup()) << "the duel's start popup is due";
    EXPECT_FALSE(UIExtension::HasUIForm(GameEntry::UI(), UIFormId::MsgDialog))
        << "no message tells the player that a screen nobody asked for is missing";
}

} // namespace
