/*
 * Runs the message dialog from the shipped form table, dictionary and template, through the same
 * open and close calls the game uses. The constructor starts the loads and waits for them, Show
 * opens the dialog with its message as user data and waits until it is present, and the tests then
 * read its texts. Closing and reopening is the recurring pattern, because the dialog instance is
 * reused and its old state can show through.
 */
#include "framework/ui/MsgDialog.h"

#include "engine/appfw/LocalizationComponent.h"
#include "engine/appfw/SceneConfig.h"
#include "engine/appfw/UIComponent.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "framework/core/DataTableExtension.h"
#include "framework/core/VexaAssetUtility.h"
#include "framework/core/VexaGameEntryBase.h"
#include "framework/ui/UIExtension.h"
#include "framework/ui/VexaUGuiGroupHelper.h"
#include "framework/ui/VexaUIExtensionBase.h"
#include "framework/ui/VexaUIFormInfo.h"
#include "framework/ui/VexaUILocalization.h"
#include "tests/framework/ui/FormTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::Ref;

// The game's own content: the form table (in the form the parameter names), the English dictionary and the
// dialog's template.
class MsgDialogTest : public GameUIWorldTest, public ::testing::WithParamInterface<VexaLoadType> {
protected:
    // The base class has already bound the components and set up the UI groups. The dialog's
    // component type is registered before any test opens the form, so that its template can name
    // it.
    MsgDialogTest() {
        MsgDialog::RegisterComponentType();
        localization = VexaGameEntryBase::Localization();
        localization->ReadData(VexaAssetUtility::GetDictionaryAsset("Default", VexaLoadType::Json));
        DataTableExtension::RegisterDataRowType<VexaUIFormInfo>("VexaDemo.VexaUIFormInfo, VexaGame");
        DataTableExtension::LoadDataTable(*VexaGameEntryBase::DataTable(), "UIFormInfo",
                                          VexaAssetUtility::GetDataTableAsset("UIFormInfo", GetParam()), {});
        // Both loads finish over later frames. Waiting for the dialog's row and for one dictionary
        // key shows that each source has arrived; after 2 seconds without them the expectation
        // fails.
        EXPECT_TRUE(world.RunUntil(
            [this] { return UIExtension::GetUIFormInfo(UIFormId::MsgDialog) && localization->HasRawString("OK"); },
            2.0f));
    }
    // The row types and the class prefix are static and would outlive this test.
    ~MsgDialogTest() override {
        DataTableExtension::DataRowClassPrefixName.clear();
        DataTableExtension::ClearDataRowTypes();
    }

    Ref<MsgDialog> Show(const std::string& message) {
        // OpenUIForm answers at once, with a value if the request was accepted, but the form
        // itself appears some frames later.
        EXPECT_TRUE(UIExtension::OpenUIForm(ui, UIFormId::MsgDialog, message));
        EXPECT_TRUE(world.RunUntil([this] { return UIExtension::HasUIForm(ui, UIFormId::MsgDialog); }, 2.0f));
        return Dialog();
    }
    Ref<MsgDialog> Dialog() const { return UIExtension::GetUIForm(ui, UIFormId::MsgDialog).As<MsgDialog>(); }

    static std::string ButtonLabel(const Ref<MsgDialog>& dialog) {
        return dialog->transform()->Find("Image/OkBtn/Text")->GetComponent<engine::Text>()->text();
    }

    std::shared_ptr<engine::appfw::LocalizationComponent> localization;
};

TEST_P(MsgDialogTest, OpensByItsFormIdShowsItsTextClosesAndOpensAgain) {
    Ref<MsgDialog> dialog = Show(localization->GetString("Purchase_Success"));
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->MessageText()->text(), "Purchase successful!");
    EXPECT_EQ(ButtonLabel(dialog), "OK");
    // SetUpGameUI gives its third group depth 3, which puts the expected sorting order at 30100.
    EXPECT_EQ(dialog->Depth(), 3 * 10000 + 100);
    EXPECT_EQ(dialog->gameObject()->name(), "MsgDialog(Clone)");

    UIExtension::CloseUIForm(ui, UIFormId::MsgDialog);
    // Closing takes effect at once; no frame is stepped in between.
    EXPECT_FALSE(UIExtension::HasUIForm(ui, UIFormId::MsgDialog));
    EXPECT_FALSE(UIExtension::IsShowForm());

    Ref<MsgDialog> again = Show(localization->GetString("PetCoinLock", 12));
    ASSERT_TRUE(again);
    // The closed instance is taken back out of the pool rather than built anew, which also leaves
    // no free instance behind.
    EXPECT_EQ(again, dialog);
    EXPECT_EQ(again->MessageText()->text(), "Pet coins unlock at level 12.");
    EXPECT_EQ(ui->FreeUIFormInstanceCount(), 0);
}

TEST_P(MsgDialogTest, ItsButtonClosesIt) {
    Ref<MsgDialog> dialog = Show("Tap OK");
    // Fires the button's event directly, without any pointer input or raycast.
    dialog->transform()->Find("Image/OkBtn")->GetComponent<engine::Button>()->onClick().Invoke();
    EXPECT_FALSE(UIExtension::HasUIForm(ui, UIFormId::MsgDialog));
    EXPECT_TRUE(Show("Once more"));
}

TEST_P(MsgDialogTest, OpeningWithoutUserDataKeepsTheLastText) {
    Show("Kept");
    UIExtension::CloseUIForm(ui, UIFormId::MsgDialog);
    // Show cannot be used here because it passes a message each time. With empty user data the
    // reused dialog leaves its text alone.
    ASSERT_TRUE(UIExtension::OpenUIForm(ui, UIFormId::MsgDialog));
    ASSERT_TRUE(world.RunUntil([this] { return UIExtension::HasUIForm(ui, UIFormId::MsgDialog); }, 2.0f));
    EXPECT_EQ(Dialog()->MessageText()->text(), "Kept");
}

TEST_P(MsgDialogTest, ASecondMessageWhileOneIsShownIsDropped) {
    Show("First");
    // The refused request answers with no serial id, and the shown text stays as it was.
    EXPECT_FALSE(UIExtension::OpenUIForm(ui, UIFormId::MsgDialog, std::string("Second")));
    EXPECT_EQ(Dialog()->MessageText()->text(), "First");
}

// The label is looked up again on opening only if the language has changed since the last lookup.
// Replacing the string by hand makes this visible: reopening in the same language still shows
// "OK", and after the switch to Spanish the new "Vale" appears, with no Spanish dictionary loaded.
TEST_P(MsgDialogTest, ItsTextsAreLocalisedOncePerLanguage) {
    Ref<MsgDialog> dialog = Show("Hello");
    ASSERT_EQ(ButtonLabel(dialog), "OK");
    localization->RemoveRawString("OK");
    localization->AddRawString("OK", "Vale");

    UIExtension::CloseUIForm(ui, UIFormId::MsgDialog);
    Show("Same language");
    EXPECT_EQ(ButtonLabel(dialog), "OK");

    UIExtension::CloseUIForm(ui, UIFormId::MsgDialog);
    localization->SetLanguage(engine::appfw::Language::Spanish);
    Show("New language");
    EXPECT_EQ(ButtonLabel(dialog), "Vale");
}

// Each test runs twice, once with the form table in text form and once in binary form, so both
// have to yield the same dialog.
INSTANTIATE_TEST_SUITE_P(FormTable, MsgDialogTest, ::testing::Values(VexaLoadType::Text, VexaLoadType::Bytes),
                         [](const auto& info) { return info.param == VexaLoadType::Text ? "Text" : "Binary"; });

} // namespace
