// The result screen of the booted game: its opening, its forced popups, the chain over the feature buttons and the
// skip, with the level's gains counted once whatever the player does.
#include "game/home/ResultForm.h"

#include "engine/scene/GameObject.h"
#include "framework/core/Constant.h"
#include "framework/core/VexaNotification.h"
#include "game/garden/GardenManager.h"
#include "game/home/RatingManager.h"
#include "game/puzzle/AutoPlay.h"
#include "game/state/CommonManager.h"
#include "game/state/RemoteConfigManager.h"
#include "game/state/SaveManager.h"
#include "game/tasks/DailyTaskManager.h"
#include "game/tasks/PassManager.h"
#include "game/tasks/SevenDaysTaskManager.h"
#include "tests/game/home/ResultTestSupport.h"
#include "tests/game/puzzle/LevelScreenTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace {

using engine::Ref;
using level_screen_test::LevelScreenTest;
using N = Constant::Notification;

// Long enough for the star, the chain and the bar of a level that completes no chapter.
constexpr float ChainSeconds = 20.0f;

// nextLevel is the saved level, one above finished. The other three are the place within the
// chapter, the chapter's length and the gold of its chest.
struct ProgressCase {
    int nextLevel;
    int finished;
    int position;
    int size;
    int gold;
};

// The booted game on level 1's screen; the result screen opens as the level flow opens it after a won level.
class ResultFormTest : public LevelScreenTest {
protected:
    // Auto-play is global state that the won-level test uses. Resetting it here keeps it from
    // playing on in the next test.
    ~ResultFormTest() override { AutoPlay::Reset(); }

    static std::shared_ptr<SaveManager> Save() { return SaveManager::Instance(); }
    static Ref<ResultForm> Result() {
        return UIExtension::GetUIForm(GameEntry::UI(), UIFormId::ResultForm).As<ResultForm>();
    }
    // The result screen after the level `won`: the player's level has already advanced.
    Ref<ResultForm> OpenAfter(int won) {
        // The saved level is the next one to play, so OpenAfter(2) stores 3 and the bar reads
        // "2/5". It must be set before opening, because the screen works from it.
        Save()->SetLevel(won + 1);
        EXPECT_TRUE(UIExtension::OpenUIForm(GameEntry::UI(), UIFormId::ResultForm));
        // The form is opened asynchronously. If it does not come within 3 s the result is an empty
        // reference, which is why callers assert on it before use.
        EXPECT_TRUE(RunUntil([] { return static_cast<bool>(Result()); }, 3.0f));
        // The level flow closes the level screen once the result is open.
        if (UIExtension::HasUIForm(GameEntry::UI(), UIFormId::GamePlayForm))
            UIExtension::CloseUIForm(GameEntry::UI(), UIFormId::GamePlayForm);
        return Result();
    }
    // The error lines logged since the last clear, one a line.
    std::string Errors() { return result_test::ErrorLines(world.Logs()); }
    // Both buttons must be active. This doubles as the sign that the chain has reached its end or
    // was skipped, and it accepts a missing form so that it can be polled.
    static bool LeaveButtonsShown(const Ref<ResultForm>& form) {
        return form && form->nextBtnRoot && form->nextBtnRoot->activeSelf() && form->mHomeBtn &&
               form->mHomeBtn->gameObject()->activeSelf();
    }
    // The daily track on from level 1 and a level's gains waiting: 3 merges, 4 seeds, 2 pass items; the rating
    // popup, which would cover the screen, is not due.
    static void PrepareGains() {
        // At 2 the rating request has run its course and is no longer due at any level.
        RatingManager::Instance()->_RatingData().ForcePopupTime = 2;
        result_test::PrepareGains();
    }
};

TEST_F(ResultFormTest, ChapterProgressAndChestFollowTheNextLevel) {
    ASSERT_TRUE(StartToLevel());
    // Chapters are 5, 5 and then 10 levels long. Finishing level 10 gives 5 of 5, finishing 11
    // starts a new chapter at 1 of 10, and 21 starts the next one. The chest changes from 50 to
    // 100 gold together with the length.
    for (const auto& c :
         {ProgressCase{2, 1, 1, 5, 50}, ProgressCase{6, 5, 5, 5, 50}, ProgressCase{11, 10, 5, 5, 50},
          ProgressCase{12, 11, 1, 10, 100}, ProgressCase{21, 20, 10, 10, 100}, ProgressCase{22, 21, 1, 10, 100}}) {
        // Two of the calls below take no argument and work from the saved level, so it has to be
        // moved along with each case.
        Save()->SetLevel(c.nextLevel);
        EXPECT_EQ(ResultForm::GetProgress(c.finished), std::make_pair(c.position, c.size)) << c.finished;
        EXPECT_EQ(ResultForm::CalculateTotalLevel(), c.size) << c.finished;
        EXPECT_EQ(ResultForm::CalculateRwdShow(), c.gold) << c.finished;
    }
}

