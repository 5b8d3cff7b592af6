/*
 * Draws the words that carry collect, seed and kettle marks, pays out the marks and gold of a
 * merged row, and runs the boosters one kind at a time or together. The draws go through
 * MarkBaseWords, and the flags they set in WordDatas() are what MergeCollectWords reads later.
 * Rewards are booked at once, while flights are pushed as notifications; the landing of a collect
 * flight also lowers CollectCount(). AfterCollect waits for that count to reach 0 before the
 * super-hint check. Both long-running coroutines hold a LevelWatch, so that they stop acting once
 * their level has ended.
 */
#include "game/puzzle/GamePlayManager.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/runtime/Timers.h"
#include "engine/runtime/Waits.h"
#include "engine/runtime/WhenAll.h"
#include "framework/core/Constant.h"
#include "framework/core/VexaNotification.h"
#include "framework/platform/VexaAnalyticsService.h"
#include "game/garden/GardenManager.h"
#include "game/pets/PetManager.h"
#include "game/pets/PropManager.h"
#include "game/puzzle/LevelManager.h"
#include "game/puzzle/TouchManager.h"
#include "game/state/RemoteConfigManager.h"
#include "game/state/RewardFlyData.h"
#include "game/state/SaveManager.h"
#include "game/tasks/PassManager.h"

#include <algorithm>

namespace {

using N = Constant::Notification;

// Marks up to count base words of the level, drawn at random without repeats; the keys drawn go to drawn.
void MarkBaseWords(int count, bool WordData::*mark, std::vector<std::string>* drawn = nullptr) {
    // A local copy: erasing each drawn key from it rules out repeats and leaves the level's own
    // list alone.
    std::vector<std::string> keys = LevelManager::CurBaseWordInfos();
    // A count larger than the list marks what there is and stops when the keys run out.
    for (int i = 0; i < count && !keys.empty(); ++i) {
        const int index = engine::Random::Range(0, static_cast<int>(keys.size()));
        const std::string key = keys[index];
        keys.erase(keys.begin() + index);
        // A key without word data marks nothing, yet it uses up a draw and still goes to drawn.
        if (auto found = LevelManager::WordDatas().find(key); found != LevelManager::WordDatas().end() && found->second)
            (*found->second).*mark = true;
        if (drawn)
            drawn->push_back(key);
    }
}

// Integer division rounds down: 9 words give 0, 10 to 19 give 1, 47 give 4.
int TenthOfBaseWords() {
    return static_cast<int>(LevelManager::CurBaseWordInfos().size() / 10);
}

// The level screen as the sender of the notifications, without keeping it alive while they are queued.
const IGamePlayForm* Sender() {
    // A raw pointer that owns nothing; it is null while Form() is empty.
    return GamePlayManager::Form().get();
}

void PushFlight(const char* key, std::shared_ptr<RewardFlyData> data) {
    VexaNotification::Push(Sender(), N::EventId_ReceiveAward, std::string(key), std::move(data));
}

void PushProp(const char* key, ShopItemType item) {
    VexaNotification::Push(Sender(), N::EventId_ReceiveAward, std::string(key), std::vector<ShopItemType>{item});
}

// The item rises 100 above the tag and is counted nowhere else.
void RiseFromTag(ShopItemType item, engine::Vector2 position, engine::Vector2 size) {
    PushFlight(N::PlayFlyAniStraight,
               std::make_shared<RewardFlyData>(item, position, position + engine::Vector2{0.0f, 100.0f}, size,
                                               std::nullopt, 1, 0.5f, 0.0f, 0.0f));
}

// The level whose merge started a wait: it ends when the level is left or completed, or its screen is gone.
struct LevelWatch {
    // Both fields are filled when the watch is constructed, so create it before the first wait;
    // created later, it could pin a different level.
    std::weak_ptr<IGamePlayForm> form = GamePlayManager::Form();
    int level = LevelManager::CurLevel();

