#pragma once

// A headless world with the framework components, a configuration naming two recording native classes, and the
// game's platform component started and bound in the registry, as the game's entry binds it.

#include "engine/appfw/Framework.h"
#include "engine/appfw/NetworkReachability.h"
#include "engine/appfw/SceneConfig.h"
#include "engine/native/JavaBridge.h"
#include "engine/native/NativeMessages.h"
#include "engine/native/RecordingJavaClass.h"
#include "engine/testing/World.h"
#include "framework/core/VexaConfigComponent.h"
#include "framework/core/VexaGameEntryBase.h"
#include "framework/core/VexaInstanceRegistry.h"
#include "framework/platform/PlatformComponent.h"

#include <memory>
#include <string>

namespace fuzz {

class PlatformWorld {
public:
    static constexpr const char* ProjectClass = "com.vexa.fuzz.GameBridge";
    static constexpr const char* BaseClass = "com.vexa.fuzz.BridgeBase";

    PlatformWorld() : world(engine::testing::WorldOptions{.CreateComponents = true}) {
        ResetPlatformState();
        engine::native::JavaBridge::RegisterClass(ProjectClass, project);
        engine::native::JavaBridge::RegisterClass(BaseClass, base);
        engine::appfw::SceneConfig scene;
        scene.mCustomDic.Add("CustomJniClassName", TextCell("CustomJniClassName", ProjectClass));
        scene.mCustomDic.Add("CustomJniBaseClassName", TextCell("CustomJniBaseClassName", BaseClass));
        config = VexaConfigComponent::Create(scene);
        platform = std::make_shared<PlatformComponent>();
        engine::appfw::Framework::Register(platform);
        entry.Bind(config, platform);
        // Starts the components, which registers the native callbacks, and makes the bridge.
        world.Step();
        platform->Platform();
    }
    ~PlatformWorld() { ResetPlatformState(); }
    PlatformWorld(const PlatformWorld&) = delete;
    PlatformWorld& operator=(const PlatformWorld&) = delete;

    engine::testing::World world;
    std::shared_ptr<engine::native::JavaCallJournal> journal = std::make_shared<engine::native::JavaCallJournal>();
    std::shared_ptr<engine::native::RecordingJavaClass> project =
        std::make_shared<engine::native::RecordingJavaClass>("project", journal);
    std::shared_ptr<engine::native::RecordingJavaClass> base =
        std::make_shared<engine::native::RecordingJavaClass>("base", journal);
    std::shared_ptr<VexaConfigComponent> config;
    std::shared_ptr<PlatformComponent> platform;

private:
    class Entry : public VexaGameEntryBase {
    public:
        void Bind(std::shared_ptr<VexaConfigComponent> vexaConfig, std::shared_ptr<PlatformComponentBase> component) {
            BindFrameworkComponents();
            SetVexaConfig(std::move(vexaConfig));
            SetPlatform(std::move(component));
        }
    };

    static engine::appfw::SceneConfigCell TextCell(const std::string& name, const std::string& value) {
        engine::appfw::SceneConfigCell cell;
        cell.Name = name;
        cell.Type = engine::appfw::SceneConfigValueType::String;
        cell.StrValue = value;
        return cell;
    }

    static void ResetPlatformState() {
        engine::native::JavaBridge::Reset();
        engine::native::NativeMessages::Reset();
        engine::appfw::Reachability::Reset();
        VexaGameEntryBase::Init();
        VexaGameEntryBase::SetIsDestroy(false);
        VexaGameEntryBase::SetVexaConfig(nullptr);
        VexaInstanceRegistry::ResetAll();
    }

    Entry entry;
};

} // namespace fuzz
