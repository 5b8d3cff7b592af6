#pragma once

#include "engine/appfw/EventComponent.h"
#include "engine/appfw/Framework.h"
#include "engine/appfw/IWebRequestTransport.h"
#include "engine/appfw/SceneConfig.h"
#include "engine/appfw/WebRequestComponent.h"
#include "engine/base/ProcessState.h"
#include "engine/codec/Base64.h"
#include "engine/codec/Gzip.h"
#include "engine/testing/World.h"
#include "framework/core/VexaConfigComponent.h"
#include "framework/core/VexaGameEntryBase.h"
#include "framework/platform/PlatformComponentBase.h"
#include "framework/platform/VexaCommandDelegate.h"
#include "framework/platform/VexaNetData.h"
#include "tests/support/FakeWebRequestTransport.h"
#include "tests/support/FormEncoding.h"

#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace command_test {

using engine::appfw::WebRequestResponse;
using engine::appfw::WebRequestSend;

inline std::string Encode(const std::string& text) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    return engine::codec::Base64::Encode(engine::codec::Gzip::Compress({bytes, text.size()}));
}

inline std::string Decode(const std::string& text) {
    const auto bytes = engine::codec::Gzip::Decompress(engine::codec::Base64::Decode(text));
    return std::string(bytes.begin(), bytes.end());
}

// The envelope a command request carries in its "requestMsg" form field.
inline std::string EnvelopeOf(const WebRequestSend& request) {
    if (!request.PostData)
        return {};
    const std::string body(request.PostData->begin(), request.PostData->end());
    const std::string prefix = "requestMsg=";
    if (body.rfind(prefix, 0) != 0)
        return {};
    return Decode(engine::testing::UrlDecode(body.substr(prefix.size())));
}

// A body of the server: the reply JSON through the wire codec.
inline WebRequestResponse Reply(const std::string& json) {
    return WebRequestResponse::Answer(200, Encode(json));
}

// A platform component answering the device id from a field; the rest is the base's desktop behaviour.
class TestPlatform : public PlatformComponentBase {
public:
    std::string UniqueIdentifier() override { return Identifier; }
    bool IsDebug() override { return false; }

    std::string Identifier = "device-0001";
};

// Records what the command service hands to the delegate.
class RecordingDelegate : public VexaCommandDelegate {
public:
    void ExecuteCommand(const std::shared_ptr<VexaNetData>& nd, const std::string& data) override {
        Executed.push_back(data);
        nd->SetResponseData(data);
    }
    void ErrorCommand(const std::shared_ptr<VexaNetData>& netData) override { Errors.push_back(netData); }

    std::vector<std::string> Executed;
    std::vector<std::shared_ptr<VexaNetData>> Errors;
};

// Everything one request's callback received.
struct Outcome {
    int Calls = 0;
    CallBackStatus Status = CallBackStatus::CALL_INVALID;
    std::any Data;

    VexaNetData::CallBack Record() {
        return [this](CallBackStatus status, std::any data) {
            ++Calls;
            Status = status;
            Data = std::move(data);
        };
    }
    std::shared_ptr<VexaNetData> Request() const {
        const auto* request = std::any_cast<std::shared_ptr<VexaNetData>>(&Data);
        return request ? *request : nullptr;
    }
    std::string Text() const {
        const auto* text = std::any_cast<std::string>(&Data);
        return text ? *text : std::string("<not a text>");
    }
};

inline engine::appfw::SceneConfig DefaultConfig() {
    engine::appfw::SceneConfig config;
    config.ChannelName = "google";
    config.GameId = 1;
    config.netConfigs.Set("CommonUrl", "http://127.0.0.1:9/game/");
    config.netConfigs.Set("CommoTestUrl", "http://127.0.0.1:9/test/");
    return config;
}

inline void SetCustomBool(engine::appfw::SceneConfig& config, const std::string& name, bool value) {
    engine::appfw::SceneConfigCell cell;
    cell.Name = name;
    cell.Type = engine::appfw::SceneConfigValueType::Bool;
    cell.BoolValue = value;
    config.mCustomDic.Set(name, cell);
}

// A world with the framework components, the registry slots the command protocol reads, and the framework's
// singletons started afresh. With `fake`, the web-request component talks to a FakeWebRequestTransport.
class CommandWorld {
public:
    explicit CommandWorld(bool fake = true, engine::appfw::SceneConfig config = DefaultConfig())
        : world(engine::testing::WorldOptions{.CreateComponents = true}) {
        using engine::appfw::Framework;
        engine::ResetProcessState();
        VexaCommandDelegate::Delegate.reset();
        WebRequest = Framework::Get<engine::appfw::WebRequestComponent>();
        if (fake) {
            Transport = std::make_shared<engine::testing::FakeWebRequestTransport>();
            WebRequest->SetTransport(Transport);
        }
        VexaGameEntryBase::SetEvent(Framework::Get<engine::appfw::EventComponent>());
        VexaGameEntryBase::SetWebRequest(WebRequest);
        Config = VexaConfigComponent::Create(config);
        VexaGameEntryBase::SetVexaConfig(Config);
        Platform = std::shared_ptr<TestPlatform>(new TestPlatform());
        PlatformComponentBase::Bind(Platform);
    }
    ~CommandWorld() {
        engine::ResetProcessState();
        VexaCommandDelegate::Delegate.reset();
        VexaGameEntryBase::Init();
        VexaGameEntryBase::SetVexaConfig(nullptr);
    }
    CommandWorld(const CommandWorld&) = delete;
    CommandWorld& operator=(const CommandWorld&) = delete;

    engine::testing::World world;
    std::shared_ptr<engine::appfw::WebRequestComponent> WebRequest;
    std::shared_ptr<engine::testing::FakeWebRequestTransport> Transport;
    std::shared_ptr<VexaConfigComponent> Config;
    std::shared_ptr<TestPlatform> Platform;
};

} // namespace command_test
