/*
 * Checks when the level-end, home and in-level rules let an interstitial through, and what an ad
 * leaves behind: a timestamp that starts a cool-down shared by all three rules, a daily count and
 * an answer to the caller. Rewarded videos restart the same cool-down once they are answered but
 * are not counted for the day. The platform shows one ad at a time, so an unanswered ad makes the
 * next request fail. Several tests leave an ad unanswered on purpose to hold that lock.
 */
#include "tests/game/shop/AdManagerTestSupport.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace {

using Status = CallBackStatus;

// ---- The cool-down shared by the three rules ----

enum class Starter { LevelEnd, Home, AdBreak, RewardSuccess, RewardFailure };
enum class Rule { LevelEnd, Home, InLevel };

// The enumerator's value is the index, so the names must stay in the order of the enum, and a new
// enumerator needs a new name here. The same goes for the overload below.
const char* NameOf(Starter starter) {
    constexpr const char* names[] = {"LevelEnd", "Home", "AdBreak", "RewardSuccess", "RewardFailure"};
    return names[static_cast<int>(starter)];
}
const char* NameOf(Rule rule) {
    constexpr const char* names[] = {"LevelEnd", "Home", "InLevel"};
    return names[static_cast<int>(rule)];
}

// Pairs each way of starting the cool-down with each rule that must respect it.
class SharedCoolDown : public AdManagerTest, public ::testing::WithParamInterface<std::tuple<Starter, Rule>> {
protected:
    void Start(Starter starter) {
        switch (starter) {
        case Starter::LevelEnd:
            Ads().ShowEndingInterstitialAd("gameInts", 10);
            break;
        case Starter::Home:
            Ads().ShowHomeInterstitialAd("homeInts");
            break;
        case Starter::AdBreak:
            Ads().OnLevelStart();
            Ads().ShowPlayingInterstitialAd("timeInts", 10, 0.5f);
            // The break asks for its interstitial 3 s after it starts.
            Wait(3.25f);
            break;
        case Starter::RewardSuccess:
        case Starter::RewardFailure:
            Ads().ShowRewardAd("freeCoin", [](std::shared_ptr<VexaModelBase>) {});
            // A rewarded video starts the cool-down when it is answered, not when it is asked for,
            // so this answer is needed. A failed answer starts it as well.
            ads.Answer(AdsType::AT_RewardVideo, "freeCoin",
                       starter == Starter::RewardSuccess ? Status::CALL_SUCCESS : Status::CALL_FALIED);
            break;
        }
    }
    bool Holds(Rule rule) {
        switch (rule) {
        case Rule::LevelEnd:
            return Ads().CheckCanPlayEndingInterstitialAd(10);
        case Rule::Home:
            return Ads().CheckCanPlayHomeInterstitialAd();
        case Rule::InLevel:
            // Restarting the level refills the thresholds and clears its break count, so a
            // progress of 1.0 always passes a threshold and a refusal comes from the cool-down.
            Ads().OnLevelStart();
            return Ads().CheckCanPlayPlayingInterstitialAd(10, 1.0f);
        }
        // Reached only for a value outside the enum, as each rule returns above.
        return false;
    }
};

TEST_P(SharedCoolDown, HoldsEveryRuleForItsSeconds) {
    const auto [starter, rule] = GetParam();
    // Shows that the rule passes by itself before any ad, so the refusals below can be put down to
    // the cool-down.
    EXPECT_TRUE(Holds(rule)) << "nothing shown yet in this run";
    Start(starter);
    ASSERT_GT(Ads().lastInterstitialShowTime, 0);
    EXPECT_FALSE(Holds(rule)) << "at once";
    // For the ad break, 0.25 s have already passed since its request, so the two checks fall at
    // 59.25 s and 60.5 s. For the other starters they fall at 59 s and 60.25 s. The limit of 60 s
    // lies between them in both.
    Wait(59.0f);
    EXPECT_FALSE(Holds(rule)) << "59 s later";
    Wait(1.25f);
    EXPECT_TRUE(Holds(rule)) << "60 s later";
}

