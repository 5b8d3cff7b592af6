/*
 * Runs a daily reward track on a progress value and a step counter kept in SaveManager, with
 * thresholds and rewards read from table rows. UpdateConfig() has to run first, because without
 * loaded rows a claim is refused and the next threshold is 0. AddProgress() then raises the
 * progress, and TryClaimReward() spends it and calls DistributeReward(), which grants through
 * ShopRoad and reports to analytics. CurRewardId in the save counts steps from 1, while row
 * indexes count from 0.
 */
#include "game/tasks/DailyTaskManager.h"

#include "engine/appfw/DataTableComponent.h"
#include "engine/base/Clock.h"
#include "framework/core/VexaDebug.h"
#include "framework/core/VexaGameEntryBase.h"
#include "framework/platform/VexaAnalyticsService.h"
#include "game/state/RemoteConfigManager.h"
#include "game/state/ShopRoad.h"
#include "game/state/SaveManager.h"

#include <cstdint>
#include <limits>
#include <string>

namespace {

// The items a step may give; anything else is left out.
bool IsTrackItem(int itemId) {
    switch (static_cast<ShopItemType>(itemId)) {
    case ShopItemType::Gold:
    case ShopItemType::MergeHint:
    case ShopItemType::WordHint:
    case ShopItemType::DoubleDailyTaskProgress:
    case ShopItemType::DoubleDailyTaskProgressPro:
    case ShopItemType::Background:
        return true;
    default:
        return false;
    }
}

} // namespace

void DailyTaskManager::UpdateConfig() {
    UnlockedLevel = RemoteConfigManager::Instance()->GetDailyReward();
    LoadConfigs();
    CheckDailyRefresh();
}

// Row order matters, since row 0 is step 1. Without the table the list stays empty, the error is
// logged and claims fail their range check.
void DailyTaskManager::LoadConfigs() {
    m_RewardConfigs.clear();
    const auto& tables = VexaGameEntryBase::DataTable();
    const auto table = tables ? tables->GetDataTable<VexaDailyTaskInfo>() : nullptr;
    if (table)
        m_RewardConfigs.assign(table->GetAllDataRows().begin(), table->GetAllDataRows().end());
    if (static_cast<int>(m_RewardConfigs.size()) < MaxRewardId)
        VexaDebug::Error("DailyTaskManager: DailyTaskInfo holds " + std::to_string(m_RewardConfigs.size()) +
                         " steps, fewer than " + std::to_string(MaxRewardId) + "; the missing steps cannot be claimed");
}

void DailyTaskManager::CheckDailyRefresh() {
    // A stamp from 23:00 yesterday lies before today and resets the track; one from 08:00 today
    // does not.
    if (engine::Clock::Today() > SaveManager::Instance()->DailyTaskActiveTime())
        ResetDailyData();
}

void DailyTaskManager::ResetDailyData() {
    SaveManager::Instance()->ResetDailyTaskData();
}

bool DailyTaskManager::CheckIsActive() {
    // -1 is tested first, because a player level would also pass the comparison with it. With 4,
    // level 4 is on and level 3 is off.
    return UnlockedLevel != -1 && SaveManager::Instance()->Level() >= UnlockedLevel;
}

bool DailyTaskManager::CheckIsInDoubleRewardTime() {
    return engine::Clock::Now() <= SaveManager::Instance()->DoubleExpirationTime();
}

int DailyTaskManager::GetNextRewardMaxProgress() {
    const int next = SaveManager::Instance()->CurRewardId();
    // A CurRewardId of 3 reads row 2. After the tenth claim it is 11 and the result is 0, as it is
    // for a step whose row is missing.
    if (next > MaxRewardId || next < 1 || next > static_cast<int>(m_RewardConfigs.size()))
        return 0;
    return m_RewardConfigs[static_cast<std::size_t>(next - 1)]->UnlockProgress();
}

void DailyTaskManager::AddProgress(int categoriesCount) {
    auto& save = *SaveManager::Instance();
    // Counted in 64 bits so that neither the doubling nor the sum can wrap. Progress 10 and a
    // count of 6 give 16, or 22 in a double window.
    std::int64_t count = categoriesCount;
    if (CheckIsInDoubleRewardTime())
        count *= 2;
    const std::int64_t sum = static_cast<std::int64_t>(save.CurrentDailyTaskProgress()) + count;
    if (sum < 0)
        return;
    save.SetCurrentDailyTaskProgress(static_cast<int>(std::min<std::int64_t>(sum, std::numeric_limits<int>::max())));
}

bool DailyTaskManager::TryClaimReward(int rewardId) {
    if (rewardId < 0 || rewardId >= static_cast<int>(m_RewardConfigs.size()))
        return false;
    const Row& row = m_RewardConfigs[static_cast<std::size_t>(rewardId)];
    auto& save = *SaveManager::Instance();
    if (save.CurrentDailyTaskProgress() < row->UnlockProgress())
        return false;
    // The guard has to be a named variable: it then lives until the function returns, past the
    // grant in DistributeReward().
    const auto hold = save.HoldSaves();
    auto& data = save._DailyTaskData();
    // With progress 25 and a threshold of 20, 5 stays for the next step.
    data.CurrentProgress -= row->UnlockProgress();
    data.CurRewardId += 1;
    data.LastProgress = data.CurrentProgress;
    save.SaveDailyTaskData();
    DistributeReward(rewardId);
    return true;
}

void DailyTaskManager::DistributeReward(int rewardID) {
    if (rewardID < 0 || rewardID >= static_cast<int>(m_RewardConfigs.size()))
        return;
    const auto& road = *ShopRoad::Instance();
    const auto rewards = road.ParseSum(m_RewardConfigs[static_cast<std::size_t>(rewardID)]->Rewards());
    auto& analytics = *VexaAnalyticsService::Instance();
    analytics.TrackActivitySuccess(ActivityName::dailyReward, std::to_string(rewardID), -1, -1);
    for (const auto& [id, num] : rewards) {
        if (!IsTrackItem(id)) {
            VexaDebug::Error("DailyTaskManager: step " + std::to_string(rewardID + 1) + " item " + std::to_string(id) +
                             " x" + std::to_string(num) + " is not given by the daily track; it is left out");
            continue;
        }
        // Each item is granted in a map of its own, so a refused item does not stop the following
        // ones.
        engine::OrderedMap<int, int> one;
        one.Add(id, num);
        RewardAnimations animations;
        animations.Gold = static_cast<ShopItemType>(id) == ShopItemType::Gold;
        if (road.TryDistribute(one, animations))
            analytics.TrackItemGet(id, num, ActivityName::dailyReward, 0);
        else
            VexaDebug::Error("DailyTaskManager: the reward grant is not wired; step " + std::to_string(rewardID + 1) +
                             " grants nothing");
    }
}

void DailyTaskManager::ClaimAllReward() {
    auto& save = *SaveManager::Instance();
    const int next = save.CurRewardId();
    if (next > MaxRewardId || next < 1)
        return;
    const auto hold = save.HoldSaves();
    if (!TryClaimReward(next - 1))
        return;
    // next is the 1-based step just claimed and so also the 0-based index of the one after it.
    // With progress 50 and thresholds 10, 15 and 30, two steps are claimed and the third ends the
    // loop with 25 left.
    for (int rewardId = next; rewardId < MaxRewardId; ++rewardId)
        if (!TryClaimReward(rewardId))
            break;
    save.SetDailyTaskActiveTime(engine::Clock::Now());
}
