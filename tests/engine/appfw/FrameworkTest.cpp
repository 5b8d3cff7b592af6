/*
 * Checks how the framework registers, orders, starts, updates and shuts down components, and how
 * the base component ties game speed to the engine's time scale. Recording components append each
 * hook call to a journal reached through a global pointer, which the registry fixture sets and
 * clears. World steps drive Start and Update, while Shutdown is called directly. The later tests
 * compare the built-in components with their expected slots and run pause and speed actions on a
 * standalone base component.
 */
#include "engine/appfw/Framework.h"
#include "engine/appfw/FrameworkComponents.h"
#include "engine/base/Time.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/testing/World.h"

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

namespace {

using namespace engine::appfw;

// Global because the recorder subclasses are built without arguments. The hooks dereference it
// unchecked, so no recorder may run a hook outside the lifetime of the FrameworkRegistry fixture.
std::vector<std::string>* g_journal = nullptr;

// Writes "<name>.<hook>" for each hook call, so one list shows both the order of components and
// the order of phases.
class Recorder : public FrameworkComponent {
public:
    Recorder(std::string name, int priority) : m_Name(std::move(name)), m_Priority(priority) {}
    int Priority() const override { return m_Priority; }
    void Start() override { g_journal->push_back(m_Name + ".Start"); }
    void Update(float, float) override { g_journal->push_back(m_Name + ".Update"); }
    void Shutdown() override { g_journal->push_back(m_Name + ".Shutdown"); }

private:
    std::string m_Name;
    int m_Priority;
};
// High, Low and Plain are separate types because the registry refuses a second component of the
// same type. Their priorities 10, -5 and 0 give the order High, Plain, Low.
class High : public Recorder {
public:
    High() : Recorder("High", 10) {}
};
class Low : public Recorder {
public:
    Low() : Recorder("Low", -5) {}
};
class Plain : public Recorder {
public:
    Plain() : Recorder("Plain", 0) {}
};

// Throws from the hook named by `hook`: a std::exception, or an int where `nonStd` is set.
class Throwing : public FrameworkComponent {
public:
    Throwing(std::string hook, bool nonStd) : m_Hook(std::move(hook)), m_NonStd(nonStd) {}
    void Start() override { Fail("Start"); }
    void Update(float, float) override { Fail("Update"); }
    void Shutdown() override { Fail("Shutdown"); }

private:
    // Called from each hook but throws only in the chosen one; the other hooks do nothing and
    // leave no journal entry.
    void Fail(const std::string& hook) const {
        if (hook != m_Hook)
            return;
        // An int is not a std::exception, so only a catch-all handler can stop it. That is the
        // path which logs "unknown exception".
        if (m_NonStd)
            throw 42;
        throw std::runtime_error("broken " + hook);
    }

    std::string m_Hook;
    bool m_NonStd;
};

// Reports a different priority once it is registered.
class Fickle : public Recorder {
public:
    Fickle() : Recorder("Fickle", 5) {}
    // Answers 5 on the first call and 100 from then on. A registry that asked again later would
    // move this component ahead of High.
    int Priority() const override { return m_Calls++ == 0 ? 5 : 100; }

private:
    // Mutable because Priority() is const but has to count its calls.
    mutable int m_Calls = 0;
};

// No component of exactly this type is registered, so looking it up can only succeed through the
// derived GameHotfix.
class HotfixBase : public FrameworkComponent {};
class GameHotfix : public HotfixBase {};

// The destructor body runs before the members are destroyed, so Reset empties the registry while
// journal and world still exist. The pointer is cleared only after that, in case a component
// writes during the reset.
class FrameworkRegistry : public ::testing::Test {
protected:
    FrameworkRegistry() { g_journal = &journal; }
    ~FrameworkRegistry() override {
        Framework::Reset();
        g_journal = nullptr;
    }

