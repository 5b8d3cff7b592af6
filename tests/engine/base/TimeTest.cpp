/*
 * Exercises the frame clock: BeginFrame feeds it a raw delta, SetTimeScale sets the factor for
 * later frames, and the getters are compared with sums the tests keep themselves. The clock is
 * reached through static calls, so its state outlives a test and must be reset between them.
 * Deltas and scales are mostly sums of powers of two, which float holds exactly, so plain equality
 * is enough.
 */
#include "engine/base/Time.h"
#include "engine/base/Exception.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using engine::Time;

namespace {

// Resets on both sides of a test: before, so leftovers from other code don't count as frames, and
// after, so a changed scale doesn't leak out.
class GameTime : public testing::Test {
protected:
    void SetUp() override { Time::Reset(); }
    void TearDown() override { Time::Reset(); }
};

} // namespace

TEST_F(GameTime, StartsAtFrameZero) {
    EXPECT_EQ(Time::FrameCount(), 0);
    EXPECT_EQ(Time::DeltaTime(), 0.0f);
    EXPECT_EQ(Time::UnscaledDeltaTime(), 0.0f);
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_EQ(Time::RealtimeSinceStartup(), 0.0f);
}

TEST_F(GameTime, FrameAdvancesCountsAndClocks) {
    Time::BeginFrame(0.5f);
    Time::BeginFrame(0.25f);
    EXPECT_EQ(Time::FrameCount(), 2);
    EXPECT_EQ(Time::DeltaTime(), 0.25f);
    EXPECT_EQ(Time::UnscaledDeltaTime(), 0.25f);
    EXPECT_EQ(Time::ScaledTime(), 0.75f);
    EXPECT_EQ(Time::UnscaledTime(), 0.75f);
    EXPECT_EQ(Time::RealtimeSinceStartup(), 0.75f);
}

TEST_F(GameTime, ScaleAppliesToScaledTimeOnlyFromTheNextFrame) {
    struct Case {
        float Scale;
        float Delta;
    };
    // First round: 0.125 at scale 1, then 0.5 at scale 2 adds 1.0, giving 1.125 scaled and 0.625
    // unscaled.
    const Case cases[] = {{2.0f, 0.5f}, {0.0f, 0.5f}, {0.5f, 1.0f}};
    float scaled = 0.0f, unscaled = 0.0f;
    for (const Case& c : cases) {
        Time::BeginFrame(0.125f);
        // From the second round on, this frame still runs at the scale the previous case left
        // behind, so the scale is read back instead of assumed to be 1.
        scaled += 0.125f * Time::TimeScale();
        unscaled += 0.125f;
        const float before = Time::DeltaTime();
        Time::SetTimeScale(c.Scale);
        EXPECT_EQ(Time::DeltaTime(), before) << "changing the scale does not rewrite the current frame";

        Time::BeginFrame(c.Delta);
        scaled += c.Delta * c.Scale;
        unscaled += c.Delta;
        EXPECT_EQ(Time::DeltaTime(), c.Delta * c.Scale) << c.Scale;
        EXPECT_EQ(Time::UnscaledDeltaTime(), c.Delta) << c.Scale;
        EXPECT_EQ(Time::ScaledTime(), scaled) << c.Scale;
        EXPECT_EQ(Time::RealtimeSinceStartup(), unscaled) << c.Scale;
    }
}

TEST_F(GameTime, InvalidScaleIsRefusedAndKeepsTheOldOne) {
    Time::SetTimeScale(0.5f);
    for (float bad :
         {-0.001f, -1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        EXPECT_THROW(Time::SetTimeScale(bad), engine::ArgumentException) << bad;
        EXPECT_EQ(Time::TimeScale(), 0.5f);
    }
}

TEST_F(GameTime, InvalidDeltaIsRefusedAndDoesNotStartAFrame) {
    for (float bad : {-0.016f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        EXPECT_THROW(Time::BeginFrame(bad), engine::ArgumentException) << bad;
        EXPECT_EQ(Time::FrameCount(), 0);
    }
    // Zero is the lowest accepted delta and still counts as a frame.
    Time::BeginFrame(0.0f);
    EXPECT_EQ(Time::FrameCount(), 1);
}

TEST_F(GameTime, LongRunsDoNotDrift) {
    // A day of 60 frames per second; a float running sum would be off by minutes.
    const int frames = 60 * 60 * 60 * 24;
    // 5,184,000 frames of 1/60 s make 86,400 s.
    for (int i = 0; i < frames; ++i)
        Time::BeginFrame(1.0f / 60.0f);
    EXPECT_NEAR(Time::RealtimeSinceStartup(), 86400.0f, 0.5f);
}

TEST_F(GameTime, ResetReturnsToStart) {
    Time::SetTimeScale(3.0f);
    Time::BeginFrame(1.0f);
    Time::Reset();
    EXPECT_EQ(Time::FrameCount(), 0);
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_EQ(Time::ScaledTime(), 0.0f);
    EXPECT_EQ(Time::RealtimeSinceStartup(), 0.0f);
}
