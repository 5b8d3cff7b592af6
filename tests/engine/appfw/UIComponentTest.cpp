/*
 * Drives the UI form manager through whole frames of a headless world and checks what forms,
 * groups, assets, events and logs look like afterwards. Form templates written to a temporary
 * content root name a logic class whose hooks append to a shared journal, so tests can compare the
 * exact order of calls. Opening is asynchronous unless a kept instance can serve it, so most tests
 * open, let frames run and then look, while closing is checked straight after the call. The later
 * tests leave the fixture and cover reading the settings and the set-up done on the first frame.
 */
#include "engine/appfw/UIComponent.h"
#include "engine/appfw/AssetReader.h"
#include "engine/appfw/ComponentRegistry.h"
#include "engine/appfw/EventComponent.h"
#include "engine/appfw/Framework.h"
#include "engine/appfw/FrameworkComponents.h"
#include "engine/appfw/OpenUIFormEventArgs.h"
#include "engine/appfw/ResourceComponent.h"
#include "engine/base/Application.h"
#include "engine/base/Exception.h"
#include "engine/render/SortingLayer.h"
#include "engine/scene/Scene.h"
#include "engine/testing/World.h"
#include "engine/ui/CanvasScaler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace engine::appfw;
using engine::Ref;

// A form that writes every hook it gets into one journal shared by all forms, as "<form>:<hook>", and keeps the
// cover and pause state the hooks told it.
class RecordingForm : public UIFormLogic {
public:
    RecordingForm() = default;
    // A copy takes the recorded state over as it stands, while the journal is static and stays a
    // single list for original and copy.
    RecordingForm(const RecordingForm& other) = default;

    // Being static, this outlives a test, so the fixture's constructor empties it. Tests clear it
    // again halfway when they want to compare just the hooks that follow.
    inline static std::vector<std::string> journal;

    // The template's name: the instance's name without the clone suffix.
    std::string Label() const {
        std::string name = Name();
        const std::string suffix = "(Clone)";
        // "A(Clone)" has 8 characters and the suffix 7, so the comparison starts at index 1 and
        // the name is cut to "A". The size must be strictly greater, so an object named just
        // "(Clone)" keeps its name instead of getting an empty label.
        if (name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
            name.resize(name.size() - suffix.size());
        return name;
    }

    void OnInit(std::any userData) override {
        UIFormLogic::OnInit(userData);
        // Kept apart from the data of OnOpen, because a reused instance is opened again without a
        // new OnInit and the two can then differ.
        initData = userData;
        Write("Init");
    }
    void OnRecycle() override {
        UIFormLogic::OnRecycle();
        Write("Recycle");
    }
    void OnOpen(std::any userData) override {
        UIFormLogic::OnOpen(userData);
        openData = userData;
        Write("Open");
    }
    void OnClose(bool isShutdown, std::any userData) override {
        UIFormLogic::OnClose(isShutdown, userData);
        closedOnShutdown = isShutdown;
        // Shutdown gets its own journal text, so a close made by the manager's end cannot pass for
        // an ordinary one.
        Write(isShutdown ? "Close(shutdown)" : "Close");
    }
    void OnPause() override {
        UIFormLogic::OnPause();
        // Changed by the pause and resume hooks alone, so a layout built from it shows what the
        // form was told and not what the manager believes.
        paused = true;
        Write("Pause");
    }
    void OnResume() override {
        UIFormLogic::OnResume();
        paused = false;
        Write("Resume");
    }
    void OnCover() override {
        UIFormLogic::OnCover();
        covered = true;
        Write("Cover");
    }
    void OnReveal() override {
        UIFormLogic::OnReveal();
        covered = false;
        Write("Reveal");
    }
    void OnRefocus(std::any userData) override {
        UIFormLogic::OnRefocus(userData);
        Write("Refocus");
    }
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override {
        UIFormLogic::OnUpdate(elapseSeconds, realElapseSeconds);
        // Counted and not journaled: the number of frames a load takes is not fixed, and an entry
        // per frame would break the exact journal comparisons.
        ++updates;
    }
    void OnDepthChanged(int uiGroupDepth, int depthInUIGroup) override {
        UIFormLogic::OnDepthChanged(uiGroupDepth, depthInUIGroup);
        // The group's depth comes first, then the place in the group: "B:Depth(1,2)" is form B at
        // place 2 of a group with depth 1.
        Write("Depth(" + std::to_string(uiGroupDepth) + "," + std::to_string(depthInUIGroup) + ")");
    }

    std::any initData;
    std::any openData;
    bool closedOnShutdown = false;
    bool paused = false;
    bool covered = false;
    int updates = 0;

private:
    void Write(const std::string& hook) { journal.push_back(Label() + ":" + hook); }
};

// Closes the form of `target` when it is covered.
class CloserForm : public RecordingForm {
public:
    // Serial id of the form to close, shared by all instances; 0 means there is nothing to close.
    // A test sets it just before the opening that should trigger the hook.
    inline static int target = 0;

