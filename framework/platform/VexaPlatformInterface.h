#pragma once

#include "engine/runtime/Timers.h"
#include "framework/platform/AdParam.h"
#include "framework/platform/AdsType.h"
#include "framework/core/Orientation.h"
#include "framework/platform/VexaAdData.h"
#include "framework/platform/VexaAdOverlayView.h"
#include "framework/platform/VexaPayParam.h"
#include "framework/platform/VexaPayType.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// A captured stack trace: one text line per frame, as the engine's log writes them.
struct VexaStackTrace {
    std::vector<std::string> Frames;

    // The frames joined by line feeds.
    std::string ToString() const;
};

// The only outward interface to the device's native SDK. Every operation has a behaviour of its own, used
// when no native SDK answers (the desktop build): ads and login are simulated and answer through the
// platform component's callbacks by name, a purchase fails on the next frame (or succeeds when the custom
// switch "SandboxPurchases" is on), and the rest answers a fixed value or does nothing. VexaJniComponent
// overrides the operations for the Android SDK.
//
// Held by the platform component as a shared_ptr; main thread only. The simulation's delays are one-shot
// timers on the frame loop counting game time; they are dropped with the interface and skipped once the
// framework's base component is gone.
class VexaPlatformInterface {
public:
    // Takes one simulated native answer: the callback's name ("AdStatusListen", "OnVideoAdReward",
    // "LoginData", "PaymentReturnData" or "RefreshSubscribeData") and its one text argument.
    using CallbackSink = std::function<void(const std::string& callbackName, const std::string& text)>;

    // The overlay view templates used when the ad group configures no view object (content/VexaResources/EditADUI).
    static constexpr const char* BottomBannerTemplate =
        "Assets/VexaFramework/VexaResources/EditADUI/BottomBannerNode.template";
    static constexpr const char* TopBannerTemplate =
        "Assets/VexaFramework/VexaResources/EditADUI/TopBannerNode.template";
    static constexpr const char* VideoTemplate = "Assets/VexaFramework/VexaResources/EditADUI/VideoNode.template";

    VexaPlatformInterface();
    virtual ~VexaPlatformInterface();
    VexaPlatformInterface(const VexaPlatformInterface&) = delete;
    VexaPlatformInterface& operator=(const VexaPlatformInterface&) = delete;

    // The 52 operations, in the order of their slots.
    virtual bool IsDebug();
    virtual void InitSdk(int type);
    virtual void HideLogo();
    virtual void Vibrate(int time);
    virtual void CheckVersion();
    virtual bool IsIphoneX();
    virtual std::string GetChannel();
    virtual void Login(int type);
    virtual bool IsVisitor();
    virtual bool CheckAd(AdsType type, const std::string& placeId);
    virtual void ShowAd(AdsType type, const std::string& placeId, int px, int py);
    virtual void CloseAd(AdsType type);
    virtual bool CheckConfigAd(const AdParam& adParam);
    virtual void LoadConfigAd(const AdParam& adParam);
    virtual void ShowConfigAd(const AdParam& adParam);
    virtual void CloseConfigAd(const AdParam& adParam);
    virtual void ToPay(int payId, VexaPayType payType);
    virtual void ToPay(const VexaPayParam& payParam);
    virtual void RestorePurchases();
    virtual void ToShare(const std::string& title, const std::string& content, const std::string& url);
    virtual void OnEventCount(const std::string& eventName, const std::string& paramJson);
    virtual void OnTrack(const std::string& eventName, const std::string& paramJson);
    virtual void OnTrackTimer(const std::string& eventName, const std::string& paramJson);
    virtual void OnEventUserProperty(const std::string& eventName, const std::string& param);
    virtual void OnUserProperty(const std::string& kind, const std::string& json);
    virtual void Rate(int star);
    virtual void CopyToClipboard(const std::string& input);
    virtual void OpenPrivateService(const std::string& typeStr);
    virtual void DownloadApp(const std::string& url);
    virtual void OnCheckHotfix();
    virtual std::string GetVersionName();
    virtual std::string PackageName();
    virtual int GetVersionCode();
    virtual void ExitGame();
    virtual void OnLoginOut();
    virtual std::string UniqueIdentifier();
    virtual std::string IDFA();
    virtual std::string IDFV();
    virtual std::string DataTowerId();
    // An absent parameter crosses to the native side as a null text.
    virtual void CustomMethod(const std::string& eventName, const std::optional<std::string>& param);
    virtual void CustomProjectMethod(const std::string& name, const std::string& param);
    virtual std::string CustomMethodByString(const std::string& eventName, const std::string& param);
    virtual std::string CustomProjectMethodByString(const std::string& name, const std::string& param);
    virtual std::string GetAlbumPath();
    virtual void CheckSubscribse(const std::string& skv);
    virtual void BuylyCatchException(const std::string& content);
    virtual void RecordCustomException(const std::string& name, const std::string& reason,
                                       const VexaStackTrace& stackTrace);
    virtual void RecordCustomException(const std::string& name, const std::string& reason,
                                       const std::string& stackTraceString);
    virtual void ChangeOrientation(Orientation orientation);
    virtual void StatOpenAppTime(const std::string& key, const std::string& netWork);
    virtual void OnProcessAction(const std::string& status, const std::string& p1, const std::string& p2,
                                 const std::string& p3, float score);
    virtual void OnResourceAction(int resourceType, const std::string& cy, float amount, const std::string& itemType,
                                  const std::string& itemId);

