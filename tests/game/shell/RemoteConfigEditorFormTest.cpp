// The remote-config editor over the booted game's remote parameters.
#include "game/shell/RemoteConfigEditorForm.h"

#include "framework/ui/MsgDialog.h"
#include "game/state/CommonManager.h"
#include "game/state/RemoteConfigManager.h"
#include "tests/game/puzzle/LevelScreenTestSupport.h"

#include <string>
#include <vector>

namespace {

using engine::LogLevel;
using engine::Ref;
using level_screen_test::LevelScreenTest;

// The enumerator values serve as the parameter ids, which key both RemoteDatas and the editor's
// rows.
constexpr int AutoHintId = static_cast<int>(RemoteParamType::AutoHintControl);
constexpr int InitialGoldId = static_cast<int>(RemoteParamType::InitialGold);

class RemoteConfigEditorFormTest : public LevelScreenTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(StartToLevel());
        // TryOpen refuses while this flag is off, so it is set for every test here; the refusal
        // test turns it off again.
        CommonManager::Instance()->IsGMActive = true;
        // Cleared last, so the log counts in the tests leave out whatever the boot wrote.
        world.Logs().Clear();
    }

    static const std::shared_ptr<RemoteConfigManager>& Manager() { return RemoteConfigManager::Instance(); }
    // Empty while the form is not open, which lets the tests poll it for both opening and closing.
    static Ref<RemoteConfigEditorForm> Editor() {
        return UIExtension::GetUIForm(GameEntry::UI(), UIFormId::RemoteConfigEditorForm).As<RemoteConfigEditorForm>();
    }
    static Ref<MsgDialog> Dialog() {
        return UIExtension::GetUIForm(GameEntry::UI(), UIFormId::MsgDialog).As<MsgDialog>();
    }
    // TryOpen only starts the opening, so the form is waited for. The result is empty if it never
    // came, and the expectations here do not stop the caller.
    Ref<RemoteConfigEditorForm> Open() {
        EXPECT_TRUE(RemoteConfigEditorForm::TryOpen());
        EXPECT_TRUE(RunUntil([] { return static_cast<bool>(Editor()); }, 2.0f));
        return Editor();
    }
    // Looks a row up by parameter id and not by position, because positions shift when an id has
    // no text. Returns an empty reference when no row has the id.
    static Ref<RemoteItem> Row(const Ref<RemoteConfigEditorForm>& editor, int id) {
        for (const auto& row : editor->items)
            if (row && row->data.Id == id)
                return row;
        return {};
    }
    // A tester's edit: the field takes the text and loses focus.
    void Edit(const Ref<RemoteItem>& row, const std::string& text) {
        ASSERT_TRUE(row && row->jsonTxt);
        // The field gets a frame while active and another after losing focus, so the edit passes
        // through the same stages as real typing.
        row->jsonTxt->ActivateInputField();
        Step();
        row->jsonTxt->SetText(text);
        row->jsonTxt->DeactivateInputField();
        Step();
    }
    // Clicks the apply button through the event system and returns the text of the dialog that
    // answers, or an empty string when none appears.
    std::string Apply(const Ref<RemoteConfigEditorForm>& editor) {
        ClickOn(editor->changeConfigBtn);
        EXPECT_TRUE(RunUntil([] { return static_cast<bool>(Dialog()); }, 2.0f));
        const Ref<MsgDialog> dialog = Dialog();
        return dialog && dialog->MessageText() ? dialog->MessageText()->text() : std::string();
    }
};

TEST_F(RemoteConfigEditorFormTest, ShowsOneRowPerTextInIdOrder) {
    const Ref<RemoteConfigEditorForm> editor = Open();
    ASSERT_TRUE(editor);
    ASSERT_EQ(editor->items.size(), Manager()->RemoteDatas.Count());
    EXPECT_EQ(editor->configCount, RemoteConfigManager::ParamCount);
    const auto table = GameEntry::DataTable()->GetDataTable<VexaRemoteConfigInfo>();
    for (std::size_t i = 0; i < editor->items.size(); ++i) {
        const Ref<RemoteItem>& row = editor->items[i];
        // This holds because the ids run without a gap and each has a text here, so row 0 shows
        // FirstParamId and row 1 the id after it.
        const int id = RemoteConfigManager::FirstParamId + static_cast<int>(i);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->data.Id, id);
        EXPECT_EQ(row->title->text(), table->GetDataRow(id)->Name());
        EXPECT_EQ(row->jsonTxt->text(), *Manager()->RemoteDatas.Find(id));
        EXPECT_EQ(row->data.remoteValue, row->jsonTxt->text());
    }

    // Drawing is switched on just for the picture, after the checks are done.
    Draw = true;
    RunFor(0.2f);
    SaveShot("remote-config-editor.png");
}

