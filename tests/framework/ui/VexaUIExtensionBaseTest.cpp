/*
 * Exercises the framework's own set of form operations against a small form table, next to the
 * game's set working on the same form manager. Forms are opened by row id or by the row itself,
 * and the world is settled before results are read. Much of the checking concerns the Third group,
 * which admits one form at a time and has a flag and a request queue of its own. The game's top
 * bar stack must stay untouched.
 */
#include "framework/ui/VexaUIExtensionBase.h"

#include "framework/ui/UIModuleCtrl.h"
#include "tests/framework/ui/FormTestSupport.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using engine::Ref;

// The framework's copy of the operations, over its own form table.
class VexaUIExtensionBaseTest : public FormWorldTest {
protected:
    VexaUIExtensionBaseTest() {
        // Row 7 is in group First, rows 8 and 9 are in group Third. None allows several instances.
        EXPECT_TRUE(VexaGameEntryBase::DataTable()->CreateDataTable<VexaUIFormBaseInfo>()->ParseData(
            std::string_view("\t7\t\t\tHome\tFirst\tFalse\tFalse\n"
                             "\t8\t\t\tTipA\tThird\tFalse\tFalse\n"
                             "\t9\t\t\tTipB\tThird\tFalse\tFalse\n")));
    }

    // Opens by id and lets the load finish. The result is empty when the request was refused at
    // once.
    std::optional<int> OpenBase(int id) {
        std::optional<int> serialId = VexaUIExtensionBase::OpenUIForm(ui, id);
        Settle();
        return serialId;
    }
};

TEST_F(VexaUIExtensionBaseTest, OpensAndClosesByTheFrameworkRowWithoutTouchingTheTopBar) {
    ASSERT_TRUE(OpenBase(7));
    Ref<VexaUGuiFormBase> form = VexaUIExtensionBase::GetUIFormBase(ui, 7);
    ASSERT_TRUE(form);
    EXPECT_EQ(form->Depth(), 10105);
    EXPECT_TRUE(VexaUIExtensionBase::HasUIForm(ui, 7, "First"));
    // The game's table is another table: its form 100 is the same asset, but the game's list was not told.
    EXPECT_TRUE(UIExtension::HasUIForm(ui, UIFormId::HomeForm));
    EXPECT_TRUE(UIModuleCtrl::Instance()->mFormsStack.empty());

    VexaUIExtensionBase::CloseUIForm(ui, 7);
    EXPECT_FALSE(VexaUIExtensionBase::HasUIForm(ui, 7));
    EXPECT_TRUE(UIModuleCtrl::Instance()->mFormsStack.empty());
}

TEST_F(VexaUIExtensionBaseTest, KeepsItsOwnThirdGroupRule) {
    ASSERT_TRUE(OpenBase(8));
    EXPECT_TRUE(VexaUIExtensionBase::IsShowForm());
    // Row 8 holds the Third group, so row 9 is refused until row 8 is closed, although it is a
    // different form.
    EXPECT_FALSE(OpenBase(9));
    VexaUIExtensionBase::CloseUIForm(ui, 8);
    EXPECT_FALSE(VexaUIExtensionBase::IsShowForm());
    EXPECT_TRUE(OpenBase(9));
}

TEST_F(VexaUIExtensionBaseTest, AThirdGroupFormClosedThroughTheGameCopyReleasesTheFrameworkGate) {
    ASSERT_TRUE(OpenBase(8));
    // Closed by the game's id instead of row 8. The framework's flag must fall all the same, or
    // row 9 would stay refused.
    Close(UIFormId::MsgDialog);
    EXPECT_FALSE(VexaUIExtensionBase::IsShowForm());
    EXPECT_TRUE(OpenBase(9));
}

TEST_F(VexaUIExtensionBaseTest, ClosingItsThirdGroupFormOpensItsOwnNextQueuedRequest) {
    // Closing form 8 must drop its own entry at the front and open the one behind it. That entry
    // stays queued while its form is showing, so one is left.
    VexaUIExtensionBase::ShowFormList().push_back({8, "TipA", {}, 0});
    VexaUIExtensionBase::ShowFormList().push_back({9, "TipB", std::string("next"), 0});
    ASSERT_TRUE(OpenBase(8));

    VexaUIExtensionBase::CloseUIForm(ui, 8);
    Settle();

    // Opened by the framework's row 9: the game's table has no such row, and the top bar is not told.
    EXPECT_TRUE(VexaUIExtensionBase::HasUIForm(ui, 9));
    EXPECT_TRUE(UIModuleCtrl::Instance()->mFormsStack.empty());
    ASSERT_EQ(VexaUIExtensionBase::ShowFormList().size(), 1u);
    EXPECT_EQ(VexaUIExtensionBase::ShowFormList()[0].AssetName, "TipB");
    EXPECT_TRUE(VexaUIExtensionBase::IsShowForm());
    // The two copies keep separate flags: the framework's is up while the game's stays down.
    EXPECT_FALSE(UIExtension::IsShowForm());
}

TEST_F(VexaUIExtensionBaseTest, AMissingManagerIsRefusedWithAnErrorAndLeavesTheGroupFree) {
    EXPECT_FALSE(VexaUIExtensionBase::OpenUIForm(nullptr, 8));
    EXPECT_TRUE(world.Logs().Contains(engine::LogLevel::Error, "OpenUIForm: the UI form manager is not bound."));
    // The refusal must come without leaving the flag raised, otherwise the open of row 8 below
    // would be turned down.
    EXPECT_FALSE(VexaUIExtensionBase::IsShowForm());
    EXPECT_TRUE(OpenBase(8));
}

TEST_F(VexaUIExtensionBaseTest, AnIdWithoutARowOpensNothingAndClosingItOnlyWarns) {
    EXPECT_FALSE(OpenBase(42));
    EXPECT_FALSE(VexaUIExtensionBase::HasUIForm(ui, 42));
    EXPECT_FALSE(VexaUIExtensionBase::GetUIFormBase(ui, 42));
    // Row 7 exists but was never opened in this test, so there is nothing to close and a warning
    // is the whole effect.
    VexaUIExtensionBase::CloseUIForm(ui, 7);
    EXPECT_TRUE(world.Logs().Contains(engine::LogLevel::Warning, "Can not close UI form '7'"));
}

TEST_F(VexaUIExtensionBaseTest, TheRowBasedCoreAnswersForAnyRow) {
    std::shared_ptr<VexaUIFormBaseInfo> row = VexaUIExtensionBase::GetUIFormInfo(7);
    ASSERT_TRUE(row);
    EXPECT_EQ(VexaUIExtensionBase::GetUIFormAssetName(*row), "Assets/GameMain/VexaResources/UI/Home.template");
    ASSERT_TRUE(VexaUIExtensionBase::OpenUIForm(ui, *row));
    // Asked before Settle, while the form is still loading. The second open is refused in that
    // state too, because the row does not allow several instances.
    EXPECT_TRUE(VexaUIExtensionBase::IsLoadingUIForm(ui, *row));
    EXPECT_FALSE(VexaUIExtensionBase::OpenUIForm(ui, *row));
    Settle();
    EXPECT_TRUE(VexaUIExtensionBase::HasUIForm(ui, *row));
    EXPECT_TRUE(VexaUIExtensionBase::GetUIForm(ui, *row, "First"));
    // The same row with another group name finds nothing: the lookup is limited to the named
    // group.
    EXPECT_FALSE(VexaUIExtensionBase::GetUIForm(ui, *row, "Second"));
    EXPECT_EQ(VexaUIExtensionBase::GetUIForms(ui, *row).size(), 1u);
}

} // namespace
