/*
 * Checks the game clock, which reads UTC+8, together with the date marks kept in
 * VexaDictionaryData and the conversions between dates and Unix time. The main fixture starts at
 * 23:59:59 on the game clock, so a one-second step crosses into the next day. Tests write marks
 * through the setters or the updating IsNew calls and read them back with Mark. Pure date
 * arithmetic is tested without a world, and a last fixture runs without the store.
 */
#include "framework/core/VexaTimeUtils.h"

#include "TestGameEntry.h"
#include "engine/base/Clock.h"
#include "engine/base/Exception.h"
#include "framework/core/VexaDictionaryData.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::DateTime;
using engine::DateTimeKind;

// The base class takes these options in its constructor, so the start time has to be ready in the
// initializer list and cannot be set later in SetUp.
engine::testing::WorldOptions StartingAt(DateTime utc) {
    engine::testing::WorldOptions options;
    options.StartUtc = utc;
    return options;
}

// The game clock starts one second before the UTC+8 day turns (16:00 UTC).
class VexaTimeUtilsTest : public FrameworkWorldTest {
protected:
    VexaTimeUtilsTest() : FrameworkWorldTest(StartingAt(DateTime(2024, 5, 1, 15, 59, 59, DateTimeKind::Utc))) {}
    // The store must exist before a test touches a mark; the fixture at the end leaves this call
    // out and gets an error logged instead.
    void SetUp() override { StartEntry(); }

    static std::string Mark(const std::string& key) { return VexaDictionaryData::Instance()->GetValue(key, "<none>"); }
};

TEST_F(VexaTimeUtilsTest, TheWallClockIsUtcPlusEightAndTheDayTurnsAtSixteenUtc) {
    EXPECT_EQ(VexaTimeUtils::CurrentTime(false), "2024-05-01 23:59:59");
    // The true argument appends the milliseconds as three digits after a space.
    EXPECT_EQ(VexaTimeUtils::CurrentTime(true), "2024-05-01 23:59:59 000");
    world.Step(1.0f);
    EXPECT_EQ(VexaTimeUtils::CurrentTime(false), "2024-05-02 00:00:00");
    world.Step(0.25f);
    EXPECT_EQ(VexaTimeUtils::CurrentTime(true), "2024-05-02 00:00:00 250");
}

TEST_F(VexaTimeUtilsTest, ANewDayIsReportedOnceAndAgainAfterTheTurn) {
    // Asking for the first day does not use up the new day: the next call still reports it. The
    // mark written by IsNewDay(true) is what turns both answers to false.
    EXPECT_TRUE(VexaTimeUtils::IsFirstDay());
    EXPECT_TRUE(VexaTimeUtils::IsNewDay(true));
    EXPECT_EQ(Mark("DayTime"), "2024-05-01 23:59:59");
    EXPECT_FALSE(VexaTimeUtils::IsFirstDay());
    EXPECT_FALSE(VexaTimeUtils::IsNewDay(true));

    world.Step(1.0f);
    // With false the mark stays as it was, so the same new day is reported again by the next call.
    EXPECT_TRUE(VexaTimeUtils::IsNewDay(false));
    EXPECT_EQ(Mark("DayTime"), "2024-05-01 23:59:59");
    EXPECT_TRUE(VexaTimeUtils::IsNewDay(true));
    EXPECT_EQ(Mark("DayTime"), "2024-05-02 00:00:00");
    EXPECT_FALSE(VexaTimeUtils::IsNewDay(true));
}

