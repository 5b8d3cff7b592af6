/*
 * Checks how UIExtension opens, layers, closes, queries and awaits UI forms inside the small world
 * that FormWorldTest sets up. A table of open and close sequences runs through one parameterized
 * test that compares the final canvas orders, and the separate tests after it look at single
 * rules. Much of it turns on the one-form gate of the Third group, read through IsShowForm, which
 * has to come free on each path by which a form can fail or close. The fixture's Open is used
 * where a test wants the form up, while a direct UIExtension::OpenUIForm leaves it loading until
 * frames run.
 */
#include "framework/ui/UIExtension.h"

#include "engine/appfw/AssetReader.h"
#include "engine/appfw/UIGroup.h"
#include "engine/base/Exception.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "framework/core/VexaAssetUtility.h"
#include "tests/framework/ui/FormTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using engine::Ref;
using engine::appfw::UIForm;

// ---------------------------------------------------------------------------------------------------------------
// Open and close sequences: what each open answers and where the open forms end up.

enum class Op { Open, Close };

// One action of a sequence. Opens is read for opens alone, and its default lets closes and
// successful opens leave it out of the table.
struct SequenceStep {
    Op What;
    UIFormId Id;
    // For an open: whether it answers a serial id.
    bool Opens = true;
};

// One row of the table: the steps to run and the state they must end in. Depths has to name each
// form that is still open, because the test takes an unlisted form as closed.
struct SequenceCase {
    // Becomes the test's name suffix, so it must be unique in the table and hold only characters
    // that googletest accepts in a name.
    const char* Name;
    std::vector<SequenceStep> Steps;
    // Open forms and their canvas orders at the end; forms not listed are not open.
    std::vector<std::pair<UIFormId, int>> Depths;
};

// Canvas order = group depth x 10000 + place in the group x 100 + the template's own order.
const SequenceCase kSequences[] = {
    {"OneFormSitsAtPlaceOneOfItsGroup", {{Op::Open, UIFormId::HomeForm}}, {{UIFormId::HomeForm, 10105}}},
    {"ALaterFormOfTheGroupGoesOnTop",
     {{Op::Open, UIFormId::HomeForm}, {Op::Open, UIFormId::ShopForm}},
     {{UIFormId::HomeForm, 10105}, {UIFormId::ShopForm, 10200}}},
    {"ClosingTheTopFormLeavesTheOthersInPlace",
     {{Op::Open, UIFormId::HomeForm}, {Op::Open, UIFormId::ShopForm}, {Op::Close, UIFormId::ShopForm}},
     {{UIFormId::HomeForm, 10105}}},
    {"ClosingTheBottomFormMovesTheOthersDown",
     {{Op::Open, UIFormId::HomeForm}, {Op::Open, UIFormId::ShopForm}, {Op::Close, UIFormId::HomeForm}},
     {{UIFormId::ShopForm, 10100}}},
    {"AReopenedFormGoesBackOnTop",
     {{Op::Open, UIFormId::HomeForm},
      {Op::Open, UIFormId::ShopForm},
      {Op::Close, UIFormId::HomeForm},
      {Op::Open, UIFormId::HomeForm}},
     {{UIFormId::ShopForm, 10100}, {UIFormId::HomeForm, 10205}}},
    {"EachGroupLayersOnItsOwnDepth",
     {{Op::Open, UIFormId::HomeForm}, {Op::Open, UIFormId::SettingForm}, {Op::Open, UIFormId::MsgDialog}},
     {{UIFormId::HomeForm, 10105}, {UIFormId::SettingForm, 20103}, {UIFormId::MsgDialog, 30100}}},
    {"ASingleInstanceFormIsNotOpenedTwice",
     {{Op::Open, UIFormId::HomeForm}, {Op::Open, UIFormId::HomeForm, false}},
     {{UIFormId::HomeForm, 10105}}},
    {"TheThirdGroupRefusesASecondForm",
     {{Op::Open, UIFormId::MsgDialog}, {Op::Open, UIFormId::RatingForm, false}},
     {{UIFormId::MsgDialog, 30100}}},
    {"TheThirdGroupRefusesItsOwnFormAgain",
     {{Op::Open, UIFormId::MsgDialog}, {Op::Open, UIFormId::MsgDialog, false}},
     {{UIFormId::MsgDialog, 30100}}},
    {"TheThirdGroupTakesAFormAgainOnceItsFormHasClosed",
     {{Op::Open, UIFormId::MsgDialog},
      {Op::Open, UIFormId::RatingForm, false},
      {Op::Close, UIFormId::MsgDialog},
      {Op::Open, UIFormId::RatingForm}},
     {{UIFormId::RatingForm, 30100}}},
    {"OtherGroupsStayOpenBesideTheThirdGroup",
     {{Op::Open, UIFormId::MsgDialog}, {Op::Open, UIFormId::HomeForm}, {Op::Open, UIFormId::ShopForm}},
     {{UIFormId::MsgDialog, 30100}, {UIFormId::HomeForm, 10105}, {UIFormId::ShopForm, 10200}}},
};

