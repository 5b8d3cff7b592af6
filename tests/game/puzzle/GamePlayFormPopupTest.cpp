#include "engine/appfw/Framework.h"
#include "engine/appfw/SettingComponent.h"
#include "game/tasks/RacingDuelManager.h"
#include "tests/game/puzzle/LevelScreenTestSupport.h"

#include <gtest/gtest.h>

namespace {

using level_screen_test::LevelScreenTest;

// The shipped game booted on a save past the racing duel's unlock level, whose screens are not built yet.
class GamePlayFormPopupTest : public LevelScreenTest {};

TEST_F(GamePlayFormPopupTest, APopupWhoseScreenIsMissingIsNotForcedOnThePlayer) {
    const auto settings = engine::appfw::Framework::Get<engine::appfw::SettingComponent>();
    settings->SetString("PlayerData", "{\"Level\":9}");
    settings->SetBool("Guide", true);
    ASSERT_TRUE(StartToLevel());
    RunFor(1.0f);
    ASSERT_TRUE(RacingDuelManager::Instance()->CheckForcePopup()) << "the duel's start popup is due";
    EXPECT_FALSE(UIExtension::HasUIForm(GameEntry::UI(), UIFormId::MsgDialog))
        << "no message tells the player that a screen nobody asked for is missing";
}

} // namespace
