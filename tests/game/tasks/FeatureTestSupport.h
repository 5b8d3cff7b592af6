#pragma once

#include "engine/base/Clock.h"
#include "framework/core/Constant.h"
#include "framework/core/VexaEventArgs.h"
#include "framework/core/VexaNotification.h"
#include "framework/platform/VexaAnalyticsBase.h"
#include "framework/platform/VexaPayData.h"
#include "game/shell/FeatureRoads.h"
#include "game/state/PlayerStateHooks.h"
#include "game/state/RemoteConfigManager.h"
#include "tests/framework/platform/AnalyticsRecorder.h"
#include "tests/game/state/SaveManagerTestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The platform component with a store that keeps each purchase's callback until the test answers it.
class PayTestPlatform : public AnalyticsTestPlatform {
public:
    void ToPay(int pId, VexaCallBack callback) override {
        PayIds.push_back(pId);
        Pending = std::move(callback);
    }
    // Answers the waiting purchase with the status.
    void Answer(CallBackStatus status) {
        auto callback = std::move(Pending);
        Pending = nullptr;
        ASSERT_TRUE(callback) << "no purchase is waiting";
        auto pay = std::make_shared<VexaPayData>();
        pay->mPayId = PayIds.empty() ? 0 : PayIds.back();
        pay->mStatus = status;
        callback(pay);
    }

    std::vector<int> PayIds;
    VexaCallBack Pending;
};

// The settings store, the tables and the bus of SaveManagerWorldTest, with the shop's reward grant wired as the
// game wires it, a recording analytics bridge and a store, the fake clock at a chosen UTC instant, and the keys
// of the notifications 7000, 7004 and 10001 recorded in order.
class FeatureWorldTest : public SaveManagerWorldTest {
protected:
    FeatureWorldTest() {
        platform = std::make_shared<PayTestPlatform>();
        bridge = std::make_shared<RecordingBridge>();
        platform->mPlatform = bridge;
        PlatformComponentBase::Bind(platform);
        VexaAnalyticsService::SetAnalytics(VexaAnalyticsBase::Create());
        Wire();
        for (int id : EventIds)
            VexaNotification::AddNotification(id, Handler());
    }
    ~FeatureWorldTest() override {
        for (int id : EventIds)
            VexaNotification::RemoveNotification(id, Handler());
        VexaAnalyticsService::SetAnalytics(nullptr);
        PlatformComponentBase::Bind(nullptr);
    }

    // A new run of the app over the same store.
    void RestartApp() {
        Restart();
        Wire();
    }

    // UTC unix seconds.
    static void SetNow(std::int64_t unixSeconds) {
        engine::Clock::SetFake(engine::DateTime(1970, 1, 1, 0, 0, 0, engine::DateTimeKind::Utc)
                                   .AddSeconds(static_cast<double>(unixSeconds)));
    }
    static std::int64_t Now() { return engine::Clock::UnixTimeMilliseconds() / 1000; }

    // Runs the frames that deliver the queued notifications.
    void Deliver() { world.Step(); }

    std::vector<std::string> Tracked(const std::string& name) const { return bridge->Tracked(name); }

    std::shared_ptr<PayTestPlatform> platform;
    std::shared_ptr<RecordingBridge> bridge;
    std::vector<std::string> notes;
    std::vector<std::pair<TaskType, int>> taskReports;

private:
    static constexpr int EventIds[] = {Constant::Notification::EventId_Setting,
                                       Constant::Notification::EventId_RacingDuel,
                                       Constant::Notification::EventId_ShowGoldEffect};

    void Wire() {
        RegisterFeatureRoads();
        PlayerStateHooks::Instance()->TaskProgress = [this](TaskType type, int value) {
            taskReports.emplace_back(type, value);
        };
    }

    engine::appfw::EventHandler Handler() {
        return engine::appfw::EventHandler(
            [this](std::any, engine::appfw::GameEventArgs& e) {
                notes.push_back(static_cast<VexaEventArgs&>(e).EventType().value_or(""));
            },
            static_cast<const void*>(this));
    }
};
