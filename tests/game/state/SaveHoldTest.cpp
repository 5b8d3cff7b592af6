/*
 * Checks that a hold delays writing: the setters change the records in memory, and the store gets
 * them when the last living hold is destroyed. The fixture saves gold 10 and reward step 1 first,
 * so a write that came too early would show.
 */
#include "game/state/SaveManager.h"
#include "tests/game/state/SaveManagerTestSupport.h"

#include <gtest/gtest.h>

namespace {

class SaveHoldTest : public SaveManagerWorldTest {
protected:
    SaveHoldTest() {
        Save().SetGold(10);
        Save().SetCurRewardId(1);
    }
    std::int64_t StoredGold() { return Stored<PlayerData>(SaveManager::playerDataKey).Gold; }
    int StoredStep() { return Stored<DailyTaskData>(SaveManager::dailyTaskDataKey).CurRewardId; }
};

TEST_F(SaveHoldTest, SavesUnderNestedHoldsReachTheStoreTogetherWhenTheLastEnds) {
    {
        const auto outer = Save().HoldSaves();
        Save().SetGold(20);
        {
            const auto inner = Save().HoldSaves();
            Save().SetCurRewardId(3);
        }
        EXPECT_EQ(StoredGold(), 10) << "the outer hold still lives";
        EXPECT_EQ(StoredStep(), 1);
    }
    EXPECT_EQ(StoredGold(), 20);
    EXPECT_EQ(StoredStep(), 3);
}

TEST_F(SaveHoldTest, AHoldWithoutChangesWritesNothing) {
    // Put into the store past the manager, so a needless write would replace 5 with 10.
    settings->SetString(SaveManager::playerDataKey, "{\"Gold\":5}");
    { const auto hold = Save().HoldSaves(); }
    EXPECT_EQ(StoredGold(), 5);
}

} // namespace
