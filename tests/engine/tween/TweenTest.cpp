/*
 * Checks the life of a single tween: easing, delay, loops, pausing, killing, callbacks, links to
 * objects and time scaling. The fixture tweens one float and moves time in steps of an eighth of a
 * second, so most expected values can be worked out as elapsed time over duration. A tween is
 * configured by chained calls right after creation and is then advanced by the world's steps.
 * Several tests go on past the end of a tween to show that a dead one neither writes nor calls
 * back.
 */
#include "TimelineTest.h"

#include "engine/base/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

using namespace engine;
using engine::tween::Ease;
using engine::tween::LoopType;

namespace {

class TweenTimeline : public tween_test::TimelineTest {
protected:
    // The getter supplies the start value and the setter receives each new one, both through the
    // fixture's value. Tweens made here in the same test all write that one float.
    tween::TweenPtr FloatTween(float end, float duration) {
        return tween::To<float>([this] { return value; }, [this](float v) { value = v; }, end, duration);
    }
    // Steps until `seconds` have run and returns the value then.
    float At(float seconds) {
        // Time runs forwards only: asking for a moment already passed takes no step and returns
        // the current value.
        RunTo(seconds);
        return value;
    }

    float value = 0.0f;
};

struct EaseCase {
    Ease ease;
    float Mid; // value at half time for a tween from 0 to 1
    // True for the eases that leave the range from 0 to 1 on the way, which also means they need
    // not rise steadily.
    bool Overshoots;
};

class EaseTimeline : public TweenTimeline, public ::testing::WithParamInterface<EaseCase> {};

TEST_P(EaseTimeline, ValuesFollowTheEaseAndEndExactly) {
    const EaseCase& c = GetParam();
    int completes = 0;
    auto handle = FloatTween(1.0f, 1.0f)->SetEase(c.ease)->OnComplete([&] { ++completes; });
    std::vector<float> samples;
    for (int i = 1; i <= 8; ++i)
        samples.push_back(At(Eighth * static_cast<float>(i)));

    // Samples are taken at 1/8, 2/8 and so on, so index 3 is half time.
    EXPECT_NEAR(samples[3], c.Mid, 1e-5f);
    // Compared exactly: the last write must be the end value itself, not an eased result that is
    // nearly 1.
    EXPECT_EQ(samples.back(), 1.0f);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(handle->IsActive());
    bool monotonic = true;
    bool outside = false;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        monotonic = monotonic && (i == 0 || samples[i] >= samples[i - 1]);
        outside = outside || samples[i] < 0.0f || samples[i] > 1.0f;
    }
    EXPECT_EQ(outside, c.Overshoots);
    // The overshooting eases turn back at some point, so steady growth is asked of the others
    // alone.
    if (!c.Overshoots) {
        EXPECT_TRUE(monotonic);
    }
    At(2.0f);
    EXPECT_EQ(value, 1.0f) << "a finished tween writes nothing more";
}

// The middle values follow from the formulas at 0.5: InQuad is 0.5² = 0.25 and OutQuad mirrors it
// to 0.75; InSine is 1 - cos(45°) = 0.2928932. InBack falls below zero and OutBack mirrors it
// above one. The InOut eases are symmetric, so they all pass through 0.5.
INSTANTIATE_TEST_SUITE_P(
    Eases, EaseTimeline,
    ::testing::Values(EaseCase{Ease::Linear, 0.5f, false}, EaseCase{Ease::InSine, 0.2928932f, false},
                      EaseCase{Ease::OutSine, 0.7071068f, false}, EaseCase{Ease::InOutSine, 0.5f, false},
                      EaseCase{Ease::InQuad, 0.25f, false}, EaseCase{Ease::OutQuad, 0.75f, false},
                      EaseCase{Ease::InOutQuad, 0.5f, false}, EaseCase{Ease::InCubic, 0.125f, false},
                      EaseCase{Ease::OutCubic, 0.875f, false}, EaseCase{Ease::InOutCubic, 0.5f, false},
                      EaseCase{Ease::InQuart, 0.0625f, false}, EaseCase{Ease::OutQuart, 0.9375f, false},
                      EaseCase{Ease::InOutQuart, 0.5f, false}, EaseCase{Ease::InBack, -0.0876975f, true},
                      EaseCase{Ease::OutBack, 1.0876975f, true}, EaseCase{Ease::InOutBack, 0.5f, true}),
    [](const ::testing::TestParamInfo<EaseCase>& info) { return std::string(tween::ToString(info.param.ease)); });

