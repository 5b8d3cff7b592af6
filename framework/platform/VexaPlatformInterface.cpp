/*
 * Stands in for the native SDK: queries return fixed or configured values, many calls do nothing,
 * and ads, login, subscriptions and purchases are answered with made-up messages. All answers
 * leave through SendCallBack, as a callback name and a text. A shown ad runs from SimulateShow
 * over a timer to Display, which reports the show and then the reward, for a video with an overlay
 * only after it is closed. InitSdk has to run first, since it reads the view switches, loads the
 * overlays and starts the delay after which banners count as ready.
 */
#include "framework/platform/VexaPlatformInterface.h"

#include "engine/appfw/BaseComponent.h"
#include "engine/base/AsciiText.h"
#include "framework/core/VexaConfigComponent.h"
#include "framework/core/VexaConstant.h"
#include "framework/core/VexaDebug.h"
#include "framework/core/VexaGameEntryBase.h"
#include "framework/core/VexaTimeUtils.h"
#include "framework/platform/VexaNetLoginData.h"
#include "framework/platform/VexaPayData.h"
#include "framework/platform/VexaPlatformCallbacks.h"
#include "framework/platform/VexaSceneAdOverlay.h"

#include <cctype>
#include <fstream>
#include <random>
#include <utility>

namespace {

// Config switch read by AnswerPurchase; without a config component it counts as off.
constexpr const char* kSandboxPurchases = "SandboxPurchases";

// The device's own identifier, stable for the machine: the system's machine id where there is one, else an
// identifier made once for the run.
const std::string& EngineDeviceUniqueIdentifier() {
    // The static is filled by the first call and kept, so later calls return the same text even
    // when it had to be made up.
    static const std::string identifier = [] {
        for (const char* path : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
            std::ifstream file(path);
            std::string line;
            if (file && std::getline(file, line)) {
                // Strips trailing white space such as a carriage return, so "abc\r" becomes "abc".
                // The cast is needed because isspace is undefined for negative char values.
                while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back())))
                    line.pop_back();
                // A blank first line does not count as an id; the loop moves on to the next path.
                if (!line.empty())
                    return line;
            }
        }
        // Made from random digits, so this fallback differs from run to run. The distribution
        // includes both ends, 0 and 15, which covers the sixteen hex digits.
        std::mt19937 generator{std::random_device{}()};
        std::uniform_int_distribution<int> digit(0, 15);
        std::string made;
        for (int i = 0; i < 32; ++i)
            made.push_back(engine::kLowerHexDigits[digit(generator)]);
        return made;
    }();
    return identifier;
}

// These kinds use the one video overlay and are answered when it closes, or at once when there is
// no overlay to close.
bool IsVideoKind(AdsType type) {
    return type == AdsType::AT_Interstitial || type == AdsType::AT_RewardVideo || type == AdsType::AT_Reward_IntVideo;
}

// Only these kinds can be put off by SimulateShow for not being ready.
bool IsBannerKind(AdsType type) {
    return type == AdsType::AT_Banner_Top || type == AdsType::AT_Banner_Bottom || type == AdsType::AT_NativeBanner;
}

} // namespace

std::string VexaStackTrace::ToString() const {
    std::string text;
    for (std::size_t i = 0; i < Frames.size(); ++i) {
        // The separator goes between frames only: "a" and "b" give "a\nb", and an empty trace
        // gives an empty text.
        if (i > 0)
            text += '\n';
        text += Frames[i];
    }
    return text;
}

// The number in the token is never read. What counts is its lifetime: closures hold it weakly and
// see from its expiry that this object is gone.
VexaPlatformInterface::VexaPlatformInterface() : mLifetime(std::make_shared<int>(0)) {}

VexaPlatformInterface::~VexaPlatformInterface() {
    // Waiting banner timers capture this object, so they are cancelled before it goes away.
    for (const auto& [type, waiting] : mDoAdShowTimers)
        engine::Timers::Cancel(waiting.Timer);
    // The view is shared and can outlive this object, so the listener that points back here is
    // removed.
    if (mVideoNode)
        mVideoNode->SetCloseListener({});
}

void VexaPlatformInterface::SendCallBack(const std::string& callbackName, const std::string& text) const {
    // A sink that has been set takes all answers, and the platform component then sees none of
    // them.
    if (mCallbackSink)
        mCallbackSink(callbackName, text);
    else
        VexaPlatformCallbacks::Deliver(callbackName, text);
}

