/*
 * Counts task progress over a round of days and pays out completed tasks and a ladder of point
 * milestones. Game events arrive through the hooks set in InitData and end in UpdateTaskProgress,
 * which raises one counter per task type, queues bubbles for goals just crossed and saves. A claim
 * through CollectTaskReward can add points, which can in turn pay milestones through the same
 * method. At the end of a round RefreshRound grants what is still unclaimed before it clears flags
 * and counters. Init has to cache the tables before rows can be found.
 */
#include "game/tasks/SevenDaysTaskManager.h"

#include "engine/appfw/DataTableComponent.h"
#include "engine/base/Clock.h"
#include "framework/core/Constant.h"
#include "framework/core/VexaDebug.h"
#include "framework/core/VexaGameEntryBase.h"
#include "framework/core/VexaNotification.h"
#include "framework/core/VexaSettingRecord.h"
#include "framework/core/VexaTimeUtils.h"
#include "framework/platform/VexaAnalyticsService.h"
#include "framework/ui/UIExtension.h"
#include "framework/ui/UIFormId.h"
#include "framework/ui/VexaTimeStringUtility.h"
#include "game/state/PlayerStateHooks.h"
#include "game/state/RemoteConfigManager.h"
#include "game/state/RewardItems.h"
#include "game/state/ShopRoad.h"
#include "game/state/SaveManager.h"
#include "game/tasks/TaskCounters.h"

#include <algorithm>
#include <any>

namespace {

using Notification = Constant::Notification;

// Serves both as the key of the points total in TaskProgress and as the TaskInfoId that marks a
// milestone row.
constexpr int kPointsType = static_cast<int>(TaskType::SevenDayTaskPoint);
constexpr std::int64_t kSecondsPerDay = 86400;

std::int64_t NowSeconds() {
    const std::int64_t millis = engine::Clock::UnixTimeMilliseconds();
    // Rounds down for times before 1970 as well, where plain division would round towards zero: -1
    // ms gives -1, not 0.
    return millis >= 0 ? millis / 1000 : -((-millis + 999) / 1000);
}

std::int64_t UtcDayOf(std::int64_t seconds) {
    // Floors to whole UTC days: 86399 is day 0, 86400 is day 1 and -1 is day -1.
    return seconds >= 0 ? seconds / kSecondsPerDay : -((-seconds + kSecondsPerDay - 1) / kSecondsPerDay);
}

// Rows with -1 in either column stay out of sevenDaysTaskInfos, so they raise no completion bubble
// and don't count in GetAllCompletedTaskCount.
bool IsDayTask(const VexaSevenDaysTaskInfo& row) {
    return row.Week() != -1 && row.Day() != -1;
}

std::vector<ItemData> ToItems(const engine::OrderedMap<int, int>& rewards) {
    std::vector<ItemData> items;
    for (const auto& [id, num] : rewards)
        items.push_back({static_cast<ShopItemType>(id), num});
    return items;
}

void OpenForm(UIFormId form, std::any userData) {
    // Without a bound UI the request is dropped; callers don't learn of it.
    if (const auto& ui = VexaGameEntryBase::UI())
        UIExtension::OpenUIForm(ui, form, std::move(userData));
}

// Copies the shared row pointers in table order. A missing table gives an empty list and a
// warning, so callers need no null check.
template <class Row> std::vector<std::shared_ptr<const Row>> AllRows(const char* tableName) {
    std::vector<std::shared_ptr<const Row>> rows;
    const auto& tables = VexaGameEntryBase::DataTable();
    const auto table = tables ? tables->GetDataTable<Row>() : nullptr;
    if (!table) {
        VexaDebug::LogWarning0(std::string("SevenDaysTaskManager: table ") + tableName + " is not loaded");
        return rows;
    }
    for (const auto& row : table->GetAllDataRows())
        rows.push_back(row);
    return rows;
}

} // namespace

