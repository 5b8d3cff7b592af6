/*
 * Runs a timed race in which the player's merges are scored against an opponent whose score is
 * computed from the clock. StartNewDuel draws the opponent and stamps the start; after that the
 * opponent's score is worked out on demand from the elapsed time, so nothing has to tick.
 * CheckIsInDuel closes a race whose time is over, EndDuelAndDistributeRewards settles a tie, and
 * ResetDuel then decides, pays and returns to NotBegun. These steps share one saved record,
 * reached through Data(), and the result moves AILevelOffset, which sets how many levels the next
 * opponent's total covers.
 */
#include "game/tasks/RacingDuelManager.h"

#include "engine/appfw/DataTableComponent.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "framework/core/Constant.h"
#include "framework/core/VexaDebug.h"
#include "framework/core/VexaGameEntryBase.h"
#include "framework/core/VexaNotification.h"
#include "framework/platform/VexaAnalyticsService.h"
#include "game/content/NameManager.h"
#include "game/content/PlayerInfoManager.h"
#include "game/state/PlayerStateHooks.h"
#include "game/state/RemoteConfigManager.h"
#include "game/state/RewardFlyData.h"
#include "game/state/SaveManager.h"
#include "game/state/ShopRoad.h"
#include "game/state/UnixTime.h"
#include "game/tables/VexaGameTables.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace {

using Notification = Constant::Notification;

// An integer in [-k, k].
int Symmetric(int k) {
    // The sign of k is dropped so that a negative table value still gives a valid range. The upper
    // bound of Range is exclusive, hence k + 1: k = 3 draws from -3 to 3.
    k = std::abs(k);
    return engine::Random::Range(-k, k + 1);
}

// True for an empty string as well. The unsigned char parameter matters: isspace is undefined for
// the negative values a plain char can hold in non-ASCII text.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

} // namespace

bool RacingDuelManager::RacingDuelData::IsSkipToday() const {
    // 0 means no mark is set; CancelSkipTodayTag writes it.
    if (SkipTimeStamp == 0)
        return false;
    const engine::DateTime skipped = engine::DateTime(1970, 1, 1, 0, 0, 0, engine::DateTimeKind::Utc)
                                         .AddSeconds(static_cast<double>(SkipTimeStamp))
                                         .ToLocalTime();
    return skipped.Date().Ticks() == engine::Clock::Today().Ticks();
}

std::int64_t RacingDuelManager::GetNowTimestamp() {
    return UtcUnixSeconds();
}

RacingDuelManager::RacingDuelData& RacingDuelManager::Data() {
    return m_Record.Get([] { return RacingDuelData(); });
}

void RacingDuelManager::SaveRacingDuelData() {
    m_Record.Save();
}

const std::optional<RacingDuelConfigData>& RacingDuelManager::Config() const {
    return RemoteConfigManager::Instance()->GetRacingDuel();
}

void RacingDuelManager::Init() {
    Data();
    const auto& tables = VexaGameEntryBase::DataTable();
    const auto table = tables ? tables->GetDataTable<VexaRacingDuelInfo>() : nullptr;
    racingDuelInfo = table ? table->GetDataRow(1) : nullptr;
    if (!racingDuelInfo)
        VexaDebug::LogWarning0("RacingDuelManager: row 1 of 'RacingDuelInfo' is missing; the pace offset is +-3.");
}

// ---- State ----

bool RacingDuelManager::CheckIsUnlock(int minusOne) {
    // An activeLevel of -1 switches the feature off. minusOne is added to the player's level, so
    // -1 asks whether the duel was already open one level earlier.
    const auto& config = Config();
    return config && config->activeLevel != -1 && SaveManager::Instance()->Level() + minusOne >= config->activeLevel;
}

bool RacingDuelManager::CheckForcePopup() {
    // CheckIsInDuel comes last because it can change the record: it closes a duel whose time is
    // over.
    return CheckIsUnlock(0) && !Data().IsSkipToday() && !CheckIsInDuel();
}

bool RacingDuelManager::CheckIsInDuel() {
    const auto& config = Config();
    if (!config)
        return false;
    auto& data = Data();
    const std::int64_t now = GetNowTimestamp();
    // The duration is in minutes. It is widened before the multiplication so that a large value
    // can't overflow int.
    const std::int64_t end = data.StartTimeStamp + static_cast<std::int64_t>(config->duration) * 60;
    if (data.RacingDuelStep == RacingDuelStep::InTheDuel) {
        // A start after now is a clock set back: the duel has not begun, so it has not ended either.
        if (now < end)
            return true;
        // The score must be taken before the step changes, since SetOpponentScore(false) returns
        // early once the step is PendingSettlement.
        SetOpponentScore(false);
        data.RacingDuelStep = RacingDuelStep::PendingSettlement;
        return false;
    }
    // In the other two steps the start stamp alone decides, and the record is left as it is.
    return data.StartTimeStamp <= now && now < end;
}

void RacingDuelManager::SetSkipToday() {
    Data().SkipTimeStamp = GetNowTimestamp();
    SaveRacingDuelData();
}

