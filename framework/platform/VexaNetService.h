#pragma once

#include "engine/appfw/EventComponent.h"
#include "framework/core/VexaInstance.h"
#include "framework/platform/VexaCustomWebRequest.h"
#include "framework/platform/VexaNetData.h"

#include <memory>
#include <string>
#include <unordered_map>

namespace engine::appfw {
class WebRequestComponent;
} // namespace engine::appfw

// The HTTP transport of the command protocol, over the framework's web-request component: a command request
// becomes a form POST of "requestMsg" (the envelope through the wire codec) to <address><command>.action, an
// outside request a GET of its URL; the component's success and failure events become reply texts for the
// command service. It also carries raw GETs for other parts of the game (CustomRequest). Main thread only.
class VexaNetService : public VexaInstance<VexaNetService> {
public:
    static constexpr const char* LibEncoding = "libTevoroZip";

    // Subscribes to the web-request success and failure events (again on the next send if the event component
    // was not bound yet).
    void InitData() override;

    void SetServerUrl(const std::string& url);
    const std::string& ServerUrl() const { return mServerUrl; }

    // Sends a command request, or the GET of an outside request.
    void HttpUrl(const std::shared_ptr<VexaNetData>& netData);
    // A raw request to the default server: "path#body" posts the body to <server><path>.action, a text
    // without exactly one "#" is a GET of <server><text>.action. Its answer reaches nobody.
    void HttpUrl(const std::string& url);
    void CustomRequest(const std::shared_ptr<VexaCustomWebRequest>& request);

    void OnWebRequestSuccess(std::any sender, engine::appfw::GameEventArgs& e);
    void OnWebRequestFailure(std::any sender, engine::appfw::GameEventArgs& e);

    std::string mServerUrl;
    std::unordered_map<int, std::shared_ptr<VexaCustomWebRequest>> mVexaCustomWebRequestDict;
    std::unordered_map<int, bool> mNetRequestDict;

private:
    friend class VexaInstance<VexaNetService>;
    VexaNetService() = default;

    bool Subscribe();
    // Hands the request to the component; answers its serial id.
    int Send(engine::appfw::WebRequestComponent& webRequest, VexaNetData& netData, const std::string& base,
             const std::string& userData);

    std::weak_ptr<engine::appfw::EventComponent> m_SubscribedEvent;
};