    std::vector<std::string> journal;
    engine::testing::World world;
};

TEST_F(FrameworkRegistry, LooksComponentsUpByExactTypeThenByBase) {
    auto hotfix = std::make_shared<GameHotfix>();
    Framework::Register(hotfix);
    EXPECT_EQ(Framework::Get<GameHotfix>(), hotfix);
    EXPECT_EQ(Framework::Get<HotfixBase>(), hotfix);
    EXPECT_EQ(Framework::Get<Plain>(), nullptr);
}

TEST_F(FrameworkRegistry, RefusesASecondComponentOfTheSameTypeWithAnError) {
    auto first = std::make_shared<Plain>();
    Framework::Register(first);
    // The refusal is logged, not thrown, and the component registered first stays in place.
    Framework::Register(std::make_shared<Plain>());
    EXPECT_EQ(Framework::Count(), 1u);
    EXPECT_EQ(Framework::Get<Plain>(), first);
    EXPECT_TRUE(world.Logs().Contains(engine::LogLevel::Error, "already registered"));
}

// Registered as Plain, Low, High but run by descending priority. All components start before the
// first Update, and the second frame starts nothing again: three Start entries plus two frames of
// three updates make nine.
TEST_F(FrameworkRegistry, StartsOnceThenUpdatesByPriorityEachFrame) {
    Framework::Register(std::make_shared<Plain>());
    Framework::Register(std::make_shared<Low>());
    Framework::Register(std::make_shared<High>());
    world.Step();
    world.Step();
    const std::vector<std::string> expected = {
        "High.Start", "Plain.Start", "Low.Start",    "High.Update", "Plain.Update",
        "Low.Update", "High.Update", "Plain.Update", "Low.Update",
    };
    EXPECT_EQ(journal, expected);
}

TEST_F(FrameworkRegistry, UpdateOrderIsFixedOnRegistrationByPriority) {
    auto plain = std::make_shared<Plain>();
    auto low = std::make_shared<Low>();
    auto fickle = std::make_shared<Fickle>();
    auto high = std::make_shared<High>();
    Framework::Register(plain);
    Framework::Register(low);
    Framework::Register(fickle);
    Framework::Register(high);
    // Sorted by the priority read at registration: High 10, Fickle 5, Plain 0, Low -5.
    const std::vector<std::shared_ptr<FrameworkComponent>> expected = {high, fickle, plain, low};
    EXPECT_EQ(Framework::UpdateOrder(), expected);
    world.Step();
    // The priority read at registration keeps its place, whatever it reports later.
    EXPECT_EQ(Framework::UpdateOrder(), expected);
    // Entries 0 to 3 are the four Start calls, so the updates begin at index 4.
    EXPECT_EQ(journal[4], "High.Update");
    EXPECT_EQ(journal[5], "Fickle.Update");
}

struct ThrowCase {
    const char* name;
    const char* hook;
    bool nonStd;
    // The part of the log message that follows the hook name: the exception's text, or a fixed
    // text for a throw that is not a std::exception.
    const char* logged;
};

class FrameworkThrowingHook : public FrameworkRegistry, public ::testing::WithParamInterface<ThrowCase> {};

// The throwing component writes nothing to the journal, so the same expected list fits all rows.
// It shows that High and Low run their hooks as if nothing had happened, whichever hook fails.
TEST_P(FrameworkThrowingHook, IsLoggedAndTheOtherComponentsStillRun) {
    const ThrowCase& c = GetParam();
    Framework::Register(std::make_shared<High>());
    Framework::Register(std::make_shared<Throwing>(c.hook, c.nonStd));
    Framework::Register(std::make_shared<Low>());
    world.Step();
    // A second frame shows that a failure in the first does not stop later updates of the others.
    world.Step();
    Framework::Shutdown(ShutdownType::None);
    const std::vector<std::string> expected = {"High.Start",  "Low.Start",  "High.Update",  "Low.Update",
                                               "High.Update", "Low.Update", "Low.Shutdown", "High.Shutdown"};
    EXPECT_EQ(journal, expected);
    // The row StdStart, for example, looks for "failed in Start: broken Start", and NonStdStart
    // for "failed in Start: unknown exception".
    EXPECT_TRUE(world.Logs().Contains(engine::LogLevel::Error, std::string("failed in ") + c.hook + ": " + c.logged));
}

INSTANTIATE_TEST_SUITE_P(Hooks, FrameworkThrowingHook,
                         ::testing::Values(ThrowCase{"StdStart", "Start", false, "broken Start"},
                                           ThrowCase{"StdUpdate", "Update", false, "broken Update"},
                                           ThrowCase{"StdShutdown", "Shutdown", false, "broken Shutdown"},
                                           ThrowCase{"NonStdStart", "Start", true, "unknown exception"},
                                           ThrowCase{"NonStdUpdate", "Update", true, "unknown exception"},
                                           ThrowCase{"NonStdShutdown", "Shutdown", true, "unknown exception"}),
                         [](const ::testing::TestParamInfo<ThrowCase>& info) { return std::string(info.param.name); });

// Teardown runs in the reverse of the update order. No frame has run before it, so components that
// never started are shut down too.
TEST_F(FrameworkRegistry, ShutdownRunsLowestPriorityFirstAndEmptiesTheRegistry) {
    Framework::Register(std::make_shared<High>());
    Framework::Register(std::make_shared<Low>());
    Framework::Register(std::make_shared<Plain>());
    Framework::Shutdown(ShutdownType::Quit);
    EXPECT_EQ(journal, (std::vector<std::string>{"Low.Shutdown", "Plain.Shutdown", "High.Shutdown"}));
    EXPECT_EQ(Framework::Count(), 0u);
    EXPECT_TRUE(Framework::IsShutdown());
    EXPECT_EQ(Framework::LastShutdownType(), ShutdownType::Quit);
    world.Step();
    // Still the three Shutdown entries: a frame after the shutdown reaches no component.
    EXPECT_EQ(journal.size(), 3u);
}

TEST_F(FrameworkRegistry, ComponentsRegisteredAfterTheLoopWasResetAreStillUpdated) {
    // Clears the loop before anything is registered. Registering a component afterwards must be
    // enough to have the framework driven by the loop again.
    engine::FrameLoop::Reset();
    Framework::Register(std::make_shared<Plain>());
    world.Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"Plain.Start", "Plain.Update"}));
}

