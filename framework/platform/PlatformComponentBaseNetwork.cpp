/*
 * Keeps the cached VexaEnumNetWorkState in step with the device's reachability and with a separate
 * check of whether the network really answers. UpdateNetWork refreshes the state and may start a
 * check; OnCheckNetAnswer takes the result and, on failure, sets a timer that runs UpdateNetWork
 * again. The member has the same name as its enum type, hence the leading :: wherever the type is
 * meant.
 */
#include "framework/platform/PlatformComponentBase.h"

#include "engine/appfw/NetworkReachability.h"
#include "framework/core/VexaConfigComponent.h"
#include "framework/core/VexaConstant.h"
#include "framework/core/VexaGameEntryBase.h"
#include "framework/platform/PlatformComponentBaseDetail.h"
#include "framework/platform/VexaCheckVexaNetService.h"

#include <utility>

::VexaEnumNetWorkState PlatformComponentBase::GetNetWorkState() {
    using engine::appfw::NetworkReachability;
    switch (engine::appfw::Reachability::InternetReachability()) {
    case NetworkReachability::NotReachable:
        return ::VexaEnumNetWorkState::No;
    case NetworkReachability::ReachableViaLocalAreaNetwork:
        return ::VexaEnumNetWorkState::Wifi;
    case NetworkReachability::ReachableViaCarrierDataNetwork:
        return ::VexaEnumNetWorkState::Mobile;
    }
    return ::VexaEnumNetWorkState::None;
}

// Reads the cached state and does not query the device, so the result is as fresh as the last
// update. AloneAPPNotNet counts as closed.
bool PlatformComponentBase::GetNetWorkIsOpen() {
    return VexaEnumNetWorkState == ::VexaEnumNetWorkState::Wifi ||
           VexaEnumNetWorkState == ::VexaEnumNetWorkState::Mobile;
}

void PlatformComponentBase::RecoveryCheckNetWork() {
    UpdateNetWork();
}

void PlatformComponentBase::UpdateNetWork() {
    const ::VexaEnumNetWorkState current = GetNetWorkState();
    auto answer = [weak = platform_component_detail::WeakSelf(*this)](bool reachable) {
        if (auto self = weak.lock())
            self->OnCheckNetAnswer(reachable);
    };
    // While the app alone is marked offline, a device report of Wifi or Mobile is not believed; a
    // check is started, and its positive answer restores the state.
    if (VexaEnumNetWorkState == ::VexaEnumNetWorkState::AloneAPPNotNet)
        StartDoCheckNet(answer);
    else if (current != VexaEnumNetWorkState)
        VexaEnumNetWorkState = current;

    if (VexaEnumNetWorkState == ::VexaEnumNetWorkState::No) {
        StopCheckNet();
        return;
    }
    const auto& config = VexaGameEntryBase::VexaConfig();
    if (config && config->CustomBool(VexaConstant::Config::OpenCheckNet))
        StartDoCheckNet(answer);
}

void PlatformComponentBase::OnCheckNetAnswer(bool reachable) {
    if (reachable) {
        // The device is asked again, because the connection may have changed while the check ran.
        VexaEnumNetWorkState = GetNetWorkState();
        return;
    }
    // Once the count reaches the limit, a negative answer neither changes the state nor sets
    // another timer.
    if (mAloneNotNetCheckCount >= NetCheckRetryLimit)
        return;
    VexaEnumNetWorkState = ::VexaEnumNetWorkState::AloneAPPNotNet;
    ++mAloneNotNetCheckCount;
    const std::weak_ptr<PlatformComponentBase> weak = platform_component_detail::WeakSelf(*this);
    mNetCheckTimer = engine::Timers::AddOnce(
        NetCheckRetrySeconds,
        [weak] {
            if (auto self = weak.lock()) {
                // Cleared before the update, so that the id of a timer set during it is not wiped.
                self->mNetCheckTimer = 0;
                self->UpdateNetWork();
            }
        },
        false, Owner());
}

void PlatformComponentBase::StartDoCheckNet(std::function<void(bool reachable)> answer) {
    VexaCheckVexaNetService::Instance()->StartDoCheckNet(std::move(answer));
}

void PlatformComponentBase::StopCheckNet() {
    VexaCheckVexaNetService::Instance()->StopCheckNet();
}