TEST_F(TweenTimeline, TheDefaultEaseIsOutQuad) {
    auto handle = FloatTween(1.0f, 1.0f);
    EXPECT_EQ(handle->ease(), Ease::OutQuad);
    // Linear would read 0.5 here; OutQuad gives 1 - 0.5² = 0.75.
    EXPECT_FLOAT_EQ(At(0.5f), 0.75f);
}

TEST_F(TweenTimeline, TheStartValueIsReadWhenTheDelayEnds) {
    value = 2.0f;
    int starts = 0;
    FloatTween(10.0f, 1.0f)->SetEase(Ease::Linear)->SetDelay(0.5f)->OnStart([&] { ++starts; });
    EXPECT_EQ(At(0.25f), 2.0f);
    EXPECT_EQ(starts, 0);
    // Changed while the delay still runs, so the tween goes from 4 to 10 and reads 7 at its
    // middle. Had it taken the 2 present at creation, it would read 6.
    value = 4.0f;
    EXPECT_EQ(At(0.5f), 4.0f);
    EXPECT_EQ(starts, 1);
    EXPECT_FLOAT_EQ(At(1.0f), 7.0f);
    EXPECT_EQ(At(1.5f), 10.0f);
    EXPECT_EQ(starts, 1);
}

struct LoopCase {
    const char* Name;
    LoopType Type;
    int Loops;
    std::vector<std::pair<float, float>> Timeline; // (seconds, value)
};

class LoopTimeline : public TweenTimeline, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(LoopTimeline, LoopsRestartOrRunBack) {
    const LoopCase& c = GetParam();
    int completes = 0;
    FloatTween(1.0f, 1.0f)->SetEase(Ease::Linear)->SetLoops(c.Loops, c.Type)->OnComplete([&] { ++completes; });
    for (const auto& [seconds, expected] : c.Timeline)
        EXPECT_FLOAT_EQ(At(seconds), expected) << "at " << seconds << " s";
    // A negative loop count means endless: such a tween does not complete and is still counted as
    // active, whereas the others complete once, after their last loop.
    EXPECT_EQ(completes, c.Loops < 0 ? 0 : 1);
    EXPECT_EQ(tween::TweenManager::ActiveCount(), c.Loops < 0 ? 1u : 0u);
}

// Yoyo runs each second loop backwards: at 1.25 s the value has come back to 0.75, and at 2.25 s
// it is rising again at 0.25. An odd number of loops therefore ends at 1 and an even number at the
// start value. The last sample of each finite case lies past the end, to show that the final value
// holds.
INSTANTIATE_TEST_SUITE_P(
    Loops, LoopTimeline,
    ::testing::Values(
        LoopCase{"RestartThrice", LoopType::Restart, 3, {{0.5f, 0.5f}, {1.5f, 0.5f}, {2.25f, 0.25f}, {3.5f, 1.0f}}},
        LoopCase{"YoyoThrice", LoopType::Yoyo, 3, {{0.5f, 0.5f}, {1.25f, 0.75f}, {2.25f, 0.25f}, {3.5f, 1.0f}}},
        LoopCase{"YoyoTwiceEndsAtTheStart", LoopType::Yoyo, 2, {{0.75f, 0.75f}, {1.75f, 0.25f}, {2.5f, 0.0f}}},
        LoopCase{"RestartForEver", LoopType::Restart, -1, {{0.25f, 0.25f}, {5.5f, 0.5f}, {10.75f, 0.75f}}}),
    [](const ::testing::TestParamInfo<LoopCase>& info) { return std::string(info.param.Name); });

