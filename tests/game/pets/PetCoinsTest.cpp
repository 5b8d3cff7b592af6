/*
 * Drives the pet-coin balance and the ad button of PetManager in a test world, and checks the
 * balance, the saved record, the notifications and the analytics events. The fixture puts its own
 * lambda in place of the ad road; it answers on the spot with the status chosen by Claim, so a
 * claim is settled when the call returns. Notifications are compared after world.Step(). The
 * button's daily claims are tested one by one, then across the turn of the day, a restart and a
 * record without a date.
 */
#include "game/pets/PetManager.h"

#include "framework/core/Constant.h"
#include "game/state/PlayerStateHooks.h"
#include "tests/game/pets/PetTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using N = Constant::Notification;

// Pet coins with the ad road of the pet-coin button answered by the test, and the seven-day counter recorded.
class PetCoinsTest : public PetWorldTest {
protected:
    PetCoinsTest() {
        Pets().ShowRewardAd = [this](const std::string& placeId, const PlatformComponentBase::VexaCallBack& answer) {
            AdPlaces.push_back(placeId);
            auto ad = std::make_shared<VexaAdData>();
            ad->mStatus = NextAdStatus;
            answer(ad);
        };
        PlayerStateHooks::Instance()->TaskProgress = [this](TaskType type, int value) {
            if (type == TaskType::RewardAdViews)
                AdViews += value;
        };
    }

    // Claims of the ad button, each answered with the next status when it shows an ad.
    void Claim(int times, CallBackStatus status = CallBackStatus::CALL_SUCCESS) {
        // Set before the loop because the ad lambda reads it while a claim runs; a claim that
        // shows no ad ignores it.
        NextAdStatus = status;
        for (int i = 0; i < times; ++i)
            Pets().TryGetAdPetCoin({100.0f, 200.0f, 0.0f});
    }

    CallBackStatus NextAdStatus = CallBackStatus::CALL_SUCCESS;
    // One entry per ad asked for, whatever its answer, while AdViews grows only when the manager
    // reports a view. A failed ad therefore adds here and not there.
    std::vector<std::string> AdPlaces;
    int AdViews = 0;
};

TEST_F(PetCoinsTest, SpendsMayGoBelowZeroAndEveryChangeIsSaved) {
    Pets().AddPetCoin(20);
    Pets().AddPetCoin(-30);
    EXPECT_EQ(Pets().PetCoin(), -10);
    EXPECT_EQ(Stored<PetSaveData>(PetManager::PetSaveDataKey).PetCoin, -10);
    // One user property event for each of the two changes.
    EXPECT_EQ(Tracked("userSet").size(), 2u);
}

TEST_F(PetCoinsTest, ALevelPaysItsPetCoinsOnce) {
    NotificationLog log({N::EventId_ShowGoldEffect});
    Pets().AddPetCoin(5);
    // Drops the events of the 5 coins added as a starting balance, so the single item_get below
    // can only come from the level's pay of 10 (5 + 10 = 15).
    bridge->Calls.clear();
    Pets().AddPetCoinAfterLevelComplete();
    EXPECT_EQ(Pets().PetCoin(), 15);
    world.Step();
    EXPECT_EQ(log.Received, (std::vector<std::string>{"10001:RefreshPetCoinAni"}));
    const auto gets = Tracked("item_get");
    ASSERT_EQ(gets.size(), 1u);
    EXPECT_NE(gets[0].find("levelComplete"), std::string::npos) << gets[0];
    EXPECT_NE(gets[0].find(R"("item_type2":10)"), std::string::npos) << gets[0];
}

TEST_F(PetCoinsTest, TheDebugResetSetsTheBalance) {
    NotificationLog log({N::EventId_ShowGoldEffect});
    Pets().AddPetCoin(70);
    Pets().SetPetCoin(0);
    world.Step();
    EXPECT_EQ(Pets().PetCoin(), 0);
    // The add and the reset both happen before the step, yet one refresh is expected.
    EXPECT_EQ(log.Received, (std::vector<std::string>{"10001:RefreshPetCoinAni"}));
}

// The ad button: one free claim of 25, then two rewarded ads of 75 each, then nothing until the day turns.
struct ClaimCase {
    const char* name;
    // An entry is used up even when its claim is refused, so the list may be longer than the three
    // claims of a day.
    std::vector<CallBackStatus> answers; // one claim per entry; the first claim shows no ad
    int coins;
    int usable;
    int adsShown;
    int adViews;
};

// Lets gtest print a failing case by its name instead of as raw bytes.
std::ostream& operator<<(std::ostream& out, const ClaimCase& c) {
    return out << c.name;
}

constexpr auto kOk = CallBackStatus::CALL_SUCCESS;
constexpr auto kFailed = CallBackStatus::CALL_FALIED;

