/*
 * Drives a batch of resource loads to completion, using one map of flags as the checklist and a
 * second map for failures that can be repeated. OnEnter subscribes to the load events and then
 * issues the requests, and each loader enters its key as false before asking. Tables and the
 * dictionary answer through events that carry this procedure as user data, while atlases and forms
 * answer through callbacks tied to m_Alive. OnUpdate polls the two maps and either keeps waiting,
 * shows the failures once, or changes to ProcedureMain. Retry empties the failure map and runs the
 * same loaders again, so the polling resumes with no separate state.
 */
#include "game/shell/ProcedurePreload.h"

#include "engine/appfw/DataTableComponent.h"
#include "engine/appfw/EventComponent.h"
#include "engine/appfw/LoadDataTableEventArgs.h"
#include "engine/appfw/LoadDictionaryEventArgs.h"
#include "engine/appfw/LocalizationComponent.h"
#include "engine/appfw/ResourceComponent.h"
#include "engine/appfw/SettingComponent.h"
#include "framework/core/DataTableExtension.h"
#include "framework/core/VexaAssetUtility.h"
#include "framework/core/VexaConfigComponent.h"
#include "framework/core/VexaConstant.h"
#include "framework/core/VexaDebug.h"
#include "game/shell/GameEntry.h"
#include "game/shell/ProcedureMain.h"
#include "game/shell/UpdateResourceEventArgs.h"
#include "game/shell/VexaLoadingLayer.h"
#include "game/state/RemoteConfigManager.h"
#include "game/tables/VexaZemDataTableNameList.h"

#include <algorithm>

namespace {

using engine::appfw::EventHandler;
using engine::appfw::LoadDataTableFailureEventArgs;
using engine::appfw::LoadDataTableSuccessEventArgs;
using engine::appfw::LoadDictionaryFailureEventArgs;
using engine::appfw::LoadDictionarySuccessEventArgs;

// Tables are read as text when there is no config component to ask.
VexaLoadType LoadType() {
    const auto& config = GameEntry::VexaConfig();
    return config ? config->GetLoadType() : VexaLoadType::Text;
}

// Builds the name under which the row class is looked up: namespace, dot, prefix and table name,
// then a comma, a space and the assembly. With namespace "A", prefix "B" and assembly "C", the
// table "Item" gives "A.BItem, C". Without a config component the result is empty.
std::string RowClassName(const std::string& dataTableName) {
    const auto& config = GameEntry::VexaConfig();
    if (!config)
        return {};
    return config->CustomStr(VexaConstant::Config::CustomNameSpace) + "." +
           config->CustomStr(VexaConstant::Config::CustomFilePrefix) + dataTableName + ", " +
           config->CustomStr(VexaConstant::Config::CustomAssembly);
}

// A table that failed leaves its empty table behind; it goes, so that a retry can make it again.
void DropTable(engine::appfw::DataTableComponent& dataTables, const LoadDataTableFailureEventArgs& failure) {
    // Both the row type and the name must match, as one row type may serve tables of different
    // names. The return right after the removal keeps the loop from stepping on through a
    // collection that has just changed.
    for (const auto& table : dataTables.GetAllDataTables()) {
        if (table->Type() == failure.DataRowType() && table->Name() == failure.DataTableName()) {
            dataTables.DestroyDataTable(table);
            return;
        }
    }
}

} // namespace

// The handlers hold a plain pointer to this object, so they have to be gone before it is. After a
// normal OnLeave this does nothing, because m_Subscribed is already false.
ProcedurePreload::~ProcedurePreload() {
    Subscribe(false);
}

void ProcedurePreload::OnEnter(engine::appfw::Fsm& fsm) {
    ProcedureBase::OnEnter(fsm);
    // Subscribing comes before PreloadResources, so that an answer given while the requests are
    // still being made is not missed.
    Subscribe(true);
    // Keys left from an earlier stay would count as already answered or as failed, so the maps
    // start empty.
    m_LoadedFlag.clear();
    m_TableNames.clear();
    m_Failed.clear();
    m_FailureShown = false;
    if (const auto& events = GameEntry::Event())
        events->Fire(this, UpdateResourceEventArgs::Create(UpdateResourceEventType::LoadResource));
    PreloadResources();
}

