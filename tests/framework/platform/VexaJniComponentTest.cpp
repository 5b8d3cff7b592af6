#include "framework/platform/VexaJniComponent.h"
#include "engine/base/LogCapture.h"
#include "engine/native/JavaBridge.h"
#include "engine/native/JavaException.h"
#include "engine/native/RecordingJavaClass.h"
#include "engine/testing/World.h"
#include "framework/platform/AdParam.h"
#include "framework/platform/VexaPayParam.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

using engine::native::JavaBridge;
using engine::native::JavaCallJournal;
using engine::native::JavaKind;
using engine::native::JavaThrowable;
using engine::native::JavaValue;
using engine::native::RecordingJavaClass;

namespace {

constexpr const char* kProjectClass = "com.vexa.test.GameBridge";
constexpr const char* kBaseClass = "com.vexa.test.BridgeBase";

// The field-based text of the request used by the four config-ad operations.
constexpr const char* kAdParamJson = R"({"mCpPlaceId":"bn01","mType":2,"mPosX":3,"mPosY":4,"mValue":0,"mHeight":50,)"
                                     R"("mWidth":320,"mGameCount":0,"mRoundCount":0,"mStage":0,"mParamIdx":1})";
// The object-mapper text of the purchase request.
constexpr const char* kPayParamJson = R"({"ErrorCode":0,"mPayId":101,"mPayType":1,"mServiceOrder":"o-9"})";

AdParam Request() {
    AdParam param;
    param.mCpPlaceId = "bn01";
    param.mType = 2;
    param.mPosX = 3;
    param.mPosY = 4;
    param.mHeight = 50;
    param.mWidth = 320;
    param.mParamIdx = 1;
    return param;
}

VexaPayParam PayRequest() {
    VexaPayParam param;
    param.mPayId = 101;
    param.mPayType = VexaPayType::InApp;
    param.mServiceOrder = "o-9";
    return param;
}

// One expected crossing: the class (by its label), the Java method, the arguments with their kinds and the
// result kind asked for.
struct Crossing {
    std::string Label;
    std::string Method;
    std::vector<JavaValue> Args;
    JavaKind Return = JavaKind::Void;
};

std::ostream& operator<<(std::ostream& out, const Crossing& c) {
    engine::native::JavaCall call{"", c.Method, c.Args, c.Return};
    return out << call.ToString(c.Label) << " -> " << engine::native::ToString(c.Return);
}

struct OperationCase {
    const char* Name;
    std::function<void(VexaJniComponent&)> Run;
    std::vector<Crossing> Expected;
};

void PrintTo(const OperationCase& c, std::ostream* out) {
    *out << c.Name;
}

class JniFixture {
protected:
    JniFixture() {
        JavaBridge::Reset();
        JavaBridge::RegisterClass(kProjectClass, project);
        JavaBridge::RegisterClass(kBaseClass, base);
        bridge = std::make_unique<VexaJniComponent>(kProjectClass, kBaseClass);
        journal->Clear();
        project->ClearCalls();
        base->ClearCalls();
    }
    ~JniFixture() { JavaBridge::Reset(); }

    std::vector<Crossing> Crossings() const {
        std::vector<Crossing> crossings;
        for (const auto& recorded : journal->Calls())
            crossings.push_back({recorded.Label, recorded.Call.Method, recorded.Call.Args, recorded.Call.Return});
        return crossings;
    }

