/*
 * Clears the sounds and entities of the running scene, finds the row of the requested scene and
 * asks the scene loader for its asset. The loader answers through the OnLoadScene methods, which
 * act only between OnEnter and OnLeave. Success marks the change as complete; the other answers
 * are only logged.
 */
#include "game/shell/ProcedureChangeScene.h"

#include "engine/appfw/BaseComponent.h"
#include "engine/appfw/DataTableComponent.h"
#include "engine/appfw/EntityComponent.h"
#include "engine/appfw/Fsm.h"
#include "engine/appfw/SoundComponent.h"
#include "framework/core/VexaAssetUtility.h"
#include "framework/core/VexaDebug.h"
#include "game/shell/GameEntry.h"
#include "game/tables/VexaGameTables.h"

namespace {

constexpr const char* NoSceneLoader = "this build runs in one scene and loads no other";

int NextSceneId(const engine::appfw::Fsm& fsm, const char* name) {
    const std::any* value = fsm.GetData(name);
    // The pointer form of any_cast gives null instead of throwing when the type differs. A stored
    // int 1 gives 1, while missing data or a long 1 gives 0.
    const int* id = value ? std::any_cast<int>(value) : nullptr;
    return id ? *id : 0;
}

} // namespace

void ProcedureChangeScene::OnEnter(engine::appfw::Fsm& fsm) {
    ProcedureBase::OnEnter(fsm);
    m_IsChangeSceneComplete = false;
    // Set before the loader is called, because a loader may answer within the call and answers are
    // dropped while this is false.
    m_Listening = true;
    if (const auto& sound = GameEntry::Sound()) {
        sound->StopAllLoadingSounds();
        sound->StopAllLoadedSounds();
    }
    if (const auto& entity = GameEntry::Entity()) {
        entity->HideAllLoadingEntities();
        entity->HideAllLoadedEntities();
    }
    // No other scene is ever loaded, so there is none to unload.
    if (const auto& base = GameEntry::Base())
        base->ResetNormalGameSpeed();

    const int sceneId = NextSceneId(fsm, NextSceneIdData);
    // Decided from the id alone, before the row is looked up, so id 1 counts as the menu even if
    // the table has no such row.
    m_GotoMenu = sceneId == MenuSceneId;
    const auto& tables = GameEntry::DataTable();
    const auto scenes = tables ? tables->GetDataTable<VexaSceneInfo>() : nullptr;
    const auto row = scenes ? scenes->GetDataRow(sceneId) : nullptr;
    // Covers a missing table component, a missing table and an unknown id alike. The procedure
    // stays entered and the change stays incomplete.
    if (!row) {
        VexaDebug::LogW0("Can not load scene '{0}' from data table.", sceneId);
        return;
    }
    m_BackgroundMusicId = row->BackgroundMusicId();
    const std::string asset = VexaAssetUtility::GetSceneAsset(row->AssetName());
    if (s_SceneLoader)
        s_SceneLoader(asset, *this);
    else
        OnLoadSceneFailure(asset, NoSceneLoader);
}

void ProcedureChangeScene::OnLeave(engine::appfw::Fsm& fsm, bool isShutdown) {
    // From here on, late answers of a load still under way are ignored.
    m_Listening = false;
    ProcedureBase::OnLeave(fsm, isShutdown);
}

void ProcedureChangeScene::OnLoadSceneSuccess(const std::string& sceneAssetName) {
    if (!m_Listening)
        return;
    VexaDebug::Info0(VexaDebug::GetMessage("Load scene '{0}' OK.", sceneAssetName));
    m_IsChangeSceneComplete = true;
}

void ProcedureChangeScene::OnLoadSceneFailure(const std::string& sceneAssetName, const std::string& errorMessage) {
    if (!m_Listening)
        return;
    // The complete flag stays false, so a failed load does not pass for a finished change.
    VexaDebug::Error(
        VexaDebug::GetMessage("Load scene '{0}' failure, error message '{1}'.", sceneAssetName, errorMessage));
}

void ProcedureChangeScene::OnLoadSceneUpdate(const std::string& sceneAssetName, float progress) {
    if (!m_Listening)
        return;
    VexaDebug::Info0(VexaDebug::GetMessage("Load scene '{0}' update, progress '{1:P2}'.", sceneAssetName, progress));
}

void ProcedureChangeScene::OnLoadSceneDependencyAsset(const std::string& sceneAssetName,
                                                      const std::string& dependencyAssetName, int loadedCount,
                                                      int totalCount) {
    if (!m_Listening)
        return;
    VexaDebug::Info0(VexaDebug::GetMessage("Load scene '{0}' dependency asset '{1}', count '{2}/{3}'.", sceneAssetName,
                                           dependencyAssetName, loadedCount, totalCount));
}