    void OnCover() override {
        RecordingForm::OnCover();
        // The exchange zeroes the target before CloseUIForm runs. Closing a form that is on top
        // sends it OnCover as well, so a form that closes itself can come back here in the middle
        // of the call; it then finds 0 and does not close a second time.
        if (target != 0)
            Framework::Get<UIComponent>()->CloseUIForm(std::exchange(target, 0));
    }
};

// Fails after the base class has recorded the opening, so the journal entry and the data are
// already in place when the exception leaves the hook.
class ThrowingForm : public RecordingForm {
public:
    void OnOpen(std::any userData) override {
        RecordingForm::OnOpen(userData);
        throw engine::InvalidOperationException("broken open");
    }
};

// One shape for both outcomes of an opening. The success handler leaves the asset name, group name
// and error text empty and PauseCovered false; the failure handler leaves Form empty.
struct OpenAnswer {
    bool Success = false;
    int SerialId = 0;
    Ref<UIForm> Form;
    std::string AssetName;
    std::string GroupName;
    bool PauseCovered = false;
    std::string ErrorMessage;
    std::any UserData;
    // The failure handler does not fill this last member, so it stays at -1, a value no success
    // may have, since that must report 0 or more.
    float Duration = -1.0f;
};

// Asset("A") gives "Assets/GameMain/UI/A.template", the name the manager is asked for. WriteForm
// puts the matching file at UI/A.template under the content root, so the two must be changed
// together.
std::string Asset(const std::string& name) {
    return "Assets/GameMain/UI/" + name + ".template";
}

// A headless world with the framework components, a content root that each test fills with form templates, and
// the groups "First" (depth 1) and "Second" (depth 2).
class UIComponentTest : public ::testing::Test {
protected:
    // The components must exist before Framework::Get can hand them out, and the event handlers
    // must be subscribed before a test opens a form, or its answer would be missed. The handlers
    // capture this fixture and write to its answers.
    UIComponentTest() {
        content = world.DataPath() / "content";
        std::filesystem::create_directories(content / "UI");
        engine::Application::SetContentRoot(content.string());
        CreateFrameworkComponents();
        ComponentRegistry::Register<RecordingForm>("RecordingForm");
        RecordingForm::journal.clear();
        ui = Framework::Get<UIComponent>();
        resources = Framework::Get<ResourceComponent>();
        events = Framework::Get<EventComponent>();
        events->Subscribe(OpenUIFormSuccessEventArgs::EventId, EventHandler([this](std::any, GameEventArgs& e) {
                              auto& args = static_cast<OpenUIFormSuccessEventArgs&>(e);
                              answers.push_back({true, args.SerialId(), args.UIForm(), "", "", false, "",
                                                 args.UserData(), args.Duration()});
                          }));
        // Failure arguments carry the request itself (asset, group, pause flag), as there is no
        // form from which a test could read them.
        events->Subscribe(OpenUIFormFailureEventArgs::EventId, EventHandler([this](std::any, GameEventArgs& e) {
                              auto& args = static_cast<OpenUIFormFailureEventArgs&>(e);
                              answers.push_back({false,
                                                 args.SerialId(),
                                                 {},
                                                 args.UIFormAssetName(),
                                                 args.UIGroupName(),
                                                 args.PauseCoveredUIForm(),
                                                 args.ErrorMessage(),
                                                 args.UserData()});
                          }));
        // Tests that need another logic class, or a form without one, write their own template
        // before opening it.
        for (const char* name : {"A", "B", "C"})
            WriteForm(name, "RecordingForm");
        ui->AddUIGroup("First", 1);
        ui->AddUIGroup("Second", 2);
    }

    void WriteFile(const std::string& relative, const std::string& text) {
        const auto path = content / relative;
        std::filesystem::create_directories(path.parent_path());
        // Binary mode keeps the text byte for byte, without newline translation on Windows. The
        // stream is a temporary, so the file is flushed and closed at the end of this statement
        // and can be read at once.
        std::ofstream(path, std::ios::binary) << text;
    }

    // With "A" and "RecordingForm" the components become a Canvas followed by {"type":
    // "RecordingForm"}; with an empty logic the Canvas stands alone, which makes a form that
    // cannot be opened. Both arguments go into the JSON unescaped, so they must not contain quotes
    // or backslashes.
    void WriteForm(const std::string& name, const std::string& logic) {
        std::string components = R"({"type": "Canvas"})";
        if (!logic.empty())
            components += R"(, {"type": ")" + logic + R"("})";
        WriteFile("UI/" + name + ".template",
                  R"({"name": ")" + name + R"(", "rect": {}, "components": [)" + components + "]}");
    }

    // Returns the serial id at once, usually while the form is still loading; a test that needs
    // the instance has to call Settle first.
    int Open(const std::string& name, const std::string& group = "First", bool pauseCovered = false,
             std::any userData = {}) {
        return ui->OpenUIForm(Asset(name), group, 0, pauseCovered, std::move(userData));
    }

    // Frames until nothing is loading, then a few more so that the queued events are dispatched.
    void Settle() {
        // Failed and cancelled openings leave the loading list too, so this wait also ends for
        // them. The list alone says nothing about success.
        world.RunUntil([&] { return ui->GetAllLoadingUIFormSerialIds().empty(); }, 2.0f);
        world.RunFor(0.05f);
    }

    int OpenNow(const std::string& name, const std::string& group = "First", bool pauseCovered = false) {
        const int serialId = Open(name, group, pauseCovered);
        Settle();
        return serialId;
    }

