/*
 * Opens the pet home screen in a test world and checks which popups an opening forces, how the
 * progress flights, countdowns, red dots and buttons behave, and what closing ends. A shared
 * fixture loads the tables and configures the singleton managers, then a test makes features due
 * by changing those managers or HomeOffers and opens the screen. The order matters: a feature's
 * config goes in before its manager's Init, and the due state before the opening that should see
 * it. Changes made while the screen is open reach it as notifications, and results are read from
 * the log of opened forms, the notification logs and the screen's own fields.
 */
#include "game/home/PetHomeForm.h"

#include "engine/anim/AnimComponentTypes.h"
#include "engine/appfw/AtomicFile.h"
#include "engine/base/Clock.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "framework/core/VexaGameEntryBase.h"
#include "framework/core/VexaNotification.h"
#include "framework/ui/UIExtension.h"
#include "framework/ui/UIFormId.h"
#include "game/content/PlayerInfoManager.h"
#include "game/garden/DiggingManager.h"
#include "game/garden/GardenManager.h"
#include "game/home/HomeOffers.h"
#include "game/pets/PetManager.h"
#include "game/shop/AdManager.h"
#include "game/state/CommonManager.h"
#include "game/state/RemoteConfigManager.h"
#include "game/state/RewardFlyData.h"
#include "game/state/SaveManager.h"
#include "game/tables/VexaGameTables.h"
#include "game/tasks/PassManager.h"
#include "game/tasks/RacingDuelManager.h"
#include "tests/game/home/HomePopupTestSupport.h"
#include "tests/game/home/HomeScreenTestSupport.h"
#include "tests/game/pets/PetTestRows.h"
#include "tests/game/shell/GameShellTestSupport.h"
#include "tests/game/shell/ShippedFormsSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::Ref;

using namespace home_screen_test;

// The popups an opening may force, and the pet tutorial's screens.
const std::vector<int> ForcedForms = {156, 139, 142, 159, 125, 162, 126, 152, 112, 114};

// The pet home from its generated template and the shipped form table, at level 11 with pets unlocked from level 3
// (the first unlock and the tutorial done unless a test asks for them), digging configured (five small levels, on
// from level 10) and a round running; every other feature is off until a test turns it on.
class PetHomeFormTest : public LobbyTest<PetHomeForm> {
protected:
    // The base class only gets the form id; the tables, player level and feature configs the
    // screen needs are put in place here, before a test can open it. The table checks are EXPECT
    // because gtest's ASSERT macros return from the function and cannot be used in a constructor.
    PetHomeFormTest() : LobbyTest(UIFormId::PetHomeForm) {
        PetHomeForm::RegisterComponentType();
        PeripheralBtn::RegisterComponentType();
        engine::RegisterAnimComponentTypes();
        // Clicks need a current event system, and a second one is not made when one is already
        // there.
        if (!engine::EventSystem::current())
            engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        LoadShippedFormsAndDictionary(StandInRows(
            {104, 112, 113, 114, 125, 126, 128, 130, 131, 138, 139, 140, 142, 149, 150, 151, 152, 154, 156, 159, 162}));
        auto& tables = *VexaGameEntryBase::DataTable();
        EXPECT_TRUE(tables.CreateDataTable<VexaDiggingInfo>()->ParseData(DiggingRows));
        EXPECT_TRUE(tables.CreateDataTable<VexaPetParamInfo>()->ParseData(std::string_view(TestPetParamRows)));
        EXPECT_TRUE(tables.CreateDataTable<VexaPetUpgradeInfo>()->ParseData(std::string_view(TestPetUpgradeRows)));
        EXPECT_TRUE(tables.CreateDataTable<VexaPetLotteryInfo>()->ParseData(std::string_view(TestPetLotteryRows)));
        EXPECT_TRUE(tables.CreateDataTable<VexaPetHeadPosInfo>()->ParseData(std::string_view(TestPetHeadPosRows)));
        // The form table is not taken as ready right after the load call: frames run until the
        // screen's own row can be found, for at most 2 seconds.
        EXPECT_TRUE(world.RunUntil([] { return UIExtension::GetUIFormInfo(UIFormId::PetHomeForm) != nullptr; }, 2.0f));
        // Level 11 is past both the pets' level 3 and the digging's level 10, so both features are
        // unlocked unless a test changes the level.
        SaveManager::Instance()->SetLevel(11);
        PetConfigData pets;
        pets.activeLevel = 3;
        pets.initPetCoin = 100;
        pets.bonusPoolRefreshHour = 24;
        pets.initBonusPoolCost = 100;
        pets.alternateBonusPoolCost = 150;
        RemoteConfigManager::Instance()->pet = pets;
        Pets().Init();
        // The first value is the level digging starts at and the last is the shovels earned per
        // won level, which the shovel test relies on: two levels give 8.
        RemoteConfigManager::Instance()->digging = DiggingConfigData{10, 3, 2, 4};
        Dig().Init();
        Dig().TryRefreshRound();
        // One frame lets the setup's work run, then the logs are emptied so that a test sees just
        // what its own steps open.
        world.Step();
        world.Logs().Clear();
    }
    ~PetHomeFormTest() override { ResetStartedGame(); }