    bool Alive() const {
        // Once the screen is gone, lock() gives null and Form() may be null as well; without the
        // expired() test the two would compare equal. The level number catches a screen that goes
        // on to another level.
        return !form.expired() && form.lock() == GamePlayManager::Form() && LevelManager::IsInGame() &&
               !LevelManager::HaveCompleted() && LevelManager::CurLevel() == level;
    }
};

// After a row's pay-out: once its flights have landed and input is open, the super-hint check.
engine::Task<void> AfterCollect(GamePlayManager::WaitCallback waitCallback) {
    const LevelWatch watch;
    // An empty callback counts as ready. CollectCount() falls to 0 through the landings set up in
    // AddCollectProgress.
    const auto ready = [&waitCallback] {
        return (!waitCallback || waitCallback()) && GamePlayManager::CollectCount() == 0 &&
               TouchManager::CanBeInteracted();
    };
    // Polled once per frame. The watch ends the wait with the level, so a flight that does not
    // land cannot hold this coroutine beyond it.
    while (!ready()) {
        if (!watch.Alive())
            co_return;
        co_await engine::NextFrame();
    }
    // ready() may hold on the first test, and then the loop has not asked the watch at all.
    if (!watch.Alive())
        co_return;
    // CheckActiveSuperHint makes the same test; it is made here first so that the button bounces
    // before that call acts.
    const int threshold = GamePlayManager::GetSuperHintCollectThreshold();
    if (threshold > 0 && SaveManager::Instance()->SuperHintCollectProgress() >= threshold)
        if (auto gamePlayForm = GamePlayManager::Form())
            gamePlayForm->BounceSuperHintBtn();
    co_await GamePlayManager::CheckActiveSuperHint();
}

// One booster kind at level start: shown while it can be used, used up to its limit 0.15 s apart, hidden 1.5 s
// later. A use whose action changes nothing is handed to onNothing.
struct Booster {
    ShopItemType item;
    bool (PropManager::*canUse)();
    // Asked before each use; false ends the run.
    bool (PropManager::*tryUse)();
    // Its result is false when the action changed nothing.
    engine::Task<bool> (IGamePlayForm::*action)();
    bool refreshFirst = false;
    // May stay null; a use without effect then has no follow-up.
    void (*onNothing)() = nullptr;
};

// The booster is taken by value, so the coroutine frame has its own copy to refer to across the
// waits. Actions may overlap, because the next use does not wait for the previous action: three
// uses start at about 0, 0.15 and 0.30 s.
engine::Task<void> RunBooster(Booster booster) {
    // An action of a level that has been left is not waited for.
    const LevelWatch watch;
    const auto props = PropManager::Instance();
    if (((*props).*booster.canUse)()) {
        if (booster.refreshFirst)
            PushProp(N::RefreshPropNum, booster.item);
        PushProp(N::ShowProp, booster.item);
    }
    struct Started {
        engine::Task<bool> task;
        bool settled = false;
    };
    std::vector<Started> started;
    // Reads the actions that have ended; false when one changed nothing.
    const auto settle = [&started, &booster] {
        for (auto& action : started) {
            if (action.settled || !action.task.IsCompleted())
                continue;
            // Set before the result is read, so that a later pass neither logs the same failure
            // nor calls onNothing for it again.
            action.settled = true;
            // Starts as true, so an action that threw is logged but does not count as one that
            // changed nothing.
            bool changed = true;
            try {
                changed = action.task.Result();
            } catch (...) {
                engine::Log::Error("A booster action of item " + std::to_string(static_cast<int>(booster.item)) +
                                   " failed: " + GamePlayManager::ErrorText(std::current_exception()));
            }
            if (!changed && booster.onNothing)
                booster.onNothing();
        }
    };
    // The watch is asked first, so no use is taken after the level has ended. Alive() also ensures
    // that Form() is not null for the call in the loop.
    while (watch.Alive() && ((*props).*booster.tryUse)()) {
        started.push_back({(GamePlayManager::Form().get()->*booster.action)()});
        co_await engine::Delay(0.15f);
        // Settling between uses lets onNothing run before the next tryUse if the action has
        // already ended; for the wand, the refund then precedes the next try.
        settle();
    }
    // Copied out because the timer can fire after this coroutine and its booster are gone.
    const ShopItemType item = booster.item;
    engine::Timers::AddOnce(1.5f, [item] { PushProp(N::HideProp, item); });
    for (auto& action : started) {
        // The end of the level also ends the wait, so an action that is still running does not
        // block here.
        const auto ended = [&action, &watch] { return action.task.IsCompleted() || !watch.Alive(); };
        co_await engine::WaitUntil(ended);
    }
    // Picks up actions that ended after the last pass in the loop; unfinished ones are skipped.
    settle();
}

void RefundMagicWand() {
    // Refund first, so that a listener reading the count on RefreshPropNum finds the wand
    // returned.
    PropManager::Instance()->RefundMagicWand();
    PushProp(N::RefreshPropNum, ShopItemType::PropMagicWand);
}

} // namespace

