/*
 * Checks the timed duel against a simulated opponent: unlock, start, scoring by elapsed time,
 * settlement and the saved record. A duel goes from NotBegun to InTheDuel, then to
 * PendingSettlement when its time is over or it is ended, and back to NotBegun on reset. The
 * opponent's score is computed from the clock when the manager is asked, so tests set a time and
 * then query. Running() and Settle() wrap the two ends of that path. Data() edits the live record
 * directly, while Stored() reads what the manager saved.
 */
#include "game/tasks/RacingDuelManager.h"

#include "engine/base/Random.h"
#include "engine/base/TimeZone.h"
#include "engine/json/JsonSerializer.h"
#include "game/content/PlayerInfoManager.h"
#include "game/state/ShopRoad.h"
#include "game/tables/VexaGameTables.h"
#include "tests/game/tasks/FeatureTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// 2024-01-15 08:00 UTC.
constexpr std::int64_t kDuelT0 = 1705305600;
// Seconds, as SetNow expects; a duel length of 10 in the config is therefore 600 seconds.
constexpr std::int64_t Minute = 60;

// Provides a duel that is unlocked and has fixed merge needs, so that opponent totals can be
// worked out by hand.
class RacingDuelTest : public FeatureWorldTest {
protected:
    RacingDuelTest() {
        SetNow(kDuelT0);
        LoadTable<VexaRacingDuelInfo>("\t1\t2\t2\t3\t3\n");
        // In order: active level 5, ten minutes, the win rewards, and 5 levels of merges for the
        // opponent's total. Item 1001 is listed twice on purpose, so that a win pays 100 + 20 and
        // the summing of counts can be seen.
        Configure(RacingDuelConfigData{5, 10, {"1001_100", "2001_1", "1001_20"}, 5});
        Save().SetLevel(10);
        // Every level needs 10 merges.
        PlayerStateHooks::Instance()->LevelMergeCount = [this](int level) {
            // Keeps the levels in the order asked, which lets OpponentTotal check the range as
            // well as the sum.
            askedLevels.push_back(level);
            return 10;
        };
    }

    static RacingDuelManager& Duel() { return *RacingDuelManager::Instance(); }
    static RacingDuelManager::RacingDuelData& Data() { return Duel().Data(); }
    // Pass nullopt to stand for an absent remote record. Init() runs after the write so that the
    // manager works with the new value.
    static void Configure(std::optional<RacingDuelConfigData> config) {
        RemoteConfigManager::Instance()->racingDuel = std::move(config);
        Duel().Init();
    }
    // A running duel of fixed opponent total and pace.
    static void Running(int opponentTotal, int offset) {
        // Must come first: the start draws its own total and pace, which the next two lines
        // replace. Those replacements are only in the live record until the manager saves again.
        Duel().StartNewDuel();
        Data().OpponentMergeCount = opponentTotal;
        Data().OpponentRandomOffset = offset;
    }
    // Ends the duel as the settlement screen does and settles it.
    static void Settle() {
        // This call decides the winner, pays and leaves the step at PendingSettlement. ResetDuel()
        // must follow to return it to NotBegun.
        Duel().EndDuelAndDistributeRewards();
        Duel().ResetDuel();
    }
    // Reads from the settings store. The qualified call is needed because this method hides the
    // base template of the same name.
    RacingDuelManager::RacingDuelData Stored() {
        return SaveManagerWorldTest::Stored<RacingDuelManager::RacingDuelData>("RacingDuelDataKey");
    }

    std::vector<int> askedLevels;
};

// ---- Unlock and the forced popup ----

struct DuelUnlockCase {
    const char* name;
    int activeLevel;
    int level;
    // Added to the player's level, so -1 judges by the level before: 5 - 1 = 4 does not reach 5.
    int minusOne;
    bool unlocked;
};

class RacingDuelUnlock : public RacingDuelTest, public ::testing::WithParamInterface<DuelUnlockCase> {};

