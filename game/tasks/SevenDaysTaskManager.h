#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/json/JsonRecord.h"
#include "framework/core/VexaInstance.h"
#include "framework/core/VexaSerializableDictionary.h"
#include "game/state/ShopItemType.h"
#include "game/state/TaskTypes.h"
#include "game/tables/VexaGameTables.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

using SevenDaysTaskRow = std::shared_ptr<const VexaSevenDaysTaskInfo>;

// One queued completion bubble: the task, its counter before the report that completed it and its target.
struct SevenDaysTaskBubbleData {
    SevenDaysTaskRow TaskInfo;
    int BeforeScore = 0;
    int MaxScore = 0;
};

// The seven-day task event: a one-week round of tasks spread over seven day tabs, each on a counter the game feeds,
// and a track of milestones on the points that claimed tasks add. Locked until the player's level reaches the remote
// active level and the one-time opening popup was shown; nothing is counted while locked. Rounds are 604800 s on
// the UTC clock, the day tabs turn at midnight UTC, login days at midnight UTC+8. Every change writes the whole
// record under "SevenDaysTaskSaveData" and flushes. Main thread only.
class SevenDaysTaskManager : public VexaInstance<SevenDaysTaskManager> {
public:
    struct SevenDaysTaskSaveData {
        // Start of the round, unix seconds (UTC); a record without one reads as now.
        std::int64_t ThisRoundStartTime = 0;
        int WeekId = 1;
        // TaskType value to counter; key 0 is the points total.
        VexaSerializableDictionary<int, int> TaskProgress;
        // Row id (day tasks and milestones) to claimed this round.
        VexaSerializableDictionary<int, bool> TaskCollectState;
        // The opening popup was shown; this also unlocks the event.
        bool HaveForcePopup = false;
        // The last day whose tasks were reported as started.
        int LastStartDay = 0;

        VEXA_JSON_RECORD(SevenDaysTaskSaveData, VEXA_FIELD(ThisRoundStartTime), VEXA_FIELD(WeekId),
                         VEXA_FIELD(TaskProgress), VEXA_FIELD(TaskCollectState), VEXA_FIELD(HaveForcePopup),
                         VEXA_FIELD(LastStartDay))
    };

    static constexpr const char* SaveKey = "SevenDaysTaskSaveData";
    static constexpr int MaxDay = 7;
    static constexpr std::int64_t RoundSeconds = 604800;
    static constexpr const char* EndedKey = "Ended";

    // Takes task points as a reward item and the feeds of gold gained, boosters used and the state's task reports.
    void InitData() override;
    // Rereads the active level; the first call of the run also caches the tables.
    void Init();

    bool CheckCanForcePop();
    // Marks the opening popup as shown (which unlocks the event) and saves; the caller opens the task screen.
    void MarkHaveForcePop();
    bool CheckIsUnlock(int offset);

    // Adds value to the counter of the type, saturating in 0..INT_MAX, and queues a bubble for every task of the
    // open days that the report completes. Ignored while the event is locked.
    void UpdateTaskProgress(TaskType taskType, int value);
    // Counts a login day on the first call of a UTC+8 day while the event is unlocked; a call while it is locked
    // leaves the day to a later call.
    void TryLogin();
    // Shows the next queued bubble; false when none is queued or one is on show.
    bool TryShowBubble();
    // Claims a day task or milestone, adds its points (paying the milestones they reach) and grants its rewards;
    // false when the id has no claim state or was claimed already.
    bool CollectTaskReward(int taskId);
    // Rolls the round once when it is over: grants what is completed and unclaimed, moves the start one week on and
    // sets every counter and claim back.
    void TryRefreshRound();

    TaskState GetTaskState(int taskId);
    // The counter of the type; 0 (logged) for a type without one.
    int GetTaskProgress(int taskType);
    // Day tasks completed and not claimed: the red-dot count of the event button.
    int GetAllCompletedTaskCount();
    std::string GetRemainingTime(bool showInPopup);
    // The day of the round, 1..7, from the clock at every read.
    int CurrentDay();
    // The screens ask for a fresh day when they open; every read is fresh already.
    void UpdateCurrentDay() {}
    // The rows of the day (clamped to 1..7) in table order.
    std::vector<SevenDaysTaskRow> GetSevenDaysTaskInfoByDay(int day);
    int ProgressRewardCount() const { return static_cast<int>(progressRewards.size()); }
    // The milestone at the index, clamped to the list; null while there are none.
    SevenDaysTaskRow GetProgressRewardInfo(int index) const;

    // The record, read from the store on first use.
    SevenDaysTaskSaveData& Data();
    int ActiveLevel() const { return sevenDaysTaskActiveLevel; }
    const std::deque<SevenDaysTaskBubbleData>& Bubbles() const { return m_Bubbles; }

    bool IsShowingBubble = false;

private:
    friend class VexaInstance<SevenDaysTaskManager>;
    SevenDaysTaskManager() = default;

    void CacheDTData();
    // Gives every task type and row an entry, keeping the entries there are.
    void FillMissingEntries();
    void CheckNewTaskComplete(int type, int before, int after);
    void AddPointProgress(int points);
    void CheckHaveProgressTaskCompleted();
    void RefreshRound();
    void TryCollectAllCompletedTask();
    std::vector<SevenDaysTaskRow> GetNewDayID();
    SevenDaysTaskRow FindRow(int taskId) const;
    void SaveData();
    void PushRefresh();

    std::unique_ptr<SevenDaysTaskSaveData> m_Data;
    bool m_DataFromStore = false;
    int sevenDaysTaskActiveLevel = -1;
    std::vector<std::shared_ptr<const VexaTaskInfo>> taskInfos;
    std::vector<SevenDaysTaskRow> progressRewards;
    std::vector<SevenDaysTaskRow> sevenDaysTaskInfos;
    std::vector<SevenDaysTaskRow> allRows;
    engine::OrderedMap<int, std::vector<SevenDaysTaskRow>> rowsByDay;
    std::deque<SevenDaysTaskBubbleData> m_Bubbles;
    bool m_Cached = false;
};