    // Empty when no open form has this id, which includes forms that are loading or closed. Tests
    // that dereference the result directly rely on the form being open.
    Ref<RecordingForm> Logic(int serialId) const {
        Ref<UIForm> form = ui->GetUIForm(serialId);
        return form ? form->Logic().As<RecordingForm>() : Ref<RecordingForm>();
    }

    // The group's forms, top first, as "<form>[<place>]" with "c" (covered) and "p" (paused) marks.
    std::string Layout(const std::string& group) const {
        // Places come from the form and the marks from the hooks its logic received, so one text
        // such as "C[3] B[2]cp A[1]cp" checks both. The group must exist and its forms must have a
        // RecordingForm logic; a group without forms gives an empty text.
        std::string text;
        for (const Ref<UIForm>& form : ui->GetUIGroup(group)->GetAllUIForms()) {
            Ref<RecordingForm> logic = form->Logic().As<RecordingForm>();
            if (!text.empty())
                text += " ";
            text += logic->Label() + "[" + std::to_string(form->DepthInUIGroup()) + "]";
            if (logic->covered)
                text += "c";
            if (logic->paused)
                text += "p";
        }
        return text;
    }

    // Number of holders of the template asset. It is 0 both when the asset is not loaded and when
    // it is loaded but nobody holds it, so a zero proves the asset was given back, not that it was
    // unloaded.
    int Uses(const std::string& name) const {
        auto object = resources->GetAssetObject(Asset(name));
        return object ? object->SpawnCount() : 0;
    }

