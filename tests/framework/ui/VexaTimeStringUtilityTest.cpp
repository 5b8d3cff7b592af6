/*
 * Pins down the countdown text made from a number of seconds or from a Unix timestamp in seconds.
 * A table covers the formats, and the tests after it cover deadlines relative to the current time
 * and the ends of the 64-bit range.
 */
#include "framework/ui/VexaTimeStringUtility.h"

#include "engine/appfw/LocalizationComponent.h"
#include "engine/base/Clock.h"
#include "tests/framework/core/TestGameEntry.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

// threeUnits adds a third unit below one day, semicolon selects colons instead of letters, and key
// names the localised text shown once no time is left.
struct DurationCase {
    const char* name;
    std::int64_t seconds;
    bool threeUnits;
    bool semicolon;
    const char* key;
    const char* text;
};

class VexaTimeStringUtilityTest : public FrameworkWorldTest, public ::testing::WithParamInterface<DurationCase> {
protected:
    VexaTimeStringUtilityTest() {
        // The entry has to be started before its localisation component can take the string that
        // the key "Ended" refers to.
        StartEntry();
        VexaGameEntryBase::Localization()->AddRawString("Ended", "Event over");
    }
};

TEST_P(VexaTimeStringUtilityTest, SecondsBecomeTheCountdownText) {
    const DurationCase& c = GetParam();
    EXPECT_EQ(VexaTimeStringUtility::ToDurationStringFromSeconds(c.seconds, c.threeUnits, c.semicolon, c.key), c.text);
}

// From one day on, the text is days and hours whatever the two flags say, with the hours rounded
// up. So 86401, a day and a second, gives 1d1h, and 172799, a second short of two days, rounds to
// 24 hours and carries into 2d0h. Below a day nothing is rounded: 3661 is 1 hour, 1 minute and 1
// second.
INSTANTIATE_TEST_SUITE_P(
    Texts, VexaTimeStringUtilityTest,
    ::testing::Values(DurationCase{"ZeroTwoUnits", 0, false, false, "", "00m 00s"},
                      DurationCase{"ZeroThreeUnits", 0, true, false, "", "00h 00m 00s"},
                      DurationCase{"ZeroSemicolon", 0, false, true, "", "00:00"},
                      DurationCase{"ZeroSemicolonThreeUnits", 0, true, true, "", "00:00:00"},
                      DurationCase{"ZeroWithKey", 0, true, true, "Ended", "Event over"},
                      DurationCase{"NegativeIsZero", -30, false, false, "", "00m 00s"},
                      DurationCase{"UnderAMinute", 59, false, true, "", "00:59"},
                      DurationCase{"AnHour", 3600, false, false, "", "01h 00m"},
                      DurationCase{"HourMinuteSecond", 3661, true, true, "", "01:01:01"},
                      DurationCase{"HourMinuteSecondLetters", 3661, true, false, "", "01h 01m 01s"},
                      DurationCase{"ADay", 86400, true, true, "", "1d0h"},
                      DurationCase{"HoursRoundUp", 86401, false, false, "", "1d1h"},
                      DurationCase{"TwentyFourHoursMakeADay", 172799, true, false, "", "2d0h"},
                      DurationCase{"HundredHours", 360000, false, true, "", "4d4h"},
                      DurationCase{"NotYetOverIgnoresTheKey", 65, false, false, "Ended", "01m 05s"}),
    engine::testing::NameField());

using VexaTimeStringTimestampTest = VexaTimeStringUtilityTest;

// The alias gives these tests a suite of their own on the same fixture. They have no parameter, so
// GetParam must not be called in them.
TEST_F(VexaTimeStringTimestampTest, ATimestampCountsDownAndOncePastShowsZeroTime) {
    const std::int64_t now = engine::Clock::UnixTimeMilliseconds() / 1000;
    // 125 seconds are 2 x 60 + 5.
    EXPECT_EQ(VexaTimeStringUtility::ToDurationStringFromUnixTimestamp(now + 125, false, true, ""), "02:05");
    EXPECT_EQ(VexaTimeStringUtility::ToDurationStringFromUnixTimestamp(now, false, true, ""), "00:00");
    // Past deadlines never show the time since them.
    EXPECT_EQ(VexaTimeStringUtility::ToDurationStringFromUnixTimestamp(now - 125, false, true, ""), "00:00");
    EXPECT_EQ(VexaTimeStringUtility::ToDurationStringFromUnixTimestamp(now - 90000, true, false, "Ended"),
              "Event over");
    // Subtracting the current time from INT64_MIN would overflow, so such a deadline must count as
    // past without that subtraction.
    EXPECT_EQ(VexaTimeStringUtility::ToDurationStringFromUnixTimestamp(INT64_MIN, true, true, ""), "00:00:00");
}

// Only a non-empty text is asked for. Near INT64_MAX, adding to round the hours up or multiplying
// a timestamp into milliseconds would overflow, which is undefined for signed integers.
TEST_F(VexaTimeStringTimestampTest, AHugeCountDoesNotOverflow) {
    EXPECT_FALSE(VexaTimeStringUtility::ToDurationStringFromSeconds(INT64_MAX, false, false, "").empty());
    EXPECT_FALSE(VexaTimeStringUtility::ToDurationStringFromUnixTimestamp(INT64_MAX, false, false, "").empty());
}

} // namespace
