/*
 * Drives the level reset popup through a running UI world and checks what its answers do. The
 * fixture sets up forms, texts, analytics and a board; each test then opens the popup, clicks or
 * invokes its buttons and steps the world's clock past the fades. Results are read from three
 * places: the board's ResetCount, the "level_reset" calls recorded by the bridge, and whether the
 * form is still open. An answer takes effect at the click, while the form itself goes away only
 * after its closing fade, so the tests check both moments.
 */
#include "game/puzzle/LevelResetForm.h"

#include "engine/appfw/AtomicFile.h"
#include "engine/appfw/LocalizationComponent.h"
#include "engine/appfw/SoundComponent.h"
#include "engine/appfw/SoundGroup.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "framework/core/VexaAssetUtility.h"
#include "framework/core/VexaGameEntryBase.h"
#include "framework/platform/PlatformComponentBase.h"
#include "framework/platform/VexaAnalyticsBase.h"
#include "framework/platform/VexaAnalyticsService.h"
#include "framework/ui/MsgDialog.h"
#include "framework/ui/SoundExtension.h"
#include "framework/ui/UIExtension.h"
#include "framework/ui/VexaSoundInfo.h"
#include "framework/ui/VexaUIFormInfo.h"
#include "game/puzzle/GamePlayManager.h"
#include "game/puzzle/HeadlessGamePlayForm.h"
#include "tests/framework/platform/AnalyticsRecorder.h"
#include "tests/game/shell/GameShellTestSupport.h"
#include "tests/game/shell/ShippedFormsSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

namespace {

using engine::Ref;

// Seconds that cover a popup fade (0.25 s) with frames to spare.
constexpr float FadeSeconds = 0.4f;

// The popup from its shipped template, form table and dictionary, over a headless board registered as the level
// screen; analytics reach a recording bridge. The feedback form does not exist yet: the message dialog stands in
// for it in the form table.
class LevelResetFormTest : public GameUIWorldTest {
protected:
    // One tab-separated table row. The empty fields hold their columns, so dropping a tab would
    // shift the values after it.
    static constexpr const char* FeedbackStandIn = "\t133\t\t\tMsgDialog\tThird\tFalse\tFalse\n";

    LevelResetFormTest() {
        LevelResetForm::RegisterComponentType();
        // An event system that is already current is kept, so a second one is not added beside it.
        if (!engine::EventSystem::current())
            engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        localization = VexaGameEntryBase::Localization();
        MsgDialog::RegisterComponentType();
        LoadShippedFormsAndDictionary(FeedbackStandIn);
        analyticsPlatform = std::make_shared<AnalyticsTestPlatform>();
        bridge = std::make_shared<RecordingBridge>();
        // The bridge is in place before the platform is bound, and both come before the analytics
        // object is created.
        analyticsPlatform->mPlatform = bridge;
        PlatformComponentBase::Bind(analyticsPlatform);
        VexaAnalyticsService::SetAnalytics(VexaAnalyticsBase::Create());
        board = HeadlessGamePlayForm::CreateRegistered();
        // Waits up to two seconds for both the form table and the dictionary, because a popup
        // opened earlier could lack its form info or its texts. A constructor cannot use
        // ASSERT_TRUE, so a timeout is recorded and the test goes on.
        EXPECT_TRUE(world.RunUntil(
            [this] {
                return UIExtension::GetUIFormInfo(UIFormId::LevelResetForm) &&
                       localization->HasRawString("LevelReset.Title");
            },
            2.0f));
        // Drops what the setup logged, so the error and warning counts in the tests cover only the
        // popup's own work.
        world.Logs().Clear();
    }
    ~LevelResetFormTest() override {
        // Both registrations are static and would outlive the fixture; they are undone in the
        // reverse order of the setup.
        VexaAnalyticsService::SetAnalytics(nullptr);
        PlatformComponentBase::Bind(nullptr);
    }

    // Opens the popup and lets its opening fade end.
    Ref<LevelResetForm> Open() {
        EXPECT_TRUE(UIExtension::OpenUIForm(ui, UIFormId::LevelResetForm));
        EXPECT_TRUE(world.RunUntil([this] { return IsOpen(); }, 2.0f));
        world.RunFor(FadeSeconds);
        return Popup();
    }
    Ref<LevelResetForm> Popup() const {
        return UIExtension::GetUIForm(ui, UIFormId::LevelResetForm).As<LevelResetForm>();
    }
    bool IsOpen() const { return UIExtension::HasUIForm(ui, UIFormId::LevelResetForm); }

