/*
 * Takes a level from its start to the result screen. A new level is built from a table row or
 * generated, then dealt; a saved one is restored from LevelData into the same shared state. During
 * play AddMergeCount raises CurMergeNum, and GetNewWordDatas supplies words from the two queues in
 * that state. Once CurMergeNum reaches MergeCount, CheckMergeConfirm starts OnLevelCompleted,
 * which books the rewards and changes screens. Screens go through LevelFlowHooks where a hook is
 * set, and through the UI system otherwise.
 */
#include "game/puzzle/LevelManager.h"

#include "engine/base/Exception.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/runtime/Timers.h"
#include "engine/runtime/Waits.h"
#include "framework/core/VexaDebug.h"
#include "framework/core/VexaGameEntryBase.h"
#include "framework/platform/VexaAnalyticsService.h"
#include "framework/ui/UIExtension.h"
#include "game/content/LanguageManager.h"
#include "game/garden/DiggingManager.h"
#include "game/garden/GardenManager.h"
#include "game/pets/PetManager.h"
#include "game/puzzle/GamePlayManager.h"
#include "game/puzzle/LevelBuildSupport.h"
#include "game/puzzle/LevelFlowHooks.h"
#include "game/puzzle/TouchManager.h"
#include "game/shop/AdManager.h"
#include "game/state/RemoteConfigManager.h"
#include "game/state/SaveManager.h"
#include "game/tasks/PassManager.h"
#include "game/tasks/RacingDuelManager.h"
#include "game/tasks/SevenDaysTaskManager.h"

#include <algorithm>