void ProcedurePreload::OnUpdate(engine::appfw::Fsm& fsm, float elapseSeconds, float realElapseSeconds) {
    ProcedureBase::OnUpdate(fsm, elapseSeconds, realElapseSeconds);
    // A key has answered when its flag is true or when it stands in m_Failed; a failed table or
    // dictionary keeps its false flag. With two flags true and a third false but listed in
    // m_Failed, the loop runs through and the failure branch below is taken.
    for (const auto& [key, done] : m_LoadedFlag) {
        if (!done && m_Failed.count(key) == 0)
            return;
    }
    // This branch is reached on every update until Retry empties m_Failed; ShowFailure itself
    // makes sure that the error appears once.
    if (!m_Failed.empty()) {
        ShowFailure();
        return;
    }
    VexaDebug::Log("Res load end");
    VexaDebug::Log("Enter the non-hot change process");
    // Runs before the state change, so the stored configuration is in place when ProcedureMain is
    // entered.
    RemoteConfigManager::Instance()->InitLocalRemoteConfig();
    // The device identifier never reaches the log.
    const auto& config = GameEntry::VexaConfig();
    VexaDebug::Log(std::string("DeviceId: ") + (config && !config->DeviceUniqueIdentifier().empty() ? "set" : "none"));
    ChangeState<ProcedureMain>(fsm);
}

// Ends only the event subscriptions. The asset callbacks of LoadAtlas and LoadUIform do not depend
// on them; they follow m_Alive.
void ProcedurePreload::OnLeave(engine::appfw::Fsm& fsm, bool isShutdown) {
    Subscribe(false);
    ProcedureBase::OnLeave(fsm, isShutdown);
}

// The flag is set only by ShowFailure, which OnUpdate calls once no key is pending, so true also
// means that nothing is still loading.
bool ProcedurePreload::IsWaitingForRetry() const {
    return m_FailureShown;
}

void ProcedurePreload::Retry() {
    // A second call finds the flag cleared and returns, so the same loads are not requested twice.
    if (!m_FailureShown)
        return;
    m_FailureShown = false;
    // The failures are moved out before anything is requested again. LoadDataTable can call Fail
    // at once, and that new entry must survive; an old entry left in place would make OnUpdate
    // take the repeated load for answered.
    const std::map<std::string, std::string> failed = std::exchange(m_Failed, {});
    if (const auto& layer = GameEntry::LoadingLayer())
        layer->HideError();
    for (const auto& [key, message] : failed) {
        (void)message;
        // Only tables and the dictionary ever enter m_Failed, so these two cases cover its keys.
        // LoadDataTable receives a reference into m_TableNames and writes to that same map;
        // std::map keeps references to existing elements valid, so the name stays usable.
        if (key == m_DictionaryAsset)
            LoadDictionary();
        else if (const auto table = m_TableNames.find(key); table != m_TableNames.end())
            LoadDataTable(table->second);
    }
}

// Adds or removes the four handlers together. A call that asks for the present state returns
// early, so OnLeave followed by the destructor removes them once and a repeated subscribe cannot
// register them twice.
void ProcedurePreload::Subscribe(bool subscribe) {
    const auto& events = GameEntry::Event();
    if (!events || subscribe == m_Subscribed)
        return;
    m_Subscribed = subscribe;
    // The handlers are built anew on each call, so removal depends on a handler being recognised
    // by its object and method, not by its instance.
    const std::pair<int, EventHandler> handlers[] = {
        {LoadDataTableSuccessEventArgs::EventId, EventHandler(this, &ProcedurePreload::OnLoadDataTableSuccess)},
        {LoadDataTableFailureEventArgs::EventId, EventHandler(this, &ProcedurePreload::OnLoadDataTableFailure)},
        {LoadDictionarySuccessEventArgs::EventId, EventHandler(this, &ProcedurePreload::OnLoadDictionarySuccess)},
        {LoadDictionaryFailureEventArgs::EventId, EventHandler(this, &ProcedurePreload::OnLoadDictionaryFailure)},
    };
    // When removing, a handler that the event component does not hold is skipped.
    for (const auto& [id, handler] : handlers) {
        if (subscribe)
            events->Subscribe(id, handler);
        else if (events->Check(id, handler))
            events->Unsubscribe(id, handler);
    }
}

