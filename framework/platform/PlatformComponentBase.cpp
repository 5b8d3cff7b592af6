#include "framework/platform/PlatformComponentBase.h"

#include "engine/appfw/BaseComponent.h"
#include "engine/appfw/NetworkReachability.h"
#include "engine/appfw/SoundComponent.h"
#include "engine/appfw/SoundGroup.h"
#include "engine/base/Application.h"
#include "engine/base/Clock.h"
#include "engine/base/Culture.h"
#include "engine/base/Exception.h"
#include "engine/base/Format.h"
#include "engine/base/NumberParse.h"
#include "engine/json/Json.h"
#include "engine/json/JsonSerializer.h"
#include "engine/native/NativeMessages.h"
#include "framework/core/VexaClassFactory.h"
#include "framework/core/VexaConfigComponent.h"
#include "framework/core/VexaConstant.h"
#include "framework/core/VexaDebug.h"
#include "framework/core/VexaGameEntryBase.h"
#include "framework/core/VexaTimeUtils.h"
#include "framework/platform/VexaActionName.h"
#include "framework/platform/VexaCheckVexaNetService.h"
#include "framework/platform/VexaJniComponent.h"
#include "framework/platform/VexaNetLoginData.h"
#include "framework/platform/VexaPayList.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <utility>

namespace {

using Action = VexaConstant::ActionName;

constexpr const char* kToPayKey = "ToPay";
constexpr const char* kRestoreKey = "RestorePurchases";
constexpr const char* kLoginKey = "Login";
constexpr const char* kAdKeyPrefix = "AD_";

constexpr const char* kForcedUnlockFormat =
    "Ad has been locked! More than {0} seconds have passed, forcing unlock! Locked duration: {1}";
// The config-ad path has always written two spaces here; log readers match on it.
constexpr const char* kForcedUnlockConfigFormat =
    "Ad has been locked! More than {0}  seconds have passed, forcing unlock! Locked duration: {1}";

// Answers of these actions are credentials and never reach a log.
bool IsSecretAction(const std::string& eventName) {
    return eventName == Action::FeedbackEmailPassword;
}

std::string BoolText(bool value) {
    return value ? "True" : "False";
}

std::shared_ptr<VexaAdData> FailedAd(AdsType type, const std::string& placeId) {
    auto data = std::make_shared<VexaAdData>();
    data->mType = type;
    data->mPlaceId = placeId;
    data->mStatus = CallBackStatus::CALL_FALIED;
    return data;
}

std::shared_ptr<VexaPayData> FailedPay(int payId) {
    auto data = std::make_shared<VexaPayData>();
    data->mPayId = payId;
    data->mStatus = CallBackStatus::CALL_FALIED;
    return data;
}

// Releases a pooled ad request when the call that used it ends, also by an exception.
class ReleaseOnExit {
public:
    explicit ReleaseOnExit(std::shared_ptr<AdParam> param) : m_Param(std::move(param)) {}
    ~ReleaseOnExit() {
        if (m_Param)
            m_Param->Release();
    }
    ReleaseOnExit(const ReleaseOnExit&) = delete;
    ReleaseOnExit& operator=(const ReleaseOnExit&) = delete;

private:
    std::shared_ptr<AdParam> m_Param;
};

std::string Trimmed(const std::string& text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin])))
        ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1])))
        --end;
    return text.substr(begin, end - begin);
}

std::string Lower(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The device model text. The desktop engine reports none.
std::string DeviceModel() {
    return {};
}

} // namespace

PlatformComponentBase::PlatformComponentBase() = default;

// The component's timers are tied to it as their owner and go with it.
PlatformComponentBase::~PlatformComponentBase() = default;

std::weak_ptr<void> PlatformComponentBase::Owner() {
    return weak_from_this();
}

// ---- Lifecycle and the bridge ----

void PlatformComponentBase::Start() {
    mReceiver = std::make_shared<engine::native::NativeMessageReceiver>();
    AddNativeCallBacks(*mReceiver);
    engine::native::NativeMessages::RegisterReceiver(NativeObjectName, mReceiver);
}

void PlatformComponentBase::AddNativeCallBacks(engine::native::NativeMessageReceiver& receiver) {
    const std::weak_ptr<PlatformComponentBase> weak =
        std::static_pointer_cast<PlatformComponentBase>(shared_from_this());
    auto text = [weak](void (PlatformComponentBase::*method)(const std::string&)) {
        return [weak, method](const std::string& value) {
            if (auto self = weak.lock())
                ((*self).*method)(value);
        };
    };
    auto none = [weak](void (PlatformComponentBase::*method)()) {
        return std::function<void()>([weak, method] {
            if (auto self = weak.lock())
                ((*self).*method)();
        });
    };
    using Base = PlatformComponentBase;
    receiver.AddMethod("AdStatusListen", text(static_cast<void (Base::*)(const std::string&)>(&Base::AdStatusListen)));
    receiver.AddMethod("OnVideoAdReward", text(&Base::OnVideoAdReward));
    receiver.AddMethod("LoginData", text(&Base::LoginData));
    receiver.AddMethod("PlatformCallBack", text(&Base::PlatformCallBack));
    receiver.AddMethod("RefreshSubscribeData", text(&Base::RefreshSubscribeData));
    receiver.AddMethod("FireBaseRemoteConfigData", text(&Base::FireBaseRemoteConfigData));
    receiver.AddMethod("OnGetSnapshot", text(&Base::OnGetSnapshot));
    receiver.AddMethod("OnGetMultipleSnapshots", text(&Base::OnGetMultipleSnapshots));
    receiver.AddMethod("SimulateBackgroundAction", text(&Base::SimulateBackgroundAction));
    receiver.AddMethod("PaymentDataList", text(&Base::PaymentDataList));
    receiver.AddMethod("PaymentReturnData", text(&Base::PaymentReturnData));
    receiver.AddMethod("RecheckReturnData", text(&Base::RecheckReturnData));
    receiver.AddMethod("EnterForeground", none(&Base::EnterForeground));
    receiver.AddMethod("RecoveryCheckNetWork", none(&Base::RecoveryCheckNetWork));
}