namespace {

constexpr int GamePlayFormId = 101;
constexpr int ResultFormId = 105;
constexpr int PetResultFormId = 135;
// Longest wait for the result screen to open, in seconds of real time.
constexpr float ResultFormWaitSeconds = 10.0f;

int PlayerLevel() {
    return SaveManager::Instance()->Level();
}

void CloseForm(int id) {
    if (LevelFlowHooks::CloseUIForm)
        LevelFlowHooks::CloseUIForm(id);
    else
        UIExtension::CloseUIForm(VexaGameEntryBase::UI(), static_cast<UIFormId>(id));
}

bool HasForm(int id) {
    if (LevelFlowHooks::HasUIForm)
        return LevelFlowHooks::HasUIForm(id);
    return UIExtension::HasUIForm(VexaGameEntryBase::UI(), static_cast<UIFormId>(id));
}

// The collectible marks of a new level; a generated level places the pass items before the garden seeds.
void MarkCollectibles(bool passFirst) {
    const auto& superHint = RemoteConfigManager::Instance()->GetSuperHint();
    // The marks need a super-hint config whose start level is reached; -1 there switches them off.
    if (superHint && superHint->activeLevel != -1 && LevelManager::CurLevel() >= superHint->activeLevel)
        GamePlayManager::SetCollectItem();
    const auto pass = [] {
        if (PassManager::Instance()->CheckHaveShow(0))
            GamePlayManager::SetKettleWord();
    };
    if (passFirst)
        pass();
    if (GardenManager::Instance()->CheckIsActive(-1))
        GamePlayManager::SetSeedWord();
    if (!passFirst)
        pass();
}

void BuildWords() {
    LevelManager::FillWordTreeByRelationships(LevelManager::RelationshipDatas());
    LevelManager::FillWordDataDic();
}

// Reads a table cell: empty means 0, one number a fixed count, two an inclusive range. {3, 5}
// draws 3, 4 or 5, and {1500} is held at 1000; entries past the second are not read.
int DrawMiddleNum(const std::vector<int>& middleNum) {
    if (middleNum.empty())
        return 0;
    if (middleNum.size() == 1)
        return std::clamp(middleNum[0], 0, level_build::MostMiddleWords);
    return level_build::DrawMiddleWordCount(middleNum[0], middleNum[1], LevelManager::CurLevel());
}

void BuildRandomLevel(const std::vector<int>& middleNum, bool isMiddleWordSymmetrical, int firstSolutionNum,
                      int sameGroupPerRowNum, bool generated) {
    // The relationships must be stored first, since BuildWords and the laying read them from
    // there. Marks are set once the words are built and before tiles are laid.
    LevelManager::RelationshipDatas() =
        LevelManager::CreateRandomLevelData(DrawMiddleNum(middleNum), isMiddleWordSymmetrical);
    BuildWords();
    MarkCollectibles(generated);
    LevelManager::LayingWordBlocksWithRandomRelationships(LevelManager::RelationshipDatas(), firstSolutionNum,
                                                          sameGroupPerRowNum);
}

void BuildGeneratedLevel(int level) {
    const auto rule = LevelManager::ChooseRandomLevelRule(level);
    // The throw ends in StartLevel, which logs it and tries a generated level or, on the second
    // attempt, gives up.
    if (!rule)
        throw engine::InvalidOperationException("No rule for generated levels.");
    BuildRandomLevel(rule->MiddleNum(), rule->IsMiddleWordSymmetrical(), rule->FirstSolutionNum(),
                     rule->SameGroupPerRowNum(), true);
}

void BuildAuthoredLevel(int level) {
    const VexaBaseLevelInfo info = LanguageManager::Instance()->GetLevelInfo(level);
    if (info.RandomType() == static_cast<int>(RandomType::RandomLevel)) {
        BuildRandomLevel(info.MiddleNum(), info.IsMiddleWordSymmetrical(), info.FirstSolutionNum(),
                         info.SameGroupPerRowNum(), false);
        return;
    }
    LevelManager::RelationshipDatas() = LevelManager::ParseRelationshipData(std::optional(info.Relationship));
    BuildWords();
    MarkCollectibles(false);
    if (info.RandomType() == static_cast<int>(RandomType::NoRandom) && info.ManualLayout && !info.ManualLayout->empty())
        LevelManager::LayingWordBlocks(info);
    else
        // A random matrix, and a row whose type deals nothing by itself (no layout, an unknown type), are laid at
        // random from the row's relationships.
        LevelManager::LayingWordBlocksWithRandomRelationships(
            LevelManager::ParseRelationshipData(std::optional(info.Relationship)), info.FirstSolutionNum(),
            info.SameGroupPerRowNum());
}

// One attempt to build and deal the level; throws when it cannot be built or leaves tiles without a word.
void BuildLevel(int level, bool generated) {
    // A retry after a failed attempt comes through here too, so the reset must precede the steps
    // that attempt may have left half done.
    LevelManager::Reset();
    LevelManager::SetCurLevel(level);
    LevelManager::SetIsInGame(true);
    LevelManager::SetHaveCompleted(false);
    LevelManager::haveHandleCheckCompleted() = false;
    if (generated || LevelManager::CurLevel() > LanguageManager::Instance()->GetMaxLevel())
        BuildGeneratedLevel(level);
    else
        BuildAuthoredLevel(level);
    // Treats a partly dealt board as a failure: 23 of 24 tiles throws, and StartLevel moves on
    // instead of keeping a board with a gap.
    if (LevelManager::LastDealtCount() < GamePlayManager::wordCount)
        throw engine::InvalidOperationException("Only " + std::to_string(LevelManager::LastDealtCount()) + " of " +
                                                std::to_string(GamePlayManager::wordCount) + " tiles were dealt.");
}

} // namespace

// Makes up to two attempts under the same level number, the second one generated. Build exceptions
// are caught and logged, so failure shows in the result. Past the authored levels both attempts
// are generated, and the second draws anew.
bool LevelManager::StartLevel(int level) {
    try {
        BuildLevel(level, false);
        return true;
    } catch (...) {
        engine::Log::Error("Level " + std::to_string(level) + " could not be started (" +
                           GamePlayManager::ErrorText(std::current_exception()) +
                           "); a generated level takes its place.");
    }
    try {
        BuildLevel(level, true);
        return true;
    } catch (...) {
        engine::Log::Error("The generated level in place of level " + std::to_string(level) + " failed too (" +
                           GamePlayManager::ErrorText(std::current_exception()) + ").");
    }
    // BuildLevel sets this flag before building, so it has to be taken back when both attempts
    // fail.
    SetIsInGame(false);
    return false;
}