// Five starters times three rules give 15 tests.
INSTANTIATE_TEST_SUITE_P(AdManager, SharedCoolDown,
                         ::testing::Combine(::testing::Values(Starter::LevelEnd, Starter::Home, Starter::AdBreak,
                                                              Starter::RewardSuccess, Starter::RewardFailure),
                                            ::testing::Values(Rule::LevelEnd, Rule::Home, Rule::InLevel)),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores and must
                             // be unique; the pair gives names such as HomeHoldsInLevel.
                             return std::string(NameOf(std::get<0>(info.param))) + "Holds" +
                                    NameOf(std::get<1>(info.param));
                         });

// ---- The common step: what is stamped and counted ----

struct AskCase {
    const char* name;
    bool ready;
    // A rewarded video holds the platform's ad lock, unanswered.
    bool lockHeld;
    std::vector<AdShow> shows;
    std::vector<Status> answers;
    // One flag for both, because the timestamp and the daily count must change together or not at
    // all.
    bool stampedAndCounted;

    friend void PrintTo(const AskCase& c, std::ostream* out) { *out << c.name; }
};

class InterstitialAsk : public AdManagerTest, public ::testing::WithParamInterface<AskCase> {};

TEST_P(InterstitialAsk, OnlyAnAdThePlatformTookIsStampedAndCounted) {
    const AskCase& c = GetParam();
    if (!c.ready)
        ads.bridge->NotReady.insert("gameInts");
    AdAnswers answers;
    // Two asks, because two interstitials in a day are what the popup check at the end needs.
    for (int ask = 0; ask < 2; ++ask) {
        if (c.lockHeld) // unanswered, under a place id of its own
            Ads().ShowRewardAd("freeCoin" + std::to_string(ask), [](std::shared_ptr<VexaModelBase>) {});
        const std::size_t before = Interstitials().size();
        Ads().ShowEndingInterstitialAd("gameInts", 10, answers.CallBack());
        // Only a request that reached the platform can be answered. The answer also releases the
        // lock for the second ask.
        if (Interstitials().size() > before)
            ads.Answer(AdsType::AT_Interstitial, "gameInts", Status::CALL_SUCCESS);
        // Longer than the 60 s cool-down, so the second ask is not refused for coming too soon.
        Wait(61.0f);
    }

    EXPECT_EQ(Interstitials(), c.shows);
    EXPECT_EQ(answers.Statuses, c.answers);
    EXPECT_EQ(TodayCount(), c.stampedAndCounted ? 2 : 0);
    // A refused or unready ad leaves the timestamp at 0, so it does not delay the next real one.
    // The unanswered rewarded video does not set it either.
    EXPECT_EQ(Ads().lastInterstitialShowTime > 0, c.stampedAndCounted);
    EXPECT_EQ(Ads().TryForcePopupRemoveAdsPackForm(), c.stampedAndCounted) << "two interstitials today";
}

// Both failing cases pass the level-end rule and fail at the request itself, which is why the
// caller hears CALL_FALIED once per ask.
INSTANTIATE_TEST_SUITE_P(
    AdManager, InterstitialAsk,
    ::testing::Values(
        AskCase{"Ready",
                true,
                false,
                {{AdsType::AT_Interstitial, "gameInts"}, {AdsType::AT_Interstitial, "gameInts"}},
                {Status::CALL_SUCCESS, Status::CALL_SUCCESS},
                true},
        AskCase{"NotReady", false, false, {}, {Status::CALL_FALIED, Status::CALL_FALIED}, false},
        AskCase{"RefusedWhileARewardedAdPlays", true, true, {}, {Status::CALL_FALIED, Status::CALL_FALIED}, false}),
    engine::testing::NameField());

// ---- Level-end and home rules ----

struct RuleCase {
    const char* name;
    bool noAd;
    const char* levelIntervals;
    int level;
    bool shown;

    friend void PrintTo(const RuleCase& c, std::ostream* out) { *out << c.name; }
};

class LevelEndRule : public AdManagerTest, public ::testing::WithParamInterface<RuleCase> {};