// Wires callbacks and touches no progress itself. The callbacks go through Instance(), and what
// they deliver is ignored by UpdateTaskProgress until the feature is unlocked.
void SevenDaysTaskManager::InitData() {
    VexaInstance::InitData();
    RewardItems::Instance()->RegisterGrant(ShopItemType::SevenTaskPoint, [](int num, const RewardAnimations&) {
        // Points granted as an item raise the total only; the milestones they reach pay at the next claim.
        Instance()->UpdateTaskProgress(TaskType::SevenDayTaskPoint, num);
    });
    auto& hooks = *PlayerStateHooks::Instance();
    // The gain of each balance change, not the balance: a spend adds nothing.
    hooks.GoldGained = [](int gained) { Instance()->UpdateTaskProgress(TaskType::GoldCount, gained); };
    hooks.BoosterUsed = [](int uses) { Instance()->UpdateTaskProgress(TaskType::UseAllProps, uses); };
    hooks.TaskProgress = [](TaskType type, int value) { Instance()->UpdateTaskProgress(type, value); };
}

void SevenDaysTaskManager::Init() {
    // Read again on each call, while the tables are cached once.
    sevenDaysTaskActiveLevel = RemoteConfigManager::Instance()->GetSevenDaysTaskActiveLevel();
    if (!m_Cached)
        CacheDTData();
}

// ---- Record ----

SevenDaysTaskManager::SevenDaysTaskSaveData& SevenDaysTaskManager::Data() {
    if (m_Data && m_DataFromStore)
        return *m_Data;
    const auto& settings = VexaGameEntryBase::Setting();
    SevenDaysTaskSaveData made;
    // The default record starts its round now; it is used when the store holds none.
    made.ThisRoundStartTime = NowSeconds();
    if (!settings) {
        if (!m_Data)
            m_Data = std::make_unique<SevenDaysTaskSaveData>(made);
        return *m_Data;
    }
    m_Data = std::make_unique<SevenDaysTaskSaveData>(
        VexaSettingRecord::GetObject<SevenDaysTaskSaveData>(*settings, SaveKey, made));
    // Must be set before FillMissingEntries, which calls Data() again: without the flag that call
    // would load the record anew and recurse without end.
    m_DataFromStore = true;
    // A stored start of 0 or less would put the round's end far in the past, so the round begins
    // now instead.
    if (m_Data->ThisRoundStartTime <= 0)
        m_Data->ThisRoundStartTime = made.ThisRoundStartTime;
    if (m_Cached)
        FillMissingEntries();
    return *m_Data;
}

void SevenDaysTaskManager::SaveData() {
    // Fetched before the test below, because this call may be the one that loads the record and
    // sets m_DataFromStore.
    auto& data = Data();
    const auto& settings = VexaGameEntryBase::Setting();
    // A record that did not come from the store is not written, so the in-memory stand-by can't
    // overwrite saved progress.
    if (!settings || !m_DataFromStore) {
        VexaDebug::LogWarning0("SevenDaysTaskManager: the settings store is not bound; the record is not saved");
        return;
    }
    settings->SetObject(SaveKey, data);
    // With the player's records, so that a claim and its grant reach storage together.
    SaveManager::Instance()->FlushStore(SaveKey);
}

void SevenDaysTaskManager::PushRefresh() {
    VexaNotification::Push(this, Notification::EventId_Setting, std::string(Notification::RefreshSevenDayTask), {});
}

// ---- Tables ----

void SevenDaysTaskManager::CacheDTData() {
    taskInfos = AllRows<VexaTaskInfo>("TaskInfo");
    allRows = AllRows<VexaSevenDaysTaskInfo>("SevenDaysTaskInfo");
    progressRewards.clear();
    sevenDaysTaskInfos.clear();
    rowsByDay.Clear();
    // One row can land in several lists: the milestone ladder goes by TaskInfoId, the day tasks by
    // week and day, and rowsByDay takes the row whatever its kind.
    for (const auto& row : allRows) {
        if (row->TaskInfoId() == kPointsType)
            progressRewards.push_back(row);
        if (IsDayTask(*row))
            sevenDaysTaskInfos.push_back(row);
        rowsByDay[row->Day()].push_back(row);
    }
    // Ascending by goal, so that an index is a position on the ladder and the last element is the
    // final milestone. Rows with equal goals keep their table order.
    std::stable_sort(progressRewards.begin(), progressRewards.end(),
                     [](const auto& a, const auto& b) { return a->TaskCompleteValue() < b->TaskCompleteValue(); });
    if (!allRows.empty() && progressRewards.empty())
        VexaDebug::Error("SevenDaysTaskManager: SevenDaysTaskInfo holds no milestone (a row of TaskInfoId 0)");
    m_Cached = true;
    // Covers a record loaded before the tables were cached; one loaded later is filled by Data()
    // itself.
    FillMissingEntries();
}

