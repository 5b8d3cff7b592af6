#include "framework/ui/UIFormId.h"
#include "game/puzzle/GamePlayManager.h"
#include "game/puzzle/HeadlessGamePlayForm.h"
#include "game/puzzle/LevelFlowHooks.h"
#include "game/puzzle/LevelManager.h"
#include "game/puzzle/LevelSnapshot.h"
#include "game/puzzle/TouchManager.h"
#include "game/state/SaveManager.h"
#include "tests/game/puzzle/LevelTestSupport.h"
#include "tests/game/puzzle/PuzzleTestSupport.h"
#include "tests/game/state/SaveManagerTestSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

constexpr int kLevel = 12;
constexpr int kLevelScreen = static_cast<int>(UIFormId::GamePlayForm);
// Four middle words: ten merges, twelve words waiting in the queues at the start.
constexpr puzzle_test::Shape kShape{2, 1, 1, 0, 0, 0};
constexpr float kFrame = 0.05f;
const std::unordered_map<std::string, VexaBaseMiddleMappingInfo> kNoIcons;

std::vector<std::string> ResumedKeysOf(const std::vector<WordDataPtr>& words) {
    std::vector<std::string> keys;
    for (const auto& word : words)
        keys.push_back(word ? word->Key : "");
    return keys;
}

// What a player sees of a level and what the rules keep of it.
struct LevelState {
    // "<key>" per slot, "*" after a solved tile's key.
    std::vector<std::string> Slots;
    std::vector<std::string> FinalQueue;
    std::vector<std::string> MiddleQueue;
    int CurMergeNum = 0;
    int MergeCount = 0;
    std::vector<std::string> CanMergeGroups;
    std::vector<std::string> CanMergeWords;
    // "<shown> <keys>" per banner.
    std::vector<std::string> Banners;
};

void ExpectSameState(const LevelState& actual, const LevelState& expected) {
    EXPECT_EQ(actual.Slots, expected.Slots);
    EXPECT_EQ(actual.FinalQueue, expected.FinalQueue);
    EXPECT_EQ(actual.MiddleQueue, expected.MiddleQueue);
    EXPECT_EQ(actual.CurMergeNum, expected.CurMergeNum);
    EXPECT_EQ(actual.MergeCount, expected.MergeCount);
    EXPECT_EQ(actual.CanMergeGroups, expected.CanMergeGroups);
    EXPECT_EQ(actual.CanMergeWords, expected.CanMergeWords);
    EXPECT_EQ(actual.Banners, expected.Banners);
}

// A level built by the model and laid at random on a headless board registered as the level screen. The rules save
// through the save manager into the settings store; Restart() keeps only that store, as a new run of the app.
class LevelSaveResume : public SaveManagerWorldTest {
protected:
    LevelSaveResume() { StartRun(); }
    ~LevelSaveResume() override {
        board.reset();
        // The hooks capture the fixture, which is gone before the world ends.
        LevelFlowHooks::Reset();
    }

    // What each run of the app sets up: the level in play, the scripted laying and the answered forms.
    void StartRun() {
        StartPuzzleState();
        LevelManager::privateSeedOverride() = 5;
        LevelManager::middleMappingOverride() = &kNoIcons;
        AnswerForms();
    }
    // The completion's forms open at once; the level screen's closes are counted.
    void AnswerForms() {
        LevelFlowHooks::OpenUIForm = [](int) {};
        LevelFlowHooks::HasUIForm = [](int) { return true; };
        LevelFlowHooks::CloseUIForm = [this](int id) { levelScreenCloses += id == kLevelScreen ? 1 : 0; };
    }

    // As the level screen opens: a fresh board and the rules' level state.
    void OpenLevelScreen() {
        board = HeadlessGamePlayForm::CreateRegistered();
        GamePlayManager::Init();
    }
    void OpenGates() {
        TouchManager::SetCanBeInteracted(true);
        TouchManager::SetCanTapBtn(true);
    }

    void StartNewLevel(int level, const std::string& tag) {
        OpenLevelScreen();
        relationships = puzzle_test::LevelOf(kShape, tag);
        LevelManager::Reset();
        LevelManager::SetCurLevel(level);
        LevelManager::SetIsInGame(true);
        LevelManager::SetHaveCompleted(false);
        LevelManager::haveHandleCheckCompleted() = false;
        LevelManager::RelationshipDatas() = relationships;
        LevelManager::FillWordTreeByRelationships(relationships);
        LevelManager::FillWordDataDic();
        LevelManager::LayingWordBlocksWithRandomRelationships(relationships, 2, 2);
        ASSERT_EQ(LevelManager::LastDealtCount(), GamePlayManager::wordCount);
        Save().SetLevel(level);
        OpenGates();
    }

