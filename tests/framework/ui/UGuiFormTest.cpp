/*
 * Checks a UI form from opening to closing: the components it is given, canvas sorting, notch
 * insets, localised texts, events, locking, closing and widget listeners. The fixture writes a
 * JSON template into the content folder of a test world, binds the components into
 * VexaGameEntryBase and registers the form type under the name the template uses. Tests open a
 * form with OpenNow, which runs frames until loading ends, and then reach its logic by serial id
 * through Form. A closed instance is kept and given to a later opening of the same template, and
 * several tests depend on that reuse.
 */
#include "framework/ui/UGuiForm.h"
#include "engine/appfw/Framework.h"
#include "engine/appfw/FrameworkComponents.h"
#include "engine/appfw/LocalizationComponent.h"
#include "engine/appfw/UIComponent.h"
#include "engine/base/Application.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/testing/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Text.h"
#include "framework/core/IVexaPlatformServices.h"
#include "framework/core/VexaConstant.h"
#include "framework/core/VexaGameEntryBase.h"
#include "framework/core/VexaNotification.h"
#include "framework/ui/VexaUILocalization.h"

#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::Ref;
using engine::appfw::UIComponent;

// Keeps the base behaviour and adds a record of the orientation events, so a test can tell whether
// the form was listening at a given moment.
class TestForm : public UGuiForm {
public:
    TestForm() = default;
    TestForm(const TestForm& other) = default;

    void OnOrientationChanged(int orientation) override {
        UGuiForm::OnOrientationChanged(orientation);
        orientations.push_back(orientation);
    }

    // In order of arrival. Nothing here clears it, and tests compare the whole list, so one event
    // too many fails them as well as one too few.
    std::vector<int> orientations;
};

// Platform services that answer only the notch question.
class NotchServices : public IVexaPlatformServices {
public:
    explicit NotchServices(bool notched) : Notched(notched) {}

    bool IsDebug() override { return false; }
    std::string UniqueIdentifier() override { return {}; }
    void RecordCustomException(const std::string&, const std::string&, const std::string&) override {}
    bool IsIphoneX() override { return Notched; }

    bool Notched;
};

// A world with the framework components bound into the registry, a content root with the form template
// "Popup" (canvas order 5, a nested canvas at 7, a renderer at 3, a background child and two localised texts, one
// of them hidden) and the groups "First" (depth 1) and "Second" (depth 2).
class UGuiFormTest : public ::testing::Test {
protected:
    // The components are created before Framework::Get is asked for them. The form type, the
    // localisation component and the string for the key "Title" are in place before a test opens
    // the template that needs them.
    UGuiFormTest() {
        content = world.DataPath() / "content";
        engine::Application::SetContentRoot(content.string());
        engine::appfw::CreateFrameworkComponents();
        VexaGameEntryBase::Init();
        VexaGameEntryBase::SetUI(engine::appfw::Framework::Get<UIComponent>());
        VexaGameEntryBase::SetEvent(engine::appfw::Framework::Get<engine::appfw::EventComponent>());
        VexaGameEntryBase::SetResource(engine::appfw::Framework::Get<engine::appfw::ResourceComponent>());
        localization = engine::appfw::Framework::Get<engine::appfw::LocalizationComponent>();
        VexaGameEntryBase::SetLocalization(localization);
        localization->AddRawString("Title", "Hello");
        VexaUGuiFormBase::RegisterFormType<TestForm>("TestForm");
        VexaUILocalization::RegisterComponentType();
        WritePopup("Popup", "BgImage");
        ui = VexaGameEntryBase::UI();
        ui->AddUIGroup("First", 1);
        ui->AddUIGroup("Second", 2);
    }

    // A destructor body runs before the members are destroyed, so Init is called while the world
    // and the component pointers still exist.
    ~UGuiFormTest() override { VexaGameEntryBase::Init(); }

