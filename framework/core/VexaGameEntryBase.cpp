#include "framework/core/VexaGameEntryBase.h"

#include "engine/appfw/Framework.h"
#include "engine/appfw/FrameworkComponents.h"
#include "engine/runtime/Timers.h"
#include "framework/core/VexaConfigComponent.h"
#include "framework/core/VexaDebug.h"
#include "framework/platform/PlatformComponentBase.h"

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

void VexaGameEntryBase::Shutdown(engine::appfw::ShutdownType shutdownType) {
    engine::appfw::Framework::Shutdown(shutdownType);
}

void VexaGameEntryBase::SetLanguage(engine::appfw::Language language) {
    if (s_Localization) s_Localization->SetLanguage(language);
    if (s_VexaConfig) s_VexaConfig->LoadDictionary("Default");
}

void VexaGameEntryBase::OnDestroy() {
    s_IsDestroy = true;
    engine::appfw::Framework::Shutdown(engine::appfw::ShutdownType::None);
    VexaDebug::LogW0("{0} has been destroyed.", EntryName());
    engine::Timers::CancelAllRepeating();
    engine::Timers::SetRefuseRegistration(true, "The game has destroy and no need to execute timer register");
}