// Rows and types added to the tables after the record was made get their entries here, so they count and can be
// claimed. Nothing is saved: the entries reach the store with the next save.
void SevenDaysTaskManager::FillMissingEntries() {
    auto& data = Data();
    for (const auto& info : taskInfos)
        if (!data.TaskProgress.ContainsKey(info->Id()))
            data.TaskProgress.Add(info->Id(), 0);
    for (const auto& row : allRows)
        if (!data.TaskCollectState.ContainsKey(row->Id()))
            data.TaskCollectState.Add(row->Id(), false);
}

SevenDaysTaskRow SevenDaysTaskManager::FindRow(int taskId) const {
    const auto found =
        std::find_if(allRows.begin(), allRows.end(), [taskId](const auto& row) { return row->Id() == taskId; });
    return found == allRows.end() ? nullptr : *found;
}

std::vector<SevenDaysTaskRow> SevenDaysTaskManager::GetSevenDaysTaskInfoByDay(int day) {
    // Days outside the range are pulled in, so 0 reads day 1. The caller gets its own copy of the
    // list, empty when the day has no rows.
    const auto* rows = rowsByDay.Find(std::clamp(day, 1, MaxDay));
    return rows ? *rows : std::vector<SevenDaysTaskRow>{};
}

SevenDaysTaskRow SevenDaysTaskManager::GetProgressRewardInfo(int index) const {
    // Has to come before the clamp, whose upper bound would be -1 on an empty ladder.
    if (progressRewards.empty())
        return nullptr;
    return progressRewards[static_cast<std::size_t>(std::clamp(index, 0, ProgressRewardCount() - 1))];
}

// ---- Unlock ----

bool SevenDaysTaskManager::CheckCanForcePop() {
    // Complements CheckIsUnlock: this holds until the popup has been marked as shown, and
    // CheckIsUnlock holds from then on.
    return sevenDaysTaskActiveLevel != -1 && SaveManager::Instance()->Level() >= sevenDaysTaskActiveLevel &&
           !Data().HaveForcePopup;
}

void SevenDaysTaskManager::MarkHaveForcePop() {
    // This flag opens the feature: before it is set, CheckIsUnlock is false and progress is not
    // counted.
    Data().HaveForcePopup = true;
    SaveData();
}

bool SevenDaysTaskManager::CheckIsUnlock(int offset) {
    return sevenDaysTaskActiveLevel != -1 && SaveManager::Instance()->Level() + offset >= sevenDaysTaskActiveLevel &&
           Data().HaveForcePopup;
}

// ---- Days and state ----

int SevenDaysTaskManager::CurrentDay() {
    // Counts UTC calendar days, not spans of 24 hours: a round started at 23:59 UTC reaches day 2
    // one minute later. A clock set back before the start still gives day 1.
    const std::int64_t days = UtcDayOf(NowSeconds()) - UtcDayOf(Data().ThisRoundStartTime);
    return static_cast<int>(std::clamp<std::int64_t>(days + 1, 1, MaxDay));
}

