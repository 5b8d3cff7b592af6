#pragma once

#include "engine/appfw/Language.h"
#include "engine/runtime/Task.h"
#include "framework/core/Tree.h"
#include "game/state/LevelData.h"
#include "game/state/WordData.h"
#include "game/tables/RelationshipData.h"
#include "game/tables/VexaLevelInfo.h"
#include "game/tables/VexaWordTables.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

// The one level in play: its word tree and dictionary, the supply queues, the merge counters, the laying of the
// starting board and the level's flow to completion.
class LevelManager {
public:
    static constexpr int finalCount = 6;

    // ---- The level model ----

    // Clears the level state for a new level; keeps CurLevel, IsInRacingDuelLevel and the random pool's cursor.
    static void Reset();
    // Checks the relationships and builds LevelWordTree, adding the level's merges to MergeCount. Throws
    // engine::InvalidOperationException with the fault's message on a faulty level.
    static void FillWordTreeByRelationships(const std::vector<RelationshipData>& relationships);
    // Walks the tree into WordDatas, the three word lists and the two supply queues.
    static void FillWordDataDic();
    // The same walk for a resumed level, leaving the supply queues alone.
    static void FillWordDataDicWithLevelData();
    // The text form "FINAL:A,B,C,D;...". Throws engine::InvalidOperationException on a malformed entry.
    static std::vector<RelationshipData> ParseRelationshipData(const std::optional<std::string>& relationshipStr);
    static std::vector<RelationshipData>
    ParseRelationshipData(const std::optional<std::vector<RelationshipData>>& relationshipList);
    static std::vector<RelationshipData> ParseRelationshipData(const std::optional<RelationshipData>& relationshipObj);
    // The random pool of the current language, fetched again after a language change.
    static const std::vector<VexaBaseLevelInfo>& RandomLevelInfo();
    // The merges the level needs (a fresh draw for a generated level).
    static int GetLevelMergeCount(int level);
    // The rule row of a level past the authored ones; none when the table has no rows.
    static std::shared_ptr<VexaRandomLevelInfo> ChooseRandomLevelRule(int level);

    // ---- Laying the starting board ----

    // Deals the keys onto slots 0..23 (a word missing from WordDatas leaves its slot empty and the dealing goes on).
    static void LayingWordBlocksWithRandomRelationships(const std::vector<std::string>& layoutWords);
    // Deals the row's manual layout; the first unknown word ends the dealing.
    static void LayingWordBlocks(const VexaBaseLevelInfo& curLevelInfo);
    // Chooses 24 words with firstSolutionNum whole groups, balances the rows to at most sameGroupPerRowNum words of
    // one parent, shuffles and deals them.
    static void LayingWordBlocksWithRandomRelationships(const std::vector<RelationshipData>& relationshipDatas,
                                                        int firstSolutionNum, int sameGroupPerRowNum);
    // Re-deals a saved board.
    static void LayingWordBlocksWithLevelData(const LevelData& data);
    // Six final words and their relationships from the random pool. Throws engine::InvalidOperationException when
    // no fitting final word is found.
    static std::vector<RelationshipData> CreateRandomLevelData(int middleNum, bool isMiddleWordSymmetrical);
    // The relationship of finalKey and those of its words, in order.
    static std::vector<RelationshipData> CollectRelationShipData(const std::vector<RelationshipData>& fullDatas,
                                                                 const std::string& finalKey);

    // What the last laying dealt: slot 0..23 (null where nothing was dealt) and the count of dealt slots. The manual
    // and the random laying deal the whole board (24) or, when the level's words cannot fill it, nothing (0, logged);
    // the dealing of a key list skips unknown words, and the re-dealing of a saved board counts its filled slots.
    static int LastDealtCount() { return S().LastDealtCount; }
    static const std::array<WordDataPtr, 24>& LastDealtWords() { return S().LastDealtWords; }
    // When set, seeds every private generator (row balancing, asymmetric spreads) so that a laying can be scripted;
    // unset, each is seeded from the device.
    static std::optional<std::uint32_t>& privateSeedOverride() { return S().privateSeedOverride; }
    // When set, replaces the language's middle-word mapping for the icon paths of middle words.
    static const std::unordered_map<std::string, VexaBaseMiddleMappingInfo>*& middleMappingOverride() {
        return S().middleMappingOverride;
    }

    // ---- The level's flow ----