// Resumes a saved level. Earlier state is cleared first, then the words are rebuilt from the saved
// relationships before marks, progress and queues are restored; the tiles are laid last. There is
// no fallback: an exception from a step reaches the caller.
void LevelManager::StartLevel(const LevelData& levelData) {
    SetIsInGame(true);
    SetHaveCompleted(false);
    S().CurBaseWordInfos.clear();
    curMiddleWordInfos().clear();
    curFinWordInfos().clear();
    S().WordDatas.clear();
    S().MergeCount = 0;
    S().LevelWordTree = std::make_shared<Tree<std::string>>("", 4);
    S().CurLevel = levelData.Level;
    S().RelationshipDatas = levelData.RelationshipDatas;
    FillWordTreeByRelationships(S().RelationshipDatas);
    FillWordDataDicWithLevelData();
    if (GamePlayManager::SuperHintActiveLevel() != -1 && S().CurLevel >= GamePlayManager::SuperHintActiveLevel())
        GamePlayManager::SetCollectItemWithLevelData(levelData.ItemCollectWords);
    S().CurMergeNum = levelData.CurMergeNum;
    S().Level2WordCache = levelData.Level2WordCache;
    S().Level3WordCache = levelData.Level3WordCache;
    LayingWordBlocksWithLevelData(levelData);
}

void LevelManager::AddMergeCount() {
    ++S().CurMergeNum;
    // CurMergeNum already includes this merge: the third of 12 gives 0.25. A MergeCount of 0 gives
    // 0 instead of dividing by zero.
    const float progress =
        S().MergeCount > 0 ? static_cast<float>(S().CurMergeNum) / static_cast<float>(S().MergeCount) : 0.0f;
    AdManager::Instance()->ShowPlayingInterstitialAd("timeInts", PlayerLevel(), progress);
    GamePlayManager::UpdateProgress();
}

// Takes up to needAddCount words and removes them from the queues, so a queue entry is not handed
// out twice. The result is shorter when both queues run dry.
std::vector<WordDataPtr> LevelManager::GetNewWordDatas(int needAddCount) {
    std::vector<WordDataPtr> result;
    const auto enough = [&] { return static_cast<int>(result.size()) >= needAddCount; };
    auto& middleQueue = S().Level3WordCache;

    // Words that complete a group already on the board.
    for (const auto& [parent, onBoard] : GamePlayManager::GetMergeSolutions()) {
        // With three words on the board and rows of 4, at most one more is taken for this parent;
        // a parent with four takes none.
        int count = onBoard;
        // Walking backwards keeps the indexes still to be visited valid after an erase.
        for (int i = static_cast<int>(middleQueue.size()) - 1; i >= 0 && count < GamePlayManager::rowSize; --i) {
            if (enough())
                return result;
            if (middleQueue[i]->ParentKey != parent)
                continue;
            result.push_back(middleQueue[i]);
            middleQueue.erase(middleQueue.begin() + i);
            ++count;
        }
    }
    if (enough())
        return result;

    // Then the queue under middle words, its words grouped by parent, from the end.
    if (middleQueue.size() > 1) {
        // Parents are listed by first appearance: words under A, B, A become A, A, B, so the pops
        // below give B first, then the two of A. The new order stays in the stored queue, because
        // middleQueue refers to it.
        std::vector<std::optional<std::string>> parents;
        for (const auto& word : middleQueue)
            if (std::find(parents.begin(), parents.end(), word->ParentKey) == parents.end())
                parents.push_back(word->ParentKey);
        std::vector<WordDataPtr> grouped;
        for (const auto& parent : parents)
            for (const auto& word : middleQueue)
                if (word->ParentKey == parent)
                    grouped.push_back(word);
        middleQueue = std::move(grouped);
    }
    while (!enough() && !middleQueue.empty()) {
        result.push_back(middleQueue.back());
        middleQueue.pop_back();
    }

    // Then the queue under final words, at random.
    while (!enough() && !S().Level2WordCache.empty()) {
        const int index = engine::Random::Range(0, static_cast<int>(S().Level2WordCache.size()));
        result.push_back(S().Level2WordCache[index]);
        S().Level2WordCache.erase(S().Level2WordCache.begin() + index);
    }
    return result;
}