TaskState SevenDaysTaskManager::GetTaskState(int taskId) {
    const auto row = FindRow(taskId);
    if (!row) {
        VexaDebug::LogError("GetTaskState error, no task row for task id " + std::to_string(taskId));
        return TaskState::Locked;
    }
    // The day lock goes before progress and claim state, so a task of a later day reads Locked
    // even when its counter has reached the goal. Day -1 means no lock.
    if (row->Day() != -1 && row->Day() > CurrentDay())
        return TaskState::Locked;
    auto& data = Data();
    TaskState state = TaskState::InProgress;
    // The counter belongs to the task type, so tasks of one type share it and differ by goal.
    // Without a counter the task stays InProgress.
    if (const int* progress = data.TaskProgress.Find(row->TaskInfoId()))
        state = *progress >= row->TaskCompleteValue() ? TaskState::Completed : TaskState::InProgress;
    // Tested last so that a claim outranks Completed.
    if (const bool* collected = data.TaskCollectState.Find(taskId); collected && *collected)
        state = TaskState::Collected;
    return state;
}

int SevenDaysTaskManager::GetTaskProgress(int taskType) {
    if (const int* progress = Data().TaskProgress.Find(taskType))
        return *progress;
    VexaDebug::LogError("GetTaskProgress error, no progress data for task type " + std::to_string(taskType));
    return 0;
}

int SevenDaysTaskManager::GetAllCompletedTaskCount() {
    // Counts tasks that can be claimed now; collected ones have a state of their own and drop out.
    return static_cast<int>(
        std::count_if(sevenDaysTaskInfos.begin(), sevenDaysTaskInfos.end(),
                      [this](const auto& row) { return GetTaskState(row->Id()) == TaskState::Completed; }));
}

std::string SevenDaysTaskManager::GetRemainingTime(bool showInPopup) {
    // Measured from the round's start in seconds, not from midnight; it goes to 0 or below once
    // the round is over.
    const std::int64_t seconds = Data().ThisRoundStartTime + RoundSeconds - NowSeconds();
    return VexaTimeStringUtility::ToDurationStringFromSeconds(seconds, !showInPopup, !showInPopup, EndedKey);
}

// ---- Progress ----

void SevenDaysTaskManager::UpdateTaskProgress(TaskType taskType, int value) {
    // Progress made while locked is dropped, not kept for later.
    if (!CheckIsUnlock(0))
        return;
    const int type = static_cast<int>(taskType);
    int& counter = Data().TaskProgress[type];
    // Kept from before the addition, because crossing a goal can be seen only from both values.
    const int before = counter;
    counter = task_counters::SaturatingAdd(before, value);
    CheckNewTaskComplete(type, before, counter);
    PushRefresh();
    SaveData();
}

void SevenDaysTaskManager::CheckNewTaskComplete(int type, int before, int after) {
    const int today = CurrentDay();
    auto& collected = Data().TaskCollectState;
    for (const auto& row : sevenDaysTaskInfos) {
        if (row->Day() != -1 && row->Day() > today)
            continue;
        if (const bool* claimed = collected.Find(row->Id()); claimed && *claimed)
            continue;
        // Picks the goals crossed by this change: going from 3 to 6 reports goals 4, 5 and 6, but
        // not 3, which was reached earlier. A repeated update past the goal therefore raises no
        // second bubble.
        if (row->TaskInfoId() != type || !(before < row->TaskCompleteValue() && row->TaskCompleteValue() <= after))
            continue;
        // The bubble ends at the goal, not at the new counter: for goal 5 in a step from 3 to 6 it
        // runs from 3 to 5.
        m_Bubbles.push_back({row, before, row->TaskCompleteValue()});
        VexaAnalyticsService::Instance()->TrackActivitySuccess(ActivityName::sevenTask, std::to_string(row->Id()),
                                                               row->TaskInfoId(), std::to_string(row->Day()));
    }
}

bool SevenDaysTaskManager::TryShowBubble() {
    if (m_Bubbles.empty() || IsShowingBubble)
        return false;
    // Blocks further bubbles until the flag is cleared elsewhere; this method does not reset it.
    IsShowingBubble = true;
    SevenDaysTaskBubbleData bubble = m_Bubbles.front();
    m_Bubbles.pop_front();
    const auto& ui = VexaGameEntryBase::UI();
    // An open bubble form gets the data by notification; otherwise a new form is opened with it.
    if (ui && UIExtension::HasUIForm(ui, UIFormId::SevenDaysTaskBubbleForm))
        VexaNotification::Push(this, Notification::EventId_Result, std::string(Notification::ShowSevenDaysTaskBubble),
                               bubble);
    else
        OpenForm(UIFormId::SevenDaysTaskBubbleForm, bubble);
    return true;
}

