#pragma once

#include "engine/appfw/Framework.h"
#include "engine/appfw/NetworkReachability.h"
#include "engine/appfw/SceneConfig.h"
#include "engine/base/LogCapture.h"
#include "engine/base/ProcessState.h"
#include "engine/native/JavaBridge.h"
#include "engine/native/NativeMessages.h"
#include "engine/native/RecordingJavaClass.h"
#include "engine/testing/World.h"
#include "framework/core/VexaConfigComponent.h"
#include "framework/core/VexaGameEntryBase.h"
#include "framework/platform/PlatformComponentBase.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace platform_test {

constexpr const char* ProjectClass = "com.vexa.test.GameBridge";
constexpr const char* BaseClass = "com.vexa.test.BridgeBase";

inline engine::appfw::SceneConfigCell TextCell(const std::string& name, const std::string& value) {
    engine::appfw::SceneConfigCell cell;
    cell.Name = name;
    cell.Type = engine::appfw::SceneConfigValueType::String;
    cell.StrValue = value;
    return cell;
}

inline engine::appfw::SceneConfigCell BoolCell(const std::string& name, bool value) {
    engine::appfw::SceneConfigCell cell;
    cell.Name = name;
    cell.Type = engine::appfw::SceneConfigValueType::Bool;
    cell.BoolValue = value;
    return cell;
}

struct PlatformOptions {
    // Register the recording Java classes, so that the component talks to the Android bridge.
    bool WithJava = true;
    // Debug logging on ("ShowAllLog"), so that the gated log lines are written.
    bool DebugLogs = true;
    bool OpenCheckNet = false;
};

// Binds the registry as the game's entry does: the framework slots, then the configuration and the platform.
class PlatformTestEntry : public VexaGameEntryBase {
public:
    void Bind(std::shared_ptr<VexaConfigComponent> config, std::shared_ptr<PlatformComponentBase> platform) {
        BindFrameworkComponents();
        SetVexaConfig(std::move(config));
        PlatformComponentBase::Bind(platform);
    }
};

inline void ResetPlatformState() {
    engine::native::JavaBridge::Reset();
    engine::native::NativeMessages::Reset();
    engine::appfw::Reachability::Reset();
    VexaGameEntryBase::Init();
    VexaGameEntryBase::SetIsDestroy(false);
    VexaGameEntryBase::SetVexaConfig(nullptr);
    engine::ResetProcessState();
}

// A headless world with the framework components, a configuration naming the two Java classes, the recording
// fakes registered under those names (unless WithJava is off) and a started platform component of type P bound
// in the registry.
template <class P> class PlatformTest : public ::testing::Test {
protected:
    explicit PlatformTest(PlatformOptions options = {})
        : world(engine::testing::WorldOptions{.CreateComponents = true}) {
        ResetPlatformState();
        if (options.WithJava) {
            engine::native::JavaBridge::RegisterClass(ProjectClass, project);
            engine::native::JavaBridge::RegisterClass(BaseClass, base);
        }
        engine::appfw::SceneConfig scene;
        scene.mCustomDic.Add("CustomJniClassName", TextCell("CustomJniClassName", ProjectClass));
        scene.mCustomDic.Add("CustomJniBaseClassName", TextCell("CustomJniBaseClassName", BaseClass));
        scene.mCustomDic.Add("ShowAllLog", BoolCell("ShowAllLog", options.DebugLogs));
        scene.mCustomDic.Add("OpenCheckNet", BoolCell("OpenCheckNet", options.OpenCheckNet));
        config = VexaConfigComponent::Create(scene);
        platform = std::make_shared<P>();
        engine::appfw::Framework::Register(platform);
        entry.Bind(config, platform);
        // Starts the components, which registers the native callbacks, and makes the bridge.
        world.Step();
        platform->Platform();
        project->ClearCalls();
        base->ClearCalls();
        journal->Clear();
        world.Logs().Clear();
    }
    ~PlatformTest() override { ResetPlatformState(); }

    // A native callback by name, delivered on the next frame as the native side would.
    void Native(const std::string& method, const std::string& text = "") {
        engine::native::NativeMessages::Send(PlatformComponentBase::NativeObjectName, method, text);
        world.Step();
    }

    // The arguments of every call of the SDK base class's method, printed.
    std::vector<std::string> BaseCallTexts(const std::string& method) const {
        std::vector<std::string> texts;
        for (const auto& call : base->CallsTo(method))
            texts.push_back(call.ToString());
        return texts;
    }

    // The only text argument of the last call of the base class's method.
    std::string LastBaseText(const std::string& method, std::size_t index = 0) const {
        return base->LastCall(method).Args.at(index).AsString().value_or("<null>");
    }

    bool Logged(const std::string& part) {
        for (const auto& message : world.Logs().Messages()) {
            if (message.Text.find(part) != std::string::npos || message.Stack.find(part) != std::string::npos)
                return true;
        }
        return false;
    }

    engine::testing::World world;
    std::shared_ptr<engine::native::JavaCallJournal> journal = std::make_shared<engine::native::JavaCallJournal>();
    std::shared_ptr<engine::native::RecordingJavaClass> project =
        std::make_shared<engine::native::RecordingJavaClass>("project", journal);
    std::shared_ptr<engine::native::RecordingJavaClass> base =
        std::make_shared<engine::native::RecordingJavaClass>("base", journal);
    std::shared_ptr<VexaConfigComponent> config;
    std::shared_ptr<P> platform;
    PlatformTestEntry entry;
};

// Records the records a one-shot callback receives.
template <class Record> struct Answers {
    std::vector<Record> Received;
    int NullCount = 0;

    PlatformComponentBase::VexaCallBack CallBack() {
        return [this](std::shared_ptr<VexaModelBase> data) {
            if (!data) {
                ++NullCount;
                return;
            }
            auto record = std::dynamic_pointer_cast<Record>(data);
            ASSERT_TRUE(record) << "the callback got a record of another type";
            Received.push_back(*record);
        };
    }
    std::size_t Count() const { return Received.size() + static_cast<std::size_t>(NullCount); }
};

} // namespace platform_test
