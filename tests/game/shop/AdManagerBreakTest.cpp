/*
 * Follows an in-level ad break from the merge that triggers it to the payout: a notice opens at
 * once, input locks at 2.5 s, the interstitial is requested at 3 s and input opens again at 3.5 s.
 * Time moves only when a test runs the world, so checks are placed just before and just after
 * these marks. The parameterized suites then vary one stage each: the answer to the ad, another ad
 * during the notice, and the thresholds that let a merge start a break. StartBreak begins the
 * level before the merge, since the level start fills the list of thresholds that merges use up.
 */
#include "framework/core/Constant.h"
#include "framework/ui/UIFormId.h"
#include "game/state/RewardFlyData.h"
#include "tests/game/shop/AdManagerTestSupport.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Status = CallBackStatus;
using Notification = Constant::Notification;
constexpr int AdTipsForm = static_cast<int>(UIFormId::AdTipsForm);

// Keeps the reward flights pushed to the top bar once the event pool has dispatched them.
class FlightLog {
public:
    // Registers on construction and unregisters on destruction, so only events dispatched during
    // the log's lifetime are recorded.
    FlightLog() { VexaNotification::AddNotification(Notification::EventId_ReceiveAward, Handler()); }
    ~FlightLog() { VexaNotification::RemoveNotification(Notification::EventId_ReceiveAward, Handler()); }

    std::vector<std::string> Types;
    std::vector<std::shared_ptr<RewardFlyData>> Flights;

private:
    // Builds a new handler on each call. Lambdas cannot be compared, so the this pointer passed
    // beside the lambda is what the handlers for adding and removing have in common. The log must
    // therefore stay at one address while it is registered.
    engine::appfw::EventHandler Handler() {
        return engine::appfw::EventHandler(
            [this](std::any, engine::appfw::GameEventArgs& e) {
                const auto& args = static_cast<VexaEventArgs&>(e);
                // The type is recorded for every event, the flight only if the payload is one, so
                // the two lists can differ in length.
                Types.push_back(args.EventType().value_or(""));
                // The pointer form of any_cast gives null for another payload type instead of
                // throwing.
                if (const auto* fly = std::any_cast<std::shared_ptr<RewardFlyData>>(&args.UserData()))
                    Flights.push_back(*fly);
            },
            static_cast<const void*>(this));
    }
};

class AdBreakTest : public AdManagerTest {
protected:
    // A level dealt at level 10, and a merge at half of it.
    void StartBreak(AdManager::AdCallBack callback = {}) {
        // Refills the thresholds, here a single one at 0.5, which the merge at 0.5 then reaches
        // exactly.
        Ads().OnLevelStart();
        Ads().ShowPlayingInterstitialAd("timeInts", 10, 0.5f, std::move(callback));
    }
    void Frames(float seconds) { world.RunFor(seconds); }
    // Counts the tracked item_get events, of which a paid reward adds one.
    int ItemGets() {
        const auto tracked = ads.Tracked();
        return static_cast<int>(std::count(tracked.begin(), tracked.end(), "item_get"));
    }
};

TEST_F(AdBreakTest, NoticeThenInputLockThenTheInterstitialAtThreeSeconds) {
    Ads().UpdateLevelPlayTime(12.0f);
    StartBreak();
    EXPECT_EQ(ads.Opened, (std::vector<int>{AdTipsForm}));
    EXPECT_EQ(Ads().levelPlayingAdCount, 1);
    EXPECT_EQ(Ads().levelPlayTime, 0.0f) << "play time counts again from the break";

    // Elapsed time at the checks below is 2.4, 2.6, 2.9, 3.1, 3.4 and 3.6 s, which brackets the
    // lock at 2.5, the request at 3 and the unlock at 3.5. Inputs keeps the history of lock calls,
    // so {false, true} means locked once and opened once.
    Frames(2.4f);
    EXPECT_TRUE(ads.Inputs.empty());
    Frames(0.2f);
    EXPECT_EQ(ads.Inputs, (std::vector<bool>{false})) << "locked at 2.5 s";
    Frames(0.3f);
    EXPECT_TRUE(Interstitials().empty()) << "2.9 s";
    Frames(0.2f);
    EXPECT_EQ(Interstitials(), (std::vector<AdShow>{{AdsType::AT_Interstitial, "timeInts"}})) << "3.1 s";
    Frames(0.3f);
    EXPECT_EQ(ads.Inputs, (std::vector<bool>{false})) << "3.4 s";
    Frames(0.2f);
    EXPECT_EQ(ads.Inputs, (std::vector<bool>{false, true})) << "open again at 3.5 s";
    // The interstitial counts for the day although no answer to it has been given.
    EXPECT_EQ(TodayCount(), 1);
}

