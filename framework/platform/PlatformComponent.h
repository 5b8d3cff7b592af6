#pragma once

#include "engine/base/OrderedMap.h"
#include "framework/platform/PlatformComponentBase.h"

#include <optional>
#include <string>

// The game's platform component, the one instance the scene carries: a stricter ad refusal while an ad shows,
// the interstitial analytics event, the store's products with their price texts, the restore of the remove-ads
// purchase and the re-read of the remote configuration after a push. Vibration never reaches the native side.
class PlatformComponent : public PlatformComponentBase {
public:
    // The remove-ads products.
    static constexpr int NoAdsPayId = 1001;
    static constexpr int NoAdsPackPayId = 1002;
    static bool IsNoAdsPayId(int payId) { return payId == NoAdsPayId || payId == NoAdsPackPayId; }

    PlatformComponent() = default;

    using PlatformComponentBase::AdStatusListen;
    using PlatformComponentBase::ToPay;

    // The placement id of the last ad requested through ShowAd.
    const std::string& TestPlaceId() const { return m_TestPlaceId; }
    void SetTestPlaceId(std::string value) { m_TestPlaceId = std::move(value); }

    // The game's way to show any ad. While the ad lock is held every request is refused with CALL_FALIED (no
    // placement id) until the lock's time-out has passed; otherwise the request goes out as a config ad.
    void ShowAd(AdsType type, const std::string& placeId, VexaCallBack callback, int px, int py) override;
    void ShowADs(AdsType type, const std::string& placeId, VexaCallBack callback, int px, int py);
    void CloseAd(AdsType type) override;
    bool CheckAd(AdsType type, const std::string& placeId) override;
    // The banner flags, then an analytics event for an interstitial on screen.
    void AdStatusListen(const std::string& dataStr) override;
    void OnVideoAdReward(const std::string& dataStr) override;

    // Every purchase of the game: an in-app product.
    void ToPay(int pId, VexaCallBack callback) override;
    // Lists of type 1 or 2 fill mPurchaseDict by pay id.
    void PaymentDataList(const std::string& dataStr) override;
    std::optional<VexaPayData> GetPayData(int payId);
    // The store's price text, or the localised "Loading" while the store has not reported the product.
    std::string GetPrice(int payId);
    void PaymentReturnData(const std::string& dataStr) override;
    // An owned remove-ads product (either pay id) makes the player ad-free for the run and is remembered for
    // the restore button; every owned product is marked for the shop.
    void RecheckReturnData(const std::string& dataStr) override;
    // The shop's restore button.
    void HandleRecheckReturnData();
    void SetisAppBuy();

    // Merges the push, then re-reads the game's remote parameters, whatever the push held.
    void FireBaseRemoteConfigData(const std::string& dataStr) override;
    void Vibrate(int time) override;
    void LocalUserAuthenticate(VexaActionCallBack callback) override;
    void GetMyScore(const std::string& leaderboardID, VexaLongCallBack callback) override;
    // A native notice about the splash ad.
    void OnSplashAdGamePause(const std::string& data);

    engine::OrderedMap<int, VexaPayData> mPurchaseDict;
    std::optional<VexaPayData> payData;
    bool InAppBuy = true;

protected:
    void AddNativeCallBacks(engine::native::NativeMessageReceiver& receiver) override;

    // Shows the message dialog (form 108) with the text, through the UI module's hook; logs an error when no UI
    // is bound.
    virtual void OpenMessageDialog(const std::string& message);

private:
    static std::string Localized(const std::string& key);

    std::string m_TestPlaceId;
};
