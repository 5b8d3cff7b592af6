/*
 * Sits between game code and the native platform for ads, purchases and remote configuration.
 * Outgoing requests are checked or filled in here and passed to the base class or to Platform().
 * Native answers arrive as JSON text, are parsed by ReadAnswer and stop there if parsing fails.
 * Two pieces of state link separate calls: mPurchaseDict, filled by product lists and read by the
 * price lookups, and payData, stored by the recheck answer and read by the restore button.
 */
#include "framework/platform/PlatformComponent.h"

#include "engine/appfw/LocalizationComponent.h"
#include "engine/base/Application.h"
#include "engine/json/JsonSerializer.h"
#include "engine/native/NativeMessages.h"
#include "framework/core/VexaDebug.h"
#include "framework/core/VexaGameEntryBase.h"
#include "framework/core/VexaNotification.h"
#include "framework/platform/VexaAnalyticsService.h"
#include "framework/platform/VexaGameProvider.h"
#include "framework/platform/VexaPayList.h"

#include <exception>

namespace {

constexpr int kRefreshNoAdsEventId = 7000;

void LogInfo(const std::string& message) {
    VexaDebug::Log(message, VexaDebug::blackTheme, "");
}

} // namespace

std::string PlatformComponent::Localized(const std::string& key) {
    const auto& localization = VexaGameEntryBase::Localization();
    // Without a localization component the key itself is shown, so GetPrice then returns the plain
    // text "Loading".
    return localization ? localization->GetString(key) : key;
}

void PlatformComponent::AddNativeCallBacks(engine::native::NativeMessageReceiver& receiver) {
    PlatformComponentBase::AddNativeCallBacks(receiver);
    // The handler holds only a weak pointer, so the receiver does not keep the component alive and
    // a late message is dropped. shared_from_this needs the component to be owned by a shared_ptr
    // already, so this can not run from the constructor.
    const std::weak_ptr<PlatformComponent> weak = std::static_pointer_cast<PlatformComponent>(shared_from_this());
    receiver.AddMethod("OnSplashAdGamePause", [weak](const std::string& text) {
        if (auto self = weak.lock())
            self->OnSplashAdGamePause(text);
    });
}

// ---- Ads ----

void PlatformComponent::ShowAd(AdsType type, const std::string& placeId, VexaCallBack callback, int px, int py) {
    // The expiry check runs only while the lock flag is set. A refused request is answered at
    // once, inside this call, and leaves the test placement id unchanged.
    if (mIsShowingAd && !ReleaseExpiredAdLock()) {
        LogInfo("Ad is playing!");
        if (callback) {
            auto refused = std::make_shared<VexaAdData>();
            refused->mType = type;
            refused->mStatus = CallBackStatus::CALL_FALIED;
            callback(std::move(refused));
        }
        return;
    }
    SetTestPlaceId(placeId);
    auto param = AdParam::CreateParam();
    param->mCpPlaceId = placeId;
    param->mType = static_cast<int>(type);
    param->mPosX = px;
    param->mPosY = py;
    // Both the request and the callback are moved away here, so neither may be used afterwards.
    ShowConfigAd(std::move(param), std::move(callback));
}

// Goes through the virtual ShowAd, so the same lock and refusal rules apply.
void PlatformComponent::ShowADs(AdsType type, const std::string& placeId, VexaCallBack callback, int px, int py) {
    ShowAd(type, placeId, std::move(callback), px, py);
}

void PlatformComponent::CloseAd(AdsType type) {
    Platform()->CloseAd(type);
}

bool PlatformComponent::CheckAd(AdsType type, const std::string& placeId) {
    return PlatformComponentBase::CheckAd(type, placeId);
}

// The text is parsed once and the parsed data goes to the base overload first, so the base state
// is updated before analytics runs. An unreadable answer does neither.
void PlatformComponent::AdStatusListen(const std::string& dataStr) {
    VexaAdData adData;
    if (!ReadAnswer(dataStr, adData, "AdStatusListen", "ad status"))
        return;
    PlatformComponentBase::AdStatusListen(adData);
    // Placement "gameInts" is tracked with -1, every other interstitial placement with 0. Other ad
    // kinds and other statuses send no event.
    if (adData.mStatus == CallBackStatus::CALL_AD_SHOW && adData.mType == AdsType::AT_Interstitial)
        VexaAnalyticsService::Instance()->TrackIntsSuccess(adData.mPlaceId, adData.mPlaceId == "gameInts" ? -1 : 0);
}

void PlatformComponent::OnVideoAdReward(const std::string& dataStr) {
    PlatformComponentBase::OnVideoAdReward(dataStr);
}

// ---- Payments ----

void PlatformComponent::ToPay(int pId, VexaCallBack callback) {
    // Fixes the payment type to InApp, so callers of this overload choose only the product.
    PlatformComponentBase::ToPay(pId, VexaPayType::InApp, std::move(callback));
}

void PlatformComponent::PaymentDataList(const std::string& dataStr) {
    LogInfo("PaymentDataList" + dataStr);
    VexaPayList list;
    if (!ReadAnswer(dataStr, list, "PaymentDataList", "product list"))
        return;
    if (list.mType != 1 && list.mType != 2)
        return;
    // Nothing is cleared first, so products from an earlier list stay available when a later list
    // leaves them out.
    for (const auto& product : list.mValue)
        mPurchaseDict.Set(product.mPayId, product);
}

