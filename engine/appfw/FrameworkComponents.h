#pragma once

#include "engine/appfw/BaseComponent.h"
#include "engine/appfw/ConfigComponent.h"
#include "engine/appfw/DataNodeComponent.h"
#include "engine/appfw/DataTableComponent.h"
#include "engine/appfw/DebuggerComponent.h"
#include "engine/appfw/DownloadComponent.h"
#include "engine/appfw/EntityComponent.h"
#include "engine/appfw/EventComponent.h"
#include "engine/appfw/FsmComponent.h"
#include "engine/appfw/LocalizationComponent.h"
#include "engine/appfw/NetworkComponent.h"
#include "engine/appfw/ObjectPoolComponent.h"
#include "engine/appfw/ProcedureComponent.h"
#include "engine/appfw/ResourceComponent.h"
#include "engine/appfw/SceneComponent.h"
#include "engine/appfw/SettingComponent.h"
#include "engine/appfw/SoundComponent.h"
#include "engine/appfw/UIComponent.h"
#include "engine/appfw/WebRequestComponent.h"

namespace engine::appfw {

// Makes one of each of the 19 framework components and registers them, in slot order: Base, DataNode,
// DataTable, Debugger, Download, Entity, Event, Fsm, Localization, Network, ObjectPool, Procedure, Resource,
// Scene, Setting, Sound, UI, WebRequest, Config. Components of a type already registered are kept.
void CreateFrameworkComponents();

} // namespace engine::appfw
