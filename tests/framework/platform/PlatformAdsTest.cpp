/*
 * Checks how ad requests leave the platform component for the Java side and how the answers find
 * their way back. The same fixture template runs against a bare subclass of PlatformComponentBase
 * and against PlatformComponent, because the two treat a held lock differently. A request for a
 * full-screen kind sets mIsShowingAd, and a given callback waits in mCallBacks under its
 * placement. A text passed to Native() then plays the answer, which can release the lock and run
 * the callback; letting simulated time pass in world can open the lock too. Results are read from
 * recorded native calls, the Answers collectors and the log.
 */
#include "PlatformTestSupport.h"

#include "engine/appfw/ReferencePool.h"
#include "engine/json/Json.h"
#include "engine/json/JsonSerializer.h"
#include "framework/platform/AdParam.h"
#include "framework/platform/PlatformComponent.h"
#include "framework/platform/VexaAnalyticsBase.h"
#include "framework/platform/VexaAnalyticsService.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform_test;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class TestPlatform : public PlatformComponentBase {};

// Builds an answer as text, not as an object, so that a test sending it through Native() also runs
// the component's parsing.
std::string AdText(AdsType type, CallBackStatus status, const std::string& placeId) {
    VexaAdData data;
    data.mType = type;
    data.mStatus = status;
    data.mPlaceId = placeId;
    return data.Serialization2();
}

template <class P> class AdTest : public PlatformTest<P> {
protected:
    // Requests through the config-ad path the game uses.
    void Request(AdsType type, const std::string& placeId, Answers<VexaAdData>& answers) {
        // The base class depends on P, so platform has to be named through this->; a bare name
        // would not be looked up there and would not compile.
        this->platform->ShowConfigAd(type, placeId, answers.CallBack(), 0, 0, 0, 0);
    }
    // Counts one native method name since the last ClearCalls(). In GameAds a ShowAd request is
    // counted here too, while in BaseAds ShowAd goes out as "showAd" and is not.
    std::size_t NativeShows() const { return this->base->CallCount("ShowConfigAd"); }
};

using BaseAds = AdTest<TestPlatform>;
using GameAds = AdTest<PlatformComponent>;

struct LockCase {
    const char* Name;
    AdsType Held;      // kind shown first (None: nothing)
    AdsType Requested; // kind asked while the first waits
    bool Reaches;      // the second request reaches the native side
};

} // namespace

// A request is refused when both sides are full-screen kinds. A banner passes a lock held by a
// rewarded video because it does not test the lock, and a rewarded video passes after a banner or
// a splash ad because those did not take it.
TEST_F(BaseAds, OnlyFullScreenKindsTakeAndTestTheLock) {
    const std::vector<LockCase> cases = {
        {"rewarded after rewarded", AdsType::AT_RewardVideo, AdsType::AT_RewardVideo, false},
        {"interstitial after rewarded", AdsType::AT_RewardVideo, AdsType::AT_Interstitial, false},
        {"full-screen video after interstitial", AdsType::AT_Interstitial, AdsType::AT_FullScreenVideo, false},
        {"rewarded interstitial after rewarded", AdsType::AT_RewardVideo, AdsType::AT_Reward_IntVideo, false},
        {"banner after rewarded", AdsType::AT_RewardVideo, AdsType::AT_Banner_Bottom, true},
        {"rewarded after banner", AdsType::AT_Banner_Bottom, AdsType::AT_RewardVideo, true},
        {"rewarded after splash", AdsType::AT_SplashAd, AdsType::AT_RewardVideo, true},
    };
    for (const auto& c : cases) {
        // All cases share one component. A lock left by the case before would refuse the next
        // first request, and a callback still waiting under "first" would be answered with a
        // failure when that placement is asked for again.
        platform->mIsShowingAd = false;
        platform->mCallBacks.Clear();
        base->ClearCalls();
        Answers<VexaAdData> first;
        Answers<VexaAdData> second;
        Request(c.Held, "first", first);
        Request(c.Requested, "second", second);
        // The first request finds the lock open and goes out, so a count of 1 means the second was
        // stopped before the native side and 2 means it got through.
        EXPECT_EQ(NativeShows(), c.Reaches ? 2u : 1u) << c.Name;
        if (c.Reaches) {
            EXPECT_EQ(second.Count(), 0u) << c.Name;
        } else {
            // A refusal is answered inside the request itself, with the placement and kind of the
            // refused request, not those of the ad holding the lock. The size is asserted because
            // the lines below index the list.
            ASSERT_EQ(second.Received.size(), 1u) << c.Name;
            EXPECT_EQ(second.Received[0].mStatus, CallBackStatus::CALL_FALIED) << c.Name;
            EXPECT_EQ(second.Received[0].mPlaceId, "second") << c.Name;
            EXPECT_EQ(second.Received[0].mType, c.Requested) << c.Name;
        }
    }
}

