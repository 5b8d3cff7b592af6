#include "game/shell/GameEntry.h"

#include "engine/appfw/Framework.h"
#include "engine/appfw/FrameworkComponents.h"
#include "engine/appfw/ProcedureComponent.h"
#include "engine/appfw/SceneConfig.h"
#include "engine/appfw/UIComponent.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "framework/core/VexaConfigComponent.h"
#include "framework/core/VexaLocalizationJsonHelper.h"
#include "framework/core/VexaSettingHelpers.h"
#include "framework/platform/PlatformComponent.h"
#include "framework/platform/VexaAnalyticsBase.h"
#include "framework/platform/VexaAnalyticsService.h"
#include "framework/ui/MsgDialog.h"
#include "framework/ui/UIExtension.h"
#include "framework/ui/VexaEntityInfo.h"
#include "framework/ui/VexaUIBinding.h"
#include "game/content/VexaZemDataTableNameList.h"
#include "game/pets/PetManager.h"
#include "game/puzzle/LevelManager.h"
#include "game/shell/LoadingForm.h"
#include "game/shell/ProcedureLaunch.h"
#include "game/shell/ProcedureMain.h"
#include "game/shell/ProcedurePreload.h"
#include "game/shell/ManagerSteps.h"
#include "game/shell/RemoteConfigManager.h"
#include "game/shell/SaveManager.h"
#include "game/shell/VexaBuiltinDataComponent.h"
#include "game/shell/VexaLoadingLayer.h"
#include "game/shop/ShopManager.h"

namespace {

// The screen size the game's forms are laid out for.
constexpr float ReferenceWidth = 1080.0f;
constexpr float ReferenceHeight = 1920.0f;

} // namespace

void GameEntry::CreateFirstScene(const engine::appfw::SceneConfig& config) {
    using namespace engine::appfw;
    CreateFrameworkComponents();
    auto settings = Framework::Get<SettingComponent>();
    settings->SetSettingHelper(CreateSettingHelper(config.SettingHelper));
    settings->Load();
    Framework::Get<LocalizationComponent>()->SetLocalizationHelper(std::make_shared<VexaLocalizationJsonHelper>());
    VexaConfigComponent::Create(config);
    if (!Framework::Get<PlatformComponent>())
        Framework::Register(std::make_shared<PlatformComponent>());
    auto builtin = Framework::Get<VexaBuiltinDataComponent>();
    if (!builtin) {
        builtin = std::make_shared<VexaBuiltinDataComponent>();
        Framework::Register(builtin);
    }
    builtin->LoadTextAssets();
    SetBuiltinData(builtin);
    auto layer = std::make_shared<VexaLoadingLayer>();
    layer->CreateView();
    SetLoadingLayer(layer);
    // Pointer input reaches the forms through the scene's event system.
    if (!engine::EventSystem::current())
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
}

void GameEntry::RegisterGameProviders() {
    SaveManager::RegisterGameProvider();
    LevelManager::RegisterGameProvider();
    PetManager::RegisterGameProvider();
    ShopManager::RegisterGameProvider();
    RemoteConfigManager::RegisterGameProvider();
}

void GameEntry::Start(const std::function<void(const char* step)>& onBound) {
    RegisterGameProviders();
    RegisterManagerSteps();
    BindEntry(onBound);
    InitGame();
}

void GameEntry::InitGame() {
    UIExtension::Init();
    const auto& ui = UI();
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
    MsgDialog::RegisterComponentType();
    LoadingForm::RegisterComponentType();

    VexaTableCatalogue::RegisterDataRowTypes();
    const auto& config = VexaConfig();
    if (config) {
        DataTableExtension::RegisterDataRowType<VexaEntityInfo>(config->CustomStr("CustomNameSpace") + "." +
                                                                config->CustomStr("CustomFilePrefix") + "EntityInfo, " +
                                                                config->CustomStr("CustomAssembly"));
    }

    const auto& procedures = Procedure();
    if (!procedures || procedures->HasProcedure("ProcedureLaunch"))
        return;
    procedures->AddProcedure("ProcedureLaunch", std::make_shared<ProcedureLaunch>());
    procedures->AddProcedure("ProcedureSplash", std::make_shared<ProcedureSplash>());
    procedures->AddProcedure("ProcedureCheckVersion", std::make_shared<ProcedureCheckVersion>());
    procedures->AddProcedure("ProcedurePreload", std::make_shared<ProcedurePreload>());
    procedures->AddProcedure("ProcedureMain", std::make_shared<ProcedureMain>());
    procedures->SetEntranceProcedure("ProcedureLaunch");
}

void GameEntry::BindPlatform() {
    PlatformComponentBase::Bind(engine::appfw::Framework::Get<PlatformComponent>());
}

void GameEntry::BindAnalytics() {
    VexaAnalyticsService::SetAnalytics(VexaAnalyticsBase::Create());
}

void GameEntry::BindUIHooks() {
    VexaUIBinding::Bind();
}