// ---- The reward ----

enum class Outcome { Shown, Failed, NotReadyAtThreeSeconds, RefusedByTheAdLock };

// One way the request at three seconds can end, with the statuses the caller must receive and
// whether gold is paid.
struct RewardCase {
    const char* name;
    Outcome outcome;
    std::vector<Status> received;
    bool pays;

    friend void PrintTo(const RewardCase& c, std::ostream* out) { *out << c.name; }
};

class AdBreakReward : public AdBreakTest, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(AdBreakReward, PaysOnlyForAnInterstitialThatWasShown) {
    const RewardCase& c = GetParam();
    FlightLog flights;
    AdAnswers answers;
    StartBreak(answers.CallBack());
    // Set only after the break has started, because an ad that is not ready at the merge starts no
    // break at all.
    if (c.outcome == Outcome::NotReadyAtThreeSeconds)
        ads.bridge->NotReady.insert("timeInts");
    // Goes straight to the platform, so the ad lock is taken without the manager restarting its
    // cool-down. A restarted cool-down would cancel the request silently, and this case needs the
    // failure answer.
    if (c.outcome == Outcome::RefusedByTheAdLock)
        ads.platform->ShowAd(AdsType::AT_RewardVideo, "elsewhere", {}, 0, 0);
    // A quarter second past the request. Only the first two outcomes have an interstitial on
    // screen to answer; the other two fail by themselves.
    Frames(3.25f);
    if (c.outcome == Outcome::Shown || c.outcome == Outcome::Failed)
        ads.Answer(AdsType::AT_Interstitial, "timeInts",
                   c.outcome == Outcome::Shown ? Status::CALL_SUCCESS : Status::CALL_FALIED);
    // Events go through a pool, so a step is needed before the flight log has anything to show.
    world.Step();

    EXPECT_EQ(answers.Statuses, c.received) << "the caller hears every answer";
    // The save starts at 100 gold and the reward adds 50. The flight's Count of 10 is a separate
    // number and not the amount paid.
    EXPECT_EQ(Save().Gold(), c.pays ? 150 : 100);
    EXPECT_EQ(ItemGets(), c.pays ? 1 : 0);
    // Has to be an assertion, since the first flight is read by index further down.
    ASSERT_EQ(flights.Flights.size(), c.pays ? 1u : 0u);
    if (!c.pays)
        return;
    EXPECT_EQ(flights.Types, (std::vector<std::string>{Notification::PlayFlyAniBoom}));
    const RewardFlyData& fly = *flights.Flights[0];
    EXPECT_EQ(fly.Type, ShopItemType::Gold);
    EXPECT_EQ(fly.Count, 10);
    EXPECT_EQ(fly.FlyingTarget, FlyingTarget::GoldIcon);
    EXPECT_FLOAT_EQ(fly.Duration, 1.0f);
    EXPECT_FLOAT_EQ(fly.Interval, 0.1f);
    EXPECT_FLOAT_EQ(fly.RandomRange, 100.0f);
    ASSERT_TRUE(fly.MidwayCalback);
    EXPECT_FALSE(fly.Callback);
    // Created only now, so it holds just what the midway callback sends and nothing from the
    // payout itself. The step after the call dispatches the event.
    NotificationLog gold({Notification::EventId_ShowGoldEffect});
    fly.MidwayCalback();
    world.Step();
    EXPECT_EQ(gold.Received, (std::vector<std::string>{"10001:RefreshGoldAni"}));
}

INSTANTIATE_TEST_SUITE_P(
    AdManager, AdBreakReward,
    ::testing::Values(RewardCase{"Shown", Outcome::Shown, {Status::CALL_SUCCESS}, true},
                      RewardCase{"FailedAnswer", Outcome::Failed, {Status::CALL_FALIED}, false},
                      RewardCase{
                          "NotReadyAtThreeSeconds", Outcome::NotReadyAtThreeSeconds, {Status::CALL_FALIED}, false},
                      RewardCase{"RefusedByTheAdLock", Outcome::RefusedByTheAdLock, {Status::CALL_FALIED}, false}),
    engine::testing::NameField());

// ---- The cool-down at the moment of asking ----