// Takes the parameter through WithParamInterface because FormWorldTest already brings the test
// base class; TestWithParam would add a second one.
class UIExtensionSequence : public FormWorldTest, public ::testing::WithParamInterface<SequenceCase> {};

// Plays the steps in order and compares the end state alone. In
// ClosingTheBottomFormMovesTheOthersDown, ShopForm starts at 1 x 10000 + 2 x 100 + 0 = 10200, and
// after HomeForm closes it takes place one and must read 10100.
TEST_P(UIExtensionSequence, OpensAndLayersTheForms) {
    const SequenceCase& c = GetParam();
    // Counts with an index so that a failed open can report which step of the case it was.
    for (std::size_t i = 0; i < c.Steps.size(); ++i) {
        const SequenceStep& step = c.Steps[i];
        if (step.What == Op::Open)
            EXPECT_EQ(Open(step.Id).has_value(), step.Opens) << "step " << i;
        else
            Close(step.Id);
        // A frame passes after each step, refused opens included, so the next step starts from a
        // world that has moved on.
        world.Step();
    }
    // An id used in the table must be listed here too, or a form wrongly left open would go
    // unnoticed. FreeCoinForm appears in no case and is therefore expected closed throughout.
    const UIFormId all[] = {UIFormId::HomeForm,  UIFormId::ShopForm,   UIFormId::SettingForm,
                            UIFormId::MsgDialog, UIFormId::RatingForm, UIFormId::FreeCoinForm};
    for (UIFormId id : all) {
        // Stands for "not open", the value DepthOf must give for such a form. It can't clash with
        // the orders in the table, which are all positive.
        int expected = -1;
        // Searches the expected list for this id. A form listed twice would be checked against its
        // last entry.
        for (const auto& [formId, depth] : c.Depths)
            if (formId == id)
                expected = depth;
        EXPECT_EQ(DepthOf(id), expected) << ToString(id);
        // The same number decides both checks: 10105 demands an open form, and -1 demands that the
        // query finds none.
        EXPECT_EQ(UIExtension::HasUIForm(ui, id), expected >= 0) << ToString(id);
    }
}

// Names the tests after the cases instead of numbering them, so a failure can be found in the
// table by its name.
INSTANTIATE_TEST_SUITE_P(Forms, UIExtensionSequence, ::testing::ValuesIn(kSequences),
                         [](const auto& info) { return std::string(info.param.Name); });

// ---------------------------------------------------------------------------------------------------------------
// Instances, pausing and the group helper

using UIExtensionTest = FormWorldTest;

// Closing puts the form's instance aside and the next open takes it up again. The counters tell
// the two apart: initialisation ran once for the instance, opening ran twice.
TEST_F(UIExtensionTest, AClosedInstanceIsReusedInitOnceOpenTwice) {
    ASSERT_TRUE(Open(UIFormId::HomeForm, std::string("first")));
    // Held across the close so that the instance of the second open can be compared with it.
    Ref<ProbeForm> first = Form(UIFormId::HomeForm);
    Close(UIFormId::HomeForm);
    EXPECT_FALSE(UIExtension::HasUIForm(ui, UIFormId::HomeForm));
    // The closed instance waits among the free ones rather than being destroyed, which is what
    // makes the reuse below possible.
    EXPECT_EQ(ui->FreeUIFormInstanceCount(), 1);

    ASSERT_TRUE(Open(UIFormId::HomeForm, std::string("second")));
    Ref<ProbeForm> second = Form(UIFormId::HomeForm);
    ASSERT_TRUE(second);
    EXPECT_EQ(second, first);
    EXPECT_EQ(second->Inits, 1);
    EXPECT_EQ(second->Opens, 2);
    EXPECT_EQ(second->Closes, 1);
    // The cast succeeds only for a stored std::string, which is why the opens pass
    // std::string("...") rather than a bare literal. Reading "second" shows that the reused form
    // got the new data and didn't keep the old.
    EXPECT_EQ(std::any_cast<std::string>(second->LastUserData), "second");
    // A reused form is layered afresh: 1 x 10000 + 1 x 100 + 5, the same order as on a first open.
    EXPECT_EQ(second->Depth(), 10105);
}

