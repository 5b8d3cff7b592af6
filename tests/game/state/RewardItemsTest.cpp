/*
 * Checks that a reward map given to Distribute reaches the road callback in one call, with its
 * keys in the given order and its animation flags. Without a road a filled map grants nothing and
 * logs one error, while an empty map succeeds. The fixture registers a grant that counts seeds, so
 * a test can see whether items were granted one by one.
 */
#include "game/state/RewardItems.h"

#include "engine/base/ProcessState.h"
#include "engine/testing/World.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class RewardItemsTest : public ::testing::Test {
protected:
    RewardItemsTest() {
        engine::ResetProcessState();
        // The grant captures this fixture, so it must not be called after the fixture is gone.
        Items().RegisterGrant(ShopItemType::Seed, [this](int num, const RewardAnimations&) { seeds += num; });
    }
    ~RewardItemsTest() override { engine::ResetProcessState(); }

    static RewardItems& Items() { return *RewardItems::Instance(); }

    engine::testing::World world;
    int seeds = 0;
};

TEST_F(RewardItemsTest, AMapGoesWholeDownTheShopsRoad) {
    std::vector<std::vector<int>> granted;
    bool petCoinAnimation = false;
    Items().SetRewardRoad({}, [&](const engine::OrderedMap<int, int>& rewards, const RewardAnimations& animations) {
        granted.push_back(rewards.Keys());
        petCoinAnimation = animations.PetCoin;
    });
    EXPECT_TRUE(Items().Distribute({{2007, 3}, {1001, 50}}, {.PetCoin = true}));
    // One inner list means one call.
    EXPECT_EQ(granted, (std::vector<std::vector<int>>{{2007, 1001}}));
    EXPECT_TRUE(petCoinAnimation);
    EXPECT_EQ(seeds, 0) << "the road hands the items on itself";
}

TEST_F(RewardItemsTest, WithoutARoadNothingIsGrantedAndThatIsLogged) {
    EXPECT_FALSE(Items().Distribute({{2007, 3}, {1001, 50}}, {}));
    EXPECT_EQ(seeds, 0);
    EXPECT_EQ(world.Logs().Texts(engine::LogLevel::Error).size(), 1u);
    EXPECT_TRUE(Items().Distribute({}, {})) << "an empty map needs no road";
}

} // namespace
