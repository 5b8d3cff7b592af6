/*
 * Shows, checks, loads and closes ads through the native platform and turns its reports into
 * callbacks and banner flags. A show request passes PassAdLock, which refuses a second full-screen
 * ad while one is up and stores the caller's callback under the placement id. The platform's
 * result comes back through OnVideoAdReward, which frees the lock and hands the result to that
 * callback. AdStatusListen is a separate path that keeps the banner flags in step with the screen.
 * Requests are pooled AdParam objects, so the code that sends one also has to release it.
 */
#include "framework/platform/PlatformComponentBase.h"

#include "framework/core/VexaDebug.h"
#include "framework/core/VexaTimeUtils.h"
#include "framework/platform/PlatformComponentBaseDetail.h"

#include <utility>

using namespace platform_component_detail;

namespace {

constexpr const char* kForcedUnlockFormat =
    "Ad has been locked! More than {0} seconds have passed, forcing unlock! Locked duration: {1}";
// The config-ad path has always written two spaces here; log readers match on it.
constexpr const char* kForcedUnlockConfigFormat =
    "Ad has been locked! More than {0}  seconds have passed, forcing unlock! Locked duration: {1}";

// A refused or replaced request is answered with this object, in the same form as a real ad
// result.
std::shared_ptr<VexaAdData> FailedAd(AdsType type, const std::string& placeId) {
    auto data = std::make_shared<VexaAdData>();
    data->mType = type;
    data->mPlaceId = placeId;
    data->mStatus = CallBackStatus::CALL_FALIED;
    return data;
}

// A pooled ad request for the kind and placement.
std::shared_ptr<AdParam> Request(AdsType type, const std::string& placeId) {
    // The caller owes the pool a Release, made directly or through ReleaseOnExit.
    auto param = AdParam::CreateParam();
    param->mType = static_cast<int>(type);
    param->mCpPlaceId = placeId;
    return param;
}

// A pooled ad request with the placement fields of the struct (not its position and size).
std::shared_ptr<AdParam> PlacementRequest(const AdParamStruct& adParamStruct) {
    auto param = Request(adParamStruct.mType, adParamStruct.mCpPlaceId);
    param->mValue = adParamStruct.mValue;
    param->mGameCount = adParamStruct.mGameCount;
    param->mRoundCount = adParamStruct.mRoundCount;
    param->mStage = adParamStruct.mStage;
    return param;
}

// Releases a pooled ad request when the call that used it ends, also by an exception.
class ReleaseOnExit {
public:
    explicit ReleaseOnExit(std::shared_ptr<AdParam> param) : m_Param(std::move(param)) {}
    ~ReleaseOnExit() {
        if (m_Param)
            m_Param->Release();
    }
    // A copy would release the same request to the pool twice.
    ReleaseOnExit(const ReleaseOnExit&) = delete;
    ReleaseOnExit& operator=(const ReleaseOnExit&) = delete;

private:
    std::shared_ptr<AdParam> m_Param;
};

} // namespace

// ---- Ads ----

bool PlatformComponentBase::IsFullScreenAd(AdsType type) {
    // These kinds share one lock; other kinds, the banners among them, pass while it is held.
    return type == AdsType::AT_Interstitial || type == AdsType::AT_RewardVideo || type == AdsType::AT_FullScreenVideo ||
           type == AdsType::AT_Reward_IntVideo;
}

float PlatformComponentBase::AdLockedSeconds() const {
    // mShowAdTime is in milliseconds and the result in seconds, the unit of mUnlockShowTime: shown
    // at 10000 and asked at 25500 gives 15.5.
    return static_cast<float>(VexaTimeUtils::CurrentTimeMillis() - mShowAdTime) / 1000.0f;
}

// Cancels the time-out as well, so that the timer does not outlive the ad it was started for.
void PlatformComponentBase::ReleaseAdLock() {
    mIsShowingAd = false;
    engine::Timers::Cancel(mAdLockTimer);
    mAdLockTimer = 0;
}

// Returns true when the lock is free on return, either because none was held or because it had
// reached mUnlockShowTime and is opened here. False means an ad still holds it. A null format
// falls back to kForcedUnlockFormat.
bool PlatformComponentBase::ReleaseExpiredAdLock(const char* forcedUnlockFormat) {
    if (!mIsShowingAd)
        return true;
    const float elapsed = AdLockedSeconds();
    // Without a start time no age can be computed, so the lock counts as held. The limit is
    // inclusive: with 30 seconds allowed, 29.5 keeps the lock and 30 opens it.
    if (mShowAdTime == 0 || elapsed < mUnlockShowTime)
        return false;
    VexaDebug::LogD(forcedUnlockFormat ? forcedUnlockFormat : kForcedUnlockFormat, mUnlockShowTime, elapsed);
    ReleaseAdLock();
    return true;
}

