/*
 * Builds the first scene and then starts the game on it. CreateFirstScene fills the framework
 * registry and the static slots for the built-in data, the form templates and the loading layer.
 * Start then registers what the managers answer, runs the binding sequence, which calls back into
 * the Bind methods below, and lets InitGame set up the UI, the component types and the procedures.
 * CreateFirstScene has to run before Start, because the later steps look up components and do not
 * make them. Pausing and quitting go through static methods, so they need no entry object.
 */
#include "game/shell/GameEntry.h"

#include "engine/appfw/BaseComponent.h"
#include "engine/appfw/DataNodeComponent.h"
#include "engine/appfw/Framework.h"
#include "engine/appfw/FrameworkComponents.h"
#include "engine/appfw/ProcedureComponent.h"
#include "engine/appfw/SceneConfig.h"
#include "engine/appfw/SettingComponent.h"
#include "engine/appfw/SoundComponent.h"
#include "engine/appfw/UIComponent.h"
#include "engine/audio/AudioListener.h"
#include "engine/runtime/Timers.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "framework/core/VexaConfigComponent.h"
#include "framework/core/VexaDebug.h"
#include "framework/core/VexaDictionaryData.h"
#include "framework/core/VexaLocalizationJsonHelper.h"
#include "framework/core/VexaSettingHelpers.h"
#include "framework/core/VexaTimeUtils.h"
#include "framework/platform/PlatformComponent.h"
#include "framework/platform/VexaAnalyticsBase.h"
#include "framework/platform/VexaAnalyticsService.h"
#include "framework/ui/MsgDialog.h"
#include "framework/ui/SoundExtension.h"
#include "framework/ui/UIExtension.h"
#include "framework/ui/VexaEntityInfo.h"
#include "framework/ui/VexaLanguageList.h"
#include "framework/ui/VexaUIBinding.h"
#include "game/content/LanguageManager.h"
#include "game/home/AvatarForm.h"
#include "game/home/GuideForm.h"
#include "game/home/HomeForm.h"
#include "game/home/PetHomeForm.h"
#include "game/home/LanguageForm.h"
#include "game/home/PetResultForm.h"
#include "game/home/RatingForm.h"
#include "game/home/ReceiveAwardForm.h"
#include "game/home/ResultForm.h"
#include "game/pets/PetManager.h"
#include "game/puzzle/AutoPlay.h"
#include "game/puzzle/FakeWordItemView.h"
#include "game/puzzle/FinWordTipView.h"
#include "game/puzzle/GamePlayForm.h"
#include "game/puzzle/LevelManager.h"
#include "game/puzzle/LevelResetForm.h"
#include "game/puzzle/WordGroupItemView.h"
#include "game/puzzle/WordItemView.h"
#include "game/shell/FakeProgress.h"
#include "game/shell/FeatureRoads.h"
#include "game/shell/LoadingForm.h"
#include "game/shell/ManagerSteps.h"
#include "game/shell/ProcedureChangeScene.h"
#include "game/shell/ProcedureCheckVersion.h"
#include "game/shell/ProcedureLaunch.h"
#include "game/shell/ProcedureMain.h"
#include "game/shell/ProcedurePreload.h"
#include "game/shell/ProcedureUpdateResource.h"
#include "game/shell/RemoteConfigEditorForm.h"
#include "game/shell/SaveNotices.h"
#include "game/shell/VexaBuiltinDataComponent.h"
#include "game/shell/VexaBuiltinDataComponentGame.h"
#include "game/shell/VexaLoadingLayer.h"
#include "game/shop/ShopManager.h"
#include "game/state/CommonManager.h"
#include "game/state/PlayerStateHooks.h"
#include "game/state/RemoteConfigManager.h"
#include "game/state/SaveManager.h"
#include "game/tables/VexaZemDataTableNameList.h"

namespace {

constexpr int TargetFrameRate = 60;
constexpr const char* NeedOffLineNode = "play.needOffLine";
constexpr const char* OffLineDataKey = "OffLineData";

// The first scene's component of type T: the one registered, else a new one.
template <class T> std::shared_ptr<T> GetOrRegister() {
    auto component = engine::appfw::Framework::Get<T>();
    if (!component) {
        component = std::make_shared<T>();
        engine::appfw::Framework::Register(component);
    }
    return component;
}

// The first scene's object that hands the app's pause and quit to the entry.
class GameEntryApplicationHooks final : public engine::Behaviour {
public:
    GameEntryApplicationHooks() = default;
    GameEntryApplicationHooks(const GameEntryApplicationHooks& other) = default;

    // Both hooks forward to static methods, so this object keeps no pointer to the entry and does
    // not depend on how long the entry lives.
    void OnApplicationPause(bool paused) override { GameEntry::OnApplicationPause(paused); }
    void OnApplicationQuit() override { GameEntry::OnApplicationQuit(); }
};

} // namespace

