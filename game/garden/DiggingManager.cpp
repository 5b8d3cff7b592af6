/*
 * Runs the digging event on one saved record, which Record() loads on first use. Won levels add
 * shovels; DigCell spends one, marks the cell and looks for a treasure that is now fully
 * uncovered. The last treasure of a grid completes the level's box and brings the next level's
 * grid, while the page is told later by a separate task. Completed boxes are claimed through
 * CollectReward, or granted by RefreshRound once their round has ended. Init has to run first:
 * without a config CheckIsUnlock answers false and no shovel is added.
 */
#include "game/garden/DiggingManager.h"

#include "engine/appfw/DataTableComponent.h"
#include "engine/appfw/SettingComponent.h"
#include "engine/base/Clock.h"
#include "engine/runtime/Task.h"
#include "engine/runtime/Waits.h"
#include "framework/core/Constant.h"
#include "framework/core/VexaDebug.h"
#include "framework/core/VexaGameEntryBase.h"
#include "framework/core/VexaNotification.h"
#include "framework/platform/VexaAnalyticsService.h"
#include "framework/ui/VexaTimeStringUtility.h"
#include "game/state/PlayerStateHooks.h"
#include "game/state/RemoteConfigManager.h"
#include "game/state/SaveManager.h"
#include "game/state/ShopRoad.h"
#include "game/tables/VexaGameTables.h"

#include <algorithm>
#include <limits>

namespace {

using Notification = Constant::Notification;
constexpr int ShovelItem = static_cast<int>(ShopItemType::Shovel);

// Null stands for a missing table as well as a missing row, so callers test one pointer.
std::shared_ptr<VexaDiggingInfo> DiggingRow(int level) {
    const auto& tables = VexaGameEntryBase::DataTable();
    const auto table = tables ? tables->GetDataTable<VexaDiggingInfo>() : nullptr;
    return table ? table->GetDataRow(level) : nullptr;
}

// After the level switch's first steps: tells the page once the running animations have ended.
engine::Task<void> AnnounceLevelSwitch(std::weak_ptr<DiggingManager> manager) {
    // The check below passes at once while HaveAniPlayingTag is 0; this pause lets an animation
    // that starts just after the switch raise it first.
    co_await engine::Delay(0.2f);
    // The task holds the manager weakly, so it does not keep it alive. A manager that is gone
    // counts as idle, otherwise the wait would never end.
    const auto idle = [manager] {
        const auto alive = manager.lock();
        return !alive || alive->HaveAniPlayingTag <= 0;
    };
    co_await engine::WaitUntil(idle);
    // Locked again because the wait also ends when the manager is gone.
    const auto alive = manager.lock();
    if (!alive)
        co_return;
    VexaNotification::Push(alive.get(), Notification::EventId_Setting, std::string(Notification::RefreshDigPage), {});
    VexaDebug::Log("已刷新到下一关矩阵：" + std::to_string(alive->CurLevel()), VexaDebug::blackTheme, "");
}

} // namespace

std::int64_t DiggingManager::GetNowTimeStamp() {
    return engine::Clock::UnixTimeMilliseconds() / 1000;
}

void DiggingManager::Init() {
    config = RemoteConfigManager::Instance()->GetDiggingConfig();
}

// ---- Unlock and round ----

bool DiggingManager::CheckIsUnlock(int offset) const {
    if (!config || config->activeLevel == -1)
        return false;
    // With activeLevel 10 and offset 0 the event opens at Level() 11; offset 1 already answers
    // true at Level() 10.
    return SaveManager::Instance()->Level() + offset >= config->activeLevel + 1;
}

bool DiggingManager::CheckHaveShow(int offset) {
    const DigSaveData& record = Record();
    const bool unlocked = CheckIsUnlock(offset);
    const std::int64_t now = GetNowTimeStamp();
    // The start is inclusive and the end exclusive. The start can lie in the future, after a
    // refresh that fell between two rounds, and the event then stays hidden until it is reached.
    const bool running = config && config->duration > 0 && record.ThisRoundStartTime <= now &&
                         now < record.ThisRoundStartTime + config->duration * DaySeconds;
    const bool claimable = std::find(record.BoxesCollectState.begin(), record.BoxesCollectState.end(),
                                     TaskState::Completed) != record.BoxesCollectState.end();
    // A claimable box is enough without a grid, so an earned reward stays reachable when the
    // level's row gave none.
    return unlocked && running && !CheckAllBoxCollected() && (record.CurDigGridData || claimable);
}