    static PetManager& Pets() { return *PetManager::Instance(); }
    static DiggingManager& Dig() { return *DiggingManager::Instance(); }
    static HomeOffers& Offers() { return *HomeOffers::Instance(); }

    // The first unlock handed out and the tutorial finished: no pet step at the opening.
    static void PetStepsDone() {
        // The check makes this harmless to call again: pet 1 is added only while the first unlock
        // is still pending. The pet stays marked as new, so a test about the book's red dot has to
        // clear that mark itself.
        if (Pets().CheckIsFirstUnlock()) {
            Pets().AddPet(1, "test");
            Pets().MarkNotFirstUnlock();
        }
        SetGuideStep(5);
    }
    // The step is written straight into the save data and then saved, past the tutorial's own
    // flow. Tests that need pets unlocked but the tutorial unfinished call PetStepsDone first and
    // this second, since PetStepsDone sets the step to 5.
    static void SetGuideStep(int step) {
        Pets()._PetSaveData().GuideIndex = step;
        Pets().SavePetData();
    }

    Ref<PetHomeForm> Open(PetHomeData data = {}) { return OpenLobby(data); }
    // Keeps only the opened forms listed in ForcedForms, so other forms opened along the way do
    // not disturb the comparison. A new forced popup must be added to that list or these tests
    // will not notice it.
    std::vector<int> OpenedForced() { return OpenedAmong(world, ForcedForms); }
};

// ---- Forced popups ----

struct ForcedCase {
    const char* Name;
    // A true flag makes that candidate due. DiggingUnlock works the other way round in the test
    // body: the fixture's level already makes it due, so false has to mark it as already shown.
    bool RemoveAds, FirstUnlock, Treasure, DiggingLevel, DiggingUnlock, Gift, Pass;
    // The popups opened, in order.
    std::vector<int> Forced;
};

class PetHomeForcedPopupTable : public PetHomeFormTest, public ::testing::WithParamInterface<ForcedCase> {};

// The candidates are made due before the opening, and the forms are read straight after it without
// running further frames. The expected list is compared in order, so an extra popup or a swapped
// pair fails as well.
TEST_P(PetHomeForcedPopupTable, TheFirstDueCandidateOpensAndTheFlagStopsTheRest) {
    const ForcedCase& c = GetParam();
    // Both branches leave the guide at step 5, which keeps the play guide out of the table. They
    // differ only in whether the first pet has already been handed out.
    if (!c.FirstUnlock)
        PetStepsDone();
    else
        SetGuideStep(5);
    if (c.RemoveAds)
        RemoveAdsDue();
    if (c.Treasure)
        TreasureDue();
    if (c.DiggingLevel)
        DiggingLevelDue();
    if (!c.DiggingUnlock)
        Dig().MarkHaveForcePopOfUnlock();
    if (c.Gift)
        GiftDue();
    if (c.Pass) {
        RemoteConfigManager::Instance()->pass = PassConfigData{5, 72, 24, 5};
        PassManager::Instance()->Init();
    }
    // The calls that make features due may open or log things themselves; clearing here leaves
    // only what the opening does.
    world.Logs().Clear();

    const Ref<PetHomeForm> home = Open();

    ASSERT_TRUE(home);
    EXPECT_EQ(OpenedForced(), c.Forced);
    EXPECT_EQ(home->haveForcePopup, !c.Forced.empty());
}

