/*
 * Boots the game's own entry inside a test world, checks the order in which its parts bind, and
 * follows restored purchases from a native message to the message dialog. The fixture constructor
 * does the whole boot, so a test starts with the form table and dictionary already loaded.
 * Purchases arrive as serialized pay data sent by method name, and the platform component settles
 * them on request. The outcome is read from the dialog's text and the saved settings. Much of the
 * state involved is static, so the destructor has to reset it for the next test.
 */
#include "game/shell/GameEntry.h"

#include "engine/appfw/Framework.h"
#include "engine/appfw/LocalizationComponent.h"
#include "engine/appfw/SceneConfig.h"
#include "engine/appfw/SettingComponent.h"
#include "engine/appfw/UIComponent.h"
#include "engine/native/NativeMessages.h"
#include "engine/scene/Scene.h"
#include "framework/core/DataTableExtension.h"
#include "framework/core/VexaAssetUtility.h"
#include "framework/platform/PlatformComponent.h"
#include "framework/platform/VexaAnalyticsService.h"
#include "framework/platform/VexaGameProvider.h"
#include "framework/ui/MsgDialog.h"
#include "framework/ui/UIExtension.h"
#include "framework/ui/VexaUIFormInfo.h"
#include "game/shop/ShopManager.h"
#include "game/state/PlayerData.h"
#include "game/state/SaveManager.h"
#include "tests/framework/ui/FormTestSupport.h"
#include "tests/game/shell/GameShellTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Ref;

// The game bound as the program binds it (GameEntry with the game's platform component, the shipped first-scene
// configuration, form table, dictionary and message dialog), without a native SDK.
class GameEntryTest : public FrameworkWorldTest {
protected:
    GameEntryTest() {
        engine::Scene::Reset();
        const auto config = engine::appfw::SceneConfigLoader::LoadFirstScene();
        VexaConfigComponent::Create(config);
        platform = std::make_shared<PlatformComponent>();
        // Registered before Start so that the entry finds the game's own component; the binding
        // test expects this same object back as both Platform and PlatformServices.
        engine::appfw::Framework::Register(platform);
        // Start reports its steps by name through this callback, and the list keeps them in call
        // order for the binding test.
        entry.Start([this](const char* step) { steps.push_back(step); });

        MsgDialog::RegisterComponentType();
        ui = SetUpGameUI();
        auto localization = VexaGameEntryBase::Localization();
        localization->ReadData(VexaAssetUtility::GetDictionaryAsset("Default", VexaLoadType::Json));
        DataTableExtension::RegisterDataRowType<VexaUIFormInfo>("VexaDemo.VexaUIFormInfo, VexaGame");
        DataTableExtension::LoadDataTable(*VexaGameEntryBase::DataTable(), "UIFormInfo",
                                          VexaAssetUtility::GetDataTableAsset("UIFormInfo", VexaLoadType::Text), {});
        // The dialog needs its form row and its button text, so both are waited for before a test
        // may open it. A timeout is recorded as a failure but does not stop the constructor.
        EXPECT_TRUE(world.RunUntil(
            [&] { return UIExtension::GetUIFormInfo(UIFormId::MsgDialog) && localization->HasRawString("OK"); }, 2.0f));
    }
    ~GameEntryTest() override { ResetStartedGame(); }

    static std::string Owned(int payId, CallBackStatus status = CallBackStatus::CALL_SUCCESS) {
        VexaPayData data;
        data.mPayId = payId;
        data.mStatus = status;
        return data.Serialization2();
    }

    // A native callback by name, delivered on the next frame as the native side would.
    void Native(const std::string& method, const std::string& text) {
        engine::native::NativeMessages::Send(PlatformComponentBase::NativeObjectName, method, text);
        world.Step();
    }

    // The text of the message dialog once it is open; empty when it does not open.
    std::string DialogText() {
        if (!world.RunUntil([this] { return UIExtension::HasUIForm(ui, UIFormId::MsgDialog); }, 2.0f))
            return {};
        // Gives the empty string for a form of another type too, so a test comparing texts fails
        // plainly instead of following a null reference.
        const Ref<MsgDialog> dialog = UIExtension::GetUIForm(ui, UIFormId::MsgDialog).As<MsgDialog>();
        return dialog ? dialog->MessageText()->text() : std::string();
    }

    GameEntry entry;
    std::vector<std::string> steps;
    std::shared_ptr<PlatformComponent> platform;
    std::shared_ptr<engine::appfw::UIComponent> ui;
};

TEST_F(GameEntryTest, BindsTheFrameworkThenThePlatformAnalyticsAndUISteps) {
    const std::vector<std::string> expected = {
        "Base",    "DataNode",   "DataTable", "Debugger",      "Download",  "Entity",  "Event",   "Fsm", "Localization",
        "Network", "ObjectPool", "Procedure", "Resource",      "Scene",     "Setting", "Sound",   "UI",  "WebRequest",
        "Config",  "VexaConfig", "Platform",  "HotfixRuntime", "Analytics", "UIHooks", "LogHook",
    };
    // Comparing whole lists makes a missing, an extra or a moved step fail alike.
    EXPECT_EQ(steps, expected);
    EXPECT_EQ(VexaGameEntryBase::Platform(), platform);
    EXPECT_EQ(VexaGameEntryBase::PlatformServices(), platform);
    EXPECT_TRUE(VexaAnalyticsService::Analytics());
    EXPECT_TRUE(VexaGameEntryBase::GetUIHooks().OpenMessageDialog);

    // The game's managers answer the framework.
    SaveManager::Instance()->_PlayerData().Level = 17;
    // The level is written through the save manager and read through the framework's provider, so
    // 17 comes back only if the provider answers from the game's state.
    EXPECT_EQ(VexaGameProvider::Level(), 17);
}

TEST_F(GameEntryTest, ARestoredRemoveAdsPurchaseShowsTheMessageDialogAndFreesThePlayerOfAds) {
    Native("RecheckReturnData", Owned(1001));
    // The frame stepped inside Native has already listed the id. Checking here tells a lost
    // message from a restore that went wrong later.
    EXPECT_EQ(ShopManager::Instance()->ReturnPayList, std::vector<int>{1001});

    platform->HandleRecheckReturnData();

    EXPECT_EQ(DialogText(), "Your purchases have been restored.");
    // Read from the settings rather than from the live player data, so the flag must have been
    // saved and not just set in memory.
    EXPECT_TRUE(VexaGameEntryBase::Setting()->GetObject<PlayerData>(SaveManager::PlayerDataKey).NoAd);
}

TEST_F(GameEntryTest, WithNothingToRestoreTheMessageDialogSaysSo) {
    // This purchase also carries the success status, so the dialog's answer depends on the pay id
    // and not on the status alone.
    Native("RecheckReturnData", Owned(3005));

    platform->HandleRecheckReturnData();

    EXPECT_EQ(DialogText(), "No purchases to restore were found.");
    // Stricter than finding NoAd false: no player data may have been written at all.
    EXPECT_FALSE(VexaGameEntryBase::Setting()->HasSetting(SaveManager::PlayerDataKey));
}

} // namespace
