#pragma once

#include "engine/appfw/FrameworkComponent.h"
#include "engine/base/OrderedMap.h"
#include "engine/runtime/Timers.h"
#include "framework/core/IVexaPlatformServices.h"
#include "framework/core/VexaGameEntryBase.h"
#include "framework/core/VexaModelBase.h"
#include "framework/platform/AdParam.h"
#include "framework/platform/AdsType.h"
#include "framework/platform/CallBackStatus.h"
#include "framework/platform/TrackType.h"
#include "framework/platform/VexaAdData.h"
#include "framework/platform/VexaAnalyticsData.h"
#include "framework/platform/VexaEnumNetWorkState.h"
#include "framework/platform/VexaFBCData.h"
#include "framework/platform/VexaPayData.h"
#include "framework/platform/VexaPayParam.h"
#include "framework/platform/VexaPayType.h"
#include "framework/platform/VexaPlatformInterface.h"
#include "framework/platform/VexaShowBannerData.h"
#include "framework/platform/VexaSmtpMail.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine::native {
class NativeMessageReceiver;
}

// The platform component: the only route to the native SDK. It owns the platform interface (created on first
// use) and everything that lives between a request and its native answer: the one-shot callback tables, the ad
// lock, the banner flags, the remote-configuration cache, a pool of parameter maps and the network state.
//
// The native side answers by calling methods of the component by name with one text argument; they arrive as
// native messages for the object NativeObjectName, registered when the component starts.
//
// A second request that would replace a waiting callback answers the first at once with CALL_FALIED, so that no
// caller waits for an answer that can no longer reach it. Only a subclass is placed in the scene (the game's
// PlatformComponent). Main thread only.
class PlatformComponentBase : public engine::appfw::FrameworkComponent, public IVexaPlatformServices {
public:
    // Binds the component into the registry's Platform slot and registers it as the core's platform services;
    // null empties both.
    static void Bind(const std::shared_ptr<PlatformComponentBase>& platform) {
        VexaGameEntryBase::SetPlatform(platform);
        VexaGameEntryBase::SetPlatformServices(platform);
    }

    // A one-shot callback taking the answer's record (VexaAdData, VexaPayData or VexaNetLoginData; null for an
    // empty login answer). An empty function is an absent callback.
    using VexaCallBack = std::function<void(std::shared_ptr<VexaModelBase> data)>;
    // A one-shot callback taking an answer text.
    using VexaStringCallBack = std::function<void(const std::string& data)>;
    using VexaLongCallBack = std::function<void(std::int64_t value)>;
    using VexaActionCallBack = std::function<void()>;
    // A parameter map of a custom action: text values, written as one JSON object in insertion order.
    using VexaParamDic = engine::OrderedMap<std::string, std::string>;

    // The scene object the native side addresses its callbacks to.
    static constexpr const char* NativeObjectName = "VexaPlatform";

    ~PlatformComponentBase() override;

    // Lifecycle and the bridge.
    void Start() override;
    virtual void ChangingClassName();
    // Creates the bridge: the Android bridge when both Java classes are there, else the interface's own
    // behaviour without the native SDK.
    virtual void InitPlatform();
    // The bridge, created first when it is absent.
    const std::shared_ptr<VexaPlatformInterface>& Platform();

    // Operations that forward to the bridge unchanged.
    void HideLogo();
    virtual void Vibrate(int time);
    void CheckVersion();
    bool IsIphoneX() override;
    std::string GetChannel();
    bool IsVisitor();
    virtual bool CheckAd(AdsType type, const std::string& placeId);
    virtual void CloseAd(AdsType type);
    void ToShare(const std::string& title, const std::string& content, const std::string& url);
    void SendEvent(const std::string& eventName, const std::string& jsonParam);
    void OnEventUserProperty(const std::string& eventName, const std::string& param);
    void OnUserProperty(const std::string& kind, const std::string& json);
    void Rate(int star);
    void CopyToClipboard(const std::string& input);
    void DownloadApp(const std::string& url);
    std::string GetVersionName();
    std::string PackageName();
    int GetVersionCode();
    void ExitGame();
    void OnLoginOut();
    std::string UniqueIdentifier() override;
    virtual std::string IDFA();
    virtual std::string IDFV();
    std::string DataTowerId();
    virtual void OpenPrivateService(const std::string& typeStr);
    virtual void OnProcessAction(const std::string& status, const std::string& p1, const std::string& p2,
                                 const std::string& p3, float score);
    virtual void OnResourceAction(int resourceType, const std::string& cy, float amount, const std::string& itemType,
                                  const std::string& itemId);