TEST(ResultFormOpeningPopups, OnlyTheFirstDueCandidateOpensInTheOrderRemoveAdsRatingSevenDaysDuel) {
    using P = ResultOpeningPopup;
    // The flags stand in the order given by the test's name, so the first true one decides. For
    // example, {false, true, true, true} opens Rating and leaves the two after it alone.
    struct Case {
        std::array<bool, 4> due;
        P opens;
    };
    const Case cases[] = {
        {{false, false, false, false}, P::None},        {{true, true, true, true}, P::RemoveAdsPack},
        {{true, false, false, true}, P::RemoveAdsPack}, {{false, true, true, true}, P::Rating},
        {{false, true, false, false}, P::Rating},       {{false, false, true, true}, P::SevenDays},
        {{false, false, false, true}, P::RacingDuel},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ResultForm::PickOpeningPopup(c.due), c.opens) << c.due[0] << c.due[1] << c.due[2] << c.due[3];
}

TEST_F(ResultFormTest, TheChainRunsToTheButtonsAndNextLevelOpensTheFollowingLevel) {
    ASSERT_TRUE(StartToLevel());
    PrepareGains();
    // Points and words are read before the screen opens. Opening may already commit the gains, and
    // the words belong to the level that is loaded now.
    const int points = Save()->Integral();
    const int words = static_cast<int>(LevelManager::CurBaseWordInfos().size());
    // Cleared so that the check for errors covers the result screen alone and not the start of the
    // game.
    world.Logs().Clear();
    const Ref<ResultForm> form = OpenAfter(2);
    ASSERT_TRUE(form);
    EXPECT_FALSE(LeaveButtonsShown(form));
    ASSERT_TRUE(RunUntil([&] { return LeaveButtonsShown(form); }, ChainSeconds));
    // Goes through the steps by number, so a step added before StepCount is checked without a
    // change here.
    for (int step = 0; step < ResultForm::StepCount; ++step)
        EXPECT_TRUE(form->StepStarted(static_cast<ResultForm::Step>(step))) << step;
    // The buttons may appear while the digging step is still running, so its end gets a wait of
    // its own.
    EXPECT_TRUE(RunUntil([&] { return form->StepFinished(ResultForm::Digging); }, 5.0f));
    // Each base word of the level is worth one point, and the sum is added once.
    EXPECT_EQ(Save()->Integral(), points + words);
    EXPECT_EQ(form->mSliderText->text(), "2/5");
    EXPECT_EQ(Errors(), "") << "every flight landed and every event came";

    ClickOn(form->mNextLevelBtn);
    ASSERT_TRUE(RunUntil(Playable, 10.0f))
        << UIExtension::HasUIForm(GameEntry::UI(), UIFormId::ResultForm) << " "
        << UIExtension::HasUIForm(GameEntry::UI(), UIFormId::GamePlayForm) << " " << LevelManager::CurLevel() << "\n"
        << Errors();
    EXPECT_FALSE(UIExtension::HasUIForm(GameEntry::UI(), UIFormId::ResultForm));
    EXPECT_EQ(LevelManager::CurLevel(), 3);
}

TEST_F(ResultFormTest, AWonLevelOpensTheResultOverTheClosedLevelScreenAndItsNextLevelFollows) {
    ASSERT_TRUE(StartToLevel());
    // Set before the level is won, because the result screen opens by itself and the rating popup
    // would cover it.
    RatingManager::Instance()->_RatingData().ForcePopupTime = 2;
    const int level = LevelManager::CurLevel();
    ASSERT_TRUE(
        result_test::WinLevelByAutoPlay([this](auto until, float seconds) { return RunUntil(until, seconds); }));

    // Waits for both halves of the change: the result is open and the level screen is gone. Either
    // alone could be true for a while in between.
    ASSERT_TRUE(
        RunUntil([] { return Result() && !UIExtension::HasUIForm(GameEntry::UI(), UIFormId::GamePlayForm); }, 15.0f));
    const Ref<ResultForm> form = Result();
    EXPECT_EQ(Save()->Level(), level + 1);
    ASSERT_TRUE(RunUntil([&] { return LeaveButtonsShown(form); }, ChainSeconds));
    ClickOn(form->mNextLevelBtn);
    ASSERT_TRUE(RunUntil(Playable, 10.0f));
    EXPECT_EQ(LevelManager::CurLevel(), level + 1);
    EXPECT_FALSE(UIExtension::HasUIForm(GameEntry::UI(), UIFormId::ResultForm));
}

