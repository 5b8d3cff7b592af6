#include "game/pets/PetLevels.h"

#include "game/pets/PetManager.h"
#include "tests/game/pets/PetTestSupport.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

class PetLevelsTest : public PetWorldTest {};

struct NeedCase {
    int level;
    int maxLevel;
    int need;
};

TEST(PetLevels, TheExpToLeaveALevelIsItsEntry) {
    const std::vector<int> list{0, 10, 20};
    const NeedCase cases[] = {
        {1, 3, 10},
        {2, 3, 20},
        // At the top level, and for a level the list does not reach, there is nothing to rise to.
        {3, 3, -1},
        {4, 3, -1},
        {2, 6, 20},
        {3, 6, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PetLevels::NeedExp(list, c.level, c.maxLevel), c.need) << c.level << " of " << c.maxLevel;
}

// A pet of quality 1 (pet 1: top level 5, exp per level 10, 20, 30, 40) given exp once.
struct GainCase {
    const char* name;
    int level;
    int exp;
    int gain;
    int newLevel;
    int newExp;
    int nextNeed;
};

std::ostream& operator<<(std::ostream& out, const GainCase& c) {
    return out << c.name;
}

const GainCase kGains[] = {
    {"BelowTheNeed", 3, 0, 29, 3, 29, 30},
    {"RisesAndKeepsTheRest", 1, 5, 10, 2, 5, 20},
    {"ExactlyToTheNextLevel", 2, 10, 10, 3, 0, 30},
    // However much exp comes at once, one gain rises one level.
    {"OneLevelPerGain", 1, 0, 100, 2, 90, 20},
    {"LastStepToTheTop", 4, 35, 5, 5, 0, -1},
    {"TopLevelKeepsGrowing", 5, 7, 50, 5, 57, -1},
};

class PetExpGain : public PetWorldTest, public ::testing::WithParamInterface<GainCase> {};

TEST_P(PetExpGain, RisesAtMostOneLevel) {
    const auto& c = GetParam();
    Pets().AddPet(1, "1");
    PetData* pet = Pets().FindPet(1);
    pet->Level = c.level;
    pet->Exp = c.exp;
    bridge->Calls.clear();

    EXPECT_TRUE(Pets().TryChangePetExp(1, c.gain));
    EXPECT_EQ(Pets().TempLevel, c.level);
    EXPECT_EQ(Pets().TempExp, c.exp);
    EXPECT_EQ(Pets().GetNextLevelExp(1), c.nextNeed);
    const auto stored = Stored<PetSaveData>(PetManager::PetSaveDataKey).Pets.At(1);
    EXPECT_EQ(stored.Level, c.newLevel);
    EXPECT_EQ(stored.Exp, c.newExp);
    const auto upgrades = Tracked("activity_success");
    if (c.newLevel == c.level) {
        EXPECT_TRUE(upgrades.empty());
    } else {
        ASSERT_EQ(upgrades.size(), 1u);
        EXPECT_NE(upgrades[0].find("petUpgrade"), std::string::npos) << upgrades[0];
        EXPECT_NE(upgrades[0].find(R"("activity_mode2":)" + std::to_string(c.newLevel)), std::string::npos)
            << upgrades[0];
    }
}

INSTANTIATE_TEST_SUITE_P(PetLevels, PetExpGain, ::testing::ValuesIn(kGains),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PetLevelsTest, ExpForAPetNotOwnedChangesNothing) {
    EXPECT_FALSE(Pets().TryChangePetExp(3, 10));
    EXPECT_EQ(Pets().GetNextLevelExp(3), -1);
    EXPECT_FALSE(settings->HasSetting(PetManager::PetSaveDataKey));
}

// An exp list too short for its pets holds the pet at its level, with a logged error, instead of reading past it.
TEST_F(PetLevelsTest, AShortExpListHoldsThePetAtItsLevel) {
    LoadTable<VexaPetUpgradeInfo>("\t1\t0|10\n\t2\t0|10\n\t3\t0|10\n\t4\t0|10\n");
    InitPets();
    Pets().AddPet(1, "1");
    Pets().FindPet(1)->Level = 2;
    EXPECT_EQ(Pets().GetNextLevelExp(1), -1);
    EXPECT_TRUE(Pets().TryChangePetExp(1, 500));
    EXPECT_EQ(Pets().GetPetLevel(1), 2);
    EXPECT_EQ(Pets().GetPetExp(1), 500);
    EXPECT_FALSE(Errors().empty());
}

TEST_F(PetLevelsTest, CustomLevelExpFollowsTheQualityOfThePet) {
    Pets().AddPet(4, "1");
    EXPECT_EQ(Pets().GetCustomLevelExp(4, 1), 10);
    EXPECT_EQ(Pets().GetCustomLevelExp(4, 9), 90);
    EXPECT_EQ(Pets().GetCustomLevelExp(4, 10), -1);
}

} // namespace