// ShopForm is the covering form here and the one that pauses what lies below it. The pause comes
// with its opening, and the matching resume must wait until it closes.
TEST_F(UIExtensionTest, AFormThatPausesCoveredFormsPausesAndResumesTheFormBelow) {
    ASSERT_TRUE(Open(UIFormId::HomeForm));
    ASSERT_TRUE(Open(UIFormId::ShopForm));
    Ref<ProbeForm> home = Form(UIFormId::HomeForm);
    EXPECT_EQ(home->Pauses, 1);
    EXPECT_EQ(home->Resumes, 0);

    Close(UIFormId::ShopForm);
    EXPECT_EQ(home->Resumes, 1);
}

// The same two forms in the opposite order: HomeForm now covers ShopForm and must not pause it, so
// pausing depends on the covering form and not on being covered.
TEST_F(UIExtensionTest, AFormThatDoesNotPauseLeavesTheFormBelowRunning) {
    ASSERT_TRUE(Open(UIFormId::ShopForm));
    ASSERT_TRUE(Open(UIFormId::HomeForm));
    EXPECT_EQ(Form(UIFormId::ShopForm)->Pauses, 0);
}

// SettingForm may have several instances, unlike HomeForm, so the second open is accepted and
// takes the next place in the group.
TEST_F(UIExtensionTest, AMultiInstanceFormOpensTwiceOnTopOfItself) {
    ASSERT_TRUE(Open(UIFormId::SettingForm));
    ASSERT_TRUE(Open(UIFormId::SettingForm));
    // The optional is empty for an id without a row, so its presence is checked before the size.
    std::optional<std::vector<Ref<UIForm>>> forms = UIExtension::GetUIForms(ui, UIFormId::SettingForm);
    ASSERT_TRUE(forms);
    ASSERT_EQ(forms->size(), 2u);
    std::vector<int> depths;
    for (const Ref<UIForm>& form : *forms)
        depths.push_back(form->Logic().As<ProbeForm>()->Depth());
    // Sorted so that the check doesn't depend on the order in which GetUIForms lists the
    // instances.
    std::sort(depths.begin(), depths.end());
    // Place one gives 2 x 10000 + 1 x 100 + 3 = 20103, and place two gives 20203.
    EXPECT_EQ(depths, (std::vector<int>{20103, 20203}));
    EXPECT_EQ(UIExtension::GetIUICount(ui, "Second"), 2);
}

// The group's canvas supplies the base of the orders seen in the sequences: depth 1 gives 10000
// and depth 3 gives 30000, onto which place and template order are added.
TEST_F(UIExtensionTest, TheGroupHelperSortsTheGroupCanvasAtItsDepthAndStretchesIt) {
    for (const auto& [name, depth] : std::vector<std::pair<std::string, int>>{{"First", 1}, {"Third", 3}}) {
        Ref<VexaUGuiGroupHelper> helper = ui->GetUIGroup(name)->Helper().As<VexaUGuiGroupHelper>();
        ASSERT_TRUE(helper) << name;
        EXPECT_EQ(helper->Depth(), depth);
        Ref<engine::Canvas> canvas = helper->GetComponent<engine::Canvas>();
        ASSERT_TRUE(canvas);
        EXPECT_TRUE(canvas->overrideSorting());
        EXPECT_EQ(canvas->sortingOrder(), depth * 10000);
        Ref<engine::RectTransform> rect = helper->GetComponent<engine::RectTransform>();
        // Anchors in opposite corners with no extra size make the group fill its parent, whatever
        // the parent's size is.
        EXPECT_EQ(rect->anchorMin(), engine::Vector2(0.0f, 0.0f));
        EXPECT_EQ(rect->anchorMax(), engine::Vector2(1.0f, 1.0f));
        EXPECT_EQ(rect->sizeDelta(), engine::Vector2(0.0f, 0.0f));
    }
}