engine::TimerId VexaPlatformInterface::AddSimulationTimer(float delay, std::function<void()> callback) {
    std::weak_ptr<engine::appfw::BaseComponent> base = VexaGameEntryBase::Base();
    // Remembers whether a base component existed when the timer was set. If it did and is gone
    // when the timer fires, the callback is skipped; if there was none to begin with, the callback
    // still runs.
    const bool hadBase = !base.expired();
    return engine::Timers::AddOnce(
        delay,
        [base = std::move(base), hadBase, callback = std::move(callback)] {
            if (hadBase && base.expired())
                return;
            callback();
        },
        false, mLifetime);
}

// --- Operations without a native SDK --------------------------------------------------------------------------

bool VexaPlatformInterface::IsDebug() {
    return false;
}

void VexaPlatformInterface::InitSdk(int type) {
    (void)type;
    const auto& config = VexaGameEntryBase::VexaConfig();
    // Without a config component both switches are false: no overlay is loaded, and ads are
    // answered without anything on screen.
    CanShowVideoView = config && config->AdConfigBool(VexaConstant::Config::CanShowVideoView);
    CanShowBannerView = config && config->AdConfigBool(VexaConstant::Config::CanShowBannerView);

    if (CanShowBannerView) {
        LoadOverlay(VexaConstant::Config::BottomBannerNode, BottomBannerTemplate,
                    &VexaPlatformInterface::mBottomBannerNode);
        LoadOverlay(VexaConstant::Config::TopBannerNode, TopBannerTemplate, &VexaPlatformInterface::mTopBannerNode);
    }
    if (CanShowVideoView)
        LoadOverlay(VexaConstant::Config::AdVideoViewNode, VideoTemplate, &VexaPlatformInterface::mVideoNode);

    // Until this delay has passed, IsReady returns false for all three banner kinds, and a banner
    // shown meanwhile takes the waiting path in SimulateShow.
    AddSimulationTimer(mBannerDelayInit, [this] {
        mBottomBannerIsReady = true;
        mTopBannerIsReady = true;
        mBottomNativeBannerIsReady = true;
    });
}

void VexaPlatformInterface::LoadOverlay(const char* adObjectKey, const char* templatePath,
                                        std::shared_ptr<VexaAdOverlayView> VexaPlatformInterface::*slot) {
    // The slot is a pointer to member, so one loader serves all three overlays. A filled slot is
    // kept, which makes a repeated InitSdk harmless for views already loaded.
    if (this->*slot)
        return;
    std::shared_ptr<VexaAdOverlayProvider> provider = mOverlayProvider;
    if (!provider)
        provider = std::make_shared<VexaSceneAdOverlayProvider>();
    const std::string assetName = templatePath;
    provider->LoadView(
        adObjectKey, templatePath,
        [this, alive = std::weak_ptr<int>(mLifetime), slot, assetName](std::shared_ptr<VexaAdOverlayView> view,
                                                                       const std::string& errorMessage) {
            // The provider may call back later, so the token is checked before any member is
            // touched.
            if (alive.expired())
                return;
            if (!view) {
                VexaDebug::Error(VexaDebug::GetMessage("Can not load atlas '{0}' from '{1}' with error message '{2}'.",
                                                       assetName, assetName, errorMessage));
                return;
            }
            // Checked again because two loads for one slot can be under way when InitSdk runs
            // twice; the first view to arrive is kept.
            if (!(this->*slot))
                this->*slot = std::move(view);
        });
}

void VexaPlatformInterface::HideLogo() {}

void VexaPlatformInterface::Vibrate(int time) {
    (void)time;
}

void VexaPlatformInterface::CheckVersion() {}

bool VexaPlatformInterface::IsIphoneX() {
    return false;
}

std::string VexaPlatformInterface::GetChannel() {
    const auto& config = VexaGameEntryBase::VexaConfig();
    return config ? config->ChannelName : std::string();
}

void VexaPlatformInterface::Login(int type) {
    (void)type;
    const auto& config = VexaGameEntryBase::VexaConfig();
    // The configured device id serves as the open id and the display name stays empty. Without a
    // config component the open id is empty too, but the answer is still sent.
    const VexaNetLoginData loginData(config ? config->DeviceUniqueIdentifier() : std::string(), std::string());
    // Sent directly, so the login answer arrives before Login returns.
    SendCallBack("LoginData", loginData.Serialization());
}

bool VexaPlatformInterface::IsVisitor() {
    return false;
}

