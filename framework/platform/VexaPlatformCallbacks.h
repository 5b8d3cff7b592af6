#pragma once

#include <string>

// Delivers the answers the platform interface makes up without a native SDK to the platform component bound
// in the registry, through the same entry points by name as the native side's messages.
class VexaPlatformCallbacks {
public:
    // The component's entry point named `callbackName` ("AdStatusListen", "OnVideoAdReward", "LoginData",
    // "PaymentReturnData", "RefreshSubscribeData") with the text. Without a bound component, or for a name it
    // has no entry point for, the answer is logged as a warning and dropped.
    static void Deliver(const std::string& callbackName, const std::string& text);
};
