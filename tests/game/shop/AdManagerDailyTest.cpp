/*
 * Checks the per-day count of interstitials and the popup that depends on it, using a fake clock
 * to cross day boundaries. The count is kept with a timestamp in a saved record, and it starts
 * again when the UTC date changes. Tests compare the manager's copy with the stored one, since a
 * change has to reach both. The popup opens from that count and sets it back to 0, unless no-ads,
 * the level or an empty level-end list prevents it.
 */
#include "engine/base/Clock.h"
#include "engine/base/DateTime.h"
#include "framework/ui/UIFormId.h"
#include "tests/game/shop/AdManagerTestSupport.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace {

using engine::DateTime;
using engine::DateTimeKind;

DateTime Utc(int year, int month, int day, int hour, int minute, int second = 0) {
    return DateTime(year, month, day, hour, minute, second, DateTimeKind::Utc);
}

// A tick is 100 ns, so ten million make a second. The integer division drops any fraction:
// 25,000,000 ticks after the epoch gives 2.
std::int64_t UnixSeconds(const DateTime& utc) {
    return (utc.Ticks() - DateTime::UnixEpochTicks) / 10'000'000;
}

// The device is three hours ahead of UTC: its local midnight is 21:00 UTC.
class DailyCountTest : public AdManagerTest {
protected:
    // 180 minutes puts the device three hours ahead, so a count that turned at local midnight
    // would show up in the cases below.
    DailyCountTest() : AdManagerTest({.CreateComponents = true, .LocalOffsetMinutes = 180}) {}

    ::TodayInterstitialAdData StoredRecord() {
        // Reads the saved record and not the manager's copy, so a change that was never saved is
        // noticed.
        return Stored<::TodayInterstitialAdData>(::TodayInterstitialAdData::Key);
    }
};

// Two ads are counted at from, and the day is checked at to.
struct DayTurnCase {
    const char* name;
    DateTime from;
    DateTime to;
    bool turns;

    friend void PrintTo(const DayTurnCase& c, std::ostream* out) { *out << c.name; }
};

class DailyCountDayTurn : public DailyCountTest, public ::testing::WithParamInterface<DayTurnCase> {};

TEST_P(DailyCountDayTurn, StartsAgainOnANewUtcDate) {
    const DayTurnCase& c = GetParam();
    engine::Clock::SetFake(c.from);
    // Adding twice leaves a count of 2 that differs clearly from a fresh 0.
    Ads().AddTodaysInterstitialAdCount();
    Ads().AddTodaysInterstitialAdCount();
    engine::Clock::SetFake(c.to);
    Ads().HandleIsSameDay();

    // On a new date the record becomes the new time with 0. Otherwise it keeps the time of the
    // earlier adds with 2, so a check within the same day must not move the timestamp.
    const auto expected =
        c.turns ? ::TodayInterstitialAdData{UnixSeconds(c.to), 0} : ::TodayInterstitialAdData{UnixSeconds(c.from), 2};
    EXPECT_EQ(Ads()._TodayInterstitialAdData().TodaysInterstitialAdCount, expected.TodaysInterstitialAdCount);
    EXPECT_EQ(Ads()._TodayInterstitialAdData().LastCollectTimestamp, expected.LastCollectTimestamp);
    EXPECT_EQ(StoredRecord().TodaysInterstitialAdCount, expected.TodaysInterstitialAdCount);
    EXPECT_EQ(StoredRecord().LastCollectTimestamp, expected.LastCollectTimestamp);
}

// One second across 00:00 UTC turns the count, while nearly 24 hours inside one UTC date do not.
// Crossing 16:00 UTC or 21:00 UTC, the latter being local midnight, changes nothing. A clock set
// back a day turns it too, so the rule is a different date and not a later one.
INSTANTIATE_TEST_SUITE_P(
    AdManager, DailyCountDayTurn,
    ::testing::Values(DayTurnCase{"MidnightUtc", Utc(2024, 1, 15, 23, 59, 59), Utc(2024, 1, 16, 0, 0, 0), true},
                      DayTurnCase{"WithinTheUtcDay", Utc(2024, 1, 15, 0, 0, 0), Utc(2024, 1, 15, 23, 59, 59), false},
                      DayTurnCase{"MidnightOfTheGameClock", Utc(2024, 1, 15, 15, 59), Utc(2024, 1, 15, 16, 1), false},
                      DayTurnCase{"LocalMidnight", Utc(2024, 1, 15, 20, 59), Utc(2024, 1, 15, 21, 1), false},
                      DayTurnCase{"NextDaySameHour", Utc(2024, 1, 15, 12, 0), Utc(2024, 1, 16, 12, 0), true},
                      DayTurnCase{"NewYear", Utc(2024, 12, 31, 23, 59), Utc(2025, 1, 1, 0, 1), true},
                      DayTurnCase{"ClockSetBackADay", Utc(2024, 1, 16, 10, 0), Utc(2024, 1, 15, 10, 0), true}),
    engine::testing::NameField());

// Adding checks the date by itself, without a call to HandleIsSameDay. The third ad therefore
// gives 1: the old 2 is dropped first and the new ad is still counted.
TEST_F(DailyCountTest, TheCountTurnsWithTheFirstAdOfANewDay) {
    engine::Clock::SetFake(Utc(2024, 1, 15, 22, 0));
    Ads().AddTodaysInterstitialAdCount();
    Ads().AddTodaysInterstitialAdCount();
    engine::Clock::SetFake(Utc(2024, 1, 16, 0, 30));
    Ads().AddTodaysInterstitialAdCount();
    EXPECT_EQ(StoredRecord().TodaysInterstitialAdCount, 1);
    EXPECT_EQ(StoredRecord().LastCollectTimestamp, UnixSeconds(Utc(2024, 1, 16, 0, 30)));
}