// ---- Claims ----

bool SevenDaysTaskManager::CollectTaskReward(int taskId) {
    bool* claimed = Data().TaskCollectState.Find(taskId);
    if (!claimed) {
        VexaDebug::LogError("CollectTaskReward error, no collect state data for task id " + std::to_string(taskId));
        return false;
    }
    // The flag goes up before points or rewards move, because AddPointProgress can lead back here
    // through the milestone payout, and that inner run must find this row taken.
    if (*claimed)
        return false;
    *claimed = true;
    const auto row = FindRow(taskId);
    if (!row) {
        VexaDebug::LogError("CollectTaskReward error, no task row for task id " + std::to_string(taskId));
        SaveData();
        return false;
    }
    // The claim flag, the points and the grant reach storage in one save.
    const auto hold = SaveManager::Instance()->HoldSaves();
    auto& analytics = *VexaAnalyticsService::Instance();
    // The points go in first, so milestones they reach are paid before this row's own rewards.
    if (row->ProgressAdd() > 0) {
        AddPointProgress(row->ProgressAdd());
        analytics.TrackItemGet(static_cast<int>(ShopItemType::SevenTaskPoint), row->ProgressAdd(),
                               ActivityName::sevenTask);
    }
    const auto rewards = ShopRoad::Instance()->ParseSum(row->Rewards());
    for (const auto& [id, num] : rewards)
        analytics.TrackItemGet(id, num, ActivityName::sevenTask);
    // A row that gives points and no items has nothing to distribute, which is not an error.
    if (rewards.Count() > 0 && !ShopRoad::Instance()->TryDistribute(rewards, {}))
        VexaDebug::Error("SevenDaysTaskManager: the reward grant is not wired; task " + std::to_string(taskId) +
                         " grants nothing");
    PushRefresh();
    SaveData();
    return true;
}

// Unlike UpdateTaskProgress, this pays the milestones at once. The total must be raised first,
// since the payout reads it.
void SevenDaysTaskManager::AddPointProgress(int points) {
    int& total = Data().TaskProgress[kPointsType];
    total = task_counters::SaturatingAdd(total, points);
    SaveData();
    CheckHaveProgressTaskCompleted();
}

void SevenDaysTaskManager::CheckHaveProgressTaskCompleted() {
    const int points = GetTaskProgress(kPointsType);
    std::vector<int> claimedIndices;
    std::vector<ItemData> finalItems;
    // With goals 20, 50 and 100, a rise from 15 to 60 claims the first two and leaves the third.
    for (int i = 0; i < ProgressRewardCount(); ++i) {
        const auto& milestone = progressRewards[static_cast<std::size_t>(i)];
        if (GetTaskState(milestone->Id()) == TaskState::Collected || milestone->TaskCompleteValue() > points)
            continue;
        // A milestone's own points run this payout again inside the claim; what that inner payout claimed is
        // neither paid nor reported a second time here.
        if (!CollectTaskReward(milestone->Id()))
            continue;
        // The list is for display; CollectTaskReward has already made the grant. The last
        // milestone gets its own rewards form, the others are announced together by index.
        if (i == ProgressRewardCount() - 1)
            finalItems = ToItems(ShopRoad::Instance()->ParseSum(milestone->Rewards()));
        else
            claimedIndices.push_back(i);
        VexaAnalyticsService::Instance()->TrackActivitySuccess(ActivityName::sevenTask, std::to_string(milestone->Id()),
                                                               milestone->TaskInfoId(),
                                                               std::to_string(milestone->Day()));
    }
    if (!claimedIndices.empty())
        VexaNotification::Push(this, Notification::EventId_Setting,
                               std::string(Notification::CollectTargetProgressTask), claimedIndices);
    if (!finalItems.empty())
        OpenForm(UIFormId::SevenDaysTaskRewardsForm, finalItems);
}