// Fewer than 10 base words leave the list empty; 34 words get 3 marks. MergeCollectWords removes a
// key once it is paid, so CollectWords() holds what is still to be collected.
void GamePlayManager::SetCollectItem() {
    CollectWords().clear();
    if (LevelManager::CurBaseWordInfos().size() < 10)
        return;
    MarkBaseWords(TenthOfBaseWords(), &WordData::IsCollectItem, &CollectWords());
}

void GamePlayManager::SetSeedWord() {
    const auto& garden = RemoteConfigManager::Instance()->GetGardenControl();
    // Missing garden settings count as 0. With a maximum of 2, 45 words give min(2, 4) = 2 seeds
    // and 15 words give min(2, 1) = 1.
    const int count = std::min(garden ? garden->maxSeedPerLevel : 0, TenthOfBaseWords());
    if (count > 0)
        MarkBaseWords(count, &WordData::IsSeedWord);
}

// Drawn independently of the collect and seed words, so one word can carry several marks;
// MergeCollectWords therefore tests each mark on its own.
void GamePlayManager::SetKettleWord() {
    const int collectable = PassManager::Instance()->GetCollectedItemCountInGamePlay();
    if (collectable <= 0)
        return;
    const int count = std::min(collectable, TenthOfBaseWords());
    if (count > 0)
        MarkBaseWords(count, &WordData::IsKettleWord);
}

// Restores marks from a given list of keys instead of drawing them. The argument must not be
// CollectWords() itself, which is emptied before the keys are read.
void GamePlayManager::SetCollectItemWithLevelData(const std::vector<std::string>& keys) {
    CollectWords().clear();
    for (const auto& key : keys) {
        const auto found = LevelManager::WordDatas().find(key);
        // A key the level does not know is dropped from the list too.
        if (found == LevelManager::WordDatas().end() || !found->second)
            continue;
        found->second->IsCollectItem = true;
        CollectWords().push_back(key);
    }
}

void GamePlayManager::MergeCollectWords(const RowItems& words, const WaitCallback& waitCallback) {
    // Starts afresh for each row, even if a flight of an earlier row is still on its way.
    CollectCount() = 0;
    for (const auto& tile : words) {
        if (!tile || !tile->wordData)
            continue;
        const WordData& word = *tile->wordData;
        if (word.IsCollectItem) {
            // Counted before the flight is pushed, so that its landing has a count to lower.
            ++CollectCount();
            AddCollectProgress(tile->MarkPosition(WordMark::Collect), tile->MarkSize(WordMark::Collect));
            // Paid once: a resumed level does not mark it again.
            std::erase(CollectWords(), word.Key);
            tile->HideCollectTag();
            tile->HideGoldTag();
        }
        if (word.IsSeedWord) {
            GardenManager::Instance()->AddTempSeed(1);
            // Position and size are read before the tag is hidden, so the flight starts where the
            // tag was shown.
            const auto position = tile->MarkPosition(WordMark::Seed);
            const auto size = tile->MarkSize(WordMark::Seed);
            tile->HideSeedTag();
            AddSeedCollectProgress(position, size);
        }
        if (word.IsKettleWord) {
            PassManager::Instance()->AddTempCollectItem(1);
            const auto position = tile->MarkPosition(WordMark::Kettle);
            const auto size = tile->MarkSize(WordMark::Kettle);
            tile->HideKettleTag();
            AddKettleCollectProgress(position, size);
        }
    }
    // Also runs for a row without collect words: the count is then 0, and only the callback and
    // the touch state are waited for.
    AfterCollect(waitCallback).Forget();
}

void GamePlayManager::MergeGoldWords(const RowItems& words) {
    // Counted ahead of the payout so that a row without gold sends no event. Three gold words at 5
    // each give one event of 15, then three payments of 5.
    const int goldWords = static_cast<int>(std::count_if(words.begin(), words.end(), [](const WordItemPtr& tile) {
        return tile && tile->wordData && tile->wordData->CanCollectGold;
    }));
    if (goldWords == 0)
        return;
    // One event per row, with the row's whole amount.
    VexaAnalyticsService::Instance()->TrackItemGet(static_cast<int>(ShopItemType::Gold),
                                                   goldWords * receiveGoldNumPerWord(), ActivityName::superHint, -1);
    for (const auto& tile : words) {
        if (!tile || !tile->wordData || !tile->wordData->CanCollectGold)
            continue;
        ReceiveGoldWord(tile->Position());
        tile->HideGoldTag();
    }
}

