/*
 * Tests how PetManager draws pets: from the rotating pool, from a pool named by an egg, and for
 * pet coins. Each test starts at level 3 with the pool clock running in pool 1, and moves to pool
 * 2 by advancing a day. The first two draws are fixed and a later one may be guaranteed, so tests
 * of the weights or the guarantee first own pets 1 and 2. The draws share the saved flag
 * EnteredLotteryInBonus, which records that the guarantee has been spent. The last tests follow
 * the egg queue from granting to opening, limited pools included.
 */
#include "game/pets/PetManager.h"

#include "engine/base/Random.h"
#include "game/pets/PetPoolTimeLimitManager.h"
#include "game/state/RewardItems.h"
#include "tests/game/pets/PetTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

constexpr double kDay = 24.0 * 3600.0;

// The test pets (qualities 1, 1, 2, 4) in the test pools: pool 1 of pets 1 and 2, pool 2 of pet 3 (0.6) and the
// quality-4 pet 4 (0.4). The player at level 3 has started the pool clock.
class PetLotteryTest : public PetWorldTest {
protected:
    // The level is set before the unlock check that starts the clock, and the second of running
    // time lets the manager tick and pick its pool; before a tick the index is -1.
    PetLotteryTest() {
        Save().SetLevel(3);
        Pets().CheckIsFirstUnlock();
        world.RunFor(1.0f);
    }

    // The pool clock moved on to pool 2.
    void ToPoolTwo() {
        // Advancing the time alone is not relied on: the world also runs for a second so that the
        // manager sees the new day.
        Advance(kDay);
        world.RunFor(1.0f);
        // A failed ASSERT leaves just this helper, but when it is called from SetUp gtest then
        // skips the test body.
        ASSERT_EQ(Pets().CurrentPoolIndex(), 2);
    }
    // Gets past the two fixed draws, so the next draw is the third pet's and follows the pool or
    // the guarantee.
    void OwnFirstPets() {
        Pets().AddPet(1, "1");
        Pets().AddPet(2, "1");
    }
    // The pools are set up again after the table changes, so draws use the new rows. The pets
    // already owned are kept.
    void ReloadPools(const std::string& rows) {
        LoadTable<VexaPetLotteryInfo>(rows);
        InitPets();
    }
    bool Entered() { return Pets()._PetSaveData().EnteredLotteryInBonus; }
};

struct DrawRoad {
    const char* name;
    bool inPoolTwo;
    // The text given to a draw is the source tag for analytics; the pool comes from the clock or
    // from the number passed to LotteryInTargetPool.
    std::function<int(PetManager&)> draw;
};

std::ostream& operator<<(std::ostream& out, const DrawRoad& road) {
    return out << road.name;
}

const DrawRoad kRoads[] = {
    {"PoolOne", false, [](PetManager& pets) { return pets.Lottery("1"); }},
    {"PoolTwo", true, [](PetManager& pets) { return pets.Lottery("2"); }},
    {"EggOfPoolOne", false, [](PetManager& pets) { return pets.LotteryInTargetPool(1, "1"); }},
    {"EggOfPoolTwo", false, [](PetManager& pets) { return pets.LotteryInTargetPool(2, "2"); }},
};

class EveryDraw : public PetLotteryTest, public ::testing::WithParamInterface<DrawRoad> {
protected:
    int Draw() { return GetParam().draw(Pets()); }
    void SetUp() override {
        if (GetParam().inPoolTwo)
            ToPoolTwo();
    }
};

// Pool 2 holds neither pet 1 nor pet 2, so on its roads these results can only come from the fixed
// order. Pet 1 is equipped at once and does not count as new; pet 2 leaves it equipped and does.
// Neither draw spends the guarantee.
TEST_P(EveryDraw, TheFirstTwoDrawsGivePetsOneAndTwo) {
    EXPECT_EQ(Draw(), 1);
    EXPECT_EQ(Pets().CurrentEquipPetId(), 1);
    EXPECT_FALSE(Pets().CheckIsNewPet(1));
    EXPECT_EQ(Draw(), 2);
    EXPECT_EQ(Pets().CurrentEquipPetId(), 1);
    EXPECT_TRUE(Pets().CheckIsNewPet(2));
    EXPECT_TRUE(Pets().CheckIsFirstGetPet(2));
    EXPECT_FALSE(Entered());
}

INSTANTIATE_TEST_SUITE_P(PetLottery, EveryDraw, ::testing::ValuesIn(kRoads),
                         [](const auto& info) { return std::string(info.param.name); });

