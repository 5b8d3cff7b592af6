/*
 * Runs a reward pass in timed rounds, with a free and a paid track of milestones over one count of
 * collected items. The rows of the current pass are cached in freeRewards, payRewards and scores,
 * which share one index. Gathered items go to a temporary count first, ConvertToCollectItem()
 * moves them to the round's count, and CollectRewards() grants what that count has reached.
 * TryRefreshRound() closes an ended round, clears its progress and moves on to the next pass id.
 * The state is one record reached through Data(), and the methods that change it finish by saving
 * it.
 */
#include "game/tasks/PassManager.h"

#include "engine/appfw/DataTableComponent.h"
#include "engine/appfw/LocalizationComponent.h"
#include "framework/core/Constant.h"
#include "framework/core/VexaDebug.h"
#include "framework/core/VexaGameEntryBase.h"
#include "framework/core/VexaNotification.h"
#include "framework/platform/CallBackStatus.h"
#include "framework/platform/PlatformComponentBase.h"
#include "framework/platform/VexaAnalyticsService.h"
#include "framework/platform/VexaPayData.h"
#include "framework/ui/UIExtension.h"
#include "framework/ui/UIFormId.h"
#include "framework/ui/VexaTimeStringUtility.h"
#include "game/state/PlayerStateHooks.h"
#include "game/state/RemoteConfigManager.h"
#include "game/state/SaveManager.h"
#include "game/state/UnixTime.h"
#include "game/tables/VexaGameTables.h"

#include <algorithm>
#include <limits>

namespace {

using Notification = Constant::Notification;

// Rolls made at once by a purchase answer, so that a long absence cannot keep it from reaching the round now on.
constexpr int MaxRollsAtOnce = 1000;

void ShowMessage(const char* key) {
    // Without the localization component the raw key is shown in place of its text.
    const auto& localization = VexaGameEntryBase::Localization();
    UIExtension::OpenUIForm(VexaGameEntryBase::UI(), UIFormId::MsgDialog,
                            localization ? localization->GetString(key) : std::string(key));
}

// Adds in 64 bits and clamps the result: 5 plus -8 gives 0, and a sum past 2147483647 stays at
// that value.
int SaturatingAdd(int current, std::int64_t add) {
    const std::int64_t sum = static_cast<std::int64_t>(current) + add;
    return static_cast<int>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<int>::max()));
}

// Accepts an entry that yields exactly one item. Anything else returns a default item, so
// CacheDTData() still adds one element per row and its three lists stay aligned.
ItemData ParseOne(const std::string& entry) {
    const auto items = ShopRoad::Instance()->Parse({entry});
    if (items.size() != 1) {
        VexaDebug::Error("reward str is invalid, please check: '" + entry + "'");
        return {};
    }
    return items.front();
}

} // namespace

std::int64_t PassManager::GetNowTimeStamp() {
    return UtcUnixSeconds();
}

PassManager::PassSaveData& PassManager::Data() {
    // A fresh record starts its first round at the current time; its other fields keep their
    // defaults.
    return m_Record.Get([] {
        PassSaveData fresh;
        fresh.ThisRoundStartTime = GetNowTimeStamp();
        return fresh;
    });
}

void PassManager::SavePassData() {
    m_Record.Save();
}

void PassManager::Push(const char* key, std::any userData) {
    // The string_view makes == compare the text, where two char pointers would compare addresses.
    // Keys other than RefreshGoldAni share one event id, so listeners tell them apart by the
    // string that is sent along.
    const int id = std::string_view(key) == Notification::RefreshGoldAni ? Notification::EventId_ShowGoldEffect
                                                                         : Notification::EventId_Setting;
    VexaNotification::Push(this, id, std::string(key), std::move(userData));
}

void PassManager::Init() {
    passConfigData = RemoteConfigManager::Instance()->GetPassConfig();
    Data();
    CacheDTData();
}

// ---- Milestones ----

