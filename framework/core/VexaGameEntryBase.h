#pragma once

#include "engine/render/SpriteAtlas.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {
// Scene types of the rendering and UI layers; the registry only holds them.
class Camera;
class CanvasScaler;
} // namespace engine

namespace engine::appfw {

class BaseComponent;
class DataNodeComponent;
class DataTableComponent;
class DebuggerComponent;
class DownloadComponent;
class EntityComponent;
class EventComponent;
class FsmComponent;
class LocalizationComponent;
class NetworkComponent;
class ObjectPoolComponent;
class ProcedureComponent;
class ResourceComponent;
class SceneComponent;
class SettingComponent;
class SoundComponent;
class UIComponent;
class WebRequestComponent;
class ConfigComponent;
enum class ShutdownType : int;
enum class Language : int;
} // namespace engine::appfw

class IVexaPlatformServices;
class PlatformComponentBase;
class VexaConfigComponent;
class HotfixRuntimeComponentBase;
class VexaResourceLoaderComponent;

// The static registry through which all code reaches the running components. The game's entry component
// derives from it and fills the slots once, when the first scene starts: the 19 framework components in
// slot order, then the framework's own components. Code that runs earlier finds empty slots.
// Main thread only.
class VexaGameEntryBase {
public:
    virtual ~VexaGameEntryBase() = default;

    // True once the entry has been destroyed; it stays true.
    static bool IsDestroy() { return s_IsDestroy; }
    static void SetIsDestroy(bool isDestroy) { s_IsDestroy = isDestroy; }