// The guaranteed draw: from the third pet on, the first draw outside pool 1 gives a quality-4 pet of that pool,
// whatever the random gives; the draws after it follow the weights.
const DrawRoad kGuaranteeRoads[] = {
    {"RotatingPoolTwo", true, [](PetManager& pets) { return pets.Lottery("2"); }},
    {"EggOfPoolTwoWhilePoolOneShows", false, [](PetManager& pets) { return pets.LotteryInTargetPool(2, "2"); }},
};

class Guarantee : public PetLotteryTest, public ::testing::WithParamInterface<std::tuple<DrawRoad, std::uint32_t>> {
protected:
    int Draw() { return std::get<0>(GetParam()).draw(Pets()); }
    void SetUp() override {
        if (std::get<0>(GetParam()).inPoolTwo)
            ToPoolTwo();
        OwnFirstPets();
        // Seeded last, so the draws start from a known point whatever the setup used. By weight
        // alone pet 4 would come first with a chance of 0.4, so four seeds in a row giving it by
        // luck is unlikely (about 0.026).
        engine::Random::Seed(std::get<1>(GetParam()));
    }
};

TEST_P(Guarantee, TheFirstDrawOutsidePoolOneGivesQualityFour) {
    EXPECT_EQ(Draw(), 4);
    EXPECT_TRUE(Entered());
    EXPECT_TRUE(Stored<PetSaveData>(PetManager::PetSaveDataKey).EnteredLotteryInBonus);
    std::set<int> later;
    // Forty draws are enough to meet both pets: at 0.6 for pet 3, missing pet 4 each time has a
    // chance of about 0.6 to the 40th power.
    for (int i = 0; i < 40; ++i)
        later.insert(Draw());
    EXPECT_EQ(later, (std::set<int>{3, 4}));
}

INSTANTIATE_TEST_SUITE_P(PetLottery, Guarantee,
                         ::testing::Combine(::testing::ValuesIn(kGuaranteeRoads), ::testing::Values(1u, 2u, 3u, 4u)),
                         [](const auto& info) {
                             // gtest needs a unique name for each combination, so the seed is
                             // joined to the road's name.
                             return std::string(std::get<0>(info.param).name) + "Seed" +
                                    std::to_string(std::get<1>(info.param));
                         });

TEST_F(PetLotteryTest, ADrawInPoolOneLeavesTheGuaranteeWaiting) {
    OwnFirstPets();
    for (int i = 0; i < 10; ++i) {
        const int pet = Pets().Lottery("1");
        EXPECT_TRUE(pet == 1 || pet == 2) << pet;
    }
    // Ten draws in pool 1 have not spent the guarantee, so the first draw in pool 2 must still
    // give pet 4.
    EXPECT_FALSE(Entered());
    ToPoolTwo();
    EXPECT_EQ(Pets().Lottery("2"), 4);
    EXPECT_TRUE(Entered());
}

TEST_F(PetLotteryTest, APetDrawnAgainTurnsIntoExp) {
    OwnFirstPets();
    // A single row for pet 2 makes the draw certain.
    ReloadPools("\t1\t1\t2\t1\n");
    EXPECT_EQ(Pets().Lottery("1"), 2);
    EXPECT_EQ(Pets().PetCount(), 2);
    // Level 1 needs 10 exp, the duplicate gives 10: level 2 with nothing over.
    EXPECT_EQ(Pets().GetPetLevel(2), 2);
    EXPECT_EQ(Pets().GetPetExp(2), 0);
    // The level and exp from before the gain, kept apart from the pet's own values.
    EXPECT_EQ(Pets().TempLevel, 1);
    EXPECT_EQ(Pets().TempExp, 0);
    EXPECT_TRUE(Pets().CheckIsJustUpgrade(2));
    EXPECT_FALSE(Pets().CheckIsFirstGetPet(2));
}

// The rotating pool's draw reads the weights as probabilities (what they leave below 1 falls to the last row); an
// egg's draw reads them as shares. Pool 1 weighs pet 1 at 0.2 and pet 2 at 0.3.
TEST_F(PetLotteryTest, RotatingDrawsArePlainAndEggDrawsScaled) {
    OwnFirstPets();
    ReloadPools("\t1\t1\t1\t0.2\n\t2\t1\t2\t0.3\n");
    constexpr int draws = 2000;
    int plainTwo = 0;
    int scaledTwo = 0;
    for (int i = 0; i < draws; ++i) {
        // Plain: u below 0.2 gives pet 1 and the rest falls to pet 2, so 0.8. Scaled: 0.3 of a
        // total of 0.5, so 0.6. Both pets are owned, so the draws only add exp, and pool 1 keeps
        // the guarantee out of the way.
        plainTwo += Pets().Lottery("1") == 2;
        scaledTwo += Pets().LotteryInTargetPool(1, "1") == 2;
    }
    EXPECT_NEAR(plainTwo / double(draws), 0.8, 0.04);
    EXPECT_NEAR(scaledTwo / double(draws), 0.6, 0.04);
}

