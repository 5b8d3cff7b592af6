// The pet result screen of the booted game: the chapter bar and chest, the star's points counted once whatever the
// player does, the level's side progress committed once with its before-values handed to the pet home, the duel's
// routing, the banner, auto-play and the way back to the next level.
#include "game/home/PetResultForm.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/core/Constant.h"
#include "framework/core/VexaEventArgs.h"
#include "framework/core/VexaNotification.h"
#include "framework/platform/PlatformComponentBase.h"
#include "game/garden/GardenManager.h"
#include "game/shop/AdManager.h"
#include "game/state/CommonManager.h"
#include "game/state/RemoteConfigManager.h"
#include "game/tasks/DailyTaskManager.h"
#include "game/tasks/PassManager.h"
#include "game/tasks/RacingDuelManager.h"
#include "tests/game/home/PetResultFormTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

using engine::Ref;
using pet_result_test::NotingForm;
using pet_result_test::PetResultTest;
using N = Constant::Notification;

// Long enough for the star, the tree, the bar and the wait after it.
constexpr float ChainSeconds = 15.0f;

using result_test::PrepareGains;

// The keys of the result notes pushed while it lives.
class ResultNotes {
public:
    // Handler() builds a new object on each call, so the pointer to this passed with it is what
    // the handlers for adding and removing have in common. The object has to stay at its address
    // while subscribed, because the callback writes through that same pointer.
    ResultNotes() { VexaNotification::AddNotification(N::EventId_Result, Handler()); }
    ~ResultNotes() { VexaNotification::RemoveNotification(N::EventId_Result, Handler()); }
    bool Contains(const std::string& key) const { return std::find(Keys.begin(), Keys.end(), key) != Keys.end(); }
    std::vector<std::string> Keys;

private:
    engine::appfw::EventHandler Handler() {
        return engine::appfw::EventHandler(
            [this](std::any, engine::appfw::GameEventArgs& e) {
                // The cast is unchecked, so this handler may only be attached to notifications
                // raised with VexaEventArgs. A note without an event type is kept as an empty key.
                Keys.push_back(static_cast<VexaEventArgs&>(e).EventType().value_or(""));
            },
            static_cast<const void*>(this));
    }
};

// A null node counts as not shown, so EXPECT_FALSE(Shown(x)) also passes when the node is missing.
// Only the node's own flag is read, not that of its parents.
bool Shown(const Ref<engine::GameObject>& node) {
    return node && node->activeSelf();
}

// The same rule for a component, read from the game object it sits on; a null component counts as
// not shown.
template <class T> bool ShownOf(const Ref<T>& component) {
    return component && component->gameObject()->activeSelf();
}

// One won level and what the screen has to show for it. The bar texts count within the chapter:
// level 7 is the second level after level 5 closed a chapter, so its bar goes from "1/5" to "2/5",
// while level 11 begins a chapter of ten at "0/10".
struct ChapterCase {
    const char* name;
    int won;
    bool firstUnlock;
    std::string barStart;
    std::string barEnd;
    std::string gold;
    // Whether the skip text shows right after the opening. In the cases below it is off when the
    // level completes its chapter and also while the first unlock is pending.
    bool skip;
    bool chest;
};

class PetResultChapter : public PetResultTest, public ::testing::WithParamInterface<ChapterCase> {};