bool DiggingManager::TryRefreshRound() {
    // CheckIsUnlock is false without a config, so it has to come first: the reads of config here
    // and in RefreshRound rely on it.
    if (!CheckIsUnlock(0) || config->duration <= 0)
        return false;
    if (GetNowTimeStamp() < Record().ThisRoundStartTime + config->duration * DaySeconds)
        return false;
    RefreshRound();
    return true;
}

// One step to the round running now, or to the next one when now falls between two rounds. Boxes completed and
// not claimed are granted in the same flush that resets them.
void DiggingManager::RefreshRound() {
    // A period is the round plus the pause after it. With duration 3 and interval 2 it is 5 days:
    // after 11 days periods is 2 and the remainder of 1 day is inside a round, so the start moves
    // 10 days to the round running now. After 4 days periods is 0, but the remainder is past the
    // 3-day length, so it becomes 1 and the new start is a day ahead.
    DigSaveData& record = Record();
    const std::int64_t length = config->duration * DaySeconds;
    const std::int64_t period = (config->duration + std::max(config->interval, 0)) * DaySeconds;
    const std::int64_t elapsed = GetNowTimeStamp() - record.ThisRoundStartTime;
    std::int64_t periods = elapsed / period;
    if (elapsed % period >= length)
        ++periods;
    record.ThisRoundStartTime += std::max<std::int64_t>(periods, 1) * period;

    // Noted before the reset below overwrites the states; the numbers kept are 1-based, as
    // GrantBox expects.
    std::vector<int> unclaimed;
    for (int i = 0; i < MaxLevel; ++i)
        if (record.BoxesCollectState[static_cast<std::size_t>(i)] == TaskState::Completed)
            unclaimed.push_back(i + 1);
    record.CurLevel = 1;
    record.CurDigGridData = CreateGridLevel(1);
    record.ShovelCount = 0;
    record.HaveForcePopup = false;
    // 0 lies below the first level, so no level of the new round counts as already announced by
    // the forced popup.
    record.ForcePopupLevel = 0;
    record.BoxesCollectState.assign(MaxLevel, TaskState::InProgress);
    // The reset record goes into the store before the grants, so a save made while granting
    // already holds the emptied boxes and a box cannot be granted again from it.
    WriteRecord();
    for (const int index : unclaimed) {
        VexaDebug::Log0("Digging: box " + std::to_string(index) + " was not claimed in its round; it is granted now");
        GrantBox(index);
    }
    Flush();
    PushSetting(Notification::RefreshDigPage);
    PushSetting(Notification::RefreshShovelCount);
    PushSetting(Notification::RefreshDigging);
}

std::string DiggingManager::GetRemainingTime(bool showInPopup) {
    const std::int64_t duration = config ? config->duration : 0;
    // A round of 3 days that started 2 days ago gives 86400. Without a config the length counts as
    // 0, so the round reads as over from its start.
    const std::int64_t seconds = Record().ThisRoundStartTime + duration * DaySeconds - GetNowTimeStamp();
    return VexaTimeStringUtility::ToDurationStringFromSeconds(seconds, !showInPopup, !showInPopup, timeOutkey);
}

// ---- Questions ----

int DiggingManager::ShovelCount() {
    return Record().ShovelCount;
}

int DiggingManager::CurLevel() {
    return Record().CurLevel;
}

int DiggingManager::RewardCollectedCount() {
    const auto& grid = Record().CurDigGridData;
    return grid ? grid->RewardCollectedCount : 0;
}

int DiggingManager::MaxRewardCount() {
    const auto& grid = Record().CurDigGridData;
    return grid ? static_cast<int>(grid->Rewards.Count()) : 0;
}

bool DiggingManager::CheckShovelEnough() {
    return ShovelCount() > 0;
}

bool DiggingManager::CheckAllRewardsCollected() {
    // Without the grid test a missing grid would count as finished, since both counts are then 0.
    return Record().CurDigGridData && RewardCollectedCount() >= MaxRewardCount();
}