std::optional<VexaPayData> PlatformComponent::GetPayData(int payId) {
    const VexaPayData* product = mPurchaseDict.Find(payId);
    if (VexaDebug::IsDeBug()) {
        LogInfo(">>>查询商品数据：" + std::to_string(payId) + (product ? " " + product->mPrice : std::string(" null")));
    }
    if (!product)
        return std::nullopt;
    // Returns a copy, so the caller's data is not affected when the dictionary changes later.
    return *product;
}

// The lookup goes through GetPayData, so each price query is also logged in debug mode.
std::string PlatformComponent::GetPrice(int payId) {
    const auto product = GetPayData(payId);
    return product ? product->mPrice : Localized("Loading");
}

void PlatformComponent::PaymentReturnData(const std::string& dataStr) {
    VexaPayData data;
    if (!ReadAnswer(dataStr, data, "PaymentReturnData", "purchase result"))
        return;
    // The status decides only whether a line is logged; every answer that parses is delivered,
    // failures included.
    if (data.mStatus == CallBackStatus::CALL_SUCCESS || data.mStatus == CallBackStatus::CALL_BILLING_ALREADY_OWNED)
        LogInfo("PaymentReturnData payData.mPayId = " + std::to_string(data.mPayId));
    DeliverPayData(data);
}

void PlatformComponent::RecheckReturnData(const std::string& dataStr) {
    LogInfo("内购---获取到已经购买的非消耗品订单：" + (dataStr.empty() ? std::string("null") : dataStr));
    VexaPayData data;
    if (!ReadAnswer(dataStr, data, "RecheckReturnData", "owned product"))
        return;
    // Only the remove-ads product itself is remembered for the restore; the pack is just marked as owned.
    if (data.mPayId == NoAdsPayId) {
        VexaGameProvider::MarkNoAdsOwned();
        // Kept for HandleRecheckReturnData, which may run much later, when the player asks for a
        // restore.
        payData = data;
    }
    VexaGameProvider::AddOwnedProduct(data.mPayId);
}

void PlatformComponent::HandleRecheckReturnData() {
    // Starts from the "not found" text and replaces it only after a successful restore, so a
    // missing or unsuccessful purchase still gives the player an answer.
    std::string key = "NotFindRestoreData";
    if (payData && payData->mStatus == CallBackStatus::CALL_SUCCESS) {
        LogInfo("RecheckReturnData payData.mPayId = " + std::to_string(payData->mPayId));
        if (!IsNoAdsPayId(payData->mPayId))
            return;
        // The grant comes before the notification, so code reacting to RefreshNoAds runs after the
        // ad-free state was requested. payData is not reset, so a second restore repeats both
        // steps.
        VexaGameProvider::GrantNoAds();
        VexaNotification::Push(std::static_pointer_cast<PlatformComponent>(shared_from_this()), kRefreshNoAdsEventId,
                               std::string("RefreshNoAds"), {});
        key = "RestorePurchaseSuccess";
    }
    OpenMessageDialog(Localized(key));
}

void PlatformComponent::OpenMessageDialog(const std::string& message) {
    // The hook may be unset; the message text is then written to the error log so that it is not
    // lost.
    if (const auto& open = VexaGameEntryBase::GetUIHooks().OpenMessageDialog) {
        open(message);
        return;
    }
    VexaDebug::Error("The message dialog can not open: no UI is bound. Its text: " + message);
}

void PlatformComponent::SetisAppBuy() {
    const std::string answer = Platform()->CustomProjectMethodByString("isinAppBuy", "");
    // Only the exact answer "0" turns InAppBuy off; "1" or "false" both leave it on.
    InAppBuy = answer != "0";
    LogInfo("isinAppBuy = " + answer);
}

// ---- Other ----

void PlatformComponent::FireBaseRemoteConfigData(const std::string& dataStr) {
    // Merging and re-reading have separate try blocks, so a push that fails to merge does not
    // prevent the re-read. The catches also keep these exceptions from reaching the native message
    // caller.
    try {
        PlatformComponentBase::FireBaseRemoteConfigData(dataStr);
    } catch (const std::exception& error) {
        VexaDebug::Error(std::string("FireBaseRemoteConfigData: the push can not be merged: ") + error.what());
    }
    try {
        VexaGameProvider::SyncRemoteConfig();
    } catch (const std::exception& error) {
        VexaDebug::Error(std::string("FireBaseRemoteConfigData: the remote configuration can not be re-read: ") +
                         error.what());
    }
}

// Overrides the base with an empty body, so a request to vibrate has no effect.
void PlatformComponent::Vibrate(int time) {
    (void)time;
}

void PlatformComponent::LocalUserAuthenticate(VexaActionCallBack callback) {
    (void)callback;
    // The callback is not called on any path, so callers must not wait for it; iPhone differs only
    // in the log line.
    if (engine::Application::Platform() != engine::PlatformId::IPhone)
        return;
    // This engine has no social platform to ask, so starting the authentication fails.
    LogInfo("game center Authentication error");
}

// Neither looks up a score nor calls the callback.
void PlatformComponent::GetMyScore(const std::string& leaderboardID, VexaLongCallBack callback) {
    (void)leaderboardID;
    (void)callback;
}

// Receives the message registered in AddNativeCallBacks and ignores its data.
void PlatformComponent::OnSplashAdGamePause(const std::string& data) {
    (void)data;
}