TEST_F(VexaTimeUtilsTest, TodayAndTheStoredMarksFollowTheGameClockAcrossTheTurn) {
    // Both are game clock dates. After the step it is still May 1 in UTC, so comparing by UTC day
    // would give the wrong answer for lastEvening.
    const DateTime lastEvening(2024, 5, 1, 20, 0, 0);
    const DateTime nextMorning(2024, 5, 2, 7, 0, 0);
    EXPECT_TRUE(VexaTimeUtils::IsToday(lastEvening));
    EXPECT_FALSE(VexaTimeUtils::IsToday(nextMorning));
    VexaTimeUtils::SetDayTime();
    EXPECT_EQ(Mark("DayTime"), "2024-05-01 23:59:59");

    world.Step(1.0f);
    EXPECT_FALSE(VexaTimeUtils::IsToday(lastEvening));
    EXPECT_TRUE(VexaTimeUtils::IsToday(nextMorning));

    // A default argument is not part of a function pointer's type, so calls through set must pass
    // the key.
    const struct {
        const char* name;
        void (*set)(const std::string&);
    } setters[] = {
        {"Day", &VexaTimeUtils::SetDayTime},
        {"Week", &VexaTimeUtils::SetWeekTime},
        {"Month", &VexaTimeUtils::SetMonthTime},
        {"Year", &VexaTimeUtils::SetYearTime},
    };
    for (const auto& c : setters) {
        SCOPED_TRACE(c.name);
        c.set(c.name);
        EXPECT_EQ(Mark(c.name), "2024-05-02 00:00:00");
    }
    // Setters given a key leave the default "DayTime" mark alone; it still holds the time before
    // the step.
    EXPECT_EQ(Mark("DayTime"), "2024-05-01 23:59:59");
}

TEST_F(VexaTimeUtilsTest, AnUnreadableMarkCountsAsTheEpochDate) {
    VexaDictionaryData::Instance()->SetValue("Sign", "not a date");
    EXPECT_TRUE(VexaTimeUtils::IsNewDay("Sign", false));
    // The fallback is Unix time zero as the game clock shows it, hence 08:00. That is not today,
    // so an unreadable mark makes the day count as new.
    EXPECT_EQ(VexaTimeUtils::GetConvertIntDateTime("not a date"), DateTime(1970, 1, 1, 8, 0, 0));
    EXPECT_EQ(VexaTimeUtils::GetConvertIntDateTime(""), DateTime(1970, 1, 1, 8, 0, 0));
    EXPECT_EQ(VexaTimeUtils::GetConvertIntDateTime("2024-05-01 10:20:30"), DateTime(2024, 5, 1, 10, 20, 30));
}

TEST_F(VexaTimeUtilsTest, ChangingTheDeviceClockDoesNotMoveNowUntilANewBaseIsTaken) {
    const std::string before = VexaTimeUtils::CurrentTime(false);
    // This moves the device clock without stepping the world. Now is a base plus the time stepped
    // since, so it stays put until CheckNowTime reads the device clock again: 23:59:59 plus five
    // hours is 04:59:59 the next day.
    engine::Clock::Advance(engine::TimeSpan::FromHours(5));
    EXPECT_EQ(VexaTimeUtils::CurrentTime(false), before);
    VexaTimeUtils::CheckNowTime();
    EXPECT_EQ(VexaTimeUtils::CurrentTime(false), "2024-05-02 04:59:59");
}

TEST_F(VexaTimeUtilsTest, MillisecondsAreUnixTimeAndAgreeWithTheWallClock) {
    constexpr int64_t start = 1714579199000; // 2024-05-01T15:59:59Z
    EXPECT_EQ(VexaTimeUtils::CurrentTimeMillis(), start);
    world.Step(0.5f);
    EXPECT_EQ(VexaTimeUtils::CurrentTimeMillis(), start + 500);
    // CurrentNetTime is a game clock date, so converting it to Unix time has to take the eight
    // hours off again.
    EXPECT_EQ(VexaTimeUtils::DateTimeToMillis(VexaTimeUtils::CurrentNetTime()), VexaTimeUtils::CurrentTimeMillis());
    EXPECT_EQ(VexaTimeUtils::GetTimeSpan(start), 500);
    // With a time as first argument it formats that time, not the current one, so the half second
    // stepped does not matter.
    EXPECT_EQ(VexaTimeUtils::CurrentTime(start, false), "2024-05-01 23:59:59");
}