bool VexaPlatformInterface::IsReady(AdsType type) const {
    switch (type) {
    case AdsType::AT_Banner_Top:
        return mTopBannerIsReady;
    case AdsType::AT_Banner_Bottom:
        return mBottomBannerIsReady;
    case AdsType::AT_NativeBanner:
        return mBottomNativeBannerIsReady;
    case AdsType::AT_Interstitial:
    case AdsType::AT_RewardVideo:
    case AdsType::AT_Reward_IntVideo:
        // With video views switched off an ad counts as ready, because Display then answers it
        // without an overlay. With them switched on, the overlay has to be loaded first.
        return !CanShowVideoView || mVideoNode != nullptr;
    default:
        // Values outside the listed kinds, which the casts from AdParam::mType can produce, count
        // as ready.
        return true;
    }
}

bool VexaPlatformInterface::CheckAd(AdsType type, const std::string& placeId) {
    (void)placeId;
    return IsReady(type);
}

void VexaPlatformInterface::ShowAd(AdsType type, const std::string& placeId, int px, int py) {
    (void)px;
    (void)py;
    // Readiness is looked up for banners only. For other kinds false is passed, and SimulateShow
    // ignores it.
    SimulateShow(type, placeId, IsBannerKind(type) && CheckAd(type, placeId));
}

void VexaPlatformInterface::CloseAd(AdsType type) {
    SimulateClose(type);
}

bool VexaPlatformInterface::CheckConfigAd(const AdParam& adParam) {
    return IsReady(static_cast<AdsType>(adParam.mType));
}

void VexaPlatformInterface::LoadConfigAd(const AdParam& adParam) {
    SimulateClose(static_cast<AdsType>(adParam.mType));
}

void VexaPlatformInterface::ShowConfigAd(const AdParam& adParam) {
    const auto type = static_cast<AdsType>(adParam.mType);
    // Same path as ShowAd, with kind and place id taken from the ad parameters.
    SimulateShow(type, adParam.mCpPlaceId, IsBannerKind(type) && CheckConfigAd(adParam));
}

void VexaPlatformInterface::CloseConfigAd(const AdParam& adParam) {
    SimulateClose(static_cast<AdsType>(adParam.mType));
}

void VexaPlatformInterface::ToPay(int payId, VexaPayType payType) {
    AnswerPurchase(payId, payType);
}

void VexaPlatformInterface::ToPay(const VexaPayParam& payParam) {
    // Only the product id and kind are used; both overloads end in AnswerPurchase.
    AnswerPurchase(payParam.mPayId, payParam.mPayType);
}

void VexaPlatformInterface::RestorePurchases() {}

void VexaPlatformInterface::ToShare(const std::string& title, const std::string& content, const std::string& url) {
    (void)title;
    (void)content;
    (void)url;
}

void VexaPlatformInterface::OnEventCount(const std::string& eventName, const std::string& paramJson) {
    (void)eventName;
    (void)paramJson;
}

void VexaPlatformInterface::OnTrack(const std::string& eventName, const std::string& paramJson) {
    (void)eventName;
    (void)paramJson;
}

void VexaPlatformInterface::OnTrackTimer(const std::string& eventName, const std::string& paramJson) {
    (void)eventName;
    (void)paramJson;
}

void VexaPlatformInterface::OnEventUserProperty(const std::string& eventName, const std::string& param) {
    (void)eventName;
    (void)param;
}

void VexaPlatformInterface::OnUserProperty(const std::string& kind, const std::string& json) {
    (void)kind;
    (void)json;
}

void VexaPlatformInterface::Rate(int star) {
    (void)star;
}

void VexaPlatformInterface::CopyToClipboard(const std::string& input) {
    (void)input;
}

void VexaPlatformInterface::OpenPrivateService(const std::string& typeStr) {
    (void)typeStr;
}

void VexaPlatformInterface::DownloadApp(const std::string& url) {
    (void)url;
}

void VexaPlatformInterface::OnCheckHotfix() {}

std::string VexaPlatformInterface::GetVersionName() {
    return "1.0.0";
}

std::string VexaPlatformInterface::PackageName() {
    return std::string();
}

int VexaPlatformInterface::GetVersionCode() {
    return 0;
}

void VexaPlatformInterface::ExitGame() {}

void VexaPlatformInterface::OnLoginOut() {}

std::string VexaPlatformInterface::UniqueIdentifier() {
    // IDFA and IDFV return this same text, so the three are equal within a run. Login uses the id
    // from the config component instead.
    return EngineDeviceUniqueIdentifier();
}

std::string VexaPlatformInterface::IDFA() {
    return EngineDeviceUniqueIdentifier();
}

std::string VexaPlatformInterface::IDFV() {
    return EngineDeviceUniqueIdentifier();
}

std::string VexaPlatformInterface::DataTowerId() {
    return std::string();
}

void VexaPlatformInterface::CustomMethod(const std::string& eventName, const std::optional<std::string>& param) {
    (void)eventName;
    (void)param;
}

