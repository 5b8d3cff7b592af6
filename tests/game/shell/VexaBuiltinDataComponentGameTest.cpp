/*
 * Drives the built-in dialogs, update form and wait overlay of a started game by creating a form,
 * clicking or letting time pass, and then checking its labels, its answers and whether it is gone.
 * The fixture starts the game in its constructor, so each test finds the templates ready. Forms
 * come either from the built-in data component, which hands out a form per call, or from static
 * slots that hold one shared dialog and one shared wait overlay. Those slots outlive a test and
 * must be emptied between tests.
 */
#include "game/shell/VexaBuiltinDataComponentGame.h"

#include "engine/appfw/SceneConfig.h"
#include "engine/appfw/UIComponent.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "game/shell/GameEntry.h"
#include "tests/game/shell/GameShellTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Ref;

// The bound game with its built-in templates, before its first frame.
class BuiltinFormsTest : public FrameworkWorldTest {
protected:
    // The order matters: the old scene is cleared, the first scene is built, and only then does
    // the entry start, with one step of the world before a test body asks for forms.
    BuiltinFormsTest() {
        engine::Scene::Reset();
        GameEntry::CreateFirstScene(engine::appfw::SceneConfigLoader::LoadFirstScene());
        entry.Start();
        world.Step();
    }
    ~BuiltinFormsTest() override {
        // These references are static, so without the reset the next test would start with a
        // shared form from this test's world.
        VexaMainUIManger::VexaConfirmForm = nullptr;
        VexaMainUIManger::VexaLoadWaitForm = nullptr;
        ResetStartedGame();
    }

    // Gives an empty reference both when the path leads nowhere and when the object found there
    // has no button.
    static Ref<engine::Button> ButtonAt(const Ref<engine::Component>& form, const char* path) {
        const auto found = form->transform()->Find(path);
        return found ? found->GetComponent<engine::Button>() : Ref<engine::Button>();
    }
    // A missing button counts as not shown. The hierarchy state is used because a button that is
    // active itself is still invisible under an inactive parent.
    static bool Shown(const Ref<engine::Button>& button) { return button && button->gameObject()->activeInHierarchy(); }

    GameEntry entry;
    std::vector<bool> answers;
};

TEST_F(BuiltinFormsTest, ASingleButtonDialogAnswersOnceWithConfirmAndIsGone) {
    const Ref<VexaConfirmForm> dialog = GameEntry::BuiltinDataGame()->CreateConfirmForm();
    ASSERT_TRUE(dialog);
    dialog->SetText("联网失败，请检查网络连接", "重试", "取消");
    // The leading true asks for the single-button form; the overload without it, used in the next
    // test, keeps the cancel button.
    dialog->InitForm(true, [this](bool confirm) { answers.push_back(confirm); });

    EXPECT_EQ(dialog->transform()->parent(), GameEntry::UI()->InstanceRoot());
    EXPECT_FALSE(Shown(ButtonAt(dialog, "Panel/CancelBtn")));
    EXPECT_EQ(dialog->ConfirmText->text(), "重试");
    ClickOn(ButtonAt(dialog, "Panel/ConfirmBtn"));
    world.Step();

    EXPECT_EQ(answers, std::vector<bool>{true});
    // The local reference is still in scope, yet it tests false once the object behind it is
    // destroyed, which is how these tests see that a form is gone.
    EXPECT_FALSE(dialog);
    // Closing one dialog must leave the template usable for another.
    EXPECT_TRUE(GameEntry::BuiltinDataGame()->CreateConfirmForm());
}

TEST_F(BuiltinFormsTest, ATwoButtonDialogsCancelAnswersFalse) {
    const Ref<VexaConfirmForm> dialog = GameEntry::BuiltinDataGame()->CreateConfirmForm();
    ASSERT_TRUE(dialog);
    dialog->SetText("检测到新版本", "更新", "退出");
    dialog->InitForm([this](bool confirm) { answers.push_back(confirm); });

    const Ref<engine::Button> cancel = ButtonAt(dialog, "Panel/CancelBtn");
    ASSERT_TRUE(Shown(cancel));
    EXPECT_EQ(dialog->CancelText->text(), "退出");
    ClickOn(cancel);
    world.Step();

    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_FALSE(dialog);
}