TEST_F(VexaTimeUtilsTest, ANetworkBaseReplacesTheDeviceBase) {
    // Time stepped before the base is set must not count: the first reading afterwards is exactly
    // net * 1000.
    world.Step(3.0f);
    constexpr int64_t net = 1700000000;
    VexaTimeUtils::SetNetTime(net);
    EXPECT_TRUE(VexaTimeUtils::IsNetTime());
    EXPECT_EQ(VexaTimeUtils::CurrentTimeMillis(), net * 1000);
    world.Step(2.0f);
    EXPECT_EQ(VexaTimeUtils::CurrentTimeMillis(), net * 1000 + 2000);
    EXPECT_EQ(VexaTimeUtils::CurrentTime(false), "2023-11-15 06:13:22");

    // The new base also drops the two seconds stepped since the previous one.
    VexaTimeUtils::SetNetTimeMillis(net * 1000 + 123);
    EXPECT_EQ(VexaTimeUtils::CurrentTimeMillis(), net * 1000 + 123);

    VexaTimeUtils::CheckNowTime();
    EXPECT_FALSE(VexaTimeUtils::IsNetTime());
    // Five seconds were stepped in all, yet the device clock still reads its start: Step moves the
    // game's now, not the clock that CheckNowTime reads.
    EXPECT_EQ(VexaTimeUtils::CurrentTime(false), "2024-05-01 23:59:59");
}

TEST_F(VexaTimeUtilsTest, UnixTimesConvertToWallClockDates) {
    // GetDateTime counts in seconds and GetDateTimeM in milliseconds, so 86400 is one day while
    // 1500 is a second and a half. Negative values go back before 1970. The text forms refuse
    // empty or partly numeric input instead of falling back to a default.
    EXPECT_EQ(VexaTimeUtils::GetDateTime(0), DateTime(1970, 1, 1, 8, 0, 0));
    EXPECT_EQ(VexaTimeUtils::GetDateTime("86400"), DateTime(1970, 1, 2, 8, 0, 0));
    EXPECT_EQ(VexaTimeUtils::GetDateTimeM(1500), DateTime(1970, 1, 1, 8, 0, 1, 500));
    EXPECT_EQ(VexaTimeUtils::GetDateTimeM("-1000"), DateTime(1970, 1, 1, 7, 59, 59));
    EXPECT_EQ(VexaTimeUtils::MillisToDateTime(1714579199000), DateTime(2024, 5, 1, 23, 59, 59));
    EXPECT_EQ(VexaTimeUtils::DateTime2SJC(DateTime(2024, 5, 1, 23, 59, 59)), 1714579199000);
    EXPECT_THROW(VexaTimeUtils::GetDateTime("12a"), engine::FormatException);
    EXPECT_THROW(VexaTimeUtils::GetDateTimeM(""), engine::FormatException);
}

TEST_F(VexaTimeUtilsTest, ShowTimeWritesTheDateWithoutLeadingZerosForTypeOne) {
    const int64_t seconds = 1714579200; // 2024-05-02 00:00 on the wall clock
    EXPECT_EQ(VexaTimeUtils::GetShowTime(seconds, 1), "2024.5.2");
    EXPECT_EQ(VexaTimeUtils::GetShowTime(std::to_string(seconds), 1), "2024.5.2");
    EXPECT_EQ(VexaTimeUtils::GetShowTime(seconds, 2), "");
    // The text is parsed before the type is looked at: type 2 would give empty text, but bad input
    // still throws.
    EXPECT_THROW(VexaTimeUtils::GetShowTime(std::string("x"), 2), engine::FormatException);
}

