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
        Items().RegisterGrant(ShopItemType::Seed, [this](int num, const RewardAnimations&) { seeds += num; });
    }
    ~RewardItemsTest() override { engine::ResetProcessState(); }

    static RewardItems& Items() { return *RewardItems::Instance(); }

    engine::testing::World world;
    int seeds = 0;
};

TEST_F(RewardItemsTest, AMapGoesWholeToTheRegisteredGrant) {
    std::vector<std::vector<int>> granted;
    bool petCoinAnimation = false;
    Items().RegisterDistributor([&](const engine::OrderedMap<int, int>& rewards, const RewardAnimations& animations) {
        granted.push_back(rewards.Keys());
        petCoinAnimation = animations.PetCoin;
    });
    Items().Distribute({{2007, 3}, {1001, 50}}, {.PetCoin = true});
    EXPECT_EQ(granted, (std::vector<std::vector<int>>{{2007, 1001}}));
    EXPECT_TRUE(petCoinAnimation);
    EXPECT_EQ(seeds, 0) << "the registered grant hands the items on itself";
}

TEST_F(RewardItemsTest, WithoutAGrantEachItemGoesToItsFeatureAndTheRestIsLogged) {
    Items().Distribute({{2007, 3}, {1001, 50}}, {});
    EXPECT_EQ(seeds, 3);
    const auto errors = world.Logs().Texts(engine::LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors.front().find("item 1001 x50"), std::string::npos) << errors.front();
}

} // namespace