void VexaPlatformInterface::CustomProjectMethod(const std::string& name, const std::string& param) {
    (void)name;
    (void)param;
}

std::string VexaPlatformInterface::CustomMethodByString(const std::string& eventName, const std::string& param) {
    (void)eventName;
    (void)param;
    return std::string();
}

std::string VexaPlatformInterface::CustomProjectMethodByString(const std::string& name, const std::string& param) {
    (void)name;
    (void)param;
    return std::string();
}

std::string VexaPlatformInterface::GetAlbumPath() {
    return std::string();
}

void VexaPlatformInterface::CheckSubscribse(const std::string& skv) {
    (void)skv;
    // The answer is the same for any argument and is sent before this call returns.
    SendCallBack("RefreshSubscribeData", "0");
}

void VexaPlatformInterface::BuylyCatchException(const std::string& content) {
    (void)content;
}

void VexaPlatformInterface::RecordCustomException(const std::string& name, const std::string& reason,
                                                  const VexaStackTrace& stackTrace) {
    (void)name;
    (void)reason;
    (void)stackTrace;
}

void VexaPlatformInterface::RecordCustomException(const std::string& name, const std::string& reason,
                                                  const std::string& stackTraceString) {
    (void)name;
    (void)reason;
    (void)stackTraceString;
}

void VexaPlatformInterface::ChangeOrientation(Orientation orientation) {
    (void)orientation;
}

void VexaPlatformInterface::StatOpenAppTime(const std::string& key, const std::string& netWork) {
    (void)key;
    (void)netWork;
}

void VexaPlatformInterface::OnProcessAction(const std::string& status, const std::string& p1, const std::string& p2,
                                            const std::string& p3, float score) {
    (void)status;
    (void)p1;
    (void)p2;
    (void)p3;
    (void)score;
}

void VexaPlatformInterface::OnResourceAction(int resourceType, const std::string& cy, float amount,
                                             const std::string& itemType, const std::string& itemId) {
    (void)resourceType;
    (void)cy;
    (void)amount;
    (void)itemType;
    (void)itemId;
}

// --- Simulated ads -------------------------------------------------------------------------------------------

void VexaPlatformInterface::SimulateShow(AdsType type, const std::string& placeId, bool ready) {
    VexaAdData adData;
    adData.mType = type;
    adData.mStatus = CallBackStatus::CALL_AD_SHOW;
    adData.mPlaceId = placeId;

    // Videos and ready banners come after the short show delay and are not entered in
    // mDoAdShowTimers; only a banner that has to wait is tracked there.
    if (!IsBannerKind(type) || ready) {
        AddSimulationTimer(kShowDelay, [this, adData] { Display(adData); });
        return;
    }

    // A banner that is not ready yet waits; a newer request of the kind replaces the waiting one.
    if (auto found = mDoAdShowTimers.find(type); found != mDoAdShowTimers.end()) {
        // Cancelling first matters: overwriting the entry alone would leave the old timer running,
        // and the banner would be displayed twice.
        engine::Timers::Cancel(found->second.Timer);
        mDoAdShowTimers.erase(found);
    }
    // The flag is shared by the timer's closure and the map entry. The entry stays in the map
    // after the timer has fired, and SimulateClose tells from the flag whether the banner was
    // displayed.
    auto hasRun = std::make_shared<bool>(false);
    const engine::TimerId timer = AddSimulationTimer(mBannerDelay, [this, adData, hasRun] {
        *hasRun = true;
        Display(adData);
    });
    mDoAdShowTimers[type] = DoAdShowTimer{timer, hasRun};
}

void VexaPlatformInterface::Display(VexaAdData adData) {
    // The show status always goes out before the reward answer, whichever branch follows. A kind
    // that is neither video nor banner gets this status alone.
    SendCallBack("AdStatusListen", adData.Serialization2());

    const AdsType type = adData.mType;
    if (IsVideoKind(type)) {
        if (CanShowVideoView && mVideoNode) {
            mVideoNode->SetActive(true);
            mVideoNode->SetText(ToString(type));
            // The closure holds its own copy of the ad data, so the answer names the ad that was
            // displayed even though the reward comes much later.
            const bool hasButton = mVideoNode->SetCloseListener([this, alive = std::weak_ptr<int>(mLifetime), adData] {
                if (!alive.expired())
                    OnVideoClosed(adData);
            });
            // Without a close button the overlay could never be dismissed and no reward would
            // come, so it is hidden again and the ad is answered at once.
            if (!hasButton) {
                VexaDebug::LogDR("The editor close button is not found. It is not displayed by default.");
                mVideoNode->SetActive(false);
                AnswerVideo(adData);
            }
        } else {
            AnswerVideo(adData);
        }
        return;
    }

    // Both kinds share the bottom overlay, which then shows the text of whichever was displayed
    // last. Banners are answered without waiting for a close.
    if (type == AdsType::AT_Banner_Bottom || type == AdsType::AT_NativeBanner) {
        AnswerVideo(adData);
        ShowBannerView(mBottomBannerNode, type);
    } else if (type == AdsType::AT_Banner_Top) {
        AnswerVideo(adData);
        ShowBannerView(mTopBannerNode, type);
    }
}