TEST_F(TweenTimeline, UnscaledIntegerRollUpRunsWhileTimeScaleIsZero) {
    // With a scale of zero, scaled time stands still; the two tweens with SetUpdate(true) must run
    // regardless.
    Time::SetTimeScale(0.0f);
    std::vector<int> written;
    std::int64_t big = 0;
    tween::To<int>([] { return 0; }, [&](int v) { written.push_back(v); }, 100, 1.0f)
        ->SetEase(Ease::Linear)
        ->SetUpdate(true);
    // The target does not fit in 32 bits, so the 64-bit type has to be kept through the
    // interpolation.
    tween::To<std::int64_t>([] { return std::int64_t{0}; }, [&](std::int64_t v) { big = v; }, 10'000'000'000, 1.0f)
        ->SetEase(Ease::Linear)
        ->SetUpdate(true);
    // Left on scaled time as the contrast: after a full second it is still active and still at 0.
    auto frozen = FloatTween(1.0f, 1.0f)->SetEase(Ease::Linear);

    At(0.5f);
    EXPECT_EQ(big, 5'000'000'000);
    At(1.0f);
    // 12.5 and 37.5 round away from zero.
    EXPECT_EQ(written, (std::vector<int>{13, 25, 38, 50, 63, 75, 88, 100}));
    EXPECT_EQ(big, 10'000'000'000);
    EXPECT_EQ(value, 0.0f);
    EXPECT_TRUE(frozen->IsActive());

    // RunTo counts unscaled steps. From 1.0 to 1.25 there are two steps of 0.125, each worth 0.25
    // at double speed, which brings the frozen tween to 0.5.
    Time::SetTimeScale(2.0f);
    EXPECT_FLOAT_EQ(At(1.25f), 0.5f) << "two frames of a quarter second each";
}

struct KillCase {
    const char* Name;
    float Delay;
    bool Complete;
    // The value right after the kill, which must also hold later on.
    float Expected;
    int Completes;
};

class KillTimeline : public TweenTimeline, public ::testing::WithParamInterface<KillCase> {};

TEST_P(KillTimeline, KillStopsOrJumpsToTheEnd) {
    const KillCase& c = GetParam();
    int completes = 0;
    auto handle = FloatTween(8.0f, 1.0f)->SetEase(Ease::Linear)->SetDelay(c.Delay)->OnComplete([&] { ++completes; });
    // At half a second a tween without delay stands at 8 * 0.5 = 4, while one with a delay of 1.0
    // has not started.
    At(0.5f);
    handle->Kill(c.Complete);
    EXPECT_FALSE(handle->IsActive());
    EXPECT_FALSE(handle->IsPlaying());
    EXPECT_EQ(value, c.Expected);
    EXPECT_EQ(completes, c.Completes);
    At(2.0f);
    EXPECT_EQ(value, c.Expected);
    EXPECT_EQ(completes, c.Completes);
    // The tween is dead by now, so asking for completion must not call OnComplete a first or a
    // second time.
    handle->Kill(true);
    EXPECT_EQ(completes, c.Completes) << "killing a dead tween does nothing";
}

// Completing during the delay still jumps to the end value 8 and calls OnComplete, although the
// tween never began to move.
INSTANTIATE_TEST_SUITE_P(Kills, KillTimeline,
                         ::testing::Values(KillCase{"MidRun", 0.0f, false, 4.0f, 0},
                                           KillCase{"MidRunCompleting", 0.0f, true, 8.0f, 1},
                                           KillCase{"InDelay", 1.0f, false, 0.0f, 0},
                                           KillCase{"InDelayCompleting", 1.0f, true, 8.0f, 1}),
                         [](const ::testing::TestParamInfo<KillCase>& info) { return std::string(info.param.Name); });

TEST_F(TweenTimeline, CompletingAnEndlessTweenEndsTheLoopItIsIn) {
    int completes = 0;
    auto handle = FloatTween(1.0f, 1.0f)->SetEase(Ease::Linear)->SetLoops(-1)->OnComplete([&] { ++completes; });
    // An endless tween has no last loop to jump to. At 2.25 s it is a quarter into its third, and
    // Complete takes it to the end of that one.
    At(2.25f);
    handle->Complete();
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(handle->IsActive());
}

TEST_F(TweenTimeline, OnKillRunsOnceHoweverTheTweenEnds) {
    std::vector<std::string> events;
    // The helper hands the tween back so that it can wrap a creation call. The name is kept as a
    // bare pointer, which is fine for the string literals passed here, and the events are held by
    // reference.
    const auto record = [&events](tween::TweenPtr t, const char* name) {
        t->OnKill([&events, name] { events.push_back(std::string(name) + " kill"); });
        t->OnComplete([&events, name] { events.push_back(std::string(name) + " complete"); });
        return t;
    };
    auto finished = record(FloatTween(1.0f, 0.25f), "finished");
    auto killed = record(FloatTween(1.0f, 1.0f), "killed");
    auto completed = record(FloatTween(1.0f, 1.0f), "completed");
    auto object = GameObject::Create("Linked");
    record(FloatTween(1.0f, 1.0f)->SetLink(Ref<Object>(object)), "linked");
    RunTo(0.5f);
    killed->Kill();
    // The second Kill finds a dead tween and must not record another event.
    killed->Kill();
    completed->Complete();
    Object::DestroyImmediate(Ref<Object>(object));
    RunTo(1.5f);

    // OnKill also runs for tweens that finish, and it comes before OnComplete. The killed and the
    // linked tween record no completion.
    EXPECT_EQ(events, (std::vector<std::string>{"finished kill", "finished complete", "killed kill", "completed kill",
                                                "completed complete", "linked kill"}));
}

TEST_F(TweenTimeline, PausedTweensHoldTheirValue) {
    auto handle = FloatTween(1.0f, 1.0f)->SetEase(Ease::Linear);
    At(0.25f);
    handle->Pause();
    EXPECT_TRUE(handle->IsActive());
    EXPECT_FALSE(handle->IsPlaying());
    // The pause takes half a second out of the tween's own time: it ran 0.25 s before and runs
    // 0.25 s after, so at 1.0 s the value is 0.5.
    EXPECT_EQ(At(0.75f), 0.25f);
    handle->Play();
    EXPECT_TRUE(handle->IsPlaying());
    EXPECT_EQ(At(1.0f), 0.5f);
}

TEST_F(TweenTimeline, CallbacksRunInOrderAndTheHandleIsDeadInOnComplete) {
    std::vector<std::string> calls;
    // Declared ahead of the assignment because the callback reads it by reference. By the time
    // OnComplete runs, the handle has long been set.
    tween::TweenPtr handle;
    handle = FloatTween(1.0f, 0.25f)
                 ->OnStart([&] { calls.push_back("start"); })
                 ->OnUpdate([&] { calls.push_back("update"); })
                 ->OnComplete([&] { calls.push_back(handle->IsActive() ? "complete-active" : "complete"); });
    At(0.5f);
    // A duration of 0.25 takes two steps. OnStart comes before the first update, the finishing
    // step still sends its update, and the handle is already inactive when OnComplete looks at it.
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "update", "update", "complete"}));
}

