/*
 * Drives a SkeletonAnimation view on a fake clock to check when its clips complete, end early or
 * are refused, then checks how skeleton JSON is parsed and loaded. The fixture builds one view,
 * steps it once so that it has started, and gathers the names of completed clips through a handler
 * on the animation state. A test sets clips, advances time in eighths of a second, and compares
 * those names, the track entries and the captured log. Clips have to be set before the steps meant
 * to play them, because world.Step is what moves them on. The parsing tests need just a World,
 * which collects the error messages.
 */
#include "engine/anim/SkeletonAnimation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/testing/World.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

using namespace engine;

namespace {

// The lengths are whole numbers of 0.125 s steps: "Idle" takes two, "Show" four and "Flash" none.
// A test can therefore name the exact step at which a clip completes, with no rounding to allow
// for.
constexpr const char* EggSkeleton = R"({
  "skins": ["A", "B"],
  "animations": [
    {"name": "Idle", "duration": 0.25},
    {"name": "Show", "duration": 0.5},
    {"name": "Flash", "duration": 0}
  ]
})";

// An egg view stepped in eighths of a second (exact in binary) on the test world's fake clock.
class SkeletonAnimationTest : public ::testing::Test {
protected:
    static constexpr float Eighth = 0.125f;

    // The scene is emptied before the view is created, so objects left by an earlier test can not
    // take part. The skeleton is set before the first step, and the tests set their clips after
    // it, so their timing starts from a view that is already running.
    SkeletonAnimationTest() {
        Scene::Reset();
        view = GameObject::Create("Egg")->AddComponent<SkeletonAnimation>();
        view->SetSkeletonData(SkeletonData::Parse(EggSkeleton, "Egg.skeleton.json"));
        // This handler sits on the state, not on one entry, so it records completions from
        // whichever track they come, in the order they are raised.
        view->AnimationState()->Complete.Add(
            [this](const std::shared_ptr<TrackEntry>& entry) { completions.push_back(entry->animationName()); });
        world.Step(Eighth); // starts the view
    }
    // A destructor body runs before the members are destroyed, so the scene is emptied while the
    // world, the view reference and the list used by the handler still exist.
    ~SkeletonAnimationTest() override { Scene::Reset(); }

    void Steps(int count) {
        for (int i = 0; i < count; ++i)
            world.Step(Eighth);
    }

    // Declared first, so it is constructed before the other members and destroyed after them; the
    // constructor body can rely on it.
    engine::testing::World world;
    Ref<SkeletonAnimation> view;
    std::vector<std::string> completions;
};

// The entry is taken by value so that the coroutine keeps it alive while suspended. The result is
// a reference, so the caller's optional must outlive the wait. An empty optional means still
// waiting, true means completed, and false means ended early.
Task<void> AwaitCompletion(std::shared_ptr<TrackEntry> entry, std::optional<bool>& result) {
    result = co_await entry->WhenComplete();
}

TEST_F(SkeletonAnimationTest, AClipPlayedOnceCompletesOnceAfterItsLength) {
    const auto entry = view->SetAnimation(0, "Show", false);
    ASSERT_TRUE(entry);
    std::vector<std::string> order;
    entry->Complete.Add([&order](const std::shared_ptr<TrackEntry>&) { order.push_back("entry"); });
    view->AnimationState()->Complete.Add([&order](const std::shared_ptr<TrackEntry>&) { order.push_back("state"); });
    std::optional<bool> awaited;
    Task<void> waiting = AwaitCompletion(entry, awaited);

    // Three steps reach 0.375 s, short of the 0.5 s clip; the fourth lands exactly on its end and
    // raises the completion.
    Steps(3);
    EXPECT_TRUE(completions.empty());
    EXPECT_FALSE(awaited.has_value());
    Steps(1);
    EXPECT_EQ(completions, std::vector<std::string>{"Show"});
    // The entry's own handlers run before those of the state, although both belong to the same
    // completion.
    EXPECT_EQ(order, (std::vector<std::string>{"entry", "state"}));
    EXPECT_EQ(awaited, std::optional<bool>(true));
    EXPECT_TRUE(waiting.IsCompletedSuccessfully());

    // Another full second passes. The clip does not complete again, its animation time holds at
    // 0.5, and the finished entry stays current on the track until something replaces it.
    Steps(8);
    EXPECT_EQ(completions.size(), 1u);
    EXPECT_FLOAT_EQ(entry->animationTime(), 0.5f);
    EXPECT_EQ(view->AnimationState()->GetCurrent(0), entry);
}

