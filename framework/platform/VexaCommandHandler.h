#pragma once

#include "framework/platform/VexaCommandDelegate.h"

#include <any>
#include <memory>
#include <string>

namespace Constant {

// The game's own command names.
struct NetKey {
    static constexpr const char* Hotter = "hotter";
    static constexpr const char* PlayerLogin = "player-login";
};

} // namespace Constant

// The game's command delegate: every successful reply's "mData" text becomes the request's ResponseData
// (a BuildInfo for "hotter"). Created on first use of Instance(), which also installs it as the delegate.
class VexaCommandHandler : public VexaCommandDelegate {
public:
    static const std::shared_ptr<VexaCommandHandler>& Instance();

    void ExecuteCommand(const std::shared_ptr<VexaNetData>& nd, const std::string& data) override;
    void AddCommand(const std::shared_ptr<VexaNetData>& nd) override;
    // A socket request without a callback; with no socket transport installed it is not sent.
    void AddCommand(const std::string& command, std::any data);
    // Starts another tick of the command service.
    void RestarTimer();
    // Sends "properties" without payload to the configured server ("CommoTestUrl" in debug-test mode, else
    // "CommonUrl"); its answer is ignored.
    void TestProperties();

private:
    VexaCommandHandler() = default;
    void InitData();
};