TEST_F(TweenTimeline, ATweenMadeInACallbackStartsNextFrame) {
    float second = 0.0f;
    // The first tween lasts exactly one step, so the second is created while that step is being
    // processed. It must not be advanced in the same step: it stays at 0 and reaches 0.125 / 0.25
    // = 0.5 on the next.
    FloatTween(1.0f, Eighth)->OnComplete([&] {
        tween::To<float>([&] { return second; }, [&](float v) { second = v; }, 1.0f, 0.25f)->SetEase(Ease::Linear);
    });
    At(Eighth);
    EXPECT_EQ(second, 0.0f);
    At(0.25f);
    EXPECT_FLOAT_EQ(second, 0.5f);
}

TEST_F(TweenTimeline, AThrowingTweenIsLoggedAndKilledAndTheOthersGoOn) {
    auto bad =
        tween::To<float>([] { return 0.0f; }, [](float) { throw std::runtime_error("setter broke"); }, 1.0f, 1.0f);
    // Created after the throwing tween, so it would miss its turn if the exception cut the update
    // short.
    auto good = FloatTween(1.0f, 1.0f)->SetEase(Ease::Linear);
    At(0.25f);
    EXPECT_FALSE(bad->IsActive());
    EXPECT_TRUE(good->IsActive());
    EXPECT_TRUE(world.Logs().Contains(LogLevel::Error, "setter broke"));
    EXPECT_EQ(At(0.5f), 0.5f);
}