// When the rule refuses, the caller hears nothing, unlike an ad that is due but not ready. In the
// cases that do show an ad the list is empty too, because the test gives no answer.
TEST_P(LevelEndRule, AsksForTheAdWhenItsIntervalHolds) {
    const RuleCase& c = GetParam();
    Remote(RemoteParamType::LevelIntervals, c.levelIntervals);
    Save().SetNoAd(c.noAd);
    AdAnswers answers;
    Ads().ShowEndingInterstitialAd("gameInts", c.level, answers.CallBack());
    EXPECT_EQ(Interstitials().size(), c.shown ? 1u : 0u);
    EXPECT_TRUE(answers.Statuses.empty()) << "a refused rule calls no callback";
}

// The interval is counted from the entry's start: with start 10 and interval 3, level 13 is 3 past
// it and due, while 14 is 4 past it and not. An entry from 10 to 12 does not cover 13. Where two
// entries cover level 20, the first alone decides: its interval of 0 is not due 5 levels past its
// start, and the second is not tried. With interval 5 from 15, level 20 is due.
INSTANTIATE_TEST_SUITE_P(
    AdManager, LevelEndRule,
    ::testing::Values(RuleCase{"Due", false, R"([{"start":10,"end":-1,"interval":3}])", 13, true},
                      RuleCase{"NotDue", false, R"([{"start":10,"end":-1,"interval":3}])", 14, false},
                      RuleCase{"NoAdsOwned", true, R"([{"start":10,"end":-1,"interval":3}])", 13, false},
                      RuleCase{"NoInterval", false, R"([{"start":10,"end":12,"interval":1}])", 13, false},
                      RuleCase{"FirstOfTwoDecides", false,
                               R"([{"start":15,"end":25,"interval":0},{"start":20,"end":30,"interval":-1}])", 20,
                               false},
                      RuleCase{"FirstOfTwoDue", false,
                               R"([{"start":15,"end":25,"interval":5},{"start":21,"end":30,"interval":0}])", 20, true}),
    engine::testing::NameField());

struct HomeCase {
    const char* name;
    int level;
    bool noAd;
    bool ready;
    bool shown;

    friend void PrintTo(const HomeCase& c, std::ostream* out) { *out << c.name; }
};

class HomeRule : public AdManagerTest, public ::testing::WithParamInterface<HomeCase> {};

TEST_P(HomeRule, AsksFromItsLevelWhenTheAdIsReady) {
    const HomeCase& c = GetParam();
    // A single number here, not a list: the first level at which the home ad may show, with 12
    // itself included.
    Remote(RemoteParamType::HomeIntervals, "12");
    // The home rule takes the level from the save, whereas the level-end call is given it as an
    // argument.
    Save().SetLevel(c.level);
    Save().SetNoAd(c.noAd);
    if (!c.ready)
        ads.bridge->NotReady.insert("homeInts");
    AdAnswers answers;
    Ads().ShowHomeInterstitialAd("homeInts", answers.CallBack());
    EXPECT_EQ(Interstitials().size(), c.shown ? 1u : 0u);
    // The ad is counted when it is requested, since no answer has arrived at this point.
    EXPECT_EQ(TodayCount(), c.shown ? 1 : 0);
    // An unready home ad is dropped without a call to the callback, while the level-end request
    // reports CALL_FALIED in that situation.
    EXPECT_TRUE(answers.Statuses.empty()) << "never answered at once";
}

INSTANTIATE_TEST_SUITE_P(AdManager, HomeRule,
                         ::testing::Values(HomeCase{"BelowItsLevel", 11, false, true, false},
                                           HomeCase{"AtItsLevel", 12, false, true, true},
                                           HomeCase{"NoAdsOwned", 20, true, true, false},
                                           HomeCase{"NotReady", 20, false, false, false}),
                         engine::testing::NameField());

// ---- The rewarded wrapper ----

struct InterstitialRewardCase {
    const char* name;
    bool ready;
    // The native side's final answer; none when the wrapper answers by itself.
    std::optional<Status> answer;
    std::vector<Status> received;
    // True for each answer from the native side, a failure included; false only when no video was
    // started.
    bool coolDownRestarted;

    friend void PrintTo(const InterstitialRewardCase& c, std::ostream* out) { *out << c.name; }
};