void PlatformComponentBase::ChangingClassName() {
    const auto& config = VexaGameEntryBase::VexaConfig();
    mClassName = config ? config->CustomStr(VexaConstant::Config::CustomJniClassName) : std::string();
    mBaseClassName = config ? config->CustomStr(VexaConstant::Config::CustomJniBaseClassName) : std::string();
}

void PlatformComponentBase::InitPlatform() {
    ChangingClassName();
    // No gated log here: the debug gate asks this bridge, which is being made.
    if (VexaJniComponent::IsAvailable(mClassName, mBaseClassName))
        mPlatform = std::make_shared<VexaJniComponent>(mClassName, mBaseClassName);
    else
        mPlatform = std::make_shared<VexaPlatformInterface>();
}

const std::shared_ptr<VexaPlatformInterface>& PlatformComponentBase::Platform() {
    if (!mPlatform) {
        mCreatingPlatform = true;
        try {
            InitPlatform();
        } catch (...) {
            mCreatingPlatform = false;
            throw;
        }
        mCreatingPlatform = false;
    }
    return mPlatform;
}

// ---- Forwarding ----

void PlatformComponentBase::HideLogo() {
    Platform()->HideLogo();
}
void PlatformComponentBase::Vibrate(int time) {
    Platform()->Vibrate(time);
}
void PlatformComponentBase::CheckVersion() {
    Platform()->CheckVersion();
}
bool PlatformComponentBase::IsIphoneX() {
    return Platform()->IsIphoneX();
}
std::string PlatformComponentBase::GetChannel() {
    return Platform()->GetChannel();
}
bool PlatformComponentBase::IsVisitor() {
    return Platform()->IsVisitor();
}
bool PlatformComponentBase::CheckAd(AdsType type, const std::string& placeId) {
    return Platform()->CheckAd(type, placeId);
}
void PlatformComponentBase::CloseAd(AdsType type) {
    Platform()->CloseAd(type);
}
void PlatformComponentBase::ToShare(const std::string& title, const std::string& content, const std::string& url) {
    Platform()->ToShare(title, content, url);
}
void PlatformComponentBase::SendEvent(const std::string& eventName, const std::string& jsonParam) {
    Platform()->OnEventCount(eventName, jsonParam);
}
void PlatformComponentBase::OnEventUserProperty(const std::string& eventName, const std::string& param) {
    Platform()->OnEventUserProperty(eventName, param);
}
void PlatformComponentBase::OnUserProperty(const std::string& kind, const std::string& json) {
    Platform()->OnUserProperty(kind, json);
}
void PlatformComponentBase::Rate(int star) {
    Platform()->Rate(star);
}
void PlatformComponentBase::CopyToClipboard(const std::string& input) {
    Platform()->CopyToClipboard(input);
}
void PlatformComponentBase::DownloadApp(const std::string& url) {
    Platform()->DownloadApp(url);
}
std::string PlatformComponentBase::GetVersionName() {
    return Platform()->GetVersionName();
}
std::string PlatformComponentBase::PackageName() {
    return Platform()->PackageName();
}
int PlatformComponentBase::GetVersionCode() {
    return Platform()->GetVersionCode();
}
void PlatformComponentBase::ExitGame() {
    Platform()->ExitGame();
}
void PlatformComponentBase::OnLoginOut() {
    Platform()->OnLoginOut();
}
std::string PlatformComponentBase::UniqueIdentifier() {
    return Platform()->UniqueIdentifier();
}
std::string PlatformComponentBase::IDFA() {
    return Platform()->IDFA();
}
std::string PlatformComponentBase::IDFV() {
    return Platform()->IDFV();
}
std::string PlatformComponentBase::DataTowerId() {
    return Platform()->DataTowerId();
}
void PlatformComponentBase::OpenPrivateService(const std::string& typeStr) {
    Platform()->OpenPrivateService(typeStr);
}
void PlatformComponentBase::OnProcessAction(const std::string& status, const std::string& p1, const std::string& p2,
                                            const std::string& p3, float score) {
    Platform()->OnProcessAction(status, p1, p2, p3, score);
}
void PlatformComponentBase::OnResourceAction(int resourceType, const std::string& cy, float amount,
                                             const std::string& itemType, const std::string& itemId) {
    Platform()->OnResourceAction(resourceType, cy, amount, itemType, itemId);
}

// ---- Operations with logic of their own ----

void PlatformComponentBase::SendEvent(const std::string& eventName, VexaParamDic* param, bool isShuShu) {
    if (param && isShuShu)
        param->Set("ShuShu", "true");
    const std::string json = param && param->Count() > 0 ? engine::json::MapperToJson(*param) : std::string();
    Platform()->OnEventCount(eventName, json);
}

void PlatformComponentBase::Track(const std::string& eventName, const std::shared_ptr<VexaAnalyticsData>& param,
                                  TrackType trackType) {
    if (!param) {
        Platform()->OnTrack(eventName, "");
        return;
    }
    param->SetValue("TrackType", static_cast<int>(trackType));
    Platform()->OnTrack(eventName, param->ToString());
}

void PlatformComponentBase::TrackTimer(const std::string& eventName, const std::shared_ptr<VexaAnalyticsData>& param) {
    Platform()->OnTrackTimer(eventName, param && param->Count() > 0 ? param->ToString() : std::string());
}

PlatformComponentBase::VexaParamDic PlatformComponentBase::ParamDic() {
    if (mParamList.empty())
        return {};
    VexaParamDic map = std::move(mParamList.front());
    mParamList.erase(mParamList.begin());
    return map;
}