// One stepping pattern for the 0.25 s "Idle" loop. The expected completions are the whole passes
// that fit into step * steps; the name becomes the test's suffix.
struct LoopCase {
    const char* name;
    float step;
    int steps;
    int completions;
};

class SkeletonLoopTest : public SkeletonAnimationTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(SkeletonLoopTest, ALoopingClipCompletesAtTheEndOfEveryPass) {
    const auto entry = view->SetAnimation(0, "Idle", true);
    // Steps the world directly instead of through Steps, because the step length differs between
    // the cases.
    for (int i = 0; i < GetParam().steps; ++i)
        world.Step(GetParam().step);
    EXPECT_EQ(entry->completedCount(), GetParam().completions);
    EXPECT_EQ(completions.size(), static_cast<std::size_t>(GetParam().completions));
}

INSTANTIATE_TEST_SUITE_P(Steps, SkeletonLoopTest,
                         ::testing::Values(LoopCase{"JustShortOfAPass", 0.125f, 1, 0},
                                           LoopCase{"OnePass", 0.125f, 2, 1},
                                           LoopCase{"FourPassesInASecond", 0.125f, 8, 4},
                                           LoopCase{"TwoPassesInOneLongFrame", 0.625f, 1, 2}),
                         engine::testing::NameField());

TEST_F(SkeletonAnimationTest, AClipReplacedBeforeItsEndEndsWithoutCompleting) {
    const auto show = view->SetAnimation(0, "Show", false);
    int ends = 0;
    show->End.Add([&ends](const std::shared_ptr<TrackEntry>&) { ++ends; });
    Steps(1);
    // Replacing the clip ends the old entry inside this call: the End count and isEnded are
    // checked before another step. Asking WhenComplete afterwards gives an already finished answer
    // of false.
    const auto idle = view->SetAnimation(0, "Idle", true);

    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(show->isEnded());
    EXPECT_FALSE(show->WhenComplete().Result());
    // Four steps give "Idle" 0.5 s, which is two passes. "Show" had played just 0.125 s, so its
    // name must not appear.
    Steps(4);
    EXPECT_EQ(completions, (std::vector<std::string>{"Idle", "Idle"}));
    EXPECT_EQ(view->AnimationState()->GetCurrent(0), idle);
}

TEST_F(SkeletonAnimationTest, AHandlerMayStartTheNextClipWhichBeginsAtTheNextUpdate) {
    // The pet's play loop: "Show" once, then "Idle" looping.
    const auto show = view->SetAnimation(0, "Show", false);
    // The handler changes the track while the state is still updating it. The new clip must not be
    // advanced by that same update, hence the track time of 0 after the fourth step.
    show->Complete.Add([this](const std::shared_ptr<TrackEntry>&) { view->SetAnimation(0, "Idle", true); });
    Steps(4);
    const auto idle = view->AnimationState()->GetCurrent(0);
    ASSERT_EQ(idle->animationName(), "Idle");
    EXPECT_FLOAT_EQ(idle->trackTime(), 0.0f);
    // Two further steps are 0.25 s, one complete pass of "Idle" counted from zero.
    Steps(2);
    EXPECT_EQ(completions, (std::vector<std::string>{"Show", "Idle"}));
}

TEST_F(SkeletonAnimationTest, AnUnknownClipIsLoggedAndTheTrackPlaysOn) {
    const auto idle = view->SetAnimation(0, "Idle", true);
    // A refused clip gives null and leaves the track untouched, so a caller has to check the
    // result before using the entry. A negative track index is refused in the same way below.
    EXPECT_EQ(view->SetAnimation(0, "Dance", false), nullptr);
    EXPECT_EQ(world.Logs().CountContaining("no animation 'Dance'"), 1u);
    EXPECT_EQ(view->AnimationState()->GetCurrent(0), idle);
    EXPECT_EQ(view->SetAnimation(-1, "Idle", false), nullptr);
    Steps(2);
    EXPECT_EQ(completions, std::vector<std::string>{"Idle"});
}