void GameEntry::CreateFirstScene(const engine::appfw::SceneConfig& config) {
    using namespace engine::appfw;
    // Has to come first: the settings and localization components are fetched below and used
    // without a null check, so they must be registered by now.
    CreateFrameworkComponents();
    auto settings = Framework::Get<SettingComponent>();
    // The helper is the back end that Load reads through, so it is set before Load.
    settings->SetSettingHelper(CreateSettingHelper(config.SettingHelper));
    settings->Load();
    save_notices::Watch(*settings);
    Framework::Get<LocalizationComponent>()->SetLocalizationHelper(std::make_shared<VexaLocalizationJsonHelper>());
    VexaConfigComponent::Create(config);
    GetOrRegister<PlatformComponent>();
    const auto builtin = GetOrRegister<VexaBuiltinDataComponent>();
    // The text assets are loaded before SetBuiltinData publishes the component, so a reader of
    // BuiltinData() does not get it while it is still empty. The templates below follow the same
    // order.
    builtin->LoadTextAssets();
    SetBuiltinData(builtin);
    const auto builtinGame = GetOrRegister<VexaBuiltinDataComponentGame>();
    builtinGame->LoadTemplates();
    SetBuiltinDataGame(builtinGame);
    auto layer = std::make_shared<VexaLoadingLayer>();
    // Only the view is made here. Start sets the layer going as its last step, and LoadingForm
    // hides the view when it opens.
    layer->CreateView();
    SetLoadingLayer(layer);
    engine::GameObject::Create("GameEntry")->AddComponent<GameEntryApplicationHooks>();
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
    // The features beside the shop reach its reward grant, gift packs and purchases through the state's roads.
    RegisterFeatureRoads();
}

void GameEntry::Start(const std::function<void(const char* step)>& onBound) {
    // The providers and the manager steps go in before BindEntry, so that a binding step which
    // asks for a game answer already finds one.
    RegisterGameProviders();
    RegisterManagerSteps();
    BindEntry(onBound);
    // Needs the bound registry: it reads UI(), VexaConfig() and Procedure(), and uses the UI
    // component without a null check.
    InitGame();
    // The tick counts at once, then every second of real time.
    OnOnlineTick();
    // The callback holds a raw this, so the timer also gets m_Alive, which the entry owns. A token
    // that outlives the entry would let the tick run on a destroyed object.
    engine::Timers::AddRepeating(
        1.0f, [this] { OnOnlineTick(); }, true, m_Alive);
    if (const auto& dataNode = DataNode())
        dataNode->SetData(NeedOffLineNode, true);
    if (const auto& base = Base()) {
        base->SetFrameRate(TargetFrameRate);
        base->SetEnableMultiTouch(false);
    }
    // The flag is read at each call and not copied here, so debug mode switched on later, as
    // StartDebugAutoPlay does, is seen at once.
    RemoteConfigManager::Instance()->IsGMActive = [] { return CommonManager::Instance()->IsGMActive; };
    // Started last, when the forms, row types and procedures are all registered.
    if (const auto& layer = LoadingLayer())
        layer->Start();
}

void GameEntry::OnDisable() {
    if (const auto& layer = LoadingLayer())
        layer->OnDisable();
    VexaGameEntryBase::OnDisable();
}

// The reset comes only once the count has passed the maximum, so the maximum itself is a value
// that is held. With 60, the call in Start gives 1, the tick 59 seconds later gives 60, and the
// next one reaches 61 and falls back to 0. A full round is therefore 61 ticks, from 0 to 60.
void GameEntry::OnOnlineTick() {
    currentOLTime += 1.0f;
    if (currentOLTime > maxOLTime)
        currentOLTime = 0.0f;
}

void GameEntry::StartDebugAutoPlay() {
    // Set before the auto-player starts, so debug mode is already on when it begins.
    CommonManager::Instance()->IsGMActive = true;
    AutoPlay::StartAutoPlay();
}

// Base and sound are checked separately, so a missing component does not keep the other one from
// being paused.
void GameEntry::GamePause() {
    if (const auto& base = Base())
        base->PauseGame();
    if (const auto& sound = Sound())
        SoundExtension::PauseMusic(*sound);
}

void GameEntry::GameResume() {
    if (const auto& base = Base())
        base->ResumeGame();
    if (const auto& sound = Sound())
        SoundExtension::ResumeSound(*sound);
}

void GameEntry::OnApplicationPause(bool paused) {
    // Touches the audio listener alone and never calls GamePause or GameResume, so a game that was
    // paused before the app lost focus still has its game speed paused afterwards.
    engine::AudioListener::SetPause(paused);
}

void GameEntry::OnApplicationQuit() {
    const auto& store = VexaDictionaryData::Instance();
    // Without the store the quit ends here: the error is logged, and this call writes neither the
    // time nor the settings.
    if (!store) {
        VexaDebug::Error("VexaDictionaryData.Instance is null");
        return;
    }
    store->SetValue(OffLineDataKey, VexaTimeUtils::CurrentTime(true));
    // The store writes into the settings store, which reaches its file here.
    if (const auto& setting = Setting())
        setting->Save();
}