void PlatformComponentBase::RecycleDic(VexaParamDic map) {
    if (static_cast<int>(mParamList.size()) >= ParamPoolCapacity)
        return;
    map.Clear();
    mParamList.push_back(std::move(map));
}

bool PlatformComponentBase::IsDebug() {
    // A log written while the bridge is being made asks here; the bridge cannot answer yet.
    if (mCreatingPlatform)
        return mIsDebug;
    if (mDebugStatus == 0) {
        // Marked first, so that a log written while the bridge answers does not ask again.
        mDebugStatus = 1;
        mIsDebug = Platform()->IsDebug();
    }
    return mIsDebug;
}

void PlatformComponentBase::InitSdk(int type) {
    const std::string key = "InitSdk" + std::to_string(type);
    if (mActionStatus.ContainsKey(key))
        return;
    mActionStatus.Set(key, true);
    Platform()->InitSdk(type);
}

bool PlatformComponentBase::IsIpad() {
    return IsIpadModel(DeviceModel());
}

bool PlatformComponentBase::IsIpadModel(const std::string& deviceModel) {
    const std::string model = Lower(Trimmed(deviceModel));
    if (model.size() < 3)
        return false;
    const std::string head = model.substr(0, 3);
    if (head == "iph")
        return false;
    return head == "ipa";
}

void PlatformComponentBase::RecordCustomException(const std::string& name, const std::string& reason,
                                                  const std::string& stackTraceString) {
    VexaDebug::LogEST(stackTraceString, "{0}-{1}", name, reason);
    // Runs inside the engine's log hook: a failing bridge must not turn one error report into a crash.
    try {
        LogNormal(stackTraceString);
        Platform()->RecordCustomException(name, reason, stackTraceString);
    } catch (const std::exception& error) {
        VexaDebug::LogWarning0(std::string("RecordCustomException: the native crash reporter can not be reached: ") +
                               error.what());
    }
}

void PlatformComponentBase::BuylyCatchException(const std::string& content) {
    (void)content;
}
void PlatformComponentBase::CatchException(const std::string& content) {
    (void)content;
}
void PlatformComponentBase::EnterForeground() {}
void PlatformComponentBase::ShowBanner(AdsType type) {
    (void)type;
}

// ---- Ads ----

bool PlatformComponentBase::IsFullScreenAd(AdsType type) {
    return type == AdsType::AT_Interstitial || type == AdsType::AT_RewardVideo || type == AdsType::AT_FullScreenVideo ||
           type == AdsType::AT_Reward_IntVideo;
}

float PlatformComponentBase::AdLockedSeconds() const {
    return static_cast<float>(VexaTimeUtils::CurrentTimeMillis() - mShowAdTime) / 1000.0f;
}

void PlatformComponentBase::ReleaseAdLock() {
    mIsShowingAd = false;
    engine::Timers::Cancel(mAdLockTimer);
    mAdLockTimer = 0;
}

bool PlatformComponentBase::ReleaseExpiredAdLock(const char* forcedUnlockFormat) {
    if (!mIsShowingAd)
        return true;
    const float elapsed = AdLockedSeconds();
    if (mShowAdTime == 0 || elapsed < mUnlockShowTime)
        return false;
    VexaDebug::LogD(forcedUnlockFormat ? forcedUnlockFormat : kForcedUnlockFormat, mUnlockShowTime, elapsed);
    ReleaseAdLock();
    return true;
}

bool PlatformComponentBase::PassAdLock(AdsType type, const std::string& placeId, const VexaCallBack& callback,
                                       const char* forcedUnlockFormat) {
    if (mIsShowingAd && IsFullScreenAd(type) && !ReleaseExpiredAdLock(forcedUnlockFormat)) {
        VexaDebug::LogD("Ad has been locked! Locked duration: {0}", AdLockedSeconds());
        if (callback)
            callback(FailedAd(type, placeId));
        return false;
    }
    if (callback) {
        const std::string key = kAdKeyPrefix + placeId;
        const AdsType* waitingType = mAdCallBackTypes.Find(key);
        auto failure = FailedAd(waitingType ? *waitingType : type, placeId);
        mAdCallBackTypes.Set(key, type);
        StoreCallBack(key, callback, std::move(failure));
    }
    if (IsFullScreenAd(type)) {
        mIsShowingAd = true;
        mShowAdTime = VexaTimeUtils::CurrentTimeMillis();
        // Without a final answer the lock would stay held for the run; it opens on its own after the time-out.
        engine::Timers::Cancel(mAdLockTimer);
        const std::weak_ptr<PlatformComponentBase> weak =
            std::static_pointer_cast<PlatformComponentBase>(shared_from_this());
        mAdLockTimer = engine::Timers::AddOnce(
            mUnlockShowTime,
            [weak] {
                auto self = weak.lock();
                if (!self || !self->mIsShowingAd)
                    return;
                self->mAdLockTimer = 0;
                VexaDebug::LogD(kForcedUnlockFormat, self->mUnlockShowTime, self->AdLockedSeconds());
                self->ReleaseAdLock();
            },
            true, Owner());
    }
    return true;
}

void PlatformComponentBase::ShowAd(AdsType type, const std::string& placeId, VexaCallBack callback, int px, int py) {
    if (!PassAdLock(type, placeId, callback, kForcedUnlockFormat))
        return;
    Platform()->ShowAd(type, placeId, px, py);
}

void PlatformComponentBase::ShowConfigAd(std::shared_ptr<AdParam> adParam, VexaCallBack callback) {
    if (!adParam) {
        VexaDebug::Error("ShowConfigAd: the ad request is null.");
        if (callback)
            callback(FailedAd(AdsType::None, ""));
        return;
    }
    ReleaseOnExit release(adParam);
    if (!PassAdLock(static_cast<AdsType>(adParam->mType), adParam->mCpPlaceId, callback, kForcedUnlockConfigFormat))
        return;
    Platform()->ShowConfigAd(*adParam);
}

