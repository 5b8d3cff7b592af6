/*
 * Fills, checks and tears down the static component registry. BindEntry copies the components from
 * the framework's registry into the slots, then runs the virtual steps through which a derived
 * entry adds its platform, analytics and UI bindings. Shutdown, SetLanguage and the enable and
 * disable calls work on those slots and hooks, and each tests what it uses, so a slot or hook left
 * empty is skipped. OnDestroy ends the cycle by marking the registry destroyed and closing the
 * timers.
 */
#include "framework/core/VexaGameEntryBase.h"

#include "engine/appfw/Framework.h"
#include "engine/appfw/FrameworkComponents.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/runtime/Timers.h"
#include "framework/core/HotfixRuntimeComponentBase.h"
#include "framework/core/VexaConfigComponent.h"
#include "framework/core/VexaDebug.h"
#include "framework/core/VexaLogHelper.h"

void VexaGameEntryBase::Init() {
    // Assigning null gives up only the registry's own share of a component; whoever else holds it
    // keeps it alive. The destroyed flag and the UI hooks are not reset here.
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
    s_PlatformServices = nullptr;
}

namespace {

template <typename T>
void BindSlot(const char* slot, void (*setter)(std::shared_ptr<T>),
              const std::function<void(const char*)>& onBound) {
    // The slot is set before the callback runs, so onBound can already read the component through
    // its getter.
    setter(engine::appfw::Framework::Get<T>());
    if (onBound)
        onBound(slot);
}

} // namespace

void VexaGameEntryBase::BindFrameworkComponents(const std::function<void(const char* slot)>& onBound) {
    using namespace engine::appfw;
    // A new framework slot needs an entry here, in Init and in the table of SlotsWithoutBehaviour,
    // with the same name and place in the order.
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

std::vector<std::string> VexaGameEntryBase::SlotsWithoutBehaviour() {
    // The pointers are converted to their common base so that one loop can ask them all. The
    // copies share ownership only until the call returns.
    const std::pair<const char*, std::shared_ptr<engine::appfw::FrameworkComponent>> slots[] = {
        {"Base", s_Base},
        {"DataNode", s_DataNode},
        {"DataTable", s_DataTable},
        {"Debugger", s_Debugger},
        {"Download", s_Download},
        {"Entity", s_Entity},
        {"Event", s_Event},
        {"Fsm", s_Fsm},
        {"Localization", s_Localization},
        {"Network", s_Network},
        {"ObjectPool", s_ObjectPool},
        {"Procedure", s_Procedure},
        {"Resource", s_Resource},
        {"Scene", s_Scene},
        {"Setting", s_Setting},
        {"Sound", s_Sound},
        {"UI", s_UI},
        {"WebRequest", s_WebRequest},
        {"Config", s_Config},
    };
    std::vector<std::string> names;
    for (const auto& [name, component] : slots) {
        // The null test must come first, as IsEmptySlot is called on the component. With Network
        // null and Sound holding a placeholder, the answer is "Network", "Sound".
        if (!component || component->IsEmptySlot())
            names.emplace_back(name);
    }
    return names;
}

void VexaGameEntryBase::BindEntry(const std::function<void(const char* step)>& onBound) {
    // An empty onBound is allowed, and calling an empty std::function would throw, hence the test.
    const auto step = [&onBound](const char* name) {
        if (onBound)
            onBound(name);
    };
    // With the six steps below, a full run reports 25 names: 19 framework slots, then "VexaConfig"
    // to "LogHook".
    BindFrameworkComponents(onBound);
    SetVexaConfig(engine::appfw::Framework::Get<VexaConfigComponent>());
    step("VexaConfig");
    // A virtual call, as are BindAnalytics and BindUIHooks: an override runs here and can already
    // use the framework slots and VexaConfig, but not yet HotfixRuntime. The step is reported even
    // when nothing is overridden.
    BindPlatform();
    step("Platform");
    SetHotfixRuntime(engine::appfw::Framework::Get<HotfixRuntimeComponentBase>());
    step("HotfixRuntime");
    BindAnalytics();
    step("Analytics");
    BindUIHooks();
    step("UIHooks");
    VexaLogHelper::LogMessageReceived();
    step("LogHook");
}

void VexaGameEntryBase::Shutdown(engine::appfw::ShutdownType shutdownType) {
    const bool leaving =
        shutdownType == engine::appfw::ShutdownType::Restart || shutdownType == engine::appfw::ShutdownType::Quit;
    // The caches are cleaned while the framework is still running, before its shutdown below.
    // Other shutdown types leave them as they are.
    if (leaving && s_UIHooks.CleanCache)
        s_UIHooks.CleanCache();
    engine::appfw::Framework::Shutdown(shutdownType);
}

void VexaGameEntryBase::SetLanguage(engine::appfw::Language language) {
    // The language must change before the dictionary is loaded, or the texts would be loaded for
    // the old one. Each slot is tested by itself, so one may be missing.
    if (s_Localization)
        s_Localization->SetLanguage(language);
    if (s_VexaConfig)
        s_VexaConfig->LoadDictionary("Default");
}

void VexaGameEntryBase::OnEnable() {
    // Adds nothing when the UI hooks are not registered yet at this moment.
    if (s_UIHooks.AtlasRequest)
        engine::SpriteAtlasManager::atlasRequested().Add(s_UIHooks.AtlasRequest);
}

void VexaGameEntryBase::OnDisable() {
    // Remove has to be given the delegate that OnEnable added, so the hook must stay the same
    // while the entry is enabled.
    if (s_UIHooks.AtlasRequest)
        engine::SpriteAtlasManager::atlasRequested().Remove(s_UIHooks.AtlasRequest);
}

void VexaGameEntryBase::OnDestroy() {
    // Set first, so that code running during the shutdown below already sees IsDestroy() as true.
    s_IsDestroy = true;
    // Goes straight to the framework with None, so the CleanCache hook does not run on this path.
    engine::appfw::Framework::Shutdown(engine::appfw::ShutdownType::None);
    VexaDebug::LogW0("{0} has been destroyed.", EntryName());
    // Cancelling comes after the shutdown, so repeating timers started by a closing module are
    // caught too; the refusal that follows keeps new ones out.
    engine::Timers::CancelAllRepeating();
    engine::Timers::SetRefuseRegistration(true, "The game has destroy and no need to execute timer register");
}