// ---- Rounds ----

void SevenDaysTaskManager::TryRefreshRound() {
    // While the feature is locked the round does not roll. A call rolls one round at most.
    if (!CheckIsUnlock(0) || NowSeconds() < Data().ThisRoundStartTime + RoundSeconds)
        return;
    RefreshRound();
}

// The collection has to run before the clearing below, which wipes the counters and flags it
// reads. The hold keeps the saves along the way together.
void SevenDaysTaskManager::RefreshRound() {
    const auto hold = SaveManager::Instance()->HoldSaves();
    TryCollectAllCompletedTask();
    auto& data = Data();
    // Advances by one round length and not to the present, so the round boundaries don't drift
    // with the time of the roll.
    data.ThisRoundStartTime += RoundSeconds;
    data.WeekId = 1;
    for (auto& [id, claimed] : data.TaskCollectState)
        claimed = false;
    for (auto& [type, counter] : data.TaskProgress)
        counter = 0;
    // 0 makes the tasks of day 1 count as new again in GetNewDayID.
    data.LastStartDay = 0;
    PushRefresh();
    SaveData();
}

// Gathers the rewards into one grant and sets no claim flags. It relies on RefreshRound clearing
// the counters right after; run alone, it would leave the same tasks open to be claimed again.
void SevenDaysTaskManager::TryCollectAllCompletedTask() {
    const auto& roads = *ShopRoad::Instance();
    engine::OrderedMap<int, int> granted;
    const auto merge = [&](const SevenDaysTaskRow& row) {
        // Adds up rewards of the same id across rows: 50 and 30 of one item are granted as 80.
        for (const auto& [id, num] : roads.ParseSum(row->Rewards()))
            granted[id] = task_counters::SaturatingAdd(granted[id], num);
    };
    int points = 0;
    for (const auto& row : sevenDaysTaskInfos) {
        if (GetTaskState(row->Id()) != TaskState::Completed)
            continue;
        points = task_counters::SaturatingAdd(points, row->ProgressAdd());
        merge(row);
    }
    // The points go in before the milestones are tested, so those reached through these tasks are
    // paid too: 40 plus two tasks of 10 makes 60 and completes a goal of 50.
    int& total = Data().TaskProgress[kPointsType];
    total = task_counters::SaturatingAdd(total, points);
    SaveData();
    for (const auto& milestone : progressRewards)
        if (GetTaskState(milestone->Id()) == TaskState::Completed)
            merge(milestone);
    if (granted.Count() != 0 && !roads.TryDistribute(granted, {}))
        VexaDebug::Error("SevenDaysTaskManager: the reward grant is not wired; the round's completed tasks grant "
                         "nothing");
    if (granted.Count() != 0)
        OpenForm(UIFormId::SevenDaysTaskRewardsForm, ToItems(granted));
}

// ---- Login ----

void SevenDaysTaskManager::TryLogin() {
    // Tested first, so the new-day check is not made while the feature is locked.
    if (!CheckIsUnlock(0))
        return;
    if (!VexaTimeUtils::IsNewDay(true))
        return;
    UpdateTaskProgress(TaskType::LoginDays, 1);
    const int today = CurrentDay();
    // GetNewDayID compares with LastStartDay, so it has to be read before that is moved to today;
    // afterwards the list would be empty.
    for (const auto& row : GetNewDayID())
        VexaAnalyticsService::Instance()->TrackActivityStart(ActivityName::sevenTask, std::to_string(row->Id()),
                                                             row->TaskInfoId(), std::to_string(row->Day()));
    Data().LastStartDay = today;
    SaveData();
}

std::vector<SevenDaysTaskRow> SevenDaysTaskManager::GetNewDayID() {
    const int today = CurrentDay();
    const int last = Data().LastStartDay;
    std::vector<SevenDaysTaskRow> rows;
    for (const auto& row : sevenDaysTaskInfos)
        if (row->Day() <= today && row->Day() > last)
            rows.push_back(row);
    return rows;
}
