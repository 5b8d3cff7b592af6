/*
 * Runs the connection check as a chain of single probes, where the answer to one decides whether
 * the next is sent. StartDoCheckNet numbers the run and sends the first probe through
 * DoAddCommand; OnProbeAnswer then retries, moves to the next address or calls Finish. InitData
 * has to fill CheckUrls beforehand, since a check with no addresses ends at once as unreachable.
 */
#include "framework/platform/VexaCheckVexaNetService.h"

#include "engine/base/Culture.h"
#include "engine/base/Format.h"
#include "framework/core/VexaDebug.h"
#include "framework/platform/VexaCommandService.h"
#include "framework/platform/VexaNetData.h"

#include <memory>
#include <utility>

void VexaCheckVexaNetService::InitData() {
    VexaInstance::InitData();
    const auto& invariant = engine::Culture::Invariant();
    CheckUrls = {
        engine::Format(invariant, "{0}{1}{2}{3}", "https://", "www.", "bing", ".com"),
        engine::Format(invariant, "{0}{1}{2}{3}", "https://", "www.", "speedtest", ".net"),
    };
}

void VexaCheckVexaNetService::StartDoCheckNet(std::function<void(bool reachable)> callBack) {
    if (mDoChecking)
        return;
    VexaDebug::Log("The system starts checking the network status");
    // The number must change before DoAddCommand, which captures it for the probe's answer.
    ++m_Check;
    mDoChecking = true;
    mCallBack = std::move(callBack);
    mCheckCount = 0;
    DoAddCommand();
}

void VexaCheckVexaNetService::StopCheckNet() {
    // The run goes on without a caller: a probe in flight still gets its retries and address switches, and the
    // run's end still resets the address index.
    mCallBack = nullptr;
    mDoChecking = false;
    mCheckCount = 0;
}

void VexaCheckVexaNetService::DoAddCommand() {
    // An index outside the list ends the run here, so the caller's callback can run before
    // StartDoCheckNet has returned.
    if (mUrlIndex < 0 || mUrlIndex >= static_cast<int>(CheckUrls.size())) {
        Finish(false);
        return;
    }
    // The request's callback holds the service weakly, so a waiting probe does not keep it alive
    // and an answer after its release does nothing.
    std::weak_ptr<VexaCheckVexaNetService> self = m_instance;
    const int check = m_Check;
    auto request = std::make_shared<VexaNetData>(
        CommandName, std::any(),
        [self, check](CallBackStatus status, std::any) {
            if (const auto service = self.lock())
                service->OnProbeAnswer(check, status);
        },
        false, true, true);
    request->SetUrlStr(CheckUrls[static_cast<std::size_t>(mUrlIndex)]);
    request->SetThirdPartyUrl(true);
    VexaCommandService::Instance()->AddExecuteCommand(request);
}

void VexaCheckVexaNetService::OnProbeAnswer(int check, CallBackStatus status) {
    // A probe of a run that a newer check replaced drives nothing.
    if (check != m_Check)
        return;
    if (status == CallBackStatus::CALL_SUCCESS) {
        VexaDebug::Log("Checking the network connection succeeded!");
        Finish(true);
        return;
    }
    VexaDebug::Log("Failed to check the network connection!");
    ++mCheckCount;
    // With two addresses, failures one and two repeat address 0 and the third moves to address 1
    // with the count back at 0; the third failure there raises the index to 2, the list's size,
    // and the run ends as false after six probes.
    if (mCheckCount < TriesPerUrl) {
        DoAddCommand();
        return;
    }
    if (mUrlIndex < static_cast<int>(CheckUrls.size())) {
        VexaDebug::Log("After three consecutive failures, switch the URL check");
        ++mUrlIndex;
        if (mUrlIndex < static_cast<int>(CheckUrls.size())) {
            mCheckCount = 0;
            DoAddCommand();
            return;
        }
    }
    Finish(false);
}

void VexaCheckVexaNetService::Finish(bool reachable) {
    // Reset before answering, so that the caller may start the next check from its callback.
    auto callBack = std::exchange(mCallBack, nullptr);
    mDoChecking = false;
    mCheckCount = 0;
    mUrlIndex = 0;
    if (callBack)
        callBack(reachable);
}