TEST_F(RemoteConfigEditorFormTest, ListsEveryTextEvenWhenAnIdHasNone) {
    Manager()->RemoteDatas.Remove(1005);
    const Ref<RemoteConfigEditorForm> editor = Open();
    ASSERT_TRUE(editor);
    // With 1005 gone there is one row fewer, but the last id must still be listed. Walking
    // ParamCount - 1 consecutive ids from the first would end at 1029 and lose 1030.
    ASSERT_EQ(editor->items.size(), static_cast<std::size_t>(RemoteConfigManager::ParamCount - 1));
    EXPECT_FALSE(Row(editor, 1005));
    EXPECT_TRUE(Row(editor, 1030)) << "the last parameter is missing from the list";
}

TEST_F(RemoteConfigEditorFormTest, ApplyingWithoutAnEditKeepsEveryValue) {
    const int gold = Manager()->initialGold;
    const auto autoHint = Manager()->autoHintControl;
    ASSERT_TRUE(autoHint);
    const Ref<RemoteConfigEditorForm> editor = Open();
    EXPECT_EQ(Apply(editor), RemoteConfigEditorForm::UpdatedText);
    EXPECT_EQ(Manager()->initialGold, gold);
    // The fields are compared and not the objects, so applying may build a new config as long as
    // its values are the same.
    EXPECT_EQ(Manager()->autoHintControl->activeLevel, autoHint->activeLevel);
    EXPECT_EQ(Manager()->autoHintControl->triggeringTime, autoHint->triggeringTime);
    EXPECT_EQ(world.Logs().Count(LogLevel::Error), 0u);
}

TEST_F(RemoteConfigEditorFormTest, AnInvalidTextIsReportedAndKeepsItsValueWhileTheOthersApply) {
    const auto autoHint = Manager()->autoHintControl;
    ASSERT_TRUE(autoHint);
    const std::string autoHintText = *Manager()->RemoteDatas.Find(AutoHintId);
    const Ref<RemoteConfigEditorForm> editor = Open();
    // JSON cut off after the colon, so it cannot be parsed, while the plain number in the other
    // row can.
    Edit(Row(editor, AutoHintId), R"({"activeLevel":)");
    Edit(Row(editor, InitialGoldId), "777");
    // The row keeps the broken text as typed; it is not judged until the edits are applied.
    EXPECT_EQ(Row(editor, AutoHintId)->data.remoteValue, R"({"activeLevel":)");

    const std::string message = Apply(editor);
    // One dialog carries both results: the general updated text, and the failed entries listed by
    // id and name.
    EXPECT_NE(message.find(RemoteConfigEditorForm::UpdatedText), std::string::npos);
    EXPECT_NE(message.find(std::string(RemoteConfigEditorForm::FailedText) + "1003 Auto Hint Control"),
              std::string::npos)
        << message;
    EXPECT_EQ(world.Logs().CountContaining(LogLevel::Error, "ParseAutoHintControlConfigData error"), 1u);
    // The failed parameter keeps its parsed value and its raw text, and the valid one changes in
    // both, so the two stores stay in step.
    EXPECT_EQ(Manager()->autoHintControl->activeLevel, autoHint->activeLevel);
    EXPECT_EQ(*Manager()->RemoteDatas.Find(AutoHintId), autoHintText);
    EXPECT_EQ(Manager()->initialGold, 777);
    EXPECT_EQ(*Manager()->RemoteDatas.Find(InitialGoldId), "777");

    Draw = true;
    RunFor(0.2f);
    SaveShot("remote-config-editor-failed.png");
}

TEST_F(RemoteConfigEditorFormTest, ClosingWithoutApplyingChangesNothing) {
    const int gold = Manager()->initialGold;
    const std::string goldText = *Manager()->RemoteDatas.Find(InitialGoldId);
    Ref<RemoteConfigEditorForm> editor = Open();
    Edit(Row(editor, InitialGoldId), "999");
    ClickOn(editor->closeBtn);
    ASSERT_TRUE(RunUntil([] { return !Editor(); }, 2.0f));
    EXPECT_EQ(Manager()->initialGold, gold);
    EXPECT_EQ(*Manager()->RemoteDatas.Find(InitialGoldId), goldText);

    // A new opening shows the manager's text again, so the abandoned 999 does not outlive the
    // closed form.
    editor = Open();
    EXPECT_EQ(Row(editor, InitialGoldId)->jsonTxt->text(), goldText);
}

TEST_F(RemoteConfigEditorFormTest, OutsideDebugModeTheEditorIsRefused) {
    CommonManager::Instance()->IsGMActive = false;
    EXPECT_FALSE(RemoteConfigEditorForm::TryOpen());
    EXPECT_EQ(world.Logs().CountContaining(LogLevel::Warning, "debug mode is off"), 1u);
    // Time for a delayed opening to show itself; checking at once could pass too early.
    RunFor(0.5f);
    EXPECT_FALSE(Editor());

    // Opened by its form id all the same, it shows nothing and closes.
    UIExtension::OpenUIForm(GameEntry::UI(), UIFormId::RemoteConfigEditorForm);
    RunFor(0.5f);
    EXPECT_FALSE(Editor());
}

} // namespace