    // Declared first, so it is built before the members below and destroyed after them; the
    // constructor also needs its data path to set up the content root.
    engine::testing::World world;
    std::filesystem::path content;
    std::shared_ptr<UIComponent> ui;
    std::shared_ptr<ResourceComponent> resources;
    std::shared_ptr<EventComponent> events;
    // In the order in which the events are dispatched, which is on a later frame than the call
    // that caused them.
    std::vector<OpenAnswer> answers;
};

TEST_F(UIComponentTest, OpenLoadsOnALaterFrameAndPlacesTheInstanceUnderItsGroup) {
    const int first = Open("A", "First", false, std::string("hello"));
    EXPECT_EQ(first, 1);
    EXPECT_TRUE(ui->IsLoadingUIForm(first));
    EXPECT_TRUE(ui->IsLoadingUIForm(Asset("A")));
    EXPECT_FALSE(ui->HasUIForm(first));
    // No hook may run inside the call: without a kept instance there is nothing to initialise
    // until the template has loaded.
    EXPECT_TRUE(RecordingForm::journal.empty());

    Settle();

    EXPECT_FALSE(ui->IsLoadingUIForm(first));
    ASSERT_TRUE(ui->HasUIForm(first));
    Ref<UIForm> form = ui->GetUIForm(first);
    EXPECT_EQ(form->UIFormAssetName(), Asset("A"));
    EXPECT_EQ(form->UIGroup(), ui->GetUIGroup("First"));
    EXPECT_EQ(form->Handle()->name(), "A(Clone)");
    EXPECT_EQ(form->Handle()->transform()->parent()->name(), "UI Group - First");
    EXPECT_TRUE(engine::GameObject::Find("Builtin/UI/UI Form Instances/UI Group - First/A(Clone)"));
    // A lone form gets its depth but no cover, reveal, pause or resume, because it starts
    // uncovered and unpaused.
    EXPECT_EQ(RecordingForm::journal, (std::vector<std::string>{"A:Init", "A:Open", "A:Depth(1,1)"}));
    Ref<RecordingForm> logic = Logic(first);
    EXPECT_EQ(std::any_cast<std::string>(logic->initData), "hello");
    EXPECT_EQ(std::any_cast<std::string>(logic->openData), "hello");
    EXPECT_TRUE(logic->Available());

    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(answers[0].Success);
    EXPECT_EQ(answers[0].SerialId, first);
    EXPECT_EQ(answers[0].Form, form);
    EXPECT_GE(answers[0].Duration, 0.0f);
    EXPECT_EQ(std::any_cast<std::string>(answers[0].UserData), "hello");

    // The next id is handed out at the call, before B has loaded.
    EXPECT_EQ(Open("B"), 2);
}

// One step of a sequence: open a form (in a group, pausing what it covers) or close the last opening of a form.
struct Step {
    // Close and Refocus use only the form's name; Group and PauseCovered are read for Open alone.
    enum Kind { Open, Close, Refocus } Action;
    const char* Form;
    const char* Group = "First";
    bool PauseCovered = false;
};

// The label becomes part of the test's name, so it must be unique in the suite and made of letters
// and digits.
struct SequenceCase {
    const char* Label;
    std::vector<Step> Steps;
    const char* First;  // layout of "First" afterwards
    const char* Second; // layout of "Second" afterwards
};

class UIComponentSequenceTest : public UIComponentTest, public ::testing::WithParamInterface<SequenceCase> {};

TEST_P(UIComponentSequenceTest, LeavesTheGroupsLayeredCoveredAndPaused) {
    std::vector<std::pair<std::string, int>> opened;
    for (const Step& step : GetParam().Steps) {
        if (step.Action == Step::Open) {
            opened.emplace_back(step.Form, OpenNow(step.Form, step.Group, step.PauseCovered));
            continue;
        }
        // The search runs to the end without a break, so the latest opening of a name wins. A form
        // the sequence never opened would leave 0 here, so a case must open a form before it
        // closes or refocuses it.
        int serialId = 0;
        for (const auto& [form, id] : opened)
            if (form == step.Form)
                serialId = id;
        if (step.Action == Step::Close)
            ui->CloseUIForm(serialId);
        else
            ui->RefocusUIForm(ui->GetUIForm(serialId));
    }
    // No frames run after a close or refocus, so the layers have to be right as soon as that call
    // returns.
    EXPECT_EQ(Layout("First"), GetParam().First);
    EXPECT_EQ(Layout("Second"), GetParam().Second);
}

// In FormsAboveAPausingFormAreNotPaused, B opens with the pause flag and gives A "cp"; C then
// opens without it, so B is merely covered, while A stays paused because B still lies above it.
// The result is "C[3] B[2]c A[1]cp". Pausing thus reaches down from the form that asks for it and
// ends at the bottom of its group.
INSTANTIATE_TEST_SUITE_P(
    Sequences, UIComponentSequenceTest,
    ::testing::Values(
        SequenceCase{"OneForm", {{Step::Open, "A"}}, "A[1]", ""},
        SequenceCase{"NewFormOnTopCoversTheOthers",
                     {{Step::Open, "A"}, {Step::Open, "B"}, {Step::Open, "C"}},
                     "C[3] B[2]c A[1]c",
                     ""},
        SequenceCase{"GroupsLayerApart", {{Step::Open, "A"}, {Step::Open, "B", "Second"}}, "A[1]", "B[1]"},
        SequenceCase{
            "ClosingTheTopRevealsTheNext", {{Step::Open, "A"}, {Step::Open, "B"}, {Step::Close, "B"}}, "A[1]", ""},
        SequenceCase{"ClosingAFormBelowRenumbersThePlaces",
                     {{Step::Open, "A"}, {Step::Open, "B"}, {Step::Open, "C"}, {Step::Close, "A"}},
                     "C[2] B[1]c",
                     ""},
        SequenceCase{"PauseCoveredPausesEveryFormBelow",
                     {{Step::Open, "A"}, {Step::Open, "B"}, {Step::Open, "C", "First", true}},
                     "C[3] B[2]cp A[1]cp",
                     ""},
        SequenceCase{"PauseStopsAtItsGroup",
                     {{Step::Open, "A", "Second"}, {Step::Open, "B"}, {Step::Open, "C", "First", true}},
                     "C[2] B[1]cp",
                     "A[1]"},
        SequenceCase{"FormsAboveAPausingFormAreNotPaused",
                     {{Step::Open, "A"}, {Step::Open, "B", "First", true}, {Step::Open, "C"}},
                     "C[3] B[2]c A[1]cp",
                     ""},
        SequenceCase{"ClosingThePausingFormResumesTheOthers",
                     {{Step::Open, "A"}, {Step::Open, "B"}, {Step::Open, "C", "First", true}, {Step::Close, "C"}},
                     "B[2] A[1]c",
                     ""},
        SequenceCase{"RefocusMovesAFormToTheTop",
                     {{Step::Open, "A"}, {Step::Open, "B"}, {Step::Open, "C"}, {Step::Refocus, "A"}},
                     "A[3] C[2]c B[1]c",
                     ""},
        SequenceCase{"RefocusingAPausedFormResumesIt",
                     {{Step::Open, "A"}, {Step::Open, "B", "First", true}, {Step::Refocus, "A"}},
                     "A[2] B[1]c",
                     ""}),
    [](const ::testing::TestParamInfo<SequenceCase>& info) { return info.param.Label; });

// Opening finishes B's own hooks before the group is layered from the top down, and a form is
// covered before it is paused. Closing takes B out first (cover, pause, close) and then layers the
// rest, where A is resumed before it is revealed. A hears its depth again although its place stays
// 1, and B is recycled last, after A has settled.
TEST_F(UIComponentTest, HooksOfAPausingOpenAndItsCloseComeInLayerOrder) {
    OpenNow("A");
    RecordingForm::journal.clear();
    const int b = OpenNow("B", "First", true);
    EXPECT_EQ(RecordingForm::journal,
              (std::vector<std::string>{"B:Init", "B:Open", "B:Depth(1,2)", "A:Depth(1,1)", "A:Cover", "A:Pause"}));
    RecordingForm::journal.clear();
    ui->CloseUIForm(b, std::string("bye"));
    EXPECT_EQ(RecordingForm::journal, (std::vector<std::string>{"B:Cover", "B:Pause", "B:Close", "A:Depth(1,1)",
                                                                "A:Resume", "A:Reveal", "B:Recycle"}));
}

TEST_F(UIComponentTest, GroupDepthChangesAreAnnouncedToItsForms) {
    OpenNow("A");
    OpenNow("B");
    RecordingForm::journal.clear();
    ui->GetUIGroup("First")->SetDepth(5);
    EXPECT_EQ(RecordingForm::journal, (std::vector<std::string>{"B:Depth(5,2)", "A:Depth(5,1)"}));
    auto helper = ui->GetUIGroup("First")->Helper().As<DefaultUIGroupHelper>();
    ASSERT_TRUE(helper);
    EXPECT_EQ(helper->Depth(), 5);
    // The canvas order is the group's depth times 10000, so depth 5 gives 50000 and leaves room
    // between neighbouring groups.
    EXPECT_EQ(helper->GetComponent<engine::Canvas>()->sortingOrder(), 50000);
}

TEST_F(UIComponentTest, AClosedInstanceIsKeptHiddenAndReusedWithoutANewInit) {
    const int first = OpenNow("A", "First", false);
    Ref<engine::GameObject> object = ui->GetUIForm(first)->Handle();
    ui->CloseUIForm(first);
    EXPECT_FALSE(ui->HasUIForm(first));
    // The reference still holds because the object was only deactivated, not destroyed.
    EXPECT_TRUE(object);
    EXPECT_FALSE(object->activeSelf());
    EXPECT_EQ(ui->FreeUIFormInstanceCount(), 1);
    // A kept instance goes on holding its asset, so the count does not fall when the form closes.
    EXPECT_EQ(Uses("A"), 1);

    // Drops the hooks and the success answer of the first opening, so that what follows belongs to
    // the second alone.
    RecordingForm::journal.clear();
    answers.clear();
    const int second = Open("A", "Second", false, 7);
    // Served from the kept instance inside the call.
    EXPECT_FALSE(ui->IsLoadingUIForm(second));
    ASSERT_TRUE(ui->HasUIForm(second));
    EXPECT_EQ(ui->GetUIForm(second)->Handle(), object);
    EXPECT_TRUE(object->activeSelf());
    EXPECT_EQ(object->transform()->parent()->name(), "UI Group - Second");
    EXPECT_EQ(ui->GetUIForm(second)->SerialId(), second);
    // No Init, since the instance already had one. The depth is sent anew because the form now
    // lies in the other group, at depth 2 and place 1.
    EXPECT_EQ(RecordingForm::journal, (std::vector<std::string>{"A:Open", "A:Depth(2,1)"}));
    EXPECT_EQ(std::any_cast<int>(Logic(second)->openData), 7);
    EXPECT_EQ(ui->FreeUIFormInstanceCount(), 0);
    EXPECT_EQ(Uses("A"), 1);

    // The form is open already, but its success event is queued and needs a frame to arrive.
    world.RunFor(0.05f);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(answers[0].Success);
    EXPECT_EQ(answers[0].SerialId, second);
    // Exactly 0, as nothing had to be loaded.
    EXPECT_EQ(answers[0].Duration, 0.0f);
}

// Only closed instances are reused. While the first is open, the second opening gets its own
// object with its own Init, and each of the two holds the asset, hence two uses.
TEST_F(UIComponentTest, ASecondOpeningOfAnOpenFormMakesASecondInstance) {
    const int first = OpenNow("A");
    const int second = OpenNow("A");
    ASSERT_TRUE(ui->HasUIForm(first));
    ASSERT_TRUE(ui->HasUIForm(second));
    EXPECT_NE(ui->GetUIForm(first)->Handle(), ui->GetUIForm(second)->Handle());
    EXPECT_EQ(ui->GetUIForms(Asset("A")).size(), 2u);
    // With several open instances of one asset, the lookup by name gives the one opened last,
    // which is also on top.
    EXPECT_EQ(ui->GetUIForm(Asset("A")), ui->GetUIForm(second));
    EXPECT_EQ(std::count(RecordingForm::journal.begin(), RecordingForm::journal.end(), "A:Init"), 2);
    EXPECT_EQ(Uses("A"), 2);
}

// Each case makes the opening fail for another reason: the file is missing, the group is unknown,
// or the loaded template has no form logic.
struct FailureCase {
    const char* Label;
    const char* Form;
    const char* Group;
    const char* Message; // part of the error message
};

class UIComponentFailureTest : public UIComponentTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(UIComponentFailureTest, IsAnsweredByTheFailureEventAndLeavesNothingLoading) {
    WriteForm("NoLogic", "");
    const FailureCase& c = GetParam();
    // The pause flag and the data differ from the defaults of OpenAnswer, so the checks below fail
    // if the event does not carry them through.
    const int serialId = Open(c.Form, c.Group, true, std::string("data"));
    Settle();