    static const std::shared_ptr<engine::appfw::BaseComponent>& Base() { return s_Base; }
    static void SetBase(std::shared_ptr<engine::appfw::BaseComponent> value) { s_Base = std::move(value); }
    static const std::shared_ptr<engine::appfw::DataNodeComponent>& DataNode() { return s_DataNode; }
    static void SetDataNode(std::shared_ptr<engine::appfw::DataNodeComponent> value) { s_DataNode = std::move(value); }
    static const std::shared_ptr<engine::appfw::DataTableComponent>& DataTable() { return s_DataTable; }
    static void SetDataTable(std::shared_ptr<engine::appfw::DataTableComponent> value) {
        s_DataTable = std::move(value);
    }
    static const std::shared_ptr<engine::appfw::DebuggerComponent>& Debugger() { return s_Debugger; }
    static void SetDebugger(std::shared_ptr<engine::appfw::DebuggerComponent> value) { s_Debugger = std::move(value); }
    static const std::shared_ptr<engine::appfw::DownloadComponent>& Download() { return s_Download; }
    static void SetDownload(std::shared_ptr<engine::appfw::DownloadComponent> value) { s_Download = std::move(value); }
    static const std::shared_ptr<engine::appfw::EntityComponent>& Entity() { return s_Entity; }
    static void SetEntity(std::shared_ptr<engine::appfw::EntityComponent> value) { s_Entity = std::move(value); }
    static const std::shared_ptr<engine::appfw::EventComponent>& Event() { return s_Event; }
    static void SetEvent(std::shared_ptr<engine::appfw::EventComponent> value) { s_Event = std::move(value); }
    static const std::shared_ptr<engine::appfw::FsmComponent>& Fsm() { return s_Fsm; }
    static void SetFsm(std::shared_ptr<engine::appfw::FsmComponent> value) { s_Fsm = std::move(value); }
    static const std::shared_ptr<engine::appfw::LocalizationComponent>& Localization() { return s_Localization; }
    static void SetLocalization(std::shared_ptr<engine::appfw::LocalizationComponent> value) {
        s_Localization = std::move(value);
    }
    static const std::shared_ptr<engine::appfw::NetworkComponent>& Network() { return s_Network; }
    static void SetNetwork(std::shared_ptr<engine::appfw::NetworkComponent> value) { s_Network = std::move(value); }
    static const std::shared_ptr<engine::appfw::ObjectPoolComponent>& ObjectPool() { return s_ObjectPool; }
    static void SetObjectPool(std::shared_ptr<engine::appfw::ObjectPoolComponent> value) {
        s_ObjectPool = std::move(value);
    }
    static const std::shared_ptr<engine::appfw::ProcedureComponent>& Procedure() { return s_Procedure; }
    static void SetProcedure(std::shared_ptr<engine::appfw::ProcedureComponent> value) {
        s_Procedure = std::move(value);
    }
    static const std::shared_ptr<engine::appfw::ResourceComponent>& Resource() { return s_Resource; }
    static void SetResource(std::shared_ptr<engine::appfw::ResourceComponent> value) { s_Resource = std::move(value); }
    static const std::shared_ptr<engine::appfw::SceneComponent>& Scene() { return s_Scene; }
    static void SetScene(std::shared_ptr<engine::appfw::SceneComponent> value) { s_Scene = std::move(value); }
    static const std::shared_ptr<engine::appfw::SettingComponent>& Setting() { return s_Setting; }
    static void SetSetting(std::shared_ptr<engine::appfw::SettingComponent> value) { s_Setting = std::move(value); }
    static const std::shared_ptr<engine::appfw::SoundComponent>& Sound() { return s_Sound; }
    static void SetSound(std::shared_ptr<engine::appfw::SoundComponent> value) { s_Sound = std::move(value); }
    static const std::shared_ptr<engine::appfw::UIComponent>& UI() { return s_UI; }
    static void SetUI(std::shared_ptr<engine::appfw::UIComponent> value) { s_UI = std::move(value); }
    static const std::shared_ptr<engine::appfw::WebRequestComponent>& WebRequest() { return s_WebRequest; }
    static void SetWebRequest(std::shared_ptr<engine::appfw::WebRequestComponent> value) {
        s_WebRequest = std::move(value);
    }
    static const std::shared_ptr<engine::appfw::ConfigComponent>& Config() { return s_Config; }
    static void SetConfig(std::shared_ptr<engine::appfw::ConfigComponent> value) { s_Config = std::move(value); }
    // The platform slot. The core itself reaches the platform only through PlatformServices, which the
    // platform component registers when it is bound.
    static const std::shared_ptr<PlatformComponentBase>& Platform() { return s_Platform; }
    static void SetPlatform(std::shared_ptr<PlatformComponentBase> value) { s_Platform = std::move(value); }
    static const std::shared_ptr<IVexaPlatformServices>& PlatformServices() { return s_PlatformServices; }
    static void SetPlatformServices(std::shared_ptr<IVexaPlatformServices> value) {
        s_PlatformServices = std::move(value);
    }
    static const std::shared_ptr<VexaConfigComponent>& VexaConfig() { return s_VexaConfig; }
    static void SetVexaConfig(std::shared_ptr<VexaConfigComponent> value) { s_VexaConfig = std::move(value); }
    static const std::shared_ptr<engine::Camera>& UICamera() { return s_UICamera; }
    static void SetUICamera(std::shared_ptr<engine::Camera> value) { s_UICamera = std::move(value); }
    static const std::shared_ptr<engine::Camera>& MainCamera() { return s_MainCamera; }
    static void SetMainCamera(std::shared_ptr<engine::Camera> value) { s_MainCamera = std::move(value); }
    static const std::shared_ptr<engine::CanvasScaler>& CanvasScaler() { return s_CanvasScaler; }
    static void SetCanvasScaler(std::shared_ptr<engine::CanvasScaler> value) { s_CanvasScaler = std::move(value); }
    static const std::shared_ptr<HotfixRuntimeComponentBase>& HotfixRuntime() { return s_HotfixRuntime; }
    static void SetHotfixRuntime(std::shared_ptr<HotfixRuntimeComponentBase> value) {
        s_HotfixRuntime = std::move(value);
    }
    static const std::shared_ptr<VexaResourceLoaderComponent>& ResourceLoader() { return s_ResourceLoader; }
    static void SetResourceLoader(std::shared_ptr<VexaResourceLoaderComponent> value) {
        s_ResourceLoader = std::move(value);
    }

    // What the UI framework does for the modules below or beside it: clean the picture caches when the game
    // restarts or quits, answer the engine's late-bound atlas requests while the entry is enabled, and open the
    // message dialog with a text. The UI module registers them when it is bound; without them a shutdown
    // cleans nothing, late atlas requests reach nobody and a message is only logged.
    struct UIHooks {
        std::function<void()> CleanCache;
        engine::SpriteAtlasManager::RequestList::DelegateType AtlasRequest;
        std::function<void(const std::string& message)> OpenMessageDialog;
    };
    static void SetUIHooks(UIHooks hooks) { s_UIHooks = std::move(hooks); }
    static const UIHooks& GetUIHooks() { return s_UIHooks; }