TEST_F(VexaTimeUtilsTest, SpansSinceADateUseTheDefaultSpanText) {
    // The current time is 23:59:59.000. Whole days come first, followed by a dot, a fraction is
    // written with seven digits, and a date two seconds ahead gives a negative span.
    const std::pair<const char*, const char*> cases[] = {
        {"2024-05-01 22:58:58 500", "01:01:00.5000000"},
        {"2024-04-29 23:59:59 000", "2.00:00:00"},
        {"2024-05-02 00:00:01 000", "-00:00:02"},
    };
    for (const auto& [since, text] : cases)
        EXPECT_EQ(VexaTimeUtils::GetDataTimeSpan(since), text) << since;
    // 1 hour, 1 minute and 0.5 seconds are 3660.5 seconds, returned in milliseconds.
    EXPECT_DOUBLE_EQ(VexaTimeUtils::GetTimeSpan(std::string("2024-05-01 22:58:58 500")), 3660500.0);
    // The milliseconds are a required part of this format, and unlike a stored mark an unreadable
    // date throws here.
    EXPECT_THROW(VexaTimeUtils::GetDataTimeSpan("2024-05-01 22:58:58"), engine::FormatException);
    EXPECT_THROW(VexaTimeUtils::GetTimeSpan(std::string("yesterday")), engine::FormatException);
}

