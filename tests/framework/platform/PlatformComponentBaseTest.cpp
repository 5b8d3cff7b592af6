/*
 * Checks the base platform component where it meets Java: which Java method an operation calls,
 * with what arguments, and what becomes of the answer. Calls are compared as text from the
 * journal, in which "project." and "base." tell the two Java objects apart. Other tests look at
 * what the component keeps between calls, such as the bridge, the SDK types already started, the
 * debug flag and the recycled parameter maps.
 */
#include "PlatformTestSupport.h"

#include "engine/native/JavaCallMatchers.h"
#include "framework/platform/VexaAnalyticsData.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace platform_test;
using engine::native::JavaValue;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class CorePlatform : public PlatformComponentBase {};

class PlatformCore : public PlatformTest<CorePlatform> {};

struct ForwardCase {
    const char* Name;
    std::function<void(PlatformComponentBase&)> Call;
    // The complete list of Java calls in order. An empty list, as for OpenPrivateService, demands
    // that the operation does not reach Java.
    std::vector<std::string> Expected;
};

} // namespace

TEST_F(PlatformCore, OperationsReachTheBridgeWithTheirArguments) {
    using P = PlatformComponentBase;
    const std::vector<ForwardCase> cases = {
        {"HideLogo", [](P& p) { p.HideLogo(); }, {"project.hideLogo()"}},
        {"ToShare",
         [](P& p) { p.ToShare("t", "c", "u"); },
         {"project.toShare(String \"t\", String \"c\", String \"u\")"}},
        {"SendEvent text",
         [](P& p) { p.SendEvent("e", "{\"a\":1}"); },
         {"base.onEventCount(String \"e\", String \"{\\\"a\\\":1}\")"}},
        {"OnUserProperty",
         [](P& p) { p.OnUserProperty("userSet", "{}"); },
         {"base.onUserProperty(String \"userSet\", String \"{}\")"}},
        {"Rate", [](P& p) { p.Rate(5); }, {"project.rate(int 5)"}},
        {"DownloadApp", [](P& p) { p.DownloadApp("http://x"); }, {"project.downloadApp(String \"http://x\")"}},
        {"OpenPrivateService", [](P& p) { p.OpenPrivateService("x"); }, {}},
        {"OnResourceAction",
         [](P& p) { p.OnResourceAction(1, "gold", 2.5f, "shop", "7"); },
         {"base.OnResourceAction(int 1, String \"gold\", float 2.5, String \"shop\", String \"7\")"}},
    };
    for (const auto& c : cases) {
        // The journal keeps growing across cases, so it is emptied first; otherwise the calls of
        // earlier rows would be compared as well.
        journal->Clear();
        c.Call(*platform);
        EXPECT_EQ(journal->Texts(), c.Expected) << c.Name;
    }
}

TEST_F(PlatformCore, ForwardedQueriesReturnTheNativeAnswer) {
    base->Answer("getChannel", JavaValue("store-7"));
    base->Answer("isIphoneX", JavaValue(true));
    EXPECT_EQ(platform->GetChannel(), "store-7");
    EXPECT_TRUE(platform->IsIphoneX());
}

TEST_F(PlatformCore, TheBridgeIsMadeByTheFirstCallAndKept) {
    // A second component is needed because the fixture's own bridge already exists: the journals
    // of the other tests show no constructor calls.
    auto fresh = std::make_shared<CorePlatform>();
    EXPECT_FALSE(fresh->mPlatform);
    fresh->HideLogo();
    const auto first = fresh->mPlatform;
    fresh->HideLogo();
    EXPECT_EQ(first, fresh->Platform());
    // Both Java objects are constructed before the first operation is sent, and the second
    // HideLogo adds just its own call.
    EXPECT_THAT(journal->Texts(),
                ElementsAre("project.<init>()", "base.<init>()", "project.hideLogo()", "project.hideLogo()"));
}

TEST_F(PlatformCore, InitSdkReachesTheNativeSideOncePerType) {
    platform->InitSdk(0);
    platform->InitSdk(0);
    platform->InitSdk(1);
    // Type 0 is asked for twice and sent once, while type 1 still goes out. The component
    // therefore remembers types, not merely that it was started.
    EXPECT_THAT(journal->Texts(), ElementsAre("project.initSdk(int 0)", "project.initSdk(int 1)"));
}

