/*
 * Turns platform calls into static Java calls through two handles, one for the project class and
 * one for the SDK base class. Enums cross as their integer values, ad and payment records as one
 * serialized text, and text answers come back through TextOrEmpty. Clipboard and exit requests
 * travel as named events through CustomMethod, while exception reports are first parsed into Java
 * stack frames. The static converters at the end use neither handle and keep no state.
 */
#include "framework/platform/VexaJniComponent.h"

#include "engine/base/NumberParse.h"
#include "engine/native/JavaBridge.h"
#include "engine/native/JavaConvert.h"
#include "engine/native/JavaThrowable.h"
#include "framework/core/VexaDebug.h"
#include "framework/core/VexaString.h"

#include <algorithm>
#include <cstdint>
#include <utility>

using engine::native::JavaBridge;
using engine::native::JavaValue;

namespace {

// These two are event names passed to the Java method customMethod, not names of Java methods
// themselves.
constexpr const char* kCopyTextToClipboard = "CopyTextToClipboard";
constexpr const char* kExitGame = "ExitGame";

// An absent Java string becomes empty text, so callers cannot tell the two apart. The cached text
// queries rely on this: both cases leave their cache empty.
std::string TextOrEmpty(std::optional<std::string> text) {
    return text ? std::move(*text) : std::string();
}

} // namespace

// Builds the project object before the SDK one, so a failure on the first class means the second
// is not attempted. Calling IsAvailable with the same two names beforehand tells whether both
// classes are registered. The base name is kept as well as the handle because the exception report
// addresses its class by name.
VexaJniComponent::VexaJniComponent(const std::string& className, const std::string& baseClassName)
    : VexaPlatformInterface() {
    mAndroidObject = JavaBridge::NewObject(className);
    mBaseClassName = baseClassName;
    mBaseAndroidObject = JavaBridge::NewObject(baseClassName);
}

// Empty names are turned down before the bridge is asked about them, and the base class is looked
// up only when the project class was found.
bool VexaJniComponent::IsAvailable(const std::string& className, const std::string& baseClassName) {
    return !className.empty() && !baseClassName.empty() && JavaBridge::IsClassRegistered(className) &&
           JavaBridge::IsClassRegistered(baseClassName);
}

bool VexaJniComponent::IsDebug() {
    // Java method names are case-sensitive, and their spelling here is mixed: IsDebug starts with
    // a capital, isIphoneX does not. Each string has to match the Java side exactly, so they
    // cannot be tidied to one style from this end alone.
    return JavaBridge::CallStaticBool(mBaseAndroidObject, "IsDebug");
}

void VexaJniComponent::InitSdk(int type) {
    JavaBridge::CallStatic(mAndroidObject, "initSdk", {type});
}

void VexaJniComponent::HideLogo() {
    JavaBridge::CallStatic(mAndroidObject, "hideLogo");
}

void VexaJniComponent::Vibrate(int time) {
    // A time of 200 reaches Java as 600, so callers pass the unscaled value.
    JavaBridge::CallStatic(mAndroidObject, "vibrate", {time * 3});
}

// The empty override makes a version check do nothing on this platform, whatever the base class
// does.
void VexaJniComponent::CheckVersion() {}

bool VexaJniComponent::IsIphoneX() {
    return JavaBridge::CallStaticBool(mBaseAndroidObject, "isIphoneX");
}

std::string VexaJniComponent::GetChannel() {
    // Asked afresh on each call, unlike the version and package queries, so a changed channel is
    // seen at once.
    return TextOrEmpty(JavaBridge::CallStaticString(mBaseAndroidObject, "getChannel"));
}

void VexaJniComponent::Login(int type) {
    JavaBridge::CallStatic(mAndroidObject, "onLogin", {type});
}

bool VexaJniComponent::IsVisitor() {
    return JavaBridge::CallStaticBool(mAndroidObject, "isVisitor");
}

bool VexaJniComponent::CheckAd(AdsType type, const std::string& placeId) {
    // The enum crosses as its number, which makes the numeric values of AdsType part of the
    // agreement with Java. Reordering its members would change which ad type Java is asked for.
    // ShowAd and CloseAd depend on the same numbers.
    return JavaBridge::CallStaticBool(mBaseAndroidObject, "checkAd", {static_cast<int>(type), placeId});
}