TEST_F(BuiltinFormsTest, TheSharedSingleDialogKeepsItsCancelLabelAndBothButtons) {
    VexaMainUIManger::ShowSingleVexaConfirmForm("网络错误，获取资源配置失败", {}, "重试");
    const Ref<VexaConfirmForm> dialog = VexaMainUIManger::VexaConfirmForm;
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->MessageText->text(), "网络错误，获取资源配置失败");
    // The call passes only a message, an empty callback and one label, so the cancel text comes
    // from the form.
    EXPECT_EQ(dialog->CancelText->text(), "取消");
    EXPECT_TRUE(Shown(ButtonAt(dialog, "Panel/CancelBtn")));
    VexaMainUIManger::ShowSingleVexaConfirmForm("again", {}, "OK");
    // A second request while the dialog is open reuses the same object instead of stacking another
    // one.
    EXPECT_EQ(VexaMainUIManger::VexaConfirmForm, dialog);
}

TEST_F(BuiltinFormsTest, TheUpdateFormShowsItsBarAtTheFirstProgress) {
    const Ref<VexaUpdateResourceForm> form = GameEntry::BuiltinDataGame()->CreateUpdateResourceForm();
    ASSERT_TRUE(form);
    // Both parts start hidden and are switched on by the first SetProgress call.
    EXPECT_FALSE(form->m_DescriptionText->gameObject()->activeSelf());
    EXPECT_FALSE(form->m_ProgressSlider->gameObject()->activeSelf());

    form->SetProgress(0.4f, "2 / 5");

    EXPECT_TRUE(form->m_DescriptionText->gameObject()->activeSelf());
    EXPECT_TRUE(form->m_ProgressSlider->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(form->m_ProgressSlider->value(), 0.4f);
    EXPECT_EQ(form->m_DescriptionText->text(), "2 / 5");
}

TEST_F(BuiltinFormsTest, AWaitWithATimeOutCallsItsActionOnceThenGoes) {
    int completed = 0;
    VexaMainUIManger::ShowVexaLoadWaitForm(true, "请稍候", 3.0f, [&completed] { ++completed; });
    const Ref<VexaLoadWaitForm> overlay = VexaMainUIManger::VexaLoadWaitForm;
    ASSERT_TRUE(overlay);
    EXPECT_EQ(overlay->mLoadText->text(), "请稍候");
    EXPECT_EQ(overlay->GetComponent<engine::Canvas>()->ownSortingOrder(), 32767);

    // Checks either side of the 3 s limit: nothing at 2.9 s, one call by 3.1 s. The extra step
    // lets the overlay be destroyed before it is tested.
    world.RunFor(2.9f);
    EXPECT_EQ(completed, 0);
    world.RunFor(0.2f);
    world.Step();
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(overlay);
}

TEST_F(BuiltinFormsTest, AWaitWithoutATimeOutStaysUntilHiddenAndNeverCallsItsAction) {
    int completed = 0;
    VexaMainUIManger::ShowVexaLoadWaitForm(true, std::nullopt, VexaLoadWaitForm::NoTimeOut,
                                           [&completed] { ++completed; });
    const Ref<VexaLoadWaitForm> overlay = VexaMainUIManger::VexaLoadWaitForm;
    world.RunFor(10.0f);
    ASSERT_TRUE(overlay);

    // False as the first argument hides the overlay. Hiding it early drops the pending action, so
    // the counter stays at 0.
    VexaMainUIManger::ShowVexaLoadWaitForm(false, std::nullopt, 0.0f, {});
    world.Step();

    EXPECT_FALSE(overlay);
    EXPECT_FALSE(VexaMainUIManger::VexaLoadWaitForm);
    EXPECT_EQ(completed, 0);
}

TEST_F(BuiltinFormsTest, HidingTheSharedWaitWhenThereIsNoneDoesNothing) {
    VexaMainUIManger::ShowVexaLoadWaitForm(false, std::nullopt, 0.0f, {});
    world.Step();
    EXPECT_FALSE(VexaMainUIManger::VexaLoadWaitForm);
}

} // namespace