TEST(ShutdownTypeText, NamesEveryType) {
    EXPECT_STREQ(ToString(ShutdownType::None), "None");
    EXPECT_STREQ(ToString(ShutdownType::Restart), "Restart");
    EXPECT_STREQ(ToString(ShutdownType::Quit), "Quit");
    // The numeric values are checked as well as the names, so reordering the enum breaks this
    // test.
    EXPECT_EQ(static_cast<int>(ShutdownType::Restart), 1);
    EXPECT_EQ(static_cast<int>(ShutdownType::Quit), 2);
}

TEST(FrameworkComponents, AreCreatedInSlotOrder) {
    engine::testing::World world({.CreateComponents = true});
    // The position in this list is the slot. A new component has to be added here at the place
    // where it is created, and the count of 19 in the next test changes with it.
    const std::vector<const std::type_info*> expected = {
        &typeid(BaseComponent),     &typeid(DataNodeComponent),   &typeid(DataTableComponent),
        &typeid(DebuggerComponent), &typeid(DownloadComponent),   &typeid(EntityComponent),
        &typeid(EventComponent),    &typeid(FsmComponent),        &typeid(LocalizationComponent),
        &typeid(NetworkComponent),  &typeid(ObjectPoolComponent), &typeid(ProcedureComponent),
        &typeid(ResourceComponent), &typeid(SceneComponent),      &typeid(SettingComponent),
        &typeid(SoundComponent),    &typeid(UIComponent),         &typeid(WebRequestComponent),
        &typeid(ConfigComponent),
    };
    const auto& components = Framework::Components();
    // An ASSERT, because the loop below indexes the components by the size of the expected list.
    ASSERT_EQ(components.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // typeid on a dereferenced polymorphic object gives its dynamic type, so the comparison
        // sees the concrete component and not the base class.
        EXPECT_EQ(typeid(*components[i]), *expected[i]) << "slot " << i;
    }
}