TEST_F(SkeletonAnimationTest, TracksPlayTheirClipsSideBySide) {
    view->SetAnimation(0, "Idle", true);
    view->SetAnimation(2, "Show", false);
    // Track 1 lies between two used tracks but was given no clip, so it answers null.
    EXPECT_EQ(view->AnimationState()->GetCurrent(1), nullptr);
    Steps(4);
    // "Idle" completes at 0.25 s. At 0.5 s both clips complete in the same update, and track 0
    // reports before track 2.
    EXPECT_EQ(completions, (std::vector<std::string>{"Idle", "Idle", "Show"}));
    // With track 0 cleared the loop stops, and "Show" has already finished, so the count stays at
    // 3 for the next half second.
    view->AnimationState()->ClearTrack(0);
    Steps(4);
    EXPECT_EQ(completions.size(), 3u);
}

TEST_F(SkeletonAnimationTest, TimeScaleZeroFreezesAClipSetToItsEnd) {
    // The star of the results screen: shown at its last frame, without playing.
    const auto entry = view->SetAnimation(0, "Show", false);
    // With a time scale of 0 the steps add nothing to the track time, so the end position set next
    // stays at 0.5. The completion is still reported, and just once over the four steps.
    view->SetTimeScale(0.0f);
    entry->SetTrackTime(entry->animationEnd());
    Steps(4);
    EXPECT_FLOAT_EQ(entry->trackTime(), 0.5f);
    EXPECT_EQ(completions, std::vector<std::string>{"Show"});
}

TEST_F(SkeletonAnimationTest, AZeroLengthClipCompletesAtTheFirstUpdate) {
    view->SetAnimation(0, "Flash", false);
    // The second step shows that a clip without length does not complete again on later updates.
    Steps(2);
    EXPECT_EQ(completions, std::vector<std::string>{"Flash"});
}

TEST_F(SkeletonAnimationTest, AFailingHandlerIsLoggedAndTheOthersStillRun) {
    const auto entry = view->SetAnimation(0, "Show", false);
    // Entry handlers run before state handlers, so this throws ahead of the fixture's recorder.
    // That "Show" is still recorded proves the exception was contained and the remaining handlers
    // were called.
    entry->Complete.Add([](const std::shared_ptr<TrackEntry>&) { throw std::runtime_error("broken callback"); });
    Steps(4);
    EXPECT_EQ(completions, std::vector<std::string>{"Show"});
    EXPECT_EQ(world.Logs().CountContaining("broken callback"), 1u);
}

TEST_F(SkeletonAnimationTest, DestroyingTheViewEndsWhatItPlayed) {
    const auto entry = view->SetAnimation(0, "Show", false);
    std::optional<bool> awaited;
    Task<void> waiting = AwaitCompletion(entry, awaited);
    Object::DestroyImmediate(view->gameObject());
    // No step is needed: destroying the object resumes the waiting coroutine at once with false,
    // so an awaiting caller is not left suspended.
    EXPECT_EQ(awaited, std::optional<bool>(false));
    EXPECT_TRUE(entry->isEnded());
}

TEST_F(SkeletonAnimationTest, SkinsAreTheSkeletonsOwnAndDefault) {
    EXPECT_EQ(view->skinName(), "default");
    EXPECT_TRUE(view->SetSkin("B"));
    EXPECT_FALSE(view->SetSkin("Z"));
    EXPECT_EQ(view->skinName(), "B");
    // "default" is put in front of the skins listed in the JSON. The failed SetSkin("Z") above
    // left "B" selected.
    EXPECT_EQ(view->skeletonData()->skins(), (std::vector<std::string>{"default", "A", "B"}));

    // The new skeleton also has a skin "B", yet the selection goes back to "default" instead of
    // being carried over by name.
    view->SetSkeletonData(SkeletonData::Parse(EggSkeleton, "Other"));
    EXPECT_EQ(view->skinName(), "default");
}