void GamePlayManager::ReceiveGoldWord(engine::Vector2 position) {
    const auto& save = SaveManager::Instance();
    // Booked before the flight is pushed, so the gold does not depend on the landing, which only
    // asks for the gold effect.
    save->SetGold(save->Gold() + receiveGoldNumPerWord());
    auto landed = [] {
        VexaNotification::Push(Sender(), N::EventId_ShowGoldEffect, std::string(N::RefreshGoldAni), {});
    };
    PushFlight(N::PlayFlyAniBoom,
               std::make_shared<RewardFlyData>(ShopItemType::Gold, position, engine::Vector2{}, std::nullopt,
                                               std::nullopt, 1, 1.0f, 0.1f, 100.0f, FlyingTarget::GoldIcon,
                                               ItemIconType::None, std::move(landed)));
}

void GamePlayManager::AddCollectProgress(engine::Vector2 position, engine::Vector2 size) {
    auto landed = [] {
        // This is what AfterCollect waits for. The floor of 0 covers a landing after
        // MergeCollectWords has reset the count for a new row.
        CollectCount() = std::max(0, CollectCount() - 1);
        // Looked up on landing, since the screen may have closed during the flight.
        if (auto gamePlayForm = Form())
            gamePlayForm->UpdateSuperHintProgress(true, false);
    };
    PushFlight(N::PlayFlyAniBoom, std::make_shared<RewardFlyData>(
                                      ShopItemType::SuperHint, position, engine::Vector2{}, size, std::nullopt, 1, 1.0f,
                                      0.0f, 100.0f, FlyingTarget::CollectIcon, ItemIconType::None, std::move(landed)));
    const auto& save = SaveManager::Instance();
    // Raised here and not on landing, so the progress already includes the whole row when
    // AfterCollect compares it with the threshold.
    save->SetSuperHintCollectProgress(save->SuperHintCollectProgress() + 1);
}

void GamePlayManager::AddSeedCollectProgress(engine::Vector2 position, engine::Vector2 size) {
    // No landing callback is passed: MergeCollectWords has already added the seed to
    // GardenManager.
    RiseFromTag(ShopItemType::Seed, position, size);
}

void GamePlayManager::AddKettleCollectProgress(engine::Vector2 position, engine::Vector2 size) {
    RiseFromTag(ShopItemType::Kettle, position, size);
}

engine::Task<void> GamePlayManager::CheckActivePropBee() {
    // refreshFirst and onNothing keep their defaults, so a bee that changes nothing is not handed
    // back here.
    const Booster bee{ShopItemType::PropBee, &PropManager::CheckCanUseBee, &PropManager::TryUseBee,
                      &IGamePlayForm::HandleBeeWordProp};
    co_await RunBooster(bee);
}

engine::Task<void> GamePlayManager::CheckActivePropFlower() {
    const Booster flower{ShopItemType::PropFlower, &PropManager::CheckCanUseFlower, &PropManager::TryUseFlower,
                         &IGamePlayForm::HandleFlowerWordProp};
    co_await RunBooster(flower);
}

engine::Task<void> GamePlayManager::CheckActivePropMagicWand() {
    // A wand that finds nothing to reveal is not spent, and no further wand is tried this level.
    const Booster wand{ShopItemType::PropMagicWand,
                       &PropManager::CheckCanUseMagicWand,
                       &PropManager::TryUseMagicWand,
                       &IGamePlayForm::HandleMagicWandProp,
                       true,
                       &RefundMagicWand};
    co_await RunBooster(wand);
}

engine::Task<void> GamePlayManager::CheckActiveButterfly() {
    const Booster butterfly{ShopItemType::PropButterfly, &PropManager::CheckCanUseButterfly,
                            &PropManager::TryUseButterfly, &IGamePlayForm::HandleButterflyProp};
    co_await RunBooster(butterfly);
}

engine::Task<void> GamePlayManager::CheckActiveProps() {
    if (!PetManager::Instance()->CheckIsUnlock(-1))
        co_return;
    // The four runs are awaited together and each has its own LevelWatch. The language does not
    // fix the order in which these arguments are evaluated, so no booster may rely on another
    // having gone first.
    co_await engine::WhenAll(CheckActivePropBee(), CheckActivePropFlower(), CheckActivePropMagicWand(),
                             CheckActiveButterfly());
}