engine::Task<void> LevelManager::CheckMergeConfirm() {
    if (S().CurMergeNum < S().MergeCount || haveHandleCheckCompleted())
        co_return;
    // Set before the wait below: a second call made while this one is suspended must not credit
    // the tasks or complete the level again.
    haveHandleCheckCompleted() = true;
    SevenDaysTaskManager::Instance()->UpdateTaskProgress(TaskType::CategoryCount, S().MergeCount);
    SevenDaysTaskManager::Instance()->UpdateTaskProgress(TaskType::LevelPassCount, 1);
    if (GamePlayManager::IsAutoPlaying()) {
        // A merge that never settles must not leave the level uncompletable.
        const auto settled = [] { return !TouchManager::HaveMiddleAni(); };
        if (!co_await GamePlayManager::WaitFor(settled, GamePlayManager::MergeWaitSeconds))
            engine::Log::Error("The auto-player's last merge did not settle in time; the level completes anyway.");
    }
    // Forgotten, not awaited: a caller awaiting this check is not held until the result screen.
    OnLevelCompleted().Forget();
}

// Completes the level whatever CurMergeNum is, crediting all of MergeCount, without waiting for a
// merge to settle.
void LevelManager::LevelCompleted() {
    SevenDaysTaskManager::Instance()->UpdateTaskProgress(TaskType::CategoryCount, S().MergeCount);
    SevenDaysTaskManager::Instance()->UpdateTaskProgress(TaskType::LevelPassCount, 1);
    OnLevelCompleted().Forget();
}

engine::Task<void> LevelManager::OnLevelCompleted() {
    SetIsInGame(false);
    TouchManager::SetCanBeInteracted(false);
    SetHaveCompleted(true);

    const auto& analytics = VexaAnalyticsService::Instance();
    analytics->EndCountdown();
    analytics->TrackLevelComplete();

    // Read before SetLevel raises it: after level 7 the ad timer gets 7 and the save gets 8. The
    // timer runs beside this coroutine, due about 0.6 s after the delay below.
    const int level = PlayerLevel();
    engine::Timers::AddOnce(
        2.6f, [level] { AdManager::Instance()->ShowEndingInterstitialAd("gameInts", level); }, true);
    if (S().IsInRacingDuelLevel)
        RacingDuelManager::Instance()->AddPlayerScore(LevelManager::MergeCount());
    const auto& pets = PetManager::Instance();
    if (pets->CheckIsUnlock(0) && !pets->CheckIsFirstUnlock())
        pets->AddPetCoinAfterLevelComplete();
    DiggingManager::Instance()->AddAfterLevel();
    // Advancing before the waits keeps progress independent of the effect and of the result screen
    // opening.
    SaveManager::Instance()->SetLevel(level + 1);
    GamePlayManager::StopAutoHint();

    co_await engine::Delay(2.0f);
    co_await GamePlayManager::ShowSettleEffect();

    const int resultForm = PetManager::Instance()->CheckIsUnlock(-1) ? PetResultFormId : ResultFormId;
    if (GamePlayManager::IsAutoPlaying()) {
        CloseForm(GamePlayFormId);
        LevelFlowHooks::OpenForm(resultForm);
    } else {
        // The level screen stays until the result screen exists, so the player is not left without
        // either; the timeout keeps a screen that fails to open from blocking the close. The
        // auto-player's branch closes first and does not wait.
        LevelFlowHooks::OpenForm(resultForm);
        const auto opened = [resultForm] { return HasForm(resultForm); };
        if (!co_await GamePlayManager::WaitFor(opened, ResultFormWaitSeconds, true))
            engine::Log::Error("The result screen " + std::to_string(resultForm) +
                               " did not open in time; the level screen closes.");
        CloseForm(GamePlayFormId);
    }
    VexaDebug::Log0("Level Completed!", "FFCC00");
}

// The hook gets only the ID; userData goes to the UI system when no hook is set.
void LevelFlowHooks::OpenForm(int formId, std::any userData) {
    if (OpenUIForm)
        OpenUIForm(formId);
    else
        UIExtension::OpenUIForm(VexaGameEntryBase::UI(), formId, std::move(userData));
}