struct MeanwhileCase {
    // An ad that runs during the notice. The action is a plain function pointer, so the lambdas
    // below capture nothing and reach the manager through Instance().
    const char* name;
    // What runs one second into the notice.
    void (*meanwhile)(AdPlatformStandIn& ads);

    friend void PrintTo(const MeanwhileCase& c, std::ostream* out) { *out << c.name; }
};

class AdBreakCoolDown : public AdBreakTest, public ::testing::WithParamInterface<MeanwhileCase> {};

// A cancelled break differs from a failed one: the callback is not called at all, while a failed
// request answers CALL_FALIED.
TEST_P(AdBreakCoolDown, AnAdDuringTheNoticeCancelsTheBreaksInterstitial) {
    AdAnswers answers;
    StartBreak(answers.CallBack());
    Frames(1.0f);
    GetParam().meanwhile(ads);
    // Taken after the other ad, so the level-end interstitial is already in the count and only an
    // additional request would fail the check.
    const std::size_t before = Interstitials().size();
    // Brings the total to 3.75 s, past both the request at 3 s and the unlock at 3.5 s.
    Frames(2.75f);

    EXPECT_EQ(Interstitials().size(), before) << "not asked at 3 s";
    EXPECT_TRUE(answers.Statuses.empty());
    EXPECT_EQ(Save().Gold(), 100);
    EXPECT_EQ(ads.Inputs, (std::vector<bool>{false, true})) << "the lock still opens";
}

// Both ads are answered right away, which releases the ad lock. The restarted cool-down is then
// what stops the break.
INSTANTIATE_TEST_SUITE_P(
    AdManager, AdBreakCoolDown,
    ::testing::Values(MeanwhileCase{"RewardedVideo",
                                    [](AdPlatformStandIn& ads) {
                                        AdManager::Instance()->ShowRewardAd("freeCoin",
                                                                            [](std::shared_ptr<VexaModelBase>) {});
                                        ads.Answer(AdsType::AT_RewardVideo, "freeCoin", Status::CALL_SUCCESS);
                                    }},
                      MeanwhileCase{"LevelEndInterstitial",
                                    [](AdPlatformStandIn& ads) {
                                        AdManager::Instance()->ShowEndingInterstitialAd("gameInts", 10);
                                        ads.Answer(AdsType::AT_Interstitial, "gameInts", Status::CALL_SUCCESS);
                                    }}),
    engine::testing::NameField());

// ---- The in-level rule ----

struct MergeStep {
    // Seconds of play before the merge.
    float play;
    // Share of the level completed at the merge, compared with the triggerProgress values.
    float progress;
    // Whether this merge must open the notice.
    bool starts;
};

// One interval list and the merges played against it in a single level, so earlier merges affect
// later ones.
struct InLevelCase {
    const char* name;
    const char* timeIntervals;
    std::vector<MergeStep> merges;

    friend void PrintTo(const InLevelCase& c, std::ostream* out) { *out << c.name; }
};

class InLevelRule : public AdBreakTest, public ::testing::WithParamInterface<InLevelCase> {};

TEST_P(InLevelRule, StartsABreakWhenAThresholdIsCrossed) {
    const InLevelCase& c = GetParam();
    // Without a cool-down, so that only the level's own rule decides.
    Remote(RemoteParamType::IntsCD, "0");
    Remote(RemoteParamType::TimeIntervals, c.timeIntervals);
    // Comes after the configuration so that the level takes its thresholds from this case's list.
    Ads().OnLevelStart();
    for (std::size_t i = 0; i < c.merges.size(); ++i) {
        const MergeStep& merge = c.merges[i];
        // Opened grows over the whole level, so a started break is seen as growth since this
        // point.
        const std::size_t before = ads.Opened.size();
        Ads().UpdateLevelPlayTime(merge.play);
        Ads().ShowPlayingInterstitialAd("timeInts", 10, merge.progress);
        EXPECT_EQ(ads.Opened.size() > before, merge.starts) << "merge " << i << " at " << merge.progress;
        // Lets a started break run past its unlock at 3.5 s, so the next merge does not fall into
        // it.
        Frames(4.0f);
    }
}

