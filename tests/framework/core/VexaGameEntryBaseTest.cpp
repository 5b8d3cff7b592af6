/*
 * Covers the life of the game entry, which publishes framework components and game services
 * through static slots. Starting it fills the slots in a fixed order and installs the log hook
 * last, while Init() empties part of them. Destroying it shuts the framework down and refuses new
 * repeating timers. The remaining tests follow language switching, atlas requests through the UI
 * hooks, and the cache cleaning tied to the type of shutdown.
 */
#include "framework/core/VexaGameEntryBase.h"

#include "TestGameEntry.h"
#include "engine/appfw/Framework.h"
#include "engine/appfw/Language.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/runtime/Timers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::LogLevel;
using namespace engine::appfw;

using VexaGameEntryBaseTest = FrameworkWorldTest;

TEST_F(VexaGameEntryBaseTest, TheEntryBindsTheFrameworkSlotsInOrderThenItsOwnThenTheLogHook) {
    auto hotfix = std::make_shared<TestHotfixRuntime>();
    // Registered before the entry starts, so that the start can find it and put it into its slot.
    Framework::Register(hotfix);
    StartEntry();

    // The full sequence is compared, so a slot that is added, dropped or moved fails here.
    // "Platform" stands before "LogHook" because errors passed to the hook end up as platform
    // reports.
    const std::vector<std::string> expected = {
        "Base",    "DataNode",   "DataTable", "Debugger",      "Download",  "Entity",  "Event",   "Fsm", "Localization",
        "Network", "ObjectPool", "Procedure", "Resource",      "Scene",     "Setting", "Sound",   "UI",  "WebRequest",
        "Config",  "VexaConfig", "Platform",  "HotfixRuntime", "Analytics", "UIHooks", "LogHook",
    };
    EXPECT_EQ(Entry.BindOrder, expected);

    // The slots must hold the very objects that the framework has registered, not copies of them.
    EXPECT_EQ(VexaGameEntryBase::Base(), Framework::Get<BaseComponent>());
    EXPECT_EQ(VexaGameEntryBase::Event(), Framework::Get<EventComponent>());
    EXPECT_EQ(VexaGameEntryBase::Localization(), Framework::Get<LocalizationComponent>());
    EXPECT_EQ(VexaGameEntryBase::Setting(), Framework::Get<SettingComponent>());
    EXPECT_EQ(VexaGameEntryBase::Config(), Framework::Get<ConfigComponent>());
    EXPECT_EQ(VexaGameEntryBase::VexaConfig(), Config);
    EXPECT_EQ(VexaGameEntryBase::PlatformServices(), Platform);
    EXPECT_EQ(VexaGameEntryBase::HotfixRuntime(), hotfix);
    EXPECT_EQ(VexaGameEntryBase::ResourceLoader(), nullptr);

    // The hook came last, with the platform already bound.
    engine::Log::Write(LogLevel::Error, "Bound: yes");
    EXPECT_EQ(Platform->Reports.size(), 1u);
}

TEST_F(VexaGameEntryBaseTest, EverySlotReadsNullBeforeTheEntryStarts) {
    EXPECT_EQ(VexaGameEntryBase::Base(), nullptr);
    EXPECT_EQ(VexaGameEntryBase::Event(), nullptr);
    EXPECT_EQ(VexaGameEntryBase::Setting(), nullptr);
    EXPECT_EQ(VexaGameEntryBase::VexaConfig(), nullptr);
    EXPECT_EQ(VexaGameEntryBase::Platform(), nullptr);
    EXPECT_EQ(VexaGameEntryBase::PlatformServices(), nullptr);
    EXPECT_FALSE(VexaGameEntryBase::IsDestroy());
}

TEST_F(VexaGameEntryBaseTest, InitEmptiesTheSlotsUpToPlatformOnly) {
    auto hotfix = std::make_shared<TestHotfixRuntime>();
    StartEntry();
    // Set by hand after the start, unlike in the first test, since no runtime was registered for
    // the entry to find.
    VexaGameEntryBase::SetHotfixRuntime(hotfix);
    // Stand-ins for scene objects: only their identity is compared.
    auto owner = std::make_shared<int>(0);
    // The aliasing constructor shares ownership of the int while pointing at its address under
    // another type. The pointer is compared but must not be dereferenced, as no camera exists
    // there.
    std::shared_ptr<engine::Camera> camera(owner, reinterpret_cast<engine::Camera*>(owner.get()));
    std::shared_ptr<engine::CanvasScaler> scaler(owner, reinterpret_cast<engine::CanvasScaler*>(owner.get()));
    VexaGameEntryBase::SetUICamera(camera);
    VexaGameEntryBase::SetMainCamera(camera);
    VexaGameEntryBase::SetCanvasScaler(scaler);

    VexaGameEntryBase::Init();

    EXPECT_EQ(VexaGameEntryBase::Base(), nullptr);
    EXPECT_EQ(VexaGameEntryBase::Event(), nullptr);
    EXPECT_EQ(VexaGameEntryBase::Config(), nullptr);
    EXPECT_EQ(VexaGameEntryBase::PlatformServices(), nullptr);
    // VexaConfig is bound before Platform in the order of the first test, yet it keeps its value
    // here, while the platform slot is emptied.
    EXPECT_EQ(VexaGameEntryBase::VexaConfig(), Config);
    EXPECT_EQ(VexaGameEntryBase::HotfixRuntime(), hotfix);
    EXPECT_EQ(VexaGameEntryBase::UICamera(), camera);
    EXPECT_EQ(VexaGameEntryBase::MainCamera(), camera);
    EXPECT_EQ(VexaGameEntryBase::CanvasScaler(), scaler);
}