// The plain helper takes the depth that AddUIGroup hands it and adds no canvas, so code that needs
// a sorted group can't rely on this helper.
TEST_F(UIExtensionTest, ThePlainGroupHelperOnlyKeepsTheDepth) {
    // The type is registered before AddComponent below creates a component of it.
    VexaPlainGroupHelper::RegisterComponentType();
    Ref<engine::GameObject> object = engine::GameObject::Create("Plain");
    Ref<VexaPlainGroupHelper> helper = object->AddComponent<VexaPlainGroupHelper>();
    ASSERT_TRUE(ui->AddUIGroup("Plain", 4, helper));
    EXPECT_EQ(helper->Depth(), 4);
    EXPECT_FALSE(object->GetComponent<engine::Canvas>());
}

// ---------------------------------------------------------------------------------------------------------------
// The Third group is never left blocked

TEST_F(UIExtensionTest, AThirdGroupFormWhoseAssetFailsToLoadReleasesTheGroup) {
    // A serial id is answered although the form will not open: it says that the request was
    // accepted, not that the asset could be loaded.
    ASSERT_TRUE(Open(UIFormId::FreeCoinForm));
    world.Step();
    EXPECT_FALSE(UIExtension::HasUIForm(ui, UIFormId::FreeCoinForm));
    // The failed load must give the gate back. If it stayed taken, the MsgDialog below would be
    // refused just as a second form beside an open one is.
    EXPECT_FALSE(UIExtension::IsShowForm());
    EXPECT_TRUE(Open(UIFormId::MsgDialog));
    EXPECT_TRUE(UIExtension::HasUIForm(ui, UIFormId::MsgDialog));
}

// The gate is taken for a request that the manager then turns down, since the same asset is
// already open. No form will come of it and so none will close later, which is why the refusal
// itself has to release the gate.
TEST_F(UIExtensionTest, AThirdGroupOpenRefusedByTheManagerReleasesTheGroup) {
    // The dialog's asset is already open, put there without the game's operations.
    ui->OpenUIForm(VexaAssetUtility::GetUIFormAsset("TipA", "", ""), "Third");
    // Lets the form opened directly finish loading, so that the next request meets an open form
    // and not a pending one.
    Settle();
    EXPECT_FALSE(UIExtension::OpenUIForm(ui, UIFormId::MsgDialog));
    EXPECT_FALSE(UIExtension::IsShowForm());
    // RatingForm gets in although the first form still sits in the Third group: the limit of one
    // form is kept by the gate in UIExtension, not by the manager's group.
    EXPECT_TRUE(Open(UIFormId::RatingForm));
}

// Closes by serial id on the manager itself, past UIExtension::CloseUIForm. The release therefore
// can't depend on that method being the one called.
TEST_F(UIExtensionTest, AThirdGroupFormClosedThroughTheManagerReleasesTheGroup) {
    const std::optional<int> serialId = Open(UIFormId::MsgDialog);
    ASSERT_TRUE(serialId);
    ui->CloseUIForm(*serialId);
    // Read with no frame in between, so the gate must be free by the time the manager's call
    // returns.
    EXPECT_FALSE(UIExtension::IsShowForm());
    EXPECT_TRUE(Open(UIFormId::RatingForm));
}

// VexaUIExtensionBase has a gate of its own, yet a form that UIExtension opened must free
// UIExtension's gate when it is closed from there.
TEST_F(UIExtensionTest, AThirdGroupFormClosedThroughTheFrameworkCopyReleasesTheGroup) {
    ASSERT_TRUE(Open(UIFormId::MsgDialog));
    VexaUIExtensionBase::CloseUIForm(ui, Form(UIFormId::MsgDialog));
    EXPECT_FALSE(UIExtension::HasUIForm(ui, UIFormId::MsgDialog));
    EXPECT_TRUE(Open(UIFormId::RatingForm));
}

// Here the form's own logic asks for the close, a third way around UIExtension::CloseUIForm that
// has to free the group too.
TEST_F(UIExtensionTest, AThirdGroupFormClosingItselfReleasesTheGroup) {
    ASSERT_TRUE(Open(UIFormId::MsgDialog));
    Form(UIFormId::MsgDialog)->Close(true);
    EXPECT_FALSE(UIExtension::HasUIForm(ui, UIFormId::MsgDialog));
    EXPECT_TRUE(Open(UIFormId::RatingForm));
}