bool DiggingManager::CheckAllLevelUnlocked() {
    return CurLevel() > MaxLevel - 1;
}

bool DiggingManager::CheckBoxCollected(int index) {
    return index >= 1 && index <= MaxLevel &&
           Record().BoxesCollectState[static_cast<std::size_t>(index - 1)] == TaskState::Collected;
}

bool DiggingManager::CheckAllBoxCollected() {
    const auto& boxes = Record().BoxesCollectState;
    return std::all_of(boxes.begin(), boxes.end(), [](TaskState state) { return state == TaskState::Collected; });
}

bool DiggingManager::CheckCurLevelBoxConfirmed() {
    const DigSaveData& record = Record();
    // CurLevel is 1-based and the boxes are 0-based. Normalise keeps the level within 1 to 5 and
    // the list at five entries, which this unchecked index relies on.
    return record.BoxesCollectState[static_cast<std::size_t>(record.CurLevel - 1)] != TaskState::InProgress;
}

bool DiggingManager::CheckShovelEnoughForAllGrid() {
    const DigSaveData& record = Record();
    if (!record.CurDigGridData)
        return false;
    // Counts every undug cell, not just those over treasures: a grid of size 5 with 7 cells dug
    // asks for 18 shovels.
    const auto& cells = record.CurDigGridData->GridUnlockData;
    const auto undug = std::count(cells.begin(), cells.end(), 0);
    return record.ShovelCount >= undug;
}

bool DiggingManager::CheckCanShowTips() {
    // RefreshRound leaves HaveShowTips alone, so the tips stay marked as shown across rounds,
    // unlike the two forced popups.
    return !Record().HaveShowTips;
}

void DiggingManager::MarkHaveShowTips() {
    Record().HaveShowTips = true;
    SaveData();
}

bool DiggingManager::CheckCanForcePopupOfUnlock() {
    return !Record().HaveForcePopup;
}

void DiggingManager::MarkHaveForcePopOfUnlock() {
    Record().HaveForcePopup = true;
    SaveData();
}

bool DiggingManager::CheckCanForcePopupOfLevel() {
    const DigSaveData& record = Record();
    if (record.CurLevel == record.ForcePopupLevel)
        return false;
    return record.CurDigGridData && !CheckAllRewardsCollected() && CheckShovelEnoughForAllGrid();
}

void DiggingManager::MarkHaveForcePopOfLevel() {
    ++Record().ForcePopupLevel;
    SaveData();
}

// ---- Shovels and digging ----

void DiggingManager::AddAfterLevel() {
    const int receive = config ? config->receive : 0;
    // AddShovel also refuses a count of 0, so a config that grants nothing reports nothing.
    if (AddShovel(receive))
        VexaAnalyticsService::Instance()->TrackItemGet(ShovelItem, receive, ActivityName::coveTreasure, 0);
}

bool DiggingManager::AddShovel(int count) {
    if (!CheckIsUnlock(0))
        return false;
    if (count <= 0) {
        VexaDebug::LogWarning0("尝试添加无效的铲子数量: " + std::to_string(count) + "。数量必须为正数。");
        return false;
    }
    DigSaveData& record = Record();
    // The total stops at the largest int instead of overflowing. The test subtracts because adding
    // first could itself overflow; count is positive here, so the subtraction cannot.
    record.ShovelCount = record.ShovelCount > std::numeric_limits<int>::max() - count ? std::numeric_limits<int>::max()
                                                                                      : record.ShovelCount + count;
    PushSetting(Notification::RefreshShovelCount);
    SaveData();
    return true;
}

DiggingManager::DigResult DiggingManager::DigCell(int row, int column) {
    const auto& grid = Record().CurDigGridData;
    // All refusals come before UseShovel, so a tap that digs nothing costs nothing. Contains has
    // to precede GetUnlock, which does not check its indexes.
    if (!grid || !grid->Contains(row, column) || CheckAllRewardsCollected()) {
        VexaDebug::LogWarning0("Digging: cell (" + std::to_string(row) + "," + std::to_string(column) +
                               ") is not on a grid with treasures left");
        return DigResult::NotDiggable;
    }
    if (grid->GetUnlock(row, column) == 1) {
        VexaDebug::LogWarning0("格子 (" + std::to_string(row) + "," + std::to_string(column) + ") 已经被挖掘过了。");
        return DigResult::AlreadyDug;
    }
    if (!UseShovel())
        return DigResult::NoShovel;
    // This may find the last treasure and replace the grid with the next level's, so the grid
    // reference above no longer describes the tapped cell afterwards.
    MarkCellAsDug(row, column);
    return DigResult::Dug;
}