    // Joins raw string pieces around the form name and the name of the first child. Those two
    // names are all that can differ between templates, so the notch tests can vary the background
    // while sorting orders and texts stay the same.
    void WritePopup(const std::string& name, const std::string& background) {
        const std::string text = R"({"name": ")" + name + R"(", "rect": {"sizeDelta": [300, 200]},
            "components": [{"type": "Canvas", "properties": {"sortingOrder": 5}}, {"type": "TestForm"}],
            "children": [
                {"name": ")" + background +
                                 R"(", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
                {"name": "Inner", "rect": {},
                 "components": [{"type": "Canvas", "properties": {"overrideSorting": true, "sortingOrder": 7}}]},
                {"name": "Effect", "components": [{"type": "SpriteRenderer", "properties": {"sortingOrder": 3}}]},
                {"name": "Title", "rect": {},
                 "components": [{"type": "Text"}, {"type": "VexaUILocalization", "properties": {"m_Key": "Title"}}]},
                {"name": "Hidden", "active": false, "rect": {},
                 "components": [{"type": "Text"}, {"type": "VexaUILocalization", "properties": {"m_Key": "Title"}}]}
            ]})";
        const auto path = content / "UI" / (name + ".template");
        std::filesystem::create_directories(path.parent_path());
        // The temporary stream is destroyed at the end of the statement, which flushes and closes
        // the file before a form is loaded from it.
        std::ofstream(path, std::ios::binary) << text;
    }

    // The prefix "Assets/GameMain" corresponds to the content root: "Popup" is requested as
    // Assets/GameMain/UI/Popup.template and was written to content/UI/Popup.template.
    static std::string Asset(const std::string& name) { return "Assets/GameMain/UI/" + name + ".template"; }

    // Loading takes frames, so the world runs until the serial id is no longer loading, for at
    // most 2 seconds. A form that did not open shows up later as null from Form.
    int OpenNow(const std::string& group = "First", const std::string& name = "Popup") {
        const int serialId = ui->OpenUIForm(Asset(name), group);
        world.RunUntil([&] { return !ui->IsLoadingUIForm(serialId); }, 2.0f);
        return serialId;
    }

    // Looks the form up among those the UI component knows, so call it before closing. Tests keep
    // the returned Ref to inspect the instance after the close.
    Ref<TestForm> Form(int serialId) const {
        Ref<engine::appfw::UIForm> form = ui->GetUIForm(serialId);
        return form ? form->Logic().As<TestForm>() : Ref<TestForm>();
    }

    static Ref<engine::Transform> Child(const Ref<TestForm>& form, const std::string& path) {
        return form->transform()->Find(path);
    }
    // The path must lead to a child that carries a Text, as "Title" and "Hidden" do in the
    // template.
    static std::string TextOf(const Ref<TestForm>& form, const std::string& path) {
        return Child(form, path)->GetComponent<engine::Text>()->text();
    }

    // Declared first, so it is built before the other members and destroyed after them: the shared
    // pointers below are released while the world still exists.
    engine::testing::World world;
    std::filesystem::path content;
    std::shared_ptr<UIComponent> ui;
    std::shared_ptr<engine::appfw::LocalizationComponent> localization;
};

// The template gives its root a Canvas without overrideSorting, no CanvasGroup, no raycaster and a
// size of 300 by 200, so what is checked here must come from opening the form.
TEST_F(UGuiFormTest, InitGivesTheFormItsOwnSortingCanvasAGroupAStretchedRectAndARaycaster) {
    Ref<TestForm> form = Form(OpenNow());
    ASSERT_TRUE(form);
    // The order from the template alone, kept apart from the group and place that Depth adds to
    // it.
    EXPECT_EQ(form->OriginalDepth(), 5);
    Ref<engine::Canvas> canvas = form->GetComponent<engine::Canvas>();
    EXPECT_TRUE(canvas->overrideSorting());
    EXPECT_TRUE(form->GetComponent<engine::CanvasGroup>());
    EXPECT_TRUE(form->GetComponent<engine::GraphicRaycaster>());
    Ref<engine::RectTransform> rect = form->GetComponent<engine::RectTransform>();
    EXPECT_EQ(rect->anchorMin(), engine::Vector2(0.0f, 0.0f));
    EXPECT_EQ(rect->anchorMax(), engine::Vector2(1.0f, 1.0f));
    EXPECT_EQ(rect->sizeDelta(), engine::Vector2(0.0f, 0.0f));
    EXPECT_EQ(rect->anchoredPosition(), engine::Vector2(0.0f, 0.0f));
    EXPECT_FALSE(form->IsLeave());
    EXPECT_FALSE(form->IsIphoneXDevice());
}