TEST_F(VexaGameEntryBaseTest, DestroyingTheEntryShutsDownWarnsAndStopsTimers) {
    StartEntry();
    int repeats = 0;
    int once = 0;
    // Both timers are registered before the entry is destroyed, to see which of them still fires
    // afterwards.
    engine::Timers::AddRepeating(0.1f, [&] { ++repeats; });
    engine::Timers::AddOnce(0.05f, [&] { ++once; });

    Entry.OnDestroy();

    EXPECT_TRUE(VexaGameEntryBase::IsDestroy());
    EXPECT_TRUE(Framework::IsShutdown());
    EXPECT_TRUE(world.Logs().Contains(LogLevel::Warning, "TestGameEntry has been destroyed."));

    // After the destruction a registration is refused with the id 0 and a warning.
    const engine::TimerId refused = engine::Timers::AddRepeating(1.0f, [] {});
    EXPECT_EQ(refused, 0u);
    EXPECT_TRUE(world.Logs().Contains(LogLevel::Warning, "The game has destroy and no need to execute timer register"));

    // One second is long enough for the 0.1 second timer to fire repeatedly, so 0 repeats shows
    // that it was stopped. The single 0.05 second timer is still allowed to finish.
    world.RunFor(1.0f);
    EXPECT_EQ(repeats, 0);
    EXPECT_EQ(once, 1);
}

TEST_F(VexaGameEntryBaseTest, ShutdownPassesTheTypeToTheFramework) {
    StartEntry();
    VexaGameEntryBase::Shutdown(ShutdownType::Restart);
    EXPECT_TRUE(Framework::IsShutdown());
    EXPECT_EQ(Framework::LastShutdownType(), ShutdownType::Restart);
}

TEST_F(VexaGameEntryBaseTest, SetLanguageSwitchesTheLanguageAndLoadsItsDefaultDictionary) {
    engine::appfw::SceneConfig scene;
    engine::appfw::SceneConfigCell root;
    root.Name = "CustomVexaResources";
    root.StrValue = "EntryTestRoot";
    // The scene configuration has to be complete before StartEntry takes it. Its StrValue becomes
    // the folder after "Assets/GameMain/" in the dictionary path expected below.
    scene.mCustomDic.Add(root.Name, root);
    StartEntry(scene);

    VexaGameEntryBase::SetLanguage(Language::German);

    // The language has changed as soon as the call returns; only the dictionary request needs the
    // world to run on.
    EXPECT_EQ(VexaGameEntryBase::Localization()->Language(), Language::German);
    // The asset root has no dictionaries, so the request ends in the failure naming its path.
    ASSERT_TRUE(world.RunUntil([&] {
        return world.Logs().Contains(LogLevel::Error,
                                     "Assets/GameMain/EntryTestRoot/Localization/German/Dictionaries/Default.json");
    }));
}

TEST_F(VexaGameEntryBaseTest, AtlasRequestsReachTheUIHookOnlyWhileTheEntryIsEnabled) {
    StartEntry();
    // The answer tells whether somebody took the request, which here means the UI hook of an
    // enabled entry.
    const auto request = [] { return engine::SpriteAtlasManager::RequestAtlas("Home_Icons", [](auto) {}); };

    Entry.OnEnable();
    EXPECT_TRUE(request());
    EXPECT_EQ(Entry.AtlasRequests, 1);

    // Once disabled, the entry no longer takes requests, so the next one is answered with false
    // and the count stays at 1.
    Entry.OnDisable();
    EXPECT_FALSE(request());
    EXPECT_EQ(Entry.AtlasRequests, 1);
}

TEST_F(VexaGameEntryBaseTest, WithoutUIHooksEnablingAndShuttingDownStillWork) {
    // Clears the hooks before an entry is enabled. Enabling and disabling must cope with that, and
    // an atlas request simply finds no taker.
    VexaGameEntryBase::SetUIHooks({});
    TestGameEntry bare;
    bare.OnEnable();
    EXPECT_FALSE(engine::SpriteAtlasManager::RequestAtlas("Home_Icons", [](auto) {}));
    bare.OnDisable();
    // The fixture's own entry was never started in this test, and the shutdown still has to pass
    // its type on.
    VexaGameEntryBase::Shutdown(ShutdownType::Quit);
    EXPECT_EQ(Framework::LastShutdownType(), ShutdownType::Quit);
}

TEST_F(VexaGameEntryBaseTest, RestartAndQuitCleanThePictureCachesBeforeShuttingDown) {
    // None shuts down without cleaning, while Restart and Quit clean exactly once each.
    const struct {
        ShutdownType Type;
        int Cleans;
    } cases[] = {
        {ShutdownType::None, 0},
        {ShutdownType::Restart, 1},
        {ShutdownType::Quit, 1},
    };
    StartEntry();
    for (const auto& c : cases) {
        SCOPED_TRACE(ToString(c.Type));
        // One entry serves all three rounds, so its counter is reset to keep the cleaning of one
        // round out of the next.
        Entry.CacheCleans = 0;

        VexaGameEntryBase::Shutdown(c.Type);

        EXPECT_EQ(Framework::LastShutdownType(), c.Type);
        EXPECT_EQ(Entry.CacheCleans, c.Cleans);
    }
}

} // namespace