void PlatformComponentBase::ShowConfigAd(AdsType type, const std::string& placeId, VexaCallBack callback, int px,
                                         int py, int w, int h) {
    auto param = AdParam::CreateParam();
    param->mType = static_cast<int>(type);
    param->mCpPlaceId = placeId;
    param->mPosX = px;
    param->mPosY = py;
    param->mHeight = h;
    param->mWidth = w;
    ShowConfigAd(std::move(param), std::move(callback));
}

void PlatformComponentBase::ShowConfigAd(const AdParamStruct& adParamStruct, VexaCallBack callback) {
    auto param = AdParam::CreateParam();
    param->mCpPlaceId = adParamStruct.mCpPlaceId;
    param->mType = static_cast<int>(adParamStruct.mType);
    param->mPosX = adParamStruct.mPosX;
    param->mPosY = adParamStruct.mPosY;
    param->mValue = adParamStruct.mValue;
    param->mGameCount = adParamStruct.mGameCount;
    param->mRoundCount = adParamStruct.mRoundCount;
    param->mStage = adParamStruct.mStage;
    param->mHeight = adParamStruct.mHeight;
    param->mWidth = adParamStruct.mWidth;
    ShowConfigAd(std::move(param), std::move(callback));
}

bool PlatformComponentBase::CheckConfigAd(std::shared_ptr<AdParam> adParam) {
    if (!adParam)
        return false;
    ReleaseOnExit release(adParam);
    return Platform()->CheckConfigAd(*adParam);
}

bool PlatformComponentBase::CheckConfigAd(AdsType type, const std::string& placeId) {
    auto param = AdParam::CreateParam();
    param->mType = static_cast<int>(type);
    param->mCpPlaceId = placeId;
    return CheckConfigAd(std::move(param));
}

bool PlatformComponentBase::CheckConfigAd(const AdParamStruct& adParamStruct) {
    auto param = AdParam::CreateParam();
    param->mType = static_cast<int>(adParamStruct.mType);
    param->mCpPlaceId = adParamStruct.mCpPlaceId;
    param->mValue = adParamStruct.mValue;
    param->mGameCount = adParamStruct.mGameCount;
    param->mRoundCount = adParamStruct.mRoundCount;
    param->mStage = adParamStruct.mStage;
    return CheckConfigAd(std::move(param));
}

void PlatformComponentBase::LoadConfigAd(AdsType type, int paramIdx) {
    auto param = AdParam::CreateParam();
    ReleaseOnExit release(param);
    param->mType = static_cast<int>(type);
    param->mParamIdx = paramIdx;
    Platform()->LoadConfigAd(*param);
}

void PlatformComponentBase::CloseConfigAd(AdsType type, const std::string& placeId) {
    auto param = AdParam::CreateParam();
    ReleaseOnExit release(param);
    param->mCpPlaceId = placeId;
    param->mType = static_cast<int>(type);
    Platform()->CloseConfigAd(*param);
}

void PlatformComponentBase::LogUnreadableAnswer(const char* operation, const char* what, const std::exception& error) {
    VexaDebug::Error(std::string(operation) + ": the " + what + " can not be read: " + error.what());
}

void PlatformComponentBase::AdStatusListen(const std::string& dataStr) {
    VexaAdData adData;
    if (!ReadAnswer(dataStr, adData, "AdStatusListen", "ad status"))
        return;
    AdStatusListen(adData);
}

void PlatformComponentBase::AdStatusListen(const VexaAdData& adData) {
    if (adData.mStatus == CallBackStatus::CALL_AD_SHOW) {
        if (adData.mType == AdsType::AT_NativeBanner) {
            DoShowNativeBanner = false;
            NativeBannerIsShowed = true;
        } else if (adData.mType == AdsType::AT_Banner_Bottom) {
            DoShowBanner = false;
            BannerIsShowed = true;
        }
    } else if (adData.mStatus == CallBackStatus::CALL_CLOSE) {
        if (adData.mType == AdsType::AT_Banner_Bottom) {
            DoShowBanner = false;
            BannerIsShowed = false;
        } else if (adData.mType == AdsType::AT_NativeBanner) {
            DoShowNativeBanner = false;
            NativeBannerIsShowed = false;
        }
    }
}

void PlatformComponentBase::OnVideoAdReward(const std::string& dataStr) {
    VexaAdData adData;
    if (!ReadAnswer(dataStr, adData, "OnVideoAdReward", "ad result"))
        return;
    if (adData.mStatus == CallBackStatus::CALL_AD_SHOW || adData.mStatus == CallBackStatus::CALL_AD_CLICK)
        return;
    if (IsFullScreenAd(adData.mType))
        ReleaseAdLock();
    AnswerCallBack(kAdKeyPrefix + adData.mPlaceId, std::make_shared<VexaAdData>(adData));
}

// ---- Callback tables ----

void PlatformComponentBase::StoreCallBack(const std::string& key, VexaCallBack callback,
                                          std::shared_ptr<VexaModelBase> failure) {
    VexaCallBack waiting;
    if (auto* stored = mCallBacks.Find(key))
        waiting = std::move(*stored);
    mCallBacks.Set(key, std::move(callback));
    if (waiting) {
        VexaDebug::LogW("{0}: a new request replaces the one still waiting; the waiting one fails.", key);
        waiting(std::move(failure));
    }
}

bool PlatformComponentBase::AnswerCallBack(const std::string& key, std::shared_ptr<VexaModelBase> data) {
    auto* stored = mCallBacks.Find(key);
    if (!stored)
        return false;
    VexaCallBack callback = std::move(*stored);
    mCallBacks.Remove(key);
    mAdCallBackTypes.Remove(key);
    if (key == kToPayKey)
        mPayingId.reset();
    if (callback)
        callback(std::move(data));
    return true;
}