// From the treasure row on, each row switches off the previous winner, so the next candidate in
// line must win: 125, 162, 162, 126, 152. The first unlock is the exception to the one-popup rule,
// as it opens 139 even after remove-ads has opened 156. Both digging reasons lead to form 162, and
// a single 162 in the list shows that they do not both open it.
INSTANTIATE_TEST_SUITE_P(
    PetHome, PetHomeForcedPopupTable,
    ::testing::Values(ForcedCase{"NoneDue", false, false, false, false, false, false, false, {}},
                      ForcedCase{
                          "RemoveAdsAndFirstUnlockBothOpen", true, true, true, true, true, true, true, {156, 139}},
                      ForcedCase{"FirstUnlockBlocksTheLaterOnes", false, true, true, true, true, true, true, {139}},
                      ForcedCase{"RemoveAdsBlocksTheLaterOnes", true, false, true, true, true, true, true, {156}},
                      ForcedCase{"TreasureBeforeDigging", false, false, true, true, true, true, true, {125}},
                      ForcedCase{"DiggingLevelBeforeUnlock", false, false, false, true, true, true, true, {162}},
                      ForcedCase{"DiggingUnlockBeforeGift", false, false, false, false, true, true, true, {162}},
                      ForcedCase{"GiftBeforePass", false, false, false, false, false, true, true, {126}},
                      ForcedCase{"PassLast", false, false, false, false, false, false, true, {152}}),
    [](const auto& info) { return std::string(info.param.Name); });

// Guide step 0 with the first unlock pending is a player meeting pets for the first time. The
// opening itself draws pet 1 and pays initPetCoin, so the balance read beforehand must grow by
// exactly 100. The play guide has to stay away until the tutorial asks for it.
TEST_F(PetHomeFormTest, TheFirstUnlockDrawsThePetPaysTheCoinsAndOpensTheTutorialWithoutThePlayGuide) {
    SetGuideStep(0);
    ASSERT_TRUE(Pets().CheckIsFirstUnlock());
    const int coins = Pets().PetCoin();
    NotificationLog coinsLog({PetHomeForm::PetCoinNotification});

    const Ref<PetHomeForm> home = Open();

    EXPECT_EQ(Pets().PetCount(), 1);
    EXPECT_EQ(Pets().CurrentEquipPetId(), 1);
    EXPECT_EQ(Pets().PetCoin(), coins + 100);
    EXPECT_FALSE(Pets().CheckIsFirstUnlock());
    EXPECT_FALSE(Shown(home, PetHomeForm::TapMaskPath)) << "no play-guide wait";
    // This outlasts the play guide's one-second wait, so a guide started by mistake at the opening
    // would show up as form 142 in the list.
    world.RunFor(1.2f);
    EXPECT_EQ(OpenedForced(), std::vector<int>{139});
    EXPECT_EQ(coinsLog.Received,
              std::vector<std::string>{std::to_string(PetHomeForm::PetCoinNotification) + " RefreshPetCoinAni"});

    // The tutorial's close asks for the play guide.
    world.Logs().Clear();
    // The request shows the tap mask at once and opens 142 about a second later. It gets through
    // although the tutorial popup was already forced in this same opening.
    Send(PetHomeForm::HomeNotification, "CheckShowPetMainGuide");
    EXPECT_TRUE(Shown(home, PetHomeForm::TapMaskPath));
    world.RunFor(1.1f);
    EXPECT_FALSE(Shown(home, PetHomeForm::TapMaskPath));
    EXPECT_EQ(OpenedForced(), std::vector<int>{142});
}

// At guide step 1 the opening stops behind the mask and resumes after one second. The treasure is
// due too, and so is the digging unlock, which is not marked as shown here; both lose because the
// guide claims the slot before they are considered. The treasure's countdown still starts, which
// gives the one running loop.
TEST_F(PetHomeFormTest, ThePlayGuideHoldsTheOpeningForASecondBehindTheTapMask) {
    PetStepsDone();
    SetGuideStep(1);
    TreasureDue();

    const Ref<PetHomeForm> home = Open();
    EXPECT_TRUE(Shown(home, PetHomeForm::TapMaskPath));
    EXPECT_EQ(OpenedForced(), std::vector<int>{}) << "the rest of the opening waits";
    EXPECT_EQ(home->RunningLoops(), 0) << "the treasure's countdown has not started";

    world.RunFor(1.0f);
    EXPECT_FALSE(Shown(home, PetHomeForm::TapMaskPath));
    EXPECT_EQ(home->RunningLoops(), 1);
    EXPECT_EQ(OpenedForced(), std::vector<int>{142}) << "the guide claims the slot";
    EXPECT_TRUE(home->haveForcePopup);
}

// 99 coins is one short of the configured initBonusPoolCost of 100, so neither the mask nor the
// guide appears. The digging unlock is marked as shown because it would otherwise take the free
// slot and fill the list.
TEST_F(PetHomeFormTest, ThePlayGuideAtStepThreeWaitsForEnoughPetCoins) {
    PetStepsDone();
    SetGuideStep(3);
    Pets().SetPetCoin(99);
    Dig().MarkHaveForcePopOfUnlock();
    const Ref<PetHomeForm> home = Open();
    EXPECT_FALSE(Shown(home, PetHomeForm::TapMaskPath));
    world.RunFor(1.2f);
    EXPECT_EQ(OpenedForced(), std::vector<int>{});
}