TEST_F(BaseAds, AHeldLockOpensAfterThirtySecondsWithoutAnAnswer) {
    Answers<VexaAdData> first;
    Answers<VexaAdData> second;
    Answers<VexaAdData> third;
    Request(AdsType::AT_RewardVideo, "doubleCoin", first);
    world.RunFor(10.0f);
    // This refused request must not renew the lock: its age still counts from the first request,
    // as the 10 in the log shows.
    Request(AdsType::AT_RewardVideo, "doubleCoin2", second);
    EXPECT_TRUE(Logged("Ad has been locked! Locked duration: 10"));
    EXPECT_EQ(NativeShows(), 1u);

    // 10 + 20.5 gives 30.5 seconds since the lock was taken, just past the limit. No request is
    // made in between, so the passing of time alone has to clear the flag.
    world.RunFor(20.5f);
    EXPECT_FALSE(platform->mIsShowingAd);
    EXPECT_TRUE(Logged("More than 30 seconds have passed, forcing unlock!"));
    Request(AdsType::AT_RewardVideo, "doubleCoin3", third);
    EXPECT_EQ(NativeShows(), 2u);
    EXPECT_TRUE(platform->mIsShowingAd);
    EXPECT_EQ(first.Count(), 0u) << "the unanswered ad still takes a late answer";
}

TEST_F(BaseAds, ARequestAfterTheTimeOutOpensTheLockItself) {
    Answers<VexaAdData> first;
    Answers<VexaAdData> second;
    platform->ShowAd(AdsType::AT_RewardVideo, "a", first.CallBack(), 0, 0);
    // As if the time-out had not run yet: the lock is older than the limit.
    platform->mShowAdTime -= 31000;
    // mShowAdTime counts milliseconds, so taking off 31000 makes the lock look 31 seconds old,
    // which is the duration in the log. World time has not moved, so this call must find the lock
    // too old, open it and go on to the native side.
    platform->ShowAd(AdsType::AT_RewardVideo, "b", second.CallBack(), 0, 0);
    EXPECT_TRUE(Logged("Ad has been locked! More than 30 seconds have passed, forcing unlock! Locked duration: 31"));
    EXPECT_EQ(base->CallCount("showAd"), 2u);
    EXPECT_EQ(second.Count(), 0u);
}

TEST_F(BaseAds, TheFinalAnswerReleasesTheLockAndAnswersThePlacementOnce) {
    // These are the kinds that take the lock. Each turn must end with it released, or the request
    // of the next kind would be refused.
    for (AdsType kind : {AdsType::AT_Interstitial, AdsType::AT_RewardVideo, AdsType::AT_FullScreenVideo,
                         AdsType::AT_Reward_IntVideo}) {
        Answers<VexaAdData> answers;
        Request(kind, "p", answers);
        ASSERT_TRUE(platform->mIsShowingAd);
        Native("OnVideoAdReward", AdText(kind, CallBackStatus::CALL_AD_SHOW, "p"));
        Native("OnVideoAdReward", AdText(kind, CallBackStatus::CALL_AD_CLICK, "p"));
        EXPECT_TRUE(platform->mIsShowingAd) << "show and click are not final";
        EXPECT_EQ(answers.Count(), 0u);

        Native("OnVideoAdReward", AdText(kind, CallBackStatus::CALL_SUCCESS, "p"));
        // The repeated success finds no callback, because the first one removed it from the
        // waiting list. The collector therefore holds one answer, not two.
        Native("OnVideoAdReward", AdText(kind, CallBackStatus::CALL_SUCCESS, "p"));
        EXPECT_FALSE(platform->mIsShowingAd);
        ASSERT_EQ(answers.Received.size(), 1u);
        EXPECT_EQ(answers.Received[0].mStatus, CallBackStatus::CALL_SUCCESS);
    }
}

