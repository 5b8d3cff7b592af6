// The level screen's opening, resume, reset and header on the booted game.
#include "engine/appfw/SettingComponent.h"
#include "framework/core/VexaGameEntryBase.h"
#include "framework/core/VexaNotification.h"
#include "game/content/LanguageManager.h"
#include "game/puzzle/GamePlayManager.h"
#include "game/state/SaveManager.h"
#include "game/tables/VexaGameTables.h"
#include "tests/game/puzzle/LevelScreenTestSupport.h"

namespace {

using engine::Ref;
using level_screen_test::LevelScreenTest;

// Boots to the level screen, then changes the save, a setting or a table and opens or resets the
// level again within the same running game. What the earlier play stored is therefore still there
// for the next opening, and the tests compare board, banners, merge count and header text with it.
class GamePlayFormTest : public LevelScreenTest {
protected:
    static std::string TextAt(const char* path) {
        // A missing node or text component gives a string with the path in it instead of a null
        // access, so a failed comparison names the node that was not found.
        const Ref<engine::Transform> node = Node(path);
        const Ref<engine::Text> text = node ? node->GetComponent<engine::Text>() : Ref<engine::Text>();
        return text ? text->text() : std::string("<no text at ") + path + ">";
    }
    // Keys are listed in tile order, with an empty string for a tile without a word, so comparing
    // two boards also catches words that changed places.
    static std::vector<std::string> Board() {
        std::vector<std::string> words;
        for (const auto& tile : Form()->WordItems())
            words.push_back(tile->wordData ? tile->wordData->Key : "");
        return words;
    }
    // Leaves the level screen and comes back, as the home screen's play button does.
    void Reopen() {
        // Frames run between closing and opening so that the close can take effect first. The
        // function returns right after the open request; callers wait for the state they need.
        UIExtension::CloseUIForm(GameEntry::UI(), UIFormId::GamePlayForm);
        RunFor(0.1f);
        UIExtension::OpenUIForm(GameEntry::UI(), UIFormId::GamePlayForm);
    }
    static int FirstHardLevel() {
        // Includes the last level, and returns -1 when no level is hard, which the caller tests
        // with a check for more than 0.
        for (int level = 1; level <= LanguageManager::Instance()->GetMaxLevel(); ++level) {
            if (LanguageManager::Instance()->CheckIsDifficultLevel(level))
                return level;
        }
        return -1;
    }
};

TEST_F(GamePlayFormTest, TheFirstOpeningDealsLevelOneAndOpensInputWhenTheRevealEnds) {
    entry.Start();
    // This waits for the running level, not for open input, so that the closed phase of the reveal
    // can still be observed.
    ASSERT_TRUE(RunUntil([] { return Form() && LevelManager::IsInGame(); }, 20.0f));
    // The reveal brings the tiles in one by one: input stays closed for about 1.44 s.
    EXPECT_FALSE(Playable());
    // After 1.2 s input must still be closed, and the next wait allows 0.6 s more, so it has to
    // open between about 1.2 s and 1.8 s after the level started.
    RunFor(1.2f);
    EXPECT_FALSE(Playable());
    ASSERT_TRUE(RunUntil(Playable, 0.6f));

    EXPECT_EQ(LevelManager::CurLevel(), 1);
    EXPECT_EQ(TextAt("Top/Level/Num"), "Level 1");
    EXPECT_EQ(TextAt("Top/Level/Progress/Num"), "0/" + std::to_string(LevelManager::MergeCount()));
    EXPECT_TRUE(IsShown("Top/Level"));
    EXPECT_FALSE(IsShown("Top/HardLevel"));
    EXPECT_FALSE(IsShown("StartFailed"));
    EXPECT_FALSE(IsShown("SkipBtn"));
    for (const auto& tile : Form()->WordItems()) {
        ASSERT_TRUE(tile->wordData);
        EXPECT_FALSE(tile->wordData->Key.empty());
        // A scale of 1 shows that the reveal left the tile at full size.
        EXPECT_FLOAT_EQ(std::static_pointer_cast<WordItemView>(tile)->rectTransform()->localScale().x, 1.0f);
    }
    for (const auto& banner : Form()->WordGroupItems())
        EXPECT_FALSE(banner->GroupData.IsActive);
}

TEST_F(GamePlayFormTest, AReopenedLevelResumesItsBoardAndMerges) {
    ASSERT_TRUE(StartToLevel());
    ASSERT_TRUE(PlayOneGroup());
    // Input opens again once the merge has played out, so the snapshots below describe a settled
    // board.
    ASSERT_TRUE(RunUntil(Playable, 10.0f));
    ASSERT_EQ(LevelManager::CurMergeNum(), 1);
    // Both snapshots are held by value, so closing the form cannot alter them.
    const std::vector<std::string> before = Board();
    const std::vector<WordGroupData> banners = Form()->GetGroupWordDatas();

    Reopen();
    ASSERT_TRUE(RunUntil(Playable, 5.0f));
    EXPECT_EQ(Board(), before);
    EXPECT_EQ(LevelManager::CurMergeNum(), 1);
    EXPECT_EQ(TextAt("Top/Level/Progress/Num"), "1/" + std::to_string(LevelManager::MergeCount()));
    const std::vector<WordGroupData> after = Form()->GetGroupWordDatas();
    // The sizes must match before the loop, which indexes both lists with the same k.
    ASSERT_EQ(after.size(), banners.size());
    for (std::size_t k = 0; k < after.size(); ++k) {
        EXPECT_EQ(after[k].IsActive, banners[k].IsActive) << "banner " << k;
        EXPECT_EQ(after[k].Keys, banners[k].Keys) << "banner " << k;
    }
}

TEST_F(GamePlayFormTest, ASavedLevelOfAnotherLevelNumberIsClearedAndTheCurrentLevelIsDealt) {
    ASSERT_TRUE(StartToLevel());
    ASSERT_TRUE(PlayOneGroup());
    ASSERT_TRUE(RunUntil(Playable, 10.0f));
    ASSERT_TRUE(SaveManager::Instance()->LevelData());
    // The store now holds a board of level 1 with one merge while the player's level is 3, so
    // resuming it would show the wrong level.
    SaveManager::Instance()->SetLevel(3);

    Reopen();
    ASSERT_TRUE(RunUntil(Playable, 5.0f));
    EXPECT_EQ(LevelManager::CurLevel(), 3);
    EXPECT_EQ(LevelManager::CurMergeNum(), 0);
    EXPECT_EQ(TextAt("Top/Level/Num"), "Level 3");
}

TEST_F(GamePlayFormTest, ASavedLevelWhoseRelationshipsDoNotBuildIsKeptAsideAndTheLevelStartsFresh) {
    ASSERT_TRUE(StartToLevel());
    ASSERT_TRUE(PlayOneGroup());
    ASSERT_TRUE(RunUntil(Playable, 10.0f));
    const std::shared_ptr<LevelData> saved = SaveManager::Instance()->LevelData();
    ASSERT_TRUE(saved);
    const int level = saved->Level;
    // The copy keeps its level number and only repeats its first relationship, so a mismatch of
    // levels cannot be the reason it is rejected.
    LevelData broken = *saved;
    broken.RelationshipDatas.push_back(broken.RelationshipDatas.front());
    SaveManager::Instance()->SaveLevelData(broken);
    const auto& settings = VexaGameEntryBase::Setting();
    // Read before reopening, because the fresh start may write a new board under the same key. The
    // raw text lets the copy set aside be compared exactly.
    const std::string brokenText = settings->GetString(SaveManager::levelDataKey);

    Reopen();
    ASSERT_TRUE(RunUntil(Playable, 5.0f));
    EXPECT_EQ(LevelManager::CurLevel(), level);
    EXPECT_EQ(LevelManager::CurMergeNum(), 0);
    EXPECT_GT(LevelManager::MergeCount(), 0);
    EXPECT_EQ(TextAt("Top/Level/Num"), "Level " + std::to_string(level));
    for (const auto& tile : Form()->WordItems())
        EXPECT_TRUE(tile->wordData) << "an empty tile";
    const std::string aside = std::string(SaveManager::levelDataKey) + ".corrupt";
    ASSERT_TRUE(settings->HasSetting(aside));
    EXPECT_EQ(settings->GetString(aside), brokenText);
    // Exactly one error is expected: the broken board is reported, and not tried and reported
    // again.
    EXPECT_EQ(world.Logs().CountContaining(engine::LogLevel::Error, "the level does not resume"), 1u);
}

TEST_F(GamePlayFormTest, AHardLevelShowsTheHardHeader) {
    ASSERT_TRUE(StartToLevel());
    const int hard = FirstHardLevel();
    ASSERT_GT(hard, 0) << "the English tables mark no level as hard";
    SaveManager::Instance()->SetLevel(hard);

    Reopen();
    ASSERT_TRUE(RunUntil(Playable, 5.0f));
    EXPECT_TRUE(IsShown("Top/HardLevel"));
    EXPECT_FALSE(IsShown("Top/Level"));
    EXPECT_EQ(TextAt("Top/HardLevel/Num"), "Level " + std::to_string(hard));
}

TEST_F(GamePlayFormTest, TheResetDealsTheSameLevelAgainWithInputClosedUntilTheReveal) {
    ASSERT_TRUE(StartToLevel());
    ASSERT_TRUE(PlayOneGroup());
    ASSERT_TRUE(RunUntil(Playable, 10.0f));
    ASSERT_EQ(LevelManager::CurMergeNum(), 1);

    // No frame runs between the reset and the next checks, so the old merge must be gone and input
    // closed by the time the call returns.
    GamePlayManager::ResetLevel();
    // The merge is gone from the store: at most the new deal is saved.
    const std::shared_ptr<LevelData> saved = SaveManager::Instance()->LevelData();
    EXPECT_TRUE(!saved || saved->CurMergeNum == 0);
    EXPECT_FALSE(Playable());
    ASSERT_TRUE(RunUntil(Playable, 3.0f));
    EXPECT_EQ(LevelManager::CurLevel(), 1);
    EXPECT_EQ(LevelManager::CurMergeNum(), 0);
    for (const auto& banner : Form()->WordGroupItems())
        EXPECT_FALSE(banner->GroupData.IsActive);
}

TEST_F(GamePlayFormTest, TheResetButtonAsksFirstAndYesDealsTheLevelAgain) {
    // Set before the game starts, for the screenshot of the popup.
    Draw = true;
    ASSERT_TRUE(StartToLevel());
    ASSERT_TRUE(PlayOneGroup());
    ASSERT_TRUE(RunUntil(Playable, 10.0f));

    ClickOn(Node("Top/LevelResetBtn")->GetComponent<engine::Button>());
    // Looked up anew on each call, since the form appears and goes away during the test; a null
    // result after the click means it has closed.
    const auto popup = [] { return UIExtension::GetUIForm(GameEntry::UI(), UIFormId::LevelResetForm); };
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(popup()); }, 2.0f));
    RunFor(0.5f);
    SaveShot("reset-popup.png");
    EXPECT_EQ(LevelManager::CurMergeNum(), 1) << "the popup alone changes nothing";

    ClickOn(popup()->transform()->Find("Bg/YesBtn")->GetComponent<engine::Button>());
    ASSERT_TRUE(RunUntil([&] { return !popup() && Playable(); }, 3.0f));
    EXPECT_EQ(LevelManager::CurLevel(), 1);
    EXPECT_EQ(LevelManager::CurMergeNum(), 0);
}