// Openings in order (by group) and the index of an opening closed afterwards (-1: none); the expected depth of
// each opening still open, in opening order.
struct DepthCase {
    // Becomes part of the test name, so it must be unique in the suite and hold just letters,
    // digits and underscores.
    const char* Label;
    std::vector<std::string> Groups;
    // An index into Groups, not a serial id.
    int Close;
    std::vector<int> Depths;
};

class UGuiFormDepthTest : public UGuiFormTest, public ::testing::WithParamInterface<DepthCase> {};

// The expected depth is group depth * 10000 + place in the group * 100 + template order, with
// places counted from 1. The first form in "First" gets 10000 + 100 + 5 = 10105.
TEST_P(UGuiFormDepthTest, CanvasOrderIsGroupDepthPlaceAndTemplateOrder) {
    std::vector<int> serialIds;
    for (const std::string& group : GetParam().Groups)
        serialIds.push_back(OpenNow(group));
    if (GetParam().Close >= 0) {
        ui->CloseUIForm(serialIds[GetParam().Close]);
        // Dropping the closed id keeps the remaining ids lined up with Depths, which lists just
        // the forms still open.
        serialIds.erase(serialIds.begin() + GetParam().Close);
    }
    // Stops the test here on a mismatch, since the loop uses one index for both lists.
    ASSERT_EQ(serialIds.size(), GetParam().Depths.size());
    for (std::size_t i = 0; i < serialIds.size(); ++i) {
        Ref<TestForm> form = Form(serialIds[i]);
        const int depth = GetParam().Depths[i];
        EXPECT_EQ(form->Depth(), depth) << "opening " << i;
        // Nested orders keep their distance from the root: "Inner" has 7 against 5 in the
        // template, hence + 2, and "Effect" has 3, hence - 2.
        EXPECT_EQ(Child(form, "Inner")->GetComponent<engine::Canvas>()->sortingOrder(), depth + 2) << "opening " << i;
        EXPECT_EQ(Child(form, "Effect")->GetComponent<engine::SpriteRenderer>()->sortingOrder(), depth - 2)
            << "opening " << i;
    }
}

// Places are counted per group: in "TwoGroups" the third opening is second in "First" and gets
// 10205, whatever was opened in "Second". In the closing case with three forms, 10105, 10205 and
// 10305 become 10105 and 10205 once the bottom one is gone.
INSTANTIATE_TEST_SUITE_P(
    Layers, UGuiFormDepthTest,
    ::testing::Values(DepthCase{"OneForm", {"First"}, -1, {10105}},
                      DepthCase{"TwoFormsInOneGroup", {"First", "First"}, -1, {10105, 10205}},
                      DepthCase{"TwoGroups", {"First", "Second", "First"}, -1, {10105, 20105, 10205}},
                      DepthCase{
                          "ClosingTheBottomFormMovesTheOthersDown", {"First", "First", "First"}, 0, {10105, 10205}},
                      DepthCase{"ClosingTheTopFormKeepsTheOthers", {"First", "First", "Second"}, 1, {10105, 20105}}),
    [](const ::testing::TestParamInfo<DepthCase>& info) { return info.param.Label; });

// The instance still carries its orders from "Second", 20105 and 20107 for "Inner". Moving to
// "First" has to take 10000 off both; adding the new depth on top of the old orders would push the
// nested canvas too high.
TEST_F(UGuiFormTest, AReusedInstanceIsLayeredFromWhereItWas) {
    const int first = OpenNow("Second");
    ui->CloseUIForm(first);
    Ref<TestForm> form = Form(OpenNow("First"));
    EXPECT_EQ(form->Depth(), 10105);
    EXPECT_EQ(Child(form, "Inner")->GetComponent<engine::Canvas>()->sortingOrder(), 10107);
}

