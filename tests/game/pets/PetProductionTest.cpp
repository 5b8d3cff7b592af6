/*
 * Tests a pet's production from its start to its collection: the finish time, the price of
 * finishing early, the energy spent, the rest that follows, the switch to another pet, the amounts
 * by level and the flying reward icons. A typical test equips a pet, starts a production, moves
 * the engine clock with Advance and then collects, fast-finishes or switches. What was paid is
 * judged by comparing a Balances snapshot taken before the call with one taken after it. The
 * manager is a process-wide singleton, and some tests write to its saved pets directly to reach a
 * level or an energy that play would take long to reach.
 */
#include "game/pets/PetManager.h"

#include "framework/core/Constant.h"
#include "game/shell/FeatureRoads.h"
#include "game/state/RewardFlyData.h"
#include "tests/game/pets/PetTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using N = Constant::Notification;

// The test pets (PetTestSupport.h): pet 1 has 3 energy, a 30-minute production at 5 gold per started minute, 10 pet
// coins (+2 a level) and one merge hint (+0.5 a level); pet 2 has 1 energy and gives stars; pet 3 gives bees.
class PetProductionTest : public PetWorldTest {
protected:
    PetProductionTest() {
        // The shop's reward road grants a collection.
        RegisterFeatureRoads();
        // Enough gold for a charge to show in full: the dearest fast finish in the cost table is
        // 55, and the free one would take 150 if it were charged.
        Save().SetGold(1000);
    }
    // Gives the pet and equips it.
    void Equip(int petId) {
        // The pet is owned before it is equipped. Equipping also settles the production of the pet
        // equipped before, so in the switching tests a second Equip is itself the action under
        // test.
        Pets().AddPet(petId, "1");
        Pets().SetCurrentEquipPetId(petId);
    }
    // ASSERT_EQ returns from this helper, not from the calling test, so after a failed start the
    // test goes on and its later failures follow from this one.
    void StartProduction() {
        Pets().TryStartProduction();
        ASSERT_EQ(Pets().GetCurrentPetState(), PetState::Producing);
    }
    // What a collection pays, as the balances show it.
    struct Balances {
        int petCoin;
        int mergeHints;
        int64_t gold;
        // The comparison covers the three balances at once, so one EXPECT_EQ shows both that the
        // expected ones changed and that the others stayed as they were.
        bool operator==(const Balances&) const = default;
    };
    // Reads the live balances. A test keeps a copy from before the call and builds the expected
    // value from it, which makes it independent of the amounts the fixture starts with.
    static Balances Now() {
        return {PetManager::Instance()->PetCoin(), SaveManager::Instance()->GroupPropCount(),
                SaveManager::Instance()->Gold()};
    }
};

// The save holds the start time in Unix seconds, so a production goes on across a restart: the
// manager is initialised again, the clock moves on by 1800 s and the check reports the finish.
TEST_F(PetProductionTest, AProductionStartsOnceAndSurvivesARestart) {
    Equip(1);
    const int64_t start = NowSeconds();
    StartProduction();
    EXPECT_EQ(Pets()._PetSaveData().StartProductionTime, start);
    EXPECT_FALSE(Pets().CheckCanStartProduction()) << "one production at a time";
    EXPECT_EQ(Tracked("activity_success").size(), 2u) << "one pet gained, one production started";

    RestartPets();
    // The new run needs the roads registered again, as the constructor did for the first run.
    RegisterFeatureRoads();
    Advance(30 * 60);
    // The check comes before the state is read, because it is what moves a production past its
    // time on to ProductionFinished.
    EXPECT_TRUE(Pets().CheckIsFinishProduct());
    EXPECT_EQ(Pets().GetCurrentPetState(), PetState::ProductionFinished);
}

// Seconds since the start, and whether pet 1's 30-minute production is over by then. The finish
// time itself counts as finished: 1799 s is still producing, 1800 s is done.
struct FinishCase {
    const char* name;
    int64_t elapsed;
    bool finished;
};

// Adds a parameter to the pet fixture. The TEST_P body runs once per value of the suite, with a
// new fixture, and so a new world, each time.
class FinishTime : public PetProductionTest, public ::testing::WithParamInterface<FinishCase> {};