// Losing the slot must not use up the gift's first forcing. The treasure wins the first opening
// with 125, does not force again at the second, and only then does 126 open and clear
// FirstForceDue.
TEST_F(PetHomeFormTest, TheGardenGiftsFirstForcingStaysDueWhileAnotherPopupWins) {
    PetStepsDone();
    Dig().MarkHaveForcePopOfUnlock();
    TreasureDue();
    GiftDue();
    Open();
    EXPECT_EQ(OpenedForced(), std::vector<int>{125});

    CloseHome();
    world.Logs().Clear();
    Open();
    EXPECT_EQ(OpenedForced(), std::vector<int>{126}) << "its first forcing comes at the next opening";
    EXPECT_FALSE(Offers().Gift.FirstForceDue);
}

TEST_F(PetHomeFormTest, TheGardenGiftsSecondForcingNeedsItsDisplayPeriod) {
    PetStepsDone();
    Dig().MarkHaveForcePopOfUnlock();
    // Fields left out of the braces take their defaults. With FirstForceDue false, only the second
    // forcing can still apply, and InDisplayPeriod is the one condition missing until the next
    // opening.
    Offers().Gift = {.Unlocked = true, .InDisplayPeriod = false, .FirstOpen = false, .FirstForceDue = false};
    Open();
    EXPECT_EQ(OpenedForced(), std::vector<int>{}) << "outside its display period";

    CloseHome();
    world.Logs().Clear();
    Offers().Gift.InDisplayPeriod = true;
    Offers().Gift.DurationSeconds = 600;
    const Ref<PetHomeForm> home = Open();
    EXPECT_EQ(OpenedForced(), std::vector<int>{126});
    EXPECT_TRUE(home->paused) << "the gift's second forcing waits for its close";
    Send(PetHomeForm::PauseNotification, "SetPause", false);
    EXPECT_FALSE(home->paused);
}

TEST_F(PetHomeFormTest, APopupWhoseScreenIsMissingIsNotForced) {
    PetStepsDone();
    Dig().MarkHaveForcePopOfUnlock();
    TreasureDue();
    VexaGameEntryBase::DataTable()->DestroyDataTable<VexaUIFormInfo>();
    LoadShippedFormsAndDictionary("");
    const Ref<PetHomeForm> home = Open();
    EXPECT_FALSE(home->haveForcePopup);
    EXPECT_TRUE(Offers().TreasureCanForce()) << "it stays due";
}

// The two flags are set by separate messages and must both be reset by the opening. A pause left
// over from a screen closed early would otherwise hold the next opening's waiting steps.
TEST_F(PetHomeFormTest, ThePauseFlagsAreClearedAtEachOpening) {
    PetStepsDone();
    Ref<PetHomeForm> home = Open();
    Send(PetHomeForm::PauseNotification, "SetPause", true);
    Send(PetHomeForm::PauseNotification, "SetPiggyBankPause", true);
    EXPECT_TRUE(home->paused);
    EXPECT_TRUE(home->mPiggyBankFormPaused);
    CloseHome();

    home = Open();
    EXPECT_FALSE(home->paused);
    EXPECT_FALSE(home->mPiggyBankFormPaused);
}

// SetHaveForcePopup claims the slot without opening anything. The digging level becomes due only
// after that, so RefreshDigging finds the slot taken; the due state survives, and the next opening
// starts with a free slot and opens 162.
TEST_F(PetHomeFormTest, AClaimedSlotBlocksTheLaterForcingsUntilTheNextOpening) {
    PetStepsDone();
    Dig().MarkHaveForcePopOfUnlock();
    const Ref<PetHomeForm> home = Open();
    Send(PetHomeForm::HomeNotification, "SetHaveForcePopup");
    DiggingLevelDue();
    Send(PetHomeForm::HomeNotification, "RefreshDigging");
    EXPECT_EQ(OpenedForced(), std::vector<int>{});

    CloseHome();
    world.Logs().Clear();
    Open();
    EXPECT_EQ(OpenedForced(), std::vector<int>{162});
}

// ---- Progress animations ----