TEST_F(PetLotteryTest, APetWithoutARowIsNotAdded) {
    EXPECT_EQ(Pets().AddPet(9, "1"), -1);
    EXPECT_EQ(Pets().PetCount(), 0);
    // Nothing is equipped either, though a first pet with a row would be.
    EXPECT_EQ(Pets().CurrentEquipPetId(), -1);
}

// A paid draw that cannot give a pet refuses before the price is taken, and says why.
struct RefusedCase {
    const char* name;
    const char* rows;
    bool inPoolTwo;
    const char* error;
};

std::ostream& operator<<(std::ostream& out, const RefusedCase& c) {
    return out << c.name;
}

const RefusedCase kRefused[] = {
    // Rows of pool 2 only: one pool id, so the index stays at pool 1, which has none.
    {"PoolWithoutRows", "\t1\t2\t4\t1\n", false, "pool 1 has no row to draw"},
    {"GuaranteeWithoutQualityFour", "\t1\t1\t1\t1\n\t2\t2\t3\t1\n", true, "pool 2 has no quality-4 row"},
    {"OnlyUnknownPets", "\t1\t1\t9\t1\n", false, "pool 1 has no row to draw"},
};

class RefusedDraw : public PetLotteryTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedDraw, ChargesNothing) {
    const auto& c = GetParam();
    OwnFirstPets();
    ReloadPools(c.rows);
    if (c.inPoolTwo)
        ToPoolTwo();
    // Far more than a draw costs, so the refusal cannot come from a lack of coins.
    Pets().AddPetCoin(500);
    EXPECT_EQ(Pets().TryBuyLottery(), -1);
    EXPECT_EQ(Pets().PetCoin(), 500);
    // The tag does not choose the pool: in the pool 2 case this call draws from pool 2 too and
    // fails, though pool 1 has a row for pet 1.
    EXPECT_EQ(Pets().Lottery("1"), -1);
    EXPECT_EQ(Pets().PetCount(), 2);
    EXPECT_FALSE(Entered());
    bool named = false;
    for (const auto& error : Errors())
        named = named || error.find(c.error) != std::string::npos;
    EXPECT_TRUE(named) << ::testing::PrintToString(Errors());
}

INSTANTIATE_TEST_SUITE_P(PetLottery, RefusedDraw, ::testing::ValuesIn(kRefused),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PetLotteryTest, APaidDrawTakesThePriceOfThePool) {
    OwnFirstPets();
    Pets().AddPetCoin(120);
    const int pet = Pets().TryBuyLottery();
    EXPECT_TRUE(pet == 1 || pet == 2) << pet;
    // Pool 1 costs 100: 120 leaves 20, which is too little for a second draw. Pool 2 costs 150,
    // which 20 + 130 pays exactly, and its first draw is the guaranteed pet 4.
    EXPECT_EQ(Pets().PetCoin(), 20);
    EXPECT_EQ(Pets().TryBuyLottery(), -1);
    EXPECT_EQ(Pets().PetCoin(), 20);
    ToPoolTwo();
    Pets().AddPetCoin(130);
    EXPECT_EQ(Pets().TryBuyLottery(), 4);
    EXPECT_EQ(Pets().PetCoin(), 0);
}