void PassManager::CacheDTData() {
    if (haveCache)
        return;
    freeRewards.clear();
    payRewards.clear();
    scores.clear();
    passRewardInfos.clear();
    passIds.clear();
    // Set before the table is looked up, so a missing table is logged once and later queries work
    // with zero milestones until a new round clears the flag.
    haveCache = true;
    const auto& tables = VexaGameEntryBase::DataTable();
    const auto table = tables ? tables->GetDataTable<VexaPassRewardInfo>() : nullptr;
    if (!table) {
        VexaDebug::Error("PassManager: the table 'PassRewardInfo' is not loaded; the pass has no milestones.");
        RewardCount = 0;
        return;
    }
    const int passId = Data().PassId;
    for (const auto& row : table->GetAllDataRows()) {
        if (!row)
            continue;
        // These two take the rows of every pass, because NextPassId() needs the full set of ids.
        // The lists further down take the current pass's rows alone, in table order.
        passRewardInfos.push_back(row);
        passIds.insert(row->PassId());
        if (row->PassId() != passId)
            continue;
        freeRewards.push_back(ParseOne(row->FreeReward()));
        payRewards.push_back(ParseOne(row->VipReward()));
        // Later searches stop at the first score not reached and treat the last one as the
        // highest, so the rows of a pass have to come in rising score order.
        scores.push_back(row->Score());
    }
    RewardCount = static_cast<int>(scores.size());
    if (RewardCount == 0)
        VexaDebug::Error("PassManager: pass " + std::to_string(passId) + " has no rows in 'PassRewardInfo'.");
}

void PassManager::EnsureCache() {
    if (!haveCache)
        CacheDTData();
}

int PassManager::GetTargetRewardScore(int rewardIndex) {
    EnsureCache();
    if (rewardIndex < 0 || rewardIndex >= RewardCount)
        return 0;
    return scores[rewardIndex];
}

int PassManager::LastScore() {
    EnsureCache();
    return RewardCount > 0 ? scores.back() : 0;
}

int PassManager::GetCollectedItemCount() {
    return Data().CollectedItemCount;
}

bool PassManager::CheckIsRewardCollected(int rewardIndex, bool isFree) {
    const auto& data = Data();
    // The record keeps the highest claimed index of each track, not a set of indexes. With 1
    // stored, milestones 0 and 1 count as claimed and 2 does not; -1 means none.
    return (isFree ? data.MaxCollectFreePass : data.MaxCollectPayPass) >= rewardIndex;
}

bool PassManager::CheckIsRewardUnlock(int rewardIndex, bool isFree) {
    EnsureCache();
    if (rewardIndex < 0 || rewardIndex >= RewardCount)
        return false;
    const auto& data = Data();
    // Reaching the score exactly is enough. HavePay is read on each call, so a purchase makes paid
    // milestones that were already passed claimable at once.
    return (isFree || data.HavePay) && data.CollectedItemCount >= scores[rewardIndex];
}

bool PassManager::CheckRewardCanCollected(int rewardIndex, bool isFree) {
    return CheckIsRewardUnlock(rewardIndex, isFree) && !CheckIsRewardCollected(rewardIndex, isFree);
}

ItemData PassManager::GetRewardItemType(int rewardIndex, bool isFree) {
    EnsureCache();
    const auto& rewards = isFree ? freeRewards : payRewards;
    if (rewardIndex < 0 || rewardIndex >= static_cast<int>(rewards.size()))
        return {};
    return rewards[rewardIndex];
}

int PassManager::GetNextNotUnlockedRewardIndex() {
    EnsureCache();
    const int collected = Data().CollectedItemCount;
    // With scores 10, 20 and 30 and 20 items collected, index 1 is already unlocked and the result
    // is 2. With 30 items the loop finds nothing and -1 is returned.
    for (int i = 0; i < RewardCount; ++i) {
        if (collected < scores[i])
            return i;
    }
    return -1;
}

std::pair<int, int> PassManager::GetNextNotUnlockedRewardProgress() {
    EnsureCache();
    if (RewardCount == 0)
        return {0, 0};
    const int next = GetNextNotUnlockedRewardIndex();
    // Once all scores are reached the last one serves as the target, so the first number can
    // exceed the second, as in 35 of 30.
    return {Data().CollectedItemCount, next >= 0 ? scores[next] : scores.back()};
}