// The flights the screen launches, answered by the test in place of the top bar.
class PetHomeAnimationTest : public PetHomeFormTest {
protected:
    // Garden and piggy bank are switched on so that their progress can be animated, and the
    // digging unlock is marked as shown to keep the slot free for the piggy bank's popup.
    PetHomeAnimationTest() {
        PetStepsDone();
        Dig().MarkHaveForcePopOfUnlock();
        GardenControlConfigData garden;
        garden.activeLevel = 5;
        garden.progress = {10, 20};
        RemoteConfigManager::Instance()->gardenControl = garden;
        Offers().PiggyBankActive = true;
    }
    // Returns the flights in the order they were sent. The pointer form of any_cast gives null for
    // other payloads instead of throwing, so notifications without flight data are skipped. The
    // shared pointers keep the callbacks callable after the screen has closed.
    std::vector<std::shared_ptr<RewardFlyData>> Flights() {
        std::vector<std::shared_ptr<RewardFlyData>> flights;
        for (const auto& data : flightLog.UserData)
            if (const auto* fly = std::any_cast<std::shared_ptr<RewardFlyData>>(&data))
                flights.push_back(*fly);
        return flights;
    }
    NotificationLog flightLog{{PetHomeForm::FlyNotification}};
};

// Only the non-zero gains in the hand-over fly: the 2 arrives as the second flight's count, while
// the first flight carries 1 and not 30. The two routines then wait for their landing callbacks,
// which the test calls itself.
TEST_F(PetHomeAnimationTest, TheWonLevelsGainsFlyOntoTheirButtonsAndThePiggyPopupWaitsForItsClose) {
    SaveManager::Instance()->AddSeedCount(6);
    Offers().Piggy = {.FirstUnlockPop = true, .NowStorageCount = 40, .MaxNum = 100};
    const Ref<PetHomeForm> home = Open(PetHomeData{false, 0, 2, 30, {0, 0}});
    world.Step();
    const auto flights = Flights();
    ASSERT_EQ(flights.size(), 2u) << "no daily flight from a hand-over of 0, no pass flight from 0 items";
    EXPECT_EQ(static_cast<int>(flights[0]->Type), 1001);
    EXPECT_EQ(flights[0]->Count, 1);
    EXPECT_EQ(static_cast<int>(flights[1]->Type), 2007);
    EXPECT_EQ(flights[1]->Count, 2);
    EXPECT_FLOAT_EQ(flights[1]->Duration, 0.3f);
    EXPECT_EQ(home->RunningAnimations(), 2);

    for (const auto& fly : flights)
        fly->Callback();
    // After landing, the garden's tween runs out, while the piggy bank opens 112, uses up
    // FirstUnlockPop and sets its own pause flag. Its routine stays alive until that flag is
    // cleared, which is why one animation is left.
    world.RunFor(1.2f);
    EXPECT_EQ(OpenedForced(), std::vector<int>{112});
    EXPECT_TRUE(home->mPiggyBankFormPaused);
    EXPECT_FALSE(Offers().Piggy.FirstUnlockPop);
    EXPECT_EQ(home->RunningAnimations(), 1) << "the garden tween is done; the piggy bank waits for its popup";

    Send(PetHomeForm::PauseNotification, "SetPiggyBankPause", false);
    // The waiting routine only notices the cleared flag on a frame, so one is run before counting
    // again.
    world.Step();
    EXPECT_EQ(home->RunningAnimations(), 0);
}

// The flights are still in the air when the screen closes, and their callbacks run afterwards. The
// routines must end with the screen, and a late callback must not open the piggy bank's popup over
// whatever comes next.
TEST_F(PetHomeAnimationTest, ClosingEndsTheWaitingRoutines) {
    const Ref<PetHomeForm> home = Open(PetHomeData{false, 0, 2, 30, {0, 0}});
    world.Step();
    EXPECT_EQ(home->RunningAnimations(), 2);
    CloseHome();
    world.Step();
    EXPECT_EQ(home->RunningAnimations(), 0);
    for (const auto& fly : Flights())
        fly->Callback();
    world.RunFor(1.2f);
    EXPECT_EQ(OpenedForced(), std::vector<int>{}) << "a late landing forces nothing";
}

// ---- Countdowns and the pet area ----

struct DuelTimeCase {
    const char* Name;
    int SecondsLeft;
    const char* Text;
};

class PetHomeDuelTime : public PetHomeFormTest, public ::testing::WithParamInterface<DuelTimeCase> {};

