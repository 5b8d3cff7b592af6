/*
 * Feeds plain values to the free functions of ad_rules, with no game world or running clock set
 * up. Each test but the last loops over a local table of inputs and expected results, and names
 * the row in the failure message, because the loop shares one source line between all rows. The
 * last test covers the step before the rules: turning optional remote records into the interval
 * lists that the rules read.
 */
#include "game/shop/AdManagerRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct EndingCase {
    EndingLevelInterval interval;
    int level;
    bool due;
};

TEST(AdManagerRules, LevelEndAdIsDueAtWholeStepsFromTheStart) {
    // With start 10 and step 3, level 16 is due because 16 - 10 = 6 is a multiple of 3, while 12
    // is only 2 past the start. Step 0 fires at the start alone, step -1 at each level from the
    // start on, and an end of -1 leaves the interval open.
    const std::vector<EndingCase> cases = {
        {{10, -1, 3}, 10, true},  {{10, -1, 3}, 11, false}, {{10, -1, 3}, 12, false}, {{10, -1, 3}, 13, true},
        {{10, -1, 3}, 16, true},  {{10, -1, 3}, 301, true}, {{10, -1, 0}, 10, true},  {{10, -1, 0}, 11, false},
        {{10, -1, 0}, 20, false}, {{10, -1, -1}, 10, true}, {{10, -1, -1}, 11, true}, {{10, -1, -1}, 57, true},
        {{1, 50, 5}, 6, true},    {{1, 50, 5}, 7, false},
    };
    for (const EndingCase& c : cases)
        EXPECT_EQ(ad_rules::IsEndingDue(c.interval, c.level), c.due)
            << "[" << c.interval.Start << "-" << c.interval.End << "] step " << c.interval.Interval << ", level "
            << c.level;
}

struct FindCase {
    int level;
    int found; // index in the list, -1 for none
};

TEST(AdManagerRules, TheFirstIntervalHoldingTheLevelDecides) {
    // Levels 10 to 14 fall in a gap and 20 to 25 in two intervals, so the list tests both a miss
    // and the precedence of the earlier entry.
    const std::vector<EndingLevelInterval> intervals = {{5, 9, 2}, {15, 25, 0}, {20, 30, -1}, {31, -1, 1}};
    const std::vector<FindCase> cases = {
        {4, -1}, {5, 0}, {9, 0}, {10, -1}, {20, 1}, {25, 1}, {26, 2}, {30, 2}, {31, 3}, {100000, 3},
    };
    for (const FindCase& c : cases) {
        const EndingLevelInterval* found = ad_rules::FindInterval(intervals, c.level);
        // The result points into the vector itself, so subtracting data() gives the index. It
        // holds only while the vector is not changed.
        EXPECT_EQ(found ? static_cast<int>(found - intervals.data()) : -1, c.found) << "level " << c.level;
    }
    // Level 20 lies in both the second and the third: the second is not due there, and the third is not asked.
    EXPECT_FALSE(ad_rules::IsEndingDue(*ad_rules::FindInterval(intervals, 20), 20));
}

struct ThresholdCase {
    const char* name;
    std::vector<float> thresholds;
    float progress;
    bool crossed;
    std::vector<float> left;
};

TEST(AdManagerRules, CrossedThresholdsAreAllUsedUp) {
    const std::vector<ThresholdCase> cases = {
        {"below every threshold", {0.3f, 0.6f}, 0.25f, false, {0.3f, 0.6f}},
        {"equal counts as crossed", {0.3f, 0.6f}, 0.3f, true, {0.6f}},
        {"two at once", {0.3f, 0.6f}, 0.65f, true, {}},
        {"out of order", {0.6f, 0.3f, 0.9f}, 0.6f, true, {0.9f}},
        {"empty list", {}, 1.0f, false, {}},
        {"last merge", {0.3f, 1.0f}, 1.0f, true, {}},
    };
    for (const ThresholdCase& c : cases) {
        // The call removes entries in place, so it works on a copy. Progress 0.65 passes both 0.3
        // and 0.6: one true comes back and both are gone, so a jump cannot trigger twice.
        std::vector<float> thresholds = c.thresholds;
        EXPECT_EQ(ad_rules::TakeCrossedThresholds(thresholds, c.progress), c.crossed) << c.name;
        EXPECT_EQ(thresholds, c.left) << c.name;
    }
}

struct CoolDownCase {
    // Both times are in milliseconds, while cd is in seconds.
    std::int64_t last;
    std::int64_t now;
    int cd;
    bool over;
};

TEST(AdManagerRules, CoolDownEndsAfterItsSecondsOrWhenNothingWasShown) {
    constexpr std::int64_t t = 1'700'000'000'000;
    const std::vector<CoolDownCase> cases = {
        {0, t, 60, true},          {-5, t, 60, true},         {t, t, 60, false}, {t, t + 59'999, 60, false},
        {t, t + 60'000, 60, true}, {t, t + 90'000, 60, true}, {t, t, 0, true},
    };
    for (const CoolDownCase& c : cases)
        EXPECT_EQ(ad_rules::IsCoolDownOver(c.last, c.now, c.cd), c.over)
            << "last " << c.last << ", now " << c.now << ", cd " << c.cd;
}

TEST(AdManagerRules, UtcDayTurnsAtMidnightUtc) {
    // Days must round down, not toward zero: second -1 belongs to day -1, where plain integer
    // division would give 0.
    const std::vector<std::pair<std::int64_t, std::int64_t>> cases = {
        {0, 0}, {86'399, 0}, {86'400, 1}, {-1, -1}, {-86'400, -1}, {-86'401, -2}, {1'705'363'199, 19'737},
    };
    for (const auto& [seconds, day] : cases)
        EXPECT_EQ(ad_rules::UtcDayOf(seconds), day) << seconds;
}

TEST(AdManagerRules, RulesCopyTheRemoteEntriesInOrder) {
    EXPECT_TRUE(ad_rules::EndingConfigOf(std::nullopt).intervals.empty());
    EXPECT_TRUE(ad_rules::PlayingConfigOf(std::nullopt).intervals.empty());

    LevelIntervalConfigData levels;
    // The entry starting at 20 comes first on purpose: sorting during the copy would change which
    // interval is found first.
    levels.levelIntervals = {{20, -1, 2}, {5, 19, 0}};
    const auto ending = ad_rules::EndingConfigOf(levels);
    ASSERT_EQ(ending.intervals.size(), 2u);
    EXPECT_EQ(ending.intervals[0].Start, 20);
    EXPECT_EQ(ending.intervals[0].End, -1);
    EXPECT_EQ(ending.intervals[1].Interval, 0);

    TimeIntervalConfigData times;
    times.timeIntervals = {{1, 9, 30, {}, 2}, {10, -1, 60, {0.3f, 0.6f}, 1}};
    const auto playing = ad_rules::PlayingConfigOf(times);
    ASSERT_EQ(playing.intervals.size(), 2u);
    EXPECT_TRUE(playing.intervals[0].TriggerProgress.empty());
    EXPECT_EQ(playing.intervals[0].TriggerCD, 30);
    EXPECT_EQ(playing.intervals[0].MaxTime, 2);
    EXPECT_EQ(playing.intervals[1].TriggerProgress, (std::vector<float>{0.3f, 0.6f}));
}

} // namespace