    static Ref<engine::Button> ButtonAt(const Ref<LevelResetForm>& popup, const std::string& path) {
        const Ref<engine::Transform> found = popup->transform()->Find(path);
        return found ? found->GetComponent<engine::Button>() : Ref<engine::Button>();
    }
    static std::string TextAt(const Ref<LevelResetForm>& popup, const std::string& path) {
        return popup->transform()->Find(path)->GetComponent<engine::Text>()->text();
    }

    // Counts over the fixture's whole life, since the recorded calls are not cleared between two
    // openings.
    long ResetReports() const {
        return std::count_if(bridge->Calls.begin(), bridge->Calls.end(),
                             [](const BridgeCall& call) { return call.Name == "level_reset"; });
    }

    std::shared_ptr<engine::appfw::LocalizationComponent> localization;
    std::shared_ptr<AnalyticsTestPlatform> analyticsPlatform;
    std::shared_ptr<RecordingBridge> bridge;
    // Resetting this pointer is how a test takes the level screen away.
    std::shared_ptr<HeadlessGamePlayForm> board;
};

TEST_F(LevelResetFormTest, ItOpensOverADimmedScreenWithItsPanelGrownAndItsDictionaryTexts) {
    // Replaced before the popup opens, so finding "Start over" on it shows that the title was read
    // from the dictionary.
    localization->RemoveRawString("LevelReset.Title");
    localization->AddRawString("LevelReset.Title", "Start over");
    Ref<LevelResetForm> popup = Open();
    ASSERT_TRUE(popup);

    EXPECT_FLOAT_EQ(popup->cg->alpha(), 1.0f);
    EXPECT_TRUE(popup->cg->blocksRaycasts());
    EXPECT_EQ(popup->cg->transform()->localScale(), engine::Vector3::one());
    EXPECT_FLOAT_EQ(popup->bg->color().a, LevelResetForm::BgAlpha);
    EXPECT_EQ(TextAt(popup, "Bg/Title"), "Start over");
    EXPECT_EQ(TextAt(popup, "Bg/Tips"), "Start this level again? Your progress in it will be lost.");
    EXPECT_EQ(TextAt(popup, "Bg/tip2/FeedbackBtn"), "Something wrong? Tell us");
    EXPECT_EQ(world.Logs().Count(engine::LogLevel::Error), 0u);
}

TEST_F(LevelResetFormTest, ItOpensWithThePopupSound) {
    const auto& sound = VexaGameEntryBase::Sound();
    ASSERT_TRUE(sound->HasSoundGroup(SoundExtension::SoundGroupName));
    // Parsed before the popup opens, because the sound is looked up at that moment; the row's
    // PopupOpen field returns in the asset path checked below.
    ASSERT_TRUE(VexaGameEntryBase::DataTable()->CreateDataTable<VexaSoundInfo>()->ParseData(
        std::string_view("\t12\tPopupOpen\t1\t2\t0\tFalse\n")));

    Open();

    const auto& agents = sound->GetSoundGroup(SoundExtension::SoundGroupName)->GetAllSoundAgents();
    ASSERT_FALSE(agents.empty());
    EXPECT_EQ(agents[0]->SoundAssetName(), "Assets/GameMain/VexaResources/Sounds/PopupOpen.mp3");
}

struct AnswerCase {
    const char* Name;
    const char* Button;
    // Expected both as board resets and as analytics reports: 1 for yes, 0 for no and close.
    int Resets;
};

class LevelResetAnswerTest : public LevelResetFormTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(LevelResetAnswerTest, AnAnswerClosesThePopupOnceItsFadeHasEnded) {
    const AnswerCase& c = GetParam();
    Ref<LevelResetForm> popup = Open();

    ClickOn(ButtonAt(popup, c.Button));