TEST_F(ResultFormTest, HomeLeadsToTheHomeScreen) {
    ASSERT_TRUE(StartToLevel());
    RatingManager::Instance()->_RatingData().ForcePopupTime = 2;
    const Ref<ResultForm> form = OpenAfter(1);
    ASSERT_TRUE(RunUntil([&] { return LeaveButtonsShown(form); }, ChainSeconds));
    ClickOn(form->mHomeBtn);
    ASSERT_TRUE(RunUntil([] { return UIExtension::HasUIForm(GameEntry::UI(), UIFormId::HomeForm); }, 10.0f));
    EXPECT_FALSE(UIExtension::HasUIForm(GameEntry::UI(), UIFormId::ResultForm));
    EXPECT_FALSE(UIExtension::HasUIForm(GameEntry::UI(), UIFormId::GamePlayForm));
}

// Seconds after the opening at which the player skips, or never.
class ResultFormSkip : public ResultFormTest, public ::testing::WithParamInterface<std::optional<float>> {};

// The same totals are expected at whichever moment the skip comes, and also without a skip. A gain
// that is committed both by its step and by the skip, or by neither, shows up in one of the sums
// at the end.
TEST_P(ResultFormSkip, EveryGainIsCommittedOnceWhenTheSkipComes) {
    ASSERT_TRUE(StartToLevel());
    PrepareGains();
    // Taken after PrepareGains, so the waiting gains exist but have not been added to the totals
    // yet.
    const result_test::Before before;
    // Set ahead of OpenAfter, which stores the same value, so that the two questions below are
    // answered for the level the result screen will see.
    Save()->SetLevel(3);
    const bool passShows = PassManager::Instance()->CheckHaveShow(-1);
    const bool dailyActive = DailyTaskManager::Instance()->CheckIsActive();

    const Ref<ResultForm> form = OpenAfter(2);
    ASSERT_TRUE(form);
    if (GetParam()) {
        RunFor(*GetParam());
        // The handler is called directly, so a skip at 0 s works even before the skip text could
        // be tapped.
        form->OnTapToSkipBtnClick();
        EXPECT_TRUE(LeaveButtonsShown(form));
        EXPECT_FALSE(form->SkipShown());
        // After a skip the number on screen jumps to the final sum at once and does not go on
        // counting.
        EXPECT_EQ(form->mPointsNumText->text(), std::to_string(before.points + before.words));
    }
    ASSERT_TRUE(
        RunUntil([&] { return LeaveButtonsShown(form) && form->StepFinished(ResultForm::Digging); }, ChainSeconds));
    // Three more seconds for callbacks of flights that were under way when the skip came. One that
    // added its gain again would spoil the sums below.
    RunFor(3.0f);
    form->OnClickNextLevelBtn();
    ASSERT_TRUE(RunUntil(Playable, 10.0f));

    EXPECT_EQ(Save()->Integral(), before.points + before.words);
    EXPECT_EQ(Save()->SeedCount(), before.seeds + 4);
    EXPECT_EQ(Save()->TempSeedCount(), 0);
    // The 3 merges count only if the daily track is active, and the 2 pass items only if the pass
    // shows. Both were asked before the opening, so the expected sums fit either case.
    EXPECT_EQ(Save()->CurrentDailyTaskProgress(), before.daily + (dailyActive ? 3 : 0));
    EXPECT_EQ(PassManager::Instance()->Data().CollectedItemCount, before.collected + (passShows ? 2 : 0));
}

// The moments are spread over the chain so that the skip meets different steps. Test names may
// hold no decimal point, so the time is written in tenths of a second: 5.0 becomes "At50ds".
INSTANTIATE_TEST_SUITE_P(Moments, ResultFormSkip,
                         ::testing::Values(std::nullopt, std::optional<float>(0.0f), std::optional<float>(1.0f),
                                           std::optional<float>(2.3f), std::optional<float>(3.0f),
                                           std::optional<float>(3.8f), std::optional<float>(5.0f),
                                           std::optional<float>(8.0f)),
                         [](const auto& info) {
                             return info.param ? "At" + std::to_string(static_cast<int>(*info.param * 10)) + "ds"
                                               : std::string("Never");
                         });