// The start is set backwards from the wanted remainder of a 120-minute duel. With 125 seconds left
// it lies 7200 - 125 = 7075 seconds ago, shown as 02:05. 6000 seconds show as 100:00, as minutes
// are not turned into hours, and 0 shows a word instead of 00:00.
TEST_P(PetHomeDuelTime, TheDuelsTimeIsMinutesAndSeconds) {
    const DuelTimeCase& c = GetParam();
    PetStepsDone();
    Dig().MarkHaveForcePopOfUnlock();
    RemoteConfigManager::Instance()->racingDuel = RacingDuelConfigData{5, 120, {"1001_100"}, 5};
    auto& duel = *RacingDuelManager::Instance();
    duel.Init();
    duel.Data().RacingDuelStep = RacingDuelStep::InTheDuel;
    // The duel's start stamp is in whole seconds, the clock in milliseconds.
    const std::int64_t now = engine::Clock::UnixTimeMilliseconds() / 1000;
    duel.Data().StartTimeStamp = now + c.SecondsLeft - 120 * 60;
    const Ref<PetHomeForm> home = Open();
    EXPECT_TRUE(Shown(home, PetHomeForm::RacingDuelProgressBasePath));
    EXPECT_EQ(TextAt(home, PetHomeForm::RacingDuelTimePath), c.Text);
}

INSTANTIATE_TEST_SUITE_P(PetHome, PetHomeDuelTime,
                         ::testing::Values(DuelTimeCase{"TwoMinutes", 125, "02:05"}, DuelTimeCase{"Over", 0, "Ended"},
                                           DuelTimeCase{"HundredMinutes", 6000, "100:00"}),
                         [](const auto& info) { return std::string(info.param.Name); });

// The timer must lose one second per tick rather than go back to 0. Starting at 0.02, a frame of
// 1.7 seconds brings it to 1.72, the tick takes 1 and 0.72 stays for the next; a reset would make
// the countdowns drift.
TEST_F(PetHomeFormTest, ALongFrameRunsOneTickAndKeepsTheRest) {
    PetStepsDone();
    const Ref<PetHomeForm> home = Open();
    // The opening set it to 0; the frame after it has added its own time.
    const float start = home->timeUpdateTimer;
    EXPECT_LT(start, 0.05f);
    const std::string before = TextAt(home, PetHomeForm::EggTimePath);
    EXPECT_FALSE(before.empty());
    // The clock jumps two seconds so that the egg's remaining time has clearly changed when the
    // tick writes it again.
    engine::Clock::Advance(engine::TimeSpan::FromSeconds(2));
    world.Step(1.7f);
    EXPECT_NEAR(home->timeUpdateTimer, start + 0.7f, 1e-4f);
    EXPECT_NE(TextAt(home, PetHomeForm::EggTimePath), before) << "the egg's countdown moved on";
}

// Treasure and gift each run a countdown loop, and both are marked as already opened this period
// so that neither forces a popup. Three refreshes must leave 2 loops, not 5.
TEST_F(PetHomeFormTest, CountdownLoopsAreReplacedNotDoubledAndEndWithTheScreen) {
    PetStepsDone();
    Dig().MarkHaveForcePopOfUnlock();
    TreasureDue();
    Offers().Treasure.OpenedThisPeriod = true;
    GiftDue();
    Offers().Gift.FirstForceDue = false;
    Offers().Gift.OpenedThisPeriod = true;
    NotificationLog edges({PetHomeForm::TopBarNotification});
    const Ref<PetHomeForm> home = Open();
    EXPECT_EQ(home->RunningLoops(), 2);
    for (int i = 0; i < 3; ++i)
        Send(PetHomeForm::HomeNotification, "RefreshGardenGift");
    world.RunFor(1.2f);
    EXPECT_EQ(home->RunningLoops(), 2) << "each refresh replaces the gift's loop";

    CloseHome();
    world.RunFor(1.2f);
    EXPECT_EQ(home->RunningLoops(), 0);
    // Received and UserData run in step, so the index of a matching message also finds its value.
    // The list must hold the open edge once and then the closed edge once; a missing second entry
    // would mean the top bar keeps this screen's layout after closing.
    std::vector<float> edgesSet;
    for (std::size_t i = 0; i < edges.Received.size(); ++i)
        if (edges.Received[i] == std::to_string(PetHomeForm::TopBarNotification) + " SetGoldEdge")
            edgesSet.push_back(std::any_cast<float>(edges.UserData[i]));
    EXPECT_EQ(edgesSet, (std::vector<float>{PetHomeForm::GoldEdgeOpen, PetHomeForm::GoldEdgeClosed}));
    // The closed screen is still held by the test, so its field can show whether the message
    // reached it.
    Send(PetHomeForm::HomeNotification, "SetHaveForcePopup");
    EXPECT_FALSE(home->haveForcePopup) << "unsubscribed at closing";
}