TEST_F(UGuiFormTest, DepthChangeAtGroupZeroPlaceZeroGivesTheTemplateOrderAndRepeatsChangeNothing) {
    Ref<TestForm> form = Form(OpenNow());
    // Calls the hook directly. Going from group 1, place 1 to 0, 0 takes 10100 off, which leaves
    // the template's own 5 and 7.
    form->OnDepthChanged(0, 0);
    EXPECT_EQ(form->Depth(), 5);
    EXPECT_EQ(Child(form, "Inner")->GetComponent<engine::Canvas>()->sortingOrder(), 7);
    // 3 * 10000 + 2 * 100 + 5 = 30205. The second, equal call must shift the nested orders by
    // nothing; if it added the depth again, "Inner" would no longer be at 30207.
    form->OnDepthChanged(3, 2);
    form->OnDepthChanged(3, 2);
    EXPECT_EQ(form->Depth(), 30205);
    EXPECT_EQ(Child(form, "Inner")->GetComponent<engine::Canvas>()->sortingOrder(), 30207);
    EXPECT_EQ(Child(form, "Effect")->GetComponent<engine::SpriteRenderer>()->sortingOrder(), 30203);
}

struct NotchCase {
    const char* Label;
    engine::ScreenOrientation Orientation;
    bool Notched;
    const char* Background;
    // Measured from the top anchor, so a negative value lowers the top edge and a positive one
    // raises it.
    float FormTop; // offsetMax.y of the form
    float BgTop;   // offsetMax.y of the background
};

class UGuiFormNotchTest : public UGuiFormTest, public ::testing::WithParamInterface<NotchCase> {};

TEST_P(UGuiFormNotchTest, InsetsTheFormAndExtendsTheBackgroundOnlyOnNotchedPortraitScreens) {
    const NotchCase& c = GetParam();
    // Services, orientation and template are set before the form is opened, because the insets are
    // already expected when OpenNow returns.
    VexaGameEntryBase::SetPlatformServices(std::make_shared<NotchServices>(c.Notched));
    engine::Screen::SetOrientation(c.Orientation);
    WritePopup("Notched", c.Background);

    Ref<TestForm> form = Form(OpenNow("First", "Notched"));
    ASSERT_TRUE(form);
    // The services answer true in landscape too, so the form itself has to take the orientation
    // into account.
    EXPECT_EQ(form->IsIphoneXDevice(), c.Notched && c.Orientation == engine::ScreenOrientation::Portrait);
    EXPECT_EQ(form->GetComponent<engine::RectTransform>()->offsetMax(), engine::Vector2(0.0f, c.FormTop));
    EXPECT_EQ(Child(form, c.Background)->GetComponent<engine::RectTransform>()->offsetMax(),
              engine::Vector2(0.0f, c.BgTop));
}

// In notched portrait the form's top drops by 64 and the background, stretched over the form,
// rises by 64: -64 + 64 = 0, so the background still reaches the top of the screen area. Both
// spellings "BgImage" and "bgImage" count as background, while "Backdrop" stays inside the inset
// form.
INSTANTIATE_TEST_SUITE_P(
    Screens, UGuiFormNotchTest,
    ::testing::Values(
        NotchCase{"NotchedPortrait", engine::ScreenOrientation::Portrait, true, "BgImage", -64.0f, 64.0f},
        NotchCase{"NotchedPortraitLowerCaseBackground", engine::ScreenOrientation::Portrait, true, "bgImage", -64.0f,
                  64.0f},
        NotchCase{"NotchedLandscape", engine::ScreenOrientation::LandscapeLeft, true, "BgImage", 0.0f, 0.0f},
        NotchCase{"PlainPortrait", engine::ScreenOrientation::Portrait, false, "BgImage", 0.0f, 0.0f},
        NotchCase{"OtherChildIsNoBackground", engine::ScreenOrientation::Portrait, true, "Backdrop", -64.0f, 0.0f}),
    [](const ::testing::TestParamInfo<NotchCase>& info) { return info.param.Label; });

