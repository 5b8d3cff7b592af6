#include "framework/platform/PlatformComponentBase.h"

#include "engine/base/AsciiText.h"
#include "engine/json/JsonSerializer.h"
#include "engine/native/NativeMessages.h"
#include "framework/core/VexaConfigComponent.h"
#include "framework/core/VexaConstant.h"
#include "framework/core/VexaDebug.h"
#include "framework/core/VexaGameEntryBase.h"
#include "framework/platform/PlatformComponentBaseDetail.h"
#include "framework/platform/VexaJniComponent.h"

#include <cctype>
#include <exception>

// The class's other areas live in PlatformComponentBase<Area>.cpp beside this file.

namespace {

// The device model text. The desktop engine reports none.
std::string DeviceModel() {
    return {};
}

} // namespace

std::string platform_component_detail::TrimmedLower(const std::string& text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin])))
        ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1])))
        --end;
    return engine::ToLowerAscii(std::string_view(text).substr(begin, end - begin));
}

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
    const std::weak_ptr<PlatformComponentBase> weak = platform_component_detail::WeakSelf(*this);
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
    const std::string model = platform_component_detail::TrimmedLower(deviceModel);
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
