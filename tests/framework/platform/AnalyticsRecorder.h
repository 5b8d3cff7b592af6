#pragma once

#include "engine/appfw/Framework.h"
#include "engine/appfw/SettingComponent.h"
#include "engine/base/ProcessState.h"
#include "engine/testing/World.h"
#include "framework/core/VexaGameEntryBase.h"
#include "framework/platform/PlatformComponentBase.h"
#include "framework/platform/VexaAnalyticsService.h"
#include "framework/platform/VexaPlatformInterface.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

// One analytics call as it reached the native bridge: the bridge operation, the event name or property kind,
// and the JSON text (for process and resource actions, the arguments joined by "|").
struct BridgeCall {
    std::string Operation;
    std::string Name;
    std::string Json;

    bool operator==(const BridgeCall&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const BridgeCall& call) {
        return out << call.Operation << "(" << call.Name << ", " << call.Json << ")";
    }
};

// The bridge without a native SDK, recording every analytics operation instead of answering it.
class RecordingBridge : public VexaPlatformInterface {
public:
    void OnEventCount(const std::string& eventName, const std::string& paramJson) override {
        Calls.push_back({"OnEventCount", eventName, paramJson});
    }
    void OnTrack(const std::string& eventName, const std::string& paramJson) override {
        Calls.push_back({"OnTrack", eventName, paramJson});
    }
    void OnTrackTimer(const std::string& eventName, const std::string& paramJson) override {
        Calls.push_back({"OnTrackTimer", eventName, paramJson});
    }
    void OnEventUserProperty(const std::string& eventName, const std::string& param) override {
        Calls.push_back({"OnEventUserProperty", eventName, param});
    }
    void OnUserProperty(const std::string& kind, const std::string& json) override {
        Calls.push_back({"OnUserProperty", kind, json});
    }
    void OnProcessAction(const std::string& status, const std::string& p1, const std::string& p2, const std::string& p3,
                         float score) override {
        Calls.push_back({"OnProcessAction", status, p1 + "|" + p2 + "|" + p3 + "|" + std::to_string(score)});
    }
    void OnResourceAction(int resourceType, const std::string& cy, float amount, const std::string& itemType,
                          const std::string& itemId) override {
        Calls.push_back({"OnResourceAction", std::to_string(resourceType),
                         cy + "|" + std::to_string(amount) + "|" + itemType + "|" + itemId});
    }

    // The JSON texts of the tracked events of a name, in order.
    std::vector<std::string> Tracked(const std::string& name) const {
        std::vector<std::string> texts;
        for (const auto& call : Calls)
            if (call.Operation == "OnTrack" && call.Name == name)
                texts.push_back(call.Json);
        return texts;
    }

    std::vector<BridgeCall> Calls;
};

// The names of the events among the calls, in order.
inline std::vector<std::string> TrackedNames(const std::vector<BridgeCall>& calls) {
    std::vector<std::string> names;
    for (const auto& call : calls)
        if (call.Operation == "OnTrack")
            names.push_back(call.Name);
    return names;
}

// The platform component as the game places it, talking to the recording bridge.
class AnalyticsTestPlatform : public PlatformComponentBase {
public:
    AnalyticsTestPlatform() = default;
};

// A world with the framework components, the settings store and a platform component bound in the registry,
// the platform's bridge recording. Every singleton and slot the analytics code reads starts empty.
class AnalyticsWorldTest : public ::testing::Test {
protected:
    AnalyticsWorldTest() : world(engine::testing::WorldOptions{.CreateComponents = true}) {
        ResetSlots();
        VexaGameEntryBase::SetSetting(engine::appfw::Framework::Get<engine::appfw::SettingComponent>());
        Platform = std::make_shared<AnalyticsTestPlatform>();
        Bridge = std::make_shared<RecordingBridge>();
        Platform->mPlatform = Bridge;
        PlatformComponentBase::Bind(Platform);
    }
    ~AnalyticsWorldTest() override { ResetSlots(); }

    static void ResetSlots() {
        VexaAnalyticsService::SetAnalytics(nullptr);
        PlatformComponentBase::Bind(nullptr);
        VexaGameEntryBase::SetSetting(nullptr);
        engine::ResetProcessState();
    }

    std::vector<BridgeCall>& Calls() { return Bridge->Calls; }

    engine::testing::World world;
    std::shared_ptr<AnalyticsTestPlatform> Platform;
    std::shared_ptr<RecordingBridge> Bridge;
};