TEST_P(FinishTime, ComesAtTheProductionTime) {
    Equip(1);
    StartProduction();
    Advance(static_cast<double>(GetParam().elapsed));
    EXPECT_EQ(Pets().CheckIsFinishProduct(), GetParam().finished);
    EXPECT_EQ(Pets().GetCurrentPetState(), GetParam().finished ? PetState::ProductionFinished : PetState::Producing);
    // The remaining time is not cut off at zero. In the Later case 10800 s have passed, so 1800 -
    // 10800 leaves -9000 s, and code that shows this value has to deal with the sign.
    EXPECT_DOUBLE_EQ(Pets().GetProductionFinishRemainingTime().TotalSeconds(),
                     static_cast<double>(30 * 60 - GetParam().elapsed));
}

// The last argument names the cases, so that a failure ends in AtTheFinish and not in an index.
// The names must be unique within the suite and contain no spaces.
INSTANTIATE_TEST_SUITE_P(Boundaries, FinishTime,
                         ::testing::Values(FinishCase{"JustStarted", 0, false},
                                           FinishCase{"OneSecondBefore", 30 * 60 - 1, false},
                                           FinishCase{"AtTheFinish", 30 * 60, true},
                                           FinishCase{"Later", 3 * 3600, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The time is counted back from the finish and is negative once the finish has passed.
struct CostCase {
    const char* name;
    int64_t secondsLeft;
    int cost;
};

class FastFinishCost : public PetProductionTest, public ::testing::WithParamInterface<CostCase> {};

// Every started minute left costs the rate; nothing once the finish time has come, however long ago.
TEST_P(FastFinishCost, IsTheRatePerStartedMinuteAndNeverNegative) {
    Equip(1);
    StartProduction();
    // Turns the time left into the time passed: 630 s left means advancing 1170 s, and -3600 means
    // advancing 5400 s, an hour past the finish.
    Advance(static_cast<double>(30 * 60 - GetParam().secondsLeft));
    // While time is left, the started minutes are the whole minutes plus one: 630 s gives 10 + 1 =
    // 11 minutes and 55 gold, exactly 600 s gives the same 11, and 59 s gives 1 minute and 5 gold.
    // From the finish on the price is 0. Without that limit -120 s would give -2 + 1 = -1 minute,
    // and the player would gain gold.
    EXPECT_EQ(Pets().GetFastFinishGoldCost(), GetParam().cost);

    const Balances before = Now();
    Pets().FastFinishProduction(ActivityName::petCollection, false);
    // The full production of a level-1 pet 1 is paid whatever time was left, and the gold taken
    // equals the price quoted just before the call.
    EXPECT_EQ(Now(), (Balances{before.petCoin + 10, before.mergeHints + 1, before.gold - GetParam().cost}));
}

INSTANTIATE_TEST_SUITE_P(Table, FastFinishCost,
                         ::testing::Values(CostCase{"TenMinutesThirty", 10 * 60 + 30, 55},
                                           CostCase{"ExactlyTenMinutes", 10 * 60, 55},
                                           CostCase{"FiftyNineSeconds", 59, 5}, CostCase{"AtTheFinish", 0, 0},
                                           CostCase{"HalfAMinutePast", -30, 0}, CostCase{"TwoMinutesPast", -120, 0},
                                           CostCase{"AnHourPast", -3600, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// After one minute 29 are left, which would cost 30 started minutes, or 150 gold. With the free
// flag the reward is the same and one energy is still spent, 3 to 2, but the gold stays and no
// item_cost event is sent.
TEST_F(PetProductionTest, AFreeFastFinishPaysTheProductionAndTakesNoGold) {
    Equip(1);
    StartProduction();
    Advance(60);
    const Balances before = Now();
    Pets().FastFinishProduction(ActivityName::petGuide, true);
    EXPECT_EQ(Now(), (Balances{before.petCoin + 10, before.mergeHints + 1, before.gold}));
    EXPECT_EQ(Pets().GetPetCurEnergy(1), 2);
    EXPECT_TRUE(Tracked("item_cost").empty());
}

// Collecting, or fast-finishing, when no production runs pays nothing, charges nothing and spends no energy.
struct IdleCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture. They take the manager
    // as an argument because the table is built before a fixture exists.
    void (*collect)(PetManager&);
};

class NothingRuns : public PetProductionTest, public ::testing::WithParamInterface<IdleCase> {};

TEST_P(NothingRuns, NothingIsPaidOrSpent) {
    Equip(1);
    const Balances before = Now();
    GetParam().collect(Pets());
    EXPECT_EQ(Now(), before);
    EXPECT_EQ(Pets().GetPetCurEnergy(1), 3);
    EXPECT_EQ(Pets().GetCurrentPetState(), PetState::Normal);
    EXPECT_EQ(Pets().GetFastFinishGoldCost(), 0);
    // The refused call is also logged as an error, so a screen that collects at the wrong moment
    // can be found in the log.
    EXPECT_FALSE(Errors().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Calls, NothingRuns,
    ::testing::Values(IdleCase{"Collect", [](PetManager& pets) { pets.DistributeReward(ActivityName::petCollection); }},
                      IdleCase{
                          "FastFinish",
                          [](PetManager& pets) { pets.FastFinishProduction(ActivityName::petCollection, false); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Pet 2 starts with its one energy and ends at 0, which sends it to rest. Pet 1 goes from 3 to 2
// and can produce again at once.
struct CollectCase {
    const char* name;
    int petId;
    int energyBefore;
    int energyAfter;
    PetState stateAfter;
};

class Collect : public PetProductionTest, public ::testing::WithParamInterface<CollectCase> {};

TEST_P(Collect, SpendsOneEnergyAndRestsAnEmptyPetForADay) {
    const auto& c = GetParam();
    Equip(c.petId);
    // Written straight into the owned pet before the start, so the case states the energy the
    // collection begins with and does not lean on the pet table.
    Pets().FindPet(c.petId)->Energy = c.energyBefore;
    StartProduction();
    // One hour is past both production times used here, 20 minutes for pet 2 and 30 minutes for
    // pet 1.
    Advance(60 * 60);
    ASSERT_TRUE(Pets().CheckIsFinishProduct());
    const PetAniState animation = Pets().CurrentPetAniState();
    // The log is created after the start and the finish, so it records what the collection sends.
    NotificationLog log({N::EventId_Pet});
    Pets().DistributeReward(ActivityName::petCollection);

    EXPECT_EQ(Pets().GetPetCurEnergy(c.petId), c.energyAfter);
    EXPECT_EQ(Pets().GetCurrentPetState(), c.stateAfter);
    EXPECT_EQ(Pets()._PetSaveData().StartProductionTime, 0);
    if (c.stateAfter == PetState::Rest) {
        // The end of the rest is stored as a point in time, the moment of the collection plus
        // 86400 s, not as a countdown.
        EXPECT_EQ(Pets().GetPetEnergyRecoverTime(c.petId), NowSeconds() + 86400);
        EXPECT_FALSE(Pets().CheckCanStartProduction());
    } else {
        // The animation was read before the collection. It has to differ now, so that the player
        // sees that a new round begins.
        EXPECT_NE(Pets().CurrentPetAniState(), animation) << "a new production animation";
        EXPECT_TRUE(Pets().CheckCanStartProduction());
    }
    // The notification is delivered by the next step of the world, so the log is read after it.
    world.Step();
    EXPECT_EQ(log.Received.back(), "7005:PlayPetProductCollectAni");
}

INSTANTIATE_TEST_SUITE_P(Energy, Collect,
                         ::testing::Values(CollectCase{"LastEnergy", 2, 1, 0, PetState::Rest},
                                           CollectCase{"EnergyLeft", 1, 3, 2, PetState::Normal}),
                         [](const auto& info) { return std::string(info.param.name); });

// The rest lasts a full day from the collection. One second before its end asking changes nothing;
// at exactly 86400 s the pet returns to Normal with its full energy, which is 1 for pet 2.
TEST_F(PetProductionTest, ARestEndsWhenAskedAtItsEndWithFullEnergy) {
    Equip(2);
    StartProduction();
    Advance(20 * 60);
    // Called for its effect: it marks the production as finished, so that the collection below has
    // something to pay.
    Pets().CheckIsFinishProduct();
    Pets().DistributeReward(ActivityName::petCollection);
    ASSERT_EQ(Pets().GetPetState(2), PetState::Rest);

    Advance(86400 - 1);
    Pets().HandleOutRestState(2);
    EXPECT_EQ(Pets().GetPetState(2), PetState::Rest);
    Advance(1);
    Pets().HandleOutRestState(2);
    EXPECT_EQ(Pets().GetPetState(2), PetState::Normal);
    EXPECT_EQ(Pets().GetPetCurEnergy(2), 1);
    EXPECT_TRUE(Pets().CheckCanStartProduction());
}

// A rest does not end by the clock alone; HandleOutRestState has to be called for the pet in
// question. Two days later pet 2 still reads as resting, and asking for pet 1 does not help it.
// Code that shows the state of a pet has to make this call first.
TEST_F(PetProductionTest, APetNotEquippedRestsPastItsEndUntilAScreenAsks) {
    Equip(2);
    StartProduction();
    Advance(20 * 60);
    Pets().CheckIsFinishProduct();
    Pets().DistributeReward(ActivityName::petCollection);
    Equip(1);
    EXPECT_EQ(Pets().GetPetState(2), PetState::Rest) << "the rest goes on after the switch";

    Advance(2 * 86400);
    Pets().HandleOutRestState(1);
    EXPECT_EQ(Pets().GetPetState(2), PetState::Rest);
    Pets().HandleOutRestState(2);
    EXPECT_EQ(Pets().GetPetState(2), PetState::Normal);
}

// No energy in the Normal state is a combination that a collection does not leave behind, since it
// sends an empty pet to rest. CheckCanStartProduction repairs it: it fills pet 1 up to 3 and
// returns true, so this check can change the save.
TEST_F(PetProductionTest, AnEquippedPetWithoutEnergyOutsideARestIsRefilledByTheStartCheck) {
    Equip(1);
    Pets().FindPet(1)->Energy = 0;
    EXPECT_TRUE(Pets().CheckCanStartProduction());
    EXPECT_EQ(Pets().GetPetCurEnergy(1), 3);
}

// With no pet equipped the start is refused and leaves the start time at 0, the value that stands
// for no production.
TEST_F(PetProductionTest, WithoutAPetNothingStarts) {
    EXPECT_FALSE(Pets().CheckCanStartProduction());
    Pets().TryStartProduction();
    EXPECT_EQ(Pets()._PetSaveData().StartProductionTime, 0);
}

// ---- Switching the equipped pet ----

TEST_F(PetProductionTest, SwitchingFromARunningProductionDropsItUnpaid) {
    Equip(1);
    StartProduction();
    Advance(10 * 60);
    const Balances before = Now();
    // The switch comes after 10 of 30 minutes. Pet 1 keeps its 3 energy, because energy is spent
    // at the collection and not at the start.
    Equip(3);
    EXPECT_EQ(Now(), before);
    EXPECT_EQ(Pets().GetPetCurEnergy(1), 3);
    EXPECT_EQ(Pets().GetPetState(1), PetState::Normal);
    EXPECT_EQ(Pets()._PetSaveData().StartProductionTime, 0);
}

// A finished production is paid before the switch, also when no screen has noticed that it finished.
struct SwitchCase {
    const char* name;
    // Whether CheckIsFinishProduct ran before the switch. Without it the saved state still says
    // Producing although the time is over, and the switch has to look at the clock itself.
    bool noticed;
};

class SwitchAfterTheFinish : public PetProductionTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(SwitchAfterTheFinish, PaysTheOldPetsProductionFirst) {
    Equip(1);
    StartProduction();
    Advance(31 * 60);
    if (GetParam().noticed) {
        ASSERT_TRUE(Pets().CheckIsFinishProduct());
    }
    const Balances before = Now();
    Equip(3);
    // The amounts are those of pet 1, 10 pet coins and 1 merge hint. Paying after the change of
    // pet would give pet 3's 15 pet coins, so the order inside the switch matters.
    EXPECT_EQ(Now(), (Balances{before.petCoin + 10, before.mergeHints + 1, before.gold}));
    EXPECT_EQ(Pets().GetPetCurEnergy(1), 2);
    EXPECT_EQ(Pets().GetPetState(1), PetState::Normal);
    EXPECT_EQ(Pets().CurrentEquipPetId(), 3);
    EXPECT_EQ(Pets()._PetSaveData().StartProductionTime, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, SwitchAfterTheFinish,
                         ::testing::Values(SwitchCase{"Noticed", true}, SwitchCase{"NotYetNoticed", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Amounts ----

struct AmountCase {
    const char* name;
    int petId;
    int level;
    // Expected amounts at the given level. The growth per level counts from level 1, so level 3
    // adds it twice and level 5 four times.
    int petCoins;
    int sideProducts;
};

class Amounts : public PetProductionTest, public ::testing::WithParamInterface<AmountCase> {};

// The amounts come from the level of the pet asked about, equipped or not. Pet 1 stays equipped at
// level 1 throughout, which would show a method that mixes up the target pet and the current one.
TEST_P(Amounts, GrowWithTheLevelAndTruncateTheSideProducts) {
    const auto& c = GetParam();
    Equip(1);
    Pets().AddPet(c.petId, "1");
    Pets().FindPet(c.petId)->Level = c.level;
    EXPECT_EQ(Pets().GetPetCoinNumOfTargetPet(c.petId), c.petCoins);
    EXPECT_EQ(Pets().GetViceProductNumOfTargetPet(c.petId), c.sideProducts);
    EXPECT_EQ(Pets().GetPetCoinNumOfCurrentPet(), 10) << "the equipped level-1 pet is not affected";
}

// Pet 3 at level 3 gives 15 + 2 * 3 = 21 pet coins and 1 + 2 * 0.4 = 1.8 side products, cut down
// to 1. Pet 2 at level 3 gives 1 + 2 * 2.5 = 6, and pet 4 at level 5 gives 30 + 4 * 5 = 50 and 3 +
// 4 * 1.5 = 9.
INSTANTIATE_TEST_SUITE_P(Table, Amounts,
                         ::testing::Values(AmountCase{"LevelOne", 3, 1, 15, 1},
                                           AmountCase{"LevelThreeSmallIncrement", 3, 3, 21, 1},
                                           AmountCase{"LevelThreeLargeIncrement", 2, 3, 14, 6},
                                           AmountCase{"LevelFiveNotEquipped", 4, 5, 50, 9}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PetProductionTest, TheRewardsArePetCoinsThenTheSideProduct) {
    Equip(3);
    const auto rewards = Pets().GetProductionRewards();
    // The order is part of the result: pet coins first, then the side product named in the pet's
    // row, 2008 for pet 3. The values below follow the same order.
    EXPECT_EQ(rewards.Keys(), (std::vector<int>{1003, 2008}));
    EXPECT_EQ(rewards.Values(), (std::vector<int>{15, 1}));
}

// ---- Reward flies ----

struct FlyCase {
    const char* name;
    int petId;
    int viceNum;
    // Icons that fly, not products paid. Even 0 products send one icon, and large numbers are cut:
    // 5 merge hints fly as 2 icons, 15 stars as 10.
    int sideIcons;
    FlyingTarget sideTarget;
};

class Flies : public PetProductionTest, public ::testing::WithParamInterface<FlyCase> {
protected:
    struct Fly {
        ShopItemType item;
        int count;
        FlyingTarget target;
    };
    // The flies of 10002 "PlayFlyAniBoom" once dispatched.
    std::vector<Fly> flies;
    // Builds a new handler at each call, and the test passes one to AddNotification and another to
    // RemoveNotification. Lambdas cannot be compared, so the owner pointer given as the second
    // argument is what the two have in common.
    engine::appfw::EventHandler Handler() {
        return engine::appfw::EventHandler(
            [this](std::any, engine::appfw::GameEventArgs& e) {
                const auto& args = static_cast<VexaEventArgs&>(e);
                // Other event types can arrive under the same event id. They are skipped before
                // the user data is read, because any_cast throws when the stored type is a
                // different one.
                if (args.EventType() != N::PlayFlyAniBoom)
                    return;
                const auto fly = std::any_cast<std::shared_ptr<RewardFlyData>>(args.UserData());
                flies.push_back({fly->Type, fly->Count, fly->FlyingTarget});
            },
            static_cast<const void*>(this));
    }
};

// The pet coins fly first, as 10 icons whatever the amount. The side product follows, and its
// target depends on the pet: merge hints go to the start button's icon, stars to the wisdom icon.
TEST_P(Flies, FlyTenPetCoinsAndALimitedNumberOfSideProducts) {
    const auto& c = GetParam();
    Equip(c.petId);
    VexaNotification::AddNotification(N::EventId_ReceiveAward, Handler());
    Pets().PlayItemFlyAni({10.0f, 20.0f, 0.0f}, {30.0f, 40.0f, 0.0f}, c.viceNum);
    world.Step();
    // Removed before the first ASSERT, which would end the test early and leave a handler that
    // points to a destroyed fixture.
    VexaNotification::RemoveNotification(N::EventId_ReceiveAward, Handler());
    ASSERT_EQ(flies.size(), 2u);
    EXPECT_EQ(flies[0].item, ShopItemType::PetCoin);
    EXPECT_EQ(flies[0].count, 10);
    EXPECT_EQ(flies[0].target, FlyingTarget::PetCoinIcon);
    EXPECT_EQ(flies[1].count, c.sideIcons);
    EXPECT_EQ(flies[1].target, c.sideTarget);
}

INSTANTIATE_TEST_SUITE_P(Counts, Flies,
                         ::testing::Values(FlyCase{"NoSideProduct", 1, 0, 1, FlyingTarget::StartPlayIcon},
                                           FlyCase{"FiveSideProducts", 1, 5, 2, FlyingTarget::StartPlayIcon},
                                           FlyCase{"FifteenStars", 2, 15, 10, FlyingTarget::WisdomIcon},
                                           FlyCase{"NoStars", 2, 0, 1, FlyingTarget::WisdomIcon}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