// The gate is taken when the request is accepted, not when the form appears. Otherwise two Third
// group forms could be loading together and both end up open.
TEST_F(UIExtensionTest, AThirdGroupFormStillLoadingKeepsTheGroup) {
    ASSERT_TRUE(UIExtension::OpenUIForm(ui, UIFormId::MsgDialog));
    EXPECT_TRUE(UIExtension::IsLoadingUIForm(ui, UIFormId::MsgDialog));
    EXPECT_TRUE(UIExtension::IsShowForm());
    EXPECT_FALSE(UIExtension::OpenUIForm(ui, UIFormId::RatingForm));
}

// Closing drops the closed form's entry and opens the next. The queue goes from TipA, TipB to TipB
// alone, with RatingForm open and the gate taken again on its behalf.
TEST_F(UIExtensionTest, ClosingAThirdGroupFormOpensTheNextQueuedRequest) {
    // The queue is filled by hand with the current dialog at its head, followed by the request
    // that should come after it.
    UIExtension::FormDictionary().push_back({static_cast<int>(UIFormId::MsgDialog), "TipA", {}, 0});
    UIExtension::FormDictionary().push_back({static_cast<int>(UIFormId::RatingForm), "TipB", std::string("next"), 0});
    ASSERT_TRUE(Open(UIFormId::MsgDialog));
    Close(UIFormId::MsgDialog);
    // The close merely starts the next opening; its asset has to load before Form can find it.
    Settle();
    Ref<ProbeForm> next = Form(UIFormId::RatingForm);
    ASSERT_TRUE(next);
    // Shows that the user data queued with the request travels on to the form that is opened from
    // it.
    EXPECT_EQ(std::any_cast<std::string>(next->LastUserData), "next");
    // The request that was opened stays queued until its own form closes.
    ASSERT_EQ(UIExtension::FormDictionary().size(), 1u);
    EXPECT_EQ(UIExtension::FormDictionary()[0].AssetName, "TipB");
    EXPECT_TRUE(UIExtension::IsShowForm());
}

// A late second close of the same form must not act on the gate, which by then belongs to another
// form.
TEST_F(UIExtensionTest, ClosingAThirdGroupFormTwiceDoesNotReleaseTheNextOne) {
    ASSERT_TRUE(Open(UIFormId::MsgDialog));
    // The handle is taken while the dialog is open and kept, because a query after the close would
    // no longer find it.
    Ref<UGuiForm> dialog = UIExtension::GetUIForm(ui, UIFormId::MsgDialog);
    UIExtension::CloseUIForm(ui, dialog);
    ASSERT_TRUE(Open(UIFormId::RatingForm));
    UIExtension::CloseUIForm(ui, dialog);
    EXPECT_TRUE(world.Logs().Contains(engine::LogLevel::Error, "is not open"));
    EXPECT_TRUE(UIExtension::IsShowForm());
    // The refusal proves that RatingForm still holds the gate after the stale close.
    EXPECT_FALSE(UIExtension::OpenUIForm(ui, UIFormId::MsgDialog));
}

// An open through UIExtension leaves the gate of VexaUIExtensionBase untouched, so IsShowForm must
// be asked of the class whose opens are meant.
TEST_F(UIExtensionTest, TheTwoCopiesKeepTheirOwnThirdGroupGate) {
    ASSERT_TRUE(Open(UIFormId::MsgDialog));
    EXPECT_TRUE(UIExtension::IsShowForm());
    EXPECT_FALSE(VexaUIExtensionBase::IsShowForm());
}

// ---------------------------------------------------------------------------------------------------------------
// Ids without a row, closing what is not open, queries

TEST_F(UIExtensionTest, AnIdWithoutARowOpensNothingAndAnswersNothing) {
    // PassForm is a named id that has no row here, and 999 below tries the overload that takes a
    // bare number.
    const UIFormId unknown = UIFormId::PassForm;
    EXPECT_FALSE(UIExtension::OpenUIForm(ui, unknown));
    EXPECT_FALSE(UIExtension::OpenUIForm(ui, 999));
    // The missing row is noticed before anything is asked of the manager, so no load is left
    // pending.
    EXPECT_TRUE(ui->GetAllLoadingUIFormSerialIds().empty());
    EXPECT_FALSE(UIExtension::HasUIForm(ui, unknown));
    EXPECT_FALSE(UIExtension::IsLoadingUIForm(ui, unknown));
    EXPECT_FALSE(UIExtension::GetUIForm(ui, unknown));
    EXPECT_FALSE(UIExtension::GetUIFormInfo(unknown));
    EXPECT_FALSE(UIExtension::GetUIForms(ui, unknown));
    EXPECT_TRUE(world.Logs().Contains(engine::LogLevel::Warning, "Can not load UI form 'PassForm' from data table."));
}