void RacingDuelManager::CancelSkipTodayTag() {
    Data().SkipTimeStamp = 0;
    SaveRacingDuelData();
}

int RacingDuelManager::GetDurationTime() {
    const auto& config = Config();
    if (!config)
        return 0;
    const std::int64_t length = static_cast<std::int64_t>(config->duration) * 60;
    const std::int64_t left = Data().StartTimeStamp + length - GetNowTimestamp();
    // A start in the future would give more than the full time: with 10 minutes and a start 100
    // seconds ahead, 700 is cut to 600. The inner max keeps the upper bound from falling below 0,
    // which std::clamp does not allow.
    return static_cast<int>(std::clamp<std::int64_t>(left, 0, std::max<std::int64_t>(length, 0)));
}

void RacingDuelManager::SetTempScore(RacingDuelScorePair score) {
    Data().TempScore = score;
    SaveRacingDuelData();
}

void RacingDuelManager::AddPlayerScore(int mergeCount) {
    auto& data = Data();
    // A negative merge count adds nothing, and the 64-bit sum stops at the int maximum instead of
    // wrapping.
    const std::int64_t sum = static_cast<std::int64_t>(data.PlayerScore) + std::max(mergeCount, 0);
    data.PlayerScore = static_cast<int>(std::min<std::int64_t>(sum, std::numeric_limits<int>::max()));
    SaveRacingDuelData();
}

// ---- Start ----

int RacingDuelManager::DrawPaceOffset() const {
    // The result counts tenths of the base pace: SetOpponentScore turns 5 into a factor of 1.5.
    return Symmetric(racingDuelInfo ? racingDuelInfo->AIRandomRisePerMin() : DefaultRisePerMin);
}

std::string RacingDuelManager::GetRandomOpponentName() const {
    // Draws 0 to 9, so 3 to 9, seven cases in ten, take the first generator.
    return engine::Random::Range(0, 10) > 2 ? NameManager::GenerateRealPlayerName()
                                            : NameManager::GenerateDefaultPlayerName();
}

// Resets the scores and draws a new opponent around the player's own standing. With a streak of 5
// and a range of 2 the opponent shows 3 to 7, and a negative result becomes 0.
void RacingDuelManager::StartNewDuel() {
    auto& data = Data();
    data.PlayerScore = 0;
    data.OpponentScore = 0;
    data.TempScore = {};
    // Below a streak of 2 the opponent has none; without row 1 the opponent mirrors the player's streak.
    data.OpponentWinStreakCount =
        data.WinStreakCount < 2
            ? 0
            : std::max(0, data.WinStreakCount + (racingDuelInfo ? Symmetric(racingDuelInfo->AIStreakRange()) : 0));
    const int avatars = PlayerInfoManager::Instance()->AvatarIconInfoCount();
    data.OpponentData =
        PlayerInfoData{avatars > 0 ? engine::Random::Range(0, avatars) : 0, GetRandomOpponentName(), false};
    data.StartTimeStamp = GetNowTimestamp();
    SetOpponentMergeCount();
    data.OpponentRandomOffset = DrawPaceOffset();
    data.RacingDuelStep = RacingDuelStep::InTheDuel;
    // Besides clearing the skip mark, this saves the record, so it has to stay after the
    // assignments above.
    CancelSkipTodayTag();
}

void RacingDuelManager::SetOpponentMergeCount() {
    const auto& config = Config();
    auto& data = Data();
    // Wins lengthen the opponent's target and losses shorten it, down to two levels. With
    // cumulativeLevel 5 and an offset of -1, a player at level 20 faces the merges of levels 20 to
    // 23.
    const int n = std::max(2, (config ? config->cumulativeLevel : 0) + data.AILevelOffset);
    const int level = SaveManager::Instance()->Level();
    const auto& count = PlayerStateHooks::Instance()->LevelMergeCount;
    if (!count)
        VexaDebug::Error("RacingDuelManager: no level merge count is wired; the opponent's total is 0.");
    std::int64_t total = 0;
    for (int i = 0; i < n && count; ++i)
        total += std::max(count(level + i), 0);
    data.OpponentMergeCount = static_cast<int>(std::min<std::int64_t>(total, std::numeric_limits<int>::max()));
    VexaDebug::Log("RacingDuel opponent merge count " + std::to_string(data.OpponentMergeCount) + " over " +
                   std::to_string(n) + " levels");
}

// ---- Opponent score ----