// Only issues requests and does not wait for answers. Every loader adds its key within this call,
// so the first OnUpdate already sees the full checklist.
void ProcedurePreload::PreloadResources() {
    VexaDebug::Log("PreLoadResourcesStar");
    for (const std::string_view name : VexaZemDataTableNameList::DataTableNames)
        LoadDataTable(std::string(name));
    for (const std::string_view atlas : VexaZemPreloadingData::PreloadingAtlas)
        LoadAtlas(std::string(atlas));
    // The module name "Home" gives the form "HomeForm".
    for (const std::string_view module : VexaZemPreloadingData::PreloadingUIForms)
        LoadUIform(std::string(module), std::string(module) + "Form");
    // These two are requested by full name, because the rule above would turn "Pet" into
    // "PetForm".
    LoadUIform("Pet", "PetResultForm");
    LoadUIform("Pet", "PetHomeForm");
    LoadDictionary();
    VexaDebug::Log("PreLoadResourcesEnd");
    if (const auto& setting = GameEntry::Setting())
        setting->Save();
}

// Starts one table load, both on entry and on retry. The outcome arrives in the two table event
// handlers, except for the failures found here, which are recorded directly.
void ProcedurePreload::LoadDataTable(const std::string& dataTableName) {
    const std::string assetName = VexaAssetUtility::GetDataTableAsset(dataTableName, LoadType());
    // The key is entered before the load starts; set afterwards, it could overwrite an answer that
    // came during the call. It must equal the asset name the events report, since the handlers
    // find the flag by it.
    m_LoadedFlag[assetName] = false;
    m_TableNames[assetName] = dataTableName;
    const std::string className = RowClassName(dataTableName);
    // A missing row class is recorded as a failure of this one table, and the remaining tables are
    // still requested.
    if (!DataTableExtension::HasDataRowType(className)) {
        VexaDebug::Error("Can not load data table '" + dataTableName + "': there is no row class '" + className + "'.");
        Fail(assetName, "no row class '" + className + "'");
        return;
    }
    try {
        // Passing this as user data is what lets IsMine recognise the answer.
        DataTableExtension::LoadDataTable(*GameEntry::DataTable(), dataTableName, assetName, this);
    } catch (const std::exception& error) {
        // A table of that row class is already held, for one.
        VexaDebug::Error("Can not load data table '" + dataTableName + "' with error message '" + error.what() + "'.");
        // Without this entry the key would stay unanswered and OnUpdate would go on waiting for
        // it.
        Fail(assetName, error.what());
    }
}

// Requests one atlas under a key such as "Atlas.Home". The callbacks copy the key and the name,
// because they may run after this call has returned.
void ProcedurePreload::LoadAtlas(const std::string& atlasName) {
    const std::string key = "Atlas." + atlasName;
    m_LoadedFlag[key] = false;
    const std::string assetName = VexaAssetUtility::GetAtlasAsset(atlasName, "UI");
    VexaDebug::Log(assetName);
    GameEntry::Resource()->LoadAsset(
        assetName, engine::appfw::LoadAssetCallbacks::WhileAlive(
                       m_Alive, GameEntry::Resource(),
                       [this, key, atlasName](const std::string&, const engine::appfw::Asset&, float) {
                           m_LoadedFlag[key] = true;
                           VexaDebug::LogW0("Load.{0}= S", atlasName);
                       },
                       [this, key, atlasName](const std::string& name, engine::appfw::LoadResourceStatus,
                                              const std::string& errorMessage) {
                           // Set to true even though the load failed: the key is not put in
                           // m_Failed, so a false flag would hold OnUpdate back for good.
                           m_LoadedFlag[key] = true;
                           VexaDebug::Log("Load." + atlasName + "= F");
                           VexaDebug::Error("Can not load atlas '" + name + "' from '" + name +
                                            "' with error message '" + errorMessage + "'.");
                       }));
}

// Works like LoadAtlas, but the key is the bare form name, for example "PetHomeForm".
void ProcedurePreload::LoadUIform(const std::string& moduleName, const std::string& formName) {
    m_LoadedFlag[formName] = false;
    const std::string assetName = VexaAssetUtility::GetUIFormAsset(formName, moduleName, "UI");
    GameEntry::Resource()->LoadAsset(assetName,
                                     engine::appfw::LoadAssetCallbacks::WhileAlive(
                                         m_Alive, GameEntry::Resource(),
                                         [this, formName](const std::string&, const engine::appfw::Asset&, float) {
                                             m_LoadedFlag[formName] = true;
                                             VexaDebug::Log("Load." + formName + "= S");
                                         },
                                         [this, formName](const std::string& name, engine::appfw::LoadResourceStatus,
                                                          const std::string& errorMessage) {
                                             // As with an atlas, the failed form is ticked off so
                                             // that the start can go on without it.
                                             m_LoadedFlag[formName] = true;
                                             VexaDebug::Log("Load." + formName + "= F");
                                             VexaDebug::Error("Can not load UI form '" + name +
                                                              "' with error message '" + errorMessage + "'.");
                                         }));
}

