/*
 * Puts the feature managers into a known state, opens the home screen, and checks which popup it
 * forces, where its buttons lead, and how its red dots and countdowns follow the offers. Control
 * reaches the open screen by clicks or by notifications sent with Send, and results are read from
 * nodes by path or from the list of forms asked for. The managers are singletons, so the fixture
 * prepares them in its constructor and resets them in its destructor. Popups that are due compete
 * for one slot per opening, so tests about anything else first settle the forcings that would get
 * in the way.
 */
#include "game/home/HomeForm.h"

#include "engine/base/Clock.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "framework/core/VexaGameEntryBase.h"
#include "framework/core/VexaNotification.h"
#include "framework/ui/UIExtension.h"
#include "framework/ui/UIFormId.h"
#include "framework/ui/VexaUIFormInfo.h"
#include "game/garden/DiggingManager.h"
#include "game/home/HomeOffers.h"
#include "game/shop/AdManager.h"
#include "game/state/CommonManager.h"
#include "game/state/RemoteConfigManager.h"
#include "game/state/SaveManager.h"
#include "game/tables/VexaGameTables.h"
#include "game/tasks/RacingDuelManager.h"
#include "tests/game/home/HomeScreenTestSupport.h"
#include "tests/game/shell/GameShellTestSupport.h"
#include "tests/game/shell/ShippedFormsSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using engine::Ref;

using namespace home_screen_test;

// The popups a forced opening may open.
const std::vector<int> ForcedForms = {156, 125, 162, 126};

// The home screen from its shipped template and form table, at level 11 with digging configured (five small
// levels, on from level 10 in rounds of three days) and a round running; every other feature is off until a test
// turns it on.
class HomeFormTest : public LobbyTest<HomeForm> {
protected:
    // The order matters. Component types are registered before the screen is opened from its
    // template, and the level and digging configuration are set before Init and TryRefreshRound
    // use them. The log is cleared last, so messages from the set-up do not count in a test.
    HomeFormTest() : LobbyTest(UIFormId::HomeForm) {
        HomeForm::RegisterComponentType();
        PeripheralBtn::RegisterComponentType();
        // A current event system may already exist, and a second one is not wanted.
        if (!engine::EventSystem::current())
            engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        // A popup without a form row is not forced at all, so a new case that expects another form
        // needs its id in this list.
        LoadShippedFormsAndDictionary(StandInRows({104, 113, 114, 125, 126, 128, 130, 131, 152, 156, 159, 162}));
        EXPECT_TRUE(VexaGameEntryBase::DataTable()->CreateDataTable<VexaDiggingInfo>()->ParseData(DiggingRows));
        // The form's info is not there at once after loading, so the world runs until it is, for
        // at most two seconds.
        EXPECT_TRUE(world.RunUntil([] { return UIExtension::GetUIFormInfo(UIFormId::HomeForm) != nullptr; }, 2.0f));
        SaveManager::Instance()->SetLevel(11);
        RemoteConfigManager::Instance()->digging = DiggingConfigData{10, 3, 2, 4};
        Dig().Init();
        Dig().TryRefreshRound();
        world.Step();
        world.Logs().Clear();
    }
    // Runs even when a failed ASSERT has cut the test short, so the next test does not start with
    // this one's level, offers or rounds.
    ~HomeFormTest() override { ResetStartedGame(); }

    static DiggingManager& Dig() { return *DiggingManager::Instance(); }
    static HomeOffers& Offers() { return *HomeOffers::Instance(); }

    Ref<HomeForm> Open(bool startUp = false) { return OpenLobby(startUp); }
    // Reports only the ids in ForcedForms, so other forms asked for during an opening do not
    // disturb the comparison.
    std::vector<int> OpenedForced() { return OpenedAmong(world, ForcedForms); }
};

// ---- Forced popups ----

struct ForcedCase {
    const char* Name;
    // Which rules are due before the opening. The fields stand in the order of precedence that the
    // cases prove, the strongest first.
    bool RemoveAds, Treasure, DiggingLevel, DiggingUnlock, Gift;
    // The one popup forced, 0 for none.
    int Forced;
};

class HomeForcedPopupTable : public HomeFormTest, public ::testing::WithParamInterface<ForcedCase> {};