int PassManager::GetMaxRewardCanCollected() {
    EnsureCache();
    int best = -1;
    for (int i = 0; i < RewardCount; ++i) {
        // A later hit overwrites an earlier one, which leaves the highest index that is claimable
        // on either track.
        if (CheckRewardCanCollected(i, true) || CheckRewardCanCollected(i, false))
            best = i;
    }
    return best;
}

int PassManager::GetCanClaimRewardCount() {
    EnsureCache();
    int count = 0;
    // The tracks count separately: two reached and unclaimed milestones give 2, or 4 once the paid
    // track is bought.
    for (int i = 0; i < RewardCount; ++i)
        count += (CheckRewardCanCollected(i, true) ? 1 : 0) + (CheckRewardCanCollected(i, false) ? 1 : 0);
    return count;
}

bool PassManager::CheckHaveRewardCanCollect() {
    return GetCanClaimRewardCount() > 0;
}

bool PassManager::CheckHaveClaimAllReward() {
    EnsureCache();
    // Having nothing to claim is also true before the next score is reached, hence the test
    // against the last score. While the paid track is not bought its rewards are not claimable, so
    // the free ones alone decide.
    return RewardCount > 0 && GetCanClaimRewardCount() == 0 && Data().CollectedItemCount >= LastScore();
}

// Sums the open rewards per item id without touching the record; CollectRewards() stores lastFree
// and lastPay after the grant. No value means that no milestone is open, while an empty map means
// that open milestones hold no usable item.
std::optional<engine::OrderedMap<int, int>> PassManager::GetAllRewardsCanClaim(int& lastFree, int& lastPay,
                                                                               bool isDistribute) {
    EnsureCache();
    lastFree = -1;
    lastPay = -1;
    const auto& data = Data();
    engine::OrderedMap<int, int> result;
    bool any = false;
    const auto scan = [&](int from, const std::vector<ItemData>& rewards, int mode, int& last) {
        // Starts right after the last claimed milestone and stops at the first score not reached.
        // With scores 10, 20 and 30, 25 items and a stored index of 0, it takes index 1, stops at
        // index 2 and leaves last at 1.
        for (int i = std::max(from, 0); i < RewardCount && data.CollectedItemCount >= scores[i]; ++i) {
            const ItemData item = rewards[i];
            const int id = static_cast<int>(item.Type);
            if (id != 0) {
                const int* sum = result.Find(id);
                result[id] = SaturatingAdd(sum ? *sum : 0, item.Num);
            }
            // Moves on even for an entry of type 0, so that such a milestone is marked as claimed
            // and does not stay open.
            last = i;
            any = true;
            if (isDistribute) {
                const auto& analytics = VexaAnalyticsService::Instance();
                analytics->TrackActivitySuccess(ActivityName::passReward, std::to_string(i + 1), mode, 0);
                analytics->TrackItemGet(id, item.Num, ActivityName::passReward, 0);
            }
        }
    };
    scan(data.MaxCollectFreePass + 1, freeRewards, 1, lastFree);
    if (data.HavePay)
        scan(data.MaxCollectPayPass + 1, payRewards, 2, lastPay);
    if (!any)
        return std::nullopt;
    return result;
}

void PassManager::CollectRewards() {
    int lastFree = -1;
    int lastPay = -1;
    const auto rewards = GetAllRewardsCanClaim(lastFree, lastPay, true);
    if (!rewards)
        return;
    if (rewards->Count() > 0) {
        // The grant comes before the stored indexes move. If it is refused, the early return
        // leaves them as they were and the same milestones can be claimed again.
        if (!ShopRoad::Instance()->TryDistribute(*rewards, {})) {
            VexaDebug::Error("PassManager: the reward grant is not available; the milestones stay claimable.");
            return;
        }
        Push(Notification::RefreshPass);
        Push(Notification::PassDistributeReward, *rewards);
    }
    auto& data = Data();
    // -1 says that the scan took nothing from this track; the test keeps it from overwriting the
    // stored index.
    if (lastFree >= 0)
        data.MaxCollectFreePass = lastFree;
    if (lastPay >= 0)
        data.MaxCollectPayPass = lastPay;
    SavePassData();
}

// ---- Rounds ----

bool PassManager::CheckIsUnlock(int offset) const {
    if (!passConfigData || passConfigData->activeLevel == 1)
        return false;
    return SaveManager::Instance()->Level() + offset > passConfigData->activeLevel;
}