    // Builds and deals a new level by number. A level that cannot be built or dealt is logged and a generated level
    // takes its place; false when that fails too.
    static bool StartLevel(int level);
    // Resumes the saved level.
    static void StartLevel(const LevelData& levelData);
    // Counts a merge: the counter, the in-level interstitial rule and the progress view.
    static void AddMergeCount();
    // Takes needAddCount words out of the supply queues, those completing a group on the board first.
    static std::vector<WordDataPtr> GetNewWordDatas(int needAddCount);
    // The win test after a merge; completes the level once.
    static engine::Task<void> CheckMergeConfirm();
    // The debug skip: task progress and completion without the test.
    static void LevelCompleted();
    // The completion sequence.
    static engine::Task<void> OnLevelCompleted();

    // ---- State ----
    // The level in play lives in one object, made on first use; a test world's reset brings back its state at start.

    // Middle, final and base words of the level in tree order.
    static std::vector<std::string>& curMiddleWordInfos() { return S().curMiddleWordInfos; }
    static std::vector<std::string>& curFinWordInfos() { return S().curFinWordInfos; }
    static std::vector<std::string>& CurBaseWordInfos() { return S().CurBaseWordInfos; }
    // The level is complete: tile input and the level screen's buttons ignore changes.
    static bool HaveCompleted() { return S().HaveCompleted; }
    static void SetHaveCompleted(bool value) { S().HaveCompleted = value; }
    static bool IsInGame() { return S().IsInGame; }
    static void SetIsInGame(bool value) { S().IsInGame = value; }
    static std::optional<std::vector<VexaBaseLevelInfo>>& randomLevelInfo() { return S().randomLevelInfo; }
    static std::optional<engine::appfw::Language>& lastLanguage() { return S().lastLanguage; }
    static int& randomLevelIndex() { return S().randomLevelIndex; }
    static int MergeCount() { return S().MergeCount; }
    static void SetMergeCount(int value) { S().MergeCount = value; }
    static int CurMergeNum() { return S().CurMergeNum; }
    static void SetCurMergeNum(int value) { S().CurMergeNum = value; }
    // Every word of the level by its key.
    static std::unordered_map<std::string, WordDataPtr>& WordDatas() { return S().WordDatas; }
    static std::shared_ptr<Tree<std::string>>& LevelWordTree() { return S().LevelWordTree; }
    static int CurLevel() { return S().CurLevel; }
    static void SetCurLevel(int value) { S().CurLevel = value; }
    static bool IsInRacingDuelLevel() { return S().IsInRacingDuelLevel; }
    static void SetIsInRacingDuelLevel(bool value) { S().IsInRacingDuelLevel = value; }
    // Supply queues: base words under final words, and under middle words, not yet on the board.
    static std::vector<WordDataPtr>& Level2WordCache() { return S().Level2WordCache; }
    static std::vector<WordDataPtr>& Level3WordCache() { return S().Level3WordCache; }
    static std::vector<RelationshipData>& RelationshipDatas() { return S().RelationshipDatas; }
    static bool& haveHandleCheckCompleted() { return S().haveHandleCheckCompleted; }

    // Answers the framework's questions about the level in play (its merge counts) and gives the ad break the
    // board's input gate.
    static void RegisterGameProvider();

private:
    struct State {
        std::vector<std::string> curMiddleWordInfos;
        std::vector<std::string> curFinWordInfos;
        std::vector<std::string> CurBaseWordInfos;
        bool HaveCompleted = false;
        bool IsInGame = false;
        std::optional<std::vector<VexaBaseLevelInfo>> randomLevelInfo;
        std::optional<engine::appfw::Language> lastLanguage;
        int randomLevelIndex = 0;
        int MergeCount = 0;
        int CurMergeNum = 0;
        std::unordered_map<std::string, WordDataPtr> WordDatas;
        std::shared_ptr<Tree<std::string>> LevelWordTree;
        int CurLevel = 0;
        bool IsInRacingDuelLevel = false;
        std::vector<WordDataPtr> Level2WordCache;
        std::vector<WordDataPtr> Level3WordCache;
        std::vector<RelationshipData> RelationshipDatas;
        bool haveHandleCheckCompleted = false;
        std::array<WordDataPtr, 24> LastDealtWords;
        int LastDealtCount = 0;
        std::optional<std::uint32_t> privateSeedOverride;
        const std::unordered_map<std::string, VexaBaseMiddleMappingInfo>* middleMappingOverride = nullptr;
    };
    static State& S();

    // Hands the word to the rules engine and records it as dealt.
    static void DealWord(int slot, const WordDataPtr& word);
    static void ClearDealt();
};
