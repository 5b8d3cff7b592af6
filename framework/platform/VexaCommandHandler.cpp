/*
 * Creates the game's delegate on first use, installs it for the command service and offers
 * shortcuts for sending requests. Slot() holds the one instance, and Instance(), InitData() and
 * the registered reset all work on it.
 */
#include "framework/platform/VexaCommandHandler.h"

#include "engine/base/ProcessState.h"
#include "framework/core/BuildInfo.h"
#include "framework/core/VexaConfigComponent.h"
#include "framework/core/VexaGameEntryBase.h"
#include "framework/platform/VexaCommandService.h"

namespace {

std::shared_ptr<VexaCommandHandler>& Slot() {
    static std::shared_ptr<VexaCommandHandler> instance;
    return instance;
}

} // namespace

const std::shared_ptr<VexaCommandHandler>& VexaCommandHandler::Instance() {
    auto& instance = Slot();
    if (!instance) {
        // The slot must be filled before InitData runs, because InitData copies it into Delegate.
        // Plain new is used since make_shared cannot reach the private constructor.
        instance = std::shared_ptr<VexaCommandHandler>(new VexaCommandHandler());
        engine::RegisterReset([] {
            // Only this handler is uninstalled; another delegate set meanwhile stays. The
            // comparison has to come before the slot is cleared.
            if (VexaCommandDelegate::Delegate == Slot())
                VexaCommandDelegate::Delegate.reset();
            Slot().reset();
        });
        instance->InitData();
    }
    return instance;
}

void VexaCommandHandler::InitData() {
    VexaCommandDelegate::Delegate = Slot();
}

void VexaCommandHandler::ExecuteCommand(const std::shared_ptr<VexaNetData>& nd, const std::string& data) {
    if (nd->RequestConnectType() == ERequestConnectType::RCT_WSocket)
        return;
    nd->SetResponseData(data);
    // For "hotter" the text is stored first and then read as a BuildInfo.
    if (nd->Command() == Constant::NetKey::Hotter)
        nd->DeSerialize<BuildInfo>(data);
}

void VexaCommandHandler::AddCommand(const std::shared_ptr<VexaNetData>& nd) {
    VexaCommandService::Instance()->AddCommand(nd);
}

void VexaCommandHandler::AddCommand(const std::string& command, std::any data) {
    auto request = std::make_shared<VexaNetData>(command, std::move(data), nullptr, false, true, true);
    request->SetRequestConnectType(ERequestConnectType::RCT_WSocket);
    VexaCommandService::Instance()->AddCommand(request);
}

void VexaCommandHandler::RestarTimer() {
    VexaCommandService::Instance()->InitData();
}

void VexaCommandHandler::TestProperties() {
    auto request = std::make_shared<VexaNetData>(
        "properties", std::any(), [](CallBackStatus, std::any) {}, false, true, true);
    const auto& config = VexaGameEntryBase::VexaConfig();
    if (config) {
        // Without a configuration or a matching entry the request is still sent, just with no
        // address set here.
        const char* key = config->IsDebugTestUrl ? "CommoTestUrl" : "CommonUrl";
        if (const auto* url = config->NetConfigs().Find(key))
            request->SetUrlStr(*url);
    }
    AddCommand(request);
}