TEST_F(DailyCountTest, AnAbsentRecordStartsNowAndIsSavedAtOnce) {
    engine::Clock::SetFake(Utc(2024, 3, 2, 7, 30));
    // Shows that starting the manager has not written a record yet; the read on the next line
    // creates and saves it.
    ASSERT_FALSE(settings->HasSetting(::TodayInterstitialAdData::Key));
    EXPECT_EQ(Ads()._TodayInterstitialAdData().TodaysInterstitialAdCount, 0);
    EXPECT_EQ(StoredRecord().LastCollectTimestamp, UnixSeconds(Utc(2024, 3, 2, 7, 30)));
}

// Nothing is flushed by hand before the restart, so each add must have saved its count already.
TEST_F(DailyCountTest, TheCountSurvivesARestart) {
    Ads().AddTodaysInterstitialAdCount();
    Ads().AddTodaysInterstitialAdCount();
    Restart();
    EXPECT_EQ(TodayCount(), 2);
}

TEST_F(DailyCountTest, AnUnreadableRecordIsKeptAsideAndTheCountStartsAgain) {
    // The text is broken twice: the closing brace is missing and the count is a word. It is
    // planted before the count is first read.
    settings->SetString(::TodayInterstitialAdData::Key, R"({"TodaysInterstitialAdCount":"many")");
    EXPECT_EQ(TodayCount(), 0);
    EXPECT_FALSE(Errors().empty());
    // The bad text is kept unchanged under the key with .corrupt added, so replacing the record
    // loses nothing.
    EXPECT_EQ(settings->GetString(std::string(::TodayInterstitialAdData::Key) + ".corrupt"),
              R"({"TodaysInterstitialAdCount":"many")");
    EXPECT_EQ(StoredRecord().TodaysInterstitialAdCount, 0) << "a readable record is written in its place";
}

// ---- The forced remove-ads popup ----

struct PopupCase {
    const char* name;
    int count;
    // Days between the record's date and today.
    int recordAge;
    bool noAd;
    int level;
    // The level-end list; null for an empty one.
    const char* levelIntervals;
    bool opens;
    // The stored count after the attempt: 0 if the popup opened or the day turned, otherwise
    // unchanged.
    int countAfter;

    friend void PrintTo(const PopupCase& c, std::ostream* out) { *out << c.name; }
};

class ForcedPopup : public DailyCountTest, public ::testing::WithParamInterface<PopupCase> {};

TEST_P(ForcedPopup, OpensAfterTwoInterstitialsToday) {
    const PopupCase& c = GetParam();
    // A null list empties the manager's intervals directly, which leaves no level-end entry to
    // take a first level from.
    if (c.levelIntervals)
        Remote(RemoteParamType::LevelIntervals, c.levelIntervals);
    else
        Ads().endingAdConfig.intervals.clear();
    Save().SetNoAd(c.noAd);
    Save().SetLevel(c.level);
    // An age of 1 moves the timestamp back 86,400 s, which always lands on the previous UTC date.
    Ads().Set_TodayInterstitialAdData({AdManager::GetNowTimestamp() - c.recordAge * 86'400LL, c.count});

    EXPECT_EQ(Ads().TryForcePopupRemoveAdsPackForm(), c.opens);
    EXPECT_EQ(ads.Opened,
              c.opens ? std::vector<int>{static_cast<int>(UIFormId::RemoveAdPackForm)} : std::vector<int>{});
    EXPECT_EQ(StoredRecord().TodaysInterstitialAdCount, c.countAfter);
    // Where the popup opened, the second attempt must be refused, because the first one set the
    // count back to 0.
    EXPECT_FALSE(Ads().TryForcePopupRemoveAdsPackForm() && c.opens) << "the count starts again after the popup";
}

constexpr const char* FromLevel5 = R"([{"start":5,"end":-1,"interval":2}])";
// Deliberately not sorted by level. Level 10 lies in the second entry, 5 to 11, yet the popup
// stays shut because the first entry's start of 12 decides.
constexpr const char* FirstEntryFrom12 = R"([{"start":12,"end":-1,"interval":2},{"start":5,"end":11,"interval":1}])";

// Two ads today are enough and one is not. With two from yesterday the date check clears the count
// before the popup looks at it, so the popup stays shut and 0 is stored. The other refusals, such
// as owning no-ads with a count of 3, leave the count as it was.
INSTANTIATE_TEST_SUITE_P(AdManager, ForcedPopup,
                         ::testing::Values(PopupCase{"OneInterstitial", 1, 0, false, 10, FromLevel5, false, 1},
                                           PopupCase{"TwoInterstitials", 2, 0, false, 10, FromLevel5, true, 0},
                                           PopupCase{"NoAdsOwned", 3, 0, true, 10, FromLevel5, false, 3},
                                           PopupCase{"TwoYesterday", 2, 1, false, 10, FromLevel5, false, 0},
                                           PopupCase{"BelowTheFirstEntry", 2, 0, false, 10, FirstEntryFrom12, false, 2},
                                           PopupCase{"AtTheFirstEntry", 2, 0, false, 12, FirstEntryFrom12, true, 0},
                                           PopupCase{"NoLevelEndAds", 4, 0, false, 50, nullptr, false, 4}),
                         engine::testing::NameField());

} // namespace