TEST(FrameworkComponents, KeepAComponentRegisteredBeforehand) {
    engine::testing::World world;
    auto events = std::make_shared<EventComponent>();
    Framework::Register(events);
    // Creating the set must skip a type that is already present. Trying to register a second event
    // component would log an error, which the last check rules out; the total stays at 19 because
    // the earlier one fills its slot.
    CreateFrameworkComponents();
    EXPECT_EQ(Framework::Get<EventComponent>(), events);
    EXPECT_EQ(Framework::Count(), 19u);
    EXPECT_EQ(world.Logs().Count(engine::LogLevel::Error), 0u);
}

// Game speed and pause: each row starts from a fresh base component at speed 1.
struct SpeedCase {
    const char* name;
    // Runs on the base component before the checks and may call several of its methods in
    // sequence.
    std::function<void(BaseComponent&)> actions;
    float speed;
    bool paused;
};

class BaseComponentSpeed : public ::testing::TestWithParam<SpeedCase> {
protected:
    engine::testing::World world;
};

// Compares the component's own speed and the engine's global time scale with the same number, so a
// change that updates only one of them fails.
TEST_P(BaseComponentSpeed, KeepsGameSpeedAndTimeScaleTogether) {
    BaseComponent base;
    GetParam().actions(base);
    EXPECT_FLOAT_EQ(base.GameSpeed(), GetParam().speed);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), GetParam().speed);
    EXPECT_EQ(base.IsGamePaused(), GetParam().paused);
}

// Paused goes together with a speed of 0 here: setting -3 is clamped to 0 and reports a paused
// game although PauseGame was never called.
INSTANTIATE_TEST_SUITE_P(Cases, BaseComponentSpeed,
                         ::testing::Values(SpeedCase{"PauseStopsGameTime", [](BaseComponent& b) { b.PauseGame(); },
                                                     0.0f, true},
                                           SpeedCase{"ResumeRestoresTheSpeedBeforePause",
                                                     [](BaseComponent& b) {
                                                         b.SetGameSpeed(2.0f);
                                                         b.PauseGame();
                                                         // The speed before the pause was 2, so resuming
                                                         // gives 2 and not the normal speed of 1.
                                                         b.ResumeGame();
                                                     },
                                                     2.0f, false},
                                           SpeedCase{"PausingTwiceKeepsTheFirstSpeed",
                                                     [](BaseComponent& b) {
                                                         b.SetGameSpeed(1.5f);
                                                         b.PauseGame();
                                                         // The speed is already 0 at this point. Saving it
                                                         // again would overwrite the remembered 1.5, and
                                                         // resuming would leave the game at 0.
                                                         b.PauseGame();
                                                         b.ResumeGame();
                                                     },
                                                     1.5f, false},
                                           SpeedCase{"ResumeWithoutPauseChangesNothing",
                                                     [](BaseComponent& b) {
                                                         b.SetGameSpeed(0.5f);
                                                         // Nothing was paused, so there is no saved speed to
                                                         // restore and 0.5 must stay.
                                                         b.ResumeGame();
                                                     },
                                                     0.5f, false},
                                           SpeedCase{"NegativeSpeedIsTakenAsZero",
                                                     [](BaseComponent& b) { b.SetGameSpeed(-3.0f); }, 0.0f, true},
                                           SpeedCase{"ResetNormalGameSpeedEndsAPause",
                                                     [](BaseComponent& b) {
                                                         b.PauseGame();
                                                         // Leaves the pause without ResumeGame, by setting
                                                         // the speed to 1.
                                                         b.ResetNormalGameSpeed();
                                                     },
                                                     1.0f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BaseComponentShutdown, AsksTheFrameworkToShutDownWithTheType) {
    engine::testing::World world({.CreateComponents = true});
    // Goes through the component, not the framework; the empty registry and the recorded type show
    // that the call and its argument were passed on.
    Framework::Get<BaseComponent>()->Shutdown(ShutdownType::Restart);
    EXPECT_EQ(Framework::Count(), 0u);
    EXPECT_EQ(Framework::LastShutdownType(), ShutdownType::Restart);
}

} // namespace