// Avatar ids count from 0 while the sprite names count from 1: id 0 gives ui_Avatar_1 and id 2
// gives ui_Avatar_3. The real avatar table is read from the source tree, so the test also depends
// on that file's rows.
TEST_F(PetHomeFormTest, AvatarZeroShowsTheFirstAvatarRow) {
    PetStepsDone();
    std::string rows;
    ASSERT_TRUE(engine::appfw::ReadWholeFile(
        std::filesystem::path(VEXA_SOURCE_DIR) / "content/VexaResources/DataTables/Txt/AvatarIconInfo.txt", rows));
    ASSERT_TRUE(
        VexaGameEntryBase::DataTable()->CreateDataTable<VexaAvatarIconInfo>()->ParseData(std::string_view(rows)));
    PlayerInfoManager::Instance()->SetAvatarId(0);
    const Ref<PetHomeForm> home = Open();
    world.RunFor(0.3f);
    ASSERT_TRUE(home->wisdomImg->sprite());
    EXPECT_EQ(home->wisdomImg->sprite()->name(), "ui_Avatar_1");

    PlayerInfoManager::Instance()->SetAvatarId(2);
    Send(PetHomeForm::HomeNotification, "RefreshAvatar");
    world.RunFor(0.3f);
    EXPECT_EQ(home->wisdomImg->sprite()->name(), "ui_Avatar_3");
}

// The vertical position is compared after 0.4 seconds to show that the idle clip really moves the
// picture, not just that its name is set. The state travels as the notification's payload, and
// Rest switches the clip to Asleep.
TEST_F(PetHomeFormTest, TheEquippedPetIdlesAndFollowsItsState) {
    PetStepsDone();
    SaveManager::Instance()->SetIntegral(345);
    const Ref<PetHomeForm> home = Open();
    ASSERT_TRUE(home->petSkeletonView);
    EXPECT_EQ(home->petSkeletonView->petId(), 1);
    EXPECT_EQ(home->petSkeletonView->CurrentClip(), "Idle");
    EXPECT_EQ(TextAt(home, PetHomeForm::ScoreNumPath), "345");
    const auto pet = home->petSkeletonView->petImage->rectTransform();
    const float y0 = pet->anchoredPosition().y;
    world.RunFor(0.4f);
    EXPECT_NE(pet->anchoredPosition().y, y0) << "it moves while it waits";

    Send(PetHomeForm::PetNotification, "RefreshPetState", PetState::Rest);
    EXPECT_EQ(home->petSkeletonView->CurrentClip(), "Asleep");
}

TEST_F(PetHomeFormTest, StartOpensTheLevelScreenAndClosesTheScreen) {
    PetStepsDone();
    const Ref<PetHomeForm> home = Open();
    ClickOn(home->startBtn);
    world.RunFor(0.3f);
    EXPECT_FALSE(UIExtension::HasUIForm(ui, UIFormId::PetHomeForm));
}

struct PetButtonCase {
    const char* Name;
    const char* Path;
    int Form;
};

class PetHomeButtonTable : public PetHomeFormTest, public ::testing::WithParamInterface<PetButtonCase> {};

// The digging unlock is left due here, so the opening itself forces 162; the log is cleared after
// it, or that form would be counted as the button's. Opened is not limited to ForcedForms, so a
// button that opens a second form fails too.
TEST_P(PetHomeButtonTable, OpensItsForm) {
    const PetButtonCase& c = GetParam();
    PetStepsDone();
    const Ref<PetHomeForm> home = Open();
    world.Logs().Clear();
    const Ref<engine::Transform> node = home->transform()->Find(c.Path);
    ASSERT_TRUE(node);
    // A button may be hidden while its feature is off, so it is shown by hand; the test is about
    // where it leads, not when it is visible.
    node->gameObject()->SetActive(true);
    ClickOn(node->GetComponent<engine::Button>());
    EXPECT_EQ(Opened(), std::vector<int>{c.Form});
}