class RewardedWrapper : public AdManagerTest, public ::testing::WithParamInterface<InterstitialRewardCase> {};

TEST_P(RewardedWrapper, HandsOnTheAnswerAndRestartsTheCoolDownWhenShown) {
    const InterstitialRewardCase& c = GetParam();
    if (!c.ready)
        ads.bridge->NotReady.insert("doubleCoin");
    AdAnswers answers;
    Ads().ShowRewardAd("doubleCoin", answers.CallBack());
    EXPECT_EQ(ads.Shows().size(), c.ready ? 1u : 0u);
    if (c.answer)
        ads.Answer(AdsType::AT_RewardVideo, "doubleCoin", *c.answer);

    EXPECT_EQ(answers.Statuses, c.received);
    // The home rule serves as a probe: with no interstitial requested in this test, it is refused
    // only if the rewarded video restarted the cool-down.
    EXPECT_EQ(Ads().CheckCanPlayHomeInterstitialAd(), !c.coolDownRestarted);
    EXPECT_EQ(TodayCount(), 0) << "rewarded videos are not interstitials";
}

// The status is handed on unchanged, so CALL_BILLING_ALREADY_OWNED is not turned into a success or
// a failure. An unready video never reaches the platform, and the wrapper itself answers
// CALL_FALIED.
INSTANTIATE_TEST_SUITE_P(
    AdManager, RewardedWrapper,
    ::testing::Values(
        InterstitialRewardCase{"Success", true, Status::CALL_SUCCESS, {Status::CALL_SUCCESS}, true},
        InterstitialRewardCase{"Failure", true, Status::CALL_FALIED, {Status::CALL_FALIED}, true},
        InterstitialRewardCase{
            "AlreadyOwned", true, Status::CALL_BILLING_ALREADY_OWNED, {Status::CALL_BILLING_ALREADY_OWNED}, true},
        InterstitialRewardCase{"NotReady", false, std::nullopt, {Status::CALL_FALIED}, false}),
    engine::testing::NameField());

TEST_F(AdManagerTest, RewardedAdRefusedByTheAdLockAnswersAFailure) {
    // Left unanswered so that it holds the ad lock. The one show counted at the end is this
    // interstitial, not the video.
    Ads().ShowEndingInterstitialAd("gameInts", 10);
    AdAnswers answers;
    Ads().ShowRewardAd("doubleCoin", answers.CallBack());
    EXPECT_EQ(answers.Statuses, (std::vector<Status>{Status::CALL_FALIED}));
    EXPECT_EQ(ads.Shows().size(), 1u);
}

// A rewarded video with nobody to take the answer is refused before the platform is asked, and an
// error is logged.
TEST_F(AdManagerTest, RewardedAdWithoutACallbackIsNotShown) {
    Ads().ShowRewardAd("doubleCoin", {});
    EXPECT_TRUE(ads.Shows().empty());
    EXPECT_FALSE(Errors().empty());
}

// A remote change takes effect at once but must not forget the last ad, or a new configuration
// would end a running cool-down early.
TEST_F(AdManagerTest, ConfigurationRebuildsTheRulesAndKeepsTheStamp) {
    Ads().ShowEndingInterstitialAd("gameInts", 10);
    const auto stamp = Ads().lastInterstitialShowTime;
    Remote(RemoteParamType::IntsCD, "5");
    Remote(RemoteParamType::LevelIntervals, R"([{"start":3,"end":8,"interval":0}])");
    EXPECT_EQ(Ads().lastInterstitialShowTime, stamp);
    EXPECT_EQ(Ads().commonAdConfig.CD, 5);
    ASSERT_EQ(Ads().endingAdConfig.intervals.size(), 1u);
    EXPECT_EQ(Ads().endingAdConfig.intervals[0].Start, 3);
    // The old timestamp is now measured against the new 5 s, so 5.25 s are enough where the former
    // setting would need 60. Level 3 is the start of the new entry, which is due there even with
    // an interval of 0.
    Wait(5.25f);
    EXPECT_TRUE(Ads().CheckCanPlayEndingInterstitialAd(3));
}

} // namespace