// Reaching the active level is enough here, whereas the pass needs a level above it. An active
// level of -1 switches the duel off, even for level 100.
TEST_P(RacingDuelUnlock, TheLevelPlusTheOffsetMustReachTheActiveLevel) {
    const auto& c = GetParam();
    Configure(RacingDuelConfigData{c.activeLevel, 10, {}, 5});
    Save().SetLevel(c.level);
    EXPECT_EQ(Duel().CheckIsUnlock(c.minusOne), c.unlocked);
}

INSTANTIATE_TEST_SUITE_P(Cases, RacingDuelUnlock,
                         ::testing::Values(DuelUnlockCase{"AtTheActiveLevel", 5, 5, 0, true},
                                           DuelUnlockCase{"BelowIt", 5, 4, 0, false},
                                           DuelUnlockCase{"ResultScreenOfTheLevelReachingIt", 5, 5, -1, false},
                                           DuelUnlockCase{"MinusOneIsOff", -1, 100, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Ending must work without a config, so that a saved duel can still leave its running state. The
// equal scores show that the tie adjustment is left out: the opponent keeps 4.
TEST_F(RacingDuelTest, WithoutARemoteRecordTheDuelIsOffAndEndingStillSetsTheStep) {
    Configure(std::nullopt);
    EXPECT_FALSE(Duel().CheckIsUnlock(100));
    EXPECT_FALSE(Duel().CheckIsInDuel());
    EXPECT_EQ(Duel().GetDurationTime(), 0);
    Data().PlayerScore = Data().OpponentScore = 4;
    Duel().EndDuelAndDistributeRewards();
    EXPECT_EQ(Stored().RacingDuelStep, RacingDuelStep::PendingSettlement);
    EXPECT_EQ(Stored().OpponentScore, 4) << "no tie rule without the record";
}

TEST_F(RacingDuelTest, ASkipBlocksTheForcedPopupForTheRestOfTheLocalDay) {
    engine::LocalOffsetScope zone(engine::TimeSpan::FromHours(-5));
    // 07:59 UTC is 02:59 local, so the skip belongs to the local 15 January.
    SetNow(kDuelT0 - Minute);
    EXPECT_TRUE(Duel().CheckForcePopup());
    Duel().SetSkipToday();
    EXPECT_FALSE(Duel().CheckForcePopup());
    // 08:00 UTC is 03:00 local; the local day turns at 05:00 UTC the next day.
    SetNow(kDuelT0 + 20 * 60 * Minute);
    // It is 04:00 UTC on the 16th but 23:00 local on the 15th. A comparison of UTC dates would
    // already have ended the skip.
    EXPECT_TRUE(Data().IsSkipToday());
    // Midnight local time, 21 hours after the skip: the calendar day decides, not a span of 24
    // hours.
    SetNow(kDuelT0 + 21 * 60 * Minute);
    EXPECT_FALSE(Data().IsSkipToday());
    EXPECT_TRUE(Duel().CheckForcePopup());
}

// The duel is settled at minute 10 and lasts 10 minutes, so the popup is held back at once and
// allowed at minute 20.
TEST_F(RacingDuelTest, AfterASettlementThePopupWaitsOneDuelLength) {
    Running(50, 0);
    SetNow(kDuelT0 + 10 * Minute);
    Settle();
    EXPECT_EQ(Stored().RacingDuelStep, RacingDuelStep::NotBegun);
    EXPECT_FALSE(Duel().CheckForcePopup());
    SetNow(kDuelT0 + 20 * Minute);
    EXPECT_TRUE(Duel().CheckForcePopup());
}

// ---- Start ----

struct StreakCase {
    const char* name;
    int playerStreak;
    // Both bounds are inclusive.
    int lowest;
    int highest;
};

class OpponentStreak : public RacingDuelTest, public ::testing::WithParamInterface<StreakCase> {};

// The opponent's streak lies within two of the player's and not below zero: 5 gives 3 to 7, and 2
// gives 0 to 4. Streaks of 0 and 1 always give 0, although the same range around 1 would reach 3.
TEST_P(OpponentStreak, FollowsThePlayersStreakWithinTheRange) {
    const auto& c = GetParam();
    // Fixed seeds make the random draws repeatable, and forty of them cover the range better than
    // a single start.
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        engine::Random::Seed(seed);
        // Set before the start, which reads it to draw the opponent.
        Data().WinStreakCount = c.playerStreak;
        Duel().StartNewDuel();
        EXPECT_GE(Data().OpponentWinStreakCount, c.lowest);
        EXPECT_LE(Data().OpponentWinStreakCount, c.highest);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, OpponentStreak,
                         ::testing::Values(StreakCase{"NoStreak", 0, 0, 0}, StreakCase{"StreakOfOne", 1, 0, 0},
                                           StreakCase{"StreakOfFive", 5, 3, 7}, StreakCase{"StreakOfTwo", 2, 0, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

struct TotalCase {
    const char* name;
    int cumulativeLevel;
    int aiLevelOffset;
    int levels;
};

class OpponentTotal : public RacingDuelTest, public ::testing::WithParamInterface<TotalCase> {};

// The number of levels is the config value plus AILevelOffset, with a minimum of 2: 5 + 3 = 8,
// while 2 - 1 = 1 is raised to 2. At player level 10, eight levels mean levels 10 to 17 and 8 * 10
// = 80 merges.
TEST_P(OpponentTotal, CoversTheMergesOfTheLevelsFromThePlayersNext) {
    const auto& c = GetParam();
    Configure(RacingDuelConfigData{5, 10, {}, c.cumulativeLevel});
    Data().AILevelOffset = c.aiLevelOffset;
    Duel().StartNewDuel();
    EXPECT_EQ(Data().OpponentMergeCount, 10 * c.levels);
    // An ASSERT, because front() and back() below are undefined on an empty vector. It also fails
    // if the start asks for a level twice.
    ASSERT_EQ(static_cast<int>(askedLevels.size()), c.levels);
    EXPECT_EQ(askedLevels.front(), 10);
    EXPECT_EQ(askedLevels.back(), 10 + c.levels - 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, OpponentTotal,
                         ::testing::Values(TotalCase{"Base", 5, 0, 5}, TotalCase{"Stronger", 5, 3, 8},
                                           TotalCase{"WeakerButAtLeastTwo", 2, -1, 2},
                                           TotalCase{"NeverBelowTwo", 0, 0, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RacingDuelTest, AStartResetsTheScoresDrawsAnOpponentAndClearsTheSkip) {
    // Must precede the start, which draws the avatar id from 0 up to but not including this count.
    PlayerInfoManager::Instance()->SetAvatarIconInfoCount(6);
    Duel().SetSkipToday();
    // Leftovers of an earlier duel, set so that the zeros checked below can only come from the
    // start.
    Data().PlayerScore = 9;
    Data().TempScore = {3, 4};
    Duel().StartNewDuel();
    const auto stored = Stored();
    EXPECT_EQ(stored.RacingDuelStep, RacingDuelStep::InTheDuel);
    EXPECT_EQ(stored.StartTimeStamp, kDuelT0);
    EXPECT_EQ(stored.PlayerScore, 0);
    EXPECT_EQ(stored.TempScore, RacingDuelScorePair{});
    EXPECT_EQ(stored.SkipTimeStamp, 0);
    ASSERT_TRUE(stored.OpponentData);
    EXPECT_GE(stored.OpponentData->AvatarId, 0);
    EXPECT_LT(stored.OpponentData->AvatarId, 6);
    EXPECT_FALSE(stored.OpponentData->PlayerName.empty());
    EXPECT_GE(stored.OpponentRandomOffset, -3);
    EXPECT_LE(stored.OpponentRandomOffset, 3);
}

// ---- Scoring over time ----

struct PaceCase {
    const char* name;
    int offset;
    // Seconds since the start of the duel, out of 600.
    std::int64_t elapsed;
    int score;
};

class OpponentPace : public RacingDuelTest, public ::testing::WithParamInterface<PaceCase> {};

// The score is the even share of the total, scaled by the pace and rounded down. Offset 3 runs at
// 1.3 times the even pace: 461 seconds give 99.88, shown as 99, and 462 give 100.1, capped at 100.
// Offset -3 runs at 0.7 times and stands at 69 after 599 seconds, then jumps to the full 100 at
// the end. Offset -10 would stop the opponent, so the even pace is used.
TEST_P(OpponentPace, ClimbsTowardsTheTotalAndReachesItExactlyAtTheEnd) {
    const auto& c = GetParam();
    Running(100, c.offset);
    SetNow(kDuelT0 + c.elapsed);
    EXPECT_EQ(Duel().GetOpponentScore(), c.score);
    // Asking for the score also saves it.
    EXPECT_EQ(Stored().OpponentScore, c.score);
}

INSTANTIATE_TEST_SUITE_P(Cases, OpponentPace,
                         ::testing::Values(PaceCase{"AtTheStart", 0, 0, 0}, PaceCase{"HalfWay", 0, 300, 50},
                                           PaceCase{"FastJustShort", 3, 461, 99}, PaceCase{"FastArrives", 3, 462, 100},
                                           PaceCase{"FastStaysAtTheTotal", 3, 550, 100},
                                           PaceCase{"SlowAtTheLastSecond", -3, 599, 69},
                                           PaceCase{"SlowAtTheEnd", -3, 600, 100},
                                           PaceCase{"StoppedPaceFallsBackToEven", -10, 300, 50}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RacingDuelTest, TheTimeOverClosesTheDuelAndFreezesTheOpponent) {
    Running(100, 0);
    SetNow(kDuelT0 + 10 * Minute - 1);
    EXPECT_TRUE(Duel().CheckIsInDuel());
    EXPECT_EQ(Duel().GetDurationTime(), 1);
    SetNow(kDuelT0 + 10 * Minute);
    // The query has a side effect: once the time is over it moves the step to PendingSettlement
    // and fixes the opponent's score.
    EXPECT_FALSE(Duel().CheckIsInDuel());
    EXPECT_EQ(Duel().GetRacingDuelStep(), RacingDuelStep::PendingSettlement);
    EXPECT_EQ(Duel().GetDurationTime(), 0);
    // If the score were still computed, this total would make it 5 instead of 100.
    Data().OpponentMergeCount = 5;
    EXPECT_EQ(Duel().GetOpponentScore(), 100) << "frozen while pending";
}

// With the clock an hour before the start, elapsed time is negative. The duel must stay open with
// its full 600 seconds and the opponent at 0; closing it here would let the player win 8 to 0.
TEST_F(RacingDuelTest, SettingTheClockBackCannotEndADuelForThePlayer) {
    Running(100, 0);
    Duel().AddPlayerScore(8);
    SetNow(kDuelT0 - 3600);
    EXPECT_TRUE(Duel().CheckIsInDuel()) << "a start in the future counts as not started";
    EXPECT_EQ(Duel().GetRacingDuelStep(), RacingDuelStep::InTheDuel);
    EXPECT_EQ(Duel().GetOpponentScore(), 0);
    EXPECT_EQ(Duel().GetDurationTime(), 10 * Minute);
    EXPECT_FALSE(Duel().CheckForcePopup());
    SetNow(kDuelT0 + 10 * Minute);
    EXPECT_FALSE(Duel().CheckIsInDuel());
    // No score was asked for at this time, so the 100 shows that closing the duel computes the
    // final score itself.
    EXPECT_EQ(Stored().OpponentScore, 100);
}

TEST_F(RacingDuelTest, ARecordWithoutThePaceOffsetDrawsItOnTheFirstScore) {
    Running(100, 0);
    // Running() changed the live record after the start had saved it, so the total and pace need a
    // save of their own before the text is edited.
    Duel().SaveRacingDuelData();
    auto json = nlohmann::ordered_json::parse(settings->GetString("RacingDuelDataKey"));
    json.erase("OpponentRandomOffset");
    settings->SetString("RacingDuelDataKey", json.dump());
    RestartApp();
    Configure(RacingDuelConfigData{5, 10, {}, 5});
    // A missing field reads as a marker outside the range of real draws. Zero could not serve,
    // since it is a valid pace.
    EXPECT_EQ(Data().OpponentRandomOffset, RacingDuelManager::NotDrawnOffset);
    SetNow(kDuelT0 + 60);
    // Called for its side effect: it replaces the marker with a draw from -3 to 3 and saves it, so
    // later queries use the same pace.
    Duel().GetOpponentScore();
    EXPECT_GE(Stored().OpponentRandomOffset, -3);
    EXPECT_LE(Stored().OpponentRandomOffset, 3);
}

// ---- Settlement ----

struct SettleCase {
    const char* name;
    int player;
    int opponent;
    bool won;
};

class Settlement : public RacingDuelTest, public ::testing::WithParamInterface<SettleCase> {};

// The streak values are set before the start, which keeps them, and the scores after it, because
// the start sets them to zero. A win raises streak, best streak and AILevelOffset by one; a loss
// clears the streak but leaves the best streak at 2.
TEST_P(Settlement, AHigherOrEqualScoreWinsAndPays) {
    const auto& c = GetParam();
    Data().WinStreakCount = 2;
    Data().MaxStreakCount = 2;
    Data().AILevelOffset = 1;
    Running(100, 0);
    Data().PlayerScore = c.player;
    Data().OpponentScore = c.opponent;
    const auto gold = Save().Gold();
    const int hints = Save().GroupPropCount();
    Settle();
    const auto stored = Stored();
    EXPECT_EQ(stored.RacingDuelStep, RacingDuelStep::NotBegun);
    EXPECT_EQ(Save().Gold(), gold + (c.won ? 120 : 0));
    EXPECT_EQ(Save().GroupPropCount(), hints + (c.won ? 1 : 0));
    EXPECT_EQ(stored.WinStreakCount, c.won ? 3 : 0);
    EXPECT_EQ(stored.MaxStreakCount, c.won ? 3 : 2);
    EXPECT_EQ(stored.AILevelOffset, c.won ? 2 : -1) << "a loss from 1 goes to -1";
    EXPECT_EQ(Tracked("item_get").size(), c.won ? 2u : 0u) << "one report per item, counts summed";
}

// Equal scores count as a win even at 0 to 0, where the player has done nothing.
INSTANTIATE_TEST_SUITE_P(Cases, Settlement,
                         ::testing::Values(SettleCase{"Higher", 60, 50, true}, SettleCase{"Lower", 40, 50, false},
                                           SettleCase{"TieGoesToThePlayer", 50, 50, true},
                                           SettleCase{"NothingToNothing", 0, 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RacingDuelTest, ATieDropsTheOpponentTwoToSixBelowThePlayer) {
    for (std::uint32_t seed = 1; seed <= 30; ++seed) {
        engine::Random::Seed(seed);
        // Made equal again on each pass, because the call below lowers the opponent and the next
        // pass would no longer be a tie. Starting from 0 also shows that the lowered score may be
        // negative.
        Data().PlayerScore = Data().OpponentScore = 0;
        Duel().EndDuelAndDistributeRewards();
        EXPECT_GE(Data().OpponentScore, -6);
        EXPECT_LE(Data().OpponentScore, -2);
    }
}

// The reward list is granted whole or not at all: the unreadable second entry also holds back the
// 100 gold of the first. The result of the duel does not depend on the grant, so the streak still
// grows.
TEST_F(RacingDuelTest, AWinWhoseRewardsCanNotAllBeGrantedGrantsNoneAndIsLogged) {
    Configure(RacingDuelConfigData{5, 10, {"1001_100", "2001_x"}, 5});
    Running(10, 0);
    Data().PlayerScore = 20;
    const auto gold = Save().Gold();
    Settle();
    EXPECT_EQ(Save().Gold(), gold) << "the valid entry is not granted alone";
    // Kept in one variable so that both iterators below belong to the same container.
    const auto errors = Errors();
    EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [](const std::string& e) {
        return e.find(RacingDuelManager::RewardFailureLog) != std::string::npos;
    }));
    EXPECT_EQ(Stored().WinStreakCount, 1) << "the win still counts";
    EXPECT_EQ(Stored().RacingDuelStep, RacingDuelStep::NotBegun);
}

// Without the grant hook, neither the item reports nor the gold animation may appear, as they
// would tell the player of a reward that was not paid.
TEST_F(RacingDuelTest, AWinWithoutTheGrantGrantsNothing) {
    ShopRoad::Instance()->Distribute = nullptr;
    Running(10, 0);
    Data().PlayerScore = 20;
    Settle();
    EXPECT_TRUE(Tracked("item_get").empty());
    // Needed before the check: a queued notification would not be in notes yet, and its absence
    // would prove nothing.
    Deliver();
    EXPECT_TRUE(std::find(notes.begin(), notes.end(), "RefreshGoldAni") == notes.end());
}

// ---- The saved record ----

TEST_F(RacingDuelTest, TheRecordRoundTripsAndMissingFieldsReadAsDefaults) {
    PlayerInfoManager::Instance()->SetAvatarIconInfoCount(1);
    Running(40, 2);
    // This call saves the record, so the text read next also holds the total and pace that
    // Running() set.
    Duel().SetTempScore({5, 6});
    const std::string text = settings->GetString("RacingDuelDataKey");
    RestartApp();
    EXPECT_EQ(engine::json::ToJson(Data()), text);

    // A second restart drops the loaded record, so that Data() reads the short text written next.
    RestartApp();
    settings->SetString("RacingDuelDataKey", "{\"WinStreakCount\":4}");
    const auto& data = Data();
    EXPECT_EQ(data.WinStreakCount, 4);
    EXPECT_FALSE(data.OpponentData);
    EXPECT_EQ(data.RacingDuelStep, RacingDuelStep::NotBegun);
    EXPECT_EQ(data.OpponentRandomOffset, RacingDuelManager::NotDrawnOffset);
    // Fixes the stored form of an untouched record: the absent opponent is null, the score pair is
    // an object with x and y, the step is a number and the pace offset is the marker for not
    // drawn. Changing names or the step's numbering would change how existing records read.
    EXPECT_EQ(engine::json::ToJson(RacingDuelManager::RacingDuelData{}),
              "{\"PlayerScore\":0,\"OpponentScore\":0,\"OpponentWinStreakCount\":0,\"OpponentData\":null,"
              "\"OpponentMergeCount\":0,\"StartTimeStamp\":0,\"TempScore\":{\"x\":0,\"y\":0},\"WinStreakCount\":0,"
              "\"MaxStreakCount\":0,\"AILevelOffset\":0,\"SkipTimeStamp\":0,\"RacingDuelStep\":0,"
              "\"OpponentRandomOffset\":-2147483648}");
}

// The step is stored as a number, so a word there makes the record unreadable. The duel falls back
// to NotBegun and the original text is kept under a second key.
TEST_F(RacingDuelTest, AnUnreadableRecordIsKeptAside) {
    RestartApp();
    settings->SetString("RacingDuelDataKey", "{\"RacingDuelStep\":\"running\"}");
    EXPECT_EQ(Data().RacingDuelStep, RacingDuelStep::NotBegun);
    EXPECT_EQ(settings->GetString("RacingDuelDataKey.corrupt"), "{\"RacingDuelStep\":\"running\"}");
}

} // namespace