TEST_F(PetLotteryTest, LoadingReportsPoolsThatCannotDraw) {
    // Pool ids must run without gaps, so 1 and 3 report 2 as missing. Pool 1 also lacks a
    // quality-4 row but is not reported, as the guarantee does not apply there.
    ReloadPools("\t1\t1\t1\t1\n\t2\t3\t3\t1\n");
    const auto errors = Errors();
    ASSERT_EQ(errors.size(), 2u) << ::testing::PrintToString(errors);
    EXPECT_NE(errors[0].find("PetLotteryInfo: pool 2 is missing"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("PetLotteryInfo: pool 3 has no quality-4 row"), std::string::npos) << errors[1];
}

// ---- Eggs ----

TEST_F(PetLotteryTest, GrantedEggsWaitInTheCurrentPoolAndOpenOneAtATime) {
    OwnFirstPets();
    ToPoolTwo();
    ASSERT_TRUE(RewardItems::Instance()->TryGrant(static_cast<int>(ShopItemType::PetEggCurrentPool), 3, {}));
    // Of the three eggs granted one is opened at once and gives the guaranteed pet 4; the other
    // two wait, each stored as the number of its pool.
    EXPECT_EQ(Pets().GetPetEggs(), (std::vector<int>{2, 2}));
    EXPECT_EQ(Pets().PetCount(), 3);
    EXPECT_TRUE(Pets().CheckIsFirstGetPet(4));
    EXPECT_TRUE(Pets().TryUsePetEgg());
    EXPECT_TRUE(Pets().TryUsePetEgg());
    EXPECT_FALSE(Pets().TryUsePetEgg());
    EXPECT_TRUE(Stored<PetSaveData>(PetManager::PetSaveDataKey).PetEggs->empty());
}

TEST_F(PetLotteryTest, AnEggGrantedBeforeTheFirstTickTakesThePoolOfTheClock) {
    RestartPets();
    ASSERT_EQ(Pets().CurrentPoolIndex(), -1);
    // With -1 the egg goes to the current pool. No tick has set the index yet, so the pool must be
    // worked out from the clock, which is still in its first day.
    Pets().AddPetEggs(1, -1);
    EXPECT_EQ(Pets().GetPetEggs(), (std::vector<int>{1}));
}

TEST_F(PetLotteryTest, EggsOfAnOpenLimitedPoolAreDrawnThereAfterItCloses) {
    OwnFirstPets();
    LoadTable<VexaPetLimitedLotteryInfo>("\t1\t1\t1\t1\n\t2\t2\t3\t1\n");
    PetPoolTimeLimitManager::Instance()->Init();
    PetPoolTimeLimitManager::Instance()->InTimePools = std::vector<int>{2, 1};
    Pets().AddPetEggs(2, 1);
    // A limited pool is queued as 1000 plus its id. The 1 passed above picks the first open pool,
    // which is 2, and not the pool with id 1.
    EXPECT_EQ(Pets().GetPetEggs(), (std::vector<int>{1002, 1002}));
    PetPoolTimeLimitManager::Instance()->InTimePools = std::vector<int>{};
    EXPECT_TRUE(Pets().TryUsePetEgg());
    EXPECT_EQ(Pets().PetCount(), 3);
    // Pet 3 is the only row of limited pool 2. It has quality 2 and is drawn although the
    // guarantee is unspent, so limited pools are not bound by it.
    EXPECT_TRUE(Pets().CheckIsFirstGetPet(3));
    EXPECT_EQ(Pets().GetPetEggs(), (std::vector<int>{1002}));
}

TEST_F(PetLotteryTest, AnEggThatCannotBeDrawnStaysQueued) {
    OwnFirstPets();
    Pets().GetPetEggs() = {7, 1};
    EXPECT_FALSE(Pets().TryUsePetEgg());
    // Pool 7 has no rows. Its egg stays in front and holds back the one behind it, although pool 1
    // could be drawn.
    EXPECT_EQ(Pets().GetPetEggs(), (std::vector<int>{7, 1}));
    EXPECT_FALSE(Errors().empty());
}

// Each draw tells analytics where the pet came from: "1" pool 1, "2" the other pools, "3" the limited ones.
TEST_F(PetLotteryTest, EggDrawsAreTaggedByTheirPool) {
    OwnFirstPets();
    LoadTable<VexaPetLimitedLotteryInfo>("\t1\t5\t3\t1\n");
    PetPoolTimeLimitManager::Instance()->Init();
    Pets().GetPetEggs() = {1, 2, 1005};
    // Leaves only the events of the three eggs, which open in queue order, so each tag can be
    // matched by its index.
    bridge->Calls.clear();
    while (Pets().TryUsePetEgg()) {
    }
    std::vector<std::string> tags;
    for (const auto& event : Tracked("activity_success"))
        if (event.find("petGacha") != std::string::npos)
            tags.push_back(event);
    ASSERT_EQ(tags.size(), 3u);
    EXPECT_NE(tags[0].find(R"("activity_mode3":"1")"), std::string::npos) << tags[0];
    EXPECT_NE(tags[1].find(R"("activity_mode3":"2")"), std::string::npos) << tags[1];
    EXPECT_NE(tags[2].find(R"("activity_mode3":"3")"), std::string::npos) << tags[2];
}

} // namespace