TEST_F(PlatformCore, TheDebugFlagIsAskedOncePerRunEvenWhenFalse) {
    // False is the telling answer: a cache that took false for "not asked yet" would ask Java
    // again and make the count 2.
    base->Answer("IsDebug", JavaValue(false));
    EXPECT_FALSE(platform->IsDebug());
    EXPECT_FALSE(platform->IsDebug());
    EXPECT_EQ(base->CallCount("IsDebug"), 1u);
}

TEST_F(PlatformCore, ParameterMapsComeBackEmptyAndThePoolKeepsTwenty) {
    auto map = platform->ParamDic();
    map.Set("a", "1");
    platform->RecycleDic(std::move(map));
    EXPECT_EQ(platform->mParamList.size(), 1u);
    // The map recycled with "a" in it is taken out again and must be empty, or one event's
    // parameters would turn up in the next. Taking it also empties the pool.
    EXPECT_EQ(platform->ParamDic().Count(), 0u);
    EXPECT_TRUE(platform->mParamList.empty());

    // The pool starts empty here, so the first 20 maps fill it and the 21st is dropped.
    for (int i = 0; i < 21; ++i)
        platform->RecycleDic({});
    EXPECT_EQ(platform->mParamList.size(), 20u);
}

// Case and surrounding spaces do not count, as "  IPAD " shows. Three letters are enough, so "ipa"
// matches, while "ip" is too short.
TEST(PlatformDeviceModel, IpadIsTheModelStartingWithIpa) {
    const std::vector<std::pair<std::string, bool>> cases = {
        {"iPad13,4", true}, {"  IPAD ", true}, {"iPhone14,2", false}, {"ipa", true},
        {"ip", false},      {"", false},       {"Pixel 7", false},
    };
    for (const auto& [model, expected] : cases)
        EXPECT_EQ(PlatformComponentBase::IsIpadModel(model), expected) << model;
}

TEST_F(PlatformCore, EventMapsGoAsJsonAndShuShuIsMarkedOnlyWhenAsked) {
    PlatformComponentBase::VexaParamDic param;
    param.Set("level", "3");
    // The mark is added after the map's own entries. Without a map it is left out even when asked
    // for, and an absent or empty map goes out as an empty text, not as "{}".
    platform->SendEvent("win", &param, true);
    platform->SendEvent("lose", nullptr, true);
    PlatformComponentBase::VexaParamDic empty;
    platform->SendEvent("quit", &empty, false);
    EXPECT_THAT(
        journal->Texts(),
        ElementsAre(
            "base.onEventCount(String \"win\", String \"{\\\"level\\\":\\\"3\\\",\\\"ShuShu\\\":\\\"true\\\"}\")",
            "base.onEventCount(String \"lose\", String \"\")", "base.onEventCount(String \"quit\", String \"\")"));
}

TEST_F(PlatformCore, TrackSendsTheEmptyTextForAnAbsentBagAndTheTypeLastOtherwise) {
    platform->Track("absent", nullptr, TrackType::FB_SS_DT);
    auto bag = VexaAnalyticsData::Create();
    bag->SetValue("level_count", 4);
    // The type is added to the bag's JSON as its last field, and FB_SS_DT is written as 7.
    // TrackTimer takes no type, so its empty bag goes out as an empty text.
    platform->Track("level", bag, TrackType::FB_SS_DT);
    platform->TrackTimer("timer", VexaAnalyticsData::Create());
    EXPECT_THAT(journal->Texts(), ElementsAre("base.onTrack(String \"absent\", String \"\")",
                                              "base.onTrack(String \"level\", String "
                                              "\"{\\\"level_count\\\":4,\\\"TrackType\\\":7}\")",
                                              "base.onTrackTimer(String \"timer\", String \"\")"));
}

TEST_F(PlatformCore, ACrashReportIsLoggedSentAsLogNormalAndReported) {
    // One report has three results: a log line joining type and message with a dash, a "LogNormal"
    // call carrying the stack trace alone, and one logException call.
    platform->RecordCustomException("NullReference", "boom", "at Foo.Bar () [0x0] in Foo.cs:12");
    EXPECT_TRUE(Logged("NullReference-boom"));
    EXPECT_THAT(BaseCallTexts("customMethod"),
                ElementsAre("customMethod(String \"LogNormal\", String \"at Foo.Bar () [0x0] in Foo.cs:12\")"));
    EXPECT_EQ(base->CallCount("logException"), 1u);
}
