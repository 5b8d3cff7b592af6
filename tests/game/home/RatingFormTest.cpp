/*
 * Drives the rating popup with clicks in a small UI world and checks what each answer leaves
 * behind: the stored ForcePopupTime, the native actions, the feedback form and the thank-you
 * message. The fixture loads forms and texts and binds a recording platform before any popup
 * opens. Each test then opens its own popup, waits out the fade and acts on it. Closing also takes
 * a fade, so results are read only after running that long again.
 */
#include "game/home/RatingForm.h"

#include "engine/appfw/AtomicFile.h"
#include "engine/appfw/LocalizationComponent.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "framework/core/VexaAssetUtility.h"
#include "framework/core/VexaGameEntryBase.h"
#include "framework/platform/PlatformComponentBase.h"
#include "framework/ui/MsgDialog.h"
#include "framework/ui/UIExtension.h"
#include "framework/ui/VexaUIFormInfo.h"
#include "game/home/RatingManager.h"
#include "game/puzzle/LevelResetForm.h"
#include "game/state/RemoteConfigManager.h"
#include "tests/framework/platform/AnalyticsRecorder.h"
#include "tests/game/shell/GameShellTestSupport.h"
#include "tests/game/shell/ShippedFormsSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::Ref;

// Seconds that cover a popup fade (0.25 s) with frames to spare.
constexpr float FadeSeconds = 0.4f;

// The bridge, recording the native actions asked for.
class ActionBridge : public RecordingBridge {
public:
    // Name and parameter are joined by one space, so a review request with parameter 5 is kept as
    // "GotoReview 5". A missing parameter leaves the space at the end.
    void CustomMethod(const std::string& eventName, const std::optional<std::string>& param) override {
        Actions.push_back(eventName + " " + param.value_or(""));
    }
    std::vector<std::string> Actions;
};

// The popup from its shipped template, form table and dictionary; the native side records its actions. The
// feedback form does not exist yet: the level reset popup stands in for it in the form table.
class RatingFormTest : public GameUIWorldTest {
protected:
    static constexpr const char* FeedbackStandIn = "\t133\t\t\tLevelResetForm\tSecond\tFalse\tFalse\n";

    RatingFormTest() {
        RatingForm::RegisterComponentType();
        LevelResetForm::RegisterComponentType();
        MsgDialog::RegisterComponentType();
        // Clicks need an event system, but a current one is kept rather than joined by a second.
        if (!engine::EventSystem::current())
            engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        localization = VexaGameEntryBase::Localization();
        LoadShippedFormsAndDictionary(FeedbackStandIn);
        platform = std::make_shared<AnalyticsTestPlatform>();
        bridge = std::make_shared<ActionBridge>();
        platform->mPlatform = bridge;
        PlatformComponentBase::Bind(platform);
        // The form table and the dictionary become available only after some frames. Waiting for
        // one entry of each keeps a test from opening the popup without its row or its texts.
        EXPECT_TRUE(world.RunUntil(
            [this] {
                return UIExtension::GetUIFormInfo(UIFormId::RatingForm) && localization->HasRawString("Rating.Title");
            },
            2.0f));
        // Drops what was logged while loading, so a test that expects zero errors counts only its
        // own.
        world.Logs().Clear();
    }
    // The binding outlives the fixture unless it is undone, and the next test would start with
    // this one's platform.
    ~RatingFormTest() override { PlatformComponentBase::Bind(nullptr); }

    // Returns the popup after its opening fade, when it is fully opaque. Tests that click rely on
    // that.
    Ref<RatingForm> Open() {
        EXPECT_TRUE(UIExtension::OpenUIForm(ui, UIFormId::RatingForm));
        EXPECT_TRUE(world.RunUntil([this] { return IsOpen(); }, 2.0f));
        world.RunFor(FadeSeconds);
        return UIExtension::GetUIForm(ui, UIFormId::RatingForm).As<RatingForm>();
    }
    bool IsOpen() const { return UIExtension::HasUIForm(ui, UIFormId::RatingForm); }
    static Ref<engine::Button> ButtonAt(const Ref<RatingForm>& popup, const std::string& path) {
        const Ref<engine::Transform> found = popup->transform()->Find(path);
        return found ? found->GetComponent<engine::Button>() : Ref<engine::Button>();
    }
    // The path has to exist and carry a Text, as neither is checked here.
    static std::string TextAt(const Ref<RatingForm>& popup, const std::string& path) {
        return popup->transform()->Find(path)->GetComponent<engine::Text>()->text();
    }
    static std::vector<bool> Lit(const Ref<RatingForm>& popup) {
        std::vector<bool> lit;
        // A missing star reads as unlit and still takes its place, so the result keeps one entry
        // for each element of litStars.
        for (const auto& star : popup->litStars)
            lit.push_back(star && star->activeSelf());
        return lit;
    }
    // The text the message dialog shows, or empty while it is closed.
    std::string Message() const {
        const auto dialog = UIExtension::GetUIForm(ui, UIFormId::MsgDialog);
        if (!dialog)
            return {};
        const Ref<engine::Transform> text = dialog->transform()->Find(MsgDialog::MessageTextPath);
        // The "?" keeps a dialog without its text node apart from a closed one, which gives an
        // empty string.
        return text ? text->GetComponent<engine::Text>()->text() : "?";
    }