    // Operations with logic of their own.
    // With isShuShu the present map gets "ShuShu" = "true"; an absent or empty map sends the empty text.
    void SendEvent(const std::string& eventName, VexaParamDic* param, bool isShuShu);
    // A present bag gets "TrackType" = trackType and is sent as its JSON; an absent one sends the empty text.
    void Track(const std::string& eventName, const std::shared_ptr<VexaAnalyticsData>& param, TrackType trackType);
    // An absent or empty bag sends the empty text.
    void TrackTimer(const std::string& eventName, const std::shared_ptr<VexaAnalyticsData>& param);
    // A map for the caller to fill, from the pool when it holds one.
    VexaParamDic ParamDic();
    // Cleared and kept while the pool holds fewer than 20 maps; dropped otherwise.
    void RecycleDic(VexaParamDic map);
    // Asks the bridge once per run and keeps the answer.
    bool IsDebug() override;
    // Reaches the bridge once per type.
    virtual void InitSdk(int type);
    // From the device model text: true for "ipa...", false for "iph..." and anything else.
    bool IsIpad();
    static bool IsIpadModel(const std::string& deviceModel);
    // Logged (debug builds), sent as the custom action "LogNormal" and reported to the native crash reporter.
    void RecordCustomException(const std::string& name, const std::string& reason,
                               const std::string& stackTraceString) override;
    void BuylyCatchException(const std::string& content);
    void CatchException(const std::string& content);
    // Native entry point; does nothing.
    virtual void EnterForeground();
    virtual void ShowBanner(AdsType type);

    // Ads. A full-screen request takes the ad lock; while it is held further full-screen requests are refused
    // with CALL_FALIED, until the final answer ("OnVideoAdReward") or mUnlockShowTime seconds have passed.
    virtual void ShowAd(AdsType type, const std::string& placeId, VexaCallBack callback, int px, int py);
    virtual void ShowConfigAd(AdsType type, const std::string& placeId, VexaCallBack callback, int px, int py, int w,
                              int h);
    virtual void ShowConfigAd(const AdParamStruct& adParamStruct, VexaCallBack callback);
    // The request goes back to its pool afterwards.
    virtual void ShowConfigAd(std::shared_ptr<AdParam> adParam, VexaCallBack callback);
    virtual bool CheckConfigAd(AdsType type, const std::string& placeId);
    virtual bool CheckConfigAd(const AdParamStruct& adParamStruct);
    virtual bool CheckConfigAd(std::shared_ptr<AdParam> adParam);
    virtual void LoadConfigAd(AdsType type, int paramIdx);
    virtual void CloseConfigAd(AdsType type, const std::string& placeId);
    // Native callback "AdStatusListen": the banner flags.
    virtual void AdStatusListen(const std::string& dataStr);
    void AdStatusListen(const VexaAdData& adData);
    // Native callback "OnVideoAdReward": the final result of a requested ad.
    virtual void OnVideoAdReward(const std::string& dataStr);
    static bool IsFullScreenAd(AdsType type);

    // The per-form banner stack (PlatformComponentBaseBanners.cpp): each form that opens pushes the banner kind it
    // wants, or that it wants none; one banner is on screen at a time, the wanted kind or else the other one when
    // only that is ready. Closing a form removes its entry and gives the form that becomes the top its banner.
    void SetChangeBannerCpPlaceId(const std::string& bannerId, const std::string& nativeId);
    // NativeBannerPlaceId for AT_NativeBanner, BannerPlaceId for AT_Banner_Bottom, else the empty text.
    std::string GetBannerCpPlaceId(AdsType adType) const;
    void ShowBottomBanner(int uiFormId, AdsType adType, const std::string& sceneId, int gameCount, int roundCount,
                          int stage);
    // Pushes an entry that wants no banner and closes what is on screen.
    void NotShowBanner(int uiFormId);
    // Removes the form's topmost entry. Only the top entry changes what is on screen; a form without an entry,
    // or an empty stack, is logged and changes nothing.
    void CloseBottomBanner(int uiFormId);

