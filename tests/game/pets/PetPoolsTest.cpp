/*
 * Checks how the pet manager runs the egg pools over time: a ticker reads the wall clock about
 * once a second, updates the current pool index and announces a change. The usual path is to start
 * the clock, move the wall clock, run frames for a second and then read the manager. Wall clock
 * and frame time move separately, so advancing one without the other leaves the index as it was.
 * The start time is part of the saved record, while the index is worked out again after a restart.
 */
#include "game/pets/PetManager.h"

#include "framework/core/Constant.h"
#include "tests/game/pets/PetTestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

namespace {

using N = Constant::Notification;

constexpr std::int64_t kHour = 3600;

// Four rotating pools of one common pet each, and a quality-4 pet in pools 2 to 4 for the guaranteed draw.
constexpr const char* kFourPools = "\t1\t1\t1\t1\n"
                                   "\t2\t2\t3\t0.5\n\t3\t2\t4\t0.5\n"
                                   "\t4\t3\t3\t0.5\n\t5\t3\t4\t0.5\n"
                                   "\t6\t4\t3\t0.5\n\t7\t4\t4\t0.5\n";

// Pets unlocked at level 3 with 24-hour pools; the player at level 3 starts the pool clock.
class PetPoolsTest : public PetWorldTest {
protected:
    PetPoolsTest() {
        // The table has to be in place before InitPets(), which counts the pools from it.
        LoadTable<VexaPetLotteryInfo>(kFourPools);
        InitPets();
        Save().SetLevel(3);
    }