// A control asking for a form the build has no row for tells the player through the message dialog; a form with a
// row says nothing.
TEST_F(UIExtensionTest, AnIdWithoutARowTellsThePlayer) {
    std::vector<std::string> told;
    const VexaGameEntryBase::UIHooks saved = VexaGameEntryBase::GetUIHooks();
    // Starts from a copy of the current hooks and replaces just the one for the message dialog,
    // leaving the rest as they were.
    VexaGameEntryBase::UIHooks hooks = saved;
    hooks.OpenMessageDialog = [&told](const std::string& message) { told.push_back(message); };
    VexaGameEntryBase::SetUIHooks(hooks);
    EXPECT_FALSE(UIExtension::OpenUIForm(ui, UIFormId::PassForm));
    ASSERT_TRUE(Open(UIFormId::HomeForm));
    VexaGameEntryBase::SetUIHooks(saved);
    // A single entry covers both opens: PassForm produced the message and HomeForm, which has a
    // row, added none.
    EXPECT_EQ(told, std::vector<std::string>{"This isn't available yet. Check back soon!"}) << "without a dictionary";
}

// A close that finds no form is a warning and not an error, and must not touch the form that is
// open.
TEST_F(UIExtensionTest, ClosingAFormThatIsNotOpenOnlyWarns) {
    ASSERT_TRUE(Open(UIFormId::HomeForm));
    Close(UIFormId::ShopForm);
    EXPECT_TRUE(world.Logs().Contains(engine::LogLevel::Warning, "Can not close UI form 'ShopForm'"));
    EXPECT_TRUE(UIExtension::HasUIForm(ui, UIFormId::HomeForm));
}

TEST_F(UIExtensionTest, HasUIFormWithAGroupAsksThatGroup) {
    ASSERT_TRUE(Open(UIFormId::HomeForm));
    EXPECT_TRUE(UIExtension::HasUIForm(ui, UIFormId::HomeForm, "First"));
    EXPECT_FALSE(UIExtension::HasUIForm(ui, UIFormId::HomeForm, "Second"));
    // A group that doesn't exist gives the same answer as a group without the form.
    EXPECT_FALSE(UIExtension::HasUIForm(ui, UIFormId::HomeForm, "Nowhere"));
    EXPECT_TRUE(UIExtension::GetUIForm(ui, UIFormId::HomeForm, "First"));
    EXPECT_FALSE(UIExtension::GetUIForm(ui, UIFormId::HomeForm, "Second"));
}

// Loading and open exclude each other, so a caller that wants to know whether a form is on its way
// has to ask both queries.
TEST_F(UIExtensionTest, AFormStillLoadingIsLoadingButNotOpen) {
    ASSERT_TRUE(UIExtension::OpenUIForm(ui, UIFormId::HomeForm));
    EXPECT_TRUE(UIExtension::IsLoadingUIForm(ui, UIFormId::HomeForm));
    EXPECT_FALSE(UIExtension::HasUIForm(ui, UIFormId::HomeForm));
    // The single-instance rule counts a pending load as well; going by HasUIForm alone, this
    // second request would pass.
    EXPECT_FALSE(UIExtension::OpenUIForm(ui, UIFormId::HomeForm));
}

// With one form in each of three groups the count without a name is 2, so HomeForm in First is
// left out.
TEST_F(UIExtensionTest, GroupCountsCountTheSecondAndThirdGroups) {
    ASSERT_TRUE(Open(UIFormId::HomeForm));
    ASSERT_TRUE(Open(UIFormId::SettingForm));
    ASSERT_TRUE(Open(UIFormId::MsgDialog));
    EXPECT_EQ(UIExtension::GetIUIGroup(ui), 2);
    EXPECT_EQ(UIExtension::GetIUICount(ui, "First"), 1);
    EXPECT_EQ(UIExtension::GetIUICount(ui, "Nowhere"), 0);
    EXPECT_EQ(UIExtension::GetIUIGroup(ui, std::optional<std::string>("Third")), 1);
    // Passing nullopt isn't the same as leaving the argument out: it names no group and gives 0,
    // where the default gives 2.
    EXPECT_EQ(UIExtension::GetIUIGroup(ui, std::nullopt), 0);
    EXPECT_EQ(UIExtension::GetIUIGroup(ui, std::optional<std::string>("Nowhere")), 0);
    EXPECT_TRUE(world.Logs().Contains(engine::LogLevel::Error, "there is no UI group 'Nowhere'"));
}