std::int64_t PassManager::RoundEnd() {
    // The duration is given in hours. Without a configuration it counts as 0 and the round ends at
    // the second it starts.
    const std::int64_t hours = passConfigData ? passConfigData->duration : 0;
    return Data().ThisRoundStartTime + hours * 3600;
}

bool PassManager::CheckHaveShow(int offset) {
    if (!CheckIsUnlock(offset))
        return false;
    const std::int64_t now = GetNowTimeStamp();
    // The start belongs to the round and the end does not. The start can lie in the future, after
    // a roll made during the pause between rounds.
    return Data().ThisRoundStartTime <= now && now < RoundEnd();
}

bool PassManager::CheckCanForcePop() {
    // MarkHaveForcePop() sets the flag and RefreshRound() clears it, which allows the popup again
    // in the next round.
    return CheckHaveShow(0) && !Data().HaveForcePopup;
}

void PassManager::MarkHaveForcePop() {
    Data().HaveForcePopup = true;
    SavePassData();
}

bool PassManager::TryRefreshRound() {
    // CheckIsUnlock() is false without a configuration, so the lines below may use passConfigData
    // without a test of their own.
    if (!CheckIsUnlock(0) || GetNowTimeStamp() < RoundEnd())
        return false;
    // A period of zero hours or less would not move the start forward, so the round would still
    // count as ended after every roll.
    if (passConfigData->duration + passConfigData->interval <= 0) {
        VexaDebug::Error("PassManager: a round of " + std::to_string(passConfigData->duration) + " h and a pause of " +
                         std::to_string(passConfigData->interval) + " h never ends; the round is not rolled.");
        return false;
    }
    RefreshRound();
    return true;
}

void PassManager::RefreshRound() {
    auto& data = Data();
    // What a bought round reached is granted before the roll clears it.
    if (data.HavePay)
        CollectRewards();
    const std::int64_t hours =
        passConfigData ? static_cast<std::int64_t>(passConfigData->duration) + passConfigData->interval : 0;
    // Counts from the old start and not from now, which keeps the rounds on a fixed schedule. With
    // 120 hours of play and 48 of pause, a roll at hour 130 moves the start to hour 168:
    // CheckHaveShow() is false until then, and no further roll is due before hour 288. One call
    // advances one period, so a long absence needs several.
    data.ThisRoundStartTime += hours * 3600;
    data.CollectedItemCount = 0;
    data.MaxCollectFreePass = -1;
    data.MaxCollectPayPass = -1;
    data.HavePay = false;
    data.HaveForcePopup = false;
    data.TempCollectedItemCount = 0;
    // The id has to change before the cache is rebuilt, since CacheDTData() picks its rows by it.
    // NextPassId() also reads passIds, which that rebuild clears.
    data.PassId = NextPassId(data.PassId);
    haveCache = false;
    CacheDTData();
    Push(Notification::RefreshPass);
    SavePassData();
}

int PassManager::NextPassId(int passId) const {
    if (passIds.empty())
        return 0;
    // Takes the next larger id and wraps at the end: with ids 1, 2 and 3, pass 1 leads to 2 and
    // pass 3 back to 1. An id no longer in the table still finds a successor.
    const auto next = passIds.upper_bound(passId);
    return next != passIds.end() ? *next : *passIds.begin();
}

std::string PassManager::GetRemainingTime(bool showInPopup) {
    // Measured to the end of the round, not to the start of the next one, so the difference is
    // zero or negative during the pause.
    return VexaTimeStringUtility::ToDurationStringFromSeconds(RoundEnd() - GetNowTimeStamp(), !showInPopup,
                                                              !showInPopup, TimeOutKey);
}

// ---- Purchase ----

std::optional<GiftPack> PassManager::GetPassGiftInfo() const {
    return ShopRoad::Instance()->GiftInfo(PassGiftId);
}

bool PassManager::HaveBuy() {
    return Data().HavePay;
}

