#include "framework/core/VexaShareWait.h"

#include "engine/base/ProcessState.h"
#include "engine/base/Time.h"
#include "engine/testing/World.h"

#include <gtest/gtest.h>

namespace {

class VexaShareWaitTest : public ::testing::Test {
protected:
    VexaShareWaitTest() { engine::ResetProcessState(); }
    ~VexaShareWaitTest() override { engine::ResetProcessState(); }

    // Frames of 0.1 s until the task ends; 0 when it does not within 50.
    int FramesUntilDone(const engine::Task<void>& task) {
        for (int frame = 1; frame <= 50; ++frame) {
            world.Step(0.1f);
            if (task.IsCompleted())
                return frame;
        }
        return 0;
    }

    engine::testing::World world;
};

TEST_F(VexaShareWaitTest, OneSharedWaitPerKindAndDuration) {
    EXPECT_EQ(VexaShareWait::ForSeconds(0.5f), VexaShareWait::ForSeconds(0.5f));
    EXPECT_NE(VexaShareWait::ForSeconds(0.5f), VexaShareWait::ForSeconds(0.25f));
    EXPECT_NE(VexaShareWait::ForSeconds(0.5f), VexaShareWait::ForRealtime(0.5f));
    EXPECT_EQ(VexaShareWait::EndOfFrame(), VexaShareWait::EndOfFrame());
    EXPECT_EQ(VexaShareWait::Seconds().Count(), 2u);
    EXPECT_EQ(VexaShareWait::Realtime().Count(), 1u);
    EXPECT_EQ(VexaShareWait::ForRealtime(0.5f)->GetKind(), VexaShareWaitItem::Kind::Realtime);
}

struct WaitCase {
    const char* name;
    VexaShareWait::WaitPtr (*wait)();
    float timeScale;
    int frames;
};

TEST_F(VexaShareWaitTest, EachAwaitStartsANewWaitOfTheSameLength) {
    const WaitCase cases[] = {
        {"scaled", [] { return VexaShareWait::ForSeconds(0.3f); }, 1.0f, 3},
        {"scaled while paused", [] { return VexaShareWait::ForSeconds(0.3f); }, 0.0f, 0},
        {"real time while paused", [] { return VexaShareWait::ForRealtime(0.3f); }, 0.0f, 3},
        {"next frame", &VexaShareWait::FixedUpdate, 1.0f, 1},
        {"end of frame", &VexaShareWait::EndOfFrame, 1.0f, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Time::SetTimeScale(c.timeScale);
        const auto wait = c.wait();
        EXPECT_EQ(FramesUntilDone(wait->Wait()), c.frames);
        EXPECT_EQ(FramesUntilDone(wait->Wait()), c.frames);
    }
    engine::Time::SetTimeScale(1.0f);
}

} // namespace