    engine::testing::World world;
    std::shared_ptr<JavaCallJournal> journal = std::make_shared<JavaCallJournal>();
    std::shared_ptr<RecordingJavaClass> project = std::make_shared<RecordingJavaClass>("project", journal);
    std::shared_ptr<RecordingJavaClass> base = std::make_shared<RecordingJavaClass>("base", journal);
    std::unique_ptr<VexaJniComponent> bridge;
};

class VexaJniOperationTest : public JniFixture, public ::testing::TestWithParam<OperationCase> {};

bool SameCrossing(const Crossing& a, const Crossing& b) {
    return a.Label == b.Label && a.Method == b.Method && a.Args == b.Args && a.Return == b.Return;
}

TEST_P(VexaJniOperationTest, ReachesItsJavaMethodWithTheArgumentsInOrder) {
    GetParam().Run(*bridge);
    const std::vector<Crossing> actual = Crossings();
    const std::vector<Crossing>& expected = GetParam().Expected;
    ASSERT_EQ(actual.size(), expected.size()) << ::testing::PrintToString(actual);
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_TRUE(SameCrossing(actual[i], expected[i])) << "expected " << expected[i] << "\n  actual " << actual[i];
}

const JavaValue kNullText = JavaValue(std::optional<std::string>());

INSTANTIATE_TEST_SUITE_P(
    VexaJniComponent, VexaJniOperationTest,
    ::testing::Values(
        OperationCase{"IsDebug", [](auto& b) { b.IsDebug(); }, {{"base", "IsDebug", {}, JavaKind::Boolean}}},
        OperationCase{"InitSdk", [](auto& b) { b.InitSdk(0); }, {{"project", "initSdk", {0}}}},
        OperationCase{"HideLogo", [](auto& b) { b.HideLogo(); }, {{"project", "hideLogo", {}}}},
        OperationCase{"Vibrate", [](auto& b) { b.Vibrate(100); }, {{"project", "vibrate", {300}}}},
        OperationCase{"CheckVersion", [](auto& b) { b.CheckVersion(); }, {}},
        OperationCase{"IsIphoneX", [](auto& b) { b.IsIphoneX(); }, {{"base", "isIphoneX", {}, JavaKind::Boolean}}},
        OperationCase{"GetChannel", [](auto& b) { b.GetChannel(); }, {{"base", "getChannel", {}, JavaKind::String}}},
        OperationCase{"Login", [](auto& b) { b.Login(2); }, {{"project", "onLogin", {2}}}},
        OperationCase{"IsVisitor", [](auto& b) { b.IsVisitor(); }, {{"project", "isVisitor", {}, JavaKind::Boolean}}},
        OperationCase{"CheckAd",
                      [](auto& b) { b.CheckAd(AdsType::AT_RewardVideo, "doubleCoin"); },
                      {{"base", "checkAd", {4, "doubleCoin"}, JavaKind::Boolean}}},
        OperationCase{"ShowAd",
                      [](auto& b) { b.ShowAd(AdsType::AT_Banner_Bottom, "bn01", 10, 20); },
                      {{"base", "showAd", {2, "bn01", 10, 20}}}},
        OperationCase{"CloseAd", [](auto& b) { b.CloseAd(AdsType::AT_NativeBanner); }, {{"base", "closeAd", {8}}}},
        OperationCase{"CheckConfigAd",
                      [](auto& b) { b.CheckConfigAd(Request()); },
                      {{"base", "CheckConfigAd", {kAdParamJson}, JavaKind::Boolean}}},
        OperationCase{
            "LoadConfigAd", [](auto& b) { b.LoadConfigAd(Request()); }, {{"base", "OnLoadConfigAd", {kAdParamJson}}}},
        OperationCase{
            "ShowConfigAd", [](auto& b) { b.ShowConfigAd(Request()); }, {{"base", "ShowConfigAd", {kAdParamJson}}}},
        OperationCase{
            "CloseConfigAd", [](auto& b) { b.CloseConfigAd(Request()); }, {{"base", "CloseConfigAd", {kAdParamJson}}}},
        OperationCase{"ToPayById", [](auto& b) { b.ToPay(101, VexaPayType::Sku); }, {{"base", "toPay", {101, 2}}}},
        OperationCase{"ToPayByParam", [](auto& b) { b.ToPay(PayRequest()); }, {{"base", "toPay", {kPayParamJson}}}},
        OperationCase{"RestorePurchases", [](auto& b) { b.RestorePurchases(); }, {}},
        OperationCase{"ToShare",
                      [](auto& b) { b.ToShare("t", "c", "http://u"); },
                      {{"project", "toShare", {"t", "c", "http://u"}}}},
        OperationCase{"OnEventCount",
                      [](auto& b) { b.OnEventCount("ev", R"({"a":"1"})"); },
                      {{"base", "onEventCount", {"ev", R"({"a":"1"})"}}}},
        OperationCase{
            "OnTrack", [](auto& b) { b.OnTrack("level_start", "{}"); }, {{"base", "onTrack", {"level_start", "{}"}}}},
        OperationCase{"OnTrackTimer",
                      [](auto& b) { b.OnTrackTimer("level_time", ""); },
                      {{"base", "onTrackTimer", {"level_time", ""}}}},
        OperationCase{"OnEventUserProperty",
                      [](auto& b) { b.OnEventUserProperty("coins", "12"); },
                      {{"base", "onEventUserProperty", {"coins", "12"}}}},
        OperationCase{"OnUserProperty",
                      [](auto& b) { b.OnUserProperty("set", R"({"v":1})"); },
                      {{"base", "onUserProperty", {"set", R"({"v":1})"}}}},
        OperationCase{"Rate", [](auto& b) { b.Rate(5); }, {{"project", "rate", {5}}}},
        OperationCase{"CopyToClipboard",
                      [](auto& b) { b.CopyToClipboard("ABC-1"); },
                      {{"base", "customMethod", {"CopyTextToClipboard", "ABC-1"}}}},
        OperationCase{"OpenPrivateService", [](auto& b) { b.OpenPrivateService("privacy"); }, {}},
        OperationCase{
            "DownloadApp", [](auto& b) { b.DownloadApp("market://x"); }, {{"project", "downloadApp", {"market://x"}}}},
        OperationCase{"OnCheckHotfix", [](auto& b) { b.OnCheckHotfix(); }, {{"project", "OnCheckHotfix", {}}}},
        OperationCase{
            "GetVersionName", [](auto& b) { b.GetVersionName(); }, {{"base", "getVersion", {}, JavaKind::String}}},
        OperationCase{"PackageName", [](auto& b) { b.PackageName(); }, {{"base", "packageName", {}, JavaKind::String}}},
        OperationCase{
            "GetVersionCode", [](auto& b) { b.GetVersionCode(); }, {{"base", "getVersionCode", {}, JavaKind::Int}}},
        OperationCase{"ExitGame", [](auto& b) { b.ExitGame(); }, {{"base", "customMethod", {"ExitGame", ""}}}},
        OperationCase{"OnLoginOut", [](auto& b) { b.OnLoginOut(); }, {{"project", "OnLoginOut", {}}}},
        OperationCase{"UniqueIdentifier",
                      [](auto& b) { b.UniqueIdentifier(); },
                      {{"base", "uniqueIdentifier", {}, JavaKind::String}}},
        OperationCase{"IDFA", [](auto& b) { b.IDFA(); }, {}}, OperationCase{"IDFV", [](auto& b) { b.IDFV(); }, {}},
        OperationCase{"DataTowerId", [](auto& b) { b.DataTowerId(); }, {{"base", "dataTowerId", {}, JavaKind::String}}},
        OperationCase{"CustomMethod",
                      [](auto& b) { b.CustomMethod("LogPerfStart", std::string("boot")); },
                      {{"base", "customMethod", {"LogPerfStart", "boot"}}}},
        OperationCase{"CustomMethodWithAbsentText",
                      [](auto& b) { b.CustomMethod("ShowSavedGamesUI", std::nullopt); },
                      {{"base", "customMethod", {"ShowSavedGamesUI", kNullText}}}},
        OperationCase{"CustomProjectMethod",
                      [](auto& b) { b.CustomProjectMethod("openStore", "p1"); },
                      {{"project", "openStore", {"p1"}}}},
        OperationCase{"CustomMethodByString",
                      [](auto& b) { b.CustomMethodByString("GetDeviceLevel", ""); },
                      {{"base", "customMethodByString", {"GetDeviceLevel", ""}, JavaKind::String}}},
        OperationCase{"CustomProjectMethodByString",
                      [](auto& b) { b.CustomProjectMethodByString("isinAppBuy", "7"); },
                      {{"project", "isinAppBuy", {"7"}, JavaKind::String}}},
        OperationCase{
            "GetAlbumPath", [](auto& b) { b.GetAlbumPath(); }, {{"project", "getAlbumPath", {}, JavaKind::String}}},
        OperationCase{
            "CheckSubscribse", [](auto& b) { b.CheckSubscribse("sku-1"); }, {{"project", "subscribeState", {"sku-1"}}}},
        OperationCase{"BuylyCatchException",
                      [](auto& b) { b.BuylyCatchException("boom"); },
                      {{"project", "buylyCatchException", {"boom"}}}},
        OperationCase{"RecordCustomExceptionWithStackTrace",
                      [](auto& b) { b.RecordCustomException("NullReference", "x was null", VexaStackTrace{}); },
                      {{"base", "logException", {JavaThrowable("java.lang.Exception", "NullReference:x was null")}}}},
        OperationCase{"RecordCustomExceptionWithText",
                      [](auto& b) { b.RecordCustomException("Oops", "bad", std::string()); },
                      {{"base", "logException", {JavaThrowable("java.lang.Exception", "Oops:bad")}}}},
        OperationCase{"ChangeOrientation",
                      [](auto& b) { b.ChangeOrientation(Orientation::PORTRAIT); },
                      {{"project", "ChangeOrientation", {2}}}},
        OperationCase{"StatOpenAppTime",
                      [](auto& b) { b.StatOpenAppTime("cold", "wifi"); },
                      {{"project", "StatOpenAppTime", {"cold", "wifi"}}}},
        OperationCase{"OnProcessAction",
                      [](auto& b) { b.OnProcessAction("start", "a", "b", "c", 1.5f); },
                      {{"base", "OnProcessAction", {"start", "a", "b", "c", 1.5f}}}},
        OperationCase{"OnResourceAction",
                      [](auto& b) { b.OnResourceAction(3, "coin", 2.5f, "shop", "item1"); },
                      {{"base", "OnResourceAction", {3, "coin", 2.5f, "shop", "item1"}}}}),
    [](const ::testing::TestParamInfo<OperationCase>& info) { return std::string(info.param.Name); });

class VexaJniComponentTest : public JniFixture, public ::testing::Test {};

} // namespace