void VexaJniComponent::ShowAd(AdsType type, const std::string& placeId, int px, int py) {
    JavaBridge::CallStatic(mBaseAndroidObject, "showAd", {static_cast<int>(type), placeId, px, py});
}

void VexaJniComponent::CloseAd(AdsType type) {
    JavaBridge::CallStatic(mBaseAndroidObject, "closeAd", {static_cast<int>(type)});
}

bool VexaJniComponent::CheckConfigAd(const AdParam& adParam) {
    // The whole record is a single text argument, so the Java method keeps the same signature when
    // a field is added. The three other config-ad calls send the same form.
    return JavaBridge::CallStaticBool(mBaseAndroidObject, "CheckConfigAd", {adParam.Serialization()});
}

void VexaJniComponent::LoadConfigAd(const AdParam& adParam) {
    JavaBridge::CallStatic(mBaseAndroidObject, "OnLoadConfigAd", {adParam.Serialization()});
}

void VexaJniComponent::ShowConfigAd(const AdParam& adParam) {
    JavaBridge::CallStatic(mBaseAndroidObject, "ShowConfigAd", {adParam.Serialization()});
}

void VexaJniComponent::CloseConfigAd(const AdParam& adParam) {
    JavaBridge::CallStatic(mBaseAndroidObject, "CloseConfigAd", {adParam.Serialization()});
}

void VexaJniComponent::ToPay(int payId, VexaPayType payType) {
    // Shares the Java name toPay with the overload below. This one passes two integers, the other
    // a single text, so the Java side needs a static method for both argument lists.
    JavaBridge::CallStatic(mBaseAndroidObject, "toPay", {payId, static_cast<int>(payType)});
}

void VexaJniComponent::ToPay(const VexaPayParam& payParam) {
    // Payment records use Serialization2, not the Serialization that ad records use. The two are
    // separate methods and should not be swapped without checking what Java reads.
    JavaBridge::CallStatic(mBaseAndroidObject, "toPay", {payParam.Serialization2()});
}

void VexaJniComponent::ToShare(const std::string& title, const std::string& content, const std::string& url) {
    JavaBridge::CallStatic(mAndroidObject, "toShare", {title, content, url});
}

void VexaJniComponent::OnEventCount(const std::string& eventName, const std::string& paramJson) {
    JavaBridge::CallStatic(mBaseAndroidObject, "onEventCount", {eventName, paramJson});
}

void VexaJniComponent::OnTrack(const std::string& eventName, const std::string& paramJson) {
    JavaBridge::CallStatic(mBaseAndroidObject, "onTrack", {eventName, paramJson});
}

void VexaJniComponent::OnTrackTimer(const std::string& eventName, const std::string& paramJson) {
    JavaBridge::CallStatic(mBaseAndroidObject, "onTrackTimer", {eventName, paramJson});
}

void VexaJniComponent::OnEventUserProperty(const std::string& eventName, const std::string& param) {
    JavaBridge::CallStatic(mBaseAndroidObject, "onEventUserProperty", {eventName, param});
}

void VexaJniComponent::OnUserProperty(const std::string& kind, const std::string& json) {
    JavaBridge::CallStatic(mBaseAndroidObject, "onUserProperty", {kind, json});
}

void VexaJniComponent::Rate(int star) {
    JavaBridge::CallStatic(mAndroidObject, "rate", {star});
}

void VexaJniComponent::CopyToClipboard(const std::string& input) {
    // Ends at the SDK base class, because CustomMethod uses that handle, although neighbouring
    // calls such as DownloadApp go to the project class.
    CustomMethod(kCopyTextToClipboard, input);
}

void VexaJniComponent::DownloadApp(const std::string& url) {
    JavaBridge::CallStatic(mAndroidObject, "downloadApp", {url});
}

void VexaJniComponent::OnCheckHotfix() {
    JavaBridge::CallStatic(mAndroidObject, "OnCheckHotfix");
}

std::string VexaJniComponent::GetVersionName() {
    // Once a non-empty answer is stored, later calls return it without crossing into Java, so a
    // change on the Java side goes unnoticed after that. PackageName and UniqueIdentifier work the
    // same way.
    if (mVersionName.empty())
        mVersionName = TextOrEmpty(JavaBridge::CallStaticString(mBaseAndroidObject, "getVersion"));
    return mVersionName;
}