// A merge at 0.65 passes 0.3 and 0.6 together and uses up both, so 1.0 finds nothing left although
// maxTime 2 would allow another break. With triggerCD 60, 59 s is too short; one more second makes
// 60 and starts a break at 0.6, and the 30 s after that are too few at 0.9. Merges are played at
// level 10, so an entry starting at 20 does not apply, while an end of -1 does not shut level 10
// out.
INSTANTIATE_TEST_SUITE_P(
    AdManager, InLevelRule,
    ::testing::Values(
        InLevelCase{"EqualCountsAsCrossed",
                    R"([{"start":1,"end":-1,"triggerCD":0,"triggerProgress":[0.3,0.6],"maxTime":2}])",
                    {{0, 0.25f, false}, {0, 0.3f, true}, {0, 0.5f, false}, {0, 0.6f, true}, {0, 1.0f, false}}},
        InLevelCase{"TwoCrossedAtOnceGiveOneChance",
                    R"([{"start":1,"end":-1,"triggerCD":0,"triggerProgress":[0.3,0.6],"maxTime":2}])",
                    {{0, 0.65f, true}, {0, 1.0f, false}}},
        InLevelCase{"MaxTimeZero",
                    R"([{"start":1,"end":-1,"triggerCD":0,"triggerProgress":[0.5],"maxTime":0}])",
                    {{0, 0.5f, false}}},
        InLevelCase{"MaxTimeCountsBreaks",
                    R"([{"start":1,"end":-1,"triggerCD":0,"triggerProgress":[0.3,0.6],"maxTime":1}])",
                    {{0, 0.3f, true}, {0, 0.6f, false}}},
        InLevelCase{"PlayTimeSinceStartOrLastBreak",
                    R"([{"start":1,"end":-1,"triggerCD":60,"triggerProgress":[0.3,0.6,0.9],"maxTime":3}])",
                    {{59, 0.3f, false}, {1, 0.6f, true}, {30, 0.9f, false}}},
        InLevelCase{"NoIntervalForTheLevel",
                    R"([{"start":20,"end":-1,"triggerCD":0,"triggerProgress":[0.5],"maxTime":1}])",
                    {{0, 1.0f, false}}},
        InLevelCase{"NoThresholds",
                    R"([{"start":1,"end":-1,"triggerCD":0,"triggerProgress":[],"maxTime":3}])",
                    {{0, 1.0f, false}}}),
    engine::testing::NameField());

// Owning no-ads is checked before thresholds are used up: a merge at 1.0 leaves 0.5 in the list,
// and it still works once the flag is cleared.
TEST_F(AdBreakTest, NoAdsLeavesTheThresholdsAlone) {
    Ads().OnLevelStart();
    Save().SetNoAd(true);
    Ads().ShowPlayingInterstitialAd("timeInts", 10, 1.0f);
    EXPECT_EQ(Ads().curTriggerProgress, (std::vector<float>{0.5f}));
    Save().SetNoAd(false);
    Ads().ShowPlayingInterstitialAd("timeInts", 10, 0.5f);
    EXPECT_EQ(ads.Opened, (std::vector<int>{AdTipsForm}));
}

// A threshold is used up even when the cool-down refuses the break. After 61 s the cool-down is
// over, but 0.5 starts nothing because 0.3 is already spent; 0.6 is the next chance.
TEST_F(AdBreakTest, AThresholdCrossedDuringTheCoolDownIsLostForTheLevel) {
    Remote(RemoteParamType::TimeIntervals,
           R"([{"start":1,"end":-1,"triggerCD":0,"triggerProgress":[0.3,0.6],"maxTime":2}])");
    Ads().OnLevelStart();
    Ads().ShowEndingInterstitialAd("gameInts", 10);
    Ads().ShowPlayingInterstitialAd("timeInts", 10, 0.3f);
    Wait(61.0f);
    Ads().ShowPlayingInterstitialAd("timeInts", 10, 0.5f);
    EXPECT_TRUE(ads.Opened.empty());
    Ads().ShowPlayingInterstitialAd("timeInts", 10, 0.6f);
    EXPECT_EQ(ads.Opened, (std::vector<int>{AdTipsForm}));

    Ads().OnLevelStart();
    EXPECT_EQ(Ads().curTriggerProgress, (std::vector<float>{0.3f, 0.6f})) << "a resumed level starts afresh";
    EXPECT_EQ(Ads().levelPlayingAdCount, 0);
}

// Readiness is looked at after the threshold is taken, so the level's only chance is gone while
// its break count stays 0.
TEST_F(AdBreakTest, NotReadyInterstitialStartsNoBreak) {
    ads.bridge->NotReady.insert("timeInts");
    StartBreak();
    EXPECT_TRUE(ads.Opened.empty());
    EXPECT_EQ(Ads().levelPlayingAdCount, 0);
    EXPECT_TRUE(Ads().curTriggerProgress.empty()) << "the threshold is spent all the same";
}

} // namespace
