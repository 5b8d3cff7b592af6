#pragma once

// Shared by the source files of PlatformComponentBase (one file per area: ads, callbacks, custom actions, network,
// payments, login, remote configuration); nothing else includes it.

#include "framework/platform/PlatformComponentBase.h"

#include <memory>
#include <string>

namespace platform_component_detail {

// Fixed keys of the one-shot callback table mCallBacks.
inline constexpr const char* ToPayKey = "ToPay";
inline constexpr const char* RestoreKey = "RestorePurchases";
inline constexpr const char* LoginKey = "Login";
inline constexpr const char* AdKeyPrefix = "AD_";

// The text without leading and trailing white space, in ASCII lower case.
std::string TrimmedLower(const std::string& text);

// A handle for timers and native callbacks that must not keep the component alive.
inline std::weak_ptr<PlatformComponentBase> WeakSelf(PlatformComponentBase& component) {
    return std::static_pointer_cast<PlatformComponentBase>(component.shared_from_this());
}

} // namespace platform_component_detail