void RacingDuelManager::SetOpponentScore(bool ForceRefresh) {
    const auto& config = Config();
    if (!config)
        return;
    auto& data = Data();
    // Once settlement is pending the score is frozen, so a later read can't undo the tie
    // adjustment; ForceRefresh overrides this.
    if (data.RacingDuelStep == RacingDuelStep::PendingSettlement && !ForceRefresh)
        return;
    const int d = config->duration;
    const int m = data.OpponentMergeCount;
    int score = m;
    if (d > 0) {
        const std::int64_t e = GetNowTimestamp() - data.StartTimeStamp;
        if (e <= 0) {
            score = 0;
        } else {
            // Draws the offset once for a record that has none and saves it, because a new draw on
            // each read would make the score jump.
            if (data.OpponentRandomOffset == NotDrawnOffset) {
                data.OpponentRandomOffset = DrawPaceOffset();
                SaveRacingDuelData();
            }
            // With m = 300, d = 30 and an offset of 5, the rate is 15 a minute: 150 after 10
            // minutes, and the full 300 after 20, where the clamp holds it.
            const float f = std::max(0.0f, 1.0f + 0.1f * static_cast<float>(data.OpponentRandomOffset));
            float rate = (static_cast<float>(m) / static_cast<float>(d)) * f;
            // An offset of -10 or lower brings the factor to 0; the opponent then runs at the
            // plain pace instead of standing still.
            if (m >= 1 && rate == 0.0f)
                rate = static_cast<float>(m) / static_cast<float>(std::max(d, 1));
            const float s = std::floor((rate / 60.0f) * static_cast<float>(e));
            // At full time the score is m whatever the pace was, so a slow opponent jumps to the
            // total. The cap is the largest float below 2^31, as converting a larger one to int is
            // undefined.
            score = e >= static_cast<std::int64_t>(d) * 60
                        ? m
                        : std::clamp(static_cast<int>(std::min(s, 2147483520.0f)), 0, m);
        }
    }
    data.OpponentScore = score;
    SaveRacingDuelData();
}

int RacingDuelManager::GetOpponentScore() {
    SetOpponentScore(false);
    return Data().OpponentScore;
}

// ---- End and settlement ----

void RacingDuelManager::EndDuelAndDistributeRewards() {
    auto& data = Data();
    data.RacingDuelStep = RacingDuelStep::PendingSettlement;
    // Ties go to the player: the opponent drops a little below.
    if (Config() && data.PlayerScore == data.OpponentScore)
        data.OpponentScore -= engine::Random::Range(2, 7);
    SaveRacingDuelData();
}

// Checks the whole list before granting, then shows effects and reports items after the grant has
// gone through.
bool RacingDuelManager::PayRewards(const std::vector<std::string>& entries) {
    const auto fail = [](const std::string& reason) {
        VexaDebug::Error(std::string(RewardFailureLog) + reason + "; nothing is granted.");
        return false;
    };
    const auto items = ShopRoad::Instance()->Parse(entries);
    const auto wanted = std::count_if(entries.begin(), entries.end(), [](const auto& e) { return !IsBlank(e); });
    // Expects one parsed item per non-blank entry: three entries with one blank must give two
    // items.
    if (static_cast<std::ptrdiff_t>(items.size()) != wanted)
        return fail("a reward entry does not read");
    const auto summed = ShopRoad::Sum(items);
    if (!summed)
        return fail("a summed count leaves the int range");
    const auto& rewards = *summed;
    // A thrown error becomes a plain false, so ResetDuel still goes on to record the win and reset
    // the step.
    try {
        if (!ShopRoad::Instance()->TryDistribute(rewards, {}))
            return fail("the reward grant is not available");
    } catch (const std::exception& error) {
        return fail(error.what());
    }
    auto fly = std::make_shared<RewardFlyData>(ShopItemType::Gold, engine::Vector2{}, engine::Vector2{}, std::nullopt,
                                               std::nullopt, 10, 1.0f, 0.1f, 100.0f, FlyingTarget::GoldIcon);
    VexaNotification::Push(this, Notification::EventId_ReceiveAward, std::string(Notification::PlayFlyAniBoom), fly);
    VexaNotification::Push(this, Notification::EventId_ShowGoldEffect, std::string(Notification::RefreshGoldAni), {});
    for (const auto& [id, num] : rewards)
        VexaAnalyticsService::Instance()->TrackItemGet(id, num, -1, ActivityName::sprintEnd, 0);
    return true;
}

void RacingDuelManager::ResetDuel() {
    auto& data = Data();
    // Strictly less, so equal scores count as a win here too.
    if (data.PlayerScore < data.OpponentScore) {
        HandlePlayerLose();
    } else {
        const auto& config = Config();
        if (config && !config->rewards.empty())
            PayRewards(config->rewards);
        HandlePlayerWin();
    }
    data.RacingDuelStep = RacingDuelStep::NotBegun;
    data.StartTimeStamp = GetNowTimestamp();
    SaveRacingDuelData();
}

void RacingDuelManager::HandlePlayerWin() {
    auto& data = Data();
    // The next opponent's total covers one more level.
    data.AILevelOffset += 1;
    data.WinStreakCount += 1;
    if (data.WinStreakCount > data.MaxStreakCount) {
        data.MaxStreakCount = data.WinStreakCount;
        VexaAnalyticsService::Instance()->SetMaxSprintStreak(data.MaxStreakCount);
    }
    SaveRacingDuelData();
}

void RacingDuelManager::HandlePlayerLose() {
    auto& data = Data();
    // Two steps easier after a loss, with -1 as the floor: 3 becomes 1, and 0 becomes -1.
    data.AILevelOffset = std::max(data.AILevelOffset - 2, -1);
    data.WinStreakCount = 0;
    SaveRacingDuelData();
}
