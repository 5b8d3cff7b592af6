#pragma once

#include "engine/appfw/Framework.h"
#include "engine/appfw/FrameworkComponents.h"
#include "engine/appfw/SceneConfig.h"
#include "engine/testing/World.h"
#include "framework/core/HotfixRuntimeComponentBase.h"
#include "framework/core/VexaConfigComponent.h"
#include "framework/core/VexaGameEntryBase.h"
#include "framework/core/VexaInstanceRegistry.h"
#include "framework/core/VexaLogHelper.h"
#include "tests/framework/core/VexaTestReset.h"
#include "framework/platform/PlatformComponentBase.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// A platform component that answers from its fields and records the crash reports it is sent.
class FakePlatform : public PlatformComponentBase {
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
    void RecordCustomException(const std::string& name, const std::string& reason,
                               const std::string& stackTraceString) override {
        Reports.push_back({name, reason, stackTraceString});
        if (OnRecord)
            OnRecord();
    }

    bool Debug = false;
    int IsDebugCalls = 0;
    std::string Identifier = "device-0001";
    std::vector<Report> Reports;
    std::function<void()> OnRecord;
};

class TestHotfixRuntime : public HotfixRuntimeComponentBase {};

// Stands in for the game's entry: binds the registry from the framework's components as the game does when
// its first scene starts, and records the order of the bindings.
class TestGameEntry : public VexaGameEntryBase {
public:
    void Start() {
        using namespace engine::appfw;
        BindFrameworkComponents([this](const char* slot) { BindOrder.push_back(slot); });

        Bind("VexaConfig", &SetVexaConfig, Framework::Get<VexaConfigComponent>());
        Bind("Platform", &SetPlatform, Framework::Get<PlatformComponentBase>());
        Bind("UICamera", &SetUICamera, std::shared_ptr<engine::Camera>());
        Bind("CanvasScaler", &SetCanvasScaler, std::shared_ptr<engine::CanvasScaler>());
        Bind("MainCamera", &SetMainCamera, std::shared_ptr<engine::Camera>());
        Bind("HotfixRuntime", &SetHotfixRuntime, Framework::Get<HotfixRuntimeComponentBase>());

        VexaLogHelper::LogMessageReceived();
        BindOrder.push_back("LogHook");
    }

    std::vector<std::string> BindOrder;

protected:
    std::string EntryName() const override { return "TestGameEntry"; }

private:
    template <typename T>
    void Bind(const char* slot, void (*setter)(std::shared_ptr<T>), std::shared_ptr<T> component) {
        setter(std::move(component));
        BindOrder.push_back(slot);
    }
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
    VexaInstanceRegistry::ResetAll();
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

    // Registers a configuration component and a platform, then binds the registry as the game does.
    void StartEntry(const engine::appfw::SceneConfig& config = {}) {
        Config = VexaConfigComponent::Create(config);
        Platform = std::make_shared<FakePlatform>();
        engine::appfw::Framework::Register(Platform);
        Entry.Start();
    }

    engine::testing::World world;
    std::shared_ptr<VexaConfigComponent> Config;
    std::shared_ptr<FakePlatform> Platform;
    TestGameEntry Entry;
};
