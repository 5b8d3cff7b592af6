#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/json/JsonRecord.h"
#include "framework/core/VexaInstance.h"
#include "game/garden/DigGridData.h"
#include "game/garden/TreasureGrid.h"
#include "game/state/RemoteConfigRecords.h"
#include "game/state/TaskTypes.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class VexaDiggingInfo;

// The digging event: rounds of five digging levels on the device's UTC clock, shovels from won levels, the
// treasure grid of the current level and the five reward boxes of the round. Owns the record "DigSaveData".
class DiggingManager : public VexaInstance<DiggingManager> {
public:
    static constexpr int MaxLevel = 5;
    static constexpr const char* timeOutkey = "Ended";
    static constexpr const char* SaveKey = "DigSaveData";
    static constexpr std::int64_t DaySeconds = 86400;

    struct DigSaveData {
        // None when the level's row gives no grid (a content fault, logged); no treasure is then found.
        std::optional<DigGridData> CurDigGridData;
        // Start of the current round, Unix seconds.
        std::int64_t ThisRoundStartTime = 0;
        bool HaveShowTips = false;
        bool HaveForcePopup = false;
        int ForcePopupLevel = 0;
        int CurLevel = 1;
        int ShovelCount = 0;
        // The box of level i + 1 at index i: InProgress, Completed (claimable) or Collected.
        std::vector<TaskState> BoxesCollectState = std::vector<TaskState>(MaxLevel, TaskState::InProgress);

        VEXA_JSON_RECORD(DigSaveData, VEXA_FIELD(CurDigGridData), VEXA_FIELD(ThisRoundStartTime),
                         VEXA_FIELD(HaveShowTips), VEXA_FIELD(HaveForcePopup), VEXA_FIELD(ForcePopupLevel),
                         VEXA_FIELD(CurLevel), VEXA_FIELD(ShovelCount), VEXA_FIELD(BoxesCollectState))
    };

    // What a tap on a cell did.
    enum class DigResult { Dug, AlreadyDug, NoShovel, NotDiggable };

    // The device's UTC clock in Unix seconds, which the rounds run on.
    static std::int64_t GetNowTimeStamp();

    // Takes the remote digging record; without one the event is off.
    void Init();

    bool CheckIsUnlock(int offset) const;
    // Unlocked, inside the running round, some box not collected, and a grid or a claimable box to show. Reads
    // the record, so the first call creates it.
    bool CheckHaveShow(int offset);
    // Once the round has ended: starts the round running now, or the next one when now is between rounds.
    bool TryRefreshRound();
    // Time left in the round; "Ended" once it is over.
    std::string GetRemainingTime(bool showInPopup);

    int ShovelCount();
    int CurLevel();
    int RewardCollectedCount();
    int MaxRewardCount();

    bool CheckShovelEnough();
    // Every treasure of the current grid found; false without a grid.
    bool CheckAllRewardsCollected();
    bool CheckAllLevelUnlocked();
    // Box index 1 to 5.
    bool CheckBoxCollected(int index);
    bool CheckAllBoxCollected();
    bool CheckCurLevelBoxConfirmed();
    bool CheckShovelEnoughForAllGrid();
    bool CheckCanShowTips();
    void MarkHaveShowTips();
    bool CheckCanForcePopupOfUnlock();
    void MarkHaveForcePopOfUnlock();
    bool CheckCanForcePopupOfLevel();
    void MarkHaveForcePopOfLevel();

    // The shovels of a won level; analytics reports them only when they were added.
    void AddAfterLevel();
    // Adds count shovels while the event is unlocked; true when they were added.
    bool AddShovel(int count);
    // The page's tap: a cell already dug, outside the grid, without a grid or with every treasure found spends
    // nothing; otherwise one shovel digs the cell.
    DigResult DigCell(int row, int column);
    // Spends one shovel; false (logged) without shovels or with every treasure found.
    bool UseShovel();
    // Digs one cell and finds the treasure it completes; a dug cell only logs.
    void MarkCellAsDug(int row, int column);
    void MarkAllCellsAsDug();
    // The first unfound treasure (ascending id) whose cells are all dug; 0 when none.
    int CheckHaveRewardUnlocked();

    // Item id -> count of box index's rewards.
    engine::OrderedMap<int, int> GetReward(int index);
    // Claims a completed box: it is marked collected in the same flush of the store that holds the grant.
    bool CollectReward(int index);

    std::optional<DigGridData> CreateGridLevel(int level);
    std::vector<TreasureShape> CreateRewards(const VexaDiggingInfo& row) const;
    std::optional<DigGridData> CreateGrid(int size, const std::vector<TreasureShape>& shapes) const;

    // The record, read or made on first use.
    const DigSaveData& Data();
    const std::optional<DiggingConfigData>& Config() const { return config; }
    // The row of the level whose grid was made last.
    const std::shared_ptr<VexaDiggingInfo>& CurLevelInfo() const { return m_CurLevelInfo; }

    // Page animations running now; the level switch tells the page only once it is back to 0.
    int HaveAniPlayingTag = 0;
    bool CanTouchGrid = true;

private:
    friend class VexaInstance<DiggingManager>;
    DiggingManager() = default;

    DigSaveData& Record();
    DigSaveData Load();
    void Normalise(DigSaveData& record);
    void RefreshRound();
    void TryUnlockReward();
    void RefreshMatrixIfPossible();
    // Writes the record into the store and flushes it.
    void SaveData();
    // Writes the record into the store; the next flush, whoever makes it, persists it.
    bool WriteRecord();
    void Flush();
    // Hands out box index's rewards (analytics first); false when the reward grant is not reachable.
    bool GrantBox(int index);
    void PushSetting(const char* key);

    std::optional<DiggingConfigData> config;
    std::optional<DigSaveData> m_Data;
    std::shared_ptr<VexaDiggingInfo> m_CurLevelInfo;
};