TEST_F(UGuiFormTest, TextsAreLocalisedOncePerLanguageAndOnTheLanguageEvent) {
    const int first = OpenNow();
    Ref<TestForm> form = Form(first);
    EXPECT_EQ(TextOf(form, "Title"), "Hello");
    EXPECT_EQ(TextOf(form, "Hidden"), "Hello");
    // Inactive children are collected as well, so "Hidden" is counted next to "Title".
    EXPECT_EQ(form->TextsLocalization().size(), 2u);

    // Reopened in the same language: the texts are not set again.
    Child(form, "Title")->GetComponent<engine::Text>()->SetText("changed");
    ui->CloseUIForm(first);
    const int second = OpenNow();
    // The check on "changed" means something only if this is the same instance; a fresh one would
    // have been localised from scratch.
    ASSERT_EQ(Form(second), form);
    EXPECT_EQ(TextOf(form, "Title"), "changed");

    // The event without a new language does nothing; with one every collected text is set.
    VexaNotification::PushNow(nullptr, VexaConstant::Notification::EID_UI_BASE, "Language", {});
    EXPECT_EQ(TextOf(form, "Title"), "changed");
    // The new language and its string are in place before the event is pushed, as the handler
    // reads them during the push. The old "Hello" is removed first because the key "Title" is
    // already taken.
    localization->SetLanguage(engine::appfw::Language::German);
    localization->RemoveAllRawStrings();
    localization->AddRawString("Title", "Hallo");
    VexaNotification::PushNow(nullptr, VexaConstant::Notification::EID_UI_BASE, "Language", {});
    EXPECT_EQ(TextOf(form, "Title"), "Hallo");
    EXPECT_EQ(TextOf(form, "Hidden"), "Hallo");
}

// PushNow delivers within the call, so no frames are run between a push and its check. "Other"
// goes out on the same channel to show that the form tells events apart by name.
TEST_F(UGuiFormTest, TheFormHearsTheUIChannelOnlyWhileOpen) {
    const int serialId = OpenNow();
    Ref<TestForm> form = Form(serialId);
    VexaNotification::PushNow(nullptr, VexaConstant::Notification::EID_UI_BASE, "Orientation", 2);
    VexaNotification::PushNow(nullptr, VexaConstant::Notification::EID_UI_BASE, "Other", 1);
    EXPECT_EQ(form->orientations, std::vector<int>{2});

    ui->CloseUIForm(serialId);
    VexaNotification::PushNow(nullptr, VexaConstant::Notification::EID_UI_BASE, "Orientation", 1);
    EXPECT_EQ(form->orientations, std::vector<int>{2});
}

// Sets each value away from its open state, closes, and reopens. The old Ref is used afterwards
// without a new lookup, which relies on the instance being reused.
TEST_F(UGuiFormTest, OpenResetsTheLeaveFlagAlphaLockAndDepthInZ) {
    const int first = OpenNow();
    Ref<TestForm> form = Form(first);
    form->GetComponent<engine::CanvasGroup>()->SetAlpha(0.2f);
    form->transform()->SetLocalPosition(engine::Vector3(0.0f, 0.0f, 30.0f));
    // Ten seconds is longer than OpenNow can wait, so the lock cannot simply run out before it is
    // checked.
    form->Lock(10.0f);
    form->SetIsLeave(true);
    ui->CloseUIForm(first);
    OpenNow();
    EXPECT_FALSE(form->IsLeave());
    EXPECT_FALSE(form->IsLock());
    EXPECT_EQ(form->GetComponent<engine::CanvasGroup>()->alpha(), 1.0f);
    EXPECT_EQ(form->transform()->localPosition().z, 0.0f);
}

// No frame is run after Close(true), so the form must be gone from the UI component and its object
// inactive by the time the call returns.
TEST_F(UGuiFormTest, CloseWithoutFadeClosesInTheCall) {
    const int serialId = OpenNow();
    Ref<TestForm> form = Form(serialId);
    form->Close(true);
    EXPECT_TRUE(form->IsLeave());
    EXPECT_FALSE(ui->HasUIForm(serialId));
    EXPECT_FALSE(form->gameObject()->activeSelf());
}