int PassManager::GetUnlockCoinCount() const {
    const auto gift = GetPassGiftInfo();
    if (!gift)
        return 0;
    // The first gold entry of the pack decides; further gold entries are not added up.
    for (const ItemData& item : ShopRoad::Instance()->Parse(gift->Rewards)) {
        if (item.Type == ShopItemType::Gold)
            return item.Num;
    }
    return 0;
}

void PassManager::HandleBuy() {
    // A second tap while a purchase waits, or after the track is bought, does nothing and shows no
    // message.
    if (IsBuyPending() || HaveBuy())
        return;
    if (!CheckHaveShow(0)) {
        VexaDebug::LogWarning0("PassManager: the paid track is not sold while no round is on.");
        return;
    }
    const auto gift = GetPassGiftInfo();
    if (!gift) {
        VexaDebug::Error("PassManager: the paid track can not be bought: gift pack 4 is not in the store tables.");
        ShowMessage("Purchase_Failed");
        return;
    }
    // The shop's purchase road reports the purchase, shows its messages and refuses a second one while one waits.
    if (!ShopRoad::Instance()->TryPurchase(gift->PayId, [] { Instance()->BuySuccessCallback(); }))
        VexaDebug::Error("PassManager: the shop refused the purchase of the paid track.");
}

void PassManager::BuySuccessCallback() {
    // The purchase holds for the round on (or next) when it is answered, never for one that has ended.
    for (int i = 0; i < MaxRollsAtOnce && TryRefreshRound(); ++i) {
    }
    // Set after the rolls, because RefreshRound() clears it. From here on, paid milestones open up
    // and newly gathered items count double.
    Data().HavePay = true;
    DistributeReward();
    SavePassData();
    Push(Notification::RefreshGoldAni);
    Push(Notification::OnPassBuySuccess);
    Push(Notification::RefreshPass);
}

void PassManager::DistributeReward() {
    const auto gift = GetPassGiftInfo();
    if (!gift) {
        VexaDebug::Error("PassManager: gift pack 4 is not in the store tables; the pass pack grants nothing.");
        return;
    }
    // Items with the same id are merged into one count, and a total outside the int range yields
    // no value, so the pack is then not granted in part.
    const auto rewards = ShopRoad::Sum(ShopRoad::Instance()->Parse(gift->Rewards));
    if (!rewards) {
        VexaDebug::Error("PassManager: the pass pack's counts leave the int range; it grants nothing.");
        return;
    }
    if (!ShopRoad::Instance()->TryDistribute(*rewards, {}))
        VexaDebug::Error("PassManager: the reward grant is not available; the pass pack grants nothing.");
}

// ---- Pass items ----

int PassManager::GetCollectedItemCountInGamePlay() {
    if (!passConfigData)
        return 0;
    // With a last score of 100, 95 items collected and a collection of 10, 5 are left to gather;
    // at 100 or more the result is 0. The inner max matters because std::clamp is undefined when
    // its upper bound is below the lower one.
    const int left = LastScore() - Data().CollectedItemCount;
    return std::clamp(left, 0, std::max(passConfigData->collection, 0));
}

void PassManager::AddTempCollectItem(int num) {
    // An ended round is rolled first, so that the items are counted for the round now on. If the
    // roll lands in the pause, the check below drops them.
    TryRefreshRound();
    if (!CheckHaveShow(0)) {
        VexaDebug::LogWarning0("PassManager: pass items collected while no round is on are not counted.");
        return;
    }
    auto& data = Data();
    // The doubling is applied when items are gathered: 3 items add 6 with the paid track. Items
    // already waiting when the track is bought keep their single value.
    data.TempCollectedItemCount =
        SaturatingAdd(data.TempCollectedItemCount, static_cast<std::int64_t>(num) * (data.HavePay ? 2 : 1));
    SavePassData();
}

void PassManager::ClearTempCollectItem() {
    Data().TempCollectedItemCount = 0;
    SavePassData();
}

void PassManager::ConvertToCollectItem() {
    // Has to come before the addition: a roll sets the temporary count to 0, so items gathered in
    // an ended round are not carried into the new one.
    TryRefreshRound();
    auto& data = Data();
    data.CollectedItemCount = SaturatingAdd(data.CollectedItemCount, data.TempCollectedItemCount);
    data.TempCollectedItemCount = 0;
    SavePassData();
}
