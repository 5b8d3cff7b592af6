// The debug auto-player on the level screen of the booted game.
#include "engine/base/Time.h"
#include "game/puzzle/AutoPlay.h"
#include "game/state/CommonManager.h"
#include "game/state/SaveManager.h"
#include "tests/game/puzzle/LevelScreenTestSupport.h"

namespace {

using level_screen_test::LevelScreenTest;

class AutoPlayLevelScreenTest : public LevelScreenTest {
protected:
    ~AutoPlayLevelScreenTest() override { AutoPlay::Reset(); }
};

TEST_F(AutoPlayLevelScreenTest, FinishesTheLevelAtEightTimesTheSpeedAndGoesOnOnTheNext) {
    ASSERT_TRUE(StartToLevel());
    const int level = LevelManager::CurLevel();
    CommonManager::Instance()->IsGMActive = true;

    AutoPlay::StartAutoPlay();
    ASSERT_TRUE(AutoPlay::IsAutoPlay);
    EXPECT_EQ(engine::Time::TimeScale(), 8.0f);

    // At eight times the speed a level takes a few seconds of frames.
    ASSERT_TRUE(RunUntil([] { return LevelManager::HaveCompleted(); }, 15.0f))
        << "the auto-player stalled after " << LevelManager::CurMergeNum() << " of " << LevelManager::MergeCount()
        << " merges";
    EXPECT_EQ(SaveManager::Instance()->Level(), level + 1);

    // The next level opens and the auto-player goes on with it by itself.
    ASSERT_TRUE(RunUntil(
        [level] {
            return Form() && LevelManager::CurLevel() == level + 1 && !LevelManager::HaveCompleted() &&
                   LevelManager::CurMergeNum() >= 1;
        },
        15.0f));
    Draw = true;
    Step();
    SaveShot("autoplay-next-level.png");

    AutoPlay::StopAutoPlay();
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

} // namespace