// The ad data is taken by value because removing the listener can destroy the closure that held
// it.
void VexaPlatformInterface::OnVideoClosed(VexaAdData adData) {
    // One answer per display: the listener goes first, so a second click before the next show does nothing.
    if (mVideoNode) {
        mVideoNode->SetCloseListener({});
        mVideoNode->SetActive(false);
    }
    AnswerVideo(std::move(adData));
}

void VexaPlatformInterface::AnswerVideo(VexaAdData adData) {
    // Only the status changes; kind and place id stay those of the display, so the receiver can
    // match the reward to its show.
    adData.mStatus = CallBackStatus::CALL_SUCCESS;
    SendCallBack("OnVideoAdReward", adData.Serialization2());
}

void VexaPlatformInterface::ShowBannerView(const std::shared_ptr<VexaAdOverlayView>& view, AdsType type) {
    // Affects only what is on screen; the status and reward messages have been sent by then.
    if (!CanShowBannerView || !view)
        return;
    view->SetActive(true);
    view->SetText(ToString(type));
}

void VexaPlatformInterface::SimulateClose(AdsType type) {
    if (auto found = mDoAdShowTimers.find(type); found != mDoAdShowTimers.end()) {
        // Copied before the erase, which destroys the map entry. Erasing before the report means a
        // show started by the close listener can enter a new timer that this call does not remove.
        const DoAdShowTimer waiting = found->second;
        mDoAdShowTimers.erase(found);
        // A banner still waiting was never displayed, so its timer is cancelled without a close
        // message. Once the timer has fired, the close is reported as usual.
        if (waiting.HasRun && *waiting.HasRun)
            ReportClose(type);
        engine::Timers::Cancel(waiting.Timer);
        return;
    }
    ReportClose(type);
}

void VexaPlatformInterface::ReportClose(AdsType type) {
    VexaAdData adData;
    adData.mType = type;
    adData.mStatus = CallBackStatus::CALL_CLOSE;
    // The close message is sent before the overlay is hidden. Video kinds get the message only;
    // their overlay is hidden by OnVideoClosed.
    SendCallBack("AdStatusListen", adData.Serialization2());

    if (!CanShowBannerView)
        return;
    if (type == AdsType::AT_Banner_Top && mTopBannerNode)
        mTopBannerNode->SetActive(false);
    else if ((type == AdsType::AT_Banner_Bottom || type == AdsType::AT_NativeBanner) && mBottomBannerNode)
        mBottomBannerNode->SetActive(false);
}

// --- Purchases without a store --------------------------------------------------------------------------------

void VexaPlatformInterface::AnswerPurchase(int payId, VexaPayType payType) {
    const auto& config = VexaGameEntryBase::VexaConfig();
    // Needs both a config component and the switch; in any other case the purchase is answered as
    // failed.
    const bool sandbox = config && config->CustomBool(kSandboxPurchases);
    if (sandbox)
        VexaDebug::Log0(VexaDebug::GetMessage("ToPay {0}: sandbox purchase, answered as bought", payId));
    else
        VexaDebug::LogW0("ToPay {0}: no store is available without the native SDK, the purchase fails", payId);

    // Store fields such as product id, price and order id stay empty or zero. A failed purchase
    // also keeps quantity 0 and purchase time 0, while a sandbox one gets quantity 1 and the
    // current time in milliseconds.
    VexaPayData payData;
    payData.mPayId = payId;
    payData.mPayType = payType;
    payData.mType = payType;
    payData.mStatus = sandbox ? CallBackStatus::CALL_SUCCESS : CallBackStatus::CALL_FALIED;
    if (sandbox) {
        payData.mQuantity = 1;
        payData.mPurchaseTime = VexaTimeUtils::CurrentTimeMillis();
    }

    // The answer comes on the next frame, never inside the request (a store answers a purchase later, through
    // "PaymentReturnData"), and also while the game is paused.
    engine::Timers::AddOnce(
        0.0f, [this, text = payData.Serialization2()] { SendCallBack("PaymentReturnData", text); }, true, mLifetime);
}