// ---- Custom actions ----

void PlatformComponentBase::CustomMethod(const std::string& eventName, const std::string& paramJoson) {
    if (eventName.find(Action::LogNormal) == std::string::npos)
        VexaDebug::LogD("CustomMethod eventName: {0} , param:  {1}", eventName, paramJoson);
    Platform()->CustomMethod(eventName, paramJoson);
}

void PlatformComponentBase::CustomMethod(const std::string& eventName, VexaParamDic param) {
    const std::string json = engine::json::MapperToJson(param);
    RecycleDic(std::move(param));
    CustomMethod(eventName, json);
}

std::string PlatformComponentBase::CustomMethodByString(const std::string& eventName, const std::string& paramJoson) {
    VexaDebug::LogD("CustomMethodByString call eventName: {0} , paramJoson:  {1}", eventName, paramJoson);
    std::string answer = Platform()->CustomMethodByString(eventName, paramJoson);
    if (VexaDebug::IsDeBug()) {
        const std::string shown = IsSecretAction(eventName) ? std::string("***") : answer;
        VexaDebug::Log(VexaDebug::GetMessage("CustomMethodByString retString: {0}", shown), VexaDebug::blackTheme, "");
    }
    return answer;
}

std::string PlatformComponentBase::CustomMethodByString(const std::string& eventName, VexaParamDic param) {
    const std::string json = engine::json::MapperToJson(param);
    RecycleDic(std::move(param));
    return CustomMethodByString(eventName, json);
}

std::string PlatformComponentBase::FailedCustomAnswer(const std::string& callBackName) {
    engine::json::Json answer = engine::json::Json::object();
    answer["callBackName"] = callBackName;
    answer["status"] = static_cast<int>(CallBackStatus::CALL_FALIED);
    return engine::json::Dump(answer);
}

void PlatformComponentBase::AddCustomCallBack(const std::string& registerName, VexaStringCallBack callback) {
    if (!callback)
        return;
    VexaStringCallBack waiting;
    if (auto* stored = mCustomCallBacks.Find(registerName))
        waiting = std::move(*stored);
    mCustomCallBacks.Set(registerName, std::move(callback));
    if (waiting) {
        VexaDebug::LogW("{0}: a new request replaces the one still waiting; the waiting one fails.", registerName);
        waiting(FailedCustomAnswer(registerName));
    }
}

void PlatformComponentBase::CustomMethodByCallBack(const std::string& eventName, const std::string& paramJoson,
                                                   const std::string& callBackName, VexaStringCallBack callback) {
    AddCustomCallBack(callBackName, std::move(callback));
    CustomMethod(eventName, paramJoson);
}

std::string PlatformComponentBase::CreateCallBackName(const std::string& actionName) {
    // Local ticks, made strictly increasing so that two requests within one clock tick get distinct names.
    std::int64_t ticks = engine::Clock::Now().Ticks();
    if (ticks <= mLastCallBackTicks)
        ticks = mLastCallBackTicks + 1;
    mLastCallBackTicks = ticks;
    return engine::Format(engine::Culture::Invariant(), "{0}_{1}", actionName, ticks);
}

std::string PlatformComponentBase::SendWithCallBackName(const char* actionName, VexaParamDic param,
                                                        VexaStringCallBack callback) {
    const std::string callBackName = CreateCallBackName(actionName);
    param.Set("callBackName", callBackName);
    const std::string json = engine::json::MapperToJson(param);
    RecycleDic(std::move(param));
    AddCustomCallBack(callBackName, std::move(callback));
    CustomMethod(actionName, json);
    return callBackName;
}

void PlatformComponentBase::PlatformCallBack(const std::string& param) {
    DoCustomCallBack(param);
}

void PlatformComponentBase::DoCustomCallBack(const std::string& data) {
    std::string error;
    const auto json = engine::json::TryParse(data, &error);
    if (!json || !json->is_object()) {
        VexaDebug::Error("DoCustomCallBack: the answer is not a JSON object" + (error.empty() ? "" : ": " + error));
        return;
    }
    const auto member = json->find("callBackName");
    if (member == json->end()) {
        VexaDebug::Error("DoCustomCallBack: the answer has no \"callBackName\".");
        return;
    }
    const std::string callBackName = member->is_string() ? member->get<std::string>() : engine::json::Dump(*member);
    VexaDebug::LogD("DoCustomCallBack callBackName: {0}, data: {1}", callBackName, data);
    auto* stored = mCustomCallBacks.Find(callBackName);
    if (!stored)
        return;
    VexaStringCallBack callback = std::move(*stored);
    mCustomCallBacks.Remove(callBackName);
    callback(data);
}

void PlatformComponentBase::GotoReview(int star) {
    CustomMethod(Action::GotoReview, std::to_string(star));
}
void PlatformComponentBase::SetAdBlockingStatus(bool isAdBlocking) {
    CustomMethod(Action::AdBlocking, isAdBlocking ? "true" : "false");
}
void PlatformComponentBase::ShowSplashStatus(bool isShow) {
    CustomMethod(Action::ShowSplashStatus, BoolText(isShow));
}
void PlatformComponentBase::LogNormal(const std::string& param) {
    CustomMethod(Action::LogNormal, param);
}
void PlatformComponentBase::LogPerfStart(const std::string& param) {
    CustomMethod(Action::LogPerfStart, param);
}
void PlatformComponentBase::LogPerfStop(const std::string& param) {
    CustomMethod(Action::LogPerfStop, param);
}
void PlatformComponentBase::PrivacyPolicy() {
    CustomMethod(Action::PrivacyPolicy, "privacy");
}
void PlatformComponentBase::OpenSubscribeUrl() {
    CustomMethod(Action::PrivacyPolicy, "subscribe");
}
void PlatformComponentBase::CMPPolicy(const std::string& param) {
    CustomMethod(Action::CMPPolicy, param);
}
void PlatformComponentBase::CMPPolicyRequest() {
    CustomMethod(Action::CMPPolicy, "request");
}
void PlatformComponentBase::CMPPolicyReset() {
    CustomMethod(Action::CMPPolicy, "reset");
}
void PlatformComponentBase::CheckSubscribeState() {
    CustomMethod(Action::CheckSubscribeState, "");
}

