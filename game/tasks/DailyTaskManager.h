#pragma once

#include "framework/core/VexaInstance.h"
#include "game/tables/VexaGameTables.h"

#include <memory>
#include <vector>

// The daily reward track: ten steps climbed once per device-local day. Won levels add their merges to the day's
// progress (twice while a double window runs); a claim consumes its step's threshold and grants its rewards, so the
// surplus carries over. The state is SaveManager's DailyTaskData record. A step argument is a 0-based row index.
class DailyTaskManager : public VexaInstance<DailyTaskManager> {
public:
    using Row = std::shared_ptr<const VexaDailyTaskInfo>;
    static constexpr int MaxRewardId = 10;

    // Takes the unlock level from the remote configuration, reads the steps and resets the track on a new day.
    void UpdateConfig();
    void LoadConfigs();
    // Resets the track once the local date has moved past the day of the last start or claim.
    void CheckDailyRefresh();
    void ResetDailyData();

    bool CheckIsActive();
    bool CheckIsInDoubleRewardTime();
    // The threshold of the next step; 0 once all ten are claimed.
    int GetNextRewardMaxProgress();
    // Adds the count (doubled in a double window) to the day's progress; a sum below 0 is not stored and a sum
    // beyond the int range stops at its top.
    void AddProgress(int categoriesCount);
    // Claims the step when the progress reaches its threshold: the progress it consumes, the next step and the
    // grant reach storage in one save.
    bool TryClaimReward(int rewardId);
    // Grants the step's rewards; an item the track does not give is logged and not reported as gained.
    void DistributeReward(int rewardID);
    // Claims the next step and every following one the progress reaches, then stamps the day.
    void ClaimAllReward();
    const std::vector<Row>& GetAllRewardConfigs() const { return m_RewardConfigs; }

    // The player level from which the track is on; -1 switches it off.
    int UnlockedLevel = 4;

private:
    friend class VexaInstance<DailyTaskManager>;
    DailyTaskManager() = default;

    std::vector<Row> m_RewardConfigs;
};