    // Custom actions.
    void CustomMethod(const std::string& eventName, const std::string& paramJoson);
    void CustomMethod(const std::string& eventName, VexaParamDic param);
    std::string CustomMethodByString(const std::string& eventName, const std::string& paramJoson);
    std::string CustomMethodByString(const std::string& eventName, VexaParamDic param);
    // An absent callback changes nothing; a callback waiting under the name is answered with a failure.
    void AddCustomCallBack(const std::string& registerName, VexaStringCallBack callback);
    void CustomMethodByCallBack(const std::string& eventName, const std::string& paramJoson,
                                const std::string& callBackName, VexaStringCallBack callback);
    // "{action}_{local ticks}", distinct for every call of the run.
    std::string CreateCallBackName(const std::string& actionName);
    // Native callback "PlatformCallBack".
    void PlatformCallBack(const std::string& param);
    void DoCustomCallBack(const std::string& data);
    // The failure answer given to a custom-action callback that will not get its native answer.
    static std::string FailedCustomAnswer(const std::string& callBackName);

    void GotoReview(int star);
    void SetAdBlockingStatus(bool isAdBlocking);
    void ShowSplashStatus(bool isShow);
    void LogNormal(const std::string& param);
    void LogPerfStart(const std::string& param);
    void LogPerfStop(const std::string& param);
    void PrivacyPolicy();
    void OpenSubscribeUrl();
    void CMPPolicy(const std::string& param);
    void CMPPolicyRequest();
    void CMPPolicyReset();
    virtual void CheckSubscribeState();
    void LocalNotification(const std::string& title, const std::string& content, std::int64_t time,
                           const std::optional<std::string>& btnTitle);
    virtual void SubmitScore(int type, std::int64_t score, const std::string& leaderBoardId);
    virtual void LeaderboardsData(int type);
    virtual void LoadSnapshot(const std::string& saveName);
    virtual void LoadSnapshotByPlayerId();
    virtual void ShowSavedGamesUI();
    // Fails (engine::FormatException) when the answer is not the word true or false.
    bool JoinQQGroup(const std::string& key);
    std::string GetPrivacyPolicyUrl();
    std::string GetSubscribeUrl();
    std::string GetDeviceLevel();
    std::string CMPPolicyStatus();
    virtual void LoadTopScores(int type, const std::string& timeSpan, const std::string& collection, int maxResults,
                               bool forceReload, VexaStringCallBack callback);
    virtual void SubmitScoreByCallBack(int type, std::int64_t score, VexaStringCallBack callback);
    virtual void LoadCurrentPlayerScore(int type, const std::string& timeSpan, const std::string& collection,
                                        VexaStringCallBack callback);
    virtual void LoadPlayerCenteredScores(int type, const std::string& timeSpan, const std::string& collection,
                                          int maxResults, bool forceReload, VexaStringCallBack callback);
    virtual void GetLeaderboardPlayIcon(const std::string& playerId, VexaStringCallBack callback);
    virtual void WriteSnapshot(const std::string& saveData, VexaStringCallBack callback);
    virtual void ResolvedSnapshot(bool isSaveConflict, VexaStringCallBack callback);
    virtual void GetMyScore(const std::string& leaderboardID, VexaLongCallBack callback);
    // Only on an iPhone; this engine has no social platform there, so it reports the failure.
    virtual void LocalUserAuthenticate(VexaActionCallBack callback);

    // Native notices.
    virtual void RefreshSubscribeData(const std::string& data);
    virtual void OnGetSnapshot(const std::string& json);
    virtual void OnGetMultipleSnapshots(const std::string& json);
    // "1" pauses the game and mutes the "Music" and "Sound" groups; any other text resumes and restores them.
    virtual void SimulateBackgroundAction(const std::string& dataStr);

    // Feedback e-mail (PlatformComponentBaseEmail.cpp): from the sending mailbox to itself, over SMTP with
    // STARTTLS. Returns at once; the send runs off the frame loop and its outcome is logged on it. The mailbox
    // is asked from the native side ("FeedbackEmail", "FeedbackEmailPassword") and, where it answers nothing,
    // read from the settings of the same names, which are empty unless set: without both, one warning says
    // why and nothing is sent. The password is never logged. At most EmailSendLimit sends start in any
    // EmailSendWindowMilliseconds of wall-clock time; one more is refused with a warning.
    void SendEmail(const std::string& title, const std::string& content, const std::string& customTags,
                   const std::string& playerEmail);
    static constexpr const char* EmailServerSetting = "FeedbackEmailServer";
    static constexpr const char* EmailCaFileSetting = "FeedbackEmailCaFile";
    static constexpr int EmailPort = 587;
    static constexpr int EmailSendLimit = 3;
    static constexpr std::int64_t EmailSendWindowMilliseconds = 60000;
    // The sending mailbox's mail-domain key in SMTP; the setting "FeedbackEmailServer" ("host:port" or a URL)
    // overrides the host it names.
    std::string mSmtp = "@gmail.com";
    // Mail-domain key to SMTP host; filled on the first send.
    engine::OrderedMap<std::string, std::string> SMTP;
    // The body of the last send.
    std::string contentBuilder;