    // As the level screen resumes the saved level.
    void ResumeLevel(const LevelData& saved) {
        OpenLevelScreen();
        LevelManager::StartLevel(saved);
        GamePlayManager::SetLevelData(saved);
        board->SetGroupWithWordDatas(saved);
        OpenGates();
    }

    LevelState State() const {
        LevelState state;
        for (const auto& tile : board->WordItems())
            state.Slots.push_back((tile->wordData ? tile->wordData->Key : "-") + (tile->HaveMerged ? "*" : ""));
        state.FinalQueue = ResumedKeysOf(LevelManager::Level2WordCache());
        state.MiddleQueue = ResumedKeysOf(LevelManager::Level3WordCache());
        state.CurMergeNum = LevelManager::CurMergeNum();
        state.MergeCount = LevelManager::MergeCount();
        state.CanMergeGroups = GamePlayManager::CanMergeGroups();
        state.CanMergeWords = GamePlayManager::CanMergeWords();
        for (const auto& banner : board->GetGroupWordDatas()) {
            std::string text = banner.IsActive ? "shown" : "hidden";
            for (const auto& key : banner.Keys)
                text += " " + key;
            state.Banners.push_back(text);
        }
        return state;
    }

    bool Settle() {
        const auto settled = [this] {
            return LevelManager::HaveCompleted() ||
                   (GamePlayManager::MixMergeNum() == 0 && !TouchManager::HaveMiddleAni() &&
                    TouchManager::CanBeInteracted() && TouchManager::CanTapBtn() && board->FakesInUse() == 0);
        };
        return world.RunUntil(settled, 30.0f, kFrame);
    }

    // The unsolved tiles of the parent's words, by row.
    std::map<int, std::vector<int>> TilesOf(const std::string& parent) const {
        std::map<int, std::vector<int>> byRow;
        for (const auto& tile : board->WordItems())
            if (!tile->HaveMerged && tile->wordData && tile->wordData->ParentKey == parent)
                byRow[GamePlayManager::GetRowIndex(tile->ID)].push_back(tile->ID);
        return byRow;
    }

    // A parent of the given type whose four words are all unsolved on the board.
    std::optional<std::string> GroupOnBoard(WordType parentType) const {
        for (const auto& [key, word] : LevelManager::WordDatas()) {
            if (word->Type != parentType)
                continue;
            int count = 0;
            for (const auto& [row, ids] : TilesOf(key))
                count += static_cast<int>(ids.size());
            if (count == GamePlayManager::rowSize)
                return key;
        }
        return std::nullopt;
    }

    // Swaps the parent's four words into the row that holds most of them, one swap at a time, letting the rules run
    // after each.
    void CompleteGroup(const std::string& parent) {
        for (int swaps = 0; swaps < 8 && !TilesOf(parent).empty(); ++swaps) {
            const auto byRow = TilesOf(parent);
            int row = byRow.begin()->first;
            for (const auto& [r, ids] : byRow)
                if (ids.size() > byRow.at(row).size())
                    row = r;
            int from = -1;
            for (const auto& [r, ids] : byRow)
                if (r != row)
                    from = ids.front();
            int to = -1;
            for (int slot = row * GamePlayManager::rowSize; slot < (row + 1) * GamePlayManager::rowSize; ++slot)
                if (const auto& word = board->WordItems()[slot]->wordData; !word || word->ParentKey != parent)
                    to = slot;
            if (from < 0) {
                // All four share a row that was never checked (the check follows a swap between rows): one goes out
                // and comes back.
                from = byRow.at(row).front();
                to = ((row + 1) % GamePlayManager::rowCount) * GamePlayManager::rowSize;
                while (board->WordItems()[to]->HaveMerged)
                    to = (to + GamePlayManager::rowSize) % GamePlayManager::wordCount;
            }
            ASSERT_TRUE(board->Swap(from, to)) << parent << ": " << from << " <-> " << to;
            ASSERT_TRUE(Settle()) << "the merges of " << parent << " did not settle";
        }
        ASSERT_TRUE(TilesOf(parent).empty()) << parent << " was not completed";
    }