// A null manager gives an empty answer and a log entry, for opens and queries alike.
TEST_F(UIExtensionTest, AMissingManagerIsRefusedWithAnError) {
    EXPECT_FALSE(UIExtension::OpenUIForm(nullptr, UIFormId::HomeForm));
    EXPECT_FALSE(UIExtension::HasUIForm(nullptr, UIFormId::HomeForm));
    EXPECT_TRUE(world.Logs().Contains(engine::LogLevel::Error, "the UI form manager is not bound"));
}

// ---------------------------------------------------------------------------------------------------------------
// AwaitOpenUIForm always completes

struct Awaited {
    // Tells a wait that ended with no form from one still running, as Form is empty in both.
    bool Done = false;
    Ref<UIForm> Form;
    std::string Error;
};

// Turns a task into plain values that a test can poll. The task is taken by value so that the
// coroutine owns it, but the result is a reference kept across the suspension and must outlive the
// wait. An engine::Exception ends up as text in Error.
engine::Task<void> AwaitInto(engine::Task<Ref<UIForm>> task, Awaited& into) {
    try {
        into.Form = co_await task;
    } catch (const engine::Exception& e) {
        into.Error = e.Message();
    }
    // Set last, on success and after a caught failure, so whoever sees Done can read the other two
    // fields.
    into.Done = true;
}

TEST_F(UIExtensionTest, AwaitOpenUIFormCompletesWithTheOpenedForm) {
    Awaited awaited;
    AwaitInto(UIExtension::AwaitOpenUIForm(ui, UIFormId::HomeForm), awaited).Forget();
    // The asset has yet to load, so the await must suspend here and needs frames to finish.
    EXPECT_FALSE(awaited.Done);
    ASSERT_TRUE(world.RunUntil([&] { return awaited.Done; }, 2.0f));
    ASSERT_TRUE(awaited.Form);
    EXPECT_EQ(awaited.Form->Logic().As<ProbeForm>(), Form(UIFormId::HomeForm));
    // The static serial id still names the awaited form after the wait is over.
    EXPECT_EQ(UIExtension::UIFormSerialId(), awaited.Form->SerialId());
}

// A refusal has nothing to wait for, so the task must be finished before any frame runs. It
// carries neither a form nor an error.
TEST_F(UIExtensionTest, AwaitOpenUIFormCompletesAtOnceWithNoneWhenRefused) {
    ASSERT_TRUE(Open(UIFormId::MsgDialog));
    Awaited awaited;
    AwaitInto(UIExtension::AwaitOpenUIForm(ui, UIFormId::RatingForm), awaited).Forget();
    EXPECT_TRUE(awaited.Done);
    EXPECT_FALSE(awaited.Form);
    EXPECT_TRUE(awaited.Error.empty());
    // No serial id remains from the dialog opened before, so the value can't be mistaken for that
    // of the refused request.
    EXPECT_FALSE(UIExtension::UIFormSerialId());
}

TEST_F(UIExtensionTest, AwaitOpenUIFormFaultsWithTheFailureMessage) {
    // The failure is set up before the request, on the very path that HomeForm's asset resolves
    // to.
    engine::appfw::AssetReader::FailPath(VexaAssetUtility::GetUIFormAsset("Home", "", ""), "disk on fire");
    Awaited awaited;
    AwaitInto(UIExtension::AwaitOpenUIForm(ui, UIFormId::HomeForm), awaited).Forget();
    ASSERT_TRUE(world.RunUntil([&] { return awaited.Done; }, 2.0f));
    EXPECT_FALSE(awaited.Form);
    // Searches for the reason inside the message, which may have other text around it.
    EXPECT_NE(awaited.Error.find("disk on fire"), std::string::npos) << awaited.Error;
    // Failing paths are static state of AssetReader and would otherwise make later loads of the
    // home asset fail as well.
    engine::appfw::AssetReader::ClearFailPaths();
}