TEST_F(GamePlayFormTest, ALevelThatCannotBeDealtShowsAMessageAndOffersTheNextLevel) {
    ASSERT_TRUE(StartToLevel());
    // Past the authored levels every level is generated; without rules for generated levels none can be built.
    const int past = LanguageManager::Instance()->GetMaxLevel() + 1;
    SaveManager::Instance()->SetLevel(past);
    auto rules = GameEntry::DataTable()->GetDataTable<VexaRandomLevelInfo>();
    // Proves that the rules were loaded, so that removing them is what stops the level from being
    // built.
    ASSERT_TRUE(rules);
    GameEntry::DataTable()->DestroyDataTable<VexaRandomLevelInfo>();

    // The header names the level the player is on, in the header of its set, and counts no merges.
    const auto expectHeaderOf = [](int level) {
        // The header depends on the level number, since a level past the authored ones can be hard
        // as well.
        const std::string header =
            LanguageManager::Instance()->CheckIsDifficultLevel(level) ? "Top/HardLevel" : "Top/Level";
        EXPECT_TRUE(IsShown(header.c_str()));
        EXPECT_EQ(TextAt((header + "/Num").c_str()), "Level " + std::to_string(level));
        EXPECT_FALSE(IsShown((header + "/Progress").c_str()));
    };

    Reopen();
    // Input does not open when no level is dealt, so the wait is for the failure panel instead of
    // Playable.
    ASSERT_TRUE(RunUntil([] { return IsShown("StartFailed"); }, 5.0f));
    EXPECT_FALSE(TouchManager::CanBeInteracted());
    EXPECT_TRUE(world.Logs().Contains("could not be started"));
    expectHeaderOf(past);

    ClickOn(Node("StartFailed/NextBtn")->GetComponent<engine::Button>());
    RunFor(0.1f);
    // The button moves the saved level on even though the next one cannot be built either, and the
    // panel stays up with the new number.
    EXPECT_EQ(SaveManager::Instance()->Level(), past + 1);
    EXPECT_TRUE(IsShown("StartFailed"));
    expectHeaderOf(past + 1);

    // Once a level builds again the header counts its merges.
    std::string error;
    // The table was destroyed, so it is created again before the row is parsed; a parse failure
    // prints the parser's own message.
    ASSERT_TRUE(GameEntry::DataTable()->CreateDataTable<VexaRandomLevelInfo>()->ParseData(
        std::string_view("\t1\t1,-1\t1,1\tTrue\t1\t2\n"), {}, &error))
        << error;
    ClickOn(Node("StartFailed/NextBtn")->GetComponent<engine::Button>());
    ASSERT_TRUE(RunUntil(Playable, 5.0f));
    EXPECT_EQ(LevelManager::CurLevel(), past + 2);
    EXPECT_FALSE(IsShown("StartFailed"));
    EXPECT_TRUE(IsShown("Top/Level/Progress"));
    EXPECT_EQ(TextAt("Top/Level/Num"), "Level " + std::to_string(past + 2));
    EXPECT_EQ(TextAt("Top/Level/Progress/Num"), "0/" + std::to_string(LevelManager::MergeCount()));
}

TEST_F(GamePlayFormTest, TheCapitalsSwitchRecasesTheTiles) {
    ASSERT_TRUE(StartToLevel());
    GameEntry::Setting()->SetBool("Setting.AllCap", false);
    // The setting is written before the notification is sent, and no frame runs before the texts
    // are read, so the tiles have to recase while PushNow is running.
    VexaNotification::PushNow(nullptr, 7000, std::string("RefreshWordCap"), {});
    for (const auto& tile : Form()->WordItems()) {
        const std::string shown = std::static_pointer_cast<WordItemView>(tile)->wordText->text();
        const std::string& key = tile->wordData->Key;
        // Keeps an empty tile text from matching an empty key.
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown, WordCaseApply(key, false)) << key;
    }
}

} // namespace