TEST_F(ResultFormTest, ClosingBeforeTheChainStillCommitsTheGainsOnce) {
    ASSERT_TRUE(StartToLevel());
    PrepareGains();
    const int points = Save()->Integral();
    const int words = static_cast<int>(LevelManager::CurBaseWordInfos().size());
    const int seeds = Save()->SeedCount();
    const Ref<ResultForm> form = OpenAfter(2);
    ASSERT_TRUE(form);
    // The player leaves as soon as the screen is there. The gains can no longer be added step by
    // step, so closing has to commit what is left.
    form->OnClickNextLevelBtn();
    ASSERT_TRUE(RunUntil(Playable, 10.0f));
    // Run on after the next level is playable, so that a late second commit would still be seen.
    RunFor(5.0f);
    EXPECT_EQ(Save()->Integral(), points + words);
    EXPECT_EQ(Save()->SeedCount(), seeds + 4);
}

TEST_F(ResultFormTest, TheChainWaitsWhilePausedAndGoesOnWhenThePauseEnds) {
    ASSERT_TRUE(StartToLevel());
    PrepareGains();
    const Ref<ResultForm> form = OpenAfter(2);
    ASSERT_TRUE(form);
    // Push, unlike PushNow, leaves the delivery to a later step, so the flag is read after a Step.
    VexaNotification::Push(this, N::EventId_Result, N::SetPause, true);
    Step();
    EXPECT_TRUE(form->Paused());
    // Ten seconds would carry an unpaused chain well past its first step. Here the daily step has
    // started and ResultAni must still be waiting.
    RunFor(10.0f);
    EXPECT_TRUE(form->StepStarted(ResultForm::DailyTask));
    EXPECT_FALSE(form->StepStarted(ResultForm::ResultAni)) << "the daily step holds the chain while paused";
    EXPECT_FALSE(LeaveButtonsShown(form));

    VexaNotification::Push(this, N::EventId_Result, N::SetPause, false);
    // Ending the pause is enough. The chain goes on from where it stood, without a new opening.
    ASSERT_TRUE(RunUntil([&] { return LeaveButtonsShown(form); }, ChainSeconds));
    EXPECT_TRUE(form->StepStarted(ResultForm::Digging));
}

TEST_F(ResultFormTest, StalePauseFlagsAreClearedAtEachOpening) {
    ASSERT_TRUE(StartToLevel());
    PrepareGains();
    Ref<ResultForm> form = OpenAfter(2);
    ASSERT_TRUE(form);
    // Two separate flags are set and neither is taken back before the form closes. Should one
    // survive into the next opening, the chain there would wait for an end of pause that nobody
    // sends.
    VexaNotification::Push(this, N::EventId_Result, N::SetPause, true);
    VexaNotification::Push(this, N::EventId_Result, N::SetPiggyBankPause, true);
    Step();
    ASSERT_TRUE(form->Paused());
    ASSERT_TRUE(form->PiggyBankPaused());
    UIExtension::CloseUIForm(GameEntry::UI(), UIFormId::ResultForm);
    RunFor(0.5f);

    form = OpenAfter(3);
    ASSERT_TRUE(form);
    EXPECT_FALSE(form->Paused());
    EXPECT_FALSE(form->PiggyBankPaused());
    // Beyond the flags themselves, the chain has to run through, which proves that nothing else
    // still holds it.
    EXPECT_TRUE(RunUntil([&] { return LeaveButtonsShown(form); }, ChainSeconds));
}

TEST_F(ResultFormTest, AFlightThatNeverLandsEndsItsStepAfterABoundedWaitWithALoggedError) {
    ASSERT_TRUE(StartToLevel());
    PrepareGains();
    // Without the top bar no flight is played, so none lands.
    UIExtension::CloseUIForm(GameEntry::UI(), UIFormId::ReceiveAwardForm);
    RunFor(0.5f);
    // Cleared after the top bar has gone, so that the error found below was logged by this
    // opening.
    world.Logs().Clear();
    const Ref<ResultForm> form = OpenAfter(2);
    ASSERT_TRUE(form);
    // The usual limit still holds: the waits for missing flights are short enough for the buttons
    // to come in time.
    ASSERT_TRUE(RunUntil([&] { return LeaveButtonsShown(form); }, ChainSeconds));
    EXPECT_TRUE(world.Logs().Contains("flight did not land"));
    EXPECT_TRUE(RunUntil([&] { return form->StepFinished(ResultForm::Digging); }, ChainSeconds));
}

TEST_F(ResultFormTest, ASkeletonEventThatNeverComesIsRaisedAfterABoundedWaitWithALoggedError) {
    ASSERT_TRUE(StartToLevel());
    const Ref<ResultForm> form = OpenAfter(2);
    ASSERT_TRUE(form);
    // A skeleton without clips never plays "Show", so its "Close" event never comes.
    form->mSkeTree->SetSkeletonData(nullptr);
    world.Logs().Clear();
    ASSERT_TRUE(RunUntil([&] { return LeaveButtonsShown(form); }, ChainSeconds));
    EXPECT_TRUE(form->ChainStarted());
    EXPECT_TRUE(world.Logs().Contains("'Close' did not come"));
}

