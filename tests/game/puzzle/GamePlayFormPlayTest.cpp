// The game played as a player plays it: drawn off-screen every frame, the tiles dragged with pointer events.
#include "engine/appfw/SoundComponent.h"
#include "engine/appfw/SoundGroup.h"
#include "game/state/SaveManager.h"
#include "tests/game/puzzle/LevelScreenTestSupport.h"

#include <algorithm>

namespace {

using level_screen_test::LevelScreenTest;

class GamePlayFormPlayTest : public LevelScreenTest {
protected:
    GamePlayFormPlayTest() { Draw = true; }
};

TEST_F(GamePlayFormPlayTest, APlayerDragsAGroupIntoARowFinishesTheLevelAndTheNextOneOpens) {
    ASSERT_TRUE(StartToLevel());
    EXPECT_EQ(LevelManager::CurLevel(), 1);
    SaveShot("level-1-dealt.png");

    const std::optional<std::string> first = PlayOneGroup();
    ASSERT_TRUE(first) << "no group of level 1 has its four words on the board";
    for (const char* shot : {"level-1-merge-0.5s.png", "level-1-merge-1.0s.png", "level-1-merge-1.5s.png",
                             "level-1-merge-2.0s.png", "level-1-merge-2.5s.png"}) {
        RunFor(0.5f);
        SaveShot(shot);
    }
    const auto& banners = Form()->WordGroupItems();
    const bool bannerShown = std::any_of(banners.begin(), banners.end(), [&](const WordGroupItemPtr& banner) {
        return banner->GroupData.IsActive && banner->GroupData.Keys[0] == *first;
    });
    EXPECT_TRUE(bannerShown || LevelManager::CurMergeNum() >= 1) << "the row of " << *first << " did not merge";

    for (int groups = 0; groups < 20 && !LevelManager::HaveCompleted(); ++groups) {
        ASSERT_TRUE(RunUntil([] { return Playable() || LevelManager::HaveCompleted(); }, 10.0f));
        if (LevelManager::HaveCompleted() || !PlayOneGroup())
            break;
    }
    ASSERT_TRUE(RunUntil([] { return LevelManager::HaveCompleted(); }, 10.0f));
    EXPECT_EQ(SaveManager::Instance()->Level(), 2);

    ASSERT_TRUE(RunUntil([] { return Playable() && LevelManager::CurLevel() == 2; }, 20.0f));
    SaveShot("level-2-dealt.png");
}

// The sound group's agent that plays the asset, or null.
std::shared_ptr<engine::appfw::SoundAgent> AgentPlaying(const char* group, const std::string& asset) {
    const auto soundGroup = GameEntry::Sound()->GetSoundGroup(group);
    if (!soundGroup)
        return nullptr;
    for (const auto& agent : soundGroup->GetAllSoundAgents())
        if (agent->SoundAssetName() == asset && agent->AudioSource() && agent->AudioSource()->isPlaying())
            return agent;
    return nullptr;
}

TEST_F(GamePlayFormPlayTest, TheWordsDroppedAndTheirMergePlayTheirSoundsInTheConfiguredSoundGroup) {
    Draw = false;
    ASSERT_TRUE(StartToLevel());
    const std::string sounds = "Assets/GameMain/VexaResources/Sounds/";

    ASSERT_TRUE(PlayOneGroup());

    EXPECT_TRUE(RunUntil([&] { return AgentPlaying("Sound", sounds + "MergeWord.mp3") != nullptr; }, 3.0f));
    EXPECT_EQ(world.Logs().CountContaining(engine::LogLevel::Warning, "is not exist"), 0u);
    const auto merge = AgentPlaying("Sound", sounds + "MergeWord.mp3");
    ASSERT_TRUE(merge);
    EXPECT_GT(merge->AudioSource()->clip()->length(), 0.0f);
}

} // namespace