struct LinkCase {
    const char* Name;
    bool Immediate;
};

class LinkedTween : public TweenTimeline, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(LinkedTween, DiesWithItsObjectWithoutTouchingIt) {
    Ref<GameObject> object = GameObject::Create("Tweened");
    int writes = 0;
    int writesOnDead = 0;
    int completes = 0;
    auto handle = FloatTween(1.0f, 1.0f)
                      ->SetLink(Ref<Object>(object))
                      ->OnUpdate([&] { object ? ++writes : ++writesOnDead; })
                      ->OnComplete([&] { ++completes; });
    At(0.5f);
    // Half a second is four steps, with one update each.
    EXPECT_EQ(writes, 4);
    if (GetParam().Immediate)
        Object::DestroyImmediate(Ref<Object>(object));
    else
        Object::Destroy(Ref<Object>(object));
    At(2.0f);
    // Destroy may let the object live until the frame ends, so updates after that call are allowed
    // while it exists; the test demands that none comes later.
    EXPECT_FALSE(handle->IsActive());
    EXPECT_EQ(writesOnDead, 0);
    EXPECT_EQ(completes, 0);
    // Even an explicit request to complete must not call OnComplete once the linked object is
    // gone.
    handle->Kill(true);
    EXPECT_EQ(completes, 0) << "a tween whose object is gone cannot complete";
}

INSTANTIATE_TEST_SUITE_P(Destroys, LinkedTween,
                         ::testing::Values(LinkCase{"AtEndOfFrame", false}, LinkCase{"Immediately", true}),
                         [](const ::testing::TestParamInfo<LinkCase>& info) { return std::string(info.param.Name); });

TEST_F(TweenTimeline, KillLinkedEndsOnlyTheTweensOfThatObject) {
    Ref<GameObject> a = GameObject::Create("A");
    Ref<GameObject> b = GameObject::Create("B");
    auto first = FloatTween(1.0f, 1.0f)->SetLink(Ref<Object>(a));
    auto second = FloatTween(1.0f, 1.0f)->SetLink(Ref<Object>(b));
    // Returns how many tweens it ended, and it ends them at once, without waiting for a step.
    EXPECT_EQ(tween::TweenManager::KillLinked(a.Get()), 1);
    EXPECT_FALSE(first->IsActive());
    EXPECT_TRUE(second->IsActive());
}

// Uses no fixture because it needs two worlds, one after the other, and the fixture would add a
// third.
TEST(TweenManagerReset, AFrameLoopResetDropsTheTweensOfTheEarlierRun) {
    // The handle outlives the first world on purpose, so that it can still be asked about its
    // state after the reset.
    tween::TweenPtr old;
    {
        engine::testing::World first;
        old = tween::To<float>([] { return 0.0f; }, [](float) {}, 1.0f, 1.0f);
    }
    engine::testing::World second;
    auto fresh = tween::To<float>([] { return 0.0f; }, [](float) {}, 1.0f, 1.0f);
    EXPECT_FALSE(old->IsActive());
    EXPECT_TRUE(fresh->IsActive());
    // A count of one shows that the manager let go of the old tween and did not merely mark it as
    // dead.
    EXPECT_EQ(tween::TweenManager::ActiveCount(), 1u);
}

} // namespace