void GameEntry::InitGame() {
    UIExtension::Init();
    const auto& ui = UI();
    engine::appfw::UIComponentSettings settings = engine::appfw::UIComponentSettings::LoadFirstScene();
    // Changed on the local settings object, so it has to happen before SetSettings hands that
    // object over.
    settings.UIGroupHelperTypeName = "VexaUGuiGroupHelper";
    ui->SetSettings(settings);
    if (const engine::Ref<engine::Transform> root = ui->InstanceRoot()) {
        if (const engine::Ref<engine::CanvasScaler> scaler = root->GetComponent<engine::CanvasScaler>()) {
            scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
            scaler->SetReferenceResolution({static_cast<float>(ReferenceWidth), static_cast<float>(ReferenceHeight)});
            // Half way between 0 and 1, so width and height weigh the same against the 1080 by
            // 1920 reference.
            scaler->SetMatchWidthOrHeight(0.5f);
            // Read back after the match was set, so it holds 0.5. Without a UI root or a scaler on
            // it, it stays 0.
            OriginalMatchWidthOrHeight = scaler->matchWidthOrHeight();
        }
    }
    // Templates refer to their components by registered name, so each type has to be registered
    // before a template that uses it is opened. A new form or item component needs its own line in
    // this block.
    MsgDialog::RegisterComponentType();
    LoadingForm::RegisterComponentType();
    GamePlayForm::RegisterComponentType();
    AutoPlay::Install();
    ReceiveAwardForm::RegisterComponentType();
    LevelResetForm::RegisterComponentType();
    RatingForm::RegisterComponentType();
    ResultForm::RegisterComponentType();
    PetResultForm::RegisterComponentType();
    GuideForm::RegisterComponentType();
    LanguageForm::RegisterComponentType();
    AvatarForm::RegisterComponentType();
    HomeForm::RegisterComponentType();
    PetHomeForm::RegisterComponentType();
    RemoteConfigEditorForm::RegisterComponentType();
    FakeProgress::RegisterComponentType();
    WordItemComponent::RegisterComponentType();
    FakeWordItemComponent::RegisterComponentType();
    WordGroupItemComponent::RegisterComponentType();
    FinWordTipComponent::RegisterComponentType();

    VexaTableCatalogue::RegisterDataRowTypes();
    const auto& config = VexaConfig();
    if (config) {
        // The row class is registered under a name put together from three configuration values. A
        // namespace "Game", a prefix "My" and an assembly "Main" would give "Game.MyEntityInfo,
        // Main". Without the configuration component the row class is not registered.
        DataTableExtension::RegisterDataRowType<VexaEntityInfo>(config->CustomStr("CustomNameSpace") + "." +
                                                                config->CustomStr("CustomFilePrefix") + "EntityInfo, " +
                                                                config->CustomStr("CustomAssembly"));
    }

    const auto& procedures = Procedure();
    // ProcedureLaunch stands for the whole set: if it is already there, from an earlier run or
    // from a caller, neither the procedures nor the entrance are touched.
    if (!procedures || procedures->HasProcedure("ProcedureLaunch"))
        return;
    procedures->AddProcedure("ProcedureLaunch", std::make_shared<ProcedureLaunch>());
    procedures->AddProcedure("ProcedureSplash", std::make_shared<ProcedureSplash>());
    procedures->AddProcedure("ProcedureCheckVersion", std::make_shared<ProcedureCheckVersion>());
    procedures->AddProcedure("ProcedureUpdateResource", std::make_shared<ProcedureUpdateResource>());
    procedures->AddProcedure("ProcedurePreload", std::make_shared<ProcedurePreload>());
    procedures->AddProcedure("ProcedureMain", std::make_shared<ProcedureMain>());
    procedures->AddProcedure("ProcedureChangeScene", std::make_shared<ProcedureChangeScene>());
    // The entrance is chosen by name, so this string has to equal one of the names added above.
    procedures->SetEntranceProcedure("ProcedureLaunch");
}

void GameEntry::BindPlatform() {
    // Get makes nothing itself, so the component bound here is the one CreateFirstScene
    // registered.
    PlatformComponentBase::Bind(engine::appfw::Framework::Get<PlatformComponent>());
}

void GameEntry::BindAnalytics() {
    VexaAnalyticsService::SetAnalytics(VexaAnalyticsBase::Create());
}

void GameEntry::BindUIHooks() {
    VexaUIBinding::Bind();
    // The language manager is looked up when the names are asked for, not while binding. The
    // written return type matters: without it the lambda would return a copy of the names instead
    // of a reference to the manager's own.
    VexaLanguageList::Register(
        []() -> const VexaLanguageList::Names& { return LanguageManager::Instance()->LanguageName; });
}
