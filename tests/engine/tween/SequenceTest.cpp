/*
 * Checks that a Sequence lays tweens, callbacks and gaps out on one timeline and plays them as a
 * single tween. The fixture offers three floats to animate and a log of names, so a test can
 * compare both the values at given times and the order in which parts finish. Tests build a
 * sequence first and then move time forward with RunTo, because a sequence that has started
 * accepts no more parts. Looping, killing, destroyed objects and refused building steps are
 * covered on the same timeline.
 */
#include "TimelineTest.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/TweenManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;
using engine::tween::Ease;
using engine::tween::LoopType;

namespace {

class SequenceTimeline : public tween_test::TimelineTest {
protected:
    // A linear tween of `value` that logs `name` when it completes.
    tween::TweenPtr Linear(float& value, float end, float duration, std::string name) {
        // The getter and setter hold a reference to the float, so it must outlive the tween; the
        // tests pass fixture members. The name is captured by value because the callback runs long
        // after this call has returned.
        return tween::To<float>([&value] { return value; }, [&value](float v) { value = v; }, end, duration)
            ->SetEase(Ease::Linear)
            ->OnComplete([this, name] { calls.push_back(name); });
    }

    std::vector<std::string> calls;
    float x = 0.0f, y = 0.0f, z = 0.0f;
};

struct Sample {
    float Seconds, X, Y, Z;
};

TEST_F(SequenceTimeline, AppendJoinAndInsertPlaceTweensOnOneTimeline) {
    auto sequence = tween::Sequence::Create();
    // Join starts y together with the x tween before it, at 0. The callback sits at 1.0, the
    // second x tween fills 1.0 to 2.0, and Insert puts z at 0.25 to 0.75 without moving anything
    // else, so the length is 2.
    sequence->Append(Linear(x, 1.0f, 1.0f, "x to 1"))
        ->Join(Linear(y, 2.0f, 0.5f, "y"))
        ->AppendCallback([this] { calls.push_back("callback"); })
        ->Append(Linear(x, 3.0f, 1.0f, "x to 3"))
        ->Insert(0.25f, Linear(z, 1.0f, 0.5f, "z"))
        ->OnComplete([this] { calls.push_back("sequence"); });
    EXPECT_FLOAT_EQ(sequence->Duration(), 2.0f);
    EXPECT_EQ(tween::TweenManager::ActiveCount(), 1u) << "the placed tweens run inside the sequence only";

    // At 1.5 s x is 2, halfway from 1 to 3: the second x tween reads its start value when its turn
    // comes. Had it read 0 while the sequence was being built, x would be 1.5 here.
    const std::vector<Sample> timeline = {{0.25f, 0.25f, 1.0f, 0.0f}, {0.5f, 0.5f, 2.0f, 0.5f},
                                          {0.75f, 0.75f, 2.0f, 1.0f}, {1.0f, 1.0f, 2.0f, 1.0f},
                                          {1.5f, 2.0f, 2.0f, 1.0f},   {2.0f, 3.0f, 2.0f, 1.0f}};
    for (const Sample& s : timeline) {
        RunTo(s.Seconds);
        EXPECT_FLOAT_EQ(x, s.X) << "at " << s.Seconds << " s";
        EXPECT_FLOAT_EQ(y, s.Y) << "at " << s.Seconds << " s";
        EXPECT_FLOAT_EQ(z, s.Z) << "at " << s.Seconds << " s";
    }
    // Parts are logged by the time they end, not by the order they were added: y at 0.5, z at
    // 0.75, and the sequence itself after its last part.
    EXPECT_EQ(calls, (std::vector<std::string>{"y", "z", "x to 1", "callback", "x to 3", "sequence"}));
    EXPECT_FALSE(sequence->IsActive());
    // Running on past the end must not replay any part or callback.
    RunTo(3.0f);
    EXPECT_EQ(calls.size(), 6u);
}

TEST_F(SequenceTimeline, IntervalsAndDelaysShiftWhatFollows) {
    auto sequence = tween::Sequence::Create();
    // The delay of a part counts towards its length: 0.5 interval + 0.25 delay + 0.5 duration =
    // 1.25. So x rests until 0.75 and is halfway at 1.0.
    sequence->AppendInterval(0.5f)->Append(Linear(x, 1.0f, 0.5f, "x")->SetDelay(0.25f))->AppendCallback([this] {
        calls.push_back("after");
    });
    EXPECT_FLOAT_EQ(sequence->Duration(), 1.25f);
    RunTo(0.75f);
    EXPECT_EQ(x, 0.0f);
    RunTo(1.0f);
    EXPECT_FLOAT_EQ(x, 0.5f);
    EXPECT_TRUE(calls.empty());
    RunTo(1.25f);
    EXPECT_EQ(calls, (std::vector<std::string>{"x", "after"}));
}

struct SequenceLoopCase {
    const char* Name;
    LoopType Type;
    std::vector<std::pair<float, float>> Timeline; // (seconds, x)
    int Callbacks;
};

class SequenceLoops : public SequenceTimeline, public ::testing::WithParamInterface<SequenceLoopCase> {};

TEST_P(SequenceLoops, EveryLoopRunsTheTimelineAgain) {
    const SequenceLoopCase& c = GetParam();
    int callbacks = 0;
    int completes = 0;
    auto sequence = tween::Sequence::Create();
    sequence->Append(Linear(x, 1.0f, 1.0f, "x"))->AppendCallback([&] { ++callbacks; });
    sequence->SetLoops(2, c.Type)->OnComplete([&] { ++completes; });
    for (const auto& [seconds, expected] : c.Timeline) {
        RunTo(seconds);
        EXPECT_FLOAT_EQ(x, expected) << "at " << seconds << " s";
    }
    EXPECT_EQ(callbacks, c.Callbacks);
    EXPECT_EQ(completes, 1);
}

// Both timelines run to 2.5 s, past the end of two one-second loops. Restart plays forward twice
// and meets the callback twice. Yoyo plays the second loop backwards, so 1.25 s reads 0.75 and x
// ends at 0, and the callback at the turning point runs once.
INSTANTIATE_TEST_SUITE_P(
    Loops, SequenceLoops,
    ::testing::Values(SequenceLoopCase{"Restart", LoopType::Restart, {{0.5f, 0.5f}, {1.25f, 0.25f}, {2.5f, 1.0f}}, 2},
                      SequenceLoopCase{"Yoyo", LoopType::Yoyo, {{0.5f, 0.5f}, {1.25f, 0.75f}, {2.5f, 0.0f}}, 1}),
    [](const ::testing::TestParamInfo<SequenceLoopCase>& info) { return std::string(info.param.Name); });

TEST_F(SequenceTimeline, KillingWithCompleteRunsTheRestInOrder) {
    auto sequence = tween::Sequence::Create();
    sequence->Append(Linear(x, 1.0f, 1.0f, "x"))
        ->AppendCallback([this] { calls.push_back("callback"); })
        ->Append(Linear(y, 1.0f, 1.0f, "y"))
        ->OnComplete([this] { calls.push_back("sequence"); });
    RunTo(0.5f);
    // Completing plays out everything still ahead: x jumps to its end, the callback runs, y goes
    // through its whole tween, and the sequence reports last.
    sequence->Kill(true);
    EXPECT_EQ(x, 1.0f);
    EXPECT_EQ(y, 1.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"x", "callback", "y", "sequence"}));
}