    // Checked before the fade is run, so the reset and its report belong to the click and not to
    // the end of the closing.
    EXPECT_EQ(board->ResetCount, c.Resets);
    EXPECT_EQ(ResetReports(), c.Resets);
    EXPECT_TRUE(IsOpen());
    // The form is still open here but no longer takes pointer input.
    EXPECT_FALSE(popup->cg->blocksRaycasts());
    world.RunFor(FadeSeconds);
    EXPECT_FALSE(IsOpen());
    EXPECT_FLOAT_EQ(popup->bg->color().a, 0.0f);
    // Counted a second time to catch a reset repeated when the fade ends.
    EXPECT_EQ(board->ResetCount, c.Resets);
}

// The case names become the test name suffixes, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(LevelResetForm, LevelResetAnswerTest,
                         ::testing::Values(AnswerCase{"NoLeavesTheLevel", "Bg/NoBtn", 0},
                                           AnswerCase{"CloseLeavesTheLevel", "Bg/CloseBtn", 0},
                                           AnswerCase{"YesResetsAndReportsTheLevel", "Bg/YesBtn", 1}),
                         [](const ::testing::TestParamInfo<AnswerCase>& info) { return std::string(info.param.Name); });

TEST_F(LevelResetFormTest, TapsDuringTheClosingFadeDoNothing) {
    Ref<LevelResetForm> popup = Open();
    ClickOn(popup->yesBtn);
    // 0.1 s into a 0.25 s fade leaves the popup open, with about 0.15 s to go.
    world.RunFor(0.1f);

    ClickOn(popup->yesBtn);
    // Invoking the handlers directly bypasses the raycast block, so the form itself has to ignore
    // them while it closes.
    popup->yesBtn->onClick().Invoke();
    popup->noBtn->onClick().Invoke();
    popup->feedbackBtn->onClick().Invoke();
    world.RunFor(FadeSeconds);

    EXPECT_EQ(board->ResetCount, 1);
    EXPECT_EQ(ResetReports(), 1);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(world.Logs().Count(engine::LogLevel::Warning), 0u);
}

TEST_F(LevelResetFormTest, FeedbackOpensTheFeedbackFormOverThePopupWhichStillWaitsForAnAnswer) {
    Ref<LevelResetForm> popup = Open();

    ClickOn(popup->feedbackBtn);
    ASSERT_TRUE(world.RunUntil([this] { return UIExtension::HasUIForm(ui, UIFormId::FeedbackForm); }, 2.0f));
    EXPECT_TRUE(IsOpen());
    EXPECT_GT(UIExtension::GetUIForm(ui, UIFormId::FeedbackForm)->Depth(), popup->Depth());

    UIExtension::CloseUIForm(ui, UIFormId::FeedbackForm);
    // Longer than a fade, so a popup that closed along with the feedback form would be gone by
    // now.
    world.RunFor(1.0f);
    EXPECT_TRUE(IsOpen());
    EXPECT_EQ(board->ResetCount, 0);
    // Opening feedback does not use up the answer: yes still resets the level.
    ClickOn(popup->yesBtn);
    EXPECT_EQ(board->ResetCount, 1);
}

TEST_F(LevelResetFormTest, APopupOpenedAgainAnswersAgain) {
    Ref<LevelResetForm> popup = Open();
    ClickOn(popup->yesBtn);
    world.RunFor(FadeSeconds);
    ASSERT_FALSE(IsOpen());

    Ref<LevelResetForm> again = Open();
    ASSERT_TRUE(again);
    // A closing state left over from the first answer would keep the second one from working.
    EXPECT_FALSE(again->IsClosing());
    ClickOn(again->yesBtn);

    // One reset from each opening, as the count is not cleared in between.
    EXPECT_EQ(board->ResetCount, 2);
    world.RunFor(FadeSeconds);
    EXPECT_FALSE(IsOpen());
}

TEST_F(LevelResetFormTest, WithoutALevelScreenYesStillReportsAndCloses) {
    // Done before opening, so the popup never sees a level screen.
    board.reset();
    Ref<LevelResetForm> popup = Open();

    ClickOn(popup->yesBtn);
    world.RunFor(FadeSeconds);

    // The report does not depend on there being a board to reset.
    EXPECT_EQ(ResetReports(), 1);
    EXPECT_FALSE(IsOpen());
}

} // namespace
