#pragma once

#include "engine/appfw/Asset.h"
#include "engine/appfw/FrameworkComponent.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RawImage.h"
#include "framework/core/VexaSerializableDictionary.h"
#include "framework/ui/VexaResourceLoaderRecords.h"

#include <memory>
#include <string>
#include <unordered_map>

class VexaResourceLoaderComponentBase : public engine::appfw::FrameworkComponent {
public:
    virtual void Init(const std::string& url);
};

// Loads pictures, audio clips and videos by file path for waiting widgets and counts, per file, the widget
// bindings that use it. The loading half is empty here: nothing starts a download, the "already downloaded"
// queries answer false and the automatic release steps do nothing. What works is the bookkeeping: completing a
// load (LoadFinish) onto its waiting image widgets, cancelling a waiting load, binding widgets to cache records
// under a mark name and releasing them by that name, and the mask material.
//
// A binding is kept under the mark key "{markName}_{widget instance id}". Main thread only.
class VexaResourceLoaderComponent : public VexaResourceLoaderComponentBase {
public:
    VexaResourceLoaderComponent();

    void Init(const std::string& url) override;

    bool HasDownImage(const std::string& filePathName) const;
    bool HasDownSprite(const std::string& filePathName) const;
    bool HasDownVideo(const std::string& filePathName) const;
    bool HasDownAudio(const std::string& filePathName) const;
    bool HasDownResource(const std::string& filePathName, ResType resType) const;
    void PreDownload(const std::string& filePath, ResType resType, VexaResourceLoaderData::Callfunc callfunc,
                     int priority);
    void StartOnDownloadRes(const std::string& filePath);

    // Drops a load that is waiting; a running one is left alone.
    void CancelLoad(const std::string& filePath);
    // Completes the load of filePath: on success (status 1, not a pre-download, a sprite) each waiting target is
    // bound to the file's cache record under the load's mark name, and image widgets show the sprite. The
    // callback gets the last target's record, or null in every other case. Nothing happens for a path with no
    // waiting load.
    void LoadFinish(const std::string& filePath, int status, const std::shared_ptr<engine::Sprite>& sprite, bool pre);
    void LoadNextWaitingImage();

    // The record of filePath, made when missing, with the widget bound to it; a sprite or audio clip asset is
    // stored in it.
    std::shared_ptr<VexaResourceLoaderCacheData>
    SpawnVexaResourceLoaderCacheData(const std::string& markName, const std::string& filePath,
                                     const engine::Ref<engine::Object>& dependencyAssets,
                                     const engine::appfw::Asset& cacheData);
    // Binds the widget to an existing record; null when filePath has none.
    std::shared_ptr<VexaResourceLoaderCacheData> SpawnCacheData(const std::string& markName,
                                                                const engine::Ref<engine::Object>& dependencyAssets,
                                                                const std::string& filePath);
    // Records the widget's binding; true when the record's count is to rise. A widget moved to another file gives
    // one use of the old file back.
    bool DependencyAssets(const std::string& markName, const engine::Ref<engine::Object>& dependencyObj,
                          const std::shared_ptr<VexaResourceLoaderCacheData>& cacheData);
    // Releases every binding made under markName (the whole name, not a part of another): each gives one use of
    // its file back, its live widget is emptied, and the binding record goes back to the pool.
    void UnspawnCacheData(const std::string& markName);
    void UnspawnAllCacheData();
    void CleanAllCacheDatas();
    void AutoReleaseUnusedResources();
    void AutoReleaseUnusedTasks();
    void AutoSaveResourceMD5();

    // Puts the mask material on an image, raw image or sprite renderer that does not have it yet.
    void CheckMask(const engine::Ref<engine::Object>& target);
    void SetMaskOpacity(float opacity);
    // The mask on the renderer-like component T of the object; false when there is none or it has the mask.
    template <class T> bool TrySetMaskMaterialToComponent(const engine::Ref<engine::GameObject>& owner);

    void Update(float elapse, float realElapse) override;

    // "{0}_{1}" of the mark name and the widget's instance id.
    static std::string MarkKey(const std::string& markName, const engine::Ref<engine::Object>& dependencyObj);

    std::string m_SaveFileFolderPath = "ResourcesLoader";
    float m_ResourceAutoSaveMD5Interval = 60.0f;
    float m_ResourceAutoReleaseInterval = 60.0f;
    float m_ResourceAutoTaskReleaseInterval = 60.0f;
    int m_ResourceCapacity = 16;
    int m_LoadResourceAgentCount = 10;
    std::shared_ptr<engine::Material> m_DefaultMaskMaterial;

    VexaSerializableDictionary<std::string, std::shared_ptr<VexaResourceLoaderData>> m_LoadingDataInfo;
    VexaSerializableDictionary<std::string, std::shared_ptr<VexaResourceLoaderCacheData>> m_CacheDatas;
    VexaSerializableDictionary<std::string, std::shared_ptr<VexaResourceLoaderDependency>> m_DependencyAssets;
    float m_LastAutoSaveElapseSeconds = 0.0f;

    // Nothing fills it in this system.
    static inline std::unordered_map<const engine::Object*, std::shared_ptr<LoadResourceInfo>> m_LoadTask;

private:
    // Whether the mask key was made from markName: the name, "_", then the id's digits.
    static bool IsKeyOf(const std::string& key, const std::string& markName);
};