TEST_F(SequenceTimeline, KillingWithoutCompleteStopsEveryPart) {
    tween::TweenPtr part = Linear(x, 1.0f, 1.0f, "x");
    auto sequence = tween::Sequence::Create();
    sequence->Append(part);
    RunTo(0.5f);
    // Without completion the values stay where they were, no callback runs, and the part ends
    // together with its sequence.
    sequence->Kill();
    RunTo(1.5f);
    EXPECT_FLOAT_EQ(x, 0.5f);
    EXPECT_FALSE(part->IsActive());
    EXPECT_TRUE(calls.empty());
}

TEST_F(SequenceTimeline, APartWhoseObjectIsDestroyedStopsWhileTheRestRuns) {
    Ref<GameObject> object = GameObject::Create("Popup");
    Ref<Transform> transform = object->transform();
    auto sequence = tween::Sequence::Create();
    sequence->Append(tween::Scale(transform, 3.0f, 1.0f)->SetEase(Ease::Linear))
        ->Join(Linear(x, 1.0f, 1.0f, "x"))
        ->OnComplete([this] { calls.push_back("sequence"); });
    RunTo(0.5f);
    EXPECT_FLOAT_EQ(transform->localScale().x, 2.0f);
    // Scale went from 1 to 3 and stands at 2 when its object goes. That part ends, yet the joined
    // x tween still reaches 1 and the sequence still completes.
    Object::DestroyImmediate(Ref<Object>(object));
    RunTo(1.0f);
    EXPECT_EQ(x, 1.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"x", "sequence"}));
}

TEST_F(SequenceTimeline, BadBuildingIsRefusedWithAnError) {
    tween::TweenPtr placed = Linear(x, 1.0f, 1.0f, "x");
    auto sequence = tween::Sequence::Create();
    sequence->Append(placed);
    auto other = tween::Sequence::Create();
    // Both parts are refused, the first because it already belongs to a sequence and the second
    // because it is null. Append still returns the sequence, so the chain goes on.
    other->Append(placed)->Append(nullptr);
    tween::TweenPtr dead = Linear(y, 1.0f, 1.0f, "y");
    dead->Kill();
    other->Append(dead);
    EXPECT_EQ(other->Duration(), 0.0f);
    // Running the sequence closes it for building: the Append that follows is refused and the
    // duration stays 1.
    RunTo(0.25f);
    sequence->Append(Linear(z, 1.0f, 1.0f, "z"));
    EXPECT_FLOAT_EQ(sequence->Duration(), 1.0f);
    // One error for each refusal: the part already placed, the null, the dead tween, and the part
    // added after the start.
    EXPECT_EQ(world.Logs().CountContaining(LogLevel::Error, "Sequence"), 4u);
    placed->Kill();
    EXPECT_TRUE(placed->IsActive()) << "a placed tween is driven by its sequence";
    EXPECT_TRUE(world.Logs().Contains(LogLevel::Warning, "inside a sequence"));
}

} // namespace
