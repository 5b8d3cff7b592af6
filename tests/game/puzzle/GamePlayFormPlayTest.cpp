// The game played as a player plays it: drawn off-screen every frame, the tiles dragged with pointer events.
#include "engine/audio/AudioLog.h"
#include "game/state/SaveManager.h"
#include "tests/game/puzzle/LevelScreenTestSupport.h"

#include <algorithm>

namespace {

using level_screen_test::LevelScreenTest;

// Plays the level screen through pointer input with drawing on and a step of 1/30 s per frame. The
// constructor sets both values before a test body boots the game with StartToLevel, so a test can
// still override them first, as the sound test does with Draw.
class GamePlayFormPlayTest : public LevelScreenTest {
protected:
    // Drawing every frame is what the test is about and what costs: frames of a phone at 30 frames a second.
    GamePlayFormPlayTest() {
        Draw = true;
        FrameSeconds = 1.0f / 30.0f;
    }
};

TEST_F(GamePlayFormPlayTest, APlayerDragsAGroupIntoARowFinishesTheLevelAndTheNextOneOpens) {
    ASSERT_TRUE(StartToLevel());
    EXPECT_EQ(LevelManager::CurLevel(), 1);
    SaveShot("level-1-dealt.png");

    // PlayOneGroup returns the key of the group it dragged, or nothing when it finds no group to
    // play. The key is kept to recognise that group's banner below.
    const std::optional<std::string> first = PlayOneGroup();
    ASSERT_TRUE(first) << "no group of level 1 has its four words on the board";
    for (const char* shot : {"level-1-merge-0.5s.png", "level-1-merge-1.0s.png", "level-1-merge-1.5s.png",
                             "level-1-merge-2.0s.png", "level-1-merge-2.5s.png"}) {
        RunFor(0.5f);
        SaveShot(shot);
    }
    const auto& banners = Form()->WordGroupItems();
    // An inactive banner is rejected before its Keys are indexed, so an empty key list is not read
    // there.
    const bool bannerShown = std::any_of(banners.begin(), banners.end(), [&](const WordGroupItemPtr& banner) {
        return banner->GroupData.IsActive && banner->GroupData.Keys[0] == *first;
    });
    EXPECT_TRUE(bannerShown || LevelManager::CurMergeNum() >= 1) << "the row of " << *first << " did not merge";

    // Each pass waits for open input or for completion, because the last merge may finish the
    // level during the wait. The cap of 20 groups ends the loop even if the level never completes;
    // the completion check after it then fails.
    for (int groups = 0; groups < 20 && !LevelManager::HaveCompleted(); ++groups) {
        ASSERT_TRUE(RunUntil([] { return Playable() || LevelManager::HaveCompleted(); }, 10.0f));
        if (LevelManager::HaveCompleted() || !PlayOneGroup())
            break;
    }
    ASSERT_TRUE(RunUntil([] { return LevelManager::HaveCompleted(); }, 10.0f));
    EXPECT_EQ(SaveManager::Instance()->Level(), 2);

    // The result screen follows; its next-level button, once shown, opens level 2.
    const auto nextLevel = [] {
        // The lookup is repeated on every poll and yields a null button while the form, the node
        // or its visibility is missing, so it can be polled before the result screen exists.
        const auto result = UIExtension::GetUIForm(GameEntry::UI(), UIFormId::ResultForm);
        const auto root = result ? result->transform()->Find("NextLevelBtn") : engine::Ref<engine::Transform>();
        return root && root->gameObject()->activeInHierarchy() ? root->Find("Btn")->GetComponent<engine::Button>()
                                                                 : engine::Ref<engine::Button>();
    };
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(nextLevel()); }, 30.0f));
    SaveShot("level-1-result.png");
    ClickOn(nextLevel());
    // Open input alone does not tell which board is showing, so the level number is checked with
    // it.
    ASSERT_TRUE(RunUntil([] { return Playable() && LevelManager::CurLevel() == 2; }, 20.0f));
    SaveShot("level-2-dealt.png");
}

// The clips the audio sources started, in order.
std::vector<std::string> ClipsPlayed() {
    std::vector<std::string> clips;
    for (const engine::AudioLogEntry& entry : engine::AudioLog::Entries())
        if (entry.Event == engine::AudioEvent::Play)
            clips.push_back(entry.ClipName);
    return clips;
}

TEST_F(GamePlayFormPlayTest, TheWordsDroppedAndTheirMergePlayTheirSoundsInTheConfiguredSoundGroup) {
    Draw = false;
    ASSERT_TRUE(StartToLevel());
    // Cleared after the level has opened, so that sounds of the opening cannot satisfy the checks
    // below.
    engine::AudioLog::Reset();

    ASSERT_TRUE(PlayOneGroup());
    RunFor(1.0f);

    const std::vector<std::string> clips = ClipsPlayed();
    EXPECT_NE(std::find(clips.begin(), clips.end(), "DownWord"), clips.end()) << ::testing::PrintToString(clips);
    EXPECT_NE(std::find(clips.begin(), clips.end(), "MergeGroup"), clips.end()) << ::testing::PrintToString(clips);
    EXPECT_EQ(world.Logs().CountContaining(engine::LogLevel::Warning, "is not exist"), 0u);
}

} // namespace
