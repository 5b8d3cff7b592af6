#pragma once

#include "engine/json/JsonRecord.h"
#include "framework/core/VexaInstance.h"
#include "game/state/FeatureRecord.h"
#include "game/state/PlayerInfoData.h"
#include "game/state/RemoteConfigRecords.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>

class VexaRacingDuelInfo;

// The phase of the racing duel.
enum class RacingDuelStep : int { NotBegun = 0, InTheDuel = 1, PendingSettlement = 2 };

// The player's and the opponent's scores as the score bubble last showed them.
struct RacingDuelScorePair {
    int x = 0;
    int y = 0;

    bool operator==(const RacingDuelScorePair&) const = default;

    VEXA_JSON_RECORD(RacingDuelScorePair, VEXA_FIELD(x), VEXA_FIELD(y))
};

// The racing duel: a timed race against a simulated opponent whose score climbs with time towards the merges of a
// number of levels from the player's. Ties go to the player. Times are UTC unix seconds of the device clock; the
// skip mark alone is compared by local calendar day.
//
// A device clock set back never ends a running duel: a start that lies in the future counts as a duel not started
// yet (the opponent at 0, the full time left), and the duel ends only once its end is reached. The win's rewards are
// granted all together or not at all.
class RacingDuelManager : public VexaInstance<RacingDuelManager> {
public:
    static constexpr const char* SaveKey = "RacingDuelDataKey";
    static constexpr int NotDrawnOffset = std::numeric_limits<int>::min();
    // Half-width of the opponent's pace offset while row 1 of "RacingDuelInfo" is missing.
    static constexpr int DefaultRisePerMin = 3;
    static constexpr const char* RewardFailureLog = "RacingDuel 分发奖励失败: ";

    struct RacingDuelData {
        int PlayerScore = 0;
        int OpponentScore = 0;
        int OpponentWinStreakCount = 0;
        std::optional<PlayerInfoData> OpponentData;
        int OpponentMergeCount = 0;
        std::int64_t StartTimeStamp = 0;
        RacingDuelScorePair TempScore;
        int WinStreakCount = 0;
        int MaxStreakCount = 0;
        int AILevelOffset = 0;
        std::int64_t SkipTimeStamp = 0;
        ::RacingDuelStep RacingDuelStep = ::RacingDuelStep::NotBegun;
        int OpponentRandomOffset = NotDrawnOffset;

        // A skip mark of today's local calendar date.
        bool IsSkipToday() const;

        VEXA_JSON_RECORD(RacingDuelData, VEXA_FIELD(PlayerScore), VEXA_FIELD(OpponentScore),
                         VEXA_FIELD(OpponentWinStreakCount), VEXA_FIELD(OpponentData), VEXA_FIELD(OpponentMergeCount),
                         VEXA_FIELD(StartTimeStamp), VEXA_FIELD(TempScore), VEXA_FIELD(WinStreakCount),
                         VEXA_FIELD(MaxStreakCount), VEXA_FIELD(AILevelOffset), VEXA_FIELD(SkipTimeStamp),
                         VEXA_FIELD(RacingDuelStep), VEXA_FIELD(OpponentRandomOffset))
    };

    // Loads the record and looks up row 1 of "RacingDuelInfo".
    void Init();

    bool CheckIsUnlock(int minusOne);
    bool CheckForcePopup();
    // True while the duel's time runs; a running duel whose time is over is closed here (final opponent score,
    // PendingSettlement).
    bool CheckIsInDuel();
    void SetSkipToday();
    void CancelSkipTodayTag();

    void StartNewDuel();
    std::string GetRandomOpponentName() const;
    void SetOpponentMergeCount();
    void SetOpponentScore(bool ForceRefresh);
    int GetOpponentScore();
    int GetPlayerScore() { return Data().PlayerScore; }
    RacingDuelScorePair GetTempScore() { return Data().TempScore; }
    void SetTempScore(RacingDuelScorePair score);
    int GetPlayerWinStreakCount() { return Data().WinStreakCount; }
    int GetOpponentWinStreakCount() { return Data().OpponentWinStreakCount; }
    std::optional<PlayerInfoData> GetOpponentPlayerInfo() { return Data().OpponentData; }
    RacingDuelStep GetRacingDuelStep() { return Data().RacingDuelStep; }
    RacingDuelData& GetRacingDuelData() { return Data(); }
    int GetDurationTime();
    // Adds the merges of the level just completed (the level flow hands them over) to the player's duel score.
    void AddPlayerScore(int mergeCount);
    // Closes the duel and applies the tie rule; pays nothing.
    void EndDuelAndDistributeRewards();
    // Decides the duel, pays a win and resets to NotBegun.
    void ResetDuel();
    void HandlePlayerWin();
    void HandlePlayerLose();

    RacingDuelData& Data();
    void SaveRacingDuelData();
    static std::int64_t GetNowTimestamp();

    // Row 1 of "RacingDuelInfo"; null when missing.
    std::shared_ptr<VexaRacingDuelInfo> racingDuelInfo;

private:
    friend class VexaInstance<RacingDuelManager>;
    RacingDuelManager() = default;

    const std::optional<RacingDuelConfigData>& Config() const;
    int DrawPaceOffset() const;
    // Grants every reward entry or, when any of them can not be granted, none; false (logged) for none.
    bool PayRewards(const std::vector<std::string>& entries);

    FeatureRecord<RacingDuelData> m_Record{SaveKey};
};