TEST_F(VexaJniComponentTest, ConstructionMakesOneObjectOfEachClass) {
    JavaBridge::Reset();
    JavaBridge::RegisterClass(kProjectClass, project);
    JavaBridge::RegisterClass(kBaseClass, base);
    VexaJniComponent made(kProjectClass, kBaseClass);
    EXPECT_THAT(journal->Texts(), ::testing::ElementsAre("project.<init>()", "base.<init>()"));
    EXPECT_EQ(made.mAndroidObject.ClassName(), kProjectClass);
    EXPECT_EQ(made.mBaseAndroidObject.ClassName(), kBaseClass);
    EXPECT_EQ(made.mBaseClassName, kBaseClass);
}

TEST_F(VexaJniComponentTest, ConstructionFailsWhenAClassIsNotRegistered) {
    EXPECT_TRUE(VexaJniComponent::IsAvailable(kProjectClass, kBaseClass));
    JavaBridge::UnregisterClass(kBaseClass);
    EXPECT_FALSE(VexaJniComponent::IsAvailable(kProjectClass, kBaseClass));
    EXPECT_FALSE(VexaJniComponent::IsAvailable("", ""));
    EXPECT_THROW(VexaJniComponent(kProjectClass, kBaseClass), engine::native::JavaException);
}