void PlatformComponentBase::LocalNotification(const std::string& title, const std::string& content, std::int64_t time,
                                              const std::optional<std::string>& btnTitle) {
    VexaParamDic param = ParamDic();
    param.Set("type", "PushContent");
    param.Set("title", title);
    param.Set("content", content);
    param.Set("time_long", std::to_string(time));
    if (btnTitle && !btnTitle->empty())
        param.Set("btnTitle", *btnTitle);
    CustomMethod(Action::LocalNotification, std::move(param));
}

void PlatformComponentBase::SubmitScore(int type, std::int64_t score, const std::string& leaderBoardId) {
    (void)leaderBoardId;
    VexaParamDic param = ParamDic();
    param.Set("type_int", std::to_string(type));
    param.Set("score_long", std::to_string(score));
    CustomMethod(Action::SubmitScore, std::move(param));
}

void PlatformComponentBase::LeaderboardsData(int type) {
    VexaParamDic param = ParamDic();
    param.Set("type_int", std::to_string(type));
    CustomMethod(Action::VexaLeaderboardScores, std::move(param));
}

void PlatformComponentBase::LoadSnapshot(const std::string& saveName) {
    VexaParamDic param = ParamDic();
    param.Set("saveName", saveName);
    CustomMethod(Action::LoadSnapshot, std::move(param));
}

void PlatformComponentBase::LoadSnapshotByPlayerId() {
    LoadSnapshot("");
}

void PlatformComponentBase::ShowSavedGamesUI() {
    Platform()->CustomMethod(Action::ShowSavedGamesUI, std::nullopt);
}

bool PlatformComponentBase::JoinQQGroup(const std::string& key) {
    const std::string answer = CustomMethodByString(Action::JoinQQGroup, key);
    const std::string word = Lower(Trimmed(answer));
    if (word == "true")
        return true;
    if (word == "false")
        return false;
    throw engine::FormatException("String '" + answer + "' was not recognized as a valid Boolean.");
}

std::string PlatformComponentBase::GetPrivacyPolicyUrl() {
    return CustomMethodByString(Action::PrivacyPolicy, "privacy");
}
std::string PlatformComponentBase::GetSubscribeUrl() {
    return CustomMethodByString(Action::PrivacyPolicy, "subscribe");
}
std::string PlatformComponentBase::GetDeviceLevel() {
    return CustomMethodByString(Action::GetDeviceLevel, "");
}
std::string PlatformComponentBase::CMPPolicyStatus() {
    return CustomMethodByString(Action::CMPPolicy, "consentStatus");
}

void PlatformComponentBase::LoadTopScores(int type, const std::string& timeSpan, const std::string& collection,
                                          int maxResults, bool forceReload, VexaStringCallBack callback) {
    VexaParamDic param = ParamDic();
    param.Set("type_int", std::to_string(type));
    param.Set("timeSpan", timeSpan);
    param.Set("collection", collection);
    param.Set("maxResults_int", std::to_string(maxResults));
    param.Set("forceReload_boolean", BoolText(forceReload));
    SendWithCallBackName(Action::LoadTopScores, std::move(param), std::move(callback));
}

void PlatformComponentBase::SubmitScoreByCallBack(int type, std::int64_t score, VexaStringCallBack callback) {
    VexaParamDic param = ParamDic();
    param.Set("type_int", std::to_string(type));
    param.Set("score_long", std::to_string(score));
    SendWithCallBackName(Action::SubmitScore, std::move(param), std::move(callback));
}

void PlatformComponentBase::LoadCurrentPlayerScore(int type, const std::string& timeSpan, const std::string& collection,
                                                   VexaStringCallBack callback) {
    VexaParamDic param = ParamDic();
    param.Set("type_int", std::to_string(type));
    param.Set("timeSpan", timeSpan);
    param.Set("collection", collection);
    SendWithCallBackName(Action::LoadCurrentPlayerScore, std::move(param), std::move(callback));
}

void PlatformComponentBase::LoadPlayerCenteredScores(int type, const std::string& timeSpan,
                                                     const std::string& collection, int maxResults, bool forceReload,
                                                     VexaStringCallBack callback) {
    VexaParamDic param = ParamDic();
    param.Set("type_int", std::to_string(type));
    param.Set("timeSpan", timeSpan);
    param.Set("collection", collection);
    param.Set("maxResults_int", std::to_string(maxResults));
    param.Set("forceReload_boolean", BoolText(forceReload));
    SendWithCallBackName(Action::LoadPlayerCenteredScores, std::move(param), std::move(callback));
}

void PlatformComponentBase::GetLeaderboardPlayIcon(const std::string& playerId, VexaStringCallBack callback) {
    VexaParamDic param = ParamDic();
    param.Set("playerId", playerId);
    SendWithCallBackName(Action::GetLeaderboardPlayIcon, std::move(param), std::move(callback));
}

void PlatformComponentBase::WriteSnapshot(const std::string& saveData, VexaStringCallBack callback) {
    VexaParamDic param = ParamDic();
    param.Set("saveData", saveData);
    SendWithCallBackName(Action::WriteSnapshot, std::move(param), std::move(callback));
}

