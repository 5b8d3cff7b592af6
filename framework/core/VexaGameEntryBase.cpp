#include "framework/core/VexaGameEntryBase.h"

#include "engine/appfw/Framework.h"
#include "engine/appfw/FrameworkComponents.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/runtime/Timers.h"
#include "framework/core/VexaConfigComponent.h"
#include "framework/core/VexaDebug.h"
#include "framework/platform/PlatformComponentBase.h"
#include "framework/ui/UIUtils.h"

void VexaGameEntryBase::Init() {
    s_Base = nullptr;
    s_DataNode = nullptr;
    s_DataTable = nullptr;
    s_Debugger = nullptr;
    s_Download = nullptr;
    s_Entity = nullptr;
    s_Event = nullptr;
    s_Fsm = nullptr;
    s_Localization = nullptr;
    s_Network = nullptr;
    s_ObjectPool = nullptr;
    s_Procedure = nullptr;
    s_Resource = nullptr;
    s_Scene = nullptr;
    s_Setting = nullptr;
    s_Sound = nullptr;
    s_UI = nullptr;
    s_WebRequest = nullptr;
    s_Config = nullptr;
    s_Platform = nullptr;
}

namespace {

template <typename T>
void BindSlot(const char* slot, void (*setter)(std::shared_ptr<T>),
              const std::function<void(const char*)>& onBound) {
    setter(engine::appfw::Framework::Get<T>());
    if (onBound)
        onBound(slot);
}

} // namespace

void VexaGameEntryBase::BindFrameworkComponents(const std::function<void(const char* slot)>& onBound) {
    using namespace engine::appfw;
    BindSlot<BaseComponent>("Base", &SetBase, onBound);
    BindSlot<DataNodeComponent>("DataNode", &SetDataNode, onBound);
    BindSlot<DataTableComponent>("DataTable", &SetDataTable, onBound);
    BindSlot<DebuggerComponent>("Debugger", &SetDebugger, onBound);
    BindSlot<DownloadComponent>("Download", &SetDownload, onBound);
    BindSlot<EntityComponent>("Entity", &SetEntity, onBound);
    BindSlot<EventComponent>("Event", &SetEvent, onBound);
    BindSlot<FsmComponent>("Fsm", &SetFsm, onBound);
    BindSlot<LocalizationComponent>("Localization", &SetLocalization, onBound);
    BindSlot<NetworkComponent>("Network", &SetNetwork, onBound);
    BindSlot<ObjectPoolComponent>("ObjectPool", &SetObjectPool, onBound);
    BindSlot<ProcedureComponent>("Procedure", &SetProcedure, onBound);
    BindSlot<ResourceComponent>("Resource", &SetResource, onBound);
    BindSlot<SceneComponent>("Scene", &SetScene, onBound);
    BindSlot<SettingComponent>("Setting", &SetSetting, onBound);
    BindSlot<SoundComponent>("Sound", &SetSound, onBound);
    BindSlot<UIComponent>("UI", &SetUI, onBound);
    BindSlot<WebRequestComponent>("WebRequest", &SetWebRequest, onBound);
    BindSlot<ConfigComponent>("Config", &SetConfig, onBound);
}

void VexaGameEntryBase::Shutdown(engine::appfw::ShutdownType shutdownType) {
    if (shutdownType == engine::appfw::ShutdownType::Restart || shutdownType == engine::appfw::ShutdownType::Quit)
        UIUtils::CleanCache();
    engine::appfw::Framework::Shutdown(shutdownType);
}

void VexaGameEntryBase::SetLanguage(engine::appfw::Language language) {
    if (s_Localization)
        s_Localization->SetLanguage(language);
    if (s_VexaConfig)
        s_VexaConfig->LoadDictionary("Default");
}

namespace {

engine::SpriteAtlasManager::RequestList::DelegateType AtlasRequestHandler() {
    return engine::SpriteAtlasManager::RequestList::DelegateType(&UIUtils::ReplaceAtlas2);
}

} // namespace

void VexaGameEntryBase::OnEnable() { engine::SpriteAtlasManager::atlasRequested().Add(AtlasRequestHandler()); }

void VexaGameEntryBase::OnDisable() { engine::SpriteAtlasManager::atlasRequested().Remove(AtlasRequestHandler()); }

void VexaGameEntryBase::OnDestroy() {
    s_IsDestroy = true;
    engine::appfw::Framework::Shutdown(engine::appfw::ShutdownType::None);
    VexaDebug::LogW0("{0} has been destroyed.", EntryName());
    engine::Timers::CancelAllRepeating();
    engine::Timers::SetRefuseRegistration(true, "The game has destroy and no need to execute timer register");
}