// A banner is used because it takes no lock: the second request gets as far as the waiting
// callbacks and meets the first one under the same placement. With a full-screen kind the lock
// would refuse it earlier.
TEST_F(BaseAds, ASecondRequestForAWaitingPlacementAnswersTheFirstWithAFailure) {
    Answers<VexaAdData> first;
    Answers<VexaAdData> second;
    Request(AdsType::AT_Banner_Bottom, "bn01", first);
    Request(AdsType::AT_Banner_Bottom, "bn01", second);
    ASSERT_EQ(first.Received.size(), 1u);
    EXPECT_EQ(first.Received[0].mStatus, CallBackStatus::CALL_FALIED);
    EXPECT_EQ(first.Received[0].mPlaceId, "bn01");

    // The placement now belongs to the second request, so the success goes there and the first
    // collector stays at its single failure.
    Native("OnVideoAdReward", AdText(AdsType::AT_Banner_Bottom, CallBackStatus::CALL_SUCCESS, "bn01"));
    ASSERT_EQ(second.Received.size(), 1u);
    EXPECT_EQ(second.Received[0].mStatus, CallBackStatus::CALL_SUCCESS);
    EXPECT_EQ(first.Received.size(), 1u);
}

TEST_F(BaseAds, AnUnreadableAnswerChangesNothing) {
    Answers<VexaAdData> answers;
    Request(AdsType::AT_RewardVideo, "p", answers);
    // The first text is not JSON at all; the second is valid JSON with a word where mType needs a
    // number. Both must be dropped before the lock or the waiting callback is touched, leaving a
    // log entry as the only trace.
    Native("OnVideoAdReward", "{not json");
    Native("OnVideoAdReward", R"({"mType":"four"})");
    EXPECT_TRUE(platform->mIsShowingAd);
    EXPECT_EQ(answers.Count(), 0u);
    EXPECT_TRUE(Logged("OnVideoAdReward"));
}

TEST_F(BaseAds, AnAnswerForAPlacementNobodyWaitsForOnlyOpensTheLock) {
    // An empty callback is not stored, so no "AD_p" key appears ("AD_" plus the placement). The
    // lock is still taken, and the closing answer must release it although there is nobody to
    // call.
    platform->ShowConfigAd(AdsType::AT_RewardVideo, "p", {}, 0, 0, 0, 0);
    EXPECT_FALSE(platform->mCallBacks.ContainsKey("AD_p"));
    Native("OnVideoAdReward", AdText(AdsType::AT_RewardVideo, CallBackStatus::CALL_CLOSE, "p"));
    EXPECT_FALSE(platform->mIsShowingAd);
}

TEST_F(BaseAds, BannerStatusesSetTheBannerFlags) {
    Native("AdStatusListen", AdText(AdsType::AT_Banner_Bottom, CallBackStatus::CALL_AD_SHOW, "bn01"));
    Native("AdStatusListen", AdText(AdsType::AT_NativeBanner, CallBackStatus::CALL_AD_SHOW, "nb01"));
    EXPECT_TRUE(platform->BannerIsShowed);
    EXPECT_TRUE(platform->NativeBannerIsShowed);
    Native("AdStatusListen", AdText(AdsType::AT_Banner_Bottom, CallBackStatus::CALL_CLOSE, "bn01"));
    // Closing a kind that is not a banner must leave both flags alone; the native banner flag
    // still being true below depends on it.
    Native("AdStatusListen", AdText(AdsType::AT_Interstitial, CallBackStatus::CALL_CLOSE, "x"));
    EXPECT_FALSE(platform->BannerIsShowed);
    EXPECT_TRUE(platform->NativeBannerIsShowed);
    Native("AdStatusListen", AdText(AdsType::AT_NativeBanner, CallBackStatus::CALL_CLOSE, "nb01"));
    EXPECT_FALSE(platform->NativeBannerIsShowed);
}

TEST_F(BaseAds, AdRequestsGoOutAsFieldJsonAndReturnToTheirPool) {
    base->Answer("CheckConfigAd", engine::native::JavaValue(true));
    AdParamStruct value;
    value.mCpPlaceId = "doubleCoin";
    value.mType = AdsType::AT_RewardVideo;
    value.mPosX = 1;
    value.mValue = 7;
    value.mStage = 3;
    EXPECT_TRUE(platform->CheckConfigAd(value));
    // The text is compared whole, so field names, their order and the zeros of unset fields are
    // all fixed here. mValue 7 and mStage 3 come through from the struct, while mPosX goes out as
    // 0.
    EXPECT_EQ(LastBaseText("CheckConfigAd"),
              R"({"mCpPlaceId":"doubleCoin","mType":4,"mPosX":0,"mPosY":0,"mValue":7,"mHeight":0,)"
              R"("mWidth":0,"mGameCount":0,"mRoundCount":0,"mStage":3,"mParamIdx":0})");

    Answers<VexaAdData> answers;
    // The first request is sent and the second is refused by the lock. Together with the load and
    // close calls this covers several ways out of the component, and each must give its AdParam
    // back, or the count below stays above 0.
    Request(AdsType::AT_RewardVideo, "a", answers);
    Request(AdsType::AT_RewardVideo, "b", answers);
    platform->LoadConfigAd(AdsType::AT_Interstitial, 2);
    platform->CloseConfigAd(AdsType::AT_Banner_Bottom, "bn01");
    EXPECT_EQ(engine::appfw::ReferencePool::GetInfo<AdParam>().UsingReferenceCount, 0u);
}