    // Network state.
    ::VexaEnumNetWorkState GetNetWorkState();
    bool GetNetWorkIsOpen();
    virtual void RecoveryCheckNetWork();
    void UpdateNetWork();

    // Payments: one purchase and one restore wait at a time; a second answers the first with CALL_FALIED.
    virtual void ToPay(int pId, VexaCallBack callback);
    virtual void ToPay(int pId, VexaPayType payType, VexaCallBack callback);
    virtual void ToPay(int pId, VexaPayType payType, const std::string& serviceOrder, VexaCallBack callback);
    virtual void ToPay(const VexaPayParam& payParam, VexaCallBack callback);
    virtual void RestorePurchases(VexaCallBack callback);
    // Native callback "PaymentDataList": the store's product list.
    virtual void PaymentDataList(const std::string& dataStr);
    // Native callback "PaymentReturnData": the result of a purchase or restore. An answer for another product
    // than the purchase asked for does not answer the purchase.
    virtual void PaymentReturnData(const std::string& dataStr);
    // Native callback "RecheckReturnData": one product the account already owns.
    virtual void RecheckReturnData(const std::string& dataStr);

    // Login: callbacks given while one waits are answered with the same answer.
    void Login(VexaCallBack callback, int type);
    // Native callback "LoginData". An empty answer gives no record. An answer that reads as the record and
    // carries a player id or an open id is a success (mState CALL_SUCCESS, IsGPLogin set); one that does not
    // read, or carries neither id, is a failed login (mState CALL_FALIED).
    virtual void LoginData(const std::string& data);

    // Remote configuration. Native callback "FireBaseRemoteConfigData": an object whose "mValue" holds the
    // entries, or a bare array of entries, merged into the cache by key. Anything else is logged and merges
    // nothing.
    virtual void FireBaseRemoteConfigData(const std::string& dataStr);
    std::int32_t GetConfigInt(const std::string& key);
    std::int64_t GetConfigLong(const std::string& key);
    // The text parsed as a 32-bit integer; 0 for an absent or empty text, engine::OverflowException beyond it.
    std::int64_t GetConfigOldLong(const std::string& key);
    double GetConfigDouble(const std::string& key);
    bool GetConfigBool(const std::string& key);
    std::string GetConfigStr(const std::string& key);
    std::string GetConfigJson(const std::string& key);
    std::optional<VexaFBCData> GetVexaFBCData(const std::string& key);

    // Fields.
    bool DoShowNativeBanner = false;
    bool DoShowBanner = false;
    bool BannerIsShowed = false;
    bool NativeBannerIsShowed = false;
    std::string BannerPlaceId;
    std::string NativeBannerPlaceId;
    // The banner stack; its last entry is the top.
    std::vector<std::shared_ptr<VexaShowBannerData>> ShowBannerFormList;
    // The ad lock: a full-screen ad is being shown.
    bool mIsShowingAd = false;
    std::shared_ptr<VexaPlatformInterface> mPlatform;
    // One-shot callbacks under fixed keys ("AD_" + placement id, "ToPay", "RestorePurchases", "Login").
    engine::OrderedMap<std::string, VexaCallBack> mCallBacks;
    // One-shot custom-action callbacks under their callback names.
    engine::OrderedMap<std::string, VexaStringCallBack> mCustomCallBacks;
    // Things done once ("InitSdk" + type).
    engine::OrderedMap<std::string, bool> mActionStatus;
    // Unix milliseconds at which the ad lock was taken.
    std::int64_t mShowAdTime = 0;
    // Seconds after which a held ad lock is opened.
    float mUnlockShowTime = 30.0f;
    bool mIsDebug = false;
    // 0 until the debug flag was asked, then 1.
    int mDebugStatus = 0;
    // The last login succeeded.
    bool IsGPLogin = false;
    ::VexaEnumNetWorkState VexaEnumNetWorkState = ::VexaEnumNetWorkState::No;
    // Failed connectivity probes so far.
    int mAloneNotNetCheckCount = 0;
    std::vector<VexaParamDic> mParamList;
    inline static std::string mClassName;
    inline static std::string mBaseClassName;
    // The remote-configuration cache; absent until the first push.
    std::optional<engine::OrderedMap<std::string, VexaFBCData>> mConfigData;
    float _MusicVolume = 0.0f;
    float _SoundVolume = 0.0f;

