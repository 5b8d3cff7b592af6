#include "app/FirstScreen.h"

#include "engine/appfw/DataTableComponent.h"
#include "engine/appfw/LocalizationComponent.h"
#include "engine/appfw/UIComponent.h"
#include "engine/base/Log.h"
#include "engine/runtime/Task.h"
#include "engine/runtime/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "framework/core/DataTableExtension.h"
#include "framework/core/VexaAssetUtility.h"
#include "framework/core/VexaGameEntryBase.h"
#include "framework/ui/UIExtension.h"
#include "framework/ui/VexaUIFormInfo.h"

namespace {

// The screen size the game's forms are laid out for.
constexpr float ReferenceWidth = 1080.0f;
constexpr float ReferenceHeight = 1920.0f;

engine::Task<void> OpenWhenReady(std::string message) {
    auto localization = VexaGameEntryBase::Localization();
    auto ready = [localization] {
        return UIExtension::GetUIFormInfo(UIFormId::MsgDialog) && localization->HasRawString("OK");
    };
    co_await engine::WaitUntil(ready);
    VexaGameEntryBase::GetUIHooks().OpenMessageDialog(message);
}

} // namespace

void OpenFirstScreen(const std::string& message) {
    UIExtension::Init();

    auto ui = VexaGameEntryBase::UI();
    engine::appfw::UIComponentSettings settings = engine::appfw::UIComponentSettings::LoadFirstScene();
    settings.UIGroupHelperTypeName = "VexaUGuiGroupHelper";
    ui->SetSettings(settings);
    if (const engine::Ref<engine::Transform> root = ui->InstanceRoot()) {
        if (const engine::Ref<engine::CanvasScaler> scaler = root->GetComponent<engine::CanvasScaler>()) {
            scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
            scaler->SetReferenceResolution({ReferenceWidth, ReferenceHeight});
            scaler->SetMatchWidthOrHeight(0.5f);
        }
    }

    VexaGameEntryBase::Localization()->ReadData(VexaAssetUtility::GetDictionaryAsset("Default", VexaLoadType::Json));
    DataTableExtension::RegisterDataRowType<VexaUIFormInfo>("VexaDemo.VexaUIFormInfo, VexaGame");
    DataTableExtension::LoadDataTable(*VexaGameEntryBase::DataTable(), "UIFormInfo",
                                      VexaAssetUtility::GetDataTableAsset("UIFormInfo", VexaLoadType::Text), {});
    OpenWhenReady(message).Forget();
}