std::string VexaJniComponent::PackageName() {
    if (mPackageName.empty())
        mPackageName = TextOrEmpty(JavaBridge::CallStaticString(mBaseAndroidObject, "packageName"));
    return mPackageName;
}

int VexaJniComponent::GetVersionCode() {
    // Zero stands for "not known yet": an answer of 0 is asked for again next time, while an
    // answer such as 42 is kept.
    if (mVersionCode == 0)
        mVersionCode = JavaBridge::CallStaticInt(mBaseAndroidObject, "getVersionCode");
    return mVersionCode;
}

void VexaJniComponent::ExitGame() {
    // Passes a text that is present but empty, which CustomMethod's optional parameter keeps
    // distinct from no text at all.
    CustomMethod(kExitGame, std::string());
}

void VexaJniComponent::OnLoginOut() {
    JavaBridge::CallStatic(mAndroidObject, "OnLoginOut");
}

std::string VexaJniComponent::UniqueIdentifier() {
    if (mUniqueIdentifier.empty())
        mUniqueIdentifier = TextOrEmpty(JavaBridge::CallStaticString(mBaseAndroidObject, "uniqueIdentifier"));
    return mUniqueIdentifier;
}

std::string VexaJniComponent::DataTowerId() {
    // Not cached, unlike UniqueIdentifier, so each call crosses into Java.
    return TextOrEmpty(JavaBridge::CallStaticString(mBaseAndroidObject, "dataTowerId"));
}

void VexaJniComponent::CustomMethod(const std::string& eventName, const std::optional<std::string>& param) {
    // The name is data here: the Java method is the same for each event and receives the name as
    // its first argument. The optional is handed on as it is, without replacing an absent value by
    // empty text.
    JavaBridge::CallStatic(mBaseAndroidObject, "customMethod", {eventName, param});
}

void VexaJniComponent::CustomProjectMethod(const std::string& name, const std::string& param) {
    // Here the name selects the Java method itself, so a misspelt one raises a JavaException in
    // the caller.
    JavaBridge::CallStatic(mAndroidObject, name, {param});
}

std::string VexaJniComponent::CustomMethodByString(const std::string& eventName, const std::string& param) {
    return TextOrEmpty(JavaBridge::CallStaticString(mBaseAndroidObject, "customMethodByString", {eventName, param}));
}

std::string VexaJniComponent::CustomProjectMethodByString(const std::string& name, const std::string& param) {
    // Chooses the Java method by name as CustomProjectMethod does, but waits for a text answer,
    // and an absent one becomes empty text.
    return TextOrEmpty(JavaBridge::CallStaticString(mAndroidObject, name, {param}));
}

std::string VexaJniComponent::GetAlbumPath() {
    return TextOrEmpty(JavaBridge::CallStaticString(mAndroidObject, "getAlbumPath"));
}

void VexaJniComponent::CheckSubscribse(const std::string& skv) {
    JavaBridge::CallStatic(mAndroidObject, "subscribeState", {skv});
}

void VexaJniComponent::BuylyCatchException(const std::string& content) {
    JavaBridge::CallStatic(mAndroidObject, "buylyCatchException", {content});
}

void VexaJniComponent::RecordCustomException(const std::string& name, const std::string& reason,
                                             const VexaStackTrace& stackTrace) {
    // Flattens the trace to text and lets the other overload parse it, so both forms of report
    // build their Java frames in one place.
    RecordCustomException(name, reason, stackTrace.ToString());
}

void VexaJniComponent::RecordCustomException(const std::string& name, const std::string& reason,
                                             const std::string& stackTraceString) {
    engine::native::JavaThrowable exception("java.lang.Exception", name + ":" + reason);

    std::vector<engine::native::JavaStackTraceElement> elements;
    for (const VexaString::FrameRecord& frame : VexaString::ParseStackTraceString(stackTraceString)) {
        // A key the frame lacks gives empty text, so a frame with only part of its details still
        // becomes an element.
        auto text = [&frame](const char* key) {
            const std::string* value = frame.Find(key);
            return value ? *value : std::string();
        };
        // The result of the parse is not checked, so a frame with a missing or unreadable line
        // number is still added to the trace. The invariant culture keeps parsing independent of
        // the device's language.
        std::int32_t line = 0;
        engine::TryParseInt32(text("line"), engine::NumberStyles::Integer, engine::Culture::Invariant(), line);
        elements.push_back({text("class"), text("method"), text("file"), line});
    }
    exception.SetStackTrace(std::move(elements));

    // Works on a copy so the stored name stays dotted. JNI writes class names with slashes, so
    // "com.example.Sdk" becomes "com/example/Sdk". This call addresses the class by that name and
    // does not use the handle.
    std::string baseClass = mBaseClassName;
    std::replace(baseClass.begin(), baseClass.end(), '.', '/');
    JavaBridge::CallStatic(baseClass, "logException", {JavaValue(std::move(exception))});
}