// The asset name is kept in a member because Retry compares failed keys with it. The format is
// always Json here, whatever LoadType returns for the tables.
void ProcedurePreload::LoadDictionary() {
    m_DictionaryAsset = VexaAssetUtility::GetDictionaryAsset("Default", VexaLoadType::Json);
    m_LoadedFlag[m_DictionaryAsset] = false;
    VexaDebug::Log(m_DictionaryAsset);
    GameEntry::Localization()->ReadData(m_DictionaryAsset, this);
}

// Leaves the flag in m_LoadedFlag false; the entry made here is what counts as the answer. A later
// failure of the same key replaces the message.
void ProcedurePreload::Fail(const std::string& key, const std::string& message) {
    m_Failed[key] = message;
}

// The asset name doubles as the key, so it has to be the one the loader entered in m_LoadedFlag.
void ProcedurePreload::Fail(const char* kind, const std::string& asset, const std::string& message) {
    VexaDebug::Error(std::string("Can not load ") + kind + " '" + asset + "' from '" + asset +
                     "' with error message '" + message + "'.");
    Fail(asset, message);
}

void ProcedurePreload::ShowFailure() {
    if (m_FailureShown)
        return;
    // Set even when there is no loading layer to show the error, so the failure is logged once and
    // Retry is accepted either way.
    m_FailureShown = true;
    std::vector<std::string> names;
    for (const auto& [key, message] : m_Failed) {
        (void)message;
        // Tables are listed by their short name. The dictionary is not in m_TableNames and appears
        // under its asset name.
        const auto table = m_TableNames.find(key);
        names.push_back(table != m_TableNames.end() ? table->second : key);
    }
    VexaDebug::Error("Preload: " + std::to_string(names.size()) + " of " + std::to_string(m_LoadedFlag.size()) +
                     " loads failed; waiting for retry.");
    if (const auto& layer = GameEntry::LoadingLayer())
        layer->ShowLoadError(names, [this] { Retry(); });
}

// Load events reach every subscriber, including those for loads that others requested. The pointer
// form of any_cast gives null for another type instead of throwing, and it needs the exact type
// ProcedurePreload*, so user data stored as a base pointer would not match.
bool ProcedurePreload::IsMine(const std::any& userData) const {
    const auto* procedure = std::any_cast<ProcedurePreload*>(&userData);
    return procedure && *procedure == this;
}

void ProcedurePreload::OnLoadDataTableSuccess(std::any, engine::appfw::GameEventArgs& e) {
    auto& args = static_cast<LoadDataTableSuccessEventArgs&>(e);
    if (!IsMine(args.UserData()))
        return;
    // The only place where a table's flag becomes true, whether on the first attempt or after a
    // retry.
    m_LoadedFlag[args.DataTableAssetName()] = true;
    VexaDebug::Log("Load data table '" + args.DataTableAssetName() + "' OK.");
}

void ProcedurePreload::OnLoadDataTableFailure(std::any, engine::appfw::GameEventArgs& e) {
    auto& args = static_cast<LoadDataTableFailureEventArgs&>(e);
    if (!IsMine(args.UserData()))
        return;
    Fail("data table", args.DataTableAssetName(), args.ErrorMessage());
    // Removing the empty table now lets a later LoadDataTable create it again instead of ending in
    // its catch block.
    DropTable(*GameEntry::DataTable(), args);
}

void ProcedurePreload::OnLoadDictionarySuccess(std::any, engine::appfw::GameEventArgs& e) {
    auto& args = static_cast<LoadDictionarySuccessEventArgs&>(e);
    if (!IsMine(args.UserData()))
        return;
    m_LoadedFlag[args.DictionaryAssetName()] = true;
    VexaDebug::Log("Load dictionary '" + args.DictionaryAssetName() + "' OK.");
}

void ProcedurePreload::OnLoadDictionaryFailure(std::any, engine::appfw::GameEventArgs& e) {
    auto& args = static_cast<LoadDictionaryFailureEventArgs&>(e);
    if (!IsMine(args.UserData()))
        return;
    // Nothing is removed here, unlike for a table; Retry simply reads the dictionary again.
    Fail("dictionary", args.DictionaryAssetName(), args.ErrorMessage());
}