INSTANTIATE_TEST_SUITE_P(PetHome, PetHomeButtonTable,
                         ::testing::Values(PetButtonCase{"Egg", PetHomeForm::EggBtnPath, 138},
                                           PetButtonCase{"FirstPetGift", PetHomeForm::FirstPetGiftBtnPath, 150},
                                           PetButtonCase{"BonusPoolPetGift", PetHomeForm::BonusPoolPetGiftBtnPath, 151},
                                           PetButtonCase{"PetBook", PetHomeForm::IllustrationsBtnPath, 140},
                                           PetButtonCase{"Settings", PetHomeForm::SettingBtnPath, 104},
                                           PetButtonCase{"Digging", PetHomeForm::DiggingBtnPath, 162},
                                           PetButtonCase{"Sign", PetHomeForm::SignBtnPath, 113}),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace

namespace {

// The garden starts at level 11 and the player is moved from the fixture's 11 to 12 before
// opening, as after winning a level.
TEST_F(PetHomeFormTest, TheGardenButtonFollowsThePlayersCurrentLevel) {
    PetStepsDone();
    Dig().MarkHaveForcePopOfUnlock();
    GardenControlConfigData garden;
    garden.activeLevel = 11;
    garden.progress = {5, 10, 15};
    RemoteConfigManager::Instance()->gardenControl = garden;
    SaveManager::Instance()->SetLevel(12);
    const Ref<PetHomeForm> home = Open(PetHomeData{false, 0, 2, 0, {0, 0}});
    EXPECT_TRUE(Shown(home, PetHomeForm::GardenBtnPath)) << "level 12 is past the garden's level 11";
}

// The dot is hidden with no shovels earned. Two won levels at four shovels each must show 8, the
// total and not the last gain, once the refresh message arrives.
TEST_F(PetHomeFormTest, TheDiggingRedDotCountsTheShovelsOfTheWonLevels) {
    PetStepsDone();
    Dig().MarkHaveForcePopOfUnlock();
    const Ref<PetHomeForm> home = Open();
    EXPECT_FALSE(Shown(home, PetHomeForm::DiggingRedPointPath));
    Dig().AddAfterLevel();
    Dig().AddAfterLevel();
    Send(PetHomeForm::HomeNotification, "RefreshShovelCount");
    EXPECT_TRUE(Shown(home, PetHomeForm::DiggingRedPointPath));
    EXPECT_EQ(TextAt(home, PetHomeForm::DiggingNumPath), "8") << "four shovels a level, as configured";
}

TEST_F(PetHomeFormTest, RedDotsFollowTheirNotifications) {
    PetStepsDone();
    Dig().MarkHaveForcePopOfUnlock();
    TreasureDue();
    Offers().Treasure.OpenedThisPeriod = true;
    // Pet 1 was just added by PetStepsDone and still counts as new, which would light the book's
    // dot from the start and hide the effect of adding pet 2.
    Pets().MarkNotNewPet(1);
    const Ref<PetHomeForm> home = Open();
    EXPECT_FALSE(Shown(home, PetHomeForm::EndlessTreasureRedPointPath));
    EXPECT_FALSE(Shown(home, PetHomeForm::PetRedPointPath));
    Offers().Treasure.RewardIsFree = true;
    Send(PetHomeForm::FeatureNotification, "EndlessTreasure");
    EXPECT_TRUE(Shown(home, PetHomeForm::EndlessTreasureRedPointPath));

    Pets().AddPet(2, "test");
    Send(PetHomeForm::PetNotification, "RefreshPetRedPoint");
    EXPECT_TRUE(Shown(home, PetHomeForm::PetRedPointPath)) << "a new pet in the book";
}

} // namespace

namespace {

struct CollectCase {
    const char* Name;
    int GuideStep;
    bool PlaysALevel;
};

class PetHomeProductCollect : public PetHomeFormTest, public ::testing::WithParamInterface<CollectCase> {};

// The guide step is set after the opening, so it affects only the collecting and not the forced
// popups. The flight ends between 1.4 and 1.6 seconds: at step 2 the screen then closes for a
// level, at step 5 it stays and gives up the mask.
TEST_P(PetHomeProductCollect, TheTapMaskHoldsTheScreenWhileTheProductsFly) {
    const CollectCase& c = GetParam();
    PetStepsDone();
    Dig().MarkHaveForcePopOfUnlock();
    const Ref<PetHomeForm> home = Open();
    SetGuideStep(c.GuideStep);
    Send(PetHomeForm::PetNotification, "PlayPetProductCollectAni");
    EXPECT_TRUE(Shown(home, PetHomeForm::TapMaskPath));
    world.RunFor(1.4f);
    EXPECT_TRUE(UIExtension::HasUIForm(ui, UIFormId::PetHomeForm));
    world.RunFor(0.2f);
    EXPECT_EQ(UIExtension::HasUIForm(ui, UIFormId::PetHomeForm), !c.PlaysALevel);
    // The mask is only looked up while the screen is still open.
    if (!c.PlaysALevel) {
        EXPECT_FALSE(Shown(home, PetHomeForm::TapMaskPath));
    }
}

INSTANTIATE_TEST_SUITE_P(PetHome, PetHomeProductCollect,
                         ::testing::Values(CollectCase{"TutorialLevelStep", 2, true},
                                           CollectCase{"TutorialDone", 5, false}),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