    EXPECT_TRUE(ui->GetAllLoadingUIFormSerialIds().empty());
    EXPECT_FALSE(ui->HasUIForm(serialId));
    EXPECT_TRUE(ui->GetAllLoadedUIForms().empty());
    EXPECT_EQ(ui->FreeUIFormInstanceCount(), 0);
    // Holds for the template without logic too: it loads first and is rejected afterwards, so its
    // use has to be given back.
    EXPECT_EQ(Uses(c.Form), 0);
    ASSERT_EQ(answers.size(), 1u);
    const OpenAnswer& answer = answers[0];
    EXPECT_FALSE(answer.Success);
    EXPECT_EQ(answer.SerialId, serialId);
    EXPECT_EQ(answer.AssetName, Asset(c.Form));
    EXPECT_EQ(answer.GroupName, c.Group);
    EXPECT_TRUE(answer.PauseCovered);
    EXPECT_NE(answer.ErrorMessage.find(c.Message), std::string::npos) << answer.ErrorMessage;
    EXPECT_EQ(std::any_cast<std::string>(answer.UserData), "data");
    EXPECT_TRUE(world.Logs().Contains(engine::LogLevel::Warning, "Open UI form failure"));
}

INSTANTIATE_TEST_SUITE_P(
    Failures, UIComponentFailureTest,
    ::testing::Values(FailureCase{"MissingAsset", "Missing", "First", "status 'NotExist'"},
                      FailureCase{"UnknownGroup", "A", "Nowhere", "UI group 'Nowhere' is not exist."},
                      FailureCase{"TemplateWithoutFormLogic", "NoLogic", "First", "can not get UI form logic"}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return info.param.Label; });

TEST_F(UIComponentTest, AFailedLoadIsTriedAgainByTheNextOpening) {
    // Makes reading this path fail until ClearFailPaths is called. It is set on the class and not
    // on an object, so it must be cleared before the second opening.
    engine::appfw::AssetReader::FailPath(Asset("A"));
    Open("A");
    Settle();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_FALSE(answers[0].Success);
    engine::appfw::AssetReader::ClearFailPaths();
    const int second = OpenNow("A");
    // Shows that the failed result is not remembered for the asset: the same name loads normally
    // once the file can be read.
    EXPECT_TRUE(ui->HasUIForm(second));
}

TEST_F(UIComponentTest, ClosingAFormWhileItLoadsDropsTheOpeningAndGivesTheAssetBack) {
    const int serialId = Open("A");
    ui->CloseUIForm(serialId);
    EXPECT_FALSE(ui->IsLoadingUIForm(serialId));
    Settle();
    EXPECT_FALSE(ui->HasUIForm(serialId));
    // A cancelled opening is answered by neither event, so code that waits for one must not count
    // on an answer after closing a loading form.
    EXPECT_TRUE(answers.empty());
    // Not even OnInit ran, so no hook has to be undone for such a form.
    EXPECT_TRUE(RecordingForm::journal.empty());
    EXPECT_EQ(Uses("A"), 0);
    EXPECT_EQ(ui->FreeUIFormInstanceCount(), 0);
}

// The pending openings are in two groups and both are dropped, while C, which had finished
// loading, stays open.
TEST_F(UIComponentTest, CloseAllLoadingDropsEveryPendingOpening) {
    const int opened = OpenNow("C");
    Open("A");
    Open("B", "Second");
    ui->CloseAllLoadingUIForms();
    EXPECT_TRUE(ui->GetAllLoadingUIFormSerialIds().empty());
    Settle();
    EXPECT_EQ(ui->GetAllLoadedUIForms().size(), 1u);
    EXPECT_TRUE(ui->HasUIForm(opened));
    EXPECT_EQ(Uses("A"), 0);
    EXPECT_EQ(Uses("B"), 0);
}

TEST_F(UIComponentTest, CloseAllLoadedClosesEveryOpenForm) {
    OpenNow("A");
    OpenNow("B", "Second");
    ui->CloseAllLoadedUIForms(std::string("all"));
    EXPECT_TRUE(ui->GetAllLoadedUIForms().empty());
    // Both instances are kept for reuse, as after closing them one by one.
    EXPECT_EQ(ui->FreeUIFormInstanceCount(), 2);
}

TEST_F(UIComponentTest, ClosingAnUnknownSerialIdLogsAnError) {
    // An id that is neither open nor loading is reported in the log; the call must not throw, or
    // the test would fail here.
    ui->CloseUIForm(42);
    EXPECT_TRUE(world.Logs().Contains(engine::LogLevel::Error, "Can not find UI form '42'."));
}

// Being covered does not stop updates: A lies under B and still counts one per frame. Being paused
// does, which is why A stands still once C has opened with the pause flag.
TEST_F(UIComponentTest, UpdateReachesOpenFormsThatAreNotPaused) {
    const int a = OpenNow("A");
    const int b = OpenNow("B");
    // Read just before the step, because the frames run while opening have already raised the
    // counters by a number that is not fixed.
    const int updatesOfA = Logic(a)->updates;
    const int updatesOfB = Logic(b)->updates;
    world.Step();
    EXPECT_EQ(Logic(a)->updates, updatesOfA + 1);
    EXPECT_EQ(Logic(b)->updates, updatesOfB + 1);

    const int c = OpenNow("C", "First", true);
    const int pausedUpdates = Logic(a)->updates;
    const int topUpdates = Logic(c)->updates;
    world.Step();
    EXPECT_EQ(Logic(a)->updates, pausedUpdates);
    EXPECT_EQ(Logic(c)->updates, topUpdates + 1);
}

// Before the close the group is A[1] Closer[2] C[3]. Closing Closer leaves "C[2] A[1]c"; closing A
// leaves "C[2] Closer[1]c". Either way the places must close up, with no form skipped or left at
// its old number.
struct CloseFromHookCase {
    const char* Label;
    bool CloseItself; // else it closes the form under it
    const char* Layout;
};

class UIComponentCloseFromHookTest : public UIComponentTest, public ::testing::WithParamInterface<CloseFromHookCase> {};

TEST_P(UIComponentCloseFromHookTest, LeavesAConsistentGroup) {
    ComponentRegistry::Register<CloserForm>("CloserForm");
    WriteForm("Closer", "CloserForm");
    const int a = OpenNow("A");
    const int closer = OpenNow("Closer");
    const int closed = GetParam().CloseItself ? closer : a;
    // Set after both forms are open, so that the cover caused by C is the one that uses it. The
    // hook resets it to 0, which keeps the static value from reaching the next case.
    CloserForm::target = closed;
    // Opening C covers Closer while the group re-layers; Closer then closes a form of that pass.
    OpenNow("C");
    EXPECT_EQ(Layout("First"), GetParam().Layout);
    EXPECT_FALSE(ui->HasUIForm(closed));
    EXPECT_EQ(ui->FreeUIFormInstanceCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(Hooks, UIComponentCloseFromHookTest,
                         ::testing::Values(CloseFromHookCase{"ItsOwnForm", true, "C[2] A[1]c"},
                                           CloseFromHookCase{"TheFormUnderIt", false, "C[2] Closer[1]c"}),
                         [](const ::testing::TestParamInfo<CloseFromHookCase>& info) { return info.param.Label; });

// One form is open and one is a kept instance, so the shutdown has to release assets held in both
// ways.
TEST_F(UIComponentTest, ShutdownClosesTheFormsDestroysTheInstancesAndGivesTheAssetsBack) {
    const int a = OpenNow("A");
    const int b = OpenNow("B");
    ui->CloseUIForm(b);
    // Taken before the shutdown, because afterwards the form can no longer be found by its id.
    Ref<RecordingForm> logic = Logic(a);
    Ref<engine::GameObject> openObject = ui->GetUIForm(a)->Handle();
    ASSERT_EQ(Uses("A"), 1);
    ui->Shutdown();
    EXPECT_TRUE(logic->closedOnShutdown);
    EXPECT_EQ(ui->UIGroupCount(), 0);
    EXPECT_EQ(Uses("A"), 0);
    EXPECT_EQ(Uses("B"), 0);
    // The object is expected to be gone only after a frame; the logic above is therefore read
    // before this step.
    world.Step();
    EXPECT_FALSE(openObject);
}

// The exception stops at the manager: it is logged with the hook's name, the form stays in its
// group, and the opening still counts as a success.
TEST_F(UIComponentTest, AHookThatThrowsIsLoggedAndTheFormStaysOpen) {
    ComponentRegistry::Register<ThrowingForm>("ThrowingForm");
    WriteForm("Broken", "ThrowingForm");
    const int serialId = OpenNow("Broken");
    EXPECT_TRUE(ui->HasUIForm(serialId));
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(answers[0].Success);
    EXPECT_TRUE(world.Logs().Contains(engine::LogLevel::Error, "OnOpen with exception 'broken open'"));
}

// Two of the six entries survive: "First" with depth 1, and "Second", whose absent depth becomes 0
// without an error. The nameless entry, the repeated "First", the depth that is text and the bare
// 7 are left out with one error each, which makes four. Of two equal names the earlier one stays.
TEST(UIComponentSettings, ReadsTheGroupsAndLeavesOutBadOnes) {
    engine::testing::World world;
    const UIComponentSettings settings = UIComponentSettings::Read(R"({
        "UIComponent": {
            "InstanceRoot": "Root/Forms",
            "UIGroupHelperTypeName": "MyHelper",
            "UIGroups": [
                {"Name": "First", "Depth": 1},
                {"Name": "Second"},
                {"Depth": 3},
                {"Name": "First", "Depth": 4},
                {"Name": "Bad", "Depth": "high"},
                7
            ]
        }
    })",
                                                                   "test");
    EXPECT_EQ(settings.InstanceRoot, "Root/Forms");
    EXPECT_EQ(settings.UIGroupHelperTypeName, "MyHelper");
    ASSERT_EQ(settings.UIGroups.size(), 2u);
    EXPECT_EQ(settings.UIGroups[0].Name, "First");
    EXPECT_EQ(settings.UIGroups[0].Depth, 1);
    EXPECT_EQ(settings.UIGroups[1].Name, "Second");
    EXPECT_EQ(settings.UIGroups[1].Depth, 0);
    EXPECT_EQ(world.Logs().Count(engine::LogLevel::Error), 4u);
}

// The empty name, the second "Board" and the number 3 are dropped with an error each; the others
// keep their order. That order matters, because a later layer gets a higher value, and "Default"
// is placed before the configured ones.
TEST(UIComponentSettings, ReadsTheSortingLayersAndTheManagerSetsThemAtStart) {
    engine::testing::World world(engine::testing::WorldOptions{.CreateComponents = true});
    const UIComponentSettings settings = UIComponentSettings::Read(R"({
        "UIComponent": {"SortingLayers": ["Board", "", "Effect", "Board", 3, "Top"]}
    })",
                                                                   "test");
    EXPECT_EQ(settings.SortingLayers, (std::vector<std::string>{"Board", "Effect", "Top"}));
    EXPECT_EQ(world.Logs().Count(engine::LogLevel::Error), 3u);

    // Must come before the first step, because the layers are set when the component starts.
    Framework::Get<UIComponent>()->SetSettings(settings);
    world.Step();
    EXPECT_EQ(engine::SortingLayer::layers(), (std::vector<std::string>{"Default", "Board", "Effect", "Top"}));
    EXPECT_GT(engine::SortingLayer::GetLayerValueFromName("Effect"),
              engine::SortingLayer::GetLayerValueFromName("Board"));
}

