#pragma once

#include "engine/appfw/Framework.h"
#include "engine/appfw/FrameworkComponents.h"
#include "engine/appfw/SceneConfig.h"
#include "engine/base/ProcessState.h"
#include "engine/testing/World.h"
#include "framework/core/HotfixRuntimeComponentBase.h"
#include "framework/core/IVexaPlatformServices.h"
#include "framework/core/VexaConfigComponent.h"
#include "framework/core/VexaGameEntryBase.h"
#include "framework/core/VexaLogHelper.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// Platform services that answer from their fields and record the crash reports they are sent.
class FakePlatform : public IVexaPlatformServices {
public:
    struct Report {
        std::string Name;
        std::string Reason;
        std::string Stack;
    };

    bool IsDebug() override {
        ++IsDebugCalls;
        return Debug;
    }
    std::string UniqueIdentifier() override { return Identifier; }
    bool IsIphoneX() override { return Notch; }
    void RecordCustomException(const std::string& name, const std::string& reason,
                               const std::string& stackTraceString) override {
        Reports.push_back({name, reason, stackTraceString});
        if (OnRecord)
            OnRecord();
    }

    bool Debug = false;
    bool Notch = false;
    int IsDebugCalls = 0;
    std::string Identifier = "device-0001";
    std::vector<Report> Reports;
    std::function<void()> OnRecord;
};

class TestHotfixRuntime : public HotfixRuntimeComponentBase {};

// Binds the registry through the entry's own sequence, with the fake platform services in the platform step
// and counting hooks in the UI step, and records the order of the steps.
class TestGameEntry : public VexaGameEntryBase {
public:
    void Start() {
        BindEntry([this](const char* step) { BindOrder.push_back(step); });
    }

    std::shared_ptr<FakePlatform> Platform;
    int CacheCleans = 0;
    int AtlasRequests = 0;
    std::vector<std::string> BindOrder;

protected:
    std::string EntryName() const override { return "TestGameEntry"; }
    void BindPlatform() override { SetPlatformServices(Platform); }
    void BindUIHooks() override {
        SetUIHooks({[this] { ++CacheCleans; },
                    engine::SpriteAtlasManager::RequestList::DelegateType(this, &TestGameEntry::OnAtlasRequested),
                    {}});
    }

private:
    void OnAtlasRequested(const std::string&, const engine::SpriteAtlasManager::AtlasCallback&) { ++AtlasRequests; }
};

// Empties every slot of the registry and resets the framework's static instances, so that a test starts
// as the process does.
inline void ResetRegistry() {
    VexaGameEntryBase::Init();
    VexaGameEntryBase::SetIsDestroy(false);
    VexaGameEntryBase::SetVexaConfig(nullptr);
    VexaGameEntryBase::SetUICamera(nullptr);
    VexaGameEntryBase::SetMainCamera(nullptr);
    VexaGameEntryBase::SetCanvasScaler(nullptr);
    VexaGameEntryBase::SetHotfixRuntime(nullptr);
    VexaGameEntryBase::SetResourceLoader(nullptr);
    VexaGameEntryBase::SetUIHooks({});
    engine::ResetProcessState();
}

inline engine::testing::WorldOptions WithComponents(engine::testing::WorldOptions options = {}) {
    options.CreateComponents = true;
    return options;
}

// A world with the framework components registered and an empty registry, reset again afterwards.
class FrameworkWorldTest : public ::testing::Test {
protected:
    explicit FrameworkWorldTest(engine::testing::WorldOptions options = {}) : world(WithComponents(options)) {
        ResetRegistry();
    }
    ~FrameworkWorldTest() override { ResetRegistry(); }

    // Registers a configuration component, then binds the registry as the game does, with fake platform
    // services.
    void StartEntry(const engine::appfw::SceneConfig& config = {}) {
        Config = VexaConfigComponent::Create(config);
        Platform = std::make_shared<FakePlatform>();
        Entry.Platform = Platform;
        Entry.Start();
    }

    engine::testing::World world;
    std::shared_ptr<VexaConfigComponent> Config;
    std::shared_ptr<FakePlatform> Platform;
    TestGameEntry Entry;
};