TEST_F(VexaJniComponentTest, VersionCodeIsAskedUntilItIsNotZero) {
    base->Enqueue("getVersionCode", JavaValue(0)).Enqueue("getVersionCode", JavaValue(17));
    EXPECT_EQ(bridge->GetVersionCode(), 0);
    EXPECT_EQ(bridge->GetVersionCode(), 17);
    EXPECT_EQ(bridge->GetVersionCode(), 17);
    EXPECT_EQ(base->CallCount("getVersionCode"), 2u);
}

TEST_F(VexaJniComponentTest, CachedTextsAreAskedAgainWhileEmpty) {
    using Getter = std::function<std::string(VexaJniComponent&)>;
    const std::vector<std::pair<std::string, Getter>> getters = {
        {"getVersion", [](auto& b) { return b.GetVersionName(); }},
        {"packageName", [](auto& b) { return b.PackageName(); }},
        {"uniqueIdentifier", [](auto& b) { return b.UniqueIdentifier(); }},
    };
    for (const auto& [method, get] : getters) {
        base->Enqueue(method, JavaValue(std::optional<std::string>()))
            .Enqueue(method, JavaValue(""))
            .Enqueue(method, JavaValue("v-" + method));
        EXPECT_EQ(get(*bridge), "") << method;
        EXPECT_EQ(get(*bridge), "") << method;
        EXPECT_EQ(get(*bridge), "v-" + method) << method;
        EXPECT_EQ(get(*bridge), "v-" + method) << method;
        EXPECT_EQ(base->CallCount(method), 3u) << method;
    }
}