void VexaJniComponent::ChangeOrientation(Orientation orientation) {
    JavaBridge::CallStatic(mAndroidObject, "ChangeOrientation", {static_cast<int>(orientation)});
}

void VexaJniComponent::StatOpenAppTime(const std::string& key, const std::string& netWork) {
    JavaBridge::CallStatic(mAndroidObject, "StatOpenAppTime", {key, netWork});
}

void VexaJniComponent::OnProcessAction(const std::string& status, const std::string& p1, const std::string& p2,
                                       const std::string& p3, float score) {
    JavaBridge::CallStatic(mBaseAndroidObject, "OnProcessAction", {status, p1, p2, p3, score});
}

void VexaJniComponent::OnResourceAction(int resourceType, const std::string& cy, float amount,
                                        const std::string& itemType, const std::string& itemId) {
    JavaBridge::CallStatic(mBaseAndroidObject, "OnResourceAction", {resourceType, cy, amount, itemType, itemId});
}

// The pointer form of any_cast matches the exact stored type and gives null otherwise, with no
// conversion between number types. A std::int32_t of 5 becomes an Integer and a std::int64_t of 5
// a Long, while an unsigned 5 matches nothing and is logged.
std::optional<JavaValue> VexaJniComponent::ToJavaObject(const std::any& value) {
    if (const auto* v = std::any_cast<std::int32_t>(&value))
        return JavaValue::Integer(*v);
    if (const auto* v = std::any_cast<std::int64_t>(&value))
        return JavaValue::LongBox(*v);
    if (const auto* v = std::any_cast<float>(&value))
        return JavaValue::FloatBox(*v);
    if (const auto* v = std::any_cast<double>(&value))
        return JavaValue::DoubleBox(*v);
    if (const auto* v = std::any_cast<std::string>(&value))
        return JavaValue(*v);
    // A string literal put into a std::any is stored as const char*, so it needs its own case
    // beside std::string.
    if (const auto* v = std::any_cast<const char*>(&value))
        return JavaValue(*v);
    if (const auto* v = std::any_cast<bool>(&value))
        return JavaValue::Integer(*v ? 1 : 0);
    VexaDebug::Log0("join is not supported " + engine::native::AnyTypeName(value) + " type, this kv pair is discarded!",
                    VexaDebug::blackTheme);
    return std::nullopt;
}

JavaValue VexaJniComponent::ToJavaHashMap(const engine::OrderedMap<std::string, std::any>& map) {
    engine::native::JavaHashMap javaMap;
    // One unsupported value costs only its own entry: with "a" holding the int 1 and "b" an
    // unsigned 2, the Java map receives just "a".
    for (const auto& [key, value] : map)
        if (std::optional<JavaValue> boxed = ToJavaObject(value))
            javaMap.Put(key, std::move(*boxed));
    return JavaValue(std::move(javaMap));
}

// Takes a pointer so that a caller can pass no map at all. The values are already text, so this
// overload does not go through ToJavaObject.
JavaValue VexaJniComponent::ToJavaHashMap(const engine::OrderedMap<std::string, std::string>* map) {
    return engine::native::ToJavaMap(map);
}

JavaValue VexaJniComponent::ToJavaList(const std::vector<std::string>& list) {
    return engine::native::ToJavaList(list);
}

JavaValue VexaJniComponent::AndroidJavaJsonObject(const engine::json::Json& node) {
    return engine::native::ToJavaJSONObject(node);
}

// The reverse of AndroidJavaJsonObject, for JSON objects received from Java.
engine::json::Json VexaJniComponent::jsonObjectFromJava(const JavaValue& javaObject) {
    return engine::native::FromJavaJSONObject(javaObject);
}