// Without a chest popup yet, a completed chapter shows its opened chest and goes on as any other level.
TEST_P(PetResultChapter, TheBarFillsToTheLevelAndTheScreenGoesOnToTheNextLevel) {
    const auto& c = GetParam();
    ASSERT_TRUE(StartWithPets(c.firstUnlock));
    // Cleared after the start, so the log checks at the end cover only what happens from the
    // opening of the result on.
    world.Logs().Clear();
    const Ref<PetResultForm> form = OpenAfter(c.won);
    ASSERT_TRUE(form);
    EXPECT_EQ(form->mSliderText->text(), c.barStart);
    EXPECT_EQ(form->mRewardCountText->text(), c.gold);
    EXPECT_EQ(form->SkipShown(), c.skip);
    EXPECT_TRUE(ShownOf(form->mBtnBox));
    EXPECT_FALSE(Shown(form->mBtnBoxOpen));

    // The start text has to be read before this wait, since the bar moves on while frames run. The
    // skip text must be gone by the time the bar is full, even in the cases that began with it.
    ASSERT_TRUE(RunUntil([&] { return form->BarFilled(); }, ChainSeconds));
    EXPECT_EQ(form->mSliderText->text(), c.barEnd);
    EXPECT_FALSE(form->SkipShown());
    if (c.chest) {
        EXPECT_TRUE(ShownOf(form->mBoxSke));
        // The closed chest is swapped for the opened one only after its animation has had time to
        // play, so the checks on the two nodes come after this run and not directly after the bar
        // has filled.
        RunFor(2.1f);
        EXPECT_TRUE(Shown(form->mBtnBoxOpen));
        EXPECT_FALSE(ShownOf(form->mBtnBox));
        EXPECT_TRUE(world.Logs().Contains("chest popup did not open"));
    }
    ASSERT_TRUE(RunUntil(AtPetHome, 10.0f)) << Errors();
    // Errors() has to stay empty even in the chest cases, so the note about the chest popup must
    // not be logged as an error.
    EXPECT_EQ(Errors(), "");
}