// Decides whether a show request may go to the platform. On false a given callback has already
// been answered with a failure, so the caller just returns. On true the callback is stored and,
// for a full-screen kind, the lock is taken before the platform is called, so an answer that
// arrives during that call finds both.
bool PlatformComponentBase::PassAdLock(AdsType type, const std::string& placeId, const VexaCallBack& callback,
                                       const char* forcedUnlockFormat) {
    if (mIsShowingAd && IsFullScreenAd(type) && !ReleaseExpiredAdLock(forcedUnlockFormat)) {
        VexaDebug::LogD("Ad has been locked! Locked duration: {0}", AdLockedSeconds());
        if (callback)
            callback(FailedAd(type, placeId));
        return false;
    }
    if (callback) {
        const std::string key = AdKeyPrefix + placeId;
        // The key holds the placement but not the kind, so an older request of another kind may be
        // waiting here. Its failure must carry its own kind, which is why that is read before Set
        // overwrites it: an AT_Interstitial replaced by an AT_RewardVideo is answered as
        // AT_Interstitial.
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
        // The timer may fire after the component is gone; a weak pointer lets it notice that
        // without keeping the component alive.
        const std::weak_ptr<PlatformComponentBase> weak = WeakSelf(*this);
        mAdLockTimer = engine::Timers::AddOnce(
            mUnlockShowTime,
            [weak] {
                auto self = weak.lock();
                if (!self || !self->mIsShowingAd)
                    return;
                // This timer has already fired, so its id is cleared before ReleaseAdLock would
                // cancel it.
                self->mAdLockTimer = 0;
                VexaDebug::LogD(kForcedUnlockFormat, self->mUnlockShowTime, self->AdLockedSeconds());
                // Just the lock opens here. The stored callback stays until a late answer arrives
                // or a new request for the placement replaces it.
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

// Takes over the pooled request: it is released on return, whether it was shown or refused, and
// the caller must not use it afterwards. The other overloads build a request and end here.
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
    auto param = Request(type, placeId);
    param->mPosX = px;
    param->mPosY = py;
    param->mHeight = h;
    param->mWidth = w;
    ShowConfigAd(std::move(param), std::move(callback));
}

void PlatformComponentBase::ShowConfigAd(const AdParamStruct& adParamStruct, VexaCallBack callback) {
    auto param = PlacementRequest(adParamStruct);
    param->mPosX = adParamStruct.mPosX;
    param->mPosY = adParamStruct.mPosY;
    param->mHeight = adParamStruct.mHeight;
    param->mWidth = adParamStruct.mWidth;
    ShowConfigAd(std::move(param), std::move(callback));
}

// Also releases the request it is given, so showing the ad after a check needs a new request. A
// null request counts as not ready.
bool PlatformComponentBase::CheckConfigAd(std::shared_ptr<AdParam> adParam) {
    if (!adParam)
        return false;
    ReleaseOnExit release(adParam);
    return Platform()->CheckConfigAd(*adParam);
}

bool PlatformComponentBase::CheckConfigAd(AdsType type, const std::string& placeId) {
    return CheckConfigAd(Request(type, placeId));
}

bool PlatformComponentBase::CheckConfigAd(const AdParamStruct& adParamStruct) {
    return CheckConfigAd(PlacementRequest(adParamStruct));
}

void PlatformComponentBase::LoadConfigAd(AdsType type, int paramIdx) {
    auto param = Request(type, "");
    ReleaseOnExit release(param);
    param->mParamIdx = paramIdx;
    Platform()->LoadConfigAd(*param);
}

void PlatformComponentBase::CloseConfigAd(AdsType type, const std::string& placeId) {
    auto param = Request(type, placeId);
    ReleaseOnExit release(param);
    Platform()->CloseConfigAd(*param);
}

void PlatformComponentBase::AdStatusListen(const std::string& dataStr) {
    VexaAdData adData;
    if (!ReadAnswer(dataStr, adData, "AdStatusListen", "ad status"))
        return;
    AdStatusListen(adData);
}

// Two flags follow each banner kind: DoShowBanner and DoShowNativeBanner mark a request whose
// report is still due, BannerIsShowed and NativeBannerIsShowed a banner on screen. A shown or a
// closed report ends the request.
void PlatformComponentBase::AdStatusListen(const VexaAdData& adData) {
    if (adData.mStatus == CallBackStatus::CALL_AD_SHOW) {
        if (adData.mType == AdsType::AT_NativeBanner) {
            DoShowNativeBanner = false;
            NativeBannerIsShowed = true;
        } else if (adData.mType == AdsType::AT_Banner_Bottom) {
            DoShowBanner = false;
            BannerIsShowed = true;
        }
        // A banner that arrives while the top form of the banner stack wants none is closed again.
        const bool banner = adData.mType == AdsType::AT_NativeBanner || adData.mType == AdsType::AT_Banner_Bottom;
        if (banner && !ShowBannerFormList.empty() && ShowBannerFormList.back()->NotShowBanner) {
            VexaDebug::LogD("Close banner by is not show banner");
            // This sends the close request but leaves the shown flag set; the flag drops when the
            // platform reports CALL_CLOSE.
            CloseConfigAd(adData.mType, GetBannerCpPlaceId(adData.mType));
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
    // Shown and clicked are steps on the way, not the outcome; answering here would use up the
    // one-shot callback before the result is known.
    if (adData.mStatus == CallBackStatus::CALL_AD_SHOW || adData.mStatus == CallBackStatus::CALL_AD_CLICK)
        return;
    // The lock opens before the callback runs, so the callback can show the next full-screen ad.
    if (IsFullScreenAd(adData.mType))
        ReleaseAdLock();
    AnswerCallBack(AdKeyPrefix + adData.mPlaceId, std::make_shared<VexaAdData>(adData));
}