const ClaimCase kClaims[] = {
    {"FirstClaimIsFree", {kOk}, 25, 2, 0, 0},
    {"ThenAnAd", {kOk, kOk}, 100, 1, 1, 1},
    {"ThreeClaims", {kOk, kOk, kOk}, 175, 0, 2, 2},
    {"NoFourthClaim", {kOk, kOk, kOk, kOk, kOk}, 175, 0, 2, 2},
    // A failed or refused ad grants nothing and leaves the claim.
    {"FailedAd", {kOk, kFailed}, 25, 2, 1, 0},
    {"ShownButNotFinished", {kOk, CallBackStatus::CALL_AD_SHOW, kOk}, 100, 1, 2, 1},
};

class AdButton : public PetCoinsTest, public ::testing::WithParamInterface<ClaimCase> {};

TEST_P(AdButton, PaysItsClaims) {
    const auto& c = GetParam();
    for (const auto status : c.answers)
        Claim(1, status);
    EXPECT_EQ(Pets().PetCoin(), c.coins);
    EXPECT_EQ(Pets().GetUsableAdPetCoinTime(), c.usable);
    EXPECT_EQ(AdPlaces.size(), static_cast<std::size_t>(c.adsShown));
    EXPECT_EQ(AdViews, c.adViews);
    // The record keeps the claims used, not those left: after FailedAd two are usable and 1 is
    // stored.
    EXPECT_EQ(Stored<PetSaveData>(PetManager::PetSaveDataKey).AdPetCoinTimeThisDay, 3 - c.usable);
}

INSTANTIATE_TEST_SUITE_P(PetCoins, AdButton, ::testing::ValuesIn(kClaims),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PetCoinsTest, TheFreeClaimFliesItsCoinsAndClearsTheRedDot) {
    NotificationLog log({N::EventId_Setting, N::EventId_ReceiveAward});
    Claim(1);
    world.Step();
    EXPECT_EQ(log.Received, (std::vector<std::string>{"7000:RefreshShopPetAdbtn", "10002:RefreshPetCoinRedPoint",
                                                      "10002:PlayFlyAniBoom"}));
    // The second claim needs an ad, so the one place recorded comes from it and not from the free
    // claim. It adds two notifications to the first three, which makes five.
    Claim(1);
    world.Step();
    EXPECT_EQ(AdPlaces, (std::vector<std::string>{"freeGems"}));
    EXPECT_EQ(log.Received.size(), 5u);
}

// The world starts at 2024-01-15 08:00 UTC; the three claims come back at the next 00:00 UTC.
struct DayCase {
    const char* name;
    double hoursAfterClaims;
    int usable;
};

std::ostream& operator<<(std::ostream& out, const DayCase& c) {
    return out << c.name;
}

const DayCase kDays[] = {
    {"SameDay", 1.0, 0},
    {"LastSecondOfTheDay", 16.0 - 1.0 / 3600.0, 0},
    {"NextDay", 16.0, 3},
    {"DaysLater", 24.0 * 5, 3},
};

class AdClaimDay : public PetCoinsTest, public ::testing::WithParamInterface<DayCase> {};

TEST_P(AdClaimDay, ClaimsComeBackWhenTheUtcDayTurns) {
    Claim(3);
    ASSERT_EQ(Pets().GetUsableAdPetCoinTime(), 0);
    Advance(GetParam().hoursAfterClaims * 3600.0);
    EXPECT_EQ(Pets().GetUsableAdPetCoinTime(), GetParam().usable);
    // The same answer must come from the reloaded record, which shows that the day of the claims
    // is saved with their number.
    RestartPets();
    EXPECT_EQ(Pets().GetUsableAdPetCoinTime(), GetParam().usable);
}

INSTANTIATE_TEST_SUITE_P(PetCoins, AdClaimDay, ::testing::ValuesIn(kDays),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PetCoinsTest, ANewDayStartsWithTheFreeClaim) {
    Claim(3);
    Advance(16.0 * 3600.0);
    Claim(1);
    EXPECT_EQ(Pets().PetCoin(), 175 + 25);
    // Still the two ads of the day before: the first claim after midnight asked for none.
    EXPECT_EQ(AdPlaces.size(), 2u);
    EXPECT_EQ(Pets().GetUsableAdPetCoinTime(), 2);
}

// A record stored before the claims carried their day has claims without a date: they count as an older day's.
TEST_F(PetCoinsTest, ClaimsWithoutADateAreAnOlderDays) {
    // Written straight into the settings, then loaded by the restart, since the manager's own
    // saves would carry the date.
    settings->SetString(PetManager::PetSaveDataKey, R"({"AdPetCoinTimeThisDay":3})");
    RestartPets();
    EXPECT_EQ(Pets().GetUsableAdPetCoinTime(), 3);
}

// The free claim needs no ad and pays 25. The other two find no hook to call, pay nothing and use
// up no claim, so two stay usable.
TEST_F(PetCoinsTest, WithoutTheAdRoadAnAdClaimFails) {
    Pets().ShowRewardAd = nullptr;
    Claim(3);
    EXPECT_EQ(Pets().PetCoin(), 25);
    EXPECT_EQ(Pets().GetUsableAdPetCoinTime(), 2);
}

} // namespace
