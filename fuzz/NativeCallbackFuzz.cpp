// Native callbacks: the first byte picks one of the platform component's native entry points by name, the rest
// is the text the native side sends with it. A purchase, a rewarded ad and a login wait for their answers first,
// so that the callbacks that answer them have someone to answer. The message goes through the native message
// queue and is delivered on the next frame, as on a device.

#include "fuzz/FuzzSupport.h"
#include "fuzz/PlatformWorld.h"

#include <iterator>
#include <memory>
#include <string>

namespace {

constexpr const char* kCallbacks[] = {
    "AdStatusListen",           "OnVideoAdReward",          "LoginData",           "PlatformCallBack",
    "RefreshSubscribeData",     "FireBaseRemoteConfigData", "OnGetSnapshot",       "OnGetMultipleSnapshots",
    "SimulateBackgroundAction", "PaymentDataList",          "PaymentReturnData",   "RecheckReturnData",
    "EnterForeground",          "RecoveryCheckNetWork",     "OnSplashAdGamePause",
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    fuzz::PlatformWorld world;
    const auto ignore = [](std::shared_ptr<VexaModelBase>) {};
    world.platform->ToPay(PlatformComponent::NoAdsPayId, ignore);
    world.platform->ShowAd(AdsType::AT_RewardVideo, "fuzz", ignore, 0, 0);
    world.platform->Login(ignore, 0);
    world.world.Step();

    const char* callback = kCallbacks[data[0] % std::size(kCallbacks)];
    world.Native(callback, fuzz::Text(data + 1, size - 1));
    world.world.RunFor(0.1f);
    return 0;
}