TEST(UIComponentSettings, MalformedOrAbsentSettingsGiveTheDefaults) {
    engine::testing::World world;
    // In turn: broken JSON, a root that is not an object, a missing section, and a section of the
    // wrong type. Each must give usable defaults and not throw.
    for (const char* text : {"{", "[]", "{}", R"({"UIComponent": 3})"}) {
        const UIComponentSettings settings = UIComponentSettings::Read(text, "test");
        EXPECT_EQ(settings.InstanceRoot, "Builtin/UI/UI Form Instances") << text;
        EXPECT_EQ(settings.UIGroupHelperTypeName, "DefaultUIGroupHelper") << text;
        EXPECT_TRUE(settings.UIGroups.empty()) << text;
        EXPECT_TRUE(settings.SortingLayers.empty()) << text;
    }
}

TEST(UIComponentStart, MakesTheConfiguredGroupsUnderTheInstanceRoot) {
    engine::testing::World world(engine::testing::WorldOptions{.CreateComponents = true});
    auto ui = Framework::Get<UIComponent>();
    UIComponentSettings settings;
    settings.UIGroups = {{"Low", 1}, {"High", 4}};
    // Replaces the settings before the first frame, where the groups are made from them.
    ui->SetSettings(settings);
    world.Step();
    ASSERT_EQ(ui->UIGroupCount(), 2);
    EXPECT_EQ(ui->GetUIGroup("High")->Depth(), 4);
    Ref<engine::GameObject> root = engine::GameObject::Find("Builtin/UI/UI Form Instances");
    ASSERT_TRUE(root);
    EXPECT_TRUE(root->GetComponent<engine::CanvasScaler>());
    Ref<engine::Transform> high = root->transform()->Find("UI Group - High");
    ASSERT_TRUE(high);
    EXPECT_EQ(high->GetComponent<engine::Canvas>()->sortingOrder(), 40000);
    // The name alone decides: "High" exists, so it is refused although the depth differs, and an
    // empty name is refused as well. Both are reported by the return value.
    EXPECT_FALSE(ui->AddUIGroup("High", 2));
    EXPECT_FALSE(ui->AddUIGroup("", 2));
}