    // Starts the pool clock now and lets the ticker run its first tick.
    std::int64_t StartClock() {
        // This call is what starts the clock, through its side effect at the unlock level. EXPECT
        // is used because the ASSERT macros cannot be used in a function that returns a value.
        EXPECT_TRUE(Pets().CheckIsFirstUnlock());
        const std::int64_t start = Pets()._PetSaveData().StartLotteryTime;
        EXPECT_EQ(start, NowSeconds());
        world.RunFor(1.0f);
        return start;
    }
};

TEST_F(PetPoolsTest, IndexIsUnknownUntilTheFirstTick) {
    EXPECT_EQ(Pets().CurrentPoolIndex(), -1);
    // Index -1 matches none of pools 1 to 4, so the fallback egg is shown until the first tick.
    EXPECT_EQ(Pets().GetCurPoolEggPath(), "Pet/Sprites/ui_Pet_egg_5");
    world.RunFor(0.5f);
    EXPECT_EQ(Pets().CurrentPoolIndex(), -1);
    // 0.5 + 0.6 seconds crosses the one-second mark, so the first tick has now run.
    world.RunFor(0.6f);
    EXPECT_EQ(Pets().CurrentPoolIndex(), 1);
}

// Expected values for the default setup of four 24-hour pools. Cost is 100 in pool 1 and 150 in
// the others.
struct PoolAtCase {
    const char* name;
    std::int64_t elapsed; // since the clock started
    int index;
    int cycle;
    const char* remaining;
    const char* nameKey;
    const char* egg;
    int cost;
};

std::ostream& operator<<(std::ostream& out, const PoolAtCase& c) {
    return out << c.name;
}

const PoolAtCase kPoolsAt[] = {
    {"PoolOneAtTheStart", 0, 1, 0, "24:00:00", "InitialEgg", "Pet/Sprites/ui_Pet_egg_3", 100},
    {"PoolOneLastSecond", 24 * kHour - 1, 1, 0, "00:00:01", "InitialEgg", "Pet/Sprites/ui_Pet_egg_3", 100},
    {"PoolTwo", 24 * kHour, 2, 1, "24:00:00", "RedEgg", "Pet/Sprites/ui_Pet_egg_2", 150},
    {"PoolThree", 48 * kHour + 1, 3, 2, "23:59:59", "BlueEgg", "Pet/Sprites/ui_Pet_egg_4", 150},
    {"PoolFour", 96 * kHour - 1, 4, 3, "00:00:01", "YellowEgg", "Pet/Sprites/ui_Pet_egg_1", 150},
    {"PoolTwoAgain", 96 * kHour, 2, 4, "24:00:00", "RedEgg", "Pet/Sprites/ui_Pet_egg_2", 150},
};

class PoolAt : public PetPoolsTest, public ::testing::WithParamInterface<PoolAtCase> {};

// The wall clock stands still while the frames run; the ticker reads it within a second.
TEST_P(PoolAt, TheTickerShowsThePoolOfTheClock) {
    const auto& c = GetParam();
    StartClock();
    Advance(static_cast<double>(c.elapsed));
    // The index changes only on a tick, so a second of frames is needed after the jump of the wall
    // clock.
    world.RunFor(1.0f);
    EXPECT_EQ(Pets().CurrentPoolIndex(), c.index);
    EXPECT_EQ(Pets().GetLotteryPoolRepetitionCycle(), c.cycle);
    EXPECT_EQ(Pets().GetCurPoolTimeRemainingString(), c.remaining);
    EXPECT_EQ(Pets().GetCurPoolName(), c.nameKey);
    EXPECT_EQ(Pets().GetCurPoolEggPath(), c.egg);
    EXPECT_EQ(Pets().GetLotteryCost(), c.cost);
    EXPECT_EQ(Pets().GetLimitedLotteryCost(), 150);
    for (const auto& row : Pets().AllPetCurrentBonusPool())
        EXPECT_EQ(row->BonusPoolId(), c.index);
    // The loop above would pass on an empty list, so the size is checked too: pool 1 has one row
    // in kFourPools, the others two.
    EXPECT_EQ(Pets().AllPetCurrentBonusPool().size(), c.index == 1 ? 1u : 2u);
}

INSTANTIATE_TEST_SUITE_P(PetPools, PoolAt, ::testing::ValuesIn(kPoolsAt),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PetPoolsTest, APoolSwitchIsAnnouncedOnce) {
    NotificationLog log({N::EventId_Pet});
    StartClock();
    // Three more ticks in the same pool add no message. The single one comes from the change from
    // -1 to 1 on the first tick.
    world.RunFor(3.0f);
    EXPECT_EQ(log.Received, (std::vector<std::string>{"7005:RefreshEggPool"}));
    Advance(24.0 * kHour);
    world.RunFor(3.0f);
    EXPECT_EQ(log.Received, (std::vector<std::string>{"7005:RefreshEggPool", "7005:RefreshEggPool"}));
}

TEST_F(PetPoolsTest, TheDebugSkipStartsTheNextPoolAtTheNextTick) {
    const std::int64_t start = StartClock();
    Pets().AheadLotteryPoolStartTime();
    // The skip moves the saved start back by one period, which makes the elapsed time 24 hours and
    // so gives pool 2. The index still reads 1 until the ticker runs.
    EXPECT_EQ(Stored<PetSaveData>(PetManager::PetSaveDataKey).StartLotteryTime, start - 24 * kHour);
    EXPECT_EQ(Pets().CurrentPoolIndex(), 1);
    world.RunFor(1.0f);
    EXPECT_EQ(Pets().CurrentPoolIndex(), 2);
}

TEST_F(PetPoolsTest, TheClockWaitsForTheUnlock) {
    // Below the unlock level the check leaves the start at 0. The 100 hours that follow therefore
    // count for nothing: pool 1 and a full period remain.
    Save().SetLevel(2);
    EXPECT_TRUE(Pets().CheckIsFirstUnlock());
    Advance(100.0 * kHour);
    world.RunFor(1.0f);
    EXPECT_EQ(Pets().CurrentPoolIndex(), 1);
    EXPECT_EQ(Pets().GetCurPoolTimeRemaining(), 24 * kHour);
    EXPECT_EQ(Pets().GetLotteryPoolRepetitionCycle(), 0);
}

TEST_F(PetPoolsTest, ARemotePushRecountsThePools) {
    StartClock();
    Advance(72.0 * kHour);
    // 72 hours are three whole periods. Four pools would give pool 4, but with two pools every
    // period after the first belongs to pool 2. No tick runs between the jump and the new table,
    // so the index goes straight from 1 to 2 with one message.
    LoadTable<VexaPetLotteryInfo>("\t1\t1\t1\t1\n\t2\t2\t4\t1\n");
    InitPets();
    EXPECT_EQ(Pets().LotteryPoolCount(), 2);
    NotificationLog log({N::EventId_Pet});
    world.RunFor(1.0f);
    EXPECT_EQ(Pets().CurrentPoolIndex(), 2);
    EXPECT_EQ(log.Received, (std::vector<std::string>{"7005:RefreshEggPool"}));
}

// The ticker lives as long as its manager: a new run of the app leaves no tick on the old one.
TEST_F(PetPoolsTest, TheTickerEndsWithItsManager) {
    StartClock();
    RestartPets();
    // The index is not saved, so the new manager starts at -1. Its own ticker then finds pool 1
    // from the stored start time.
    EXPECT_EQ(Pets().CurrentPoolIndex(), -1);
    world.RunFor(2.0f);
    EXPECT_EQ(Pets().CurrentPoolIndex(), 1);
    EXPECT_TRUE(Errors().empty());
}

} // namespace