// The two Level7 rows differ only in the pending first unlock, which isolates its effect on the
// skip text. Levels 5, 10 and 20 end chapters, and the last two rows cover the first and last
// level of a chapter of ten.
INSTANTIATE_TEST_SUITE_P(Levels, PetResultChapter,
                         ::testing::Values(ChapterCase{"Level5", 5, false, "4/5", "5/5", "50", false, true},
                                           ChapterCase{"Level7", 7, false, "1/5", "2/5", "50", true, false},
                                           ChapterCase{"Level7FirstUnlockPending", 7, true, "1/5", "2/5", "50", false,
                                                       false},
                                           ChapterCase{"Level10", 10, false, "4/5", "5/5", "50", false, true},
                                           ChapterCase{"Level11", 11, false, "0/10", "1/10", "100", true, false},
                                           ChapterCase{"Level20", 20, false, "9/10", "10/10", "100", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Seconds after the opening at which the player skips, or never: during the star's flight, at its landing, during
// the count-up, after it and once the bar has filled.
class PetResultSkip : public PetResultTest, public ::testing::WithParamInterface<std::optional<float>> {};

// Runs the same won level with a skip at different moments and expects identical totals each time.
// The checks right after the skip prove that it finishes the count at once; those at the end prove
// that nothing still under way adds it again.
TEST_P(PetResultSkip, PointsAndGainsCountOnceWhenTheSkipComes) {
    ASSERT_TRUE(StartWithPets());
    PrepareGains();
    // Taken after PrepareGains and before the opening, because the opening already commits the
    // side progress. A later snapshot would hide the gains.
    const result_test::Before before;
    // With no words the points could not change, and counting them twice would look the same as
    // counting them once.
    ASSERT_GT(before.words, 0);
    const int points = before.points;
    const int words = before.words;
    Save()->SetLevel(3);
    // Asked after the level is set to 3, the value OpenAfter(2) sets as well, so the answer
    // belongs to the level at which the result opens. It decides below whether two pass items are
    // expected or none.
    const bool passShows = PassManager::Instance()->CheckHaveShow(-1);

    const Ref<PetResultForm> form = OpenAfter(2);
    ASSERT_TRUE(form);
    if (GetParam()) {
        RunFor(*GetParam());
        // The second tap checks that a repeated skip changes nothing. No frame runs between the
        // taps and the checks, so the skip itself has to set the final state: "2/5" on the text, 2
        // / 5 = 0.4 on the slider and the full points in the save.
        form->OnTapToSkipBtnClick();
        form->OnTapToSkipBtnClick();
        EXPECT_TRUE(form->HaveClickSkip());
        EXPECT_TRUE(form->HaveResultFormAni());
        EXPECT_FALSE(form->SkipShown());
        EXPECT_EQ(form->mSliderText->text(), "2/5");
        EXPECT_FLOAT_EQ(form->mSlider->value(), 0.4f);
        EXPECT_EQ(Save()->Integral(), points + words);
        EXPECT_EQ(form->mPointsNumText->text(), std::to_string(points + words));
    }
    ASSERT_TRUE(RunUntil([&] { return form->HomeStarted(); }, ChainSeconds));
    ASSERT_TRUE(RunUntil(AtPetHome, 10.0f));

    // Checked again after the whole chain. With a skip at 0.0 the star would still have been
    // flying, and its landing must not add the words a second time.
    EXPECT_EQ(Save()->Integral(), points + words);
    EXPECT_EQ(Save()->SeedCount(), before.seeds + 4);
    EXPECT_EQ(Save()->TempSeedCount(), 0);
    EXPECT_EQ(Save()->CurrentDailyTaskProgress(), before.daily + 3);
    // The pass collects its two items only while it shows; otherwise the count has to stay as it
    // was.
    EXPECT_EQ(PassManager::Instance()->Data().CollectedItemCount, before.collected + (passShows ? 2 : 0));
}

// std::nullopt leaves the chain to run by itself. Test names may not contain a dot, so the moment
// is written in hundredths of a second: 2.25 becomes "At225cs".
INSTANTIATE_TEST_SUITE_P(Moments, PetResultSkip,
                         ::testing::Values(std::nullopt, std::optional<float>(0.0f), std::optional<float>(1.5f),
                                           std::optional<float>(2.25f), std::optional<float>(2.8f),
                                           std::optional<float>(3.6f), std::optional<float>(4.0f)),
                         [](const auto& info) {
                             return info.param ? "At" + std::to_string(static_cast<int>(*info.param * 100)) + "cs"
                                               : std::string("Never");
                         });

// Leaves through the next level button half a second in, before the star has landed, so the points
// have to be counted by the way out rather than by the landing.
TEST_F(PetResultTest, ClosingDuringTheFlightStillCountsThePointsOnce) {
    ASSERT_TRUE(StartWithPets());
    const int points = Save()->Integral();
    const int words = static_cast<int>(LevelManager::CurBaseWordInfos().size());
    const Ref<PetResultForm> form = OpenAfter(2);
    ASSERT_TRUE(form);
    RunFor(0.5f);
    form->OnClickNextLevelBtn();
    ASSERT_TRUE(RunUntil(Playable, 10.0f));
    // Gives whatever the closed screen may have left running time to fire. A late landing that
    // still added its points would show up in the total below.
    RunFor(4.0f);
    EXPECT_EQ(Save()->Integral(), points + words);
}

// Puts a noting form in place of the pet home, so the data handed over can be read back. The
// noting row has to be in the table before the result opens the home.
TEST_F(PetResultTest, TheOpeningHandsTheValuesFromBeforeTheGainsToThePetHome) {
    ASSERT_TRUE(StartWithPets());
    AddNotingForms({{static_cast<int>(UIFormId::PetHomeForm), "First"}});
    PrepareGains();
    Save()->SetLevel(3);
    // These values are read after PrepareGains but before the opening. They are what the home must
    // receive, although the save already holds daily + 3 and seeds + 4 by then.
    const int daily = Save()->CurrentDailyTaskProgress();
    const int seeds = Save()->SeedCount();
    const auto pass = PassManager::Instance()->GetNextNotUnlockedRewardProgress();

    const Ref<PetResultForm> form = OpenAfter(2);
    ASSERT_TRUE(form);
    EXPECT_TRUE(form->GainsCommitted());
    const PetHomeData& data = form->HomeData();
    EXPECT_FALSE(data.ShowMaskAni);
    EXPECT_EQ(data.DailyTaskProgress, daily);
    EXPECT_EQ(data.SeedCount, seeds);
    EXPECT_EQ(data.PiggyCount, 0) << "the piggy bank stays off";
    EXPECT_EQ(data.PassCount, pass);
    EXPECT_EQ(Save()->CurrentDailyTaskProgress(), daily + 3) << "committed at the opening";
    EXPECT_EQ(Save()->SeedCount(), seeds + 4);

    ASSERT_TRUE(RunUntil([] { return !NotingForm::Opened.empty(); }, ChainSeconds));
    ASSERT_TRUE(RunUntil([] { return !IsOpen(UIFormId::PetResultForm); }, 2.0f));
    EXPECT_TRUE(IsOpen(UIFormId::PetHomeForm));
    EXPECT_FALSE(IsOpen(UIFormId::GamePlayForm));
    // Opened is cleared when each fixture ends, so its front is the first form noted in this test.
    // any_cast on a pointer gives null for any other type, which the next line catches before the
    // fields are read.
    const auto* handed = std::any_cast<PetHomeData>(&NotingForm::Opened.front());
    ASSERT_NE(handed, nullptr);
    EXPECT_EQ(handed->DailyTaskProgress, daily);
    EXPECT_EQ(handed->SeedCount, seeds);
    EXPECT_EQ(handed->PassCount, pass);
}

// With loads set to false the pet home has a table row but no template, so it cannot open, and the
// result has to give up waiting and start level 3 itself.
TEST_F(PetResultTest, APetHomeThatNeverOpensEndsTheWaitWithALoggedErrorAndTheNextLevel) {
    ASSERT_TRUE(StartWithPets());
    AddNotingForms({{static_cast<int>(UIFormId::PetHomeForm), "First"}}, false);
    world.Logs().Clear();
    const Ref<PetResultForm> form = OpenAfter(2);
    ASSERT_TRUE(form);
    ASSERT_TRUE(RunUntil([&] { return form->HomeStarted(); }, ChainSeconds));
    // Stops half a second short of the limit to show that the result is still waiting. The run
    // after it then crosses the limit.
    RunFor(PetResultForm::HomeWaitSeconds - 0.5f);
    EXPECT_TRUE(IsOpen(UIFormId::PetResultForm)) << "the wait is bounded, not cut short";
    ASSERT_TRUE(RunUntil(Playable, 10.0f));
    EXPECT_FALSE(IsOpen(UIFormId::PetResultForm));
    EXPECT_TRUE(world.Logs().Contains(engine::LogLevel::Error, "pet home did not open in time"));
    EXPECT_EQ(LevelManager::CurLevel(), 3);
}

// Opens the result twice in one session. The first opening is skipped so that its flags are set,
// and the second must start with them cleared; otherwise it would take its points as already added
// and count none.
TEST_F(PetResultTest, NotesOfTheLastOpeningAreClearedAtEachOpening) {
    ASSERT_TRUE(StartWithPets());
    const int words = static_cast<int>(LevelManager::CurBaseWordInfos().size());
    Ref<PetResultForm> form = OpenAfter(2);
    ASSERT_TRUE(form);
    RunFor(0.5f);
    form->OnTapToSkipBtnClick();
    // Without this the checks after the second opening could pass simply because the flags had
    // never been set.
    ASSERT_TRUE(form->HaveClickSkip() && form->HaveResultFormAni() && form->PointsAdded());
    UIExtension::CloseUIForm(GameEntry::UI(), UIFormId::PetResultForm);
    RunFor(0.5f);

    // Read after the first opening has counted its points, so the difference at the end belongs to
    // the second opening alone.
    const int points = Save()->Integral();
    form = OpenAfter(3);
    ASSERT_TRUE(form);
    EXPECT_FALSE(form->HaveClickSkip());
    EXPECT_FALSE(form->HaveResultFormAni());
    EXPECT_FALSE(form->PointsAdded());
    EXPECT_FALSE(form->BarFilled());
    EXPECT_TRUE(form->SkipShown());
    ASSERT_TRUE(RunUntil([&] { return form->BarFilled(); }, ChainSeconds));
    EXPECT_EQ(Save()->Integral(), points + words) << "the new opening counts its own points";
    EXPECT_TRUE(RunUntil(AtPetHome, 10.0f));
}

TEST_F(PetResultTest, ATreeEventThatNeverComesIsRaisedAfterABoundedWaitWithALoggedError) {
    ASSERT_TRUE(StartWithPets());
    world.Logs().Clear();
    const Ref<PetResultForm> form = OpenAfter(2);
    ASSERT_TRUE(form && form->mSkeTree);
    // Without clips the tree never plays "Show", so its "Close" event never comes.
    form->mSkeTree->SetSkeletonData(nullptr);
    // The wait for the event cannot begin before the form is open, and the star comes first, so
    // running exactly its length from here still ends inside it.
    RunFor(result_screen::EventWaitSeconds);
    EXPECT_FALSE(form->HaveResultFormAni()) << "the wait is bounded, not cut short";
    ASSERT_TRUE(RunUntil(AtPetHome, ChainSeconds));
    EXPECT_TRUE(form->BarFilled());
    EXPECT_TRUE(world.Logs().Contains(engine::LogLevel::Error, "'Close' did not come"));
}

TEST_F(PetResultTest, AutoPlayGoesOnToTheNextLevelAndCountsNothingOfTheLevel) {
    ASSERT_TRUE(StartWithPets());
    PrepareGains();
    const int points = Save()->Integral();
    const int seeds = Save()->SeedCount();
    const int daily = Save()->CurrentDailyTaskProgress();
    AutoPlay::IsAutoPlay = true;
    // Both flags are on only while the result opens. They are put back before the next assertion,
    // because a failed ASSERT leaves the test at once and the fixture's destructor resets AutoPlay
    // but not IsGMActive.
    CommonManager::Instance()->IsGMActive = true;
    const Ref<PetResultForm> form = OpenAfter(2);
    CommonManager::Instance()->IsGMActive = false;
    AutoPlay::IsAutoPlay = false;
    ASSERT_TRUE(RunUntil([] { return !IsOpen(UIFormId::PetResultForm); }, 0.5f));
    ASSERT_TRUE(RunUntil(Playable, 10.0f));
    // The form has closed by now, but the Ref still gives access to its state. The three totals
    // below must equal those from before the opening, even though PrepareGains left gains to
    // commit.
    EXPECT_FALSE(form->GainsCommitted());
    EXPECT_EQ(Save()->Integral(), points);
    EXPECT_EQ(Save()->SeedCount(), seeds);
    EXPECT_EQ(Save()->CurrentDailyTaskProgress(), daily);
}

TEST_F(PetResultTest, TheBannerShowsWhileOpenAndClosesOnTheWayHomeUnlessAdsAreRemoved) {
    ASSERT_TRUE(StartWithPets());
    const auto platform = VexaGameEntryBase::Platform();
    ASSERT_TRUE(platform && platform->CheckConfigAd(AdsType::AT_Banner_Bottom, "bn01"));
    for (const bool noAd : {false, true}) {
        Save()->SetNoAd(noAd);
        Save()->SetLevel(3);
        // Reset in each round, so the value checked after the opening cannot be left over from the
        // round before.
        AdManager::Instance()->IsPlayingBanner = false;
        ASSERT_TRUE(UIExtension::OpenUIForm(GameEntry::UI(), UIFormId::PetResultForm));
        ASSERT_TRUE(RunUntil([] { return static_cast<bool>(Pet()); }, 3.0f));
        const Ref<PetResultForm> form = Pet();
        // The level screen closing behind the result leaves the banner to it.
        if (IsOpen(UIFormId::GamePlayForm))
            UIExtension::CloseUIForm(GameEntry::UI(), UIFormId::GamePlayForm);
        Step();
        EXPECT_EQ(AdManager::Instance()->IsPlayingBanner, !noAd) << noAd;
        ASSERT_TRUE(RunUntil([&] { return form->HomeStarted(); }, ChainSeconds)) << noAd;
        // The banner has to be gone as soon as the way home starts, not only once the pet home is
        // open.
        EXPECT_FALSE(AdManager::Instance()->IsPlayingBanner) << noAd;
        ASSERT_TRUE(RunUntil(AtPetHome, 10.0f)) << noAd;
        // The next round starts from the level screen again.
        UIExtension::CloseUIForm(GameEntry::UI(), UIFormId::PetHomeForm);
        UIExtension::OpenUIForm(GameEntry::UI(), UIFormId::GamePlayForm);
        ASSERT_TRUE(RunUntil(Playable, 10.0f)) << noAd;
    }
}

// One state of the duel at the opening and where it has to lead. scoreOpen and popupInFront
// describe the screens opened beforehand, and an empty opens means that the result must open no
// form for the duel.
struct DuelCase {
    const char* name;
    RacingDuelStep step;
    bool inTime;
    bool scoreOpen;
    bool popupInFront;
    std::optional<UIFormId> opens;
    bool refreshesScore;
};

class PetResultDuel : public PetResultTest, public ::testing::WithParamInterface<DuelCase> {};

TEST_P(PetResultDuel, TheRunningDuelIsRoutedAtTheOpeningUnlessAPopupIsInFront) {
    const auto& c = GetParam();
    ASSERT_TRUE(StartWithPets());
    AddNotingForms({{static_cast<int>(UIFormId::RacingDuelSettlementForm), "Second"},
                    {static_cast<int>(UIFormId::RacingScoreForm), "Second"},
                    {static_cast<int>(UIFormId::RemoveAdPackForm), "Second"}});
    RemoteConfigManager::Instance()->ParseRacingDuelConfigData(R"({"activeLevel":1,"duration":30})");
    auto& duel = RacingDuelManager::Instance()->GetRacingDuelData();
    // duel is a reference, so these writes set up the manager's own data. A start 60 back counts
    // as in time and one 3600 back as run out.
    duel.RacingDuelStep = c.step;
    duel.StartTimeStamp = RacingDuelManager::GetNowTimestamp() - (c.inTime ? 60 : 3600);
    const auto open = [this](UIFormId id) {
        UIExtension::OpenUIForm(GameEntry::UI(), id);
        ASSERT_TRUE(RunUntil([id] { return IsOpen(id); }, 2.0f));
    };
    if (c.scoreOpen)
        open(UIFormId::RacingScoreForm);
    if (c.popupInFront)
        open(UIFormId::RemoveAdPackForm);
    // Counted after the score form and the popup have been opened, as they are noting forms too.
    // Only forms opened from here on make up the difference checked below.
    const std::size_t before = NotingForm::Opened.size();
    ResultNotes notes;

    ASSERT_TRUE(OpenAfter(2));
    RunFor(0.5f);
    EXPECT_EQ(NotingForm::Opened.size(), before + (c.opens ? 1 : 0));
    // A form may be open because the duel was routed to it or because the case had opened it
    // beforehand. An empty opens equals no id, so in that case only the second reason can hold.
    for (const UIFormId id : {UIFormId::RacingDuelSettlementForm, UIFormId::RacingScoreForm})
        EXPECT_EQ(IsOpen(id), (c.opens == id) || (c.scoreOpen && id == UIFormId::RacingScoreForm))
            << static_cast<int>(id);
    EXPECT_EQ(notes.Contains(N::ShowRacingScore), c.refreshesScore);
}

// A popup in front suppresses both routes. If the score form is already open, a running duel sends
// it a refresh note instead of opening it again, which is why InTimeScoreOpen expects no new form
// but does expect the note.
INSTANTIATE_TEST_SUITE_P(
    Routes, PetResultDuel,
    ::testing::Values(
        DuelCase{"NotBegun", RacingDuelStep::NotBegun, true, false, false, std::nullopt, false},
        DuelCase{"PendingSettlement", RacingDuelStep::PendingSettlement, false, false, false, std::nullopt, false},
        DuelCase{"TimeRanOut", RacingDuelStep::InTheDuel, false, false, false, UIFormId::RacingDuelSettlementForm,
                 false},
        DuelCase{"InTime", RacingDuelStep::InTheDuel, true, false, false, UIFormId::RacingScoreForm, false},
        DuelCase{"InTimeScoreOpen", RacingDuelStep::InTheDuel, true, true, false, std::nullopt, true},
        DuelCase{"TimeRanOutBehindAPopup", RacingDuelStep::InTheDuel, false, false, true, std::nullopt, false},
        DuelCase{"InTimeBehindAPopup", RacingDuelStep::InTheDuel, true, false, true, std::nullopt, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Plays the level to a real win instead of calling OpenAfter, so the level flow itself has to
// advance the saved level, choose the pet result over the ordinary one and close the level screen.
TEST_F(PetResultTest, AWonLevelOpensThePetResultAndTheLoopGoesOnToTheNextLevel) {
    ASSERT_TRUE(StartWithPets());
    const int level = LevelManager::CurLevel();
    ASSERT_TRUE(
        result_test::WinLevelByAutoPlay([this](auto until, float seconds) { return RunUntil(until, seconds); }));

    ASSERT_TRUE(RunUntil([] { return Pet() && !IsOpen(UIFormId::GamePlayForm); }, 15.0f));
    EXPECT_FALSE(IsOpen(UIFormId::ResultForm));
    EXPECT_EQ(Save()->Level(), level + 1);
    ASSERT_TRUE(RunUntil(AtPetHome, ChainSeconds));
    // The pet home's play button starts the next level.
    const auto home = UIExtension::GetUIForm(GameEntry::UI(), UIFormId::PetHomeForm).As<PetHomeForm>();
    ASSERT_TRUE(home);
    RunFor(1.5f);
    ClickOn(home->startBtn);
    ASSERT_TRUE(RunUntil(Playable, 10.0f));
    EXPECT_EQ(LevelManager::CurLevel(), level + 1);
}

} // namespace
