#pragma once

#include "game/shell/ProcedureBase.h"

#include <functional>
#include <string>

// Changes to the scene named by the procedure data "NextSceneId" through the scene table. No procedure changes to
// it: the game runs in one scene. It never leaves by itself.
class ProcedureChangeScene : public ProcedureBase {
public:
    static constexpr int MenuSceneId = 1;
    static constexpr const char* NextSceneIdData = "NextSceneId";

    // What loads a scene asset and answers through the procedure's scene events. This build has one scene and no
    // loader, so that a load without one fails at once.
    using SceneLoader = std::function<void(const std::string& sceneAssetName, ProcedureChangeScene& procedure)>;
    static void SetSceneLoader(SceneLoader loader) { s_SceneLoader = std::move(loader); }

    bool UseNativeDialog() const override { return false; }
    void OnEnter(engine::appfw::Fsm& fsm) override;
    void OnLeave(engine::appfw::Fsm& fsm, bool isShutdown) override;

    // The scene events; they are heard only while the procedure is entered.
    void OnLoadSceneSuccess(const std::string& sceneAssetName);
    void OnLoadSceneFailure(const std::string& sceneAssetName, const std::string& errorMessage);
    void OnLoadSceneUpdate(const std::string& sceneAssetName, float progress);
    void OnLoadSceneDependencyAsset(const std::string& sceneAssetName, const std::string& dependencyAssetName,
                                    int loadedCount, int totalCount);

    bool IsChangeSceneComplete() const { return m_IsChangeSceneComplete; }
    bool IsGotoMenu() const { return m_GotoMenu; }
    // The background music of the scene asked for; -1 without a row.
    int BackgroundMusicId() const { return m_BackgroundMusicId; }

private:
    inline static SceneLoader s_SceneLoader;

    bool m_Listening = false;
    bool m_IsChangeSceneComplete = false;
    bool m_GotoMenu = false;
    int m_BackgroundMusicId = -1;
};