TEST_F(UIExtensionTest, AwaitOpenUIFormCompletesWithNoneWhenTheOpeningIsDropped) {
    Awaited awaited;
    AwaitInto(UIExtension::AwaitOpenUIForm(ui, UIFormId::HomeForm), awaited).Forget();
    ASSERT_TRUE(UIExtension::UIFormSerialId());
    // Closes the form while it is loading, using the static id because the await itself hands out
    // none. The waiter must then be answered with no form and no error instead of hanging.
    ui->CloseUIForm(*UIExtension::UIFormSerialId());
    ASSERT_TRUE(world.RunUntil([&] { return awaited.Done; }, 2.0f));
    EXPECT_FALSE(awaited.Form);
    EXPECT_TRUE(awaited.Error.empty());
}

// Two opens are pending together, and each waiter must receive the form it asked for, not
// whichever one finishes first.
TEST_F(UIExtensionTest, OverlappingAwaitsAreEachAnswered) {
    Awaited home;
    Awaited setting;
    AwaitInto(UIExtension::AwaitOpenUIForm(ui, UIFormId::HomeForm), home).Forget();
    AwaitInto(UIExtension::AwaitOpenUIForm(ui, UIFormId::SettingForm), setting).Forget();
    ASSERT_TRUE(world.RunUntil([&] { return home.Done && setting.Done; }, 2.0f));
    EXPECT_EQ(home.Form->Logic().As<ProbeForm>(), Form(UIFormId::HomeForm));
    EXPECT_EQ(setting.Form->Logic().As<ProbeForm>(), Form(UIFormId::SettingForm));
}

// ---------------------------------------------------------------------------------------------------------------
// Routines

TEST_F(UIExtensionTest, FadeToAlphaMovesLinearlyOnGameTimeAndEndsOnTheTarget) {
    ASSERT_TRUE(Open(UIFormId::HomeForm));
    Ref<ProbeForm> form = Form(UIFormId::HomeForm);
    Ref<engine::CanvasGroup> group = form->GetComponent<engine::CanvasGroup>();
    group->SetAlpha(1.0f);
    // Fixes the frame delta at 0.02 before the routine starts, which its first step then uses.
    world.Step(0.02f);
    // The first step is taken at the start, with the delta of the frame before.
    form->StartCoroutine(UIExtension::FadeToAlpha(group, 0.0f, 0.1f));
    // A fifth of the way from 1 to 0: 0.02 of 0.1 seconds gives 0.8. The next frame brings the
    // time to 0.07 and the alpha to 0.3.
    EXPECT_NEAR(group->alpha(), 0.8f, 1e-5f);
    world.Step(0.05f);
    EXPECT_NEAR(group->alpha(), 0.3f, 1e-5f);
    world.Step(0.05f);
    // The time is now 0.12, past the duration. The progress stops at the end, so the alpha is
    // exactly 0 and not -0.2.
    EXPECT_EQ(group->alpha(), 0.0f);
    // The time is up: the next step sets the target exactly and the routine ends.
    group->SetAlpha(0.5f);
    world.Step(0.05f);
    EXPECT_EQ(group->alpha(), 0.0f);
    group->SetAlpha(0.5f);
    world.Step(0.05f);
    // The value set by hand survives this frame, which shows that the routine has ended and no
    // longer writes.
    EXPECT_EQ(group->alpha(), 0.5f);
}

// With a duration of zero the target is in place when StartCoroutine returns, with no frame run in
// between.
TEST_F(UIExtensionTest, ARoutineOfZeroDurationSetsTheTargetAtOnce) {
    ASSERT_TRUE(Open(UIFormId::HomeForm));
    Ref<ProbeForm> form = Form(UIFormId::HomeForm);
    Ref<engine::CanvasGroup> group = form->GetComponent<engine::CanvasGroup>();
    form->StartCoroutine(UIExtension::SclaeTo(group, 2.0f, 0.0f));
    // The group is a component on the form's object, so scaling it shows in the form's transform,
    // with the same factor on all three axes.
    EXPECT_EQ(form->transform()->localScale(), engine::Vector3(2.0f, 2.0f, 2.0f));
    form->StartCoroutine(UIExtension::FadeToAlpha(group, 0.25f, 0.0f));
    EXPECT_EQ(group->alpha(), 0.25f);
}

} // namespace
