/*
 * Steps the frame loop by hand with chosen deltas and checks which timer callbacks run in which
 * step. Callbacks write to locals or to the fixture's event list through captured references, and
 * the assertions read them after the steps. Timers, the time scale and the refusal flag are
 * reached through static calls, so they are shared state that outlives a single registration.
 * Tests that loop over a table therefore reset the loop and the clock before each row.
 */
#include "LoopFixture.h"

#include <memory>

using namespace engine;

namespace {

class TimersTest : public runtime_test::LoopTest {};

} // namespace

TEST_F(TimersTest, OneShotFiresOnceWhenItsDelayHasPassed) {
    struct Case {
        const char* name;
        float delay;
        bool unscaled;
        float timeScale;
        int expectedStep; // 0: never within 50 steps of 0.1 s
    };
    // A scaled delay grows by delta times scale: 0.3 s at half speed gains 0.05 s per step and
    // needs 6 steps, while at scale 0 it gains nothing. Unscaled delays ignore the scale, so 0.7 s
    // still ends in step 7. The exact step is demanded, so summed rounding must not push a firing
    // into the next one.
    const std::vector<Case> cases = {
        {"scaled", 0.3f, false, 1.0f, 3},
        {"scaled at half speed", 0.3f, false, 0.5f, 6},
        {"scaled while paused", 0.3f, false, 0.0f, 0},
        {"unscaled at half speed", 0.3f, true, 0.5f, 3},
        {"unscaled while paused", 0.7f, true, 0.0f, 7},
        {"zero fires in the next step", 0.0f, false, 1.0f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The paused row leaves its timer pending, and that callback refers to locals of its own
        // pass through the loop. Without this reset it could fire in a later row, after those
        // locals are gone.
        FrameLoop::Reset();
        Time::Reset();
        Time::SetTimeScale(c.timeScale);
        std::vector<int> fired;
        // Declared outside the stepping loop because the callback captures it by reference and
        // records its value at the moment of firing. A callback run inside AddOnce itself would
        // record 0.
        int step = 0;
        const TimerId id = Timers::AddOnce(
            c.delay, [&] { fired.push_back(step); }, c.unscaled);
        EXPECT_NE(id, 0u);
        for (step = 1; step <= 50; ++step)
            Step(0.1f);
        // Comparing the whole list catches a second firing as well as an early or late one.
        EXPECT_EQ(fired, c.expectedStep ? std::vector<int>{c.expectedStep} : std::vector<int>{});
        EXPECT_EQ(Timers::IsActive(id), c.expectedStep == 0);
    }
}

TEST_F(TimersTest, RepeatingFiresOncePerElapsedIntervalAndKeepsTheRemainder) {
    struct Case {
        const char* name;
        float interval;
        std::vector<float> deltas;
        std::vector<int> firesPerStep;
    };
    // Elapsed time beyond an interval is carried over. With an interval of 1.0, a delta of 2.5
    // fires twice and keeps 0.5, the next 0.5 completes one more, and 0.4 fires nothing. With
    // deltas of 0.4 the sums are 0.4, 0.8, 1.2 (fires, keeps 0.2), 0.6 and 1.0 (fires). A zero
    // interval has no finite number of firings to catch up on, so it is held to one per step,
    // however long the delta.
    const std::vector<Case> cases = {
        {"one per frame", 0.5f, {0.5f, 0.5f, 0.5f}, {1, 1, 1}},
        {"catch up keeps half an interval", 1.0f, {2.5f, 0.5f, 0.4f}, {2, 1, 0}},
        {"slower than frames", 1.0f, {0.4f, 0.4f, 0.4f, 0.4f, 0.4f}, {0, 0, 1, 0, 1}},
        {"sixtieth of a second at sixty frames", 1.0f / 60.0f, std::vector<float>(120, 1.0f / 60.0f),
         std::vector<int>(120, 1)},
        {"zero interval fires once per step", 0.0f, {0.1f, 3.0f}, {1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FrameLoop::Reset();
        Time::Reset();
        int fires = 0;
        Timers::AddRepeating(c.interval, [&] { ++fires; });
        std::vector<int> perStep;
        for (float delta : c.deltas) {
            const int before = fires;
            Step(delta);
            perStep.push_back(fires - before);
        }
        EXPECT_EQ(perStep, c.firesPerStep);
    }
}

TEST_F(TimersTest, UnscaledRepeatingIgnoresTheTimeScale) {
    Time::SetTimeScale(0.0f);
    int scaled = 0;
    int unscaled = 0;
    Timers::AddRepeating(0.1f, [&] { ++scaled; });
    Timers::AddRepeating(
        0.1f, [&] { ++unscaled; }, true);
    Steps(5);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(unscaled, 5);
}

TEST_F(TimersTest, TimersFireInRegistrationOrder) {
    Timers::AddOnce(0.1f, [&] { events.push_back("a"); });
    Timers::AddRepeating(0.1f, [&] { events.push_back("b"); });
    // Its delay is the shortest, yet it comes last: timers due in the same step are not sorted by
    // due time.
    Timers::AddOnce(0.05f, [&] { events.push_back("c"); });
    Step();
    EXPECT_EQ(events, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(TimersTest, CancelledTimerDoesNotFire) {
    int fires = 0;
    const TimerId id = Timers::AddRepeating(0.1f, [&] { ++fires; });
    Step();
    EXPECT_TRUE(Timers::Cancel(id));
    // Cancel reports whether it removed something, so a repeated call returns false, as does 0,
    // the id that a refused registration returns.
    EXPECT_FALSE(Timers::Cancel(id));
    EXPECT_FALSE(Timers::Cancel(0));
    Steps(3);
    EXPECT_EQ(fires, 1);
    EXPECT_FALSE(Timers::IsActive(id));
}

TEST_F(TimersTest, CallbackCancellingItselfStopsCatchingUp) {
    int fires = 0;
    // Declared before the registration so that the callback, which captures it by reference, sees
    // the id assigned after AddRepeating returns.
    TimerId id = 0;
    id = Timers::AddRepeating(1.0f, [&] {
        ++fires;
        Timers::Cancel(id);
    });
    // Five intervals are due at once. The first firing cancels the timer, and the other four must
    // be dropped instead of being run from a count taken beforehand.
    Step(5.0f);
    Step(5.0f);
    EXPECT_EQ(fires, 1);
    EXPECT_EQ(Timers::Count(), 0u);
}

TEST_F(TimersTest, TimerAddedByACallbackStartsCountingInTheNextStep) {
    Timers::AddOnce(0.1f, [&] {
        events.push_back("first");
        // A zero delay would be due immediately if the new timer joined the step under way, and
        // "second" would then appear after the first Step.
        Timers::AddOnce(0.0f, [&] { events.push_back("second"); });
    });
    Step();
    EXPECT_EQ(events, (std::vector<std::string>{"first"}));
    Step();
    EXPECT_EQ(events, (std::vector<std::string>{"first", "second"}));
}

TEST_F(TimersTest, TimerOfAnExpiredOwnerIsDroppedWithoutFiring) {
    auto owner = std::make_shared<int>(0);
    int fires = 0;
    Timers::AddRepeating(
        0.1f, [&] { ++fires; }, false, owner);
    const TimerId once = Timers::AddOnce(
        0.3f, [&] { ++fires; }, true, owner);
    Step();
    EXPECT_EQ(fires, 1);
    // The timers must not keep the owner alive: releasing this reference makes both inactive at
    // once, before another step has run.
    owner.reset();
    EXPECT_FALSE(Timers::IsActive(once));
    EXPECT_EQ(Timers::Count(), 0u);
    Steps(5);
    EXPECT_EQ(fires, 1);
}

TEST_F(TimersTest, OwnerExpiringInsideTheCallbackStopsCatchingUp) {
    auto owner = std::make_shared<int>(0);
    int fires = 0;
    Timers::AddRepeating(
        1.0f,
        [&] {
            ++fires;
            // Releases the last reference in the middle of a catch-up of three intervals, so the
            // owner has to be checked again between firings, not just once per step.
            owner.reset();
        },
        false, owner);
    Step(3.0f);
    EXPECT_EQ(fires, 1);
}

TEST_F(TimersTest, RefusedRegistrationLogsTheWarningAndRegistersNothing) {
    const std::string message = "The game has destroy and no need to execute timer register";
    Timers::SetRefuseRegistration(true, message);
    int fires = 0;
    EXPECT_EQ(Timers::AddOnce(0.1f, [&] { ++fires; }), 0u);
    EXPECT_EQ(Timers::AddRepeating(
                  0.1f, [&] { ++fires; }, true),
              0u);
    // One warning per refused call, for one-shot and repeating timers alike, with the text given
    // to SetRefuseRegistration.
    EXPECT_EQ(log.Texts(LogLevel::Warning), (std::vector<std::string>{message, message}));
    Steps(3);
    EXPECT_EQ(fires, 0);

    Timers::SetRefuseRegistration(false);
    EXPECT_NE(Timers::AddOnce(0.1f, [&] { ++fires; }), 0u);
    Step();
    EXPECT_EQ(fires, 1);
}

TEST_F(TimersTest, RefusalKeepsTimersAlreadyRegistered) {
    int fires = 0;
    Timers::AddRepeating(0.1f, [&] { ++fires; });
    // Refusal concerns new registrations only; the timer above keeps firing.
    Timers::SetRefuseRegistration(true, "refused");
    Steps(2);
    EXPECT_EQ(fires, 2);
}

TEST_F(TimersTest, CancelAllRepeatingKeepsOneShots) {
    int repeating = 0;
    int once = 0;
    Timers::AddRepeating(0.1f, [&] { ++repeating; });
    Timers::AddRepeating(
        0.1f, [&] { ++repeating; }, true);
    Timers::AddOnce(0.2f, [&] { ++once; });
    // Removes scaled and unscaled repeating timers together, which leaves the one-shot as the
    // single timer counted below.
    Timers::CancelAllRepeating();
    EXPECT_EQ(Timers::Count(), 1u);
    Steps(3);
    EXPECT_EQ(repeating, 0);
    EXPECT_EQ(once, 1);
}

TEST_F(TimersTest, CancelAllFromInsideACallback) {
    int fires = 0;
    Timers::AddRepeating(0.1f, [&] {
        ++fires;
        // The second timer is due in this same step, but it must not fire once it has been
        // cancelled, so the total stays at 1.
        Timers::CancelAll();
    });
    Timers::AddRepeating(0.1f, [&] { ++fires; });
    Steps(3);
    EXPECT_EQ(fires, 1);
    EXPECT_EQ(Timers::Count(), 0u);
}

TEST_F(TimersTest, ThrowingCallbackIsLoggedAndTheTimerGoesOn) {
    int fires = 0;
    Timers::AddRepeating(0.1f, [&] {
        ++fires;
        // The exception must not leave Step or remove the timer: three steps give three firings
        // and three log entries.
        throw InvalidOperationException("timer failed");
    });
    Steps(3);
    EXPECT_EQ(fires, 3);
    EXPECT_EQ(log.CountContaining(LogLevel::Exception, "timer failed"), 3u);
}

TEST_F(TimersTest, CallbackThrowingANonStandardValueIsLoggedAndTheOthersFire) {
    int others = 0;
    // An int carries no message text, so the log entry falls back to a fixed one.
    Timers::AddRepeating(0.1f, [] { throw 7; });
    Timers::AddRepeating(0.1f, [&] { ++others; });
    Steps(2);
    EXPECT_EQ(others, 2);
    EXPECT_EQ(log.CountContaining(LogLevel::Exception, "Unknown exception."), 2u);
}

TEST_F(TimersTest, ResetDropsTimersAndLiftsTheRefusal) {
    int fires = 0;
    Timers::AddRepeating(0.1f, [&] { ++fires; });
    Timers::SetRefuseRegistration(true, "refused");
    // Resetting the loop also clears the timers and lifts the refusal, which the table tests above
    // rely on between rows.
    FrameLoop::Reset();
    EXPECT_FALSE(Timers::IsRefusingRegistration());
    EXPECT_EQ(Timers::Count(), 0u);
    Steps(2);
    EXPECT_EQ(fires, 0);
}

TEST_F(TimersTest, NullCallbackIsRefused) {
    EXPECT_THROW(Timers::AddOnce(1.0f, nullptr), ArgumentNullException);
}