bool DiggingManager::UseShovel() {
    DigSaveData& record = Record();
    if (record.ShovelCount <= 0 || !record.CurDigGridData || CheckAllRewardsCollected()) {
        VexaDebug::LogWarning0("铲子数量不足，无法使用 1 个铲子。当前数量: " + std::to_string(record.ShovelCount));
        return false;
    }
    --record.ShovelCount;
    PushSetting(Notification::RefreshShovelCount);
    VexaAnalyticsService::Instance()->TrackItemCost(ShovelItem, 1, ActivityName::coveTreasure);
    SaveData();
    return true;
}

void DiggingManager::MarkCellAsDug(int row, int column) {
    auto& grid = Record().CurDigGridData;
    if (!grid || !grid->Contains(row, column)) {
        VexaDebug::LogWarning0("Digging: cell (" + std::to_string(row) + "," + std::to_string(column) +
                               ") is not on the current grid");
        return;
    }
    if (grid->GetUnlock(row, column) == 1) {
        VexaDebug::LogWarning0("格子 (" + std::to_string(row) + "," + std::to_string(column) + ") 已经被挖掘过了。");
        return;
    }
    // The dug cell is saved before treasures are looked at, because TryUnlockReward may move the
    // record on to another grid.
    grid->SetUnlock(row, column, 1);
    SaveData();
    TryUnlockReward();
}

void DiggingManager::MarkAllCellsAsDug() {
    auto& grid = Record().CurDigGridData;
    if (!grid)
        return;
    for (auto& cell : grid->GridUnlockData)
        cell = 1;
    SaveData();
}

int DiggingManager::CheckHaveRewardUnlocked() {
    const auto& grid = Record().CurDigGridData;
    if (!grid)
        return 0;
    // Ids start at 1, which leaves 0 free to mean that nothing is uncovered.
    for (const auto& [id, item] : grid->Rewards) {
        if (item.HaveCollected)
            continue;
        // A covering cell holds its row in x and its column in y, the order GetUnlock takes. A
        // treasure over (0,1) and (0,2) counts only once both are dug.
        const bool uncovered = std::all_of(item.Covering.begin(), item.Covering.end(), [&](const DigCellData& cell) {
            return grid->GetUnlock(cell.x, cell.y) != 0;
        });
        if (uncovered)
            return id;
    }
    return 0;
}

void DiggingManager::TryUnlockReward() {
    const int id = CheckHaveRewardUnlocked();
    if (id == 0)
        return;
    DigSaveData& record = Record();
    VexaDebug::Log("奖励 " + std::to_string(id) + " 已经被完全挖掘出来了。", VexaDebug::blackTheme, "");
    // Marked as collected before the page is told, so the next search skips this treasure and it
    // is counted once.
    record.CurDigGridData->Rewards[id].HaveCollected = true;
    ++record.CurDigGridData->RewardCollectedCount;
    SaveData();
    VexaNotification::Push(this, Notification::EventId_Setting, std::string(Notification::FlyDiggingItem), id);
    if (!CheckAllRewardsCollected())
        return;
    // Has to happen before RefreshMatrixIfPossible raises CurLevel, or the box of the next level
    // would be completed instead.
    record.BoxesCollectState[static_cast<std::size_t>(record.CurLevel - 1)] = TaskState::Completed;
    VexaAnalyticsService::Instance()->TrackActivitySuccess(ActivityName::coveTreasure, std::to_string(record.CurLevel),
                                                           -1, 0);
    SaveData();
    RefreshMatrixIfPossible();
}