TEST_P(HomeForcedPopupTable, OnlyTheFirstDueCandidateOpens) {
    const ForcedCase& c = GetParam();
    if (c.RemoveAds)
        RemoveAdsDue();
    if (c.Treasure)
        TreasureDue();
    if (c.DiggingLevel)
        DiggingLevelDue();
    // The fixture's level and digging set-up already make the unlock rule due, so this flag works
    // the other way round: false switches the rule off.
    if (!c.DiggingUnlock)
        Dig().MarkHaveForcePopOfUnlock();
    if (c.Gift)
        GiftDue();
    world.Logs().Clear();

    const Ref<HomeForm> home = Open();

    ASSERT_TRUE(home);
    EXPECT_EQ(OpenedForced(), c.Forced ? std::vector<int>{c.Forced} : std::vector<int>{});
    // The flag must agree with the popup: set when one was forced, clear when none was due.
    EXPECT_EQ(home->haveForcePopup, c.Forced != 0);
}

// The cases take away the winner one by one: with all five due 156 opens, without RemoveAds 125,
// then 162, and 126 only when the gift alone is left. Both digging rules open 162, so these rows
// cannot tell which of them fired; the next test does.
INSTANTIATE_TEST_SUITE_P(Home, HomeForcedPopupTable,
                         ::testing::Values(ForcedCase{"NoneDue", false, false, false, false, false, 0},
                                           ForcedCase{"AllDueRemoveAdsWins", true, true, true, true, true, 156},
                                           ForcedCase{"TreasureBeforeDigging", false, true, true, true, true, 125},
                                           ForcedCase{"DiggingLevelBeforeUnlock", false, false, true, true, true, 162},
                                           ForcedCase{"DiggingUnlockBeforeGift", false, false, false, true, true, 162},
                                           ForcedCase{"GiftLast", false, false, false, false, true, 126},
                                           ForcedCase{"RemoveAdsAlone", true, false, false, false, false, 156}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(HomeFormTest, WhenBothDiggingRulesHoldTheLevelRuleWinsAndTheUnlockRuleWaits) {
    DiggingLevelDue();
    Open();
    EXPECT_EQ(OpenedForced(), std::vector<int>{162});
    // Both rules open the same form, so the id alone says little. That the unlock rule is still
    // due shows that the level rule used the slot.
    EXPECT_TRUE(Dig().CheckCanForcePopupOfUnlock());

    CloseHome();
    // The log is cleared between the openings, so the list expected next is {162} and not {162,
    // 162}.
    world.Logs().Clear();
    Open();
    EXPECT_EQ(OpenedForced(), std::vector<int>{162}) << "the unlock rule at the next opening";
    EXPECT_FALSE(Dig().CheckCanForcePopupOfUnlock());
}

TEST_F(HomeFormTest, TheGardenGiftsFirstForcingStaysDueWhileAnotherPopupWins) {
    Dig().MarkHaveForcePopOfUnlock();
    TreasureDue();
    GiftDue();
    Open();
    EXPECT_EQ(OpenedForced(), std::vector<int>{125});
    // The gift keeps two marks. FirstOpen is spent as soon as the gift is shown, even when another
    // popup wins, while the forcing is spent only when the gift gets the slot, as the second
    // opening shows.
    EXPECT_FALSE(Offers().Gift.FirstOpen) << "its first showing is marked";

    // The treasure has been opened this period: the gift's forcing comes at the next opening.
    CloseHome();
    world.Logs().Clear();
    Open();
    EXPECT_EQ(OpenedForced(), std::vector<int>{126});

    CloseHome();
    world.Logs().Clear();
    Open();
    EXPECT_EQ(OpenedForced(), std::vector<int>{}) << "forced once";
}

TEST_F(HomeFormTest, APopupWhoseScreenIsMissingIsNotForcedAndStaysDue) {
    VexaGameEntryBase::DataTable()->DestroyDataTable<VexaUIFormInfo>();
    LoadShippedFormsAndDictionary("");
    world.Step();
    TreasureDue();
    DiggingLevelDue();
    GiftDue();
    const Ref<HomeForm> home = Open();
    EXPECT_FALSE(home->haveForcePopup);
    EXPECT_FALSE(UIExtension::HasUIForm(ui, UIFormId::MsgDialog));
    // Not one of the four rules may be spent here. A rule marked as done without its popup having
    // opened would never show it to the player.
    EXPECT_TRUE(Offers().TreasureCanForce());
    EXPECT_TRUE(Dig().CheckCanForcePopupOfLevel());
    EXPECT_TRUE(Dig().CheckCanForcePopupOfUnlock());
    EXPECT_TRUE(Offers().Gift.FirstForceDue);
}

TEST_F(HomeFormTest, ARefreshForcesTheGiftOnlyInsideItsDisplayPeriod) {
    Dig().MarkHaveForcePopOfUnlock();
    // FirstForceDue is not named, so it keeps its default value, and the forcing at the end of the
    // test relies on that being due.
    Offers().Gift = {.Unlocked = true, .InDisplayPeriod = false, .DurationSeconds = 600};
    const Ref<HomeForm> home = Open();
    EXPECT_FALSE(Shown(home, HomeForm::GardenGiftBtnPath));

    // A refresh outside the period must neither open the popup nor use up the forcing, because the
    // same notification has to force it once the period is on.
    Send(HomeForm::HomeNotification, "RefreshGardenGift");
    EXPECT_EQ(OpenedForced(), std::vector<int>{});
    Offers().Gift.InDisplayPeriod = true;
    Send(HomeForm::HomeNotification, "RefreshGardenGift");
    EXPECT_EQ(OpenedForced(), std::vector<int>{126});
    EXPECT_TRUE(Shown(home, HomeForm::GardenGiftBtnPath));
}

TEST_F(HomeFormTest, AClaimedSlotBlocksTheForcingsOfLaterRefreshesUntilTheNextOpening) {
    Dig().MarkHaveForcePopOfUnlock();
    const Ref<HomeForm> home = Open();
    // Claims the slot from outside, as if a popup had already been forced during this opening.
    Send(HomeForm::HomeNotification, "SetHaveForcePopup");
    DiggingLevelDue();
    Send(HomeForm::HomeNotification, "RefreshDigging");
    EXPECT_EQ(OpenedForced(), std::vector<int>{});

    CloseHome();
    // Opening again clears the claim. The digging rule was held back but not spent, so it fires
    // now.
    Open();
    EXPECT_EQ(OpenedForced(), std::vector<int>{162});
}

TEST_F(HomeFormTest, ADebugLevelButtonRunsTheOpeningAgainWithACleanFlag) {
    Dig().MarkHaveForcePopOfUnlock();
    CommonManager::Instance()->IsGMActive = true;
    const Ref<HomeForm> home = Open();
    EXPECT_TRUE(Shown(home, HomeForm::GMPath));
    EXPECT_EQ(TextAt(home, HomeForm::LevelTxtPath), "Level 11");
    // Without this claim the test could not tell a full new opening from a simple refresh, since a
    // refresh might force the popup as well.
    Send(HomeForm::HomeNotification, "SetHaveForcePopup");
    DiggingLevelDue();

    // The name is appended directly, so GMContentPath has to end with its own separator.
    const auto button = home->transform()->Find(std::string(HomeForm::GMContentPath) + "GMAddLevelBtn");
    ClickOn(button->GetComponent<engine::Button>());

    EXPECT_EQ(SaveManager::Instance()->Level(), 12);
    EXPECT_EQ(TextAt(home, HomeForm::LevelTxtPath), "Level 12");
    EXPECT_EQ(OpenedForced(), std::vector<int>{162});
}

TEST_F(HomeFormTest, TheDebugVariantButtonsSetTheLevelTableVariantAndStoreIt) {
    CommonManager::Instance()->IsGMActive = true;
    const Ref<HomeForm> home = Open();
    // A comes last, so its click has to replace C and cannot pass merely because A was there from
    // the start.
    for (const char* letter : {"B", "C", "A"}) {
        const std::string name = std::string("GMTest") + letter + "Btn";
        ClickOn(home->transform()->Find(HomeForm::GMContentPath + name)->GetComponent<engine::Button>());
        EXPECT_EQ(RemoteConfigManager::Instance()->GetLevelType(), letter);
        EXPECT_EQ(VexaGameEntryBase::Setting()->GetString(RemoteConfigManager::levelTypeKey, ""), letter);
    }
}

// ---- Buttons ----

struct ButtonCase {
    const char* Name;
    const char* Path;
    int Form;
};

class HomeButtonTable : public HomeFormTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(HomeButtonTable, OpensItsFeatureForm) {
    const ButtonCase& c = GetParam();
    // Turns the treasure and the gift on but settles their forcings and the digging unlock, so the
    // opening forces no popup and the only form asked for is the one behind the button.
    TreasureDue();
    Offers().Treasure.OpenedThisPeriod = true;
    Offers().Gift = {.Unlocked = true, .InDisplayPeriod = true, .FirstForceDue = false, .DurationSeconds = 60};
    Dig().MarkHaveForcePopOfUnlock();
    const Ref<HomeForm> home = Open();
    world.Logs().Clear();

    const Ref<engine::Transform> node = home->transform()->Find(c.Path);
    ASSERT_TRUE(node);
    // Some of these buttons are hidden because their feature is off. The case is about where a
    // button leads, not whether it shows, so it is switched on by hand.
    node->gameObject()->SetActive(true);
    ClickOn(node->GetComponent<engine::Button>());

    EXPECT_EQ(Opened(), std::vector<int>{c.Form});
}

INSTANTIATE_TEST_SUITE_P(Home, HomeButtonTable,
                         ::testing::Values(ButtonCase{"Settings", HomeForm::SettingBtnPath, 104},
                                           ButtonCase{"Sign", HomeForm::SignBtnPath, 113},
                                           ButtonCase{"DailyTrack", HomeForm::DailyTaskBtnPath, 114},
                                           ButtonCase{"EndlessTreasure", HomeForm::EndlessTreasureBtnPath, 125},
                                           ButtonCase{"SevenDays", HomeForm::SevenDaysTaskBtnPath, 159},
                                           ButtonCase{"Digging", HomeForm::DiggingBtnPath, 162},
                                           ButtonCase{"GardenGift", HomeForm::GardenGiftBtnPath, 126},
                                           ButtonCase{"Pass", HomeForm::PassBtnPath, 152}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(HomeFormTest, StartOpensTheLevelScreenAndClosesHome) {
    const Ref<HomeForm> home = Open();
    world.Logs().Clear();
    ClickOn(home->startBtn);
    world.RunFor(0.2f);
    // The level screen's type is not registered here: its asking shows as its failed load.
    EXPECT_EQ(world.Logs().CountContaining("Open UI form failure, asset name "
                                           "'Assets/GameMain/VexaResources/UI/GamePlay/Templates/"
                                           "GamePlayForm.template'"),
              1u);
    // Home closes although the level screen failed to load, so closing does not wait for that load
    // to succeed.
    EXPECT_FALSE(UIExtension::HasUIForm(ui, UIFormId::HomeForm));
}

// Without a duel configured a duel in progress has run out of time.
struct DuelCase {
    const char* Name;
    RacingDuelStep Step;
    int Form;
};

class HomeRacingDuelTable : public HomeFormTest, public ::testing::WithParamInterface<DuelCase> {};

TEST_P(HomeRacingDuelTable, TheButtonFollowsTheDuelsStep) {
    const DuelCase& c = GetParam();
    const Ref<HomeForm> home = Open();
    world.Logs().Clear();
    // Data is held by reference, so the step written here is the one the manager itself reads.
    auto& data = RacingDuelManager::Instance()->Data();
    data.RacingDuelStep = c.Step;
    // Calls the handler directly because the button is hidden while no duel is configured.
    home->OnRacingDuelBtnClick();
    EXPECT_EQ(Opened(), c.Form ? std::vector<int>{c.Form} : std::vector<int>{});
}

// A duel in progress and one awaiting settlement both lead to 130, since without a configured duel
// the running one has no time left.
INSTANTIATE_TEST_SUITE_P(Home, HomeRacingDuelTable,
                         ::testing::Values(DuelCase{"NotBegun", RacingDuelStep::NotBegun, 128},
                                           DuelCase{"TimeOver", RacingDuelStep::InTheDuel, 130},
                                           DuelCase{"Pending", RacingDuelStep::PendingSettlement, 130}),
                         [](const auto& info) { return std::string(info.param.Name); });

// ---- Views, red dots and countdowns ----

TEST_F(HomeFormTest, TheSignInRedDotKeepsItsStateUntilItsNotification) {
    Ref<HomeForm> home = Open();
    EXPECT_FALSE(Shown(home, HomeForm::SignRedPointPath));
    Offers().SignRedPoint = true;
    CloseHome();
    home = Open();
    EXPECT_FALSE(Shown(home, HomeForm::SignRedPointPath)) << "an opening leaves it";
    Send(HomeForm::FeatureNotification, "SignFunction");
    EXPECT_TRUE(Shown(home, HomeForm::SignRedPointPath));
    CloseHome();
    // The reverse of the first half: the dot is now on and the offer no longer asks for it, yet an
    // opening must not switch it off either. Only the notification updates the dot.
    Offers().SignRedPoint = false;
    home = Open();
    EXPECT_TRUE(Shown(home, HomeForm::SignRedPointPath));
}

TEST_F(HomeFormTest, TheDiggingRedDotCountsTheShovels) {
    Dig().MarkHaveForcePopOfUnlock();
    const Ref<HomeForm> home = Open();
    EXPECT_TRUE(Shown(home, HomeForm::DiggingBtnPath));
    EXPECT_FALSE(Shown(home, HomeForm::DiggingRedPointPath));
    Dig().AddShovel(3);
    Send(HomeForm::HomeNotification, "RefreshShovelCount");
    EXPECT_TRUE(Shown(home, HomeForm::DiggingRedPointPath));
    EXPECT_EQ(TextAt(home, HomeForm::DiggingNumPath), "3");
}

TEST_F(HomeFormTest, TheTreasureAndGiftRedDotsFollowTheirOffers) {
    TreasureDue();
    // An opened treasure and a gift with no forcing due keep popups away, while both buttons stay
    // on and their dots start hidden.
    Offers().Treasure.OpenedThisPeriod = true;
    GiftDue();
    Offers().Gift.FirstForceDue = false;
    const Ref<HomeForm> home = Open();
    EXPECT_FALSE(Shown(home, HomeForm::EndlessTreasureRedPointPath));
    EXPECT_FALSE(Shown(home, HomeForm::GardenGiftRedPointPath));
    Offers().Treasure.RewardIsFree = true;
    Offers().Gift.CollectedBuy = true;
    Send(HomeForm::FeatureNotification, "EndlessTreasure");
    Send(HomeForm::FeatureNotification, "GardenGift");
    EXPECT_TRUE(Shown(home, HomeForm::EndlessTreasureRedPointPath));
    EXPECT_TRUE(Shown(home, HomeForm::GardenGiftRedPointPath));
}

TEST_F(HomeFormTest, CountdownLoopsAreReplacedNotDoubledAndEndWithTheScreen) {
    TreasureDue();
    GiftDue();
    const Ref<HomeForm> home = Open();
    // One loop for the treasure and one for the gift. The digging round that the fixture started
    // adds none.
    EXPECT_EQ(home->RunningLoops(), 2);
    EXPECT_EQ(TextAt(home, HomeForm::EndlessTreasureTimePath), "01:00:00");
    EXPECT_EQ(TextAt(home, HomeForm::GardenGiftTimePath), "00:10:00");

    // If a refresh added a loop instead of replacing the old one, three refreshes would bring the
    // count from 2 to 5.
    for (int i = 0; i < 3; ++i)
        Send(HomeForm::HomeNotification, "RefreshGardenGift");
    world.RunFor(1.2f);
    EXPECT_EQ(home->RunningLoops(), 2) << "each refresh replaces the gift's loop";

    // One second less than the hour shown before: 3599 is 59 minutes and 59 seconds. The wait is a
    // little over a second so that the loop gets to write it.
    Offers().Treasure.DurationSeconds = 3599;
    world.RunFor(1.1f);
    EXPECT_EQ(TextAt(home, HomeForm::EndlessTreasureTimePath), "00:59:59");

    CloseHome();
    // Gives the loops time for another tick after the close, in which they must end rather than go
    // on with a closed screen.
    world.RunFor(1.2f);
    EXPECT_EQ(home->RunningLoops(), 0);
    EXPECT_FALSE(home->_updateEndlessTreasureTimeToken);
    EXPECT_FALSE(home->_updateGardenGiftTimeToken);
}

TEST_F(HomeFormTest, TheGiftsCountdownAtZeroHidesItsButtonAndEndsTheDisplayOnce) {
    GiftDue();
    const Ref<HomeForm> home = Open();
    // The time runs out while the screen is open, so it is the countdown loop, not the opening,
    // that has to notice it.
    Offers().Gift.DurationSeconds = 0;
    world.RunFor(1.2f);
    EXPECT_EQ(TextAt(home, HomeForm::GardenGiftTimePath), "00:00:00");
    EXPECT_FALSE(Shown(home, HomeForm::GardenGiftBtnPath));
    // Three more seconds would let a loop that had not ended start the sleep again; the count of 1
    // shows that it ran once.
    world.RunFor(3.0f);
    EXPECT_EQ(Offers().Gift.SleepsStarted, 1);
    EXPECT_EQ(home->RunningLoops(), 0);
}

TEST_F(HomeFormTest, TheGardenButtonFollowsThePlayersCurrentLevel) {
    GardenControlConfigData garden;
    // The active level itself is not enough: at 11 the button is hidden and at 12 it shows, so the
    // comparison is strict.
    garden.activeLevel = 11;
    garden.progress = {5, 10, 15};
    RemoteConfigManager::Instance()->gardenControl = garden;
    const Ref<HomeForm> home = Open();
    EXPECT_FALSE(Shown(home, HomeForm::GardenBtnPath)) << "on after level 11";

    SaveManager::Instance()->SetLevel(12);
    Send(HomeForm::HomeNotification, "RefreshGardenBtn");
    EXPECT_TRUE(Shown(home, HomeForm::GardenBtnPath));
}

// Hours are not wrapped into days: 100 * 3600 + 59 gives "100:00:59". Negative time shows as zero.
// 3661 splits into 3600 + 60 + 1, and 65 into one minute and five seconds.
TEST(HomeFormFormat, HoursMayPassTwoDigitsAndMinutesPad) {
    EXPECT_EQ(HomeForm::FormatHours(0), "00:00:00");
    EXPECT_EQ(HomeForm::FormatHours(-5), "00:00:00");
    EXPECT_EQ(HomeForm::FormatHours(3661), "01:01:01");
    EXPECT_EQ(HomeForm::FormatHours(100 * 3600 + 59), "100:00:59");
    EXPECT_EQ(HomeForm::FormatMinutes(65), "01:05");
}

TEST_F(HomeFormTest, TheStartUpOpeningFadesTheMaskAndClosesTheLoadingForm) {
    const Ref<HomeForm> home = Open(true);
    EXPECT_TRUE(Shown(home, HomeForm::MaskPath));
    world.RunFor(1.2f);
    EXPECT_FALSE(Shown(home, HomeForm::MaskPath));

    CloseHome();
    // An opening that is not the start-up must leave the mask off, even after an earlier one has
    // used it.
    const Ref<HomeForm> again = Open(false);
    EXPECT_FALSE(Shown(again, HomeForm::MaskPath));
}

TEST_F(HomeFormTest, FeaturesOffHideTheirButtons) {
    // A start level of -1 turns digging off. Init runs again because the fixture has already
    // initialised digging with the feature on.
    RemoteConfigManager::Instance()->digging = DiggingConfigData{-1, 3, 2, 4};
    Dig().Init();
    const Ref<HomeForm> home = Open();
    for (const char* path : {HomeForm::EndlessTreasureBtnPath, HomeForm::DiggingBtnPath, HomeForm::GardenGiftBtnPath,
                             HomeForm::RacingDuelBtnPath, HomeForm::PiggyBankBtnPath, HomeForm::GMPath,
                             HomeForm::RemoteConfigEditorBtnPath, HomeForm::HardStartPath})
        EXPECT_FALSE(Shown(home, path)) << path;
    EXPECT_TRUE(Shown(home, HomeForm::StartBtnPath));
    EXPECT_TRUE(Shown(home, HomeForm::SignBtnPath));
    EXPECT_EQ(home->RunningLoops(), 0);
}

} // namespace
