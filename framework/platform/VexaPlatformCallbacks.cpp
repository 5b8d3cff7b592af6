/*
 * Routes a made-up native answer to the method of the bound platform component that has the same
 * name. The call is direct, so the component's handler has finished by the time Deliver returns.
 */
#include "framework/platform/VexaPlatformCallbacks.h"

#include "framework/core/VexaDebug.h"
#include "framework/core/VexaGameEntryBase.h"
#include "framework/platform/PlatformComponentBase.h"

void VexaPlatformCallbacks::Deliver(const std::string& callbackName, const std::string& text) {
    const auto& platform = VexaGameEntryBase::Platform();
    if (!platform) {
        VexaDebug::LogW0("The simulated native answer {0} has no platform component to go to; it is dropped",
                         callbackName);
        return;
    }
    // Names are compared exactly, including case. A new kind of answer needs its own branch here,
    // otherwise it ends in the warning below.
    if (callbackName == "AdStatusListen")
        platform->AdStatusListen(text);
    else if (callbackName == "OnVideoAdReward")
        platform->OnVideoAdReward(text);
    else if (callbackName == "LoginData")
        platform->LoginData(text);
    else if (callbackName == "PaymentReturnData")
        platform->PaymentReturnData(text);
    else if (callbackName == "RefreshSubscribeData")
        platform->RefreshSubscribeData(text);
    else
        VexaDebug::LogW0("The platform component takes no simulated native answer {0}; it is dropped", callbackName);
}