// Sets no settings of its own, so the groups come from the configuration the component finds. The
// expected list has to follow when that configuration changes, and not a single error may be
// logged at the start.
TEST(UIComponentStart, TheShippedConfigurationMakesTheGameGroups) {
    engine::testing::World world(engine::testing::WorldOptions{.CreateComponents = true});
    auto ui = Framework::Get<UIComponent>();
    world.Step();
    std::vector<std::string> names;
    for (const auto& group : ui->GetAllUIGroups())
        names.push_back(group->Name() + "@" + std::to_string(group->Depth()));
    EXPECT_EQ(names, (std::vector<std::string>{"First@1", "Second@2", "Third@3", "Top@4"}));
    EXPECT_EQ(world.Logs().Count(engine::LogLevel::Error), 0u);
}

TEST(UIComponentStart, UsesAnExistingInstanceRootAndFallsBackToTheDefaultHelper) {
    engine::testing::World world(engine::testing::WorldOptions{.CreateComponents = true});
    // Builds the default path "Builtin/UI/UI Form Instances" by hand before the first step, so
    // that the component finds it at start.
    Ref<engine::GameObject> builtin = engine::GameObject::Create("Builtin");
    Ref<engine::GameObject> uiObject = engine::GameObject::Create("UI", builtin->transform());
    Ref<engine::GameObject> forms = engine::GameObject::Create("UI Form Instances", uiObject->transform());
    auto ui = Framework::Get<UIComponent>();
    UIComponentSettings settings;
    settings.UIGroupHelperTypeName = "NoSuchHelper";
    settings.UIGroups = {{"Only", 3}};
    ui->SetSettings(settings);
    world.Step();
    // Compares the transform itself and not its name, so a second object at the same path would
    // not pass.
    EXPECT_EQ(ui->InstanceRoot(), forms->transform());
    // No second UI root; the entity and sound managers' groups of the shipped configuration have roots of their own.
    std::vector<std::string> roots;
    for (const Ref<engine::GameObject>& top : engine::Scene::GetRootGameObjects())
        roots.push_back(top->name());
    EXPECT_EQ(roots, (std::vector<std::string>{"Builtin", "Entity Instances", "Sound Instances"}));
    ASSERT_TRUE(ui->HasUIGroup("Only"));
    // An unregistered helper type costs an error in the log but not the group, which is made with
    // the default helper.
    EXPECT_TRUE(ui->GetUIGroup("Only")->Helper().As<DefaultUIGroupHelper>());
    EXPECT_TRUE(world.Logs().Contains(engine::LogLevel::Error, "'NoSuchHelper' is not registered"));
}

} // namespace