void PlatformComponentBase::ResolvedSnapshot(bool isSaveConflict, VexaStringCallBack callback) {
    VexaParamDic param = ParamDic();
    param.Set("isSaveConflict_boolean", BoolText(isSaveConflict));
    SendWithCallBackName(Action::ResolvedSnapshot, std::move(param), std::move(callback));
}

void PlatformComponentBase::GetMyScore(const std::string& leaderboardID, VexaLongCallBack callback) {
    (void)leaderboardID;
    (void)callback;
}

void PlatformComponentBase::LocalUserAuthenticate(VexaActionCallBack callback) {
    (void)callback;
    if (engine::Application::Platform() != engine::PlatformId::IPhone)
        return;
    VexaDebug::LogD("game center Authentication error");
}

// ---- Native notices ----

void PlatformComponentBase::RefreshSubscribeData(const std::string& data) {
    (void)data;
}

void PlatformComponentBase::OnGetSnapshot(const std::string& json) {
    (void)json;
    VexaDebug::LogD("OnGetSnapshot: no saved-game service is running; the snapshot is dropped.");
}

void PlatformComponentBase::OnGetMultipleSnapshots(const std::string& json) {
    (void)json;
    VexaDebug::LogD("OnGetMultipleSnapshots: no saved-game service is running; the snapshots are dropped.");
}

float PlatformComponentBase::GetSoundGroupVolume(const std::string& groupName) {
    const auto& sound = VexaGameEntryBase::Sound();
    const auto group = sound ? sound->GetSoundGroup(groupName) : nullptr;
    return group ? group->Volume() : 0.0f;
}

void PlatformComponentBase::SetSoundGroupVolume(const std::string& groupName, float volume) {
    const auto& sound = VexaGameEntryBase::Sound();
    if (const auto group = sound ? sound->GetSoundGroup(groupName) : nullptr)
        group->SetVolume(volume);
}

void PlatformComponentBase::SimulateBackgroundAction(const std::string& dataStr) {
    VexaDebug::LogD("SimulateBackgroundAction{0}", dataStr);
    const auto& base = VexaGameEntryBase::Base();
    if (dataStr == "1") {
        if (base)
            base->PauseGame();
        // A second pause in a row must not keep the muted volumes as the ones to restore.
        if (!mIsSimulatedBackground) {
            _MusicVolume = GetSoundGroupVolume("Music");
            _SoundVolume = GetSoundGroupVolume("Sound");
            mIsSimulatedBackground = true;
        }
        SetSoundGroupVolume("Music", 0.0f);
        SetSoundGroupVolume("Sound", 0.0f);
        return;
    }
    if (base)
        base->ResumeGame();
    if (mIsSimulatedBackground) {
        SetSoundGroupVolume("Music", _MusicVolume);
        SetSoundGroupVolume("Sound", _SoundVolume);
        mIsSimulatedBackground = false;
    }
}

// ---- Network state ----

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

bool PlatformComponentBase::GetNetWorkIsOpen() {
    return VexaEnumNetWorkState == ::VexaEnumNetWorkState::Wifi ||
           VexaEnumNetWorkState == ::VexaEnumNetWorkState::Mobile;
}

void PlatformComponentBase::RecoveryCheckNetWork() {
    UpdateNetWork();
}

