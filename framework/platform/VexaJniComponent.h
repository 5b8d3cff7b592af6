#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/json/Json.h"
#include "engine/native/JavaValue.h"
#include "framework/platform/VexaPlatformInterface.h"

#include <any>
#include <optional>
#include <string>
#include <vector>

// The Android bridge: every operation calls a static Java method of the project class (game-specific entry
// points) or of the SDK base class (the native SDK's entry points), by method name with the arguments in
// order. Records cross as JSON text. A Java method that is missing or throws fails in the caller
// (engine::native::JavaException); nothing is caught here.
class VexaJniComponent : public VexaPlatformInterface {
public:
    // Makes one Java object of each class through its no-argument constructor; fails when a class is not
    // registered.
    VexaJniComponent(const std::string& className, const std::string& baseClassName);

    // True when both Java classes are registered with the bridge, i.e. a native SDK is there to answer.
    static bool IsAvailable(const std::string& className, const std::string& baseClassName);

    bool IsDebug() override;
    void InitSdk(int type) override;
    void HideLogo() override;
    // The Java method is given three times the duration.
    void Vibrate(int time) override;
    void CheckVersion() override;
    bool IsIphoneX() override;
    std::string GetChannel() override;
    void Login(int type) override;
    bool IsVisitor() override;
    bool CheckAd(AdsType type, const std::string& placeId) override;
    void ShowAd(AdsType type, const std::string& placeId, int px, int py) override;
    void CloseAd(AdsType type) override;
    bool CheckConfigAd(const AdParam& adParam) override;
    void LoadConfigAd(const AdParam& adParam) override;
    void ShowConfigAd(const AdParam& adParam) override;
    void CloseConfigAd(const AdParam& adParam) override;
    void ToPay(int payId, VexaPayType payType) override;
    void ToPay(const VexaPayParam& payParam) override;
    void ToShare(const std::string& title, const std::string& content, const std::string& url) override;
    void OnEventCount(const std::string& eventName, const std::string& paramJson) override;
    void OnTrack(const std::string& eventName, const std::string& paramJson) override;
    void OnTrackTimer(const std::string& eventName, const std::string& paramJson) override;
    void OnEventUserProperty(const std::string& eventName, const std::string& param) override;
    void OnUserProperty(const std::string& kind, const std::string& json) override;
    void Rate(int star) override;
    void CopyToClipboard(const std::string& input) override;
    void DownloadApp(const std::string& url) override;
    void OnCheckHotfix() override;
    // The four cached queries ask Java again while the cache is empty (or 0).
    std::string GetVersionName() override;
    std::string PackageName() override;
    int GetVersionCode() override;
    void ExitGame() override;
    void OnLoginOut() override;
    std::string UniqueIdentifier() override;
    std::string DataTowerId() override;
    void CustomMethod(const std::string& eventName, const std::optional<std::string>& param) override;
    // The project class's static method named `name`, with `param` as its only argument.
    void CustomProjectMethod(const std::string& name, const std::string& param) override;
    std::string CustomMethodByString(const std::string& eventName, const std::string& param) override;
    std::string CustomProjectMethodByString(const std::string& name, const std::string& param) override;
    std::string GetAlbumPath() override;
    void CheckSubscribse(const std::string& skv) override;
    void BuylyCatchException(const std::string& content) override;
    void RecordCustomException(const std::string& name, const std::string& reason,
                               const VexaStackTrace& stackTrace) override;
    // A java.lang.Exception with the message "name:reason" and one stack-trace element per frame of the text,
    // handed to the SDK's "logException".
    void RecordCustomException(const std::string& name, const std::string& reason,
                               const std::string& stackTraceString) override;
    void ChangeOrientation(Orientation orientation) override;
    void StatOpenAppTime(const std::string& key, const std::string& netWork) override;
    void OnProcessAction(const std::string& status, const std::string& p1, const std::string& p2, const std::string& p3,
                         float score) override;
    void OnResourceAction(int resourceType, const std::string& cy, float amount, const std::string& itemType,
                          const std::string& itemId) override;

    // Conversions to Java values. ToJavaObject boxes a 32-bit integer as Integer, a 64-bit one as Long, float as
    // Float, double as Double, text as String and bool as Integer 1 or 0; any other kind is logged and gives
    // no object.
    static std::optional<engine::native::JavaValue> ToJavaObject(const std::any& value);
    // Entries whose value ToJavaObject cannot box are left out.
    static engine::native::JavaValue ToJavaHashMap(const engine::OrderedMap<std::string, std::any>& map);
    // Every entry as two Strings; an absent map gives the empty map.
    static engine::native::JavaValue ToJavaHashMap(const engine::OrderedMap<std::string, std::string>* map);
    static engine::native::JavaValue ToJavaList(const std::vector<std::string>& list);
    static engine::native::JavaValue AndroidJavaJsonObject(const engine::json::Json& node);
    static engine::json::Json jsonObjectFromJava(const engine::native::JavaValue& javaObject);

    // Handles of the two Java objects; every call goes to a static method of the handle's class.
    engine::native::JavaObject mAndroidObject;
    engine::native::JavaObject mBaseAndroidObject;
    // The SDK base class's dotted Java name, as configured.
    std::string mBaseClassName;
};