void DiggingManager::RefreshMatrixIfPossible() {
    // DigCell does not look at this flag, so the caller that forwards taps has to.
    CanTouchGrid = false;
    DigSaveData& record = Record();
    // The last level keeps its finished grid and CurLevel stays at 5, so the box index stays in
    // range and further digs are refused.
    if (record.CurLevel > MaxLevel - 1) {
        PushSetting(Notification::RefreshDigPageFinal);
        return;
    }
    // The record moves on at once, while the page may still be animating the old grid; it gets
    // RefreshDigPage only when AnnounceLevelSwitch sees the animations end.
    ++record.CurLevel;
    record.CurDigGridData = CreateGridLevel(record.CurLevel);
    SaveData();
    AnnounceLevelSwitch(Instance()).Forget();
}

// ---- Boxes ----

engine::OrderedMap<int, int> DiggingManager::GetReward(int index) {
    const auto row = DiggingRow(index);
    if (!row)
        return {};
    // An empty map stands for a missing row as well as for rewards that give no sum.
    return ShopRoad::Sum(ShopRoad::Instance()->Parse(row->Rewards())).value_or(engine::OrderedMap<int, int>{});
}

bool DiggingManager::CollectReward(int index) {
    DigSaveData& record = Record();
    if (index < 1 || index > MaxLevel ||
        record.BoxesCollectState[static_cast<std::size_t>(index - 1)] != TaskState::Completed) {
        VexaDebug::Log("奖励 " + std::to_string(index) + " 不存在或尚未解锁，无法领取。", VexaDebug::blackTheme, "");
        return false;
    }
    // Tested before the state changes, so a box that cannot be paid out remains Completed and can
    // be claimed later.
    if (!ShopRoad::Instance()->Distribute) {
        VexaDebug::Error("Digging: box " + std::to_string(index) + " stays claimable: no reward grant is registered");
        return false;
    }
    VexaDebug::Log("奖励 " + std::to_string(index) + " 已经被领取了。", VexaDebug::blackTheme, "");
    record.BoxesCollectState[static_cast<std::size_t>(index - 1)] = TaskState::Collected;
    // The collected state is written to the store ahead of the grant, so a save triggered by the
    // grant persists both together.
    WriteRecord();
    GrantBox(index);
    Flush();
    return true;
}

bool DiggingManager::GrantBox(int index) {
    const auto& grant = ShopRoad::Instance()->Distribute;
    if (!grant) {
        VexaDebug::Error("Digging: box " + std::to_string(index) + " is not granted: no reward grant is registered");
        return false;
    }
    const auto rewards = GetReward(index);
    // An empty box is logged but still passed to the grant, so claiming it succeeds.
    if (rewards.Count() == 0)
        VexaDebug::Error("Digging: box " + std::to_string(index) + " holds no reward (DiggingInfo row " +
                         std::to_string(index) + ")");
    for (const auto& [id, count] : rewards)
        VexaAnalyticsService::Instance()->TrackItemGet(id, count, ActivityName::coveTreasure, 0);
    grant(rewards, RewardAnimations{});
    return true;
}

// ---- Grids ----

std::optional<DigGridData> DiggingManager::CreateGridLevel(int level) {
    // Normalise calls this while Record() is still loading, so nothing here may call Record():
    // m_Data is not set yet and the load would start over without end. A stored grid that is
    // playable does not come through here, so CurLevelInfo() stays null after such a load until
    // the next grid is made.
    m_CurLevelInfo = DiggingRow(level);
    if (!m_CurLevelInfo) {
        VexaDebug::Error("Digging: no grid for level " + std::to_string(level) + ": DiggingInfo has no such row");
        return std::nullopt;
    }
    return CreateGrid(m_CurLevelInfo->Size(), CreateRewards(*m_CurLevelInfo));
}

std::vector<TreasureShape> DiggingManager::CreateRewards(const VexaDiggingInfo& row) const {
    return TreasureGrid::CreateRewards(row);
}

std::optional<DigGridData> DiggingManager::CreateGrid(int size, const std::vector<TreasureShape>& shapes) const {
    return TreasureGrid::CreateGrid(size, shapes);
}

void DiggingManager::PushSetting(const char* key) {
    // The message carries only the key, so the new state has to be in the record before it is
    // sent.
    VexaNotification::Push(this, Notification::EventId_Setting, std::string(key), {});
}