    std::shared_ptr<engine::appfw::LocalizationComponent> localization;
    std::shared_ptr<AnalyticsTestPlatform> platform;
    std::shared_ptr<ActionBridge> bridge;
};

TEST_F(RatingFormTest, ItOpensWithNoStarLitAndOKInert) {
    const Ref<RatingForm> popup = Open();
    ASSERT_TRUE(popup);
    EXPECT_FLOAT_EQ(popup->cg->alpha(), 1.0f);
    EXPECT_FLOAT_EQ(popup->bg->color().a, RatingForm::BgAlpha);
    EXPECT_EQ(TextAt(popup, "Bg/Title"), "Rate us");
    EXPECT_EQ(TextAt(popup, "Bg/SkipBtn"), "Not now");
    EXPECT_EQ(Lit(popup), std::vector<bool>(5, false));
    EXPECT_EQ(popup->CurrentStar(), 0);
    EXPECT_FALSE(popup->okBtn->interactable());

    // The click is sent although OK is disabled; the popup must stay open and the record must stay
    // at 0.
    ClickOn(popup->okBtn);
    world.RunFor(FadeSeconds);
    EXPECT_TRUE(IsOpen()) << "OK waits for a star";
    EXPECT_EQ(RatingManager::Instance()->_RatingData().ForcePopupTime, 0);
    EXPECT_EQ(world.Logs().Count(engine::LogLevel::Error), 0u);
}

TEST_F(RatingFormTest, AStarLightsItselfAndTheOnesBeforeItAndEnablesOK) {
    const Ref<RatingForm> popup = Open();
    // Buttons are indexed from zero while CurrentStar counts from one: index 2 lights three stars
    // and gives 3. Choosing index 0 afterwards has to put the second and third out again.
    ClickOn(popup->starBtns[2]);
    EXPECT_EQ(Lit(popup), (std::vector<bool>{true, true, true, false, false}));
    EXPECT_EQ(popup->CurrentStar(), 3);
    EXPECT_TRUE(popup->okBtn->interactable());
    ClickOn(popup->starBtns[0]);
    EXPECT_EQ(Lit(popup), (std::vector<bool>{true, false, false, false, false}));
    EXPECT_EQ(popup->CurrentStar(), 1);
}

struct AnswerCase {
    const char* name;
    // 0 answers with the button; 1 to 5 chooses that star first and answers with OK.
    int star;
    const char* button;
    // The record expected afterwards. Leaving without a rating or giving one or three stars sets
    // it to 1, while four or five stars set it to 2.
    int forcePopupTime;
    bool review;
    bool feedback;
};

class RatingAnswer : public RatingFormTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(RatingAnswer, EachAnswerMovesTheRecordThanksAndClosesThePopup) {
    const auto& c = GetParam();
    const Ref<RatingForm> popup = Open();
    if (c.star > 0) {
        ClickOn(popup->starBtns[c.star - 1]);
        // The enabled button's picture loads before it takes the tap.
        world.RunFor(0.1f);
    }
    // Clicked by its path, so a single test body serves the skip, close and OK buttons.
    ClickOn(ButtonAt(popup, c.button));
    world.RunFor(FadeSeconds);

    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(RatingManager::Instance()->_RatingData().ForcePopupTime, c.forcePopupTime);
    // The whole list is compared, so a second request or any other native action fails the case as
    // well.
    EXPECT_EQ(bridge->Actions, c.review ? std::vector<std::string>{"GotoReview 5"} : std::vector<std::string>{});
    EXPECT_EQ(UIExtension::HasUIForm(ui, UIFormId::FeedbackForm), c.feedback);
    EXPECT_EQ(Message(), c.star > 0 ? "Thank you for your feedback!" : "");
}

INSTANTIATE_TEST_SUITE_P(Cases, RatingAnswer,
                         ::testing::Values(AnswerCase{"Skip", 0, "Bg/SkipBtn", 1, false, false},
                                           AnswerCase{"Close", 0, "Bg/CloseBtn", 1, false, false},
                                           AnswerCase{"FiveStarsReview", 5, "Bg/OKBtn", 2, true, false},
                                           AnswerCase{"FourStarsEndTheRequests", 4, "Bg/OKBtn", 2, false, false},
                                           AnswerCase{"ThreeStarsAskForFeedback", 3, "Bg/OKBtn", 1, false, true},
                                           AnswerCase{"OneStarAsksForFeedback", 1, "Bg/OKBtn", 1, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The first click starts the closing fade. The handlers are then invoked directly, so the popup
// itself has to ignore them and not just the click handling in front of it.
TEST_F(RatingFormTest, TapsDuringTheClosingFadeDoNothing) {
    const Ref<RatingForm> popup = Open();
    ClickOn(popup->skipBtn);
    popup->skipBtn->onClick().Invoke();
    popup->closeBtn->onClick().Invoke();
    // Index 4 is the fifth star. If this choice and the OK after it were accepted, the record
    // would become 2 and a review would be requested, instead of the 1 and the empty list expected
    // below.
    popup->OnSelect(4);
    popup->okBtn->onClick().Invoke();
    world.RunFor(FadeSeconds);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(RatingManager::Instance()->_RatingData().ForcePopupTime, 1);
    EXPECT_TRUE(bridge->Actions.empty());
}

} // namespace
