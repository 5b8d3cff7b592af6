/*
 * Checks the pet manager through its public calls and its stored record: gaining, equipping,
 * renaming and querying pets, the unlock rule, the animation draw and the tutorial. Tests follow
 * one path: change something through Pets(), then read it back from the manager, from the settings
 * string, or from the notification log after a world step. RestartPets() stands for a new run of
 * the app, so what is read after it must have come from the stored record. Tests that log
 * notifications step the world first, because messages wait for a step before a listener gets
 * them.
 */
#include "game/pets/PetManager.h"

#include "framework/core/Constant.h"
#include "tests/game/pets/PetTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

namespace {

using N = Constant::Notification;

// Gives the plain tests here their suite name and is the base of the parameterised fixtures below,
// so those run in the same pet world.
class PetManagerTest : public PetWorldTest {};

TEST_F(PetManagerTest, ANewPlayerHasTheNewRecordAndNothingIsStoredUntilAChange) {
    const auto& data = Pets()._PetSaveData();
    // -1 means that no pet is equipped; 0 is not used for this.
    EXPECT_EQ(data.CurrentEquipPetId, -1);
    EXPECT_TRUE(data.IsFirstUnlock);
    EXPECT_EQ(data.GuideIndex, 0);
    EXPECT_EQ(data.CurrentPetAniState, PetAniState::Play);
    EXPECT_EQ(Pets().PetCount(), 0);
    EXPECT_FALSE(data.PetEggs.has_value());
    // Reading the record must not write it. Only the change made next, whichever flag it sets,
    // creates the key.
    EXPECT_FALSE(settings->HasSetting(PetManager::PetSaveDataKey));

    Pets().MarkNotFirstPetRepetition();
    EXPECT_TRUE(settings->HasSetting(PetManager::PetSaveDataKey));
}

TEST_F(PetManagerTest, PetsAreSavedInTheOrderGainedAndReadBackAfterARestart) {
    // Pet 3 is gained before pet 1 so that insertion order and numeric order differ. A container
    // sorted by id would store [1,3] and fail here.
    EXPECT_EQ(Pets().AddPet(3, "1"), 3);
    EXPECT_EQ(Pets().AddPet(1, "1"), 1);
    Pets().TryChangePetName(1, "Rusty");
    Pets().SetCurrentEquipPetId(1);
    Pets().ConfirmCurGuide(false);
    const std::string stored = settings->GetString(PetManager::PetSaveDataKey);
    // The dictionary is stored as two parallel arrays, so position i of _keys belongs to position
    // i of _values. The text is compared literally, which also fixes the field names and their
    // order for records already saved.
    EXPECT_NE(stored.find(R"("Pets":{"_keys":[3,1],"_values":[{"ID":3,"Name":"Pip","Level":1,"Exp":0,"Energy":4,)"),
              std::string::npos)
        << stored;

    // Everything checked from here on has been parsed from the stored string, including the
    // rename, the equipped pet and the tutorial step.
    RestartPets();
    EXPECT_EQ(Pets().PetCount(), 2);
    EXPECT_EQ(Pets()._PetSaveData().Pets.Keys(), (std::vector<int>{3, 1}));
    EXPECT_EQ(Pets().CurrentEquipPetId(), 1);
    EXPECT_EQ(Pets().GetPetName(1), "Rusty");
    EXPECT_EQ(Pets().GetPetCurEnergy(3), 4);
    EXPECT_EQ(Pets().CurrentGuideIndex(), 1);
}

// A stored pet lacking a field reads with what a newly gained pet has, not the plain record defaults (exp 1, no
// energy, no name, not new).
struct MissingFieldCase {
    // Also becomes the test's name, and GoogleTest accepts only letters, digits and underscores
    // there, without duplicates.
    const char* name;
    const char* storedPet;
    std::function<void(const PetData&)> check;
};

class StoredPetWithAMissingField : public PetManagerTest, public ::testing::WithParamInterface<MissingFieldCase> {};

TEST_P(StoredPetWithAMissingField, ReadsTheValueOfANewPet) {
    // The case's pet is wrapped into a whole record under key 3. The key is present even when the
    // pet's own ID is missing, and that case still has to read as 3.
    settings->SetString(PetManager::PetSaveDataKey,
                        std::string(R"({"CurrentEquipPetId":3,"Pets":{"_keys":[3],"_values":[)") +
                            GetParam().storedPet + "]}}");
    // The record is written straight to the settings, so the manager has to be restarted before it
    // sees it.
    RestartPets();
    PetData pet;
    ASSERT_TRUE(Pets().TryGetPlayerPetData(3, pet));
    GetParam().check(pet);
    // A missing field is an ordinary older or partial record, not an error, so nothing may be
    // logged.
    EXPECT_TRUE(Errors().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Fields, StoredPetWithAMissingField,
    ::testing::Values(MissingFieldCase{"Exp",
                                       R"({"ID":3,"Name":"Pip","Level":2,"Energy":1,"IsNew":false,"PetState":0})",
                                       [](const PetData& pet) {
                                           // The plain record default would be 1 here. Level and
                                           // Energy are checked too, to show that filling one gap
                                           // leaves the stored fields alone: Energy stays 1 and is
                                           // not refilled to 4.
                                           EXPECT_EQ(pet.Exp, 0);
                                           EXPECT_EQ(pet.Level, 2);
                                           EXPECT_EQ(pet.Energy, 1);
                                       }},
                      MissingFieldCase{"Energy", R"({"ID":3,"Name":"Pip","Level":1,"Exp":5,"IsNew":false})",
                                       [](const PetData& pet) {
                                           // 4 is the full energy of pet 3 at level 1, the same
                                           // number GetPetMaxEnergy(3) gives.
                                           EXPECT_EQ(pet.Energy, 4);
                                           EXPECT_EQ(pet.Exp, 5);
                                       }},
                      MissingFieldCase{"Name", R"({"ID":3,"Level":1,"Exp":0,"Energy":2})",
                                       [](const PetData& pet) { EXPECT_EQ(pet.Name, "Pip"); }},
                      MissingFieldCase{"IsNew", R"({"ID":3,"Name":"Pip","Level":1,"Exp":0,"Energy":2})",
                                       [](const PetData& pet) { EXPECT_TRUE(pet.IsNew); }},
                      MissingFieldCase{"ID", R"({"Name":"Pip","Level":1,"Exp":0,"Energy":2})",
                                       [](const PetData& pet) { EXPECT_EQ(pet.ID, 3); }},
                      MissingFieldCase{"Everything", R"({})",
                                       [](const PetData& pet) {
                                           // With no field stored at all, the result must equal a
                                           // new pet built from row 3, so the comparison covers
                                           // every field PetData's equality looks at.
                                           EXPECT_EQ(pet,
                                                     PetData::NewPet(3, PetManager::Instance()->GetPetParamInfo(3)));
                                       }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PetManagerTest, AnUnreadableRecordStartsNewAndIsKeptAside) {
    // A string where a number belongs makes the whole record unreadable, not just this field.
    settings->SetString(PetManager::PetSaveDataKey, R"({"PetCoin":"lots"})");
    RestartPets();
    EXPECT_EQ(Pets().PetCoin(), 0);
    EXPECT_EQ(Pets().CurrentEquipPetId(), -1);
    // The original text is kept unchanged under the key with ".corrupt" added, so starting new
    // does not destroy the player's data.
    EXPECT_EQ(settings->GetString(std::string(PetManager::PetSaveDataKey) + ".corrupt"), R"({"PetCoin":"lots"})");
    EXPECT_FALSE(Errors().empty());
}

// Pets are unlocked when level + offset reaches activeLevel. With activeLevel 10, level 10 and
// offset -1 give 9 and stay locked, while level 12 and offset -1 give 11 and unlock. An
// activeLevel of -1 switches pets off, although 100 is greater than -1.
struct UnlockCase {
    const char* name;
    int activeLevel;
    int level;
    int offset;
    bool unlocked;
};

class Unlock : public PetManagerTest, public ::testing::WithParamInterface<UnlockCase> {};

TEST_P(Unlock, ComparesTheLevelAndOffsetWithActiveLevel) {
    // Set before InitPets() so that the manager is initialised with this case's level.
    config.activeLevel = GetParam().activeLevel;
    InitPets();
    Save().SetLevel(GetParam().level);
    EXPECT_EQ(Pets().CheckIsUnlock(GetParam().offset), GetParam().unlocked);
}

INSTANTIATE_TEST_SUITE_P(Levels, Unlock,
                         ::testing::Values(UnlockCase{"AtTheLevel", 10, 10, 0, true},
                                           UnlockCase{"AtTheLevelLessOne", 10, 10, -1, false},
                                           UnlockCase{"Above", 10, 12, -1, true}, UnlockCase{"Below", 10, 9, 0, false},
                                           UnlockCase{"SwitchedOff", -1, 100, 0, false},
                                           UnlockCase{"SwitchedOffWithOffset", -1, 100, 5, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PetManagerTest, WithoutAConfigurationPetsStayLocked) {
    // Init() has to cope with an absent configuration: it logs an error, and even level 50 unlocks
    // nothing.
    RemoteConfigManager::Instance()->pet.reset();
    Pets().Init();
    Save().SetLevel(50);
    EXPECT_FALSE(Pets().CheckIsUnlock(0));
    EXPECT_FALSE(Errors().empty());
}

TEST_F(PetManagerTest, TheFirstUnlockCheckStartsThePoolClockOnceAndOnlyWhileUnlocked) {
    // Level 2 is one below the unlock level. The check still answers true, but the start time
    // stays 0, which means not started.
    Save().SetLevel(2);
    EXPECT_TRUE(Pets().CheckIsFirstUnlock());
    EXPECT_EQ(Pets()._PetSaveData().StartLotteryTime, 0);

    Save().SetLevel(3);
    const int64_t start = NowSeconds();
    EXPECT_TRUE(Pets().CheckIsFirstUnlock());
    // Moves the clock between two checks, so a second start would be stored 90 seconds later and
    // show up in the next comparison.
    Advance(90);
    EXPECT_TRUE(Pets().CheckIsFirstUnlock());
    EXPECT_EQ(Pets()._PetSaveData().StartLotteryTime, start);
    RestartPets();
    EXPECT_EQ(Pets()._PetSaveData().StartLotteryTime, start);

    Pets().MarkNotFirstUnlock();
    EXPECT_FALSE(Pets().CheckIsFirstUnlock());
}

TEST_F(PetManagerTest, TheFirstPetIsEquippedAndSeenLaterOnesWaitAsNew) {
    NotificationLog log({N::EventId_Pet});
    // The first pet gained is equipped at once and thereby counts as seen; the second stays new
    // until MarkNotNewPet().
    EXPECT_EQ(Pets().AddPet(2, "1"), 2);
    EXPECT_EQ(Pets().AddPet(4, "2"), 4);
    EXPECT_EQ(Pets().CurrentEquipPetId(), 2);
    EXPECT_FALSE(Pets().CheckIsNewPet(2));
    EXPECT_TRUE(Pets().CheckIsNewPet(4));
    EXPECT_TRUE(Pets().CheckIsNewPet(3)) << "a pet not owned counts as new";
    EXPECT_TRUE(Pets().CheckHaveNewPetTag());
    PetData pet;
    ASSERT_TRUE(Pets().TryGetPlayerPetData(4, pet));
    EXPECT_EQ(pet, (PetData{4, "Juniper", 1, 0, 6, true, PetState::Normal, 0}));

    Pets().MarkNotNewPet(4);
    EXPECT_FALSE(Pets().CheckHaveNewPetTag());
    world.Step();
    // The parentheses matter: this is a vector of four equal strings, covering the two gains, the
    // equipping and the mark. Braces would make a list of other elements.
    EXPECT_EQ(log.Received, (std::vector<std::string>(4, "7005:RefreshPetRedPoint")));
    EXPECT_EQ(Tracked("activity_success").size(), 2u);
}

TEST_F(PetManagerTest, APetWithoutARowIsNotAddedAndAnOwnedOneIsNotAddedTwice) {
    // No row exists for id 9, so the answer is -1 and the collection stays empty.
    EXPECT_EQ(Pets().AddPet(9, "1"), -1);
    EXPECT_EQ(Pets().PetCount(), 0);
    EXPECT_EQ(Pets().AddPet(1, "1"), 1);
    // Adding an owned pet still answers its id, so the return value alone does not tell a caller
    // that a pet was gained; the count does.
    EXPECT_EQ(Pets().AddPet(1, "1"), 1);
    EXPECT_EQ(Pets().PetCount(), 1);
}

TEST_F(PetManagerTest, QueriesOfAPetNotOwnedAnswerEmpty) {
    PetData pet;
    EXPECT_FALSE(Pets().TryGetPlayerPetData(3, pet));
    EXPECT_EQ(Pets().GetPetName(3), "");
    EXPECT_EQ(Pets().GetPetState(3), PetState::Normal);
    // -1 separates "no such pet" from a recovery time of 0.
    EXPECT_EQ(Pets().GetPetEnergyRecoverTime(3), -1);
    EXPECT_EQ(Pets().GetCurrentPetState(), PetState::Normal);
}

TEST_F(PetManagerTest, RowQueriesReadThePetsRow) {
    EXPECT_EQ(Pets().GetPetQuality(4), 4);
    EXPECT_EQ(Pets().GetPetMaxEnergy(3), 4);
    EXPECT_EQ(Pets().GetPetMaxLevel(3), 6);
    EXPECT_EQ(Pets().GetProductionTime(3), 45);
    EXPECT_EQ(Pets().GetViceProductIdOfTargetPet(2), 2012);
    EXPECT_EQ(Pets().GetTargetPetHeadPosition(3), (engine::Vector2{5.0f, 110.0f}));
    EXPECT_EQ(Pets().LotteryPoolCount(), 2);
    // Id 5 has no row, so the quality falls back to 0 and an error is logged instead of a crash.
    EXPECT_EQ(Pets().GetPetQuality(5), 0);
    EXPECT_FALSE(Errors().empty()) << "a pet without a row is logged";
}

TEST_F(PetManagerTest, EquippingAnotherPetMarksItSeenDrawsAnAnimationAndTellsTheScreens) {
    Pets().AddPet(1, "1");
    Pets().AddPet(3, "1");
    // Delivers the messages from the two gains before the log starts, leaving only those of the
    // equip call in it.
    world.Step();
    NotificationLog log({N::EventId_Pet});
    const PetAniState before = Pets().CurrentPetAniState();
    Pets().SetCurrentEquipPetId(3);
    EXPECT_EQ(Pets().CurrentEquipPetId(), 3);
    EXPECT_FALSE(Pets().CheckIsNewPet(3));
    EXPECT_NE(Pets().CurrentPetAniState(), before);
    world.Step();
    // The order is part of the expectation: the red point comes first, then the product icon, the
    // pet and its state.
    EXPECT_EQ(log.Received, (std::vector<std::string>{"7005:RefreshPetRedPoint", "7005:RefreshPetProductNormalIcon",
                                                      "7005:RefreshPet", "7005:RefreshPetState"}));

    log.Received.clear();
    Pets().SetCurrentEquipPetId(3);
    Pets().SetCurrentEquipPetId(4);
    world.Step();
    EXPECT_TRUE(log.Received.empty()) << "the pet equipped already, or one not owned, changes nothing";
    EXPECT_EQ(Pets().CurrentEquipPetId(), 3);
}

TEST_F(PetManagerTest, SettingTheStateOfAPetNotOwnedIsLoggedAndChangesNothing) {
    Pets().AddPet(1, "1");
    const std::string stored = settings->GetString(PetManager::PetSaveDataKey);
    NotificationLog log({N::EventId_Pet});
    // The log already listens here, so this step fills it with the messages from AddPet(); they
    // are cleared before the call under test.
    world.Step();
    log.Received.clear();
    Pets().SetPetState(2, PetState::Rest);
    world.Step();
    EXPECT_EQ(settings->GetString(PetManager::PetSaveDataKey), stored);
    EXPECT_TRUE(log.Received.empty());
    EXPECT_EQ(Pets().PetCount(), 1);
}

TEST_F(PetManagerTest, TheNewProductionAnimationIsAlwaysAnotherOfTheThree) {
    Pets().AddPet(1, "1");
    std::set<PetAniState> drawn;
    for (int i = 0; i < 40; ++i) {
        // Each round starts from Eat, so Eat must never be drawn and the other two must both turn
        // up. If they are equally likely, 40 draws miss one of them with a chance of 1 in 2^39.
        Pets()._PetSaveData().CurrentPetAniState = PetAniState::Eat;
        Pets().SetRandomProductState();
        drawn.insert(Pets().CurrentPetAniState());
    }
    EXPECT_EQ(drawn, (std::set<PetAniState>{PetAniState::Play, PetAniState::Drink}));

    // Asleep is not one of the three production animations, so leaving it must give another state
    // as well.
    Pets()._PetSaveData().CurrentPetAniState = PetAniState::Asleep;
    Pets().SetRandomProductState();
    EXPECT_NE(Pets().CurrentPetAniState(), PetAniState::Asleep);
}

TEST_F(PetManagerTest, TheFirstPetWithEnergyIsPickedInTheOrderGained) {
    Pets().AddPet(2, "1");
    Pets().AddPet(3, "1");
    Pets().AddPet(1, "1");
    // FindPet() gives access to the live pet, so the energy is changed in the manager's own data
    // without a setter.
    Pets().FindPet(2)->Energy = 0;
    // Pet 2 was gained first but is empty, so pet 3 is next, ahead of pet 1. Despite the method's
    // name the choice is fixed, not drawn.
    EXPECT_EQ(Pets().GetRandomHaveEnergyPetId(), 3);
    Pets().FindPet(3)->Energy = 0;
    Pets().FindPet(1)->Energy = 0;
    EXPECT_EQ(Pets().GetRandomHaveEnergyPetId(), 2) << "none has energy: the equipped pet";
}

// petId is the pet the rename is aimed at; the test reads the name of pet 1 afterwards in each
// case, including the one aimed at pet 2, which is not owned.
struct RenameCase {
    const char* name;
    int petId;
    const char* newName;
    bool renamed;
};

class Rename : public PetManagerTest, public ::testing::WithParamInterface<RenameCase> {};

TEST_P(Rename, KeepsTheOldNameUnlessTheNewOneIsValid) {
    Pets().AddPet(1, "1");
    EXPECT_EQ(Pets().TryChangePetName(GetParam().petId, GetParam().newName), GetParam().renamed);
    // The name is read after a restart, so an accepted name must have been saved and a refused one
    // must not have reached the record. "Biscuit" is the name pet 1 starts with.
    RestartPets();
    EXPECT_EQ(Pets().GetPetName(1), GetParam().renamed ? GetParam().newName : "Biscuit");
}

INSTANTIATE_TEST_SUITE_P(Names, Rename,
                         ::testing::Values(RenameCase{"Valid", 1, "Rusty", true}, RenameCase{"Empty", 1, "", false},
                                           RenameCase{"WhiteSpace", 1, "   ", false},
                                           RenameCase{"NotOwned", 2, "Rusty", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PetManagerTest, TheTutorialStepsForwardOneAtATimeAndEndsAfterFive) {
    for (int step = 0; step < 5; ++step) {
        EXPECT_EQ(Pets().CurrentGuideIndex(), step);
        // The lottery part is over once index 4 is reached, one step before the whole tutorial
        // ends at index 5.
        EXPECT_EQ(Pets().CheckHaveFinishLotteryGuide(), step > 3);
        EXPECT_FALSE(Pets().CheckHaveFinishGuide());
        EXPECT_TRUE(Pets().HandleGuide());
        Pets().ConfirmCurGuide(false);
    }
    EXPECT_TRUE(Pets().CheckHaveFinishGuide());
    EXPECT_FALSE(Pets().HandleGuide());
    // The finished index is stored, so the tutorial does not begin again on the next run.
    RestartPets();
    EXPECT_EQ(Pets().CurrentGuideIndex(), 5);
}

} // namespace
