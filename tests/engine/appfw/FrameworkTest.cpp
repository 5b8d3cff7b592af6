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

std::vector<std::string>* g_journal = nullptr;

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

class Throwing : public FrameworkComponent {
public:
    void Update(float, float) override { throw std::runtime_error("broken update"); }
};

class HotfixBase : public FrameworkComponent {};
class GameHotfix : public HotfixBase {};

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
    Framework::Register(std::make_shared<Plain>());
    EXPECT_EQ(Framework::Count(), 1u);
    EXPECT_EQ(Framework::Get<Plain>(), first);
    EXPECT_TRUE(world.Logs().Contains(engine::LogLevel::Error, "already registered"));
}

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

TEST_F(FrameworkRegistry, AThrowingComponentDoesNotStopTheOthers) {
    Framework::Register(std::make_shared<Throwing>());
    Framework::Register(std::make_shared<Plain>());
    world.Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"Plain.Start", "Plain.Update"}));
    EXPECT_TRUE(world.Logs().Contains(engine::LogLevel::Error, "broken update"));
}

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
    EXPECT_EQ(journal.size(), 3u);
}

TEST_F(FrameworkRegistry, ComponentsRegisteredAfterTheLoopWasResetAreStillUpdated) {
    engine::FrameLoop::Reset();
    Framework::Register(std::make_shared<Plain>());
    world.Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"Plain.Start", "Plain.Update"}));
}

TEST(ShutdownTypeText, NamesEveryType) {
    EXPECT_STREQ(ToString(ShutdownType::None), "None");
    EXPECT_STREQ(ToString(ShutdownType::Restart), "Restart");
    EXPECT_STREQ(ToString(ShutdownType::Quit), "Quit");
    EXPECT_EQ(static_cast<int>(ShutdownType::Restart), 1);
    EXPECT_EQ(static_cast<int>(ShutdownType::Quit), 2);
}

TEST(FrameworkComponents, AreCreatedInSlotOrder) {
    engine::testing::World world({.CreateComponents = true});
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
    ASSERT_EQ(components.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(typeid(*components[i]), *expected[i]) << "slot " << i;
    }
}

TEST(FrameworkComponents, KeepAComponentRegisteredBeforehand) {
    engine::testing::World world;
    auto events = std::make_shared<EventComponent>();
    Framework::Register(events);
    CreateFrameworkComponents();
    EXPECT_EQ(Framework::Get<EventComponent>(), events);
    EXPECT_EQ(Framework::Count(), 19u);
    EXPECT_EQ(world.Logs().Count(engine::LogLevel::Error), 0u);
}

// Game speed and pause: each row starts from a fresh base component at speed 1.
struct SpeedCase {
    const char* name;
    std::function<void(BaseComponent&)> actions;
    float speed;
    bool paused;
};

class BaseComponentSpeed : public ::testing::TestWithParam<SpeedCase> {
protected:
    engine::testing::World world;
};

TEST_P(BaseComponentSpeed, KeepsGameSpeedAndTimeScaleTogether) {
    BaseComponent base;
    GetParam().actions(base);
    EXPECT_FLOAT_EQ(base.GameSpeed(), GetParam().speed);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), GetParam().speed);
    EXPECT_EQ(base.IsGamePaused(), GetParam().paused);
}

INSTANTIATE_TEST_SUITE_P(Cases, BaseComponentSpeed,
                         ::testing::Values(SpeedCase{"PauseStopsGameTime", [](BaseComponent& b) { b.PauseGame(); },
                                                     0.0f, true},
                                           SpeedCase{"ResumeRestoresTheSpeedBeforePause",
                                                     [](BaseComponent& b) {
                                                         b.SetGameSpeed(2.0f);
                                                         b.PauseGame();
                                                         b.ResumeGame();
                                                     },
                                                     2.0f, false},
                                           SpeedCase{"PausingTwiceKeepsTheFirstSpeed",
                                                     [](BaseComponent& b) {
                                                         b.SetGameSpeed(1.5f);
                                                         b.PauseGame();
                                                         b.PauseGame();
                                                         b.ResumeGame();
                                                     },
                                                     1.5f, false},
                                           SpeedCase{"ResumeWithoutPauseChangesNothing",
                                                     [](BaseComponent& b) {
                                                         b.SetGameSpeed(0.5f);
                                                         b.ResumeGame();
                                                     },
                                                     0.5f, false},
                                           SpeedCase{"NegativeSpeedIsTakenAsZero",
                                                     [](BaseComponent& b) { b.SetGameSpeed(-3.0f); }, 0.0f, true},
                                           SpeedCase{"ResetNormalGameSpeedEndsAPause",
                                                     [](BaseComponent& b) {
                                                         b.PauseGame();
                                                         b.ResetNormalGameSpeed();
                                                     },
                                                     1.0f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BaseComponentShutdown, AsksTheFrameworkToShutDownWithTheType) {
    engine::testing::World world({.CreateComponents = true});
    Framework::Get<BaseComponent>()->Shutdown(ShutdownType::Restart);
    EXPECT_EQ(Framework::Count(), 0u);
    EXPECT_EQ(Framework::LastShutdownType(), ShutdownType::Restart);
}

} // namespace