    static constexpr int ParamPoolCapacity = 20;
    static constexpr int NetCheckRetryLimit = 10;
    static constexpr float NetCheckRetrySeconds = 60.0f;

protected:
    PlatformComponentBase();

    // Adds the native callbacks by name; a subclass adds its own after the base's.
    virtual void AddNativeCallBacks(engine::native::NativeMessageReceiver& receiver);

    // The ad lock shared by ShowAd and ShowConfigAd: false (the callback answered with CALL_FALIED) when a
    // full-screen request finds the lock held; otherwise stores the callback and takes the lock for a
    // full-screen kind.
    bool PassAdLock(AdsType type, const std::string& placeId, const VexaCallBack& callback,
                    const char* forcedUnlockFormat);
    // Opens a lock held for at least mUnlockShowTime seconds, logging the forced unlock with the format (the
    // plain one when null); true when the lock is (now) open.
    bool ReleaseExpiredAdLock(const char* forcedUnlockFormat = nullptr);
    void ReleaseAdLock();
    float AdLockedSeconds() const;
    static VexaCallBack NoCallBack() { return {}; }

    // Stores a callback under a fixed key; a present callback already waiting there is answered at once with
    // `failure`.
    void StoreCallBack(const std::string& key, VexaCallBack callback, std::shared_ptr<VexaModelBase> failure);
    // Takes the callback out of its table and calls it with the record when it is present; false when the key
    // was not stored.
    bool AnswerCallBack(const std::string& key, std::shared_ptr<VexaModelBase> data);
    // Hands a purchase or restore result to the waiting callback (a purchase only for its own product).
    void DeliverPayData(const VexaPayData& payData);
    // Reads a platform answer into `model`; when the text is not a valid record, logs
    // "<operation>: the <what> can not be read: <reason>" and answers false.
    template <class T>
    static bool ReadAnswer(const std::string& dataStr, T& model, const char* operation, const char* what) {
        try {
            model = VexaModelBase::Create<T>(dataStr);
            return true;
        } catch (const std::exception& error) {
            LogUnreadableAnswer(operation, what, error);
            return false;
        }
    }

    // The connectivity probe (VexaCheckVexaNetService); `answer` gets whether the internet was reached.
    virtual void StartDoCheckNet(std::function<void(bool reachable)> answer);
    virtual void StopCheckNet();
    void OnCheckNetAnswer(bool reachable);

private:
    static void LogUnreadableAnswer(const char* operation, const char* what, const std::exception& error);
    std::string SendWithCallBackName(const char* actionName, VexaParamDic param, VexaStringCallBack callback);
    // Stores the purchase's callback under "ToPay" for pay id `pId`; a waiting purchase fails with its own pay id.
    void AwaitPurchase(int pId, VexaCallBack callback);
    std::weak_ptr<void> Owner();
    // The cached entry itself, so that its typed readers keep what they parsed.
    const VexaFBCData* FindConfig(const std::string& key) const;

    std::shared_ptr<engine::native::NativeMessageReceiver> mReceiver;
    engine::TimerId mAdLockTimer = 0;
    engine::TimerId mNetCheckTimer = 0;
    // Pay id of the purchase waiting under "ToPay".
    std::optional<int> mPayingId;
    // Kind of the ad waiting under each "AD_" key, for its failure answer.
    engine::OrderedMap<std::string, AdsType> mAdCallBackTypes;
    std::int64_t mLastCallBackTicks = 0;
    // The group volumes of the sound component; a group it does not have reads 0 and is not set.
    static float GetSoundGroupVolume(const std::string& groupName);
    static void SetSoundGroupVolume(const std::string& groupName, float volume);

    bool mIsSimulatedBackground = false;
    bool mCreatingPlatform = false;
    VexaSendLimiter mEmailLimiter{EmailSendLimit, EmailSendWindowMilliseconds};
};