    // Where the simulated answers go. Empty (the default) delivers them to the platform component bound in
    // the registry, by callback name.
    void SetCallbackSink(CallbackSink sink) { mCallbackSink = std::move(sink); }
    // Where the set-up finds the overlay views. Null (the default) uses the scene (VexaSceneAdOverlayProvider):
    // the configured ad objects, else instances of the view templates under the UI form root.
    void SetAdOverlayProvider(std::shared_ptr<VexaAdOverlayProvider> provider) {
        mOverlayProvider = std::move(provider);
    }

    // A banner show that waits for its banner to be ready; HasRun once its timer has displayed it.
    struct DoAdShowTimer {
        engine::TimerId Timer = 0;
        std::shared_ptr<bool> HasRun;
    };

    // The simulation's state.
    std::shared_ptr<VexaAdOverlayView> mBottomBannerNode;
    std::shared_ptr<VexaAdOverlayView> mTopBannerNode;
    std::shared_ptr<VexaAdOverlayView> mVideoNode;
    bool mBottomBannerIsReady = false;
    bool mTopBannerIsReady = false;
    bool mBottomNativeBannerIsReady = false;
    std::map<AdsType, DoAdShowTimer> mDoAdShowTimers;
    // Seconds a banner show waits while its banner is not ready.
    float mBannerDelay = 0.01f;
    // Seconds after set-up until the banners count as ready.
    float mBannerDelayInit = 0.01f;
    bool CanShowVideoView = false;
    bool CanShowBannerView = false;

protected:
    // Filled by the native bridge on first use.
    std::string mVersionName;
    std::string mPackageName;
    int mVersionCode = 0;
    std::string mUniqueIdentifier;

    // Hands one simulated native answer to the sink.
    void SendCallBack(const std::string& callbackName, const std::string& text) const;

private:
    static constexpr float kShowDelay = 0.01f;

    bool IsReady(AdsType type) const;
    void SimulateShow(AdsType type, const std::string& placeId, bool ready);
    void SimulateClose(AdsType type);
    void ReportClose(AdsType type);
    void Display(VexaAdData adData);
    // The close button's click: takes the listener away, hides the view and answers success.
    void OnVideoClosed(VexaAdData adData);
    void AnswerVideo(VexaAdData adData);
    void ShowBannerView(const std::shared_ptr<VexaAdOverlayView>& view, AdsType type);
    void LoadOverlay(const char* adObjectKey, const char* templatePath,
                     std::shared_ptr<VexaAdOverlayView> VexaPlatformInterface::*slot);
    void AnswerPurchase(int payId, VexaPayType payType);
    // A one-shot game-time timer that runs only while this interface and the base component live.
    engine::TimerId AddSimulationTimer(float delay, std::function<void()> callback);

    CallbackSink mCallbackSink;
    std::shared_ptr<VexaAdOverlayProvider> mOverlayProvider;
    // Expires with the interface, so that timers, view listeners and loads in flight stop reaching it.
    std::shared_ptr<int> mLifetime;
};