// The seven-day event due from level 1; the rating popup never due unless a case makes it so.
class ResultFormPopups : public ResultFormTest {
protected:
    // Returns whether the popup is really due, so a test can stop early when the setup did not
    // work. The active level must be in the configuration before Init reads it, and the game must
    // have started before any of this.
    bool PrepareSevenDays() {
        if (!StartToLevel())
            return false;
        RemoteConfigManager::Instance()->sevenDaysTaskActiveLevel = 1;
        SevenDaysTaskManager::Instance()->Init();
        RatingManager::Instance()->_RatingData().ForcePopupTime = 2;
        Save()->SetLevel(3);
        return SevenDaysTaskManager::Instance()->CheckCanForcePop();
    }
    // ForcedPopups holds form ids as plain integers, hence the cast. Counting, rather than
    // searching, also shows a popup that was forced twice.
    static int Count(const Ref<ResultForm>& form, UIFormId id) {
        const auto& forced = form->ForcedPopups();
        return static_cast<int>(std::count(forced.begin(), forced.end(), static_cast<int>(id)));
    }
};

TEST_F(ResultFormPopups, ADueSevenDayPopupWithoutItsFormIsMarkedAndCoversNothing) {
    ASSERT_TRUE(PrepareSevenDays());
    Ref<ResultForm> form = OpenAfter(2);
    ASSERT_TRUE(form);
    // Being due and being opened are separate. The popup is used up here although its form could
    // not open, so it does not come back at the next result.
    EXPECT_FALSE(SevenDaysTaskManager::Instance()->CheckCanForcePop()) << "marked once due";
    EXPECT_EQ(Count(form, UIFormId::SevenDaysTaskForm), 0) << "its form has no row yet";
    RunFor(0.5f);
    EXPECT_FALSE(UIExtension::HasUIForm(GameEntry::UI(), UIFormId::MsgDialog))
        << "no missing-feature notice covers the result";
    // A popup that could not open must not count as shown. Otherwise it would keep back a later
    // one that can.
    EXPECT_FALSE(form->HaveForcePopup()) << "the gate stays open for a popup that can open";
}

TEST_F(ResultFormPopups, TheRatingPopupComesBeforeTheSevenDayOneWhichStaysDue) {
    ASSERT_TRUE(PrepareSevenDays());
    // The first level comes from the shipped configuration, not from a number fixed here, so the
    // test is skipped when there is no such rule.
    const auto& config = RemoteConfigManager::Instance()->GetRatingConfig();
    if (!config)
        GTEST_SKIP() << "the shipped configuration has no rating rule";
    RatingManager::Instance()->_RatingData().ForcePopupTime = 0;
    // Winning the rule's first level makes the request due. With a first level of 10 the saved
    // level becomes 11, and with 1 the max keeps the won level at 2.
    const Ref<ResultForm> form = OpenAfter(std::max(2, config->firstPopupLevel));
    ASSERT_TRUE(form);
    // Compared as a whole list: the rating form is there, once, and nothing else was forced beside
    // it.
    EXPECT_EQ(form->ForcedPopups(), std::vector<int>{static_cast<int>(UIFormId::RatingForm)});
    EXPECT_TRUE(SevenDaysTaskManager::Instance()->CheckCanForcePop()) << "the seven-day popup stays due";
    EXPECT_TRUE(RunUntil([] { return UIExtension::HasUIForm(GameEntry::UI(), UIFormId::RatingForm); }, 3.0f));
}

TEST_F(ResultFormPopups, APopupAnnouncedFromOutsideBlocksTheChainsPopups) {
    ASSERT_TRUE(PrepareSevenDays());
    const Ref<ResultForm> form = OpenAfter(2);
    ASSERT_TRUE(form);
    // The opening may already have forced something, so the list is compared with its state at
    // this point and not with an empty one.
    const auto before = form->ForcedPopups();
    VexaNotification::Push(this, N::EventId_Setting, N::SetHaveForcePopup, {});
    // Waits through the chain up to the buttons, so that its steps have had their chance to force
    // a popup before the list is compared.
    ASSERT_TRUE(RunUntil([&] { return LeaveButtonsShown(form); }, ChainSeconds));
    EXPECT_TRUE(form->HaveForcePopup());
    EXPECT_EQ(form->ForcedPopups(), before);
}

} // namespace