    int ShownBanners() const {
        int shown = 0;
        for (const auto& banner : board->GetGroupWordDatas())
            shown += banner.IsActive ? 1 : 0;
        return shown;
    }

    // Plays the level's groups, middle words' first, to the end of its completion sequence.
    void PlayToCompletion() {
        for (int groups = 0; groups < 12 && !LevelManager::HaveCompleted(); ++groups) {
            auto parent = GroupOnBoard(WordType::Middle);
            if (!parent)
                parent = GroupOnBoard(WordType::Final);
            ASSERT_TRUE(parent) << "no group of four on the board";
            CompleteGroup(*parent);
        }
        ASSERT_TRUE(LevelManager::HaveCompleted());
        ASSERT_TRUE(world.RunUntil([this] { return levelScreenCloses > 0; }, 30.0f, kFrame));
    }

    std::shared_ptr<HeadlessGamePlayForm> board;
    std::vector<RelationshipData> relationships;
    int levelScreenCloses = 0;
};

TEST_F(LevelSaveResume, ALevelSavedInPlayResumesAfterARestartAsItWasAndPlaysToItsEnd) {
    StartNewLevel(kLevel, "");
    const auto atStart = State();

    // Into the level: a middle word's group merges and its row is refilled from the queues, and a final word's group
    // shows its banner. Each final merge shows one banner, so the other merges are middle words'.
    const auto middleMerges = [this] { return LevelManager::CurMergeNum() - ShownBanners(); };
    for (int groups = 0; groups < 8 && (middleMerges() == 0 || ShownBanners() == 0); ++groups) {
        const WordType first = middleMerges() == 0 ? WordType::Middle : WordType::Final;
        auto parent = GroupOnBoard(first);
        if (!parent)
            parent = GroupOnBoard(first == WordType::Middle ? WordType::Final : WordType::Middle);
        ASSERT_TRUE(parent) << "no group of four on the board";
        CompleteGroup(*parent);
    }
    ASSERT_GE(middleMerges(), 1);
    EXPECT_LT(State().FinalQueue.size() + State().MiddleQueue.size(),
              atStart.FinalQueue.size() + atStart.MiddleQueue.size());
    ASSERT_GE(ShownBanners(), 1);
    ASSERT_FALSE(LevelManager::HaveCompleted());
    SaveLevelInPlay();
    const auto saved = State();

    board.reset();
    LevelFlowHooks::Reset();
    Restart();
    StartRun();
    const auto stored = Save().LevelData();
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->Level, kLevel);
    EXPECT_EQ(stored->RelationshipDatas, relationships);
    ResumeLevel(*stored);

    EXPECT_EQ(LevelManager::CurLevel(), kLevel);
    ExpectSameState(State(), saved);

    PlayToCompletion();
    EXPECT_EQ(Save().Level(), kLevel + 1);
    EXPECT_EQ(Stored<PlayerData>(SaveManager::playerDataKey).Level, kLevel + 1);
}

TEST_F(LevelSaveResume, TheNextLevelsFirstSaveReplacesThePreviousLevelsRecord) {
    StartNewLevel(kLevel, "");
    PlayToCompletion();
    ASSERT_EQ(Stored<LevelData>(SaveManager::levelDataKey).Level, kLevel);

    levelScreenCloses = 0;
    // Right after the close: the previous board's last banner is still animating and must not save into this level.
    StartNewLevel(kLevel + 1, "N");
    world.RunFor(3.0f, kFrame);
    EXPECT_EQ(Stored<LevelData>(SaveManager::levelDataKey).Level, kLevel) << "saved before any merge";
    const auto group = GroupOnBoard(WordType::Final);
    ASSERT_TRUE(group);
    CompleteGroup(*group);

    const auto record = Stored<LevelData>(SaveManager::levelDataKey);
    EXPECT_EQ(record.Level, kLevel + 1);
    EXPECT_EQ(record.CurMergeNum, 1);
    EXPECT_EQ(record.RelationshipDatas, relationships);
    int shown = 0;
    for (const auto& banner : record.GroupItems)
        shown += banner.IsActive ? 1 : 0;
    EXPECT_EQ(shown, 1);
    for (const auto& slot : record.SceneWordData)
        EXPECT_EQ(slot.WordData->Key.rfind("NF", 0), 0u) << slot.WordData->Key;
}

} // namespace