    // Empties the slots Base to Platform (with the platform services); the framework's own slots after Platform
    // are kept.
    static void Init();
    // The names of the 19 framework slots, in slot order, that are empty or hold a component that only keeps
    // its slot (engine::appfw::EmptySlotComponent): what a start-up report must not count as working.
    static std::vector<std::string> SlotsWithoutBehaviour();

    // Asks the framework to shut down with the given type; a restart or quit first clears the picture caches.
    static void Shutdown(engine::appfw::ShutdownType shutdownType);
    // Switches the localisation language, then reloads the "Default" dictionary of that language.
    static void SetLanguage(engine::appfw::Language language);

    // Called when the entry component is enabled and disabled: while enabled, the engine's requests for
    // late-bound sprite atlases go to the picture binder.
    virtual void OnEnable();
    virtual void OnDisable();

    // Called when the entry's scene object is destroyed: marks the registry destroyed, shuts the framework's
    // modules down, logs a warning and cancels every repeating timer. From then on new timers are refused.
    virtual void OnDestroy();

protected:
    // The entry's binding when its first scene starts, written once for the game and its tests: the 19
    // framework slots (BindFrameworkComponents), then "VexaConfig" and "HotfixRuntime" from the framework's
    // registry with "Platform" between them, then "Analytics", "UIHooks" and last "LogHook", the engine log
    // hook, so that the first error it forwards finds the platform bound. onBound is called with each step's
    // name after the step. The camera and canvas-scaler slots are left to the scene that holds them.
    void BindEntry(const std::function<void(const char* step)>& onBound = {});

    // The steps that belong to the modules above the core; the game's entry gives them their module's
    // binding. Here they bind nothing.
    virtual void BindPlatform() {}
    virtual void BindAnalytics() {}
    virtual void BindUIHooks() {}

    // Reads the 19 framework slots from the framework's registry by component type, in slot order, and
    // calls onBound with each slot's name after binding it.
    static void BindFrameworkComponents(const std::function<void(const char* slot)>& onBound = {});

    // The name the destruction warning gives the entry.
    virtual std::string EntryName() const { return "VexaGameEntryBase"; }

private:
    inline static bool s_IsDestroy = false;
    inline static std::shared_ptr<engine::appfw::BaseComponent> s_Base;
    inline static std::shared_ptr<engine::appfw::DataNodeComponent> s_DataNode;
    inline static std::shared_ptr<engine::appfw::DataTableComponent> s_DataTable;
    inline static std::shared_ptr<engine::appfw::DebuggerComponent> s_Debugger;
    inline static std::shared_ptr<engine::appfw::DownloadComponent> s_Download;
    inline static std::shared_ptr<engine::appfw::EntityComponent> s_Entity;
    inline static std::shared_ptr<engine::appfw::EventComponent> s_Event;
    inline static std::shared_ptr<engine::appfw::FsmComponent> s_Fsm;
    inline static std::shared_ptr<engine::appfw::LocalizationComponent> s_Localization;
    inline static std::shared_ptr<engine::appfw::NetworkComponent> s_Network;
    inline static std::shared_ptr<engine::appfw::ObjectPoolComponent> s_ObjectPool;
    inline static std::shared_ptr<engine::appfw::ProcedureComponent> s_Procedure;
    inline static std::shared_ptr<engine::appfw::ResourceComponent> s_Resource;
    inline static std::shared_ptr<engine::appfw::SceneComponent> s_Scene;
    inline static std::shared_ptr<engine::appfw::SettingComponent> s_Setting;
    inline static std::shared_ptr<engine::appfw::SoundComponent> s_Sound;
    inline static std::shared_ptr<engine::appfw::UIComponent> s_UI;
    inline static std::shared_ptr<engine::appfw::WebRequestComponent> s_WebRequest;
    inline static std::shared_ptr<engine::appfw::ConfigComponent> s_Config;
    inline static std::shared_ptr<PlatformComponentBase> s_Platform;
    inline static std::shared_ptr<IVexaPlatformServices> s_PlatformServices;
    inline static UIHooks s_UIHooks;
    inline static std::shared_ptr<VexaConfigComponent> s_VexaConfig;
    inline static std::shared_ptr<engine::Camera> s_UICamera;
    inline static std::shared_ptr<engine::Camera> s_MainCamera;
    inline static std::shared_ptr<engine::CanvasScaler> s_CanvasScaler;
    inline static std::shared_ptr<HotfixRuntimeComponentBase> s_HotfixRuntime;
    inline static std::shared_ptr<VexaResourceLoaderComponent> s_ResourceLoader;
};