// The form counts as leaving at once but stays open while it fades. The steps below add up to 0.2,
// 0.45, 0.95 and 1.05 seconds after the call.
TEST_F(UGuiFormTest, CloseWithFadeIsTransparentFromTheFadeTimeAndClosesASecondLater) {
    const int serialId = OpenNow();
    Ref<TestForm> form = Form(serialId);
    Ref<engine::CanvasGroup> group = form->GetComponent<engine::CanvasGroup>();
    form->Close(false);
    EXPECT_TRUE(form->IsLeave());
    EXPECT_TRUE(ui->HasUIForm(serialId));
    world.RunFor(0.2f);
    EXPECT_GT(group->alpha(), 0.0f);
    EXPECT_LT(group->alpha(), 1.0f);
    // At 0.45 seconds the fade is complete, yet the form is still registered: being transparent
    // and being closed are separate moments.
    world.RunFor(0.25f);
    EXPECT_EQ(group->alpha(), 0.0f);
    EXPECT_TRUE(ui->HasUIForm(serialId));
    // Brackets the close: still open at 0.95 seconds, gone at 1.05.
    world.RunFor(0.5f);
    EXPECT_TRUE(ui->HasUIForm(serialId));
    world.RunFor(0.1f);
    EXPECT_FALSE(ui->HasUIForm(serialId));
}

// A wait of zero runs the action and closes inside the call. Otherwise both happen when the wait
// ends, between 0.4 and 0.6 seconds here, though the leave flag is set immediately.
TEST_F(UGuiFormTest, WaitCloseRunsTheActionAndClosesAtOnceOrAfterTheWait) {
    int calls = 0;
    const int now = OpenNow();
    Form(now)->WaitClose(0.0f, [&] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(ui->HasUIForm(now));

    const int later = OpenNow();
    Ref<TestForm> form = Form(later);
    form->WaitClose(0.5f, [&] { ++calls; });
    EXPECT_TRUE(form->IsLeave());
    world.RunFor(0.4f);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(ui->HasUIForm(later));
    world.RunFor(0.2f);
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(ui->HasUIForm(later));
}

// Covers both ways out of a lock: 0.3 seconds have passed after running 0.35, and UnlockUI ends a
// 5 second lock early.
TEST_F(UGuiFormTest, LockReleasesAfterItsTimeOrOnUnlock) {
    Ref<TestForm> form = Form(OpenNow());
    form->Lock(0.3f);
    EXPECT_TRUE(form->IsLock());
    world.RunFor(0.35f);
    EXPECT_FALSE(form->IsLock());
    form->Lock(5.0f);
    form->UnlockUI();
    EXPECT_FALSE(form->IsLock());
    world.RunFor(0.1f);
    EXPECT_FALSE(form->IsLock());
}

// "Inner" has no Button in the template, so the listener call has to add one, and it comes without
// a visual transition.
TEST_F(UGuiFormTest, ButtonListenersGoOnTheWidgetAtAChildPath) {
    Ref<TestForm> form = Form(OpenNow());
    int clicks = 0;
    Ref<engine::Button> button = form->AddButtonListener("Inner", [&] { ++clicks; });
    ASSERT_TRUE(button);
    EXPECT_EQ(button->transition(), engine::Selectable::Transition::None);
    button->onClick().Invoke();
    EXPECT_EQ(clicks, 1);

    // With false as the last argument a missing Button is not added: the result is null and
    // "Title" stays as it was.
    EXPECT_FALSE(form->AddButtonListener(
        "Title", [&] { ++clicks; }, false));
    EXPECT_FALSE(Child(form, "Title")->GetComponent<engine::Button>());
    // A path that leads nowhere gives null and an error in the log that names the method.
    EXPECT_FALSE(form->AddToggleListener("Nowhere", [](bool) {}));
    EXPECT_TRUE(world.Logs().Contains(engine::LogLevel::Error, "AddToggleListener"));
}

} // namespace