// Unlike the base component, this one refuses even a banner while the lock is held. The refusal
// carries the banner's kind but an empty placement, and TestPlaceId() keeps naming the ad that
// holds the lock.
TEST_F(GameAds, EveryRequestIsRefusedWhileTheLockIsHeldWithoutAPlacement) {
    Answers<VexaAdData> rewarded;
    Answers<VexaAdData> banner;
    platform->ShowAd(AdsType::AT_RewardVideo, "doubleCoin", rewarded.CallBack(), 0, 0);
    EXPECT_EQ(platform->TestPlaceId(), "doubleCoin");
    platform->ShowADs(AdsType::AT_Banner_Bottom, "bn01", banner.CallBack(), 0, 0);

    EXPECT_EQ(NativeShows(), 1u);
    ASSERT_EQ(banner.Received.size(), 1u);
    EXPECT_EQ(banner.Received[0].mStatus, CallBackStatus::CALL_FALIED);
    EXPECT_EQ(banner.Received[0].mType, AdsType::AT_Banner_Bottom);
    EXPECT_EQ(banner.Received[0].mPlaceId, "");
    EXPECT_TRUE(Logged("Ad is playing!"));
    EXPECT_EQ(platform->TestPlaceId(), "doubleCoin");
}

TEST_F(GameAds, TheLockOfTheGameComponentAlsoOpensAfterTheTimeOut) {
    Answers<VexaAdData> first;
    Answers<VexaAdData> second;
    platform->ShowAd(AdsType::AT_Interstitial, "gameInts", first.CallBack(), 0, 0);
    // 30.5 seconds is just past the 30-second limit, so the rewarded request goes out although the
    // interstitial was never answered.
    world.RunFor(30.5f);
    platform->ShowAd(AdsType::AT_RewardVideo, "doubleCoin", second.CallBack(), 0, 0);
    EXPECT_EQ(NativeShows(), 2u);
    EXPECT_EQ(second.Count(), 0u);
}

TEST_F(GameAds, AShownInterstitialIsReportedWithItsLevelOffset) {
    // The analytics object is held by a static service and outlives this fixture, so the last line
    // of the test sets it back to null for the tests that follow.
    VexaAnalyticsService::SetAnalytics(VexaAnalyticsBase::Create());
    const std::vector<std::pair<std::string, int>> cases = {{"gameInts", 0}, {"home", 1}};
    // The placement decides the reported offset: "gameInts" gives level_count 0 and "home" gives
    // 1. The placement itself travels as ruk_value in the JSON bag, the second argument of
    // onTrack.
    for (const auto& [placeId, levelCount] : cases) {
        base->ClearCalls();
        Native("AdStatusListen", AdText(AdsType::AT_Interstitial, CallBackStatus::CALL_AD_SHOW, placeId));
        ASSERT_EQ(base->CallCount("onTrack"), 1u) << placeId;
        EXPECT_EQ(LastBaseText("onTrack"), "ints_success");
        const auto bag = engine::json::Parse(LastBaseText("onTrack", 1));
        EXPECT_EQ(bag["level_count"], levelCount) << placeId;
        EXPECT_EQ(bag["ruk_value"], placeId);
    }
    Native("AdStatusListen", AdText(AdsType::AT_Interstitial, CallBackStatus::CALL_CLOSE, "home"));
    Native("AdStatusListen", AdText(AdsType::AT_RewardVideo, CallBackStatus::CALL_AD_SHOW, "home"));
    // The calls were not cleared after the last turn of the loop, so the 1 is the report for
    // "home". Closing an interstitial and showing a rewarded ad added nothing.
    EXPECT_EQ(base->CallCount("onTrack"), 1u);
    VexaAnalyticsService::SetAnalytics(nullptr);
}