TEST(VexaTimeUtilsDates, ConsecutiveDaysCountWholeTwentyFourHourPeriods) {
    struct Case {
        DateTime a;
        DateTime b;
        bool expected;
    };
    // The distance is cut to whole days and its sign ignored, so up to 47:59 counts and 48:00 does
    // not. A distance of zero counts as well.
    const Case cases[] = {
        {DateTime(2024, 5, 2, 23, 59, 0), DateTime(2024, 5, 1, 0, 0, 0), true},
        {DateTime(2024, 5, 3, 0, 0, 0), DateTime(2024, 5, 1, 0, 0, 0), false},
        {DateTime(2024, 5, 1, 0, 0, 0), DateTime(2024, 5, 2, 23, 59, 0), true},
        // Two calendar days apart but less than two whole days: still consecutive.
        {DateTime(2024, 5, 3, 22, 30, 0), DateTime(2024, 5, 1, 23, 0, 0), true},
        {DateTime(2024, 5, 1, 8, 0, 0), DateTime(2024, 5, 1, 8, 0, 0), true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VexaTimeUtils::IsConsecutiveDay(c.a, c.b), c.expected) << c.a.ToString() << " / " << c.b.ToString();
}

TEST(VexaTimeUtilsDates, SameDayAndSameMonth) {
    EXPECT_TRUE(VexaTimeUtils::IsSameDay(DateTime(2024, 5, 1, 0, 0, 0), DateTime(2024, 5, 1, 23, 59, 59)));
    EXPECT_FALSE(VexaTimeUtils::IsSameDay(DateTime(2024, 5, 1), DateTime(2023, 5, 1)));
    EXPECT_TRUE(VexaTimeUtils::IsSameMonth(DateTime(2024, 5, 1), DateTime(2024, 5, 31)));
    EXPECT_FALSE(VexaTimeUtils::IsSameMonth(DateTime(2024, 5, 1), DateTime(2024, 6, 1)));
    EXPECT_FALSE(VexaTimeUtils::IsSameMonth(DateTime(2024, 5, 1), DateTime(2023, 5, 1)));
}

TEST(VexaTimeUtilsDates, WeekIndexCountsMondaysAfterTheFirstOfJanuary) {
    // Week 1 runs from January 1 to the first Sunday, however short, and each later Monday starts
    // the next. January 1, 2023 is a Sunday, so January 2 is already week 2. In 2024 the 52
    // Mondays after January 1 lead to week 53.
    const std::pair<DateTime, int> cases[] = {
        {DateTime(2024, 1, 1), 1},           {DateTime(2024, 1, 7, 23, 0, 0), 1}, {DateTime(2024, 1, 8), 2},
        {DateTime(2024, 12, 31), 53},        {DateTime(2023, 1, 1), 1},           {DateTime(2023, 1, 2), 2},
        {DateTime(2021, 1, 3, 12, 0, 0), 1}, {DateTime(2021, 1, 4), 2},
    };
    for (const auto& [date, index] : cases)
        EXPECT_EQ(VexaTimeUtils::GetWeekIndexByYear(date), index) << date.ToString();
}

TEST(VexaTimeUtilsDates, SameWeekRestartsOnTheResetDayAndHour) {
    struct Case {
        DateTime a;
        DateTime b;
        int resetDay;
        int resetHour;
        bool expected;
    };
    // May 6, 2024 is a Monday, and reset day 1 means Monday. With reset hour 5, 03:00 and 06:00 on
    // that Monday fall in different weeks, while 04:00 on the next Monday still belongs to the
    // week begun on May 6. The first two cases show that the order of the dates does not matter.
    const Case cases[] = {
        {DateTime(2024, 5, 6, 10, 0, 0), DateTime(2024, 5, 12, 23, 0, 0), 1, 0, true},
        {DateTime(2024, 5, 12, 23, 0, 0), DateTime(2024, 5, 6, 10, 0, 0), 1, 0, true},
        {DateTime(2024, 5, 6, 10, 0, 0), DateTime(2024, 5, 13, 0, 0, 0), 1, 0, false},
        {DateTime(2024, 5, 5, 10, 0, 0), DateTime(2024, 5, 6, 1, 0, 0), 1, 0, false},
        {DateTime(2024, 5, 6, 3, 0, 0), DateTime(2024, 5, 6, 6, 0, 0), 1, 5, false},
        {DateTime(2024, 5, 6, 6, 0, 0), DateTime(2024, 5, 13, 4, 0, 0), 1, 5, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VexaTimeUtils::IsSameWeek(c.a, c.b, c.resetDay, c.resetHour), c.expected)
            << c.a.ToString() << " / " << c.b.ToString();
}

TEST_F(VexaTimeUtilsTest, WeekMonthAndYearMarksCompareOnlyTheirOwnPart) {
    EXPECT_TRUE(VexaTimeUtils::IsNewWeek("Week", true));
    EXPECT_EQ(Mark("Week"), "2024-05-01 23:59:59");
    EXPECT_FALSE(VexaTimeUtils::IsNewWeek("Week", true));

    // May 2023 and May 2024 share the month number.
    VexaDictionaryData::Instance()->SetValue("Month", "2023-05-10 12:00:00");
    EXPECT_FALSE(VexaTimeUtils::IsNewMonth("Month", true));
    VexaDictionaryData::Instance()->SetValue("Month", "2024-04-30 12:00:00");
    EXPECT_TRUE(VexaTimeUtils::IsNewMonth("Month", false));
    EXPECT_EQ(Mark("Month"), "2024-04-30 12:00:00");
    EXPECT_TRUE(VexaTimeUtils::IsNewMonth("Month", true));
    EXPECT_EQ(Mark("Month"), "2024-05-01 23:59:59");

    EXPECT_TRUE(VexaTimeUtils::IsNewYear("Year", false));
    EXPECT_EQ(Mark("Year"), "");
    VexaTimeUtils::SetYearTime("Year");
    EXPECT_FALSE(VexaTimeUtils::IsNewYear("Year", true));
    VexaDictionaryData::Instance()->SetValue("Year", "2023-12-31 23:00:00");
    EXPECT_TRUE(VexaTimeUtils::IsNewYear("Year", true));
}

// StartEntry is not called here, which leaves the store without an instance.
class VexaTimeUtilsWithoutStoreTest : public FrameworkWorldTest {};

TEST_F(VexaTimeUtilsWithoutStoreTest, WithoutTheStoreEveryDayIsNewAndNothingCrashes) {
    // With nowhere to keep the mark, updating does not settle the day, so the next question is
    // still answered as on the first day. The missing store is reported as a logged error.
    EXPECT_TRUE(VexaTimeUtils::IsNewDay(true));
    EXPECT_TRUE(VexaTimeUtils::IsFirstDay());
    EXPECT_TRUE(world.Logs().Contains(engine::LogLevel::Error, "VexaDictionaryData.Instance is null"));
}

} // namespace