TEST_F(VexaJniComponentTest, UncachedQueriesAskEveryTime) {
    base->Answer("getChannel", "google").Answer("IsDebug", true);
    project->Answer("getAlbumPath", "/sdcard/DCIM");
    EXPECT_EQ(bridge->GetChannel(), "google");
    EXPECT_EQ(bridge->GetChannel(), "google");
    EXPECT_TRUE(bridge->IsDebug());
    EXPECT_TRUE(bridge->IsDebug());
    EXPECT_EQ(bridge->GetAlbumPath(), "/sdcard/DCIM");
    EXPECT_EQ(base->CallCount("getChannel"), 2u);
    EXPECT_EQ(base->CallCount("IsDebug"), 2u);
}

TEST_F(VexaJniComponentTest, AnswersOfJavaAreReturnedAtOnce) {
    base->Answer("checkAd", true).Answer("customMethodByString", "secret-answer").Answer("dataTowerId", "dt-1");
    project->Answer("isinAppBuy", "1");
    EXPECT_TRUE(bridge->CheckAd(AdsType::AT_RewardVideo, "doubleCoin"));
    EXPECT_EQ(bridge->CustomMethodByString("FeedbackEmailPassword", ""), "secret-answer");
    EXPECT_EQ(bridge->CustomProjectMethodByString("isinAppBuy", "3"), "1");
    EXPECT_EQ(bridge->DataTowerId(), "dt-1");
}

TEST_F(VexaJniComponentTest, IdentifiersForAdsAreTheDevicesOwn) {
    const std::string device = VexaPlatformInterface().UniqueIdentifier();
    EXPECT_FALSE(device.empty());
    EXPECT_EQ(bridge->IDFA(), device);
    EXPECT_EQ(bridge->IDFV(), device);
    EXPECT_EQ(journal->Count(), 0u);
}

TEST_F(VexaJniComponentTest, MissingOrThrowingJavaMethodFailsInTheCaller) {
    base->RemoveMethod("showAd");
    EXPECT_THROW(bridge->ShowAd(AdsType::AT_RewardVideo, "r", 0, 0), engine::native::JavaException);
    project->Throw("onLogin", JavaThrowable("java.lang.IllegalStateException", "no account"));
    try {
        bridge->Login(1);
        FAIL() << "Login did not fail";
    } catch (const engine::native::JavaException& error) {
        EXPECT_EQ(error.Failure(), engine::native::JavaFailure::Thrown);
        EXPECT_EQ(error.MethodName(), "onLogin");
    }
}

TEST_F(VexaJniComponentTest, ExceptionReportCarriesNameReasonAndOneElementPerFrame) {
    const std::string stack = "Game.Shop.Buy (System.Int32 id) (at Assets/Scripts/Shop.cs:42)\n"
                              "Game.Ui.Click () (at Assets/Scripts/Ui.cs:7)\n"
                              "Engine.Run () (at Engine/Run.cs:1)\n";
    bridge->RecordCustomException("InvalidOperation", " not now ", stack);

    const auto call = base->LastCall("logException");
    ASSERT_EQ(call.Args.size(), 1u);
    const JavaThrowable& thrown = call.Args[0].AsThrowable();
    EXPECT_EQ(thrown.ClassName(), "java.lang.Exception");
    EXPECT_EQ(thrown.GetMessage(), "InvalidOperation: not now ");
    const std::vector<engine::native::JavaStackTraceElement> expected = {
        {"Game.Shop", "Buy", "Shop.cs", 42},
        {"Game.Ui", "Click", "Ui.cs", 7},
        {"Engine", "Run", "Run.cs", 1},
    };
    EXPECT_EQ(thrown.GetStackTrace(), expected);
    EXPECT_EQ(call.Signature(), "(Ljava/lang/Throwable;)V");
}