TEST_F(SkeletonAnimationTest, ReplacingTheSkeletonEndsWhatPlayed) {
    const auto entry = view->SetAnimation(0, "Idle", true);
    // Null is accepted as having no skeleton: the playing entry ends and the view becomes invalid.
    // A later SetAnimation gives null, and the two calls together log one error.
    view->SetSkeletonData(nullptr);
    EXPECT_TRUE(entry->isEnded());
    EXPECT_FALSE(view->valid());
    EXPECT_EQ(view->SetAnimation(0, "Idle", true), nullptr);
    EXPECT_EQ(world.Logs().Count(LogLevel::Error), 1u);
}

// Skeleton files

struct BadSkeletonCase {
    // Used as the test's suffix. The reason below is a fragment that the logged message must
    // contain, not its full text.
    const char* name;
    const char* json;
    const char* reason;
};

class BadSkeletonTest : public ::testing::TestWithParam<BadSkeletonCase> {
protected:
    engine::testing::World world;
};

// Bad input neither throws nor gives null. The caller gets a usable skeleton with no clips and the
// "default" skin, plus one error naming the source and the reason.
TEST_P(BadSkeletonTest, IsLoggedAndGivesASkeletonWithoutClips) {
    const auto skeleton = SkeletonData::Parse(GetParam().json, "Bad.skeleton.json");
    EXPECT_TRUE(skeleton->animations().empty());
    EXPECT_EQ(skeleton->skins(), std::vector<std::string>{"default"});
    // An ASSERT, because the next line takes a reference to the first message.
    ASSERT_EQ(world.Logs().Count(LogLevel::Error), 1u);
    const std::string& text = world.Logs().Messages()[0].Text;
    EXPECT_NE(text.find("Bad.skeleton.json"), std::string::npos);
    EXPECT_NE(text.find(GetParam().reason), std::string::npos) << text;
}

// One bad element discards the whole clip list: in "ClipTwice" the first "Idle" is well formed but
// is dropped too. 1e39 is a valid double but lies above the largest float, about 3.4e38.
INSTANTIATE_TEST_SUITE_P(
    Files, BadSkeletonTest,
    ::testing::Values(
        BadSkeletonCase{"NotJson", "{\"animations\": [", "can not be read"},
        BadSkeletonCase{"AnimationsNotAnArray", R"({"animations": {"Idle": 1}})", "'animations' must be an array"},
        BadSkeletonCase{"NoName", R"({"animations": [{"duration": 1}]})", "animations[0]: 'name' is missing"},
        BadSkeletonCase{"DurationText", R"({"animations": [{"name": "Idle", "duration": "1"}]})", "'duration'"},
        BadSkeletonCase{"NegativeDuration", R"({"animations": [{"name": "Idle", "duration": -2}]})", "0 or more"},
        BadSkeletonCase{"DurationPastTheFloatRange", R"({"animations": [{"name": "Idle", "duration": 1e39}]})",
                        "within the float range"},
        BadSkeletonCase{"ClipTwice", R"({"animations": [{"name": "Idle"}, {"name": "Idle"}]})", "named twice"},
        BadSkeletonCase{"SkinNotText", R"({"skins": [1]})", "skins[0] must be a text"}),
    engine::testing::NameField());

TEST(SkeletonFile, AFileIsReadAndAMissingOneIsLogged) {
    engine::testing::World world;
    const auto path = world.DataPath() / "Egg.skeleton.json";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is loaded.
    std::ofstream(path) << EggSkeleton;
    const auto skeleton = SkeletonData::Load(path);
    ASSERT_NE(skeleton->FindAnimation("Show"), nullptr);
    EXPECT_FLOAT_EQ(skeleton->FindAnimation("Show")->duration, 0.5f);
    // Clip names are matched with regard to case.
    EXPECT_EQ(skeleton->FindAnimation("show"), nullptr);
    EXPECT_EQ(world.Logs().Count(LogLevel::Error), 0u);

    // A missing file gives an empty skeleton instead of null, so the result can be used directly.
    EXPECT_TRUE(SkeletonData::Load(world.DataPath() / "none.json")->animations().empty());
    EXPECT_EQ(world.Logs().CountContaining("can not be opened"), 1u);
}

} // namespace