void PlatformComponentBase::UpdateNetWork() {
    const ::VexaEnumNetWorkState current = GetNetWorkState();
    auto answer = [weak = std::weak_ptr<PlatformComponentBase>(
                       std::static_pointer_cast<PlatformComponentBase>(shared_from_this()))](bool reachable) {
        if (auto self = weak.lock())
            self->OnCheckNetAnswer(reachable);
    };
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
        VexaEnumNetWorkState = GetNetWorkState();
        return;
    }
    if (mAloneNotNetCheckCount >= NetCheckRetryLimit)
        return;
    VexaEnumNetWorkState = ::VexaEnumNetWorkState::AloneAPPNotNet;
    ++mAloneNotNetCheckCount;
    const std::weak_ptr<PlatformComponentBase> weak =
        std::static_pointer_cast<PlatformComponentBase>(shared_from_this());
    mNetCheckTimer = engine::Timers::AddOnce(
        NetCheckRetrySeconds,
        [weak] {
            if (auto self = weak.lock()) {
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

// ---- Payments ----

void PlatformComponentBase::ToPay(int pId, VexaCallBack callback) {
    ToPay(pId, static_cast<VexaPayType>(0), std::move(callback));
}

void PlatformComponentBase::ToPay(int pId, VexaPayType payType, VexaCallBack callback) {
    auto failure = FailedPay(mPayingId.value_or(0));
    mPayingId = pId;
    StoreCallBack(kToPayKey, std::move(callback), std::move(failure));
    Platform()->ToPay(pId, payType);
}

void PlatformComponentBase::ToPay(int pId, VexaPayType payType, const std::string& serviceOrder,
                                  VexaCallBack callback) {
    VexaPayParam payParam;
    payParam.mPayId = pId;
    payParam.mPayType = payType;
    payParam.mServiceOrder = serviceOrder;
    ToPay(payParam, std::move(callback));
}

void PlatformComponentBase::ToPay(const VexaPayParam& payParam, VexaCallBack callback) {
    auto failure = FailedPay(mPayingId.value_or(0));
    mPayingId = payParam.mPayId;
    StoreCallBack(kToPayKey, std::move(callback), std::move(failure));
    Platform()->ToPay(payParam);
}

void PlatformComponentBase::RestorePurchases(VexaCallBack callback) {
    StoreCallBack(kRestoreKey, std::move(callback), FailedPay(0));
    Platform()->RestorePurchases();
}

void PlatformComponentBase::PaymentDataList(const std::string& dataStr) {
    VexaPayList list;
    (void)ReadAnswer(dataStr, list, "PaymentDataList", "product list");
}

void PlatformComponentBase::PaymentReturnData(const std::string& dataStr) {
    if (!mCallBacks.ContainsKey(kToPayKey) && !mCallBacks.ContainsKey(kRestoreKey))
        return;
    VexaPayData payData;
    if (!ReadAnswer(dataStr, payData, "PaymentReturnData", "purchase result"))
        return;
    DeliverPayData(payData);
}

void PlatformComponentBase::DeliverPayData(const VexaPayData& payData) {
    if (mCallBacks.ContainsKey(kToPayKey)) {
        if (!mPayingId || *mPayingId == payData.mPayId) {
            AnswerCallBack(kToPayKey, std::make_shared<VexaPayData>(payData));
            return;
        }
        VexaDebug::LogWarning0(VexaDebug::GetMessage(
            "PaymentReturnData for pay id {0} does not answer the purchase of pay id {1}; the purchase keeps waiting.",
            payData.mPayId, *mPayingId));
    }
    AnswerCallBack(kRestoreKey, std::make_shared<VexaPayData>(payData));
}

void PlatformComponentBase::RecheckReturnData(const std::string& dataStr) {
    VexaPayData payData;
    (void)ReadAnswer(dataStr, payData, "RecheckReturnData", "owned product");
}

// ---- Login ----

void PlatformComponentBase::Login(VexaCallBack callback, int type) {
    if (callback) {
        if (auto* waiting = mCallBacks.Find(kLoginKey); waiting && *waiting) {
            // One answer serves every caller waiting for the login.
            *waiting = [first = std::move(*waiting),
                        second = std::move(callback)](std::shared_ptr<VexaModelBase> data) {
                first(data);
                second(data);
            };
        } else {
            mCallBacks.Set(kLoginKey, std::move(callback));
        }
    }
    Platform()->Login(type);
}

void PlatformComponentBase::LoginData(const std::string& data) {
    std::shared_ptr<VexaNetLoginData> record;
    IsGPLogin = false;
    if (!data.empty()) {
        record = std::make_shared<VexaNetLoginData>();
        try {
            *record = VexaClassFactory::GetClassByName<VexaNetLoginData>(data);
            if (record->openid.empty()) {
                VexaDebug::Error("LoginData: the login answer carries no open id; the login failed.");
                record->mState = CallBackStatus::CALL_FALIED;
            } else {
                record->mState = CallBackStatus::CALL_SUCCESS;
                IsGPLogin = true;
            }
        } catch (const std::exception& error) {
            VexaDebug::Error(std::string("LoginData: the login answer can not be read; the login failed: ") +
                             error.what());
            *record = VexaNetLoginData();
            record->mState = CallBackStatus::CALL_FALIED;
        }
    }
    AnswerCallBack(kLoginKey, record);
}

// ---- Remote configuration ----

void PlatformComponentBase::FireBaseRemoteConfigData(const std::string& dataStr) {
    if (!mConfigData)
        mConfigData.emplace();
    VexaDebug::LogI("{0}-{1}", "RemoteConfig", dataStr);

    std::vector<VexaFBCData> entries;
    try {
        const engine::json::Json json = engine::json::Parse(dataStr);
        const engine::json::Json* list = nullptr;
        if (json.is_array()) {
            list = &json;
        } else if (json.is_object()) {
            const auto member = json.find("mValue");
            if (member != json.end() && (member->is_array() || member->is_null()))
                list = &*member;
        }
        if (!list) {
            VexaDebug::Error("FireBaseRemoteConfigData: the push is neither an array of entries nor an object "
                             "holding them under \"mValue\"; nothing is merged.");
            return;
        }
        if (list->is_array()) {
            for (const auto& element : *list) {
                if (!element.is_null())
                    entries.push_back(engine::json::MapperFromJsonValue<VexaFBCData>(element));
            }
        }
    } catch (const std::exception& error) {
        VexaDebug::Error(std::string("FireBaseRemoteConfigData: the push can not be read; nothing is merged: ") +
                         error.what());
        return;
    }
    for (auto& entry : entries) {
        if (entry.mKey.empty())
            continue;
        const std::string key = entry.mKey;
        mConfigData->Set(key, std::move(entry));
    }
}

std::int32_t PlatformComponentBase::GetConfigInt(const std::string& key) {
    const VexaFBCData* entry = FindConfig(key);
    return entry ? entry->Int() : 0;
}

std::int64_t PlatformComponentBase::GetConfigLong(const std::string& key) {
    const VexaFBCData* entry = FindConfig(key);
    return entry ? entry->Long() : 0;
}

std::int64_t PlatformComponentBase::GetConfigOldLong(const std::string& key) {
    const std::string text = GetConfigStr(key);
    if (text.empty())
        return 0;
    return engine::ParseInt32(text, engine::Culture::Current());
}

double PlatformComponentBase::GetConfigDouble(const std::string& key) {
    const VexaFBCData* entry = FindConfig(key);
    return entry ? entry->Double() : 0.0;
}

bool PlatformComponentBase::GetConfigBool(const std::string& key) {
    const VexaFBCData* entry = FindConfig(key);
    return entry ? entry->Bool() : false;
}

const VexaFBCData* PlatformComponentBase::FindConfig(const std::string& key) const {
    return mConfigData ? mConfigData->Find(key) : nullptr;
}

std::string PlatformComponentBase::GetConfigStr(const std::string& key) {
    const VexaFBCData* entry = FindConfig(key);
    return entry ? entry->mValue : std::string();
}

std::string PlatformComponentBase::GetConfigJson(const std::string& key) {
    return GetConfigStr(key);
}

std::optional<VexaFBCData> PlatformComponentBase::GetVexaFBCData(const std::string& key) {
    const VexaFBCData* entry = FindConfig(key);
    if (!entry)
        return std::nullopt;
    return *entry;
}