TEST_F(VexaJniComponentTest, StackTraceObjectIsReportedThroughItsText) {
    VexaStackTrace trace;
    trace.Frames = {"Game.Shop.Buy () (at Assets/Scripts/Shop.cs:42)", "Engine.Run () (at Engine/Run.cs:1)"};
    bridge->RecordCustomException("E", "r", trace);
    const JavaThrowable& thrown = base->LastCall("logException").Args[0].AsThrowable();
    ASSERT_EQ(thrown.GetStackTrace().size(), 2u);
    EXPECT_EQ(thrown.GetStackTrace()[1].MethodName, "Run");
}

TEST_F(VexaJniComponentTest, ValuesAreBoxedAsTheirJavaKinds) {
    EXPECT_EQ(VexaJniComponent::ToJavaObject(std::int32_t{7}), JavaValue::Integer(7));
    EXPECT_EQ(VexaJniComponent::ToJavaObject(std::int64_t{1} << 40), JavaValue::LongBox(std::int64_t{1} << 40));
    EXPECT_EQ(VexaJniComponent::ToJavaObject(1.5f), JavaValue::FloatBox(1.5f));
    EXPECT_EQ(VexaJniComponent::ToJavaObject(2.25), JavaValue::DoubleBox(2.25));
    EXPECT_EQ(VexaJniComponent::ToJavaObject(std::string("t")), JavaValue("t"));
    EXPECT_EQ(VexaJniComponent::ToJavaObject(true), JavaValue::Integer(1));
    EXPECT_EQ(VexaJniComponent::ToJavaObject(false), JavaValue::Integer(0));
}

TEST_F(VexaJniComponentTest, UnsupportedValueIsLoggedAndLeftOutOfTheMap) {
    world.Logs().Clear();
    engine::OrderedMap<std::string, std::any> map;
    map.Add("level", std::int32_t{3});
    map.Add("list", std::vector<int>{1, 2});
    map.Add("name", std::string("ann"));
    const JavaValue converted = VexaJniComponent::ToJavaHashMap(map);
    EXPECT_EQ(converted.ToString(), R"(HashMap {"level"=Integer 3, "name"=String "ann"})");

    ASSERT_EQ(world.Logs().Count(), 1u);
    const std::string& text = world.Logs().Messages()[0].Text;
    EXPECT_THAT(text, ::testing::HasSubstr("join is not supported"));
    EXPECT_THAT(text, ::testing::HasSubstr("std::vector<int"));
    EXPECT_THAT(text, ::testing::HasSubstr("type, this kv pair is discarded!"));
}

TEST_F(VexaJniComponentTest, TextMapsListsAndJsonObjectsCrossAsJavaValues) {
    EXPECT_EQ(VexaJniComponent::ToJavaHashMap(nullptr).ToString(), "HashMap {}");
    engine::OrderedMap<std::string, std::string> texts;
    texts.Add("b", "2");
    texts.Add("a", "1");
    EXPECT_EQ(VexaJniComponent::ToJavaHashMap(&texts).ToString(), R"(HashMap {"b"=String "2", "a"=String "1"})");
    EXPECT_EQ(VexaJniComponent::ToJavaList({"x", "y"}).ToString(), R"(ArrayList [String "x", String "y"])");

    const auto node = engine::json::Json::parse(R"({"k":[1,"v"]})");
    const JavaValue object = VexaJniComponent::AndroidJavaJsonObject(node);
    EXPECT_EQ(object.Kind(), JavaKind::JSONObject);
    EXPECT_EQ(VexaJniComponent::jsonObjectFromJava(object), node);
}
